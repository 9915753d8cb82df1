// What each exposure data-entry window stores, column by column: a distinct value typed into
// every box the user can type into, one Save, and each value read back from the column that box
// belongs to (a box written into its neighbour's column shows at once).
#include "DataEntryBoxes.h"
#include "DataEntryFixture.h"

namespace {

using detest::Box;
using detest::DataEntryTest;
using detest::kWindows;
using detest::WindowColumns;

class DataEntryColumnsTest : public DataEntryTest, public ::testing::WithParamInterface<WindowColumns> {};

TEST_P(DataEntryColumnsTest, EveryTypedBoxIsStoredInItsOwnColumn)
{
    const WindowColumns& c = GetParam();
    DataEntryFrame& w = c.window();
    w.Filter(c.row, QStringLiteral("Write"), w.design().table, w.design().keyField, c.row);
    w.Show(forms::vbModeless);
    ASSERT_FALSE(w.Vetted());
    for (const Box& b : c.boxes)
        ui.typeInto(w, QString::fromUtf8(b.name), QString::fromUtf8(b.typed), b.index);
    ASSERT_TRUE(ui.clickToolbarKey(w, "Save"));
    EXPECT_TRUE(ui.boxes().empty()) << ui.boxes().front().prompt.toStdString();
    for (const Box& b : c.boxes) {
        SCOPED_TRACE(b.column);
        const QString stored = value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                                         .arg(QString::fromUtf8(b.column), w.design().table, w.design().keyField)
                                         .arg(c.row));
        bool number = false;
        const double typed = QString::fromUtf8(b.typed).toDouble(&number);
        if (number) {
            EXPECT_DOUBLE_EQ(stored.toDouble(), typed) << stored.toStdString();
        } else {
            EXPECT_EQ(stored, QString::fromUtf8(b.typed));
        }
        // The box still shows what was typed.
        EXPECT_EQ(text(w, QString::fromUtf8(b.name), b.index), QString::fromUtf8(b.typed));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DataEntryColumnsTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowColumns>& info) { return std::string(info.param.name); });

} // namespace
