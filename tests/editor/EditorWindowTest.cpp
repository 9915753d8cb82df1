// The scenario editor as a whole: a new scenario, a stored one opened, another scenario opened
// over an open one, activation, closing (also while the program closes), the toolbar, the File
// menu and the outer tab's step saves and checks.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Variant.h"

#include <QLabel>
#include <functional>
#include <string>
#include <vector>
#include <QLineEdit>

namespace editortest {
namespace {

// Shown when a step of the outer tab is left while the species' names are empty.
const QString kNamesBlank = QStringLiteral("Species Common and Scientific Name cannot be blank! Cannot save ...");
const QString kNameFile = QStringLiteral("Please enter a file name for the scenario file.");

forms::TabControl* Tabs(frmTOV& editor, const char* name)
{
    // Finds a tab control of the editor by design name. The cast gives null for any other kind of
    // control, and the tests use the result without checking it.
    return qobject_cast<forms::TabControl*>(forms::FindControl(editor.widget(), QString::fromLatin1(name)));
}

class EditorWindowTest : public EditorTest {};

TEST_F(EditorWindowTest, ANewScenarioOpensOnTheSpeciesTabWithTheDefaultComments)
{
    // AddNew loads the editor by itself; the test only fetches it.
    gScenario->AddNew(QStringLiteral("Wildlife"));
    frmTOV& editor = Editor();
    ASSERT_TRUE(editor.isLoaded());
    ui->activate(editor);
    EXPECT_EQ(editor.Caption(), QStringLiteral("Tessamere - Documentation"));
    EXPECT_EQ(Tabs(editor, "ssTabSB")->Tab(), frmTOV::TabSpecies);
    EXPECT_EQ(editor.HelpContextID, 1002);
    // Each comment box 0 to 7 starts with the default text D, its CRLF line ends shown as LF by
    // the text box.
    for (int index = 0; index <= 7; ++index)
        EXPECT_EQ(Text(QStringLiteral("txtNotes"), index), QString(D).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
            << index;
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteScenario), QString());
    const char* units[] = {"m3/day", "L/day", "kcal/day", "% dry wt", "g/day"};
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(Text(QStringLiteral("txtIntakeUnits"), index), QString::fromLatin1(units[index]));
    // The colour check covers one index more than the text check. 0xFF0000 is 16711680, the
    // ForeColor stored for data source 2.
    for (int index = 0; index <= 8; ++index)
        EXPECT_EQ(forms::foreColor(Control(QStringLiteral("txtNotes"), index)), 0xFF0000) << index;
    EXPECT_EQ(forms::foreColor(Control(QStringLiteral("txtIntakeRate"), frmTOV::TabSediment)), 0xFF0000);
    EXPECT_EQ(forms::foreColor(Control(QStringLiteral("txtIntakeMeasureCF"), frmTOV::SedimentCorrection)), 0xFF0000);
    // The rows of a new scenario, and the intake data sources taken from them.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblIntakeTOV WHERE ScenarioID = %1").arg(gScenario->ScenarioID)), 5);
    EXPECT_EQ(gScenario->AirDataSourceID, 6);
    EXPECT_EQ(gScenario->ScenarioType, QStringLiteral("Wildlife"));
}

TEST_F(EditorWindowTest, AStoredScenarioIsShownFromItsRows)
{
    const int id = MinkScenario();
    frmTOV& editor = Open(id);
    ui->activate(editor);
    EXPECT_EQ(gScenario->SpeciesID, 12);
    EXPECT_EQ(gScenario->AirCategoryID, 7);
    EXPECT_EQ(gScenario->WaterCategoryID, 8);
    EXPECT_EQ(gScenario->FoodCategoryID, 9);
    EXPECT_EQ(gScenario->AirDataSourceID, 3);
    // The sediment row is stored with source 6 but without a rate, and the scenario reports source
    // 2 for it.
    EXPECT_EQ(gScenario->SedimentDataSourceID, 2);
    EXPECT_EQ(gScenario->WeightID, 4);
    EXPECT_FLOAT_EQ(gScenario->Weight, 12.3f);
    EXPECT_EQ(gScenario->DietType, 1);
    // The mean of Fish 2.0 and Frogs 3.0; Grass has no level.
    EXPECT_EQ(Text(QStringLiteral("txtDietTL")), QStringLiteral("2.50"));
    EXPECT_EQ(Text(QStringLiteral("txtDietSeason")), QStringLiteral("Summer"));
    EXPECT_EQ(Text(QStringLiteral("txtCommonName")), QStringLiteral("Mink"));
    EXPECT_EQ(Text(QStringLiteral("LblSpeciesInfo"), frmTOV::InfoCommon), QStringLiteral("Common Name: Mink"));
    EXPECT_EQ(Text(QStringLiteral("LblSpeciesInfo"), frmTOV::InfoTaxon), QStringLiteral("Taxon: Mammals"));
    EXPECT_EQ(gCommonName, QStringLiteral("Mink"));
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteSpecies), QStringLiteral("species notes"));
    // An empty description shows empty: the lookup's "not found" is no description.
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteScenario), QString());
    // The intake tab loaded at activation.
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabAir), QStringLiteral("0.5000"));
    // Air shows four decimals ("0.5000"), while soil shows its stored 2.5 as it is, so the format
    // differs by intake type.
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabSoil), QStringLiteral("2.5"));
    // The sediment row's NULL rate shows as an empty box.
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabSediment), QString());
}

