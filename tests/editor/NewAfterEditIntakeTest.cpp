// A scenario shown after another in the scenario editor (New on the toolbar or in the File menu,
// the project editor's Create, another scenario opened, the species-change reset) starts from its
// own intake rows: a rate box the scenario shown before had locked by its data source takes the
// user's typing, the rate typed is stored as typed, and so the new scenario counts as worked on
// and stays when the editor closes. Nothing the user typed into the scenario shown before is
// taken for the next one's.
#include "ProjectEditorFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "projects/frmProject.h"

#include <functional>
#include <vector>

namespace editortest {
namespace {

const QString kNewFileName = QStringLiteral("Please enter a file name for the scenario file.");
const char* const kRateNames[] = {"Air", "Water", "Diet", "Soil", "Sediment"};
// The text colour of the fixture's reference data (data source 3).
constexpr int64_t kReferenceColour = 32768;

class NewAfterEditIntakeTest : public ProjectEditorTest {
public:
    using EditorTest::SaveDialogTypes;

    // The project "Lake", shown in the project editor, with the scenario "Heron.TOV" whose
    // intake rows all come from vetted reference data (data source 3, locked).
    void SetUp() override
    {
        EditorTest::SetUp();
        heron = LockedScenario(QStringLiteral("Heron"));
        ShowProject({heron});
    }

    // A stored scenario with its pointer file "<name>.TOV", every intake row from reference data.
    int LockedScenario(const QString& name)
    {
        return StoredScenario(name, 12,
                              {{1, 0.5, 3, 7, QString(), QStringLiteral("air as measured"), 0.4},
                               {2, 0.25, 3, 8, QString(), QStringLiteral("water as measured"), 0.2},
                               {3, 300.0, 3, 9, QString(), QStringLiteral("food as measured"), 280.0},
                               {4, 2.5, 3, 0, QString(), QStringLiteral("soil as measured"), 2.5},
                               {5, 1.5, 3, 0, QString(), QStringLiteral("sediment as measured"), 1.5}},
                              name + QStringLiteral(".TOV"));
    }

    // The scenario's row chosen in the project editor's list, then its Edit Scenario (or `open`:
    // a double click on the row, the project editor's Open).
    void EditFromProject(int scenario, const std::function<void(forms::Grid&)>& open = {})
    {
        ChooseInProject(scenario);
        if (open)
            open(*List());
        else
            ProjectCommand(frmProject::CmdEdit);
        ASSERT_EQ(Editor().boundScenarioID(), scenario);
    }

    void ShowIntakeTab(int tab)
    {
        ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));
        ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabIntake"), tab));
    }
    QWidget* RateBox(int tab) { return Control(QStringLiteral("txtIntakeRate"), tab); }
    int ScenarioRows(int scenario) const
    {
        return Count(QStringLiteral("SELECT count(*) FROM tblScenario WHERE ScenarioID = %1").arg(scenario));
    }

    int heron = 0;
};

// How the user comes to a new scenario from the one the editor shows.
struct NewWay {
    const char* name;
    std::function<void(NewAfterEditIntakeTest&)> run;
};

// How the user leaves the rate box and the scenario after typing the rate.
struct LeaveWay {
    const char* name;
    std::function<void(NewAfterEditIntakeTest&, int tab, int round)> run;
};

