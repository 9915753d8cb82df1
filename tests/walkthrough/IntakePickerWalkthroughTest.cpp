// The user's path through the intake-rate and soil-ingestion pickers, in the program started on
// the sample database: a scenario for the deer mouse with its mean body weight, the food rate
// taken from the rodents' allometric model, a soil study chosen for the soil rate, both shown on
// the Intake tab, and the soil-ingestion list browsed from the Data Entry menu.
#include "ProgramFixture.h"

#include "app/Globals.h"
#include "editor/frmSelect_Intake.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmSelect_SoilIngestion.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"

#include <QImage>

namespace {

using namespace walktest;

// The project editor's "Create &Wildlife Scenario" button (cmdScenario).
constexpr int kCreate = 3;

class IntakePickerWalkthrough : public ProgramTest {
protected:
    static frmTOV& Scenario() { return forms::Default<frmTOV>(); }
    QString Box(const char* name, int index = -1)
    {
        return forms::ControlText(ui.control(Scenario(), QString::fromLatin1(name), index));
    }
    // The row of a list whose column shows `text`.
    static int RowShowing(forms::Grid* grid, int column, const QString& text)
    {
        for (int row = 0; row < grid->Rows(); ++row)
            if (grid->CellText(row, column) == text)
                return row;
        return -1;
    }
    void Shot(forms::Form& form, const QString& name)
    {
        EXPECT_FALSE(QImage(ui.screenshot(form, name + QStringLiteral(".png"))).isNull()) << name.toStdString();
    }
    QString IntakeRow(int id, int type, const char* columns)
    {
        return Scalar(QStringLiteral("SELECT %1 FROM tblIntakeTOV WHERE ScenarioID = %2 AND IntakeTypeID = %3")
                          .arg(QString::fromLatin1(columns))
                          .arg(id)
                          .arg(type));
    }
};

TEST_F(IntakePickerWalkthrough, AFoodModelAndASoilStudyForTheDeerMouse)
{
    StartAsKnownUser(QStringLiteral("ann"));
    // A project and a wildlife scenario in it.
    ASSERT_TRUE(ui.clickToolbar(List(), 2));
    ui.typeInto(Editor(), QStringLiteral("txtProject"), 0, QStringLiteral("Old field study"));
    ui.onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) {
        ui.typeInto(dialog, QStringLiteral("txtSelectedFile"), QStringLiteral("OldField"));
        ui.click(dialog, QStringLiteral("cmdControl"), 0);
    });
    ui.expectBox(kSaved, forms::vbInformation);
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
    ASSERT_TRUE(ui.click(Editor(), QStringLiteral("cmdScenario"), kCreate));
    const int id = gScenario->ScenarioID;
    ASSERT_GT(id, 0);

    // The species: the deer mouse, chosen in the species picker; the first save names the file.
    ui.onModal(QStringLiteral("frmSelect_Species"), [this](forms::Form& f) {
        forms::Grid* list = static_cast<frmSelect_Species&>(f).listGrid();
        list->setCurrentRow(RowShowing(list, frmSelect_Species::ColCommon, QStringLiteral("Deer Mouse")));
        ui.clickToolbar(f, 4);
    });
    ui.onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) {
        ui.typeInto(dialog, QStringLiteral("txtSelectedFile"), QStringLiteral("DeerMouse"));
        ui.click(dialog, QStringLiteral("cmdControl"), 0);
    });
    ui.expectBox(QStringLiteral("Please enter a file name for the scenario file."), forms::vbInformation);
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectSpecies));
    ASSERT_EQ(gScenario->SpeciesID, 5);

    // Its body weight: the mean of the old-field mice, 19.6 g.
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabWeight));
    ui.onModal(QStringLiteral("frmSelect_Weight"), [this](forms::Form& f) {
        forms::Grid* list = static_cast<frmSelect_Weight&>(f).listGrid();
        list->setCurrentRow(RowShowing(list, frmSelect_Weight::ColWeightID, QStringLiteral("8")));
        ui.click(f, QStringLiteral("optMeanMaxMin"), frmSelect_Weight::OptMean);
        ui.clickToolbar(f, 4);
    });
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectWeight));
    ASSERT_FLOAT_EQ(gScenario->Weight, 19.6f);

    // The food requirement: the picker opens on the first species group of the mammals' food
    // models; the user takes the rodents' model. 1.04 * 19.6^0.77 = 10.28183 kcal/day.
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabIntake"), frmTOV::TabFood));
    ui.onModal(QStringLiteral("frmSelect_Intake"), [this](forms::Form& f) {
        EXPECT_EQ(forms::ControlText(ui.control(f, QStringLiteral("cboCategory"), frmSelect_Intake::CategoryCombo)),
                  QStringLiteral("All mammals"));
        EXPECT_TRUE(ui.choose(f, QStringLiteral("cboCategory"), QStringLiteral("Rodents"), frmSelect_Intake::CategoryCombo));
        EXPECT_EQ(forms::ControlText(ui.control(f, QStringLiteral("txtEquation"))), QStringLiteral("kcal/day = 1.04 * Wt(g)^ 0.77"));
        Shot(f, QStringLiteral("14_intake_picker"));
        ui.clickToolbar(f, 6);
    });
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectIntake));
    EXPECT_EQ(IntakeRow(id, 3, "Derivation || '|' || IntakeModelID || '|' || CategoryID || '|' || BaseRate || '|' ||"
                               " IntakeEquation || '|' || Units"),
              QStringLiteral("Model|9|5|10.2818|kcal/day = 1.04 * Wt(g)^ 0.77|kcal/day"));
    EXPECT_NEAR(IntakeRow(id, 3, "AdjustedRate").toDouble(), 10.28183, 5e-6);
    EXPECT_EQ(Box("txtIntakeRate", frmTOV::TabFood), QStringLiteral("10.2818"));
    EXPECT_EQ(Box("LblEstimator", frmTOV::TabFood), QStringLiteral("Model"));

    // The soil rate: the deer mouse study, 2.3 % of the dry diet.
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabIntake"), frmTOV::TabSoil));
    ui.onModal(QStringLiteral("frmSelect_SoilIngestion"), [this](forms::Form& f) {
        forms::Grid* list = static_cast<frmSelect_SoilIngestion&>(f).listGrid();
        list->setCurrentRow(RowShowing(list, 1, QStringLiteral("Deer Mouse")));
        Shot(f, QStringLiteral("14_soil_picker"));
        ui.clickToolbar(f, 4);
    });
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectIntake));
    EXPECT_EQ(IntakeRow(id, 4, "Derivation || '|' || SoilIngestionID || '|' || AssignedSpecies || '|' || BaseRate || '|' ||"
                               " AdjustedRate || '|' || Units || '|' || EstimatorID || '|' || DataSourceID"),
              QStringLiteral("Measured|4|Deer Mouse|2.3|2.3|% dry wt|1|4"));
    EXPECT_EQ(Box("txtIntakeRate", frmTOV::TabSoil), QStringLiteral("2.3"));
    EXPECT_EQ(Box("LblAssignedSpecies"), QStringLiteral("Deer Mouse"));
    Shot(Scenario(), QStringLiteral("14_intake_tab"));

    // From the Data Entry menu the same list is a browse window: no Select.
    auto& soil = forms::Default<frmSelect_SoilIngestion>();
    soil.SelectMode = false;
    soil.Filter(0, QStringLiteral("Write"), QStringLiteral("tblSoilIngestion"), QStringLiteral("SoilIngestionID"), 0);
    soil.Show();
    EXPECT_FALSE(forms::toolbarKeyVisible(soil.toolbar(), QStringLiteral("Select")));
    soil.Unload();
}

} // namespace
