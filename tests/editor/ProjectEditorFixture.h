#pragma once
// The editor fixture with the project editor beside the scenario editor: the project "Lake" shown,
// its list of scenarios, the commands the user gives in both windows, and what a scenario's rows
// come to.
#include "EditorFixture.h"

#include <vector>

class frmProject;

namespace forms {
class Grid;
}

namespace editortest {

class ProjectEditorTest : public EditorTest {
public:
    // The project "Lake" (key 7, Lake.PEV in the project folder) linking `linked`, shown in the
    // project editor.
    void ShowProject(const std::vector<int>& linked);
    static frmProject& Project();
    // The project editor's list of the project's scenarios.
    forms::Grid* List();
    // The user goes to the project editor and clicks the scenario's row.
    void ChooseInProject(int scenario);
    // The project editor's scenario button `index` (cmdScenario).
    void ProjectCommand(int index);
    // The scenario editor's File menu item `index`, and its toolbar button `key`.
    void EditorMenu(int index);
    void EditorButton(const QString& key);
    // The scenario's rows: scenario, wildlife, intake rows, project links ("1/1/5/1" kept).
    QString RowsOf(int scenario) const;
};

} // namespace editortest
