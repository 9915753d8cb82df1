// The user's path through the intake-rate and soil-ingestion pickers, in the program started on
// the sample database: a scenario for the deer mouse with its mean body weight, the food rate
// taken from the rodents' allometric model, a soil study chosen for the soil rate, both shown on
// the Intake tab, and the soil-ingestion list browsed from the Data Entry menu.
#include "WalkthroughSteps.h"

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

class IntakePickerWalkthrough : public ScenarioSteps {};

TEST_F(IntakePickerWalkthrough, AFoodModelAndASoilStudyForTheDeerMouse)
{
    StartAsKnownUser(QStringLiteral("ann"));
    // A project and a wildlife scenario in it.
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Old field study"), QStringLiteral("OldField")));
    const int id = gScenario->ScenarioID;
    ASSERT_GT(id, 0);

    // The species: the deer mouse, chosen in the species picker; the first save names the file.
    NameScenarioFile(QStringLiteral("DeerMouse"));
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Deer Mouse")));
    ASSERT_EQ(gScenario->SpeciesID, 5);

    // Its body weight: the mean of the old-field mice, 19.6 g.
    ASSERT_NO_FATAL_FAILURE(PickWeight(8, frmSelect_Weight::OptMean));
    ASSERT_FLOAT_EQ(gScenario->Weight, 19.6f);

    // The food requirement: the picker opens on the first species group of the mammals' food
    // models; the user takes the rodents' model. 1.04 * 19.6^0.77 = 10.28183 kcal/day.
    ASSERT_NO_FATAL_FAILURE(PickFoodModel(
        QStringLiteral("Rodents"),
        [this](forms::Form& f) {
            EXPECT_EQ(forms::ControlText(ui.control(f, QStringLiteral("txtEquation"))), QStringLiteral("kcal/day = 1.04 * Wt(g)^ 0.77"));
            Shot(f, QStringLiteral("14_intake_picker"));
        },
        [this](forms::Form& f) {
            EXPECT_EQ(forms::ControlText(ui.control(f, QStringLiteral("cboCategory"), frmSelect_Intake::CategoryCombo)),
                      QStringLiteral("All mammals"));
        }));
    EXPECT_EQ(IntakeRow(id, 3, "Derivation || '|' || IntakeModelID || '|' || CategoryID || '|' || BaseRate || '|' ||"
                               " IntakeEquation || '|' || Units"),
              QStringLiteral("Model|9|5|10.2818|kcal/day = 1.04 * Wt(g)^ 0.77|kcal/day"));
    EXPECT_NEAR(IntakeRow(id, 3, "AdjustedRate").toDouble(), 10.28183, 5e-6);
    EXPECT_EQ(Box("txtIntakeRate", frmTOV::TabFood), QStringLiteral("10.2818"));
    EXPECT_EQ(Box("LblEstimator", frmTOV::TabFood), QStringLiteral("Model"));

    // The soil rate: the deer mouse study, 2.3 % of the dry diet.
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabIntake"), frmTOV::TabSoil));
    ASSERT_NO_FATAL_FAILURE(PickSoilStudy(QStringLiteral("Deer Mouse"), QStringLiteral("14_soil_picker")));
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
