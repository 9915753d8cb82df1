// What the assimilation-efficiency, gross-energy, trophic-level and moisture-content windows do
// beyond the shared frame: Select and the mode, the round trips to the statistics editor, the
// reference picker, the moisture list and the classification picker, and the return to the list.
#include "DataEntryFixture.h"

#include "refdata/frmDE_AE.h"
#include "refdata/frmDE_GE.h"
#include "refdata/frmDE_Measurement.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "refdata/frmDE_WaterConversion.h"
#include "refdata/frmSelect_AE.h"
#include "refdata/frmSelect_Classification.h"
#include "refdata/frmSelect_TrophicLevel.h"
#include "refdata/frmSelect_WaterConversion.h"
#include "shell/frmSelect_Reference.h"

#include "platform/forms/GridCombo.h"
#include "platform/forms/MsgBox.h"

#include <cstring>
#include <functional>

namespace {

class DataEntryExposureTest : public detest::DataEntryTest {
protected:
    template <class W>
    W& shown(int32_t key, const QString& mode, const QString& table, const QString& keyField, int32_t assigned)
    {
        auto& w = forms::Default<W>();
        w.Filter(key, mode, table, keyField, assigned);
        w.Show(forms::vbModeless);
        return w;
    }
    frmDE_AE& ae(const QString& mode = QStringLiteral("Write"))
    {
        return shown<frmDE_AE>(901, mode, "tblAE", "AEID", 901);
    }
};

// The mode decides only whether Select shows; Select closes the window and writes nothing.
TEST_F(DataEntryExposureTest, AESelectShowsOutsideBrowseModeAndOnlyCloses)
{
    EXPECT_FALSE(visible(ae("Write"), "Select"));
    ui.clickToolbarKey(forms::Default<frmDE_AE>(), "Close");
    auto& w = ae("ReadOnly");
    EXPECT_TRUE(visible(w, "Select"));
    EXPECT_FALSE(forms::isLocked(w.txtConsumerName));
    w.txtConsumerName->setText("Not stored");
    forms::BindingOf(w.txtConsumerName)->setDataChanged(false);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(value("SELECT ConsumerName FROM tblAE WHERE AEID = 901"), "Robin");
}

// The statistics editor gets the row and the kind; its values show once it closes.
TEST_F(DataEntryExposureTest, AEStatisticsRoundTrip)
{
    auto& w = ae();
    EXPECT_TRUE(w.txtAE(frmDE_AE::TxtStatistics)->toPlainText().startsWith("Mean:  45, Min:  30, Max:  60, Variance:  4.5"));
    ui.onModal("frmDE_Measurement", [this](forms::Form& f) {
        auto& m = static_cast<frmDE_Measurement&>(f);
        EXPECT_EQ(m.RecordID, 901);
        EXPECT_EQ(m.MeasureType, "AE");
        EXPECT_EQ(m.Table, "tblAE");
        ui.typeInto(m.txtFields(frmDE_Measurement::TxtMean), "52");
        ui.clickToolbarKey(m, "Select");
    });
    EXPECT_TRUE(ui.click(w, "cmdAE_Values"));
    EXPECT_TRUE(w.txtAE(frmDE_AE::TxtStatistics)->toPlainText().startsWith("Mean:  52, Min:  30"));
}

// The reference button stores the typed values first, also when no reference is chosen, and
// shows the reference the picker wrote.
TEST_F(DataEntryExposureTest, AEReferenceSavesFirstAndShowsTheNewReference)
{
    auto& w = ae();
    ui.typeInto(w.txtConsumerName, "American robin");
    ui.onModal("frmSelect_Reference", [this](forms::Form& f) {
        auto& picker = static_cast<frmSelect_Reference&>(f);
        EXPECT_EQ(picker.RecordID, 901);
        EXPECT_EQ(picker.Mode, "Read");
        EXPECT_EQ(picker.AssignedID, 901);
        db.exec("UPDATE tblAE SET ReferenceID = 902 WHERE AEID = 901");   // the picker's Select
        f.Unload();
    });
    EXPECT_TRUE(ui.click(w, "cmdReference"));
    EXPECT_EQ(value("SELECT ConsumerName FROM tblAE WHERE AEID = 901"), "American robin");
    EXPECT_TRUE(w.txtReference(frmDE_AE::TxtReference)->toPlainText().contains("O'Hara"));
}

// The classification picker is handed the row with the collection lists; its keys show after.
TEST_F(DataEntryExposureTest, AEClassificationRoundTrip)
{
    auto& w = ae();
    ui.onModal("frmSelect_Classification", [this](forms::Form& f) {
        auto& picker = static_cast<frmSelect_Classification&>(f);
        EXPECT_EQ(picker.RecordID, 901);
        EXPECT_EQ(picker.Mode, "Write");
        EXPECT_EQ(picker.Table, "tblAE");
        EXPECT_TRUE(picker.ShowCollection);
        db.exec("UPDATE tblAE SET KingdomID = 1 WHERE AEID = 901");
        f.Unload();
    });
    EXPECT_TRUE(ui.click(w, "cmdClassification"));
    EXPECT_TRUE(w.txtClassification->toPlainText().startsWith("Kingdom:  Animalia")) << w.txtClassification->toPlainText().toStdString();
}

// Close shows the list over tblAE with the shown row, in browse mode even after a diet item's
// selection opened it, so that its Select can never write into tblAE itself.
TEST_F(DataEntryExposureTest, AECloseReturnsToTheListInBrowseMode)
{
    auto& list = forms::Default<frmSelect_AE>();
    list.SelectMode = true;
    auto& w = ae("ReadOnly");
    EXPECT_TRUE(ui.clickToolbarKey(w, "Close"));
    EXPECT_TRUE(list.isLoaded());
    EXPECT_FALSE(list.SelectMode);
    EXPECT_EQ(list.RecordID, 901);
    EXPECT_EQ(list.Table, "tblAE");
    EXPECT_EQ(list.KeyField, "AEID");
    EXPECT_EQ(list.AssignedID, 901);
}

// Wet statistics change only the wet text; the caption shows the row's position.
TEST_F(DataEntryExposureTest, GEWetStatisticsAndPosition)
{
    auto& w = shown<frmDE_GE>(901, "Write", "tblGrossEnergy", "GrossEnergyID", 0);
    EXPECT_TRUE(w.txtGEValues(frmDE_GE::Wet)->toPlainText().startsWith("Mean:  1.5, Min:  1.2, Max:  1.9, Variance:  0.04"));
    EXPECT_EQ(w.data()->Caption(), "Gross Energy: 1 of 1");
    const QString dry = w.txtGEValues(frmDE_GE::Dry)->toPlainText();
    ui.onModal("frmDE_Measurement", [this](forms::Form& f) {
        auto& m = static_cast<frmDE_Measurement&>(f);
        EXPECT_EQ(m.MeasureType, "WW");
        ui.typeInto(m.txtFields(frmDE_Measurement::TxtMean), "1.6");
        ui.clickToolbarKey(m, "Select");
    });
    EXPECT_TRUE(ui.click(w, "cmdMeasurement", frmDE_GE::Wet));
    EXPECT_TRUE(w.txtGEValues(frmDE_GE::Wet)->toPlainText().startsWith("Mean:  1.6"));
    EXPECT_EQ(w.txtGEValues(frmDE_GE::Dry)->toPlainText(), dry);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Close"));
    // Opened by no list, Close shows none (another test may have made the list's window before).
    const forms::Form* list = forms::FindForm("frmSelect_GE");
    EXPECT_TRUE(list == nullptr || !list->isLoaded());
}

// The moisture button opens the moisture list selecting for this row; the chosen moisture shows,
// and shows again after the reference picker's refresh.
TEST_F(DataEntryExposureTest, GEMoistureRoundTrip)
{
    auto& w = shown<frmDE_GE>(901, "Write", "tblGrossEnergy", "GrossEnergyID", 0);
    EXPECT_EQ(w.txtWaterConversion->toPlainText(), "");
    ui.onModal("frmSelect_WaterConversion", [this](forms::Form& f) {
        auto& list = static_cast<frmSelect_WaterConversion&>(f);
        EXPECT_TRUE(list.SelectMode);
        EXPECT_EQ(list.RecordID, 901);
        EXPECT_EQ(list.Table, "tblGrossEnergy");
        EXPECT_EQ(list.KeyField, "GrossEnergyID");
        db.exec("UPDATE tblGrossEnergy SET WaterConversionID = 901, WaterPercent = 84.3, WaterPercentDS = 4"
                " WHERE GrossEnergyID = 901");   // the list's Select
        f.Unload();
    });
    EXPECT_TRUE(ui.click(w, "cmdMoistureContent", frmDE_GE::CmdMoisture));
    const QString text = "Item:  Grass Percent Water:  84.3 - Data Source: Reviewed literature";
    EXPECT_EQ(w.txtWaterConversion->toPlainText(), text);
    ui.onModal("frmSelect_Reference", [](forms::Form& f) { f.Unload(); });
    EXPECT_TRUE(ui.click(w, "cmdReference"));
    EXPECT_EQ(w.txtWaterConversion->toPlainText(), text);
    EXPECT_EQ(w.data()->Caption(), "Gross Energy: 1 of 1");
}

// The habitat and variance type reach the row at Save; an empty variance stores Null; text
// that is no number is refused naming the box, and nothing typed is written.
TEST_F(DataEntryExposureTest, TrophicLevelSaveOfCombosEmptyAndNonNumericBoxes)
{
    auto& w = shown<frmDE_TrophicLevel>(901, "ReadOnly", "tblTrophicLevel", "TrophicLevelID", 901);
    EXPECT_TRUE(visible(w, "Select"));
    EXPECT_TRUE(ui.choose(ctl<forms::GridCombo>(w, "ssHabitat", frmDE_TrophicLevel::SsHabitat),
                          value("SELECT Type FROM tblHabitatType WHERE HabitatTypeID = 2")));
    EXPECT_TRUE(ui.choose(ctl<forms::DataCombo>(w, "cboVarianceType", frmDE_TrophicLevel::CboVarianceType), "Standard error"));
    ui.typeInto(w.txtTL(frmDE_TrophicLevel::TxtVariance), "");
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(value("SELECT HabitatTypeID || '|' || VarianceTypeID || '|' || quote(VarValue) FROM tblTrophicLevel"
                    " WHERE TrophicLevelID = 901"),
              "2|2|NULL");

    ui.typeInto(w.txtTL(frmDE_TrophicLevel::TxtItem), "Stonefly");
    ui.typeInto(w.txtTL(frmDE_TrophicLevel::TxtMin), "abc");
    ui.expectBox("Minimum(g) must be a number.", forms::vbExclamation);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(value("SELECT Item || '|' || Min FROM tblTrophicLevel WHERE TrophicLevelID = 901"), "Mayfly|2.0");
    EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));   // no action
    EXPECT_TRUE(w.isLoaded());
}