TEST_F(EditorWindowTest, AScenarioWithEmptyColumnsLoadsWhatItHas)
{
    // Every key and number column of the wildlife row is NULL, and so are the air row's category,
    // rates, factors and units.
    db.exec(QStringLiteral("INSERT INTO tblScenario (ScenarioID, Scenario_Type) VALUES (40, 'Wildlife');"
                           "INSERT INTO tblWildlife (ScenarioID, SpeciesID, WeightID, Weight, WtEstimator, WtStatus, DietID,"
                           " DietType, WtDataSourceID) VALUES (40, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
                           "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, DataSourceID, CategoryID, AdjustedRate, BaseRate,"
                           " Units_CF, Measured_CF, Units, Derivation) VALUES (40, 1, 6, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
                           " (40, 2, 6, 0, 1.5, 1.5, 1, 1, 'L/day', 'Estimated');"));
    frmTOV& editor = Open(40);
    ui->activate(editor);
    // The NULLs load as 0 without any message box.
    EXPECT_EQ(ui->pendingBoxes(), 0);
    EXPECT_EQ(gScenario->SpeciesID, 0);
    EXPECT_EQ(gScenario->Weight, 0.0f);
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabAir), QString());
    EXPECT_EQ(Text(QStringLiteral("txtUCF"), frmTOV::TabAir), QString());
    // The water row after the empty air row loads all the same.
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabWater), QStringLiteral("1.5000"));
}

TEST_F(EditorWindowTest, OpeningAnotherScenarioShowsOnlyThatScenario)
{
    const int a = MinkScenario(QStringLiteral("Mink.TOV"));
    // B has its own pointer file and only an air rate of 1.25; its other four intake rows take the
    // IntakeRow defaults.
    const int b = StoredScenario(QStringLiteral("Otter"), 15, {{1, 1.25, 6, 0}, {2}, {3}, {4}, {5}}, QStringLiteral("Otter.TOV"));
    frmTOV& editor = Open(a, QStringLiteral("Mink.TOV"));
    ui->activate(editor);
    Type(QStringLiteral("txtNotes"), frmTOV::NoteWeight, QStringLiteral("typed for A"));
    // B's weight is read before the switch so the close can be checked against it.
    const QString bWeightBefore = Wildlife(b, "Weight");
    // The toolbar's Open: the dialog's preview hands over B's key.
    DialogPicks(QStringLiteral("Otter.TOV"));
    ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Open")));
    ui->activate(editor);
    EXPECT_EQ(gScenario->ScenarioID, b);
    // Both the global scenario and the editor's binding move to B.
    EXPECT_EQ(editor.boundScenarioID(), b);
    EXPECT_EQ(Text(QStringLiteral("txtCommonName")), QStringLiteral("Otter"));
    // B's diet season is NULL, so A's "Summer" must not stay on screen.
    EXPECT_EQ(Text(QStringLiteral("txtDietSeason")), QString());
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteWeight), QStringLiteral("weight notes"));
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabAir), QStringLiteral("1.2500"));
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabFood), QString());
    // B's unset weight key and category show 0, not A's 4 and 7.
    EXPECT_EQ(gScenario->WeightID, 0);
    EXPECT_EQ(gScenario->AirCategoryID, 0);
    EXPECT_EQ(gScenario->FileName, QStringLiteral("Otter.TOV"));
    // Closing writes nothing of A into B.
    ui->onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) { ui->click(dialog, QStringLiteral("cmdControl"), 1); });
    ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Close")));
    EXPECT_EQ(Wildlife(b, "Weight"), bWeightBefore);
    EXPECT_EQ(Wildlife(b, "WeightID"), QStringLiteral("0"));
    EXPECT_EQ(Wildlife(b, "DietSeason"), QString());
    EXPECT_EQ(Wildlife(b, "WtComments"), QStringLiteral("weight notes"));
    EXPECT_EQ(Wildlife(b, "Common"), QStringLiteral("Otter"));
    // A keeps what was typed into it, stored as the Open left it.
    EXPECT_EQ(Wildlife(a, "WtComments"), QStringLiteral("typed for A"));
    // B's air rate is stored back unchanged as 1.25.
    EXPECT_EQ(Intake(b, 1, "AdjustedRate"), QStringLiteral("1.25"));
}

