/*
 * Sets up the project editor for tests and drives it as a user would. ShowProject inserts project
 * 7 with its scenario links, points gProject at it and opens it. The other helpers then act on the
 * form it shows: they choose a row in its scenario grid, click its buttons, or give a command in
 * the scenario editor's File menu or toolbar. The table of every command that leaves the scenario
 * editor pairs each command with where the editor should end up. LeavingCommands picks entries
 * from that table by name, so each test chooses its own set and order.
 */
#include "ProjectEditorFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsProject.h"
#include "platform/dao/Database.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "projects/frmProject.h"

#include <QDir>
#include <QFile>
#include <cstring>

namespace editortest {

void ProjectEditorTest::ShowProject(const std::vector<int>& linked)
{
    // The folder path goes into the SQL text, so it is passed through dao::Quote rather than
    // inserted raw.
    db.exec(QStringLiteral("INSERT INTO tblProject (ProjectID, Name, FileName, Path) VALUES (7, 'Lake', 'Lake.PEV', %1)")
                .arg(dao::Quote(projectFolder())));
    // Each scenario in `linked` gets one link row to project 7, in the order given.
    for (int scenario : linked)
        db.exec(QStringLiteral("INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) VALUES (7, %1)").arg(scenario));
    // The global project takes the same key, file name and folder as the inserted row, in Edit
    // mode. OpenFile is then expected to show the project editor, which the assertion below
    // checks.
    gProject->ProjectID = 7;
    gProject->FileName = QStringLiteral("Lake.PEV");
    gProject->Path = projectFolder();
    gProject->Mode = QStringLiteral("Edit");
    gProject->OpenFile();
    ASSERT_TRUE(Project().isVisible());
}

frmProject& ProjectEditorTest::Project()
{
    return forms::Default<frmProject>();
}

forms::Grid* ProjectEditorTest::List()
{
    return qobject_cast<forms::Grid*>(ui->control(Project(), QStringLiteral("ssGrdProjectScenarios")));
}

void ProjectEditorTest::ChooseInProject(int scenario)
{
    ui->activate(Project());
    forms::Grid* grid = List();
    ASSERT_NE(grid, nullptr);
    // Column 4 of the grid holds the scenario key. The first matching row becomes current, and
    // Click is emitted as a mouse click would emit it.
    for (int row = 0; row < grid->Rows(); ++row)
        if (grid->CellValue(row, 4).toLong() == scenario) {
            grid->setCurrentRow(row);
            emit grid->Click();
            return;
        }
    // Reached only when no row holds the key; the grid's current row is left unchanged.
    ADD_FAILURE() << "scenario " << scenario << " is not listed";
}

void ProjectEditorTest::ProjectCommand(int index)
{
    ASSERT_TRUE(ui->click(Project(), QStringLiteral("cmdScenario"), index));
}

void ProjectEditorTest::EditorMenu(int index)
{
    ASSERT_TRUE(ui->clickMenu(Editor(), QStringLiteral("mnuFileOptions"), index));
}

void ProjectEditorTest::EditorButton(const QString& key)
{
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), key));
}

QString ProjectEditorTest::RowsOf(int scenario) const
{
    // The four counts are joined with slashes. A stored scenario with five intake rows, linked
    // once, gives "1/1/5/1"; a fully removed one gives "0/0/0/0".
    return Scalar(QStringLiteral("SELECT (SELECT count(*) FROM tblScenario WHERE ScenarioID = %1) || '/' ||"
                                 " (SELECT count(*) FROM tblWildlife WHERE ScenarioID = %1) || '/' ||"
                                 " (SELECT count(*) FROM tblIntakeTOV WHERE ScenarioID = %1) || '/' ||"
                                 " (SELECT count(*) FROM jtblProjectScenario WHERE ScenarioID = %1)")
                      .arg(scenario));
}

QString ProjectEditorTest::FileOf(int scenario) const
{
    return Scalar(QStringLiteral("SELECT Scenario_FileName FROM tblScenario WHERE ScenarioID = %1").arg(scenario));
}

void ProjectEditorTest::ShowMinkAndOtter()
{
    mink = MinkScenario(QStringLiteral("Mink.TOV"));
    // The Otter's five intake rows carry their own values, so they can be told apart from the
    // Mink's.
    otter = StoredScenario(QStringLiteral("Otter"), 15, {{1, 0.5}, {2, 0.25}, {3, 300.0}, {4, 2.5}, {5, 1.5}},
                           QStringLiteral("Otter.TOV"));
    ShowProject({mink, otter});
}