TEST_F(DataEntryExposureTest, TrophicLevelCloseReturnsToTheList)
{
    auto& w = shown<frmDE_TrophicLevel>(901, "Write", "tblTrophicLevel", "TrophicLevelID", 0);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Close"));
    auto& list = forms::Default<frmSelect_TrophicLevel>();
    EXPECT_TRUE(list.isLoaded());
    EXPECT_EQ(list.RecordID, 901);
    EXPECT_EQ(list.Table, "tblTrophicLevel");
    EXPECT_EQ(list.KeyField, "TrophicLevelID");
    EXPECT_EQ(list.AssignedID, 901);
}

// Opened from the moisture list selecting for diet item 55, Close hands that caller back with
// select mode on; opened after the list's New, the list comes back over its own table.
TEST_F(DataEntryExposureTest, WaterConversionCloseHandsTheListsContextBack)
{
    auto& list = forms::Default<frmSelect_WaterConversion>();
    list.SelectMode = true;
    auto& w = shown<frmDE_WaterConversion>(901, "Write", "tblWildlifeDietItems", "DietItemID", 55);
    EXPECT_TRUE(visible(w, "Select"));
    EXPECT_TRUE(ui.clickToolbarKey(w, "Close"));
    EXPECT_TRUE(list.SelectMode);
    EXPECT_EQ(list.RecordID, 55);
    EXPECT_EQ(list.Table, "tblWildlifeDietItems");
    EXPECT_EQ(list.KeyField, "DietItemID");
    EXPECT_EQ(list.AssignedID, 901);
    list.Unload();

    auto& again = shown<frmDE_WaterConversion>(902, "Write", "tblWaterConversion", "WaterConversionID", 0);
    EXPECT_TRUE(ui.clickToolbarKey(again, "Close"));
    EXPECT_EQ(list.RecordID, 0);
    EXPECT_EQ(list.Table, "tblWaterConversion");
    EXPECT_EQ(list.AssignedID, 902);
    EXPECT_FALSE(list.SelectMode);
}

