// Numbers typed into the exposure-factor data-entry windows: "." is the decimal point and ","
// only groups thousands; anything else is refused with "<field> must be a number." before a
// save or a move to another row writes anything. A sample size is a count.
#include "DataEntryFixture.h"

#include "refdata/frmDE_IntakeModel.h"
#include "refdata/frmDE_Measurement.h"
#include "refdata/frmDE_SoilIngestion.h"
#include "refdata/frmDE_TrophicLevel.h"

#include <QApplication>
#include <QTest>

namespace {

class TypedNumbersTest : public detest::DataEntryTest {
protected:
    frmDE_Measurement& statistics()
    {
        auto& w = forms::Default<frmDE_Measurement>();
        w.Filter(901, "AE", "tblAE", "AEID");
        w.Show(forms::vbModeless);
        return w;
    }
};

// The statistics editor over one row: each typed text either stores its number or is refused
// with the box named, the row keeping what it held.
TEST_F(TypedNumbersTest, StatisticsEditorStoresOrRefusesEachTypedText)
{
    const struct {
        int box;
        const char* typed;
        const char* stored;    // the column afterwards; nullptr: refused
        const char* message;   // the refusal
    } cases[] = {
        {frmDE_Measurement::TxtMax, "1,5", nullptr, "Maximum must be a number."},
        {frmDE_Measurement::TxtMax, "0,5", nullptr, "Maximum must be a number."},
        {frmDE_Measurement::TxtMax, "1,000", "1000.0", nullptr},
        {frmDE_Measurement::TxtMax, "1,234.5", "1234.5", nullptr},
        {frmDE_Measurement::TxtMax, "1.5", "1.5", nullptr},
        {frmDE_Measurement::TxtMax, "1e3", "1000.0", nullptr},
        {frmDE_Measurement::TxtMax, "", "0.0", nullptr},   // an empty statistic stores 0
        {frmDE_Measurement::TxtMax, "-1", "-1.0", nullptr},
        {frmDE_Measurement::TxtMax, "12.5", "12.5", nullptr},
        {frmDE_Measurement::TxtSample, "12.5", nullptr, "Sample size must be a whole number."},
        {frmDE_Measurement::TxtSample, "1,5", nullptr, "Sample size must be a whole number."},
        {frmDE_Measurement::TxtSample, "1,000", "1000", nullptr},
        {frmDE_Measurement::TxtSample, "13", "13", nullptr},
    };
    for (const auto& c : cases) {
        db.exec("UPDATE tblAE SET Max = 60, Sample = 12 WHERE AEID = 901");
        const QString column = c.box == frmDE_Measurement::TxtMax ? "Max" : "Sample";
        auto& w = statistics();
        ui.typeInto(box(w, "txtFields", c.box), QString::fromUtf8(c.typed));
        if (c.message)
            ui.expectBox(QString::fromUtf8(c.message), forms::vbExclamation);
        EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
        EXPECT_EQ(ui.pendingBoxes(), 0) << c.typed;
        EXPECT_EQ(value("SELECT " + column + " FROM tblAE WHERE AEID = 901"), c.stored ? c.stored : (column == "Max" ? "60.0" : "12"))
            << column.toStdString() << " <- " << c.typed;
        if (c.message)   // the refused text is still typed: the close asks, and No drops it
            ui.expectBox("Save the changes to this record?", forms::vbQuestion, forms::vbNo);
        ui.clickToolbarKey(w, "Close");
        EXPECT_FALSE(w.isLoaded());
    }
}

// After the refusal the refused text is selected, as in the other windows, so that the
// correction typed next replaces it ("1,2" refused, then 7.8 typed: 7.8, not "1,27.8").
TEST_F(TypedNumbersTest, TheStatisticsEditorSelectsTheRefusedTextForTheCorrection)
{
    auto& w = statistics();
    QLineEdit* minimum = box(w, "txtFields", frmDE_Measurement::TxtMin);
    QApplication::setActiveWindow(w.widget()->window());
    ui.typeInto(minimum, "1,2");
    ui.expectBox("Minimum must be a number.", forms::vbExclamation);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));
    ASSERT_TRUE(w.isLoaded());
    ui.processEvents();
    EXPECT_TRUE(minimum->hasFocus());
    EXPECT_EQ(minimum->selectedText(), "1,2");
    QTest::keyClicks(minimum, "7.8");
    EXPECT_TRUE(ui.clickToolbarKey(w, "Select"));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(value("SELECT Min FROM tblAE WHERE AEID = 901"), "7.8");
}

