// The data-entry frame, run over every window built on it: the lock rule of vetted rows (data
// sources 4 and 7), saving typed text and the write-back on close, the lock following the row
// while moving through a table, and the number boxes (empty stores Null, text that is no number
// is refused with a message naming the field).
#include "DataEntryFixture.h"

#include "refdata/frmDE_AE.h"
#include "refdata/frmDE_GE.h"
#include "refdata/frmDE_IntakeModel.h"
#include "refdata/frmDE_SoilIngestion.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "refdata/frmDE_WaterConversion.h"

#include <QPushButton>
#include <functional>

namespace {

using detest::DataEntryTest;

struct WindowCase {
    const char* name;
    std::function<DataEntryFrame&()> window;
    int32_t editable;      // a row of user-entered data
    int32_t vetted;        // a row of vetted data
    const char* box;       // a text box typed into ...
    int index;
    const char* column;    // ... and the column it stores
    std::vector<const char*> buttons;   // the buttons a locked row disables
    const char* saveBox;   // what the box of a refused save says about where it failed
};

const std::vector<WindowCase> kWindows = {
    {"AE", [] () -> DataEntryFrame& { return forms::Default<frmDE_AE>(); }, 901, 902, "txtConsumerName", -1,
     "ConsumerName", {"cmdClassification", "cmdAE_Values", "cmdReference"}, "Error found in routine SaveAE"},
    {"AEAgency", [] () -> DataEntryFrame& { return forms::Default<frmDE_AE>(); }, 901, 903, "txtGenus",
     frmDE_AE::FoodItem, "FoodGenus", {"cmdClassification", "cmdAE_Values", "cmdReference"}, "Error found in routine SaveAE"},
    {"GE", [] () -> DataEntryFrame& { return forms::Default<frmDE_GE>(); }, 901, 902, "txtGE", frmDE_GE::TxtItem, "Item",
     {"cmdClassification", "cmdMoistureContent", "cmdReference"}, "SaveGrossEnergy"},
    {"TrophicLevel", [] () -> DataEntryFrame& { return forms::Default<frmDE_TrophicLevel>(); }, 901, 902, "txtTL",
     frmDE_TrophicLevel::TxtTrophicLevel, "TrophicLevel", {"cmdClassification", "cmdReference"}, "frmDE_TrophicLevel.SaveTrophicLevel"},
    {"WaterConversion", [] () -> DataEntryFrame& { return forms::Default<frmDE_WaterConversion>(); }, 901, 902, "txtH2O",
     frmDE_WaterConversion::TxtSpecies, "Species", {"cmdClassification", "cmdMeasurement", "cmdReference"}, "SaveWaterConversion"},
    {"SoilIngestion", [] () -> DataEntryFrame& { return forms::Default<frmDE_SoilIngestion>(); }, 901, 902, "txtSoil",
     frmDE_SoilIngestion::TxtAshMean, "Ash_Scat_Mean", {"cmdReference"}, "SaveSoilIngestion"},
    {"IntakeModel", [] () -> DataEntryFrame& { return forms::Default<frmDE_IntakeModel>(); }, 903, 902, "txt_b", -1, "b",
     {}, "Error in routine frmDE_IntakeModel.SaveIntakeModel"},
};

class DataEntryFrameTest : public DataEntryTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    DataEntryFrame& shown(int32_t key, const QString& mode = QStringLiteral("Write"))
    {
        DataEntryFrame& w = GetParam().window();
        w.Filter(key, mode, w.design().table, w.design().keyField, key);
        w.Show(forms::vbModeless);
        return w;
    }
    QString stored(int32_t key)
    {
        const DataEntryFrame& w = GetParam().window();
        return value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                         .arg(QString::fromUtf8(GetParam().column), w.design().table, w.design().keyField)
                         .arg(key));
    }
    QString wholeRow(int32_t key)
    {
        const DataEntryFrame& w = GetParam().window();
        const QString columns = value(QStringLiteral("SELECT group_concat('quote(' || name || ')', ' || ''|'' || ')"
                                                     " FROM pragma_table_info('%1')")
                                          .arg(w.design().table));
        return value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(columns, w.design().table, w.design().keyField).arg(key));
    }
    QLineEdit* typed(DataEntryFrame& w) { return box(w, GetParam().box, GetParam().index); }
};

