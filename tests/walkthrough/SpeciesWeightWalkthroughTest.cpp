// The user's path through the species and weight steps, in the program started on the sample
// database: a scenario created for a project and saved, a species picked from the species
// picker by taxon, a body weight picked with its estimator, then another species answered No
// (the weight stays) and yet another answered Yes (the weight goes, a new pointer file is made);
// a weight typed over the picked one and printed in the weight report.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/report/Pages.h"
#include "platform/report/Preview.h"
#include "reports/frmReports.h"

#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QRadioButton>

namespace {

using namespace walktest;

const QString kOverwrite = QStringLiteral("Do you want to overwrite the existing file? ");

class SpeciesWeightWalkthrough : public ScenarioSteps {
protected:
    void TearDown() override
    {
        if (catching)
            report::setPreviewPresenter(previous);
        ScenarioSteps::TearDown();
    }
    // The Print command's report chooser, the entry `entry` previewed: the report as printed.
    report::Document Printed(const QString& entry)
    {
        std::vector<report::PreviewRequest> previews;
        previous = report::setPreviewPresenter([&previews](const report::PreviewRequest& r) { previews.push_back(r); });
        catching = true;
        ui.onModal(QStringLiteral("frmReports"), [this, entry](forms::Form& chooser) {
            auto* list = qobject_cast<QListWidget*>(ui.control(chooser, QStringLiteral("lstReports")));
            EXPECT_TRUE(list && ui.choose(list, entry) && ui.dblClick(list));
            ui.clickToolbar(chooser, frmReports::TbClose);
        });
        EXPECT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Print")));
        report::setPreviewPresenter(previous);
        catching = false;
        return previews.size() == 1 ? report::Paginate(previews.front().run) : report::Document();
    }

    report::PreviewPresenter previous;
    bool catching = false;
};

TEST_F(SpeciesWeightWalkthrough, SpeciesAndWeightChosenThenTheSpeciesChangedBothWays)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Duck study"), QStringLiteral("DuckStudy")));
    ASSERT_TRUE(Scenario().isVisible());
    const int id = gScenario->ScenarioID;
    ASSERT_NO_FATAL_FAILURE(SaveScenario(QStringLiteral("Ducks")));
    const QString folder = db.folder() + QStringLiteral("/ann/Scenario/");
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("Ducks.TOV")));

    // The species: Mallard among the birds. The scenario had none: no question.
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Mallard"), frmSelect_Species::OptBirds, QStringLiteral("6_species_picker.png")));
    EXPECT_EQ(Box("txtCommonName"), QStringLiteral("Mallard"));
    EXPECT_EQ(Box("LblSpeciesInfo", frmTOV::InfoTaxon), QStringLiteral("Taxon: Birds"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SpeciesID || Common FROM tblWildlife WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("2Mallard"));

    // The weight: the females' record, mean plus variance (1082 + 79).
    ASSERT_NO_FATAL_FAILURE(PickWeight(
        4, frmSelect_Weight::OptMeanPlusVariance,
        [this](frmSelect_Weight& picker) {
            ui.click(picker, QStringLiteral("optGender"), frmSelect_Weight::OptFemale);
            EXPECT_EQ(picker.listGrid()->Rows(), 1);
        },
        QStringLiteral("6_weight_picker.png")));
    EXPECT_EQ(Box("txtWeightWeight"), QStringLiteral("1161.00"));
    EXPECT_EQ(Box("txtWeightSex"), QStringLiteral("Female"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT WeightID || '|' || Weight || '|' || WtEstimator FROM tblWildlife WHERE ScenarioID = %1")
                         .arg(id)),
              QStringLiteral("4|1161.0|4"));
    EXPECT_FALSE(QImage(ui.screenshot(Scenario(), QStringLiteral("6_scenario_weight.png"))).isNull());

    // Another species, answered No: the species changes, the weight stays.
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabSpecies));
    ui.expectBox(kOverwrite, 0, forms::vbNo);
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("American Robin"), frmSelect_Species::OptBirds));
    EXPECT_EQ(Box("txtCommonName"), QStringLiteral("American Robin"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SpeciesID || '|' || WeightID FROM tblWildlife WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("1|4"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Ducks.TOV")));

    // And back to Mallard, answered Yes: the weight goes, the old file too, a new one is named.
    ui.expectBox(kOverwrite, 0, forms::vbYes);
    NameScenarioFile(QStringLiteral("Mallards"));
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Mallard"), frmSelect_Species::OptBirds));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_EQ(Box("txtCommonName"), QStringLiteral("Mallard"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SpeciesID || '|' || WeightID || '|' || Weight FROM tblWildlife WHERE ScenarioID = %1")
                         .arg(id)),
              QStringLiteral("2|0|0.0"));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Ducks.TOV")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Mallards.TOV")));
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabWeight));
    EXPECT_EQ(Box("txtWeightWeight"), QString());
}

// A weight typed over the one picked from the literature (status Wild) is the user's own: the
// weight report prints the typed weight, its gender and the user's comments, and no status.
TEST_F(SpeciesWeightWalkthrough, AWeightTypedOverAPickedOnePrintsWithoutTheRecordsStatus)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Duck study"), QStringLiteral("DuckStudy")));
    const int id = gScenario->ScenarioID;
    ASSERT_NO_FATAL_FAILURE(SaveScenario(QStringLiteral("Ducks")));
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Mallard"), frmSelect_Species::OptBirds));
    ASSERT_NO_FATAL_FAILURE(PickWeight(4, frmSelect_Weight::OptMean));
    ui.typeInto(Scenario(), QStringLiteral("txtNotes"), frmTOV::NoteWeight, QStringLiteral("Weighed at the blind"));
    EXPECT_EQ(Printed(QStringLiteral("Wildlife Weight")).text(QStringLiteral("Status")), QStringLiteral("Wild"));

    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::HypotheticalWeight));
    ui.typeInto(Scenario(), QStringLiteral("txtWeightWeight"), QStringLiteral("1100"));
    ui.typeInto(Scenario(), QStringLiteral("txtWeightSex"), QStringLiteral("Female"));
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabDiet));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT WeightID || '|' || Weight || '|' || WtStatus || '|' || WtDataSourceID"
                                    " FROM tblWildlife WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("0|1100.0|0|2"));
    const report::Document weight = Printed(QStringLiteral("Wildlife Weight"));
    EXPECT_EQ(weight.text(QStringLiteral("Status")), QString());
    EXPECT_EQ(weight.text(QStringLiteral("Weight")), QStringLiteral("1,100.0"));
    EXPECT_EQ(weight.text(QStringLiteral("WtSex")), QStringLiteral("Female"));
    EXPECT_EQ(weight.text(QStringLiteral("DataSource")), QStringLiteral("User entered"));
    EXPECT_EQ(weight.text(QStringLiteral("WtComments")), QStringLiteral("Weighed at the blind"));
}

} // namespace