// A stored scenario opened from the project editor, its rates all locked; then a new scenario
// (toolbar New, File > New, Create): each of its five rates typed, left in each of the user's ways
// and the editor closed. The rate is stored as typed, the new scenario stays, and the opened one
// keeps what it stored.
TEST_F(NewAfterEditIntakeTest, ARateTypedIntoANewScenarioAfterAnOpenedOneIsStoredAndKeepsTheScenario)
{
    const std::vector<NewWay> news = {
        {"toolbar New", [](NewAfterEditIntakeTest& t) { ASSERT_TRUE(t.ui->clickToolbarKey(t.Editor(), QStringLiteral("New"))); }},
        {"File > New",
         [](NewAfterEditIntakeTest& t) { ASSERT_TRUE(t.ui->clickMenu(t.Editor(), QStringLiteral("mnuFileOptions"), frmTOV::MnuNew)); }},
        {"project editor's Create",
         [](NewAfterEditIntakeTest& t) {
             t.ui->activate(t.Project());
             t.ProjectCommand(frmProject::CmdCreate);
         }},
    };
    const std::vector<LeaveWay> leaves = {
        {"box left (Tab, a click elsewhere), then Close",
         [](NewAfterEditIntakeTest& t, int tab, int) {
             t.ui->focusOut(t.RateBox(tab));
             ASSERT_TRUE(t.ui->clickToolbarKey(t.Editor(), QStringLiteral("Close")));
         }},
        {"another step shown, then File > Close",
         [](NewAfterEditIntakeTest& t, int tab, int) {
             ASSERT_TRUE(t.ui->selectTab(t.Editor(), QStringLiteral("ssTabSB"), frmTOV::TabSpecies));
             t.ui->focusOut(t.RateBox(tab));   // the box went with its tab
             ASSERT_TRUE(t.ui->clickMenu(t.Editor(), QStringLiteral("mnuFileOptions"), frmTOV::MnuClose));
         }},
        {"another intake tab, then the close box",
         [](NewAfterEditIntakeTest& t, int tab, int) {
             ASSERT_TRUE(t.ui->selectTab(t.Editor(), QStringLiteral("ssTabIntake"), (tab + 1) % 5));
             t.ui->closeWindow(t.Editor());
         }},
        {"Save without leaving the box, then Close",
         [](NewAfterEditIntakeTest& t, int, int round) {
             t.ui->expectBox(kNewFileName, forms::vbInformation);
             t.SaveDialogTypes(QStringLiteral("Added%1").arg(round));
             ASSERT_TRUE(t.ui->clickToolbarKey(t.Editor(), QStringLiteral("Save")));
             ASSERT_TRUE(t.ui->clickToolbarKey(t.Editor(), QStringLiteral("Close")));
         }},
    };
    int round = 0;
    for (const NewWay& way : news)
        for (const LeaveWay& leave : leaves)
            for (int tab = frmTOV::TabAir; tab <= frmTOV::TabSediment; ++tab) {
                SCOPED_TRACE(QStringLiteral("%1, %2 rate, %3").arg(way.name, kRateNames[tab], leave.name).toStdString());
                ++round;
                ASSERT_NO_FATAL_FAILURE(EditFromProject(heron));
                ShowIntakeTab(tab);
                const QString heronRows = IntakeRows(heron);
                ASSERT_NO_FATAL_FAILURE(way.run(*this));
                const int added = gScenario->ScenarioID;
                ASSERT_NE(added, heron);
                ASSERT_EQ(Editor().boundScenarioID(), added);
                ShowIntakeTab(tab);
                EXPECT_FALSE(forms::isLocked(RateBox(tab))) << "the new scenario's rate box is locked";
                EXPECT_NE(forms::foreColor(RateBox(tab)), kReferenceColour) << "the new scenario's rate shows as reference data";
                Type(QStringLiteral("txtIntakeRate"), tab, QStringLiteral("0.75"));
                ASSERT_NO_FATAL_FAILURE(leave.run(*this, tab, round));
                EXPECT_EQ(ui->pendingBoxes(), 0);
                EXPECT_FALSE(Editor().isLoaded());
                // Stored as typed, with the new row's data source (the sediment's is always 2);
                // the scenario the user worked on stays.
                EXPECT_EQ(Intake(added, tab + 1, "AdjustedRate"), QStringLiteral("0.75"));
                EXPECT_EQ(Intake(added, tab + 1, "DataSourceID"), tab == frmTOV::TabSediment ? QStringLiteral("2") : QStringLiteral("6"));
                EXPECT_EQ(ScenarioRows(added), 1);
                // The scenario shown before keeps its stored rates.
                EXPECT_EQ(IntakeRows(heron), heronRows);
            }
}

// A stored scenario opened after one whose rows were locked (toolbar Open, File > Open, the
// project editor's Edit, a double click on its row, the project editor's Open): each type shows its own row's lock, and a rate typed where the row
// allows it is stored.
TEST_F(NewAfterEditIntakeTest, AScenarioOpenedAfterALockedOneShowsItsOwnRowsLocks)
{
    otter = StoredScenario(QStringLiteral("Otter"), 15, {{1, 0.1, 6}, {2, 0.2, 2}, {3, 200.0, 3, 9}, {4, 2.0, 6}, {5, 1.0, 6}},
                           QStringLiteral("Otter.TOV"));
    db.exec(QStringLiteral("INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) VALUES (7, %1)").arg(otter));
    const std::vector<NewWay> opens = {
        {"toolbar Open",
         [](NewAfterEditIntakeTest& t) {
             t.DialogPicks(QStringLiteral("Otter.TOV"));
             ASSERT_TRUE(t.ui->clickToolbarKey(t.Editor(), QStringLiteral("Open")));
         }},
        {"File > Open",
         [](NewAfterEditIntakeTest& t) {
             t.DialogPicks(QStringLiteral("Otter.TOV"));
             ASSERT_TRUE(t.ui->clickMenu(t.Editor(), QStringLiteral("mnuFileOptions"), frmTOV::MnuOpen));
         }},
        {"project editor's Edit", [](NewAfterEditIntakeTest& t) { t.EditFromProject(t.otter); }},
        {"double click in the project editor's list",
         [](NewAfterEditIntakeTest& t) { t.EditFromProject(t.otter, [](forms::Grid& list) { list.doubleClick(); }); }},
        {"project editor's Open",
         [](NewAfterEditIntakeTest& t) {
             t.EditFromProject(t.otter, [&t](forms::Grid&) {
                 ASSERT_TRUE(t.ui->clickToolbarKey(t.Project(), QStringLiteral("Open")));
             });
         }},
    };
    const bool lockedByRow[] = {false, false, true, false, false};
    int round = 0;
    for (const NewWay& open : opens) {
        SCOPED_TRACE(open.name);
        const QString rate = QStringLiteral("0.%1").arg(++round + 2);
        ASSERT_NO_FATAL_FAILURE(EditFromProject(heron));
        ShowIntakeTab(frmTOV::TabWater);
        ASSERT_NO_FATAL_FAILURE(open.run(*this));
        ASSERT_EQ(Editor().boundScenarioID(), otter);
        for (int tab = frmTOV::TabAir; tab <= frmTOV::TabSediment; ++tab)
            EXPECT_EQ(forms::isLocked(RateBox(tab)), lockedByRow[tab]) << kRateNames[tab];
        ShowIntakeTab(frmTOV::TabWater);
        Type(QStringLiteral("txtIntakeRate"), frmTOV::TabWater, rate);
        ui->focusOut(RateBox(frmTOV::TabWater));
        EXPECT_EQ(Intake(otter, 2, "AdjustedRate"), rate);
        ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Close")));
    }
}