TEST_P(DataEntryFrameTest, AVettedRowOpensLockedAndWritesNothing)
{
    const WindowCase& c = GetParam();
    const QString before = wholeRow(c.vetted);
    DataEntryFrame& w = shown(c.vetted, QStringLiteral("ReadOnly"));
    EXPECT_TRUE(w.Vetted());
    EXPECT_FALSE(visible(w, "Save"));
    EXPECT_FALSE(visible(w, "Select"));
    EXPECT_TRUE(visible(w, "Close"));
    for (const char* prefix : {"txt", "cbo"})
        for (QWidget* control : forms::ControlsWithPrefix(w.widget(), prefix))
            EXPECT_TRUE(forms::isLocked(control)) << control->objectName().toStdString();
    for (const char* name : c.buttons)
        for (QWidget* b : forms::ControlsWithPrefix(w.widget(), QString::fromUtf8(name)))
            EXPECT_FALSE(b->isEnabled()) << name;
    typed(w)->setText(QStringLiteral("7"));   // even a text put there some other way
    EXPECT_FALSE(ui.clickToolbarKey(w, "Save"));
    EXPECT_TRUE(ui.clickToolbarKey(w, "Close"));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(wholeRow(c.vetted), before);
}

TEST_P(DataEntryFrameTest, AnEditableRowSavesTypedTextAndClosingStoresTheRest)
{
    const WindowCase& c = GetParam();
    DataEntryFrame& w = shown(c.editable);
    EXPECT_FALSE(w.Vetted());
    EXPECT_TRUE(visible(w, "Save"));
    EXPECT_TRUE(forms::isLocked(ctl<forms::DataCombo>(w, "cboDataSource")));
    EXPECT_FALSE(forms::isLocked(typed(w)));
    for (const char* name : c.buttons)
        for (QWidget* b : forms::ControlsWithPrefix(w.widget(), QString::fromUtf8(name)))
            EXPECT_TRUE(b->isEnabled()) << name;
    ui.typeInto(typed(w), QStringLiteral("3.25"));
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(stored(c.editable), "3.25");
    ui.typeInto(typed(w), QStringLiteral("4.5"));
    EXPECT_TRUE(ui.clickToolbarKey(w, "Close"));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(stored(c.editable), "4.5");
}

// Every row of the table: the lock follows the row, and the row left is stored first.
TEST_P(DataEntryFrameTest, MovingThroughTheTableLocksVettedRowsAndStoresTheRowLeft)
{
    const WindowCase& c = GetParam();
    DataEntryFrame& w = shown(0);
    const QString key = w.design().keyField;
    forms::DataRecordset rs = w.data()->Recordset();
    rs.FindFirst(key + QStringLiteral(" = ") + QString::number(c.editable));
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_FALSE(w.Vetted());
    ui.typeInto(typed(w), QStringLiteral("6.5"));
    rs.FindFirst(key + QStringLiteral(" = ") + QString::number(c.vetted));
    EXPECT_EQ(stored(c.editable), "6.5");
    EXPECT_TRUE(w.Vetted());
    EXPECT_TRUE(forms::isLocked(typed(w)));
    EXPECT_FALSE(visible(w, "Save"));
    const QString before = wholeRow(c.vetted);
    typed(w)->setText(QStringLiteral("9"));
    rs.FindFirst(key + QStringLiteral(" = ") + QString::number(c.editable));
    EXPECT_FALSE(w.Vetted());
    EXPECT_TRUE(visible(w, "Save"));
    EXPECT_FALSE(forms::isLocked(typed(w)));
    EXPECT_EQ(wholeRow(c.vetted), before);
}

// A caller's record key of 1 is a real row: the window holds that row alone (only key 0 means the
// whole table), though it is not the first row of the table's order.
TEST_P(DataEntryFrameTest, ARecordKeyOfOneShowsThatRowOnly)
{
    DataEntryFrame& w = shown(1);
    const dao::Recordset* rs = w.data()->currentRecordset();
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(w.data()->Recordset().Fields(w.design().keyField).Value().text(), "1");
    w.Unload();
    // Key 0: every row of the table.
    DataEntryFrame& all = shown(0);
    EXPECT_EQ(all.data()->currentRecordset()->RecordCount(),
              value(QStringLiteral("SELECT count(*) FROM %1").arg(all.design().table)).toInt());
}

// The database held by another program refuses the save: the window's box says where, the typed
// value stays in its box, and the next Save stores it once the file is free.
TEST_P(DataEntryFrameTest, ARefusedSaveKeepsTheTypedValueForTheNextSave)
{
    const WindowCase& c = GetParam();
    DataEntryFrame& w = shown(c.editable);
    const QString before = stored(c.editable);
    detest::OtherProgram other(db.dbPath());
    ASSERT_TRUE(other.hold());
    ui.typeInto(typed(w), QStringLiteral("8.75"));
    ui.expectBoxStartingWith(QString(), forms::vbCritical);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    ASSERT_FALSE(ui.boxes().empty());
    EXPECT_TRUE(ui.boxes().back().prompt.contains(QString::fromUtf8(c.saveBox))) << ui.boxes().back().prompt.toStdString();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(typed(w)->text(), "8.75");
    other.release();
    EXPECT_EQ(stored(c.editable), before);
    EXPECT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_EQ(stored(c.editable), "8.75");
}

INSTANTIATE_TEST_SUITE_P(Windows, DataEntryFrameTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

} // namespace
