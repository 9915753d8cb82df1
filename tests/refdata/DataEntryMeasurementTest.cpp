// The statistics editor: the kind decides the columns shown and written; empty boxes store 0
// and empty combos their defaults; Close writes nothing; without a row nothing can be saved.
#include "DataEntryFixture.h"

#include "refdata/frmDE_GE.h"
#include "refdata/frmDE_Measurement.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QTest>
#include <functional>

namespace {

class DataEntryMeasurementTest : public detest::DataEntryTest {
protected:
    frmDE_Measurement& shown(int32_t key, const QString& kind, const QString& table, const QString& keyField)
    {
        auto& w = forms::Default<frmDE_Measurement>();
        w.Filter(key, kind, table, keyField);
        w.Show(forms::vbModeless);
        return w;
    }
    QLineEdit* field(frmDE_Measurement& w, int index) { return box(w, "txtFields", index); }
    QString geRow(const QString& columns) { return value("SELECT " + columns + " FROM tblGrossEnergy WHERE GrossEnergyID = 901"); }
};

// Wet and dry gross energy share one row: each kind shows and writes only its own four columns
// (and the shared sample size, variance type and data source).
TEST_F(DataEntryMeasurementTest, WetAndDryKindsTouchOnlyTheirOwnColumns)
{
    const QString dry = "quote(DRY_WT_KCALG)||quote(Min_D)||quote(Max_D)||quote(Variance_dw)";
    const QString wet = "quote(WET_WT_KCALG)||quote(Min_W)||quote(Max_W)||quote(Variance_ww)";
    const QString dryBefore = geRow(dry);
    auto& w = shown(901, "WW", "tblGrossEnergy", "GrossEnergyID");
    EXPECT_EQ(field(w, frmDE_Measurement::TxtMean)->text(), "1.5");
    EXPECT_EQ(field(w, frmDE_Measurement::TxtMin)->text(), "1.2");
    EXPECT_EQ(field(w, frmDE_Measurement::TxtSample)->text(), "8");
    const std::pair<int, const char*> typed[] = {{frmDE_Measurement::TxtMean, "1.75"}, {frmDE_Measurement::TxtMin, "1.1"},
                                                 {frmDE_Measurement::TxtMax, "2.2"}, {frmDE_Measurement::TxtSample, "9"},
                                                 {frmDE_Measurement::TxtVariance, "0.05"}};
    for (const auto& [index, text] : typed)
        ui.typeInto(field(w, index), QString::fromUtf8(text));
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(geRow(wet), "1.751.12.20.05");
    EXPECT_EQ(geRow("Sample"), "9");
    EXPECT_EQ(geRow(dry), dryBefore);
    ui.clickToolbarKey(w, "Close");

    const QString wetAfter = geRow(wet);
    auto& d = shown(901, "DW", "tblGrossEnergy", "GrossEnergyID");
    EXPECT_EQ(field(d, frmDE_Measurement::TxtMean)->text(), "5.5");
    ui.typeInto(field(d, frmDE_Measurement::TxtMean), "6");
    EXPECT_TRUE(ui.clickToolbarKey(d, "Select"));
    EXPECT_FALSE(d.isLoaded());
    EXPECT_EQ(geRow("DRY_WT_KCALG"), "6.0");
    EXPECT_EQ(geRow(wet), wetAfter);
}

// Empty boxes store 0 (never Null); empty variance type and data source store 1 and 6.
TEST_F(DataEntryMeasurementTest, EmptyBoxesAndCombosStoreTheirDefaults)
{
    db.exec("UPDATE tblAE SET VarianceTypeID = NULL, DataSourceID = NULL WHERE AEID = 901");
    auto& w = shown(901, "AE", "tblAE", "AEID");
    ui.typeInto(field(w, frmDE_Measurement::TxtMin), "");
    ui.typeInto(field(w, frmDE_Measurement::TxtVariance), "");
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(value("SELECT quote(Min) || '|' || quote(VarValue) || '|' || VarianceTypeID || '|' || DataSourceID"
                    " || '|' || Mean FROM tblAE WHERE AEID = 901"),
              "0.0|0.0|1|6|45.0");
}

// A kind in another letter case shows the Mean columns but writes only the two combos; Close
// writes nothing typed once the user said not to.
TEST_F(DataEntryMeasurementTest, AnUnknownKindWritesOnlyTheCombosAndCloseWritesNothing)
{
    const QString before = value("SELECT quote(Mean)||quote(Min)||quote(Sample) FROM tblWaterConversion WHERE WaterConversionID = 901");
    auto& w = shown(901, "h2o", "tblWaterConversion", "WaterConversionID");
    EXPECT_EQ(field(w, frmDE_Measurement::TxtMean)->text(), "75");
    ui.typeInto(field(w, frmDE_Measurement::TxtMean), "99");
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(value("SELECT quote(Mean)||quote(Min)||quote(Sample) FROM tblWaterConversion WHERE WaterConversionID = 901"), before);

    ui.clickToolbarKey(w, "Close");
    auto& again = shown(901, "H2O", "tblWaterConversion", "WaterConversionID");
    ui.typeInto(field(again, frmDE_Measurement::TxtMean), "12");
    EXPECT_TRUE(ui.choose(again.dataSource(), "User modified"));
    ui.expectBox("Save the changes to this record?", forms::vbQuestion, forms::vbNo);
    EXPECT_TRUE(ui.clickToolbarKey(again, "Close"));
    EXPECT_FALSE(again.isLoaded());
    EXPECT_EQ(value("SELECT quote(Mean)||quote(Min)||quote(Sample) FROM tblWaterConversion WHERE WaterConversionID = 901"), before);
    EXPECT_EQ(value("SELECT DataSourceID FROM tblWaterConversion WHERE WaterConversionID = 901"), "2");
}

// Only Save and Select store what was typed here: every other way out with something typed
// asks first. Yes stores and closes (a number it refuses keeps the window), No closes with the
// row as stored, Cancel stays. Nothing typed: closed without a word.
TEST_F(DataEntryMeasurementTest, AWayOutThatWouldDropTypedValuesAsksFirst)
{
    using Leave = std::function<void(tovtest::FormsHarness&, forms::Form&)>;
    const std::pair<const char*, Leave> ways[] = {
        {"toolbar Close", [](tovtest::FormsHarness& ui, forms::Form& w) { ui.clickToolbarKey(w, "Close"); }},
        {"close box", [](tovtest::FormsHarness& ui, forms::Form& w) { ui.closeWindow(w); }},
        {"Escape", [](tovtest::FormsHarness& ui, forms::Form& w) { ui.keyPress(w.widget(), 27); }},
    };
    const QString question = "Save the changes to this record?";
    const auto row = [this] { return value("SELECT Mean || '|' || Max || '|' || DataSourceID FROM tblAE WHERE AEID = 901"); };
    const QString stored = row();
    for (const auto& [how, leave] : ways) {
        SCOPED_TRACE(how);
        auto& untouched = shown(901, "AE", "tblAE", "AEID");
        leave(ui, untouched);
        EXPECT_FALSE(untouched.isLoaded());

        auto& w = shown(901, "AE", "tblAE", "AEID");
        ui.typeInto(field(w, frmDE_Measurement::TxtMax), "70");
        ui.expectBox(question, forms::vbQuestion, forms::vbCancel);
        leave(ui, w);
        ASSERT_TRUE(w.isLoaded());
        EXPECT_EQ(field(w, frmDE_Measurement::TxtMax)->text(), "70");
        ui.expectBox(question, forms::vbQuestion, forms::vbNo);
        leave(ui, w);
        EXPECT_FALSE(w.isLoaded());
        EXPECT_EQ(row(), stored);

        auto& again = shown(901, "AE", "tblAE", "AEID");
        EXPECT_TRUE(ui.choose(again.dataSource(), "User modified"));
        ui.expectBox(question, forms::vbQuestion, forms::vbYes);
        leave(ui, again);
        EXPECT_FALSE(again.isLoaded());
        EXPECT_EQ(row().section('|', 0, 1), stored.section('|', 0, 1));
        EXPECT_NE(row(), stored) << "the data source chosen is stored";
        db.exec("UPDATE tblAE SET DataSourceID = " + stored.section('|', 2) + " WHERE AEID = 901");
    }
    auto& refused = shown(901, "AE", "tblAE", "AEID");
    ui.typeInto(field(refused, frmDE_Measurement::TxtMax), "high");
    ui.expectBox(question, forms::vbQuestion, forms::vbYes);
    ui.expectBox("Maximum must be a number.", forms::vbExclamation);
    ui.clickToolbarKey(refused, "Close");
    EXPECT_TRUE(refused.isLoaded());
    EXPECT_EQ(row(), stored);
    // Saved: nothing left to ask.
    ui.typeInto(field(refused, frmDE_Measurement::TxtMax), "61");
    ASSERT_TRUE(ui.clickToolbarKey(refused, "Save"));
    ASSERT_TRUE(ui.clickToolbarKey(refused, "Close"));
    EXPECT_FALSE(refused.isLoaded());
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

// Without a row (key 0) the boxes are empty and Save and Select do nothing.
TEST_F(DataEntryMeasurementTest, WithoutARowNothingCanBeSaved)
{
    auto& w = shown(0, "AE", "tblAE", "AEID");
    EXPECT_EQ(field(w, frmDE_Measurement::TxtMean)->text(), "");
    EXPECT_FALSE(ui.clickToolbarKey(w, "Save"));
    EXPECT_FALSE(ui.clickToolbarKey(w, "Select"));
}

// The sample size has its label for every kind; gender, units and status only for "All".
TEST_F(DataEntryMeasurementTest, LabelsByKind)
{
    for (const char* kind : {"AE", "WW", "H2O"}) {
        auto& w = shown(901, kind, kind == QLatin1String("WW") ? "tblGrossEnergy" : (kind == QLatin1String("AE") ? "tblAE" : "tblWaterConversion"),
                        kind == QLatin1String("WW") ? "GrossEnergyID" : (kind == QLatin1String("AE") ? "AEID" : "WaterConversionID"));
        EXPECT_TRUE(ctl<QLabel>(w, "lblLabels", frmDE_Measurement::TxtSample)->isVisible()) << kind;
        EXPECT_EQ(ctl<QLabel>(w, "lblLabels", frmDE_Measurement::TxtSample)->text(), "Sample size: ");
        EXPECT_FALSE(ctl<QWidget>(w, "cboGender")->isVisible()) << kind;
        ui.clickToolbarKey(w, "Close");
    }
}

// A text that is no number is refused with a message naming the box; nothing is written.
TEST_F(DataEntryMeasurementTest, TextThatIsNoNumberIsRefused)
{
    auto& w = shown(901, "AE", "tblAE", "AEID");
    ui.typeInto(field(w, frmDE_Measurement::TxtMean), "50");
    ui.typeInto(field(w, frmDE_Measurement::TxtMax), "high");
    ui.expectBox("Maximum must be a number.", forms::vbExclamation);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(value("SELECT Mean || '|' || Max FROM tblAE WHERE AEID = 901"), "45.0|60.0");
    EXPECT_TRUE(w.isLoaded());
}

// A value box entered by the keyboard selects its whole value, so that typing replaces it ("1.5"
// then "2" is "2", not "1.52"); a click selects from the caret to the end.
TEST_F(DataEntryMeasurementTest, EnteringAValueBoxSelectsWhatTypingReplaces)
{
    const struct {
        Qt::FocusReason reason;
        int caret;   // where the click put the caret
        const char* typed;
    } cases[] = {{Qt::TabFocusReason, 0, "2.25"}, {Qt::BacktabFocusReason, 0, "2.25"}, {Qt::MouseFocusReason, 1, "12.25"}};
    auto& w = shown(901, "WW", "tblGrossEnergy", "GrossEnergyID");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        QLineEdit* mean = field(w, frmDE_Measurement::TxtMean);
        mean->setText("1.5");
        mean->deselect();
        mean->setCursorPosition(c.caret);
        QFocusEvent in(QEvent::FocusIn, c.reason);
        QApplication::sendEvent(mean, &in);
        ui.processEvents();
        QTest::keyClicks(mean, "2");
        QTest::keyClicks(mean, ".25");
        EXPECT_EQ(mean->text(), QString::fromLatin1(c.typed));
    }
}

// Select closes only after the row was stored: a value that is no number or a row the database
// refuses (the file held by another program) keeps the window open with what was typed, the row
// unchanged. Once the save goes through, Select stores and closes.
TEST_F(DataEntryMeasurementTest, ARefusedSelectKeepsTheWindowAndTheTypedValues)
{
    const struct {
        const char* name;
        const char* max;
        const char* fault;     // what makes the database refuse the row, undone afterwards
        const char* box;       // the box shown
        int icon;
    } cases[] = {
        {"no number", "high", "", "Maximum must be a number.", forms::vbExclamation},
        {"row refused", "65",
         "CREATE TRIGGER held BEFORE UPDATE ON tblAE BEGIN SELECT RAISE(ABORT, 'The file is held by another program.'); END",
         "3019\r\nThe file is held by another program.\r\nError in frmDE_Measurement.SaveMeasurement", forms::vbCritical},
    };
    const QString before = value("SELECT Mean || '|' || Max FROM tblAE WHERE AEID = 901");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.fault)
            db.exec(QString::fromUtf8(c.fault));
        auto& w = shown(901, "AE", "tblAE", "AEID");
        ui.typeInto(field(w, frmDE_Measurement::TxtMean), "50");
        ui.typeInto(field(w, frmDE_Measurement::TxtMax), QString::fromUtf8(c.max));
        ui.expectBox(QString::fromUtf8(c.box), c.icon);
        EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));
        EXPECT_EQ(ui.pendingBoxes(), 0);
        ASSERT_TRUE(w.isLoaded());
        EXPECT_EQ(field(w, frmDE_Measurement::TxtMean)->text(), "50");
        EXPECT_EQ(field(w, frmDE_Measurement::TxtMax)->text(), QString::fromUtf8(c.max));
        EXPECT_EQ(value("SELECT Mean || '|' || Max FROM tblAE WHERE AEID = 901"), before);
        db.exec("DROP TRIGGER IF EXISTS held");
        ui.typeInto(field(w, frmDE_Measurement::TxtMax), "65");
        EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));
        EXPECT_FALSE(w.isLoaded());
        EXPECT_EQ(value("SELECT Mean || '|' || Max FROM tblAE WHERE AEID = 901"), "50.0|65.0");
        db.exec("UPDATE tblAE SET Mean = 45, Max = 60 WHERE AEID = 901");
    }
}

} // namespace