TEST_F(EditorWindowTest, ClosingAnOpenedScenarioSavesItsIntakeAndShowsTheProjectAgain)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
    ui->activate(editor);
    // The typed rate is not stored until the close stores it.
    Type(QStringLiteral("txtIntakeRate"), frmTOV::TabFood, QStringLiteral("2.5"));
    // No project is current: closing asks for a project pointer file.
    DialogCancels();
    ui->closeWindow(editor);
    EXPECT_FALSE(editor.isLoaded());
    EXPECT_EQ(Intake(id, 3, "AdjustedRate"), QStringLiteral("2.5"));
    EXPECT_EQ(Intake(id, 3, "DataSourceID"), QStringLiteral("6"));
    // Closing also stamps today's date as the last save, in ISO form.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Scenario_LastSaved FROM tblScenario WHERE ScenarioID = %1").arg(id)),
              vb::Today().date().toString(Qt::ISODate));
    // The global scenario is cleared to key 0 on close.
    EXPECT_EQ(gScenario->ScenarioID, 0);
    // Exactly one dialog of either kind came up, and it was the pointer-file dialog.
    ASSERT_EQ(ui->fileDialogs().size() + ui->modalShows().size(), 1u);
    EXPECT_EQ(ui->modalShows().back(), QStringLiteral("frmSearch_File"));
}

