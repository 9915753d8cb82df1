// The user's path through the species and weight steps, in the program started on the sample
// database: a scenario created for a project and saved, a species picked from the species
// picker by taxon, a body weight picked with its estimator, then another species answered No
// (the weight stays) and yet another answered Yes (the weight goes, a new pointer file is made).
#include "ProgramFixture.h"

#include "app/Globals.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"

#include <QFile>
#include <QImage>
#include <QRadioButton>

namespace {

using namespace walktest;

constexpr int kCreate = 3;   // the project editor's "Create &Wildlife Scenario"
const QString kOverwrite = QStringLiteral("Do you want to overwrite the existing file? ");
const QString kFileNameBox = QStringLiteral("Please enter a file name for the scenario file.");

class SpeciesWeightWalkthrough : public ProgramTest {
protected:
    static frmTOV& Scenario() { return forms::Default<frmTOV>(); }
    QString Box(const char* name, int index = -1)
    {
        return forms::ControlText(ui.control(Scenario(), QString::fromLatin1(name), index));
    }
    void SaveDialogTypes(const QString& name)
    {
        ui.onModal(QStringLiteral("frmSearch_File"), [this, name](forms::Form& dialog) {
            ui.typeInto(dialog, QStringLiteral("txtSelectedFile"), name);
            ui.click(dialog, QStringLiteral("cmdControl"), 0);
        });
    }
    // The list row of `key` (column 0 holds the key) becomes the current row.
    static void Choose(PickerBase& picker, int key)
    {
        forms::Grid* grid = picker.listGrid();
        for (int row = 0; row < grid->Rows(); ++row) {
            if (grid->CellText(row, 0).toInt() == key) {
                grid->setCurrentRow(row);
                return;
            }
        }
        ADD_FAILURE() << "not listed: " << key;
    }
    // The species step: the birds, then the species `key`, Select.
    void PickBird(int key, const QString& shot = QString())
    {
        ui.onModal(QStringLiteral("frmSelect_Species"), [this, key, shot](forms::Form& form) {
            auto& picker = static_cast<frmSelect_Species&>(form);
            ui.click(picker, QStringLiteral("optSpec"), frmSelect_Species::OptBirds);
            Choose(picker, key);
            if (!shot.isEmpty()) {
                EXPECT_FALSE(QImage(ui.screenshot(picker, shot)).isNull());
            }
            ui.clickToolbarKey(picker, QStringLiteral("Select"));
        });
        ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectSpecies));
    }
};

TEST_F(SpeciesWeightWalkthrough, SpeciesAndWeightChosenThenTheSpeciesChangedBothWays)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_TRUE(ui.clickToolbar(List(), 2));
    ui.typeInto(Editor(), QStringLiteral("txtProject"), 0, QStringLiteral("Duck study"));
    SaveDialogTypes(QStringLiteral("DuckStudy"));
    ui.expectBox(kSaved, forms::vbInformation);
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
    ASSERT_TRUE(ui.click(Editor(), QStringLiteral("cmdScenario"), kCreate));
    ASSERT_TRUE(Scenario().isVisible());
    const int id = gScenario->ScenarioID;
    ui.expectBox(kFileNameBox, forms::vbInformation);
    SaveDialogTypes(QStringLiteral("Ducks"));
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Save")));
    const QString folder = db.folder() + QStringLiteral("/ann/Scenario/");
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("Ducks.TOV")));

    // The species: Mallard among the birds. The scenario had none: no question.
    PickBird(2, QStringLiteral("6_species_picker.png"));
    EXPECT_EQ(Box("txtCommonName"), QStringLiteral("Mallard"));
    EXPECT_EQ(Box("LblSpeciesInfo", frmTOV::InfoTaxon), QStringLiteral("Taxon: Birds"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SpeciesID || Common FROM tblWildlife WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("2Mallard"));

    // The weight: the females' record, mean plus variance (1082 + 79).
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabWeight));
    ui.onModal(QStringLiteral("frmSelect_Weight"), [this](forms::Form& form) {
        auto& picker = static_cast<frmSelect_Weight&>(form);
        ui.click(picker, QStringLiteral("optGender"), frmSelect_Weight::OptFemale);
        EXPECT_EQ(picker.listGrid()->Rows(), 1);
        Choose(picker, 4);
        ui.click(picker, QStringLiteral("optMeanMaxMin"), frmSelect_Weight::OptMeanPlusVariance);
        EXPECT_FALSE(QImage(ui.screenshot(picker, QStringLiteral("6_weight_picker.png"))).isNull());
        ui.clickToolbarKey(picker, QStringLiteral("Select"));
    });
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectWeight));
    EXPECT_EQ(Box("txtWeightWeight"), QStringLiteral("1161.00"));
    EXPECT_EQ(Box("txtWeightSex"), QStringLiteral("Female"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT WeightID || '|' || Weight || '|' || WtEstimator FROM tblWildlife WHERE ScenarioID = %1")
                         .arg(id)),
              QStringLiteral("4|1161.0|4"));
    EXPECT_FALSE(QImage(ui.screenshot(Scenario(), QStringLiteral("6_scenario_weight.png"))).isNull());

    // Another species, answered No: the species changes, the weight stays.
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabSpecies));
    ui.expectBox(kOverwrite, 0, forms::vbNo);
    PickBird(1);
    EXPECT_EQ(Box("txtCommonName"), QStringLiteral("American Robin"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SpeciesID || '|' || WeightID FROM tblWildlife WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("1|4"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Ducks.TOV")));

    // And back to Mallard, answered Yes: the weight goes, the old file too, a new one is named.
    ui.expectBox(kOverwrite, 0, forms::vbYes);
    ui.expectBox(kFileNameBox, forms::vbInformation);
    SaveDialogTypes(QStringLiteral("Mallards"));
    PickBird(2);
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

} // namespace
