// The end of the user's main path, in the program started on the sample database: a scenario for
// the deer mouse with its mean body weight and the rodents' food model, then its diet picked from
// the species' diets, the proportions summed on the wet basis, and the calculations window, whose
// figures are compared with those worked out by hand from the sample rows.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmSelect_Diet.h"
#include "editor/frmSelect_Intake.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "editor/frmTOVCalculations.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"

#include <QImage>

namespace {

using namespace walktest;

class DietWalkthrough : public ScenarioSteps {};

TEST_F(DietWalkthrough, TheDeerMouseDietFromPickToCalculations)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Old field diet"), QStringLiteral("OldFieldDiet")));
    const int id = gScenario->ScenarioID;
    ASSERT_GT(id, 0);

    // Species, weight and food rate as in the intake walkthrough: deer mouse, 19.6 g, the
    // rodents' model 1.04 * 19.6^0.77 = 10.28183 kcal/day.
    NameScenarioFile(QStringLiteral("DeerMouseDiet"));
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Deer Mouse")));
    ASSERT_NO_FATAL_FAILURE(PickWeight(8, frmSelect_Weight::OptMean));
    ASSERT_NO_FATAL_FAILURE(PickFoodModel(QStringLiteral("Rodents")));
    ASSERT_EQ(Box("txtIntakeRate", frmTOV::TabFood), QStringLiteral("10.2818"));