// The water percent changes only through the moisture values (kind "H2O").
TEST_F(DataEntryExposureTest, WaterConversionMoistureValues)
{
    auto& w = shown<frmDE_WaterConversion>(901, "Write", "tblWaterConversion", "WaterConversionID", 0);
    EXPECT_TRUE(w.txtMeasurement->toPlainText().startsWith("Mean:  75"));
    ui.onModal("frmDE_Measurement", [this](forms::Form& f) {
        auto& m = static_cast<frmDE_Measurement&>(f);
        EXPECT_EQ(m.MeasureType, "H2O");
        ui.typeInto(m.txtFields(frmDE_Measurement::TxtMean), "77.5");
        ui.clickToolbarKey(m, "Select");
    });
    EXPECT_TRUE(ui.click(w, "cmdMeasurement"));
    EXPECT_TRUE(w.txtMeasurement->toPlainText().startsWith("Mean:  77.5"));
    EXPECT_EQ(value("SELECT Mean FROM tblWaterConversion WHERE WaterConversionID = 901"), "77.5");
}

// A step with a trap of its own shows its error in its own box and the window opens with what
// was loaded: the assimilation-efficiency window's row binding in the per-procedure box, the
// statistics editor's load in the "System Developer Message" box of the routine.
TEST_F(DataEntryExposureTest, LoadErrorsShowTheBoxOfTheirProcedure)
{
    const struct {
        const char* name;
        std::function<forms::Form&()> open;
        const char* start;
        const char* end;
    } cases[] = {
        {"AE row", [this] () -> forms::Form& { return ae(); }, "3078\r\n", "\r\nError in frmDE_AE.LoadData"},
        {"statistics load",
         [this] () -> forms::Form& {
             auto& w = forms::Default<frmDE_Measurement>();
             w.Filter(901, "AE", "tblAE", "AEID");
             w.Show(forms::vbModeless);
             return w;
         },
         "3078\t", "Error found in routine frmDE_Measurement.FormLoad"},
    };
    db.exec("ALTER TABLE tblAE RENAME TO tblAE_moved");   // the row's statement cannot run
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.expectBoxStartingWith(QString::fromUtf8(c.start), forms::vbCritical);
        forms::Form& w = c.open();
        ASSERT_FALSE(ui.boxes().empty());
        const forms::MsgBoxRequest& box = ui.boxes().back();
        EXPECT_TRUE(box.prompt.endsWith(QString::fromUtf8(c.end))) << box.prompt.toStdString();
        EXPECT_GT(box.prompt.size(), qsizetype(std::strlen(c.start) + std::strlen(c.end) + 10));   // the description between
        EXPECT_EQ(box.title, "System Developer Message");
        EXPECT_TRUE(w.isLoaded());
        w.Unload();
    }
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

} // namespace
