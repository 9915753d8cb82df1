// The user's path through exposure-factor data entry, in the program started on the sample
// database: a scenario for the deer mouse; from the Data Entry menu a new allometric food model
// for deer mice (intake type, taxon, a new species group, a, b, factors, weight unit, a
// reference), whose equation shows as it is typed and saved; the model picked for the
// scenario's food rate, which comes out as worked by hand; then a new soil-ingestion study
// created from the scenario's soil picker and picked as its soil rate.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmSelect_Intake.h"
#include "editor/frmSelect_SoilIngestion.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/Grid.h"
#include "refdata/frmDE_IntakeModel.h"
#include "refdata/frmDE_SoilIngestion.h"
#include "refdata/frmSelect_IntakeModel.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using namespace walktest;

class DataEntryWalkthrough : public ScenarioSteps {
protected:
    // A scenario for the deer mouse weighing 19.6 g.
    int DeerMouseScenario()
    {
        StartAsKnownUser(QStringLiteral("ann"));
        EXPECT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Old field study"), QStringLiteral("OldField")));
        EXPECT_NO_FATAL_FAILURE(SaveScenario(QStringLiteral("DeerMouse")));
        EXPECT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Deer Mouse"), frmSelect_Species::OptMammals));
        EXPECT_EQ(gScenario->SpeciesID, 5);
        EXPECT_NO_FATAL_FAILURE(PickWeight(8, frmSelect_Weight::OptMean));   // the old-field mice
        EXPECT_FLOAT_EQ(gScenario->Weight, 19.6f);
        return gScenario->ScenarioID;
    }
};

TEST_F(DataEntryWalkthrough, ANewFoodModelAndANewSoilStudyPickedForTheDeerMouse)
{
    const int id = DeerMouseScenario();
    ASSERT_GT(id, 0);

    // Data Entry > Allometric Equations > New: an empty model opens for writing.
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuIntakeModel")));
    auto& list = forms::Default<frmSelect_IntakeModel>();
    ASSERT_TRUE(list.isVisible());
    ASSERT_TRUE(ui.clickToolbarKey(list, QStringLiteral("New")));
    auto& model = forms::Default<frmDE_IntakeModel>();
    ASSERT_TRUE(model.isVisible());
    const int32_t modelID = model.RecordID;
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM tblIntakeModel WHERE IntakeModelID = %1").arg(modelID)), "1");

    EXPECT_TRUE(ui.choose(model.cboAllometricEqn(frmDE_IntakeModel::CboIntakeType), QStringLiteral("Assimilated Food Requirement")));
    EXPECT_EQ(model.cboFinalUnits->Text(), QStringLiteral("kcal/day"));
    EXPECT_TRUE(ui.choose(model.cboAllometricEqn(frmDE_IntakeModel::CboTaxon), QStringLiteral("Mammals")));
    ui.typeInto(model.txtNewSpeciesGroup, QStringLiteral("Deer mice"));
    ui.focusOut(model.txtNewSpeciesGroup);
    EXPECT_EQ(model.cboAllometricEqn(frmDE_IntakeModel::CboSpeciesGroup)->Text(), QStringLiteral("Deer mice"));
    EXPECT_TRUE(ui.choose(model.cboWtUnits, QStringLiteral("g")));
    ui.typeInto(model.txt_a, QStringLiteral("1.2"));
    ui.typeInto(model.txt_b, QStringLiteral("0.75"));
    ui.typeInto(model.txtMMF, QStringLiteral("1"));
    ui.typeInto(model.txtUCF, QStringLiteral("1"));
    // The reference: the model is saved first, then the source chosen in the reference picker.
    ui.onModal(QStringLiteral("frmSelect_Reference"), [this](forms::Form& f) {
        auto* sources = static_cast<forms::Grid*>(ui.control(f, QStringLiteral("ssCmbSearch")));
        sources->setCurrentRow(0);
        ui.clickToolbarKey(f, QStringLiteral("Select"));
    });
    ASSERT_TRUE(ui.click(model.cmdReference));
    EXPECT_FALSE(model.txtReference->toPlainText().isEmpty());
    EXPECT_EQ(model.txtEquation->text(), QStringLiteral("kcal/day = 1.2 * Wt(g)^ 0.75"));
    ui.screenshot(model, QStringLiteral("18_intake_model.png"));
    ASSERT_TRUE(ui.clickToolbarKey(model, QStringLiteral("Close")));
    EXPECT_TRUE(list.isVisible());
    list.Unload();

    // The scenario's food rate from the new model: 1.2 * 19.6^0.75 = 1.2 * 9.31520 = 11.1782.
    ASSERT_NO_FATAL_FAILURE(PickFoodModel(QStringLiteral("Deer mice"), [this](forms::Form& f) {
        EXPECT_EQ(forms::ControlText(ui.control(f, QStringLiteral("txtEquation"))), QStringLiteral("kcal/day = 1.2 * Wt(g)^ 0.75"));
    }));
    EXPECT_EQ(IntakeRow(id, 3, "Derivation || '|' || IntakeModelID"), QStringLiteral("Model|%1").arg(modelID));
    EXPECT_NEAR(IntakeRow(id, 3, "BaseRate").toDouble(), 11.1782, 1e-4);

    // The soil rate: the soil picker's New opens data entry on a new study; the user types it,
    // saves and closes, then picks it.
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabIntake"), frmTOV::TabSoil));
    ui.onModal(QStringLiteral("frmSelect_SoilIngestion"), [this](forms::Form& f) { ui.clickToolbarKey(f, QStringLiteral("New")); });
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectIntake));
    auto& study = forms::Default<frmDE_SoilIngestion>();
    ASSERT_TRUE(study.isVisible());
    ui.typeInto(study.txtSoil(frmDE_SoilIngestion::TxtSpecies), QStringLiteral("Deer Mouse (old field)"));
    EXPECT_TRUE(ui.choose(study.cboTaxon, QStringLiteral("Mammals")));
    ui.typeInto(study.txtSoil(frmDE_SoilIngestion::TxtIntakeMean), QStringLiteral("3.1"));
    ui.typeInto(study.txtSoil(frmDE_SoilIngestion::TxtSample), QStringLiteral("12"));
    ASSERT_TRUE(ui.clickToolbarKey(study, QStringLiteral("Save")));
    const QString studyID = Scalar(QStringLiteral("SELECT SoilIngestionID FROM tblSoilIngestion WHERE Species = 'Deer Mouse (old field)'"));
    ASSERT_FALSE(studyID.isEmpty());
    ui.screenshot(study, QStringLiteral("18_soil_study.png"));
    ASSERT_TRUE(ui.clickToolbarKey(study, QStringLiteral("Close")));
    auto& soil = forms::Default<frmSelect_SoilIngestion>();
    EXPECT_TRUE(soil.isVisible());
    soil.Unload();

    ASSERT_NO_FATAL_FAILURE(PickSoilStudy(QStringLiteral("Deer Mouse (old field)")));
    EXPECT_EQ(IntakeRow(id, 4, "SoilIngestionID || '|' || AssignedSpecies || '|' || BaseRate"),
              studyID + QStringLiteral("|Deer Mouse (old field)|3.1"));
}

} // namespace
