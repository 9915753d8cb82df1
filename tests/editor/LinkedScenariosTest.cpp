// The project editor's linked scenarios: create a scenario for the project, open one from the
// list (Edit, double-click, pointer file), link a scenario file and unlink the current row; an
// open scenario editor is closed with its save before another scenario is opened.
#include "ProjectEditorFixture.h"

#include "app/Globals.h"
#include "editor/frmDE_DietItem.h"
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

class LinkedScenariosTest : public ProjectEditorTest {
protected:
    // A stored project shown in the project editor; returns its key.
    int ShowProject(const std::vector<int>& linked)
    {
        ProjectEditorTest::ShowProject(linked);
        return 7;
    }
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

// A soil study the soil picker lists.
const char* const kSoilStudy =
    "INSERT INTO tblUnits (UnitsID, Description) VALUES (6, '% dry wt');"
    "INSERT INTO tblSoilIngestion (SoilIngestionID, Species, TaxonID, IntakeMean, UnitsID, Sample, DataSourceID)"
    " VALUES (1, 'Meadow vole', 2, 12.5, 6, 9, 3);";

// A created scenario whose rows a step stored into is the user's, though no Save stored it: it
// stays with its rows and link when its editor closes. One left as created still goes, also when
// the user only went through its tabs.
TEST_F(LinkedScenariosTest, ACreatedScenarioAStepStoredIntoStaysWhenItsEditorCloses)
{
    db.exec(QString::fromLatin1(kSoilStudy));
    const int project = ShowProject({});
    const auto intakeTab = [this](int tab) {
        ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));
        ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabIntake"), tab));
    };
    const struct {
        const char* step;
        std::function<void()> work;
        const char* stored;     // a column of the scenario's rows (%1: its key) ...
        const char* expected;   // ... and what the step stored there
    } steps[] = {
        {"a rate typed and its box left",
         [&] {
             intakeTab(frmTOV::TabWater);
             Type(QStringLiteral("txtIntakeRate"), frmTOV::TabWater, QStringLiteral("0.75"));
             ui->focusOut(Control(QStringLiteral("txtIntakeRate"), frmTOV::TabWater));
         },
         "SELECT AdjustedRate FROM tblIntakeTOV WHERE ScenarioID = %1 AND IntakeTypeID = 2", "0.75"},
        {"an intake comment typed and its tab left",
         [&] {
             intakeTab(frmTOV::TabWater);
             Type(QStringLiteral("txtNotes"), frmTOV::NoteWater, QStringLiteral("from the pond"));
             ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabIntake"), frmTOV::TabFood));
         },
         "SELECT Comments FROM tblIntakeTOV WHERE ScenarioID = %1 AND IntakeTypeID = 2", "from the pond"},
        {"Enter Hypothetical Data on the Air tab",
         [&] {
             intakeTab(frmTOV::TabAir);
             ASSERT_TRUE(ui->click(Editor(), QStringLiteral("cmdSelect"), frmTOV::HypotheticalIntake));
         },
         "SELECT DataSourceID FROM tblIntakeTOV WHERE ScenarioID = %1 AND IntakeTypeID = 1", "2"},
        {"a soil study picked",
         [&] {
             intakeTab(frmTOV::TabSoil);
             ui->onModal(QStringLiteral("frmSelect_SoilIngestion"), [this](forms::Form& picker) {
                 qobject_cast<forms::Grid*>(ui->control(picker, QStringLiteral("ssGrdMain")))->setCurrentRow(0);
                 ui->clickToolbar(picker, 4);
             });
             ASSERT_TRUE(ui->click(Editor(), QStringLiteral("cmdSelect"), frmTOV::SelectIntake));
         },
         "SELECT SoilIngestionID FROM tblIntakeTOV WHERE ScenarioID = %1 AND IntakeTypeID = 4", "1"},
        {"a hypothetical diet's item saved in the item editor",
         [&] {
             ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), frmTOV::TabDiet));
             ui->expectBox(QStringLiteral("Is this diet wet weight basis?  "), 0, forms::vbYes);
             ASSERT_TRUE(ui->click(Editor(), QStringLiteral("cmdSelect"), frmTOV::HypotheticalDiet));
             ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("SSTab1"), frmTOV::TabDietItems));
             ui->onModal(QStringLiteral("frmDE_DietItem"), [this](forms::Form& item) {
                 ui->typeInto(item, QStringLiteral("txtDI"), QStringLiteral("Beetles"), frmDE_DietItem::TxtName);
                 ui->clickToolbarKey(item, QStringLiteral("Save"));
             });
             ASSERT_TRUE(ui->click(Editor(), QStringLiteral("cmdEdit"), frmTOV::AddDietItem));
         },
         "SELECT group_concat(Name) FROM tblWildlifeDietItems WHERE ScenarioID = %1", "Beetles"},
        {"a hypothetical diet's season typed and the Diet tab left",
         [&] {
             ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), frmTOV::TabDiet));
             ui->expectBox(QStringLiteral("Is this diet wet weight basis?  "), 0, forms::vbNo);
             ASSERT_TRUE(ui->click(Editor(), QStringLiteral("cmdSelect"), frmTOV::HypotheticalDiet));
             Type(QStringLiteral("txtDietSeason"), QStringLiteral("Spring"));
             ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), frmTOV::TabSpecies));
         },
         "SELECT DietSeason FROM tblWildlife WHERE ScenarioID = %1", "Spring"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        ASSERT_TRUE(Command(kCreate));
        const int id = gScenario->ScenarioID;
        ASSERT_NO_FATAL_FAILURE(step.work());
        ASSERT_EQ(Scalar(QString::fromLatin1(step.stored).arg(id)), QString::fromLatin1(step.expected));
        ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Close")));
        EXPECT_EQ(ui->pendingBoxes(), 0);
        EXPECT_EQ(RowsOf(id), QStringLiteral("1/1/5/1"));
        EXPECT_EQ(Scalar(QString::fromLatin1(step.stored).arg(id)), QString::fromLatin1(step.expected));
        ui->activate(Project());
        SelectRow(id);
        EXPECT_EQ(ChosenInList(), id);
    }
    // The Diet and Intake tabs shown and left (their saves run), nothing typed: the rows are as
    // created, and the scenario goes.
    ASSERT_TRUE(Command(kCreate));
    const int untouched = gScenario->ScenarioID;
    for (int tab : {frmTOV::TabDiet, frmTOV::TabIntake})
        ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), tab));
    for (int tab : {frmTOV::TabWater, frmTOV::TabFood, frmTOV::TabSoil, frmTOV::TabSediment, frmTOV::TabAir})
        ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabIntake"), tab));
    ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), frmTOV::TabSpecies));
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Close")));
    EXPECT_EQ(RowsOf(untouched), QStringLiteral("0/0/0/0"));
    EXPECT_EQ(Links(project), static_cast<int>(std::size(steps)));
}