// A new scenario closed as it was added goes with its rows; it leaves no file.
TEST_F(EditorWindowTest, ANewScenarioClosedUntouchedGoesAndLeavesNoFile)
{
    gScenario->AddNew(QStringLiteral("Wildlife"));
    // AddNew has already stored a scenario row and its intake rows, so closing must remove both.
    const int id = gScenario->ScenarioID;
    DialogCancels();
    ui->closeWindow(Editor());
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblScenario WHERE ScenarioID = %1").arg(id)), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblIntakeTOV WHERE ScenarioID = %1").arg(id)), 0);
    // Closing writes no pointer file into the scenario folder.
    EXPECT_TRUE(QDir(scenarioFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(EditorWindowTest, ClosingWithTheMainWindowOpensNoDialogAndStillSaves)
{
    const int id = MinkScenario();
    frmTOV& editor = Open(id);   // no pointer file: a save would ask for one
    ui->activate(editor);
    Type(QStringLiteral("txtIntakeRate"), frmTOV::TabFood, QStringLiteral("310"));
    // The program-closing flag is set and the editor is unloaded with the main window as the
    // reason, as when the whole program closes. The close must then neither ask for a pointer file
    // nor show a box.
    forms::setClosing(true);
    editor.Unload(forms::vbFormMDIForm);
    EXPECT_FALSE(editor.isLoaded());
    EXPECT_TRUE(ui->modalShows().empty());
    EXPECT_TRUE(ui->boxes().empty());
    // The typed "310" reads back as the stored real "310.0".
    EXPECT_EQ(Intake(id, 3, "AdjustedRate"), QStringLiteral("310.0"));
    EXPECT_EQ(Wildlife(id, "Common"), QStringLiteral("Mink"));
}

TEST_F(EditorWindowTest, AFailingClosingSaveIsReportedAndTheWindowCloses)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
    ui->activate(editor);
    // The row is removed behind the editor's back, so the closing save has nothing to update.
    db.exec(QStringLiteral("DELETE FROM tblWildlife WHERE ScenarioID = %1").arg(id));
    // Another program deleted the scenario's wildlife row: said once in plain words, and the
    // window closes without a second box.
    ui->expectBox(QStringLiteral("This record was deleted by another user; your changes cannot be saved."),
                  forms::vbExclamation);
    DialogCancels();
    ui->closeWindow(editor);
    EXPECT_FALSE(editor.isLoaded());
    // The global scenario is cleared even after the failed save.
    EXPECT_EQ(gScenario->ScenarioID, 0);
}

// File > Exit closes the editor as its Close does (the rate and the description typed are
// stored; the program closing, no dialog opens and no project is shown again), then ends the
// program. A rate that is no number stops the exit with its message: nothing is stored, the
// program goes on.
TEST_F(EditorWindowTest, FileExitClosesTheEditorAsItsCloseDoesUnlessANumberIsRefused)
{
    const int id = MinkScenario();   // no pointer file: a save outside the exit would ask for one
    frmTOV& editor = Open(id);
    ui->activate(editor);
    Type(QStringLiteral("txtNotes"), frmTOV::NoteScenario, QStringLiteral("described"));
    Type(QStringLiteral("txtIntakeRate"), frmTOV::TabFood, QStringLiteral("9x"));
    // `before` takes every intake column, so any write at all shows.
    const QString before = IntakeRows(id);
    ui->expectBox(QStringLiteral("Diet Intake Rate must be a number."), forms::vbExclamation);
    ASSERT_TRUE(ui->clickMenu(editor, QStringLiteral("mnuFileOptions"), frmTOV::MnuExit));
    // pendingBoxes reaching 0 shows the expected box came up.
    EXPECT_EQ(ui->pendingBoxes(), 0);
    EXPECT_FALSE(ui->endCalled());
    EXPECT_TRUE(editor.isLoaded());
    EXPECT_EQ(IntakeRows(id), before);
    // Not even the description is stored while the rate is refused.
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT Comments FROM tblScenario WHERE ScenarioID = %1").arg(id)).isEmpty());

    // With the number fixed, the same menu item stores both and ends the program.
    Type(QStringLiteral("txtIntakeRate"), frmTOV::TabFood, QStringLiteral("9"));
    ASSERT_TRUE(ui->clickMenu(editor, QStringLiteral("mnuFileOptions"), frmTOV::MnuExit));
    EXPECT_TRUE(ui->endCalled());
    EXPECT_FALSE(editor.isLoaded());
    // "9" reads back as the stored real "9.0".
    EXPECT_EQ(Intake(id, 3, "AdjustedRate"), QStringLiteral("9.0"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Comments FROM tblScenario WHERE ScenarioID = %1").arg(id)), QStringLiteral("described"));
    EXPECT_TRUE(ui->modalShows().empty());
    EXPECT_FALSE(forms::IsClosing()) << "the closing state ends with the editor's close";
}

// A hypothetical weight or a rate typed that is no number: Close (each way) is refused as leaving
// the step's tab is, the box's tab shown again, and nothing of the scenario changes (the weight's
// estimator, key and data source stay as stored). Save (toolbar or File menu) stops at a refused
// weight as well; beside a refused rate it stores the rest (the description). Once the number is
// fixed, each way stores it.
TEST_F(EditorWindowTest, CloseAndSaveAfterARefusedNumberAreRefusedAndChangeNothing)
{
    // Each refused step runs through each of the five ways, ten runs in all, each on a fresh Mink
    // scenario. Index -1 marks the weight box, which has no index. The soil step uses TabSoil both
    // as the rate box's index and as the intake tab expected to show.
    const struct {
        const char* step;
        int tab;
        const char* box;
        int index;
        const char* message;
        const char* storedColumn;   // of the fixed number: weight row column or soil rate
    } steps[] = {
        {"weight", frmTOV::TabWeight, "txtWeightWeight", -1, "Weight(g) must be a number.", "Weight"},
        {"soil rate", frmTOV::TabIntake, "txtIntakeRate", frmTOV::TabSoil, "Soil Intake Rate must be a number.", "AdjustedRate"},
    };
    // `saves` separates the two Saves, which keep the window open, from the three closes.
    const struct {
        const char* way;
        std::function<void(frmTOV&)> go;
        bool saves;   // a save: the window stays
    } ways[] = {
        {"toolbar Close", [this](frmTOV& e) { EXPECT_TRUE(ui->clickToolbarKey(e, QStringLiteral("Close"))); }, false},
        {"title-bar close", [this](frmTOV& e) { ui->closeWindow(e); }, false},
        {"File > Close", [this](frmTOV& e) { EXPECT_TRUE(ui->clickMenu(e, QStringLiteral("mnuFileOptions"), frmTOV::MnuClose)); },
         false},
        {"toolbar Save", [this](frmTOV& e) { EXPECT_TRUE(ui->clickToolbarKey(e, QStringLiteral("Save"))); }, true},
        {"File > Save", [this](frmTOV& e) { EXPECT_TRUE(ui->clickMenu(e, QStringLiteral("mnuFileOptions"), frmTOV::MnuSave)); },
         true},
    };
    // Four weight columns joined with '/', e.g. "1/4/3/12.3" for the Mink as stored.
    const QString weightColumns = QStringLiteral("SELECT WtEstimator || '/' || WeightID || '/' || WtDataSourceID || '/' || Weight"
                                                 " FROM tblWildlife WHERE ScenarioID = %1");
    // ifnull makes a NULL description read as an empty string, the same as QString().
    const QString description = QStringLiteral("SELECT ifnull(Comments, '') FROM tblScenario WHERE ScenarioID = %1");
    for (const auto& step : steps) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(step.step) + ", " + way.way);
            const int id = MinkScenario(QStringLiteral("Mink.TOV"));
            frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
            ui->activate(editor);
            ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), step.tab));
            if (step.tab == frmTOV::TabWeight) {
                // The weight step first chooses hypothetical data, as a user does before typing a
                // weight.
                ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdSelect"), frmTOV::HypotheticalWeight));
            }
            // The soil rate is typed while the air tab is shown (its box never left).
            Type(QString::fromLatin1(step.box), step.index, QStringLiteral("7x5"));
            Type(QStringLiteral("txtNotes"), frmTOV::NoteScenario, QStringLiteral("described"));
            // Read after typing but before the refused action, so anything that action writes
            // shows.
            const QString weightBefore = Scalar(weightColumns.arg(id));
            const QString intakeBefore = IntakeRows(id);
            ui->expectBox(QString::fromLatin1(step.message), forms::vbExclamation);
            way.go(editor);
            EXPECT_EQ(ui->pendingBoxes(), 0);
            ASSERT_TRUE(editor.isLoaded());
            // The refused step's tab is shown again; for the rate, the inner intake tab is also
            // shown again.
            EXPECT_EQ(Tabs(editor, "ssTabSB")->Tab(), step.tab);
            if (step.index >= 0) {
                EXPECT_EQ(Tabs(editor, "ssTabIntake")->Tab(), step.index);
            }
            // The refused text stays in its box to be corrected.
            EXPECT_EQ(Text(QString::fromLatin1(step.box), step.index), QStringLiteral("7x5"));
            EXPECT_EQ(Scalar(weightColumns.arg(id)), weightBefore);
            // Only a Save beside a refused rate stores anything: the soil rate keeps its stored
            // 2.5 while the description is written. Every other run leaves the intake rows as they
            // were and the description empty.
            const bool savedBesideRate = way.saves && step.index >= 0;
            if (savedBesideRate) {
                EXPECT_EQ(Intake(id, 4, step.storedColumn), QStringLiteral("2.5"));
            } else {
                EXPECT_EQ(IntakeRows(id), intakeBefore);
            }
            EXPECT_EQ(Scalar(description.arg(id)), savedBesideRate ? QStringLiteral("described") : QString());

            Type(QString::fromLatin1(step.box), step.index, QStringLiteral("7.5"));
            if (!way.saves)
                DialogCancels();   // closing shows the project again: none is current, so it asks for one
            way.go(editor);
            EXPECT_EQ(editor.isLoaded(), way.saves);
            if (step.tab == frmTOV::TabWeight) {
                // The fixed weight is stored as hypothetical: estimator 6, key 0, data source 2,
                // weight 7.5.
                EXPECT_EQ(Scalar(weightColumns.arg(id)), QStringLiteral("6/0/2/7.5"));
            } else {
                EXPECT_EQ(Intake(id, 4, step.storedColumn), QStringLiteral("7.5"));
                EXPECT_EQ(Scalar(weightColumns.arg(id)), weightBefore);
            }
            EXPECT_EQ(Scalar(description.arg(id)), QStringLiteral("described"));
            // A Save leaves the window open, so it is closed here, again cancelling the
            // pointer-file dialog, before the next run.
            if (editor.isLoaded()) {
                DialogCancels();
                ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Close")));
            }
        }
    }
}

