// A model picked for one intake type in a new scenario whose food rate the user typed: each rate
// keeps its own data source (the model's for the picked type, the user's row's for the typed one),
// in the rows and after the toolbar's Save; no other scenario's row changes.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmSelect_Intake.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/MsgBox.h"
#include "support/RowsBefore.h"

namespace editortest {
namespace {

class IntakePickDataSourceTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // A drinking-water model of the mammals (data source 3), in kg.
        db.exec(QStringLiteral(
            "INSERT INTO tblUnits (UnitsID, Description, Factor) VALUES (2, 'kg', 0.001), (5, 'L/day', NULL);"
            "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title) VALUES"
            " (1, 'Calder, W. A.', '1981', 'Scaling of water intake');"
            "INSERT INTO tblCategory (CategoryID, Description) VALUES (8, 'Carnivores');"
            "INSERT INTO tblIntakeModel (IntakeModelID, IntakeTypeID, TaxonID, CategoryID, WtUnitsID, FinalUnitsID,"
            " EqnUnitsID, DataSourceID, ReferenceID, a, b) VALUES (121, 2, 2, 8, 2, 5, 5, 3, 1, 0.099, 0.9);"));
    }
};

TEST_F(IntakePickDataSourceTest, AWaterModelPickedInANewScenarioKeepsTheTypedFoodRatesOwnDataSource)
{
    gScenario->AddNew(QStringLiteral("Wildlife"));
    const int id = gScenario->ScenarioID;
    ASSERT_GT(id, 0);
    frmTOV& editor = Editor();
    ui->activate(editor);
    db.exec(QStringLiteral("UPDATE tblWildlife SET SpeciesID = 12, Weight = 250 WHERE ScenarioID = %1").arg(id));
    gScenario->SpeciesID = 12;
    gScenario->Weight = 250.0f;
    ASSERT_EQ(Intake(id, 3, "DataSourceID"), QStringLiteral("6"));
    // Leaving the Species tab stores the new scenario, whose file is named then.
    ui->expectBox(QStringLiteral("Please enter a file name for the scenario file."), forms::vbInformation);
    SaveDialogTypes(QStringLiteral("Study"));
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    ASSERT_TRUE(ui->selectTab(editor, QStringLiteral("ssTabIntake"), frmTOV::TabFood));
    Type(QStringLiteral("txtIntakeRate"), frmTOV::TabFood, QStringLiteral("300"));

    tovtest::RowsBefore before(db);
    ui->onModal(QStringLiteral("frmSelect_Intake"), [this](forms::Form& picker) { ui->clickToolbar(picker, 6); });
    auto& picker = forms::Default<frmSelect_Intake>();
    picker.Filter(frmTOV::TabWater, 2, QStringLiteral("Read"));
    picker.Show(forms::vbModal);
    EXPECT_EQ(Intake(id, 2, "IntakeModelID"), QStringLiteral("121"));
    EXPECT_EQ(Intake(id, 2, "DataSourceID"), QStringLiteral("3"));
    EXPECT_EQ(Intake(id, 3, "DataSourceID"), QStringLiteral("6"));

    ASSERT_TRUE(ui->clickToolbarKey(editor, QStringLiteral("Save")));
    EXPECT_EQ(Intake(id, 2, "DataSourceID"), QStringLiteral("3"));
    EXPECT_EQ(Intake(id, 3, "DataSourceID"), QStringLiteral("6"));
    EXPECT_EQ(gScenario->WaterDataSourceID, 3);
    EXPECT_EQ(gScenario->FoodDataSourceID, 6);
    const QString mine = QStringLiteral("ScenarioID = %1").arg(id);
    EXPECT_TRUE(before.UnchangedBut({{"tblScenario", mine}, {"tblWildlife", mine}, {"tblIntakeTOV", mine}}));
}

} // namespace
} // namespace editortest
