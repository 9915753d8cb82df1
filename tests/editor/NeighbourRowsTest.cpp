// Every write of the scenario editor and its pickers changes the rows of the scenario shown and
// nothing else: the neighbour scenario stored before it (its wildlife row, copied diet, items and
// intake rows), the reference rows and the users stay as they were. Each case checks every row
// of the file, so a write that lost its scenario filter, or found the neighbour's row of the
// same type first, fails.
#include "DietFixture.h"

#include "app/Globals.h"
#include "editor/frmDE_DietItem.h"
#include "editor/frmSelect_Diet.h"
#include "editor/frmSelect_SoilIngestion.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "support/RowsBefore.h"

#include <QRadioButton>

namespace editortest {
namespace {

using tovtest::RowsBefore;

class NeighbourRowsTest : public DietTest {
protected:
    // The rows of scenario `id` in each table a save of the editor writes.
    static std::vector<RowsBefore::Written> ScenarioRows(int id)
    {
        const QString mine = QStringLiteral("ScenarioID = %1").arg(id);
        return {{"tblScenario", mine}, {"tblWildlife", mine}, {"tblIntakeTOV", mine}, {"tblWildlifeDiet", mine},
                {"tblWildlifeDietItems", mine}};
    }
    // A stored Mink scenario opened in the editor with its pointer file.
    int OpenMink()
    {
        const int id = MinkScenario(QStringLiteral("Mink.TOV"));
        ui->activate(EditorTest::Open(id, QStringLiteral("Mink.TOV")));
        return id;
    }
    void Choose(forms::Grid* grid, int column, int key)
    {
        for (int row = 0; row < grid->Rows(); ++row)
            if (grid->CellText(row, column).toInt() == key) {
                grid->setCurrentRow(row);
                return;
            }
        ADD_FAILURE() << "not listed: " << key;
    }
};

// A rate typed on each intake tab and the box left: the shown scenario's row of that type takes
// it; no row of another scenario changes, the neighbour's row of the same type (the first one
// stored) least.
TEST_F(NeighbourRowsTest, ARateTypedOnAnIntakeTabIsWrittenIntoThatScenariosRowOfThatTypeOnly)
{
    // Every rate open to typing (no locked data source).
    const int id = StoredScenario(QStringLiteral("Mink"), 12, {{1, 0.5, 6}, {2, 0.25, 6}, {3, 300.0, 6}, {4, 2.5, 6}, {5, 1.0, 6}},
                                  QStringLiteral("Mink.TOV"));
    ui->activate(EditorTest::Open(id, QStringLiteral("Mink.TOV")));
    const struct {
        int tab;
        const char* rate;
    } cases[] = {{frmTOV::TabAir, "0.75"}, {frmTOV::TabWater, "0.5"}, {frmTOV::TabFood, "275.5"},
                 {frmTOV::TabSoil, "3.25"}, {frmTOV::TabSediment, "1.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        RowsBefore before(db);
        Type(QStringLiteral("txtIntakeRate"), c.tab, QString::fromLatin1(c.rate));
        ui->focusOut(Control(QStringLiteral("txtIntakeRate"), c.tab));
        EXPECT_EQ(Intake(id, c.tab + 1, "AdjustedRate"), QString::fromLatin1(c.rate));
        EXPECT_TRUE(before.UnchangedBut({{"tblIntakeTOV", QStringLiteral("ScenarioID = %1").arg(id)}}));
    }
}

// The toolbar's Save after a rate and texts typed on every tab: the shown scenario's rows only.
TEST_F(NeighbourRowsTest, TheToolbarsSaveWritesTheShownScenarioOnly)
{
    const int id = OpenMink();
    Type(QStringLiteral("txtIntakeRate"), frmTOV::TabFood, QStringLiteral("280"));
    Type(QStringLiteral("txtNotes"), frmTOV::NoteDietRecord, QStringLiteral("my diet notes"));
    RowsBefore before(db);
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Save")));
    EXPECT_EQ(Intake(id, 3, "AdjustedRate"), QStringLiteral("280.0"));
    EXPECT_TRUE(before.UnchangedBut(ScenarioRows(id)));
}

TEST_F(NeighbourRowsTest, TheSpeciesPickersSelectChangesTheShownScenarioOnly)
{
    const int id = OpenMink();
    RowsBefore before(db);
    ui->expectBox(QStringLiteral("Do you want to overwrite the existing file? "), forms::vbOKOnly, forms::vbNo);
    ui->onModal(QStringLiteral("frmSelect_Species"), [this](forms::Form& form) {
        auto& picker = static_cast<frmSelect_Species&>(form);
        Choose(picker.listGrid(), frmSelect_Species::ColSpeciesID, 20);
        ui->clickToolbarKey(picker, QStringLiteral("Select"));
    });
    ASSERT_TRUE(ui->click(Editor(), QStringLiteral("cmdSelect"), frmTOV::SelectSpecies));
    EXPECT_EQ(Wildlife(id, "SpeciesID"), QStringLiteral("20"));
    EXPECT_TRUE(before.UnchangedBut(ScenarioRows(id)));
}

TEST_F(NeighbourRowsTest, TheWeightPickersSelectChangesTheShownScenarioOnly)
{
    db.exec(QStringLiteral(
        "INSERT INTO tblStatus (StatusID, Description) VALUES (1, 'Captive'), (2, 'Wild');"
        "INSERT INTO tblWeight (WeightID, SpeciesID, StatusID, GenderID, Mean, Min, Max, Sample, DataSourceID, ReferenceID)"
        " VALUES (101, 12, 2, 1, 950.0, 800.0, 1100.0, 5, 3, 1), (201, 15, 2, 1, 8000.0, NULL, NULL, 4, 3, 1);"));
    const int id = OpenMink();
    RowsBefore before(db);
    ui->onModal(QStringLiteral("frmSelect_Weight"), [this](forms::Form& form) {
        auto& picker = static_cast<frmSelect_Weight&>(form);
        Choose(picker.listGrid(), frmSelect_Weight::ColWeightID, 101);
        qobject_cast<QRadioButton*>(ui->control(picker, QStringLiteral("optMeanMaxMin"), frmSelect_Weight::OptMax))
            ->setChecked(true);
        ui->clickToolbarKey(picker, QStringLiteral("Select"));
        if (picker.isLoaded())
            ui->clickToolbarKey(picker, QStringLiteral("Close"));
    });
    ASSERT_TRUE(ui->click(Editor(), QStringLiteral("cmdSelect"), frmTOV::SelectWeight));
    EXPECT_EQ(Wildlife(id, "WeightID") + "|" + Wildlife(id, "Weight"), QStringLiteral("101|1100.0"));
    EXPECT_TRUE(before.UnchangedBut(ScenarioRows(id)));
}

TEST_F(NeighbourRowsTest, TheDietPickersSelectCopiesIntoTheShownScenarioOnly)
{
    const int id = OpenMink();
    auto& picker = forms::Default<frmSelect_Diet>();
    picker.Filter(0, QStringLiteral("Read"));
    picker.Show();
    RowsBefore before(db);
    ui->expectBox(QStringLiteral("Do you want to overwrite existing Diet ?"), forms::vbQuestion, forms::vbYes);
    ASSERT_TRUE(ui->clickToolbarKey(picker, QStringLiteral("Select")));
    EXPECT_EQ(Wildlife(id, "DietID"), QStringLiteral("31"));
    EXPECT_TRUE(before.UnchangedBut(ScenarioRows(id)));
}

TEST_F(NeighbourRowsTest, TheSoilIngestionPickersSelectWritesTheShownScenariosSoilRowOnly)
{
    db.exec(QStringLiteral(
        "INSERT INTO tblUnits (UnitsID, Description) VALUES (6, '% dry wt');"
        "INSERT INTO tblSoilIngestion (SoilIngestionID, Species, TaxonID, IntakeMean, UnitsID, Sample, DataSourceID,"
        " ReferenceID) VALUES (1, 'Meadow vole', 2, 2.4, 6, 9, 3, 1), (2, 'Black bear', 2, 2.8, 6, 7, 3, 1);"));
    const int id = OpenMink();
    RowsBefore before(db);
    ui->onModal(QStringLiteral("frmSelect_SoilIngestion"), [this](forms::Form& f) {
        auto* list = static_cast<forms::Grid*>(ui->control(f, QStringLiteral("ssGrdMain")));
        for (int row = 0; row < list->Rows(); ++row)
            if (list->CellText(row, 1) == QLatin1String("Meadow vole"))
                list->setCurrentRow(row);
        ui->clickToolbarKey(f, QStringLiteral("Select"));
    });
    auto& picker = forms::Default<frmSelect_SoilIngestion>();
    picker.SelectMode = true;
    picker.Filter(4, QStringLiteral("Write"), QStringLiteral("tblSoilIngestion"), QStringLiteral("SoilIngestionID"), 0);
    picker.Show(forms::vbModal);
    EXPECT_EQ(Intake(id, 4, "SoilIngestionID"), QStringLiteral("1"));
    EXPECT_TRUE(before.UnchangedBut({{"tblIntakeTOV", QStringLiteral("ScenarioID = %1 AND IntakeTypeID = 4").arg(id)}}));
}

// The diet-item editor's Save, one box at a time: the scenario's own copy of the item takes the
// box's column; the neighbour scenario's copy of the same reference item stays as it was.
TEST_F(NeighbourRowsTest, TheDietItemEditorsSaveWritesTheShownScenariosItemOnly)
{
    const int id = FoodScenario(100.0);
    db.exec(QStringLiteral("INSERT INTO tblWildlifeDiet (ScenarioID, DietID, DataSourceID) VALUES (%1, 31, 6)").arg(id));
    db.exec(QStringLiteral("UPDATE tblWildlife SET DietID = 31, DietDataSourceID = 6 WHERE ScenarioID = %1").arg(id));
    AddItem(id, QStringLiteral("Earthworm"), 101, 0.6, 0.4, 1, 1, 75.0, 2.0, 1);
    AddItem(neighbour, QStringLiteral("Earthworm"), 101, 0.6, 0.4, 1, 1, 75.0, 2.0, 1);
    Open(id);
    const struct {
        int box;
        const char* typed;
        const char* column;
    } boxes[] = {{frmDE_DietItem::TxtName, "Night crawler", "Name"},
                 {frmDE_DietItem::TxtWet, "0.55", "Wet_Proportion"},
                 {frmDE_DietItem::TxtDry, "0.35", "Dry_Proportion"},
                 {frmDE_DietItem::TxtNotes, "Adults only", "Comments"}};
    const QString item = QStringLiteral("ScenarioID = %1 AND DietItemID = 101").arg(id);
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.column);
        RowsBefore before(db);
        ui->onModal(QStringLiteral("frmDE_DietItem"), [this, b](forms::Form& f) {
            ui->typeInto(f, QStringLiteral("txtDI"), QString::fromLatin1(b.typed), b.box);
            ui->clickToolbarKey(f, QStringLiteral("Save"));
        });
        qobject_cast<forms::Grid*>(Control(QStringLiteral("ssGrdDietItems")))->setCurrentRow(0);
        ASSERT_TRUE(ui->click(Editor(), QStringLiteral("cmdEdit"), frmTOV::ModifyDietItem));
        EXPECT_EQ(before.ChangedColumns(QStringLiteral("tblWildlifeDietItems"), item), QStringList{QString::fromLatin1(b.column)});
        EXPECT_TRUE(before.UnchangedBut({{"tblWildlifeDietItems", item},
                                         {"tblWildlife", QStringLiteral("ScenarioID = %1").arg(id)},
                                         {"tblWildlifeDiet", QStringLiteral("ScenarioID = %1").arg(id)}}));
    }
}

} // namespace
} // namespace editortest