// The project editor's Create and Edit close the open editor first: a created scenario a step
// stored into stays then too, as when the editor's own close box closes it.
TEST_F(LinkedScenariosTest, ACreatedScenarioAStepStoredIntoStaysWhenTheProjectEditorOpensAnother)
{
    const int mink = MinkScenario(QStringLiteral("Mink.TOV"));
    const int project = ShowProject({mink});
    const std::vector<std::pair<const char*, std::function<void()>>> waysOut = {
        {"the project editor creates another", [this] { EXPECT_TRUE(Command(kCreate)); }},
        {"the project editor opens another",
         [this, mink] {
             ui->activate(Project());
             SelectRow(mink);
             EXPECT_TRUE(Command(kEdit));
             EXPECT_EQ(Editor().boundScenarioID(), mink);
         }},
        {"title-bar close", [this] { ui->closeWindow(Editor()); }},
    };
    std::vector<int> worked;
    for (const auto& [way, leave] : waysOut) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(Command(kCreate));
        const int id = gScenario->ScenarioID;
        worked.push_back(id);
        ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));
        ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabIntake"), frmTOV::TabFood));
        Type(QStringLiteral("txtIntakeRate"), frmTOV::TabFood, QStringLiteral("310"));
        ui->focusOut(Control(QStringLiteral("txtIntakeRate"), frmTOV::TabFood));
        leave();
        EXPECT_EQ(RowsOf(id), QStringLiteral("1/1/5/1"));
        EXPECT_EQ(Intake(id, 3, "AdjustedRate"), QStringLiteral("310.0"));
    }
    if (Editor().isLoaded())
        ui->closeWindow(Editor());
    for (int id : worked)
        EXPECT_EQ(RowsOf(id), QStringLiteral("1/1/5/1")) << id;
    EXPECT_EQ(Links(project), 1 + static_cast<int>(worked.size()));
}

// The project editor's Create and Edit while the open editor refuses to close (a typed rate that
// is no number): nothing is created or opened, and the editor keeps its scenario and what was typed.
TEST_F(LinkedScenariosTest, CreateAndEditWaitForAnEditorThatRefusesToClose)
{
    const int mink = MinkScenario(QStringLiteral("Mink.TOV"));
    const int otter = StoredScenario(QStringLiteral("Otter"), 15, {{1}, {2}, {3}, {4}, {5}}, QStringLiteral("Otter.TOV"));
    const int project = ShowProject({mink, otter});
    const struct {
        const char* command;
        int index;
    } commands[] = {{"Create Wildlife Scenario", kCreate}, {"Edit Scenario", kEdit}};
    SelectRow(mink);
    ASSERT_TRUE(Command(kEdit));
    ui->activate(Editor());
    Type(QStringLiteral("txtIntakeRate"), frmTOV::TabSoil, QStringLiteral("7x5"));
    Type(QStringLiteral("txtNotes"), frmTOV::NoteScenario, QStringLiteral("typed, not stored"));
    const int scenarios = Count(QStringLiteral("SELECT count(*) FROM tblScenario"));
    const QString minkRows = IntakeRows(mink);
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        ui->activate(Project());
        SelectRow(otter);
        ui->expectBox(QStringLiteral("Soil Intake Rate must be a number."), forms::vbExclamation);
        ASSERT_TRUE(Command(c.index));
        EXPECT_EQ(ui->pendingBoxes(), 0);
        ASSERT_TRUE(Editor().isLoaded());
        EXPECT_EQ(Editor().boundScenarioID(), mink);
        EXPECT_EQ(gScenario->ScenarioID, mink);
        EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabSoil), QStringLiteral("7x5"));
        EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteScenario), QStringLiteral("typed, not stored"));
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblScenario")), scenarios);
        EXPECT_EQ(Links(project), 2);
        EXPECT_EQ(IntakeRows(mink), minkRows);
    }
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