// The species-change reset gives every intake row back as a new scenario has it: each rate box
// takes the user's typing again, whatever the row's former data source locked.
TEST_F(NewAfterEditIntakeTest, AfterTheSpeciesChangeResetEveryRateIsTypedAndStored)
{
    for (int tab = frmTOV::TabAir; tab <= frmTOV::TabSediment; ++tab) {
        SCOPED_TRACE(kRateNames[tab]);
        const int id = LockedScenario(QStringLiteral("Reset%1").arg(tab));
        ui->activate(Open(id, QStringLiteral("Reset%1.TOV").arg(tab)));
        ShowIntakeTab(tab);
        ui->expectBox(QStringLiteral("Do you want to overwrite the existing file? "), 0, forms::vbYes);
        ui->expectBox(kNewFileName, forms::vbInformation);
        SaveDialogTypes(QStringLiteral("Otter%1").arg(tab));
        Editor().PrS_LoadSpeciesControls(15, 3);
        ASSERT_EQ(ui->pendingBoxes(), 0);
        ASSERT_EQ(Intake(id, tab + 1, "AdjustedRate"), QStringLiteral("0.0"));
        EXPECT_FALSE(forms::isLocked(RateBox(tab)));
        Type(QStringLiteral("txtIntakeRate"), tab, QStringLiteral("0.65"));
        ui->focusOut(RateBox(tab));
        EXPECT_EQ(Intake(id, tab + 1, "AdjustedRate"), QStringLiteral("0.65"));
        ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Close")));
        EXPECT_EQ(Intake(id, tab + 1, "AdjustedRate"), QStringLiteral("0.65"));
    }
}

// A box typed into on the scenario shown before and left unsaved (a conversion factor, which no
// save stores) is not taken for the new scenario's: once that one is saved, a rate another
// program stores into its row shows when the user comes back to the editor.
TEST_F(NewAfterEditIntakeTest, ABoxTypedIntoBeforeNewDoesNotHideTheNewScenariosStoredRate)
{
    const std::vector<NewWay> news = {
        {"toolbar New", [](NewAfterEditIntakeTest& t) { ASSERT_TRUE(t.ui->clickToolbarKey(t.Editor(), QStringLiteral("New"))); }},
        {"File > New",
         [](NewAfterEditIntakeTest& t) { ASSERT_TRUE(t.ui->clickMenu(t.Editor(), QStringLiteral("mnuFileOptions"), frmTOV::MnuNew)); }},
    };
    const int marten = StoredScenario(QStringLiteral("Marten"), 12, {{1, 0.5}, {2, 0.25}, {3, 300.0, 6, 9}, {4, 2.5}, {5, 1.5}},
                                      QStringLiteral("Marten.TOV"));
    int round = 0;
    for (const NewWay& way : news) {
        SCOPED_TRACE(way.name);
        ++round;
        ui->activate(Open(marten, QStringLiteral("Marten.TOV")));
        ShowIntakeTab(frmTOV::TabFood);
        Type(QStringLiteral("txtUCF"), frmTOV::TabFood, QStringLiteral("5"));
        ASSERT_NO_FATAL_FAILURE(way.run(*this));
        const int added = gScenario->ScenarioID;
        ASSERT_NE(added, marten);
        ui->expectBox(kNewFileName, forms::vbInformation);
        SaveDialogTypes(QStringLiteral("Added%1").arg(round));
        ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Save")));
        ASSERT_EQ(gScenario->Mode, QStringLiteral("Edit"));
        db.exec(QStringLiteral("UPDATE tblIntakeTOV SET AdjustedRate = 123.4, BaseRate = 123.4 WHERE ScenarioID = %1"
                               " AND IntakeTypeID = 3")
                    .arg(added));
        Reactivate();
        EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabFood), QStringLiteral("123.4000"));
        ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Close")));
        EXPECT_EQ(Intake(added, 3, "AdjustedRate"), QStringLiteral("123.4"));
        EXPECT_EQ(Intake(marten, 3, "AdjustedRate"), QStringLiteral("300.0"));
    }
}

} // namespace
} // namespace editortest
