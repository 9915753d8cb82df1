// The project editor's linked scenarios: create a scenario for the project, open one from the
// list (Edit, double-click, pointer file), link a scenario file and unlink the current row; an
// open scenario editor is closed with its save before another scenario is opened.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "projects/frmProject.h"

#include <QFile>
#include <functional>
#include <QLineEdit>
#include <QPushButton>

namespace editortest {
namespace {

// The project editor's scenario buttons (cmdScenario).
constexpr int kLink = 0, kUnlink = 1, kCreate = 3, kEdit = 6;

const QString kNameFile = QStringLiteral("Please enter a file name for the scenario file.");

class LinkedScenariosTest : public EditorTest {
protected:
    // A stored project shown in the project editor; returns its key.
    int ShowProject(const std::vector<int>& linked)
    {
        db.exec(QStringLiteral("INSERT INTO tblProject (ProjectID, Name, FileName, Path) VALUES (7, 'Lake', 'Lake.PEV', %1)")
                    .arg(dao::Quote(projectFolder())));
        for (int scenario : linked)
            db.exec(QStringLiteral("INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) VALUES (7, %1)").arg(scenario));
        gProject->ProjectID = 7;
        gProject->FileName = QStringLiteral("Lake.PEV");
        gProject->OpenFile();
        EXPECT_TRUE(Project().isVisible());
        return 7;
    }
    frmProject& Project() { return forms::Default<frmProject>(); }
    forms::Grid* List() { return qobject_cast<forms::Grid*>(ui->control(Project(), QStringLiteral("ssGrdProjectScenarios"))); }
    void SelectRow(int scenarioID)
    {
        forms::Grid* grid = List();
        for (int row = 0; row < grid->Rows(); ++row)
            if (grid->CellValue(row, 4).toLong() == scenarioID)
                grid->setCurrentRow(row);
    }
    bool Command(int index) { return ui->click(Project(), QStringLiteral("cmdScenario"), index); }
    int Links(int project) const
    {
        return Count(QStringLiteral("SELECT count(*) FROM jtblProjectScenario WHERE ProjectID = %1").arg(project));
    }
    // The scenario's rows: scenario, wildlife, intake rows, project links.
    QString RowsOf(int scenario) const
    {
        return Scalar(QStringLiteral("SELECT (SELECT count(*) FROM tblScenario WHERE ScenarioID = %1) || '/' ||"
                                     " (SELECT count(*) FROM tblWildlife WHERE ScenarioID = %1) || '/' ||"
                                     " (SELECT count(*) FROM tblIntakeTOV WHERE ScenarioID = %1) || '/' ||"
                                     " (SELECT count(*) FROM jtblProjectScenario WHERE ScenarioID = %1)")
                          .arg(scenario));
    }
    // The key of the list's current row (0: none).
    int ChosenInList() { return List()->Rows() == 0 ? 0 : List()->CellValue(List()->CurrentRow(), 4).toLong(); }
};

TEST_F(LinkedScenariosTest, CreatingAScenarioAddsItsRowsAndLinkAndOpensTheEditor)
{
    const int project = ShowProject({});
    const int scenarios = Count(QStringLiteral("SELECT count(*) FROM tblScenario"));
    ASSERT_TRUE(Command(kCreate));
    const int id = gScenario->ScenarioID;
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblScenario")), scenarios + 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlife WHERE ScenarioID = %1").arg(id)), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblIntakeTOV WHERE ScenarioID = %1").arg(id)), 5);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM jtblProjectScenario WHERE ProjectID = %1 AND ScenarioID = %2")
                        .arg(project)
                        .arg(id)),
              1);
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(gScenario->Mode, QStringLiteral("Add"));
    EXPECT_EQ(Editor().boundScenarioID(), id);
    // Closed before it was ever saved under a file name: the scenario goes with its rows and link.
    ui->closeWindow(Editor());
    ui->activate(Project());
    EXPECT_EQ(List()->Rows(), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblScenario")), scenarios);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlife WHERE ScenarioID = %1").arg(id)), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblIntakeTOV WHERE ScenarioID = %1").arg(id)), 0);
    EXPECT_EQ(Links(project), 0);
}