// Save stores what is typed on the Intake tab, a comment beside no new rate included (a crash
// after Save loses nothing), with the scenario. A rate that is no number is said, its tab shown,
// and it alone is not stored.
TEST_F(EditorWindowTest, SaveStoresTheIntakeTabsTypingWithTheScenario)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
    ui->activate(editor);
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    Type(QStringLiteral("txtNotes"), frmTOV::NoteAir, QStringLiteral("air typed then saved"));
    Type(QStringLiteral("txtIntakeRate"), frmTOV::TabFood, QStringLiteral("305"));
    // Soil gets "abc" while food gets a valid 305, so one Save meets both.
    Type(QStringLiteral("txtIntakeRate"), frmTOV::TabSoil, QStringLiteral("abc"));
    Type(QStringLiteral("txtNotes"), frmTOV::NoteScenario, QStringLiteral("described"));
    ui->expectBox(QStringLiteral("Soil Intake Rate must be a number."), forms::vbExclamation);
    ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Save")));
    EXPECT_EQ(ui->pendingBoxes(), 0);
    // The soil tab inside the intake tab is shown for the refused rate.
    EXPECT_EQ(Tabs(editor, "ssTabIntake")->Tab(), frmTOV::TabSoil);
    // The soil row keeps its stored 2.5, while the other typing is stored.
    EXPECT_EQ(Intake(id, 4, "AdjustedRate"), QStringLiteral("2.5"));
    EXPECT_EQ(Intake(id, 1, "Comments"), QStringLiteral("air typed then saved"));
    // Only the air comment is new; its rate stays the Mink's 0.5.
    EXPECT_EQ(Intake(id, 1, "AdjustedRate"), QStringLiteral("0.5"));
    EXPECT_EQ(Intake(id, 3, "AdjustedRate"), QStringLiteral("305.0"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Comments FROM tblScenario WHERE ScenarioID = %1").arg(id)), QStringLiteral("described"));
    EXPECT_TRUE(editor.isLoaded());
}

TEST_F(EditorWindowTest, AddModeActivationFillsOnlyEmptyCommentBoxes)
{
    gScenario->AddNew(QStringLiteral("Wildlife"));
    frmTOV& editor = Editor();
    ui->activate(editor);
    Type(QStringLiteral("txtNotes"), frmTOV::NoteAir, QStringLiteral("my air notes"));
    // The weight comment box is emptied. Reactivation fills it again while leaving the typed air
    // comment.
    Type(QStringLiteral("txtNotes"), frmTOV::NoteWeight, QString());
    Reactivate();
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteAir), QStringLiteral("my air notes"));
    EXPECT_FALSE(Text(QStringLiteral("txtNotes"), frmTOV::NoteWeight).isEmpty());
}