// A bound number box of trophic-level and soil-ingestion data entry is checked before a move to
// another row, as Save checks it: the move does not happen and nothing of the row is written.
TEST_F(TypedNumbersTest, ARowMoveWithTextThatIsNoNumberIsRefusedAndKeepsTheRow)
{
    struct Window {
        forms::Form* form;
        QLineEdit* numberBox;
        const char* message;
        const char* rowSQL;
    };
    auto& tl = forms::Default<frmDE_TrophicLevel>();
    tl.Filter(0, "Write", "tblTrophicLevel", "TrophicLevelID", 0);
    tl.Show(forms::vbModeless);
    tl.data()->Recordset().FindFirst("TrophicLevelID = 901");
    auto& soil = forms::Default<frmDE_SoilIngestion>();
    soil.Filter(0, "Write", QString(), QString(), 0);
    soil.Show(forms::vbModeless);
    soil.data()->Recordset().FindFirst("SoilIngestionID = 901");
    const Window windows[] = {
        {&tl, tl.txtTL(frmDE_TrophicLevel::TxtTrophicLevel), "Trophic Level must be a number.",
         "SELECT Item || '|' || TrophicLevel FROM tblTrophicLevel WHERE TrophicLevelID = 901"},
        {&soil, soil.txtSoil(frmDE_SoilIngestion::TxtIntakeMean), "Estimated % Soil in Diet (x-value) must be a number.",
         "SELECT Species || '|' || IntakeMean FROM tblSoilIngestion WHERE SoilIngestionID = 901"},
    };
    for (const Window& win : windows) {
        auto* frame = static_cast<DataEntryFrame*>(win.form);
        ASSERT_EQ(frame->CurrentKey(), 901);
        const QString before = value(QString::fromUtf8(win.rowSQL));
        ui.typeInto(win.numberBox, "2,5");
        ui.expectBox(QString::fromUtf8(win.message), forms::vbExclamation);
        frame->data()->Recordset().MoveNext();
        EXPECT_EQ(ui.pendingBoxes(), 0);
        EXPECT_EQ(frame->CurrentKey(), 901) << win.message;
        EXPECT_EQ(win.numberBox->text(), "2,5");
        EXPECT_EQ(value(QString::fromUtf8(win.rowSQL)), before);

        ui.typeInto(win.numberBox, "2.5");
        frame->data()->Recordset().MoveNext();
        EXPECT_NE(frame->CurrentKey(), 901);
        EXPECT_TRUE(value(QString::fromUtf8(win.rowSQL)).endsWith("|2.5")) << value(QString::fromUtf8(win.rowSQL)).toStdString();
    }
}

// Sample models 7, 10 and 12 have no measure or no units factor: they open editable and save,
// the empty factor stored empty (read as 1); a typed factor with a decimal comma is refused.
TEST_F(TypedNumbersTest, AnIntakeModelWithoutAFactorCanBeEditedAndSaved)
{
    for (const int32_t key : {7, 10, 12}) {
        const QString factors = QStringLiteral("SELECT quote(MMF) || '|' || quote(UCF) FROM tblIntakeModel WHERE IntakeModelID = %1").arg(key);
        const QString before = value(factors);
        auto& w = forms::Default<frmDE_IntakeModel>();
        w.Filter(key, "Write", "tblIntakeModel", "IntakeModelID", 0);
        w.Show(forms::vbModeless);
        EXPECT_FALSE(forms::isLocked(w.txt_a)) << key;
        ui.typeInto(w.txt_b, "0.75");
        EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
        EXPECT_EQ(ui.pendingBoxes(), 0);
        EXPECT_EQ(value(QStringLiteral("SELECT b FROM tblIntakeModel WHERE IntakeModelID = %1").arg(key)), "0.75") << key;
        EXPECT_EQ(value(factors), before) << key;
        EXPECT_TRUE(before.contains("NULL"));

        ui.typeInto(w.txtUCF, "0,239");
        ui.expectBox("Correction Factor must be a number.", forms::vbExclamation);
        EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
        EXPECT_EQ(value(factors), before);
        ui.typeInto(w.txtUCF, "");
        ui.clickToolbarKey(w, "Close");
    }
}

} // namespace
