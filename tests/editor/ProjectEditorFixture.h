#pragma once
// The editor fixture with the project editor beside the scenario editor: the project "Lake" shown,
// its list of scenarios, the commands the user gives in both windows, and what a scenario's rows
// come to.
#include "EditorFixture.h"

#include <initializer_list>
#include <vector>

class frmProject;

namespace forms {
class Grid;
}

namespace editortest {

class ProjectEditorTest : public EditorTest {
public:
    using EditorTest::DialogCancels;
    using EditorTest::DialogPicks;
    using EditorTest::Editor;
    using EditorTest::scenarioFolder;
    using EditorTest::ui;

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
    // The name of the scenario's pointer file, as stored with it.
    QString FileOf(int scenario) const;
    // The stored scenarios "Mink.TOV" (species 12) and "Otter.TOV" (species 15, its five intake
    // rows), both listed by the project shown.
    void ShowMinkAndOtter();

    int mink = 0;
    int otter = 0;
};

// Where a command that leaves the scenario shown takes the scenario editor: closed, still on the
// scenario shown (a command on its own row, an Open cancelled), on another stored scenario, or on
// a scenario just added.
enum class LeadsTo { Closed, Shown, Other, Added };

// A command by which the user closes the scenario editor or shows another scenario in it, from
// the editor's toolbar, its File menu or close box, or from the project editor beside it.
struct LeavingCommand {
    const char* name;
    LeadsTo leadsTo;
    // `shown`: the scenario the editor shows; `other`: another stored scenario the project lists,
    // with its pointer file.
    void (*run)(ProjectEditorTest& t, int shown, int other);
};

// The commands named, in that order, from the table of every such command.
std::vector<LeavingCommand> LeavingCommands(std::initializer_list<const char*> names);

} // namespace editortest