TEST_F(EditorWindowTest, ActivationKeepsARateTypedAndNotSaved)
{
    const int id = MinkScenario();
    frmTOV& editor = Open(id);
    ui->activate(editor);
    Type(QStringLiteral("txtIntakeRate"), frmTOV::TabFood, QStringLiteral("310"));
    Type(QStringLiteral("txtNotes"), frmTOV::NoteWater, QStringLiteral("typed"));
    // Another writer changes the air rate, which nobody typed into in this window.
    db.exec(QStringLiteral("UPDATE tblIntakeTOV SET AdjustedRate = 0.9 WHERE ScenarioID = %1 AND IntakeTypeID = 1").arg(id));
    Reactivate();
    // Reactivation reloads the intake tab but keeps the typed food rate and water comment.
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabFood), QStringLiteral("310"));
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteWater), QStringLiteral("typed"));
    // A type nobody typed into shows what another window stored.
    EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabAir), QStringLiteral("0.9000"));
}

TEST_F(EditorWindowTest, LeavingTheWeightTabWithoutNamesReturnsToTheSpeciesTab)
{
    gScenario->AddNew(QStringLiteral("Wildlife"));
    frmTOV& editor = Editor();
    ui->activate(editor);
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabWeight));
    // HelpContextID follows the tab shown: 1004 on Weight here, 1002 back on Species.
    EXPECT_EQ(editor.HelpContextID, 1004);
    Type(QStringLiteral("txtWeightWeight"), QStringLiteral("12.5"));
    // The weight as stored before the step, to show that leaving the tab stored nothing.
    const QString weight = Wildlife(gScenario->ScenarioID, "Weight");
    ui->expectBox(kNamesBlank, forms::vbExclamation);
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabDiet));
    // The step to Diet is refused and the Species tab comes back.
    EXPECT_EQ(Tabs(editor, "ssTabSB")->Tab(), frmTOV::TabSpecies);
    EXPECT_EQ(editor.HelpContextID, 1002);
    EXPECT_EQ(Wildlife(gScenario->ScenarioID, "Weight"), weight);
}

TEST_F(EditorWindowTest, AHypotheticalWeightIsSavedWhenTheWeightTabIsLeft)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
    ui->activate(editor);
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabWeight));
    ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdSelect"), frmTOV::HypotheticalWeight));
    // Choosing hypothetical data hides the estimator box.
    EXPECT_FALSE(Control(QStringLiteral("txtWeightEstimator"))->isVisible());
    Type(QStringLiteral("txtWeightWeight"), QStringLiteral("12.5"));
    Type(QStringLiteral("txtWeightSex"), QStringLiteral("Male"));
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabDiet));
    EXPECT_EQ(editor.HelpContextID, 1006);
    EXPECT_EQ(Wildlife(id, "Weight"), QStringLiteral("12.5"));
    EXPECT_EQ(Wildlife(id, "WtSex"), QStringLiteral("Male"));
    // Leaving the tab stores the weight with data source 2, estimator 6 and key 0, in place of the
    // Mink's 3, 1 and 4.
    EXPECT_EQ(Wildlife(id, "WtDataSourceID"), QStringLiteral("2"));
    EXPECT_EQ(Wildlife(id, "WtEstimator"), QStringLiteral("6"));
    EXPECT_EQ(Wildlife(id, "WeightID"), QStringLiteral("0"));
}