    // The diet: the picker lists the deer mouse's one diet (snap-trapped adults, wet volumes).
    ASSERT_NO_FATAL_FAILURE(PickDiet([this](frmSelect_Diet& picker) {
        EXPECT_EQ(qobject_cast<forms::DataControl*>(ui.control(picker, QStringLiteral("dcDiet")))->Caption(),
                  QStringLiteral("Record: 1 of  1"));
        EXPECT_EQ(forms::ControlText(ui.control(picker, QStringLiteral("txtTL"))), QStringLiteral("1.33"));
        Shot(picker, QStringLiteral("15_diet_picker"));
    }));
    auto& picker = forms::Default<frmSelect_Diet>();
    EXPECT_FALSE(picker.isLoaded());
    EXPECT_EQ(gScenario->DietID, 3);
    EXPECT_EQ(gScenario->DietType, 1);
    EXPECT_EQ(Box("txtDietSeason"), QStringLiteral("May - September"));
    EXPECT_EQ(Box("txtDietTL"), QStringLiteral("1.33"));
    EXPECT_EQ(Box("txtNotes", frmTOV::NoteDietRecord), QStringLiteral("Snap-trapped adults, 64 stomachs."));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("3"));

    // Sum Proportions on the wet basis: the wet proportions sum to 1 already and stay; the dry
    // ones follow from the water contents 11, 79 and 81.5 %: .445, .063 and .037 of .545.
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("SSTab1"), frmTOV::TabDietItems));
    ui.onModal(QStringLiteral("frmSelect_DryWetWeight"), [this](forms::Form& dialog) {
        ui.click(dialog, QStringLiteral("optDryWeight"), 1);
        ui.click(dialog, QStringLiteral("cmdOK"), 0);
    });
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSumProportions")));
    EXPECT_EQ(DietItemRow(id, "Grass and forb seeds", "Wet_Proportion || '|' || Dry_Proportion"), QStringLiteral("0.5|0.817"));
    EXPECT_EQ(DietItemRow(id, "Caterpillars", "Wet_Proportion || '|' || Dry_Proportion"), QStringLiteral("0.3|0.116"));
    EXPECT_EQ(DietItemRow(id, "Green vegetation", "Wet_Proportion || '|' || Dry_Proportion"), QStringLiteral("0.2|0.068"));
    Shot(Scenario(), QStringLiteral("15_diet_items"));

    // The calculations on the wet basis. By hand: ME = AE% / 100 * GE: seeds .83 * 4.27 = 3.5441,
    // caterpillars .86 * 1.09 = .9374, green vegetation .59 * .78 = .4602; MEavg = .5 * 3.5441
    // + .3 * .9374 + .2 * .4602 = 2.14531 -> 2.15; FMR 10.28183 -> 10.28; TDI = 10.28183 / 2.15
    // = 4.78225 -> 4.78; itemised: 2.39, 1.434 -> 1.43, .956 -> .96.
    ui.onModal(QStringLiteral("frmSelect_DryWetWeight"), [this](forms::Form& dialog) {
        ui.click(dialog, QStringLiteral("cmdOK"), 0);
    });
    QString fmr, meAvg, tdi, basis;
    std::vector<QString> daily, names;
    ui.onModal(QStringLiteral("frmTOVCalculations"), [&, this](forms::Form& f) {
        const auto box = [&](int i) { return forms::ControlText(ui.control(f, QStringLiteral("txtWildLifeScenario"), i)); };
        fmr = box(frmTOVCalculations::BoxFMR);
        meAvg = box(frmTOVCalculations::BoxMEavg);
        tdi = box(frmTOVCalculations::BoxTDI);
        basis = forms::ControlText(ui.control(f, QStringLiteral("LblDryWet")));
        auto* grid = static_cast<forms::Grid*>(ui.control(f, QStringLiteral("ssGrdDietItems")));
        for (int r = 0; r < grid->Rows(); ++r) {
            names.push_back(grid->CellText(r, frmTOVCalculations::ColDietItem));
            daily.push_back(grid->CellText(r, frmTOVCalculations::ColDailyIntake));
        }
        Shot(f, QStringLiteral("15_calculations"));
        ui.clickToolbarKey(f, QStringLiteral("Close"));
    });
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Calculations")));
    EXPECT_EQ(fmr, QStringLiteral("10.28"));
    EXPECT_EQ(meAvg, QStringLiteral("2.15"));
    EXPECT_EQ(tdi, QStringLiteral("4.78"));
    EXPECT_EQ(basis, QStringLiteral("WEIGHT:  Wet"));
    EXPECT_EQ(names, (std::vector<QString>{"Caterpillars", "Grass and forb seeds", "Green vegetation"}));
    EXPECT_EQ(daily, (std::vector<QString>{"1.43", "2.39", ".96"}));

    // Closing the scenario shows its project again: the same figures for the linked scenario, this time dry: the
    // dry proportions .817, .116 and .068 with the dry energies 4.8, 5.2 and 4.2 give MEavg
    // .83 * 4.8 * .817 + .86 * 5.2 * .116 + .59 * 4.2 * .068 = 3.25498 + .51875 + .16850 = 3.94
    // and TDI 10.28183 / 3.94 = 2.60960 -> 2.61.
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Close")));
    ASSERT_TRUE(Editor().isVisible());
    auto* linked = static_cast<forms::Grid*>(ui.control(Editor(), QStringLiteral("ssGrdProjectScenarios")));
    ASSERT_EQ(linked->Rows(), 1);
    linked->setCurrentRow(0);
    ui.onModal(QStringLiteral("frmSelect_DryWetWeight"), [this](forms::Form& dialog) {
        ui.click(dialog, QStringLiteral("optDryWeight"), 0);
        ui.click(dialog, QStringLiteral("cmdOK"), 0);
    });
    ui.onModal(QStringLiteral("frmTOVCalculations"), [&, this](forms::Form& f) {
        meAvg = forms::ControlText(ui.control(f, QStringLiteral("txtWildLifeScenario"), frmTOVCalculations::BoxMEavg));
        tdi = forms::ControlText(ui.control(f, QStringLiteral("txtWildLifeScenario"), frmTOVCalculations::BoxTDI));
        basis = forms::ControlText(ui.control(f, QStringLiteral("LblDryWet")));
        ui.clickToolbarKey(f, QStringLiteral("Close"));
    });
    ASSERT_TRUE(ui.click(Editor(), QStringLiteral("cmdScenario"), frmProject::CmdCalculations));
    EXPECT_EQ(basis, QStringLiteral("WEIGHT:  Dry"));
    EXPECT_EQ(meAvg, QStringLiteral("3.94"));
    EXPECT_EQ(tdi, QStringLiteral("2.61"));
}

} // namespace
