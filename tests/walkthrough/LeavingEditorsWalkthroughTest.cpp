// The user's ways out of the project and scenario editors, in the program started on the sample
// database: a created scenario saved without a file name stays when its editor closes; the
// scenario editor's Save says so in the main window's status line; File > Exit closes the
// scenario editor as its Close does and stops at a weight that is no number; the project list
// shows a project as soon as it is saved; the project editor keeps the scenario chosen in its
// list.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"

#include <QLabel>
#include <QStatusBar>

namespace {

using namespace walktest;

class LeavingEditorsWalkthrough : public ScenarioSteps {
protected:
    QString Status() { return qobject_cast<QStatusBar*>(ui.control(Main(), QStringLiteral("sbStatus")))->currentMessage(); }
    // The scenario's rows: scenario, wildlife, intake rows, project links.
    QString RowsOf(int id)
    {
        return Scalar(QStringLiteral("SELECT (SELECT count(*) FROM tblScenario WHERE ScenarioID = %1) || '/' ||"
                                     " (SELECT count(*) FROM tblWildlife WHERE ScenarioID = %1) || '/' ||"
                                     " (SELECT count(*) FROM tblIntakeTOV WHERE ScenarioID = %1) || '/' ||"
                                     " (SELECT count(*) FROM jtblProjectScenario WHERE ScenarioID = %1)")
                          .arg(id));
    }
    forms::Grid* ScenarioList() { return static_cast<forms::Grid*>(ui.control(Editor(), QStringLiteral("ssGrdProjectScenarios"))); }
    // The file dialog of the next save is closed.
    void DialogClosed()
    {
        ui.onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) { ui.click(dialog, QStringLiteral("cmdControl"), 1); });
    }
};

// Create Wildlife Scenario, the species picked with the file dialog closed, Save with it closed
// again, a description typed, Close: the scenario, its rows and its link stay, with the description.
TEST_F(LeavingEditorsWalkthrough, ACreatedScenarioSavedWithoutAFileNameStaysWhenItsEditorCloses)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Old field"), QStringLiteral("OldField")));
    const int id = gScenario->ScenarioID;
    ui.expectBox(kFileNameBox, forms::vbInformation);
    DialogClosed();
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Deer Mouse")));
    ui.expectBox(kFileNameBox, forms::vbInformation);
    DialogClosed();
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Save")));
    EXPECT_EQ(Status(), QStringLiteral("Scenario has been saved successfully"));
    Shot(Main(), QStringLiteral("leaving_editors_saved_status"));
    ui.typeInto(Scenario(), QStringLiteral("txtNotes"), frmTOV::NoteScenario, QStringLiteral("Mice of the old field"));
    ui.expectBox(kFileNameBox, forms::vbInformation);
    DialogClosed();
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Close")));
    EXPECT_FALSE(Scenario().isLoaded());
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_EQ(RowsOf(id), QStringLiteral("1/1/5/1"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Comments FROM tblScenario WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("Mice of the old field"));
    ui.activate(Editor());
    ASSERT_EQ(ScenarioList()->Rows(), 1);
    EXPECT_EQ(ScenarioList()->CellText(0, 1), QStringLiteral("Deer Mouse"));
}

// File > Exit with the scenario editor open: a hypothetical weight "7x5" stops the exit with its
// message and changes nothing of the stored weight; fixed, Exit stores it with the description
// typed, as the editor's Close would, and ends the program.
TEST_F(LeavingEditorsWalkthrough, FileExitSavesTheScenarioEditorAndStopsAtAWeightThatIsNoNumber)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Old field"), QStringLiteral("OldField")));
    const int id = gScenario->ScenarioID;
    NameScenarioFile(QStringLiteral("DeerMouse"));
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Deer Mouse")));
    ASSERT_NO_FATAL_FAILURE(PickWeight(8, frmSelect_Weight::OptMean));
    const QString weight = QStringLiteral("SELECT WtEstimator || '/' || WeightID || '/' || WtDataSourceID || '/' || Weight"
                                          " FROM tblWildlife WHERE ScenarioID = %1").arg(id);
    const QString picked = Scalar(weight);
    ASSERT_EQ(picked.section(QLatin1Char('/'), 1, 1), QStringLiteral("8")) << "weight record 8";

    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::HypotheticalWeight));
    ui.typeInto(Scenario(), QStringLiteral("txtWeightWeight"), QStringLiteral("7x5"));
    ui.typeInto(Scenario(), QStringLiteral("txtNotes"), frmTOV::NoteScenario, QStringLiteral("Weighed in the field"));
    ui.expectBox(QStringLiteral("Weight(g) must be a number."), forms::vbExclamation);
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuExit")));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_FALSE(ui.endCalled());
    EXPECT_TRUE(Main().isLoaded());
    EXPECT_TRUE(Scenario().isVisible());
    EXPECT_EQ(Scalar(weight), picked);

    ui.typeInto(Scenario(), QStringLiteral("txtWeightWeight"), QStringLiteral("7.5"));
    const size_t dialogs = ui.modalShows().size();
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuExit")));
    EXPECT_TRUE(ui.endCalled());
    EXPECT_FALSE(Scenario().isLoaded());
    EXPECT_EQ(Scalar(weight), QStringLiteral("6/0/2/7.5"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Comments FROM tblScenario WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("Weighed in the field"));
    EXPECT_EQ(ui.modalShows().size(), dialogs) << "no dialog while the program closes";
}

// A new project saved from the list's New shows in the list behind the editor at once; the
// project editor's list keeps the scenario the user chose while another window was used.
TEST_F(LeavingEditorsWalkthrough, TheListsShowWhatWasJustSavedAndKeepTheChosenScenario)
{
    StartAsKnownUser(QStringLiteral("ann"));
    auto* noProjects = qobject_cast<QLabel*>(ui.control(List(), QStringLiteral("lblNoRecords")));
    ASSERT_TRUE(noProjects->isVisible());
    ASSERT_NO_FATAL_FAILURE(NewProject(QStringLiteral("Old field"), QStringLiteral("OldField")));
    EXPECT_FALSE(noProjects->isVisible());
    auto* projects = static_cast<forms::Grid*>(ui.control(List(), QStringLiteral("ssGrdMain")));
    ASSERT_EQ(projects->Rows(), 1);
    EXPECT_EQ(projects->CellText(0, 1), QStringLiteral("Old field"));

    // Two scenarios, each saved under a file name; the first is chosen in the list.
    int ids[2] = {};
    const char* files[2] = {"Mouse", "Robin"};
    for (int n = 0; n < 2; ++n) {
        ASSERT_TRUE(ui.click(Editor(), QStringLiteral("cmdScenario"), kCreate));
        ids[n] = gScenario->ScenarioID;
        ASSERT_NO_FATAL_FAILURE(SaveScenario(QString::fromLatin1(files[n])));
        ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Close")));
    }
    ui.activate(Editor());
    ASSERT_EQ(ScenarioList()->Rows(), 2);
    const int first = RowShowing(ScenarioList(), 3, QStringLiteral("Mouse.TOV"));
    ASSERT_GE(first, 0);
    ScenarioList()->setCurrentRow(first);
    // Another window, then back: the list is read again and the mouse stays chosen.
    ui.activate(List());
    ui.activate(Editor());
    ASSERT_TRUE(ui.click(Editor(), QStringLiteral("cmdScenario"), frmProject::CmdEdit));
    EXPECT_EQ(Scenario().boundScenarioID(), ids[0]);
}

} // namespace