// "Enter Hypothetical Data" on the Weight tab, no weight typed: whichever way the scenario is
// saved or closed, its reference weight stays as stored (key, data source, estimator, value), and a
// weight comment typed meanwhile is stored with it. Saved, the window shows the stored weight again.
TEST_F(EditorWindowTest, AHypotheticalWeightLeftEmptyKeepsTheStoredWeight)
{
    const struct {
        const char* way;
        std::function<void(frmTOV&)> go;
        bool saves;   // a save: the window stays
    } ways[] = {
        {"toolbar Close", [this](frmTOV& e) { EXPECT_TRUE(ui->clickToolbarKey(e, QStringLiteral("Close"))); }, false},
        {"title-bar close", [this](frmTOV& e) { ui->closeWindow(e); }, false},
        {"the Weight tab left, then Close",
         [this](frmTOV& e) {
             EXPECT_TRUE(ui->selectTab(e, QStringLiteral("ssTabSB"), frmTOV::TabDiet));
             EXPECT_TRUE(ui->clickToolbarKey(e, QStringLiteral("Close")));
         },
         false},
        {"toolbar Save", [this](frmTOV& e) { EXPECT_TRUE(ui->clickToolbarKey(e, QStringLiteral("Save"))); }, true},
        {"File > Save", [this](frmTOV& e) { EXPECT_TRUE(ui->clickMenu(e, QStringLiteral("mnuFileOptions"), frmTOV::MnuSave)); },
         true},
    };
    // The same four weight columns plus WtSex, "1/4/3/12.3/Male" for the Mink.
    const QString weightColumns = QStringLiteral("SELECT WtEstimator || '/' || WeightID || '/' || WtDataSourceID || '/' || Weight"
                                                 " || '/' || WtSex FROM tblWildlife WHERE ScenarioID = %1");
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        const int id = MinkScenario(QStringLiteral("Mink.TOV"));
        frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
        ui->activate(editor);
        ASSERT_EQ(Scalar(weightColumns.arg(id)), QStringLiteral("1/4/3/12.3/Male"));
        ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabWeight));
        ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdSelect"), frmTOV::HypotheticalWeight));
        // Choosing hypothetical data leaves the weight box empty.
        ASSERT_EQ(Text(QStringLiteral("txtWeightWeight")), QString());
        Type(QStringLiteral("txtNotes"), frmTOV::NoteWeight, QStringLiteral("no scale at hand"));
        if (!way.saves)
            DialogCancels();   // closing shows the project again: none is current, so it asks for one
        way.go(editor);
        EXPECT_EQ(Scalar(weightColumns.arg(id)), QStringLiteral("1/4/3/12.3/Male"));
        EXPECT_EQ(Wildlife(id, "WtComments"), QStringLiteral("no scale at hand"));
        EXPECT_EQ(editor.isLoaded(), way.saves);
        if (editor.isLoaded()) {
            // After a Save the stored weight shows again with two decimals, the typed note stays,
            // and the weight source is back to 3.
            EXPECT_EQ(Text(QStringLiteral("txtWeightWeight")), QStringLiteral("12.30"));
            EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteWeight), QStringLiteral("no scale at hand"));
            EXPECT_EQ(gScenario->WtDataSourceID, 3);
            DialogCancels();
            ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Close")));
            // Closing after the Save still leaves the stored weight.
            EXPECT_EQ(Scalar(weightColumns.arg(id)), QStringLiteral("1/4/3/12.3/Male"));
        }
    }
}

// "7x5" typed as the hypothetical weight: refused as the Weight tab is left, the box named, the
// tab kept, and neither the scenario nor the screen changes its weight behind the user's back.
TEST_F(EditorWindowTest, AHypotheticalWeightThatIsNoNumberKeepsTheWeightTab)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
    ui->activate(editor);
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabWeight));
    ASSERT_TRUE(ui->click(editor, QStringLiteral("cmdSelect"), frmTOV::HypotheticalWeight));
    const QString stored = Wildlife(id, "Weight");
    // Both texts are refused: "7x5" has a letter and "1,5" a comma.
    for (const char* typed : {"7x5", "1,5"}) {
        SCOPED_TRACE(typed);
        Type(QStringLiteral("txtWeightWeight"), QString::fromLatin1(typed));
        ui->expectBox(QStringLiteral("Weight(g) must be a number."), forms::vbExclamation);
        ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabDiet));
        EXPECT_EQ(ui->pendingBoxes(), 0);
        EXPECT_EQ(Tabs(editor, "ssTabSB")->Tab(), frmTOV::TabWeight);
        EXPECT_EQ(Wildlife(id, "Weight"), stored);
    }
    // "1,250.5" is accepted, its comma read as a thousands separator, and stored as 1250.5.
    Type(QStringLiteral("txtWeightWeight"), QStringLiteral("1,250.5"));
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabDiet));
    EXPECT_EQ(Tabs(editor, "ssTabSB")->Tab(), frmTOV::TabDiet);
    EXPECT_EQ(Wildlife(id, "Weight"), QStringLiteral("1250.5"));
}

