// A data-entry window's commands that open a picker over its row and read the row again after
// (the statistics editor, and the reference picker of the windows that do not save first): while
// a box of the window holds a value refused as typed (a food group or habitat named in no list,
// text that is no number), the command is told so and stops there. No picker opens over a row
// whose typed values cannot be kept; the window stays with every value typed. Once the value is
// put right the same command opens its picker, and what was typed is stored.
#include "DataEntryFixture.h"

#include "platform/forms/Controls.h"
#include "refdata/frmDE_AE.h"
#include "refdata/frmDE_GE.h"
#include "refdata/frmDE_IntakeModel.h"
#include "refdata/frmDE_Measurement.h"
#include "refdata/frmDE_SoilIngestion.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "refdata/frmDE_WaterConversion.h"

#include <functional>

namespace {

class RefusedRoundTripTest : public detest::DataEntryTest {};

template <class W>
forms::Form& Shown(int32_t key, const QString& mode, const QString& table, const QString& keyField)
{
    auto& w = forms::Default<W>();
    w.Filter(key, mode, table, keyField, key);
    w.Show(forms::vbModeless);
    return w;
}

// How the user gives the command.
enum class Via { Click, SpaceOnButton };

// One command of one window: the button, the picker it opens, the box a refused value is typed
// into with the message, the value that puts it right, a text typed besides and where it is
// stored.
struct Command {
    const char* name;
    std::function<forms::Form&()> open;
    const char* button;
    int buttonIndex;
    const char* picker;
    // The refused box, or nullptr for a window that has no box whose text can be refused.
    std::function<QWidget*(forms::Form&)> refusedBox;
    const char* refusedText;
    const char* message;
    const char* fixedText;
    std::function<QWidget*(forms::Form&)> otherBox;
    const char* otherText;
    const char* stored;   // statement giving the other box's column ...
    const char* expected; // ... once stored
};

QWidget* Control(forms::Form& w, const char* name, int index)
{
    return forms::FindControl(w.widget(), QString::fromUtf8(name), index);
}

const Command kCommands[] = {
    {"AE Values", []() -> forms::Form& { return Shown<frmDE_AE>(901, "Write", "tblAE", "AEID"); },
     "cmdAE_Values", -1, "frmDE_Measurement",
     [](forms::Form& w) { return Control(w, "ssFoodGroup", frmDE_AE::SsFoodGroup); }, "zz",
     "Food Group: choose an item from the list.", "",
     [](forms::Form& w) -> QWidget* { return static_cast<frmDE_AE&>(w).txtConsumerName; }, "American robin",
     "SELECT ConsumerName FROM tblAE WHERE AEID = 901", nullptr},
    {"Moisture Values",
     []() -> forms::Form& {
         return Shown<frmDE_WaterConversion>(901, "Write", "tblWaterConversion", "WaterConversionID");
     },
     "cmdMeasurement", -1, "frmDE_Measurement",
     [](forms::Form& w) { return Control(w, "ssFoodGroup", frmDE_WaterConversion::SsFoodGroup); }, "zz",
     "Food Group: choose an item from the list.", "",
     [](forms::Form& w) { return Control(w, "txtH2O", frmDE_WaterConversion::TxtItem); }, "Meadow grass",
     "SELECT Item FROM tblWaterConversion WHERE WaterConversionID = 901", nullptr},
    {"GE Values wet",
     []() -> forms::Form& {
         return Shown<frmDE_GE>(901, "Write", "tblGrossEnergy", "GrossEnergyID");
     },
     "cmdMeasurement", frmDE_GE::Wet, "frmDE_Measurement", nullptr, "", "", "",
     [](forms::Form& w) { return Control(w, "txtGE", frmDE_GE::TxtItem); }, "Crab apple",
     "SELECT Item FROM tblGrossEnergy WHERE GrossEnergyID = 901", nullptr},
    {"GE Values dry",
     []() -> forms::Form& {
         return Shown<frmDE_GE>(901, "Write", "tblGrossEnergy", "GrossEnergyID");
     },
     "cmdMeasurement", frmDE_GE::Dry, "frmDE_Measurement", nullptr, "", "", "",
     [](forms::Form& w) { return Control(w, "txtGE", frmDE_GE::TxtItem); }, "Crab apple",
     "SELECT Item FROM tblGrossEnergy WHERE GrossEnergyID = 901", nullptr},
    {"moisture Reference",
     []() -> forms::Form& {
         return Shown<frmDE_WaterConversion>(901, "Write", "tblWaterConversion", "WaterConversionID");
     },
     "cmdReference", -1, "frmSelect_Reference",
     [](forms::Form& w) { return Control(w, "ssHabitat", frmDE_WaterConversion::SsHabitat); }, "zz",
     "Habitat: choose an item from the list.", "",
     [](forms::Form& w) { return Control(w, "txtH2O", frmDE_WaterConversion::TxtItem); }, "Meadow grass",
     "SELECT Item FROM tblWaterConversion WHERE WaterConversionID = 901", nullptr},
    {"trophic level Reference",
     []() -> forms::Form& {
         return Shown<frmDE_TrophicLevel>(901, "Write", "tblTrophicLevel", "TrophicLevelID");
     },
     "cmdReference", -1, "frmSelect_Reference",
     [](forms::Form& w) -> QWidget* { return static_cast<frmDE_TrophicLevel&>(w).txtTL(frmDE_TrophicLevel::TxtMin); },
     "2,5", "Minimum(g) must be a number.", "2.5",
     [](forms::Form& w) -> QWidget* { return static_cast<frmDE_TrophicLevel&>(w).txtNotes(frmDE_TrophicLevel::TxtNotes); },
     "Emerging adults", "SELECT Notes FROM tblTrophicLevel WHERE TrophicLevelID = 901", nullptr},
    {"soil ingestion Reference",
     []() -> forms::Form& {
         return Shown<frmDE_SoilIngestion>(901, "Write", QString(), QString());
     },
     "cmdReference", -1, "frmSelect_Reference",
     [](forms::Form& w) -> QWidget* {
         return static_cast<frmDE_SoilIngestion&>(w).txtSoil(frmDE_SoilIngestion::TxtIntakeMean);
     },
     "5,5", "Estimated % Soil in Diet (x-value) must be a number.", "5.5",
     [](forms::Form& w) -> QWidget* { return static_cast<frmDE_SoilIngestion&>(w).txtSoil(frmDE_SoilIngestion::TxtNotes); },
     "Scats of adults", "SELECT Comments FROM tblSoilIngestion WHERE SoilIngestionID = 901", nullptr},
    {"intake model Reference (read mode)",
     []() -> forms::Form& {
         return Shown<frmDE_IntakeModel>(901, "Read", "tblIntakeModel", "IntakeModelID");
     },
     "cmdReference", -1, "frmSelect_Reference",
     [](forms::Form& w) -> QWidget* { return static_cast<frmDE_IntakeModel&>(w).txtMMF; }, "1,5",
     "Measure Factor must be a number.", "1.5",
     [](forms::Form& w) -> QWidget* { return static_cast<frmDE_IntakeModel&>(w).txtUCF; }, "2",
     "SELECT UCF FROM tblIntakeModel WHERE IntakeModelID = 901", "2.0"},
};

bool Give(tovtest::FormsHarness& ui, Via via, QWidget* button)
{
    if (via == Via::Click)
        return ui.click(button);
    button->setFocus();
    ui.keyDown(button, ' ');
    return true;
}

TEST_F(RefusedRoundTripTest, ARefusedValueStopsTheCommandBeforeItsPickerAndTheFixedOneOpensIt)
{
    for (const Command& c : kCommands) {
        for (const Via via : {Via::Click, Via::SpaceOnButton}) {
            SCOPED_TRACE(std::string(c.name) + (via == Via::Click ? " (click)" : " (Space on the button)"));
            forms::Form& w = c.open();
            ASSERT_TRUE(w.isVisible());
            QWidget* button = Control(w, c.button, c.buttonIndex);
            ASSERT_NE(button, nullptr);
            QWidget* other = c.otherBox(w);
            ASSERT_NE(other, nullptr);
            ui.typeInto(other, QString::fromUtf8(c.otherText));
            const QString storedBefore = value(QString::fromUtf8(c.stored));
            const size_t shows = ui.modalShows().size();

            if (c.refusedBox) {
                QWidget* refused = c.refusedBox(w);
                ASSERT_NE(refused, nullptr);
                ui.typeInto(refused, QString::fromUtf8(c.refusedText));
                ui.expectBox(QString::fromUtf8(c.message), forms::vbExclamation);
                Give(ui, via, button);
                EXPECT_EQ(ui.pendingBoxes(), 0) << "the refusal is told";
                EXPECT_EQ(ui.modalShows().size(), shows) << "no picker opens over a refused value";
                ASSERT_TRUE(w.isLoaded());
                EXPECT_TRUE(w.isVisible());
                EXPECT_EQ(forms::ControlText(refused), QString::fromUtf8(c.refusedText));
                EXPECT_EQ(forms::ControlText(other), QString::fromUtf8(c.otherText));
                EXPECT_EQ(value(QString::fromUtf8(c.stored)), storedBefore) << "nothing stored while refused";
                ui.typeInto(refused, QString::fromUtf8(c.fixedText));
            }

            // Put right (or nothing refused): the picker opens, and what was typed is stored.
            const QString picker = QString::fromUtf8(c.picker);
            ui.onModal(picker, [](forms::Form& f) { f.Unload(); });
            Give(ui, via, button);
            ASSERT_EQ(ui.modalShows().size(), shows + 1);
            EXPECT_EQ(ui.modalShows().back(), picker);
            ASSERT_TRUE(w.isLoaded());
            EXPECT_EQ(forms::ControlText(c.otherBox(w)), QString::fromUtf8(c.otherText));
            ui.clickToolbarKey(w, QStringLiteral("Close"));
            ui.processEvents();
            EXPECT_EQ(value(QString::fromUtf8(c.stored)), QString::fromUtf8(c.expected ? c.expected : c.otherText))
                << "what was typed stays";
            if (w.isLoaded())
                w.Unload();
            db.exec("UPDATE tblAE SET ConsumerName = 'Robin' WHERE AEID = 901;"
                    "UPDATE tblWaterConversion SET Item = 'Grass' WHERE WaterConversionID = 901;"
                    "UPDATE tblGrossEnergy SET Item = 'Apple' WHERE GrossEnergyID = 901;"
                    "UPDATE tblTrophicLevel SET Notes = NULL WHERE TrophicLevelID = 901;"
                    "UPDATE tblSoilIngestion SET Comments = 'notes' WHERE SoilIngestionID = 901;"
                    "UPDATE tblIntakeModel SET UCF = 1 WHERE IntakeModelID = 901;");
        }
    }
}

} // namespace
