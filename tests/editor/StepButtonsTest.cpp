// The step buttons that open another window: each "Select from Database" opens its step's picker
// with the step's arguments, each "More Information..." the record of the step's choice.
#include "EditorFixture.h"

#include "app/Globals.h"
#include "editor/frmSelect_Diet.h"
#include "editor/frmSelect_Intake.h"
#include "editor/frmSelect_SoilIngestion.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MsgBox.h"
#include "refdata/frmDE_SoilIngestion.h"
#include "species/frmDE_Species.h"
#include "species/frmDE_Weight.h"

#include <QLineEdit>

namespace editortest {
namespace {

class StepButtonsTest : public EditorTest {
protected:
    int OpenMink()
    {
        const int id = MinkScenario(QStringLiteral("Mink.TOV"));
        ui->activate(Open(id, QStringLiteral("Mink.TOV")));
        return id;
    }
    // Clicks element `index` of the editor's control array named `array`. A failed ASSERT_TRUE
    // returns only from this helper, so the calling test goes on, and the streamed array name and
    // index show which button could not be clicked.
    void Click(const char* array, int index)
    {
        ASSERT_TRUE(ui->click(Editor(), QString::fromLatin1(array), index)) << array << index;
    }
};

TEST_F(StepButtonsTest, MoreInformationOpensTheRecordOfEachStepReadOnly)
{
    const int id = OpenMink();
    // Points the editor's intake row of type 4 at soil-ingestion record 77, so the Soil tab's More
    // Information has a record to open. The same 77 is checked later on the opened form and on
    // gScenario.
    db.exec(QStringLiteral("UPDATE tblIntakeTOV SET SoilIngestionID = 77 WHERE ScenarioID = %1 AND IntakeTypeID = 4").arg(id));
    // Shows the weight and diet More Information buttons before they are clicked, so each click
    // lands on a visible control.
    Control(QStringLiteral("cmdMoreInfo"), frmTOV::MoreWeight)->setVisible(true);
    Control(QStringLiteral("cmdMoreInfo"), frmTOV::MoreDiet)->setVisible(true);

    // Species, weight and diet forms open modeless, so each is reached through forms::Default
    // after the click returns. Each is unloaded before the next click, so later checks see only
    // what the next button opened.
    Click("cmdMoreInfo", frmTOV::MoreSpecies);
    auto& species = forms::Default<frmDE_Species>();
    EXPECT_EQ(species.RecordID, 12);
    EXPECT_EQ(species.Mode, QStringLiteral("Read"));
    EXPECT_TRUE(species.Table.isEmpty());
    EXPECT_TRUE(species.isVisible());
    species.Unload();

    Click("cmdMoreInfo", frmTOV::MoreWeight);
    auto& weight = forms::Default<frmDE_Weight>();
    // The weight record form is addressed by ID, table and key field rather than by RecordID as
    // the species form is.
    EXPECT_EQ(weight.ID, 4);
    EXPECT_EQ(weight.Mode, QStringLiteral("Read"));
    EXPECT_EQ(weight.Table, QStringLiteral("tblWeight"));
    EXPECT_EQ(weight.KeyField, QStringLiteral("WeightID"));
    EXPECT_TRUE(weight.isVisible());
    weight.Unload();

    Click("cmdMoreInfo", frmTOV::MoreDiet);
    auto& diet = forms::Default<frmSelect_Diet>();
    EXPECT_EQ(diet.DietID, 3);
    EXPECT_EQ(diet.Mode, QStringLiteral("Read"));
    diet.Unload();

    // The intake step's More Information follows the selected intake sub-tab. Both the outer and
    // the inner tab are asserted, since otherwise the click would open another step's record.
    ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabIntake"), frmTOV::TabSoil));
    Click("cmdMoreInfo", frmTOV::MoreIntake);
    auto& study = forms::Default<frmDE_SoilIngestion>();
    EXPECT_EQ(study.RecordID, 77);
    EXPECT_EQ(study.Mode, QStringLiteral("Read"));
    // AssignedID 0: opened only to view, the form assigns nothing, and the scenario in memory
    // still carries 77.
    EXPECT_EQ(study.AssignedID, 0);
    EXPECT_EQ(gScenario->SoilIngestionID, 77);
    study.Unload();

    // Air has its category: the intake-rate picker opens for the species' taxon.
    db.exec(QStringLiteral("INSERT INTO tblReferences (ReferenceID, fldRef_Author) VALUES (1, 'Nagy, K.');"
                           "INSERT INTO tblCategory (CategoryID, Description) VALUES (7, 'All mammals');"
                           "INSERT INTO tblIntakeModel (IntakeTypeID, TaxonID, CategoryID, ReferenceID, a, b) VALUES"
                           " (1, 2, 7, 1, 0.5, 0.75);"));
    // The handler is registered before the click and runs while the picker is shown modally.
    // Unloading it lets the click return.
    ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabIntake"), frmTOV::TabAir));
    ui->onModal(QStringLiteral("frmSelect_Intake"), [](forms::Form& form) {
        auto& picker = static_cast<frmSelect_Intake&>(form);
        EXPECT_EQ(picker.IntakeTypeID, 1);
        EXPECT_EQ(picker.TaxonID, 2);
        EXPECT_EQ(picker.Mode, QStringLiteral("Read"));
        form.Unload();
    });
    Click("cmdMoreInfo", frmTOV::MoreIntake);
    // modalShows records every form shown modally. A single entry means only the Air intake picker
    // was modal, and none of the species, weight, diet or soil forms above were.
    EXPECT_EQ(ui->modalShows(), (std::vector<QString>{QStringLiteral("frmSelect_Intake")}));
}

TEST_F(StepButtonsTest, SelectFromDatabaseOpensEachStepsPicker)
{
    OpenMink();
    // Weight: modal, for the editor ("Read": no New); the weight's More Information shows.
    ui->onModal(QStringLiteral("frmSelect_Weight"), [this](forms::Form& form) {
        EXPECT_EQ(static_cast<frmSelect_Weight&>(form).Mode, QStringLiteral("Read"));
        ui->clickToolbarKey(form, QStringLiteral("Close"));
    });
    Click("cmdSelect", frmTOV::SelectWeight);
    // The weight step's More Information is not hidden once the picker was asked for, even though
    // nothing was selected.
    EXPECT_FALSE(Control(QStringLiteral("cmdMoreInfo"), frmTOV::MoreWeight)->isHidden());

    // Diet: the species' diets, beside the editor.
    Click("cmdSelect", frmTOV::SelectDiet);
    auto& diet = forms::Default<frmSelect_Diet>();
    EXPECT_TRUE(diet.isVisible());
    // The diet picker opens beside the editor, so no onModal handler is needed for it. DietID 0
    // shows it was opened to choose a diet, not to view one.
    EXPECT_FALSE(diet.isModal());
    EXPECT_EQ(diet.DietID, 0);
    diet.Unload();

    // Soil: the soil-ingestion list, modal, offering Select for the soil row.
    ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabIntake"), frmTOV::TabSoil));
    ui->onModal(QStringLiteral("frmSelect_SoilIngestion"), [](forms::Form& form) {
        auto& picker = static_cast<frmSelect_SoilIngestion&>(form);
        // SelectMode on with RecordID 4 is what the editor passes when the Soil tab's Select is
        // pressed.
        EXPECT_TRUE(picker.SelectMode);
        EXPECT_EQ(picker.RecordID, 4);
        form.Unload();
    });
    Click("cmdSelect", frmTOV::SelectIntake);

    // Drinking water, with a model for the taxon and a weight: the intake-rate picker.
    db.exec(QStringLiteral("INSERT INTO tblCategory (CategoryID, Description) VALUES (7, 'All mammals');"
                           "INSERT INTO tblIntakeModel (IntakeTypeID, TaxonID, CategoryID) VALUES (2, 2, 7);"));
    // The intake picker for drinking water gets intake type 2 and taxon 2, matching the model row
    // inserted above.
    ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabIntake"), frmTOV::TabWater));
    ui->onModal(QStringLiteral("frmSelect_Intake"), [](forms::Form& form) {
        auto& picker = static_cast<frmSelect_Intake&>(form);
        EXPECT_EQ(picker.IntakeTypeID, 2);
        EXPECT_EQ(picker.TaxonID, 2);
        form.Unload();
    });
    Click("cmdSelect", frmTOV::SelectIntake);
    // The list is cumulative over the whole test and holds the three modal pickers in click order.
    // The diet picker is absent because it was shown modeless.
    EXPECT_EQ(ui->modalShows(), (std::vector<QString>{QStringLiteral("frmSelect_Weight"),
                                                      QStringLiteral("frmSelect_SoilIngestion"),
                                                      QStringLiteral("frmSelect_Intake")}));
    // No message box appeared at any step.
    EXPECT_TRUE(ui->boxes().empty());
}

} // namespace
} // namespace editortest