namespace {

using T = ProjectEditorTest;

// The user chooses the scenario's row in the project editor, then gives `command` there.
void OnRow(T& t, int scenario, void (*command)(T&))
{
    t.ChooseInProject(scenario);
    command(t);
}
void EditScenario(T& t) { t.ProjectCommand(frmProject::CmdEdit); }
void DoubleClick(T& t) { t.List()->doubleClick(); }
void ProjectOpen(T& t) { ASSERT_TRUE(t.ui->clickToolbarKey(t.Project(), QStringLiteral("Open"))); }

// Every run gets both `shown` and `other`, and each entry uses only the one it needs. Its LeadsTo
// tells the test which end state to check.
const LeavingCommand kEveryLeavingCommand[] = {
    {"ToolbarClose", LeadsTo::Closed, [](T& t, int, int) { t.EditorButton(QStringLiteral("Close")); }},
    {"FileClose", LeadsTo::Closed, [](T& t, int, int) { t.EditorMenu(frmTOV::MnuClose); }},
    {"CloseBox", LeadsTo::Closed, [](T& t, int, int) { t.ui->closeWindow(t.Editor()); }},
    {"FileExit", LeadsTo::Closed,
     [](T& t, int, int) {
         t.EditorMenu(frmTOV::MnuExit);
         // File > Exit ends the program, so this entry checks that the end call happened rather
         // than checking a window.
         EXPECT_TRUE(t.ui->endCalled());
     }},
    {"EditScenarioOnIt", LeadsTo::Shown, [](T& t, int shown, int) { OnRow(t, shown, EditScenario); }},
    {"DoubleClickOnIt", LeadsTo::Shown, [](T& t, int shown, int) { OnRow(t, shown, DoubleClick); }},
    {"ProjectOpenOnIt", LeadsTo::Shown, [](T& t, int shown, int) { OnRow(t, shown, ProjectOpen); }},
    {"EditScenarioOnAnother", LeadsTo::Other, [](T& t, int, int other) { OnRow(t, other, EditScenario); }},
    {"DoubleClickOnAnother", LeadsTo::Other, [](T& t, int, int other) { OnRow(t, other, DoubleClick); }},
    {"ProjectOpenOnAnother", LeadsTo::Other, [](T& t, int, int other) { OnRow(t, other, ProjectOpen); }},
    {"CreateWildlifeScenario", LeadsTo::Added,
     [](T& t, int, int) {
         t.ui->activate(t.Project());
         t.ProjectCommand(frmProject::CmdCreate);
     }},
    {"ToolbarNew", LeadsTo::Added, [](T& t, int, int) { t.EditorButton(QStringLiteral("New")); }},
    {"FileNew", LeadsTo::Added, [](T& t, int, int) { t.EditorMenu(frmTOV::MnuNew); }},
    {"ToolbarOpen", LeadsTo::Other,
     [](T& t, int, int other) {
         // The dialog's answer is queued before the command that opens the dialog, so the dialog
         // finds it waiting.
         t.DialogPicks(t.FileOf(other));
         t.EditorButton(QStringLiteral("Open"));
     }},
    {"FileOpen", LeadsTo::Other,
     [](T& t, int, int other) {
         t.DialogPicks(t.FileOf(other));
         t.EditorMenu(frmTOV::MnuOpen);
     }},
    {"ToolbarOpenCancelled", LeadsTo::Shown,
     [](T& t, int, int) {
         t.DialogCancels();
         t.EditorButton(QStringLiteral("Open"));
     }},
    {"FileOpenCancelled", LeadsTo::Shown,
     [](T& t, int, int) {
         t.DialogCancels();
         t.EditorMenu(frmTOV::MnuOpen);
     }},
    // The project editor's Open on the row of the scenario shown: its pointer file is gone, and
    // the dialog that follows picks another scenario's file.
    {"ProjectOpenOnShownPicksAnother", LeadsTo::Other,
     [](T& t, int shown, int other) {
         // The name is read before its file is removed, because the expected box text is built
         // from it.
         const QString file = t.FileOf(shown);
         ASSERT_TRUE(QFile::remove(QDir(t.scenarioFolder()).filePath(file)));
         t.ChooseInProject(shown);
         t.ui->expectBox(QStringLiteral("File cannot be confirmed.  Please verify file: ") + file, forms::vbInformation);
         t.DialogPicks(t.FileOf(other));
         ProjectOpen(t);
     }},
};

} // namespace

std::vector<LeavingCommand> LeavingCommands(std::initializer_list<const char*> names)
{
    // Results follow the order of `names`. A name that is not in the table adds nothing, and a
    // name given twice adds its command twice.
    std::vector<LeavingCommand> chosen;
    for (const char* name : names)
        for (const LeavingCommand& command : kEveryLeavingCommand)
            if (std::strcmp(command.name, name) == 0)
                chosen.push_back(command);
    return chosen;
}

} // namespace editortest