// A created scenario that a save stored (its file dialog cancelled, so it has no file name) is the
// user's: it stays with its rows and link however its editor goes; one that no save stored goes.
TEST_F(LinkedScenariosTest, ACreatedScenarioASaveStoredStaysWithoutAFileNameWhenItsEditorGoes)
{
    const int project = ShowProject({});
    const std::vector<std::pair<const char*, std::function<void()>>> waysOut = {
        {"toolbar Close", [this] { EXPECT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Close"))); }},
        {"title-bar close", [this] { ui->closeWindow(Editor()); }},
        {"the project editor creates another", [this] { EXPECT_TRUE(Command(kCreate)); }},
    };
    for (const auto& [way, leave] : waysOut) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(Command(kCreate));   // the unsaved scenario of the way before goes here
        const int id = gScenario->ScenarioID;
        Type(QStringLiteral("txtNotes"), frmTOV::NoteScenario, QStringLiteral("kept"));
        ui->expectBox(kNameFile, forms::vbInformation);
        DialogCancels();
        ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Save")));
        // Closing saves again, and asks again for the name.
        ui->expectBox(kNameFile, forms::vbInformation);
        DialogCancels();
        leave();
        EXPECT_EQ(RowsOf(id), QStringLiteral("1/1/5/1"));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Comments FROM tblScenario WHERE ScenarioID = %1").arg(id)),
                  QStringLiteral("kept"));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT ifnull(Scenario_FileName, '') FROM tblScenario WHERE ScenarioID = %1").arg(id)),
                  QString());
        EXPECT_EQ(ui->pendingBoxes(), 0);
    }
    // The last way created one that no save stored: it goes with its editor.
    const int unsaved = gScenario->ScenarioID;
    ui->closeWindow(Editor());
    EXPECT_EQ(RowsOf(unsaved), QStringLiteral("0/0/0/0"));
    EXPECT_EQ(Links(project), 3);
}

// Every refresh of the list keeps the scenario chosen in it: coming back to the project editor
// from another window, Edit opens the scenario chosen, not the first one.
TEST_F(LinkedScenariosTest, TheChosenScenarioStaysChosenWhenTheListIsShownAgain)
{
    const int a = MinkScenario(QStringLiteral("Mink.TOV"));
    const int b = StoredScenario(QStringLiteral("Otter"), 15, {{1}, {2}, {3}, {4}, {5}}, QStringLiteral("Otter.TOV"));
    const int project = ShowProject({a, b});
    SelectRow(b);
    ASSERT_EQ(ChosenInList(), b);
    // Another window, then back: the project editor's activation shows the list again.
    Open(a, QStringLiteral("Mink.TOV"));
    ui->activate(Editor());
    ui->activate(Project());
    EXPECT_EQ(ChosenInList(), b);
    // Unlinking another scenario keeps it chosen too.
    SelectRow(a);
    ASSERT_TRUE(Command(kUnlink));
    EXPECT_EQ(Links(project), 1);
    EXPECT_EQ(ChosenInList(), b);
    ASSERT_TRUE(Command(kEdit));
    EXPECT_EQ(Editor().boundScenarioID(), b);
}

// A project saved for the first time in the editor: Link shows the link in the list at once.
TEST_F(LinkedScenariosTest, LinkInAProjectJustSavedShowsTheLinkAtOnce)
{
    const int a = MinkScenario(QStringLiteral("Mink.TOV"));
    gScenario->ScenarioID = 0;
    gProject->AddNew();
    ui->typeInto(Project(), QStringLiteral("txtProject"), 0, QStringLiteral("Fen"));
    SaveDialogTypes(QStringLiteral("Fen.PEV"));
    ui->expectBox(QStringLiteral("Project has been saved successfully"), forms::vbInformation);
    ASSERT_TRUE(ui->clickToolbarKey(Project(), QStringLiteral("Save")));
    ASSERT_NE(gProject->ProjectID, 0);
    DialogPicks(QStringLiteral("Mink.TOV"));
    ASSERT_TRUE(Command(kLink));
    EXPECT_EQ(Links(gProject->ProjectID), 1);
    ASSERT_EQ(List()->Rows(), 1);
    EXPECT_EQ(ChosenInList(), a);
}

TEST_F(LinkedScenariosTest, EditAndDoubleClickOpenTheRowsScenarioClosingTheOneOpen)
{
    const int a = MinkScenario(QStringLiteral("Mink.TOV"));
    const int b = StoredScenario(QStringLiteral("Otter"), 15, {{1}, {2}, {3, 0.0, 6}, {4}, {5}}, QStringLiteral("Otter.TOV"));
    ShowProject({a, b});
    SelectRow(a);
    ASSERT_TRUE(Command(kEdit));
    ui->activate(Editor());
    EXPECT_EQ(Editor().boundScenarioID(), a);
    EXPECT_EQ(Text(QStringLiteral("txtCommonName")), QStringLiteral("Mink"));
    Type(QStringLiteral("txtIntakeRate"), frmTOV::TabFood, QStringLiteral("305"));
    // A click in the list selects there only: the open scenario stays the current one.
    SelectRow(b);
    emit List()->Click();
    EXPECT_EQ(gScenario->ScenarioID, a);
    EXPECT_EQ(forms::ControlText(ui->control(Project(), QStringLiteral("txtScenarioDescription"))), QStringLiteral("not found "));
    // Opening B closes A's editor with its save.
    List()->doubleClick();
    ui->activate(Editor());
    EXPECT_EQ(Intake(a, 3, "AdjustedRate"), QStringLiteral("305.0"));
    EXPECT_EQ(Intake(b, 3, "AdjustedRate"), QStringLiteral("0.0"));
    EXPECT_EQ(gScenario->ScenarioID, b);
    EXPECT_EQ(Editor().boundScenarioID(), b);
    EXPECT_EQ(Text(QStringLiteral("txtCommonName")), QStringLiteral("Otter"));
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabFood), QStringLiteral("0.0000"));
}