TEST_F(EditorWindowTest, LettersInTheWeightBoxStopTheIntakeTabsStep)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
    ui->activate(editor);
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    EXPECT_EQ(editor.HelpContextID, 1015);
    // With no WHERE, every wildlife row's weight source becomes 6. The weight controls are then
    // reloaded, so the weight box is filled.
    db.exec(QStringLiteral("UPDATE tblWildlife SET WtDataSourceID = 6"));
    Editor().PrS_LoadWeightControls();
    EXPECT_EQ(Text(QStringLiteral("txtWeightWeight")), QStringLiteral("12.30"));
    Type(QStringLiteral("txtWeightWeight"), QStringLiteral("abc"));
    // With "abc" in the weight box, leaving Intake for Species shows no box, the tab does change,
    // and the scenario's weight stays 12.3.
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabSpecies));
    EXPECT_EQ(ui->pendingBoxes(), 0);
    EXPECT_FLOAT_EQ(gScenario->Weight, 12.3f);
    EXPECT_EQ(Tabs(editor, "ssTabSB")->Tab(), frmTOV::TabSpecies);
}

TEST_F(EditorWindowTest, CalculationsWithoutDietItemsSaysSoOnce)
{
    // All five intake rows take the IntakeRow defaults, and no diet items are added.
    const int id = StoredScenario(QStringLiteral("Mink"), 12, {{1}, {2}, {3}, {4}, {5}}, QStringLiteral("Mink.TOV"));
    // Another scenario's items do not count.
    db.exec(QStringLiteral("INSERT INTO tblScenario (ScenarioID) VALUES (99);"
                           "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID) VALUES (99, 1)"));
    frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
    ui->activate(editor);
    ui->expectBox(QStringLiteral("No Diet Items exist in this scenario. Dietary calculations will not be done."),
                  forms::vbExclamation);
    ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Calculations")));
    // The box comes up only once.
    EXPECT_EQ(ui->boxes().size(), 1u);
    // The Calculations button still saved the scenario first, stamping today's date.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Scenario_LastSaved FROM tblScenario WHERE ScenarioID = %1").arg(id)),
              vb::Today().date().toString(Qt::ISODate));
}

TEST_F(EditorWindowTest, FileMenuNewMakesAScenarioAndSaveAsAndPrintDoNothing)
{
    const int id = MinkScenario(QStringLiteral("Mink.TOV"));
    frmTOV& editor = Open(id, QStringLiteral("Mink.TOV"));
    ui->activate(editor);
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabDiet));
    // Counted on the Diet tab, before any of the menu items runs.
    const int scenarios = Count(QStringLiteral("SELECT count(*) FROM tblScenario"));
    ASSERT_TRUE(ui->clickMenu(editor, QStringLiteral("mnuFileOptions"), frmTOV::MnuSaveAs));
    ASSERT_TRUE(ui->clickMenu(editor, QStringLiteral("mnuFileOptions"), frmTOV::MnuPrint));
    // Save As and Print add no scenario row.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblScenario")), scenarios);
    // New adds one scenario with five intake rows, returns both tab sets to Species and Air, binds
    // the editor to the new key and empties the name.
    ASSERT_TRUE(ui->clickMenu(editor, QStringLiteral("mnuFileOptions"), frmTOV::MnuNew));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblScenario")), scenarios + 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblIntakeTOV WHERE ScenarioID = %1").arg(gScenario->ScenarioID)), 5);
    EXPECT_EQ(Tabs(editor, "ssTabSB")->Tab(), frmTOV::TabSpecies);
    EXPECT_EQ(Tabs(editor, "ssTabIntake")->Tab(), frmTOV::TabAir);
    EXPECT_EQ(editor.boundScenarioID(), gScenario->ScenarioID);
    EXPECT_EQ(gScenario->ScenarioType, QStringLiteral("Wildlife"));
    EXPECT_EQ(Text(QStringLiteral("txtCommonName")), QString());
}

TEST_F(EditorWindowTest, ACommentZoomsForEditing)
{
    gScenario->AddNew(QStringLiteral("Wildlife"));
    frmTOV& editor = Editor();
    ui->activate(editor);
    // The zoom handler is queued before the double-click that opens frmZoom.
    ui->onModal(QStringLiteral("frmZoom"), [this](forms::Form& zoom) {
        EXPECT_EQ(zoom.Caption(), QStringLiteral("Modify Text"));
        ui->typeInto(zoom, QStringLiteral("txtZoom"), QStringLiteral("abc"));
        ui->clickToolbar(zoom, 4);   // Close writes the text back
    });
    ASSERT_TRUE(ui->dblClick(editor, QStringLiteral("txtNotes"), frmTOV::NoteAir));
    // The zoomed text is written back into the air comment box.
    EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteAir), QStringLiteral("abc"));
}

} // namespace
} // namespace editortest