TEST_F(LinkedScenariosTest, TheToolbarOpensTheRowFromItsPointerFile)
{
    const int a = MinkScenario(QStringLiteral("Mink.TOV"));
    ShowProject({a});
    SelectRow(a);
    ASSERT_TRUE(ui->clickToolbarKey(Project(), QStringLiteral("Open")));
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(gScenario->FileName, QStringLiteral("Mink.TOV"));
    EXPECT_EQ(gScenario->Mode, QStringLiteral("Edit"));
    // A renamed file: the box, then the dialog; cancelled, the row's key is opened.
    QFile::rename(scenarioFolder() + QStringLiteral("/Mink.TOV"), scenarioFolder() + QStringLiteral("/Mink2.TOV"));
    ui->expectBox(QStringLiteral("File cannot be confirmed.  Please verify file: Mink.TOV"), forms::vbInformation);
    ui->onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) { ui->click(dialog, QStringLiteral("cmdControl"), 1); });
    SelectRow(a);
    ASSERT_TRUE(ui->clickToolbarKey(Project(), QStringLiteral("Open")));
    EXPECT_EQ(gScenario->ScenarioID, a);
    EXPECT_TRUE(Editor().isVisible());
}

TEST_F(LinkedScenariosTest, LinkingTakesOnlyAConfirmedScenarioFile)
{
    const int project = ShowProject({});
    const int a = MinkScenario(QStringLiteral("Mink.TOV"));
    gScenario->ScenarioID = 0;
    // Cancelled after a click: no link, and the current scenario keeps its key.
    ui->onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) {
        EXPECT_TRUE(ui->choose(dialog, QStringLiteral("FileMain"), QStringLiteral("Mink.TOV")));
        ui->click(dialog, QStringLiteral("cmdControl"), 1);
    });
    ASSERT_TRUE(Command(kLink));
    EXPECT_EQ(Links(project), 0);
    EXPECT_EQ(gScenario->ScenarioID, 0);
    // Confirmed: linked; the current scenario still keeps its key.
    DialogPicks(QStringLiteral("Mink.TOV"));
    ASSERT_TRUE(Command(kLink));
    EXPECT_EQ(Links(project), 1);
    EXPECT_EQ(gScenario->ScenarioID, 0);
    EXPECT_EQ(List()->Rows(), 1);
    // Again: already linked.
    DialogPicks(QStringLiteral("Mink.TOV"));
    ui->expectBox(QStringLiteral("This scenario is already linked to the project. "), forms::vbInformation);
    ASSERT_TRUE(Command(kLink));
    EXPECT_EQ(Links(project), 1);
    // A file naming a scenario the database does not have links nothing.
    QFile f(scenarioFolder() + QStringLiteral("/Ghost.TOV"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Scenario ID: 999, File Name: Ghost.TOV, Date Last Modified: 3/5/2024,\r\n");
    f.close();
    DialogPicks(QStringLiteral("Ghost.TOV"));
    ui->expectBox(QStringLiteral("The file Ghost.TOV does not name a scenario of this database: nothing was linked."),
                  forms::vbExclamation);
    ASSERT_TRUE(Command(kLink));
    EXPECT_EQ(Links(project), 1);
    (void)a;
}

TEST_F(LinkedScenariosTest, UnlinkRemovesTheCurrentRowsLinkOnly)
{
    const int a = MinkScenario(QStringLiteral("Mink.TOV"));
    const int b = StoredScenario(QStringLiteral("Otter"), 15, {{1}, {2}, {3}, {4}, {5}}, QStringLiteral("Otter.TOV"));
    const int project = ShowProject({a, b});
    gScenario->ScenarioID = a;   // whatever the current scenario holds
    SelectRow(b);
    ASSERT_TRUE(Command(kUnlink));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM jtblProjectScenario WHERE ScenarioID = %1").arg(b)), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM jtblProjectScenario WHERE ScenarioID = %1").arg(a)), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblScenario WHERE ScenarioID = %1").arg(b)), 1);
    EXPECT_TRUE(QFile::exists(scenarioFolder() + QStringLiteral("/Otter.TOV")));
    SelectRow(a);
    ASSERT_TRUE(Command(kUnlink));
    EXPECT_EQ(Links(project), 0);
    ASSERT_TRUE(Command(kUnlink));   // an empty list: nothing
    ui->expectBox(QStringLiteral("Please select a scenario..."), forms::vbInformation);
    ASSERT_TRUE(Command(kEdit));
}

} // namespace
} // namespace editortest
