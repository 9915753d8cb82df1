// One box typed and saved, every column checked, in each exposure data-entry window: the box's
// own column takes the value, every other column of the row keeps what it held (a save that
// stores one box into another's column shows even where the form's write-back of the typed box
// would cover it), and no other row of the file changes (the neighbour rows of the same table,
// the sample data, the references).
#include "DataEntryBoxes.h"
#include "DataEntryFixture.h"

#include "support/RowsBefore.h"

namespace {

using detest::Box;
using detest::DataEntryTest;
using detest::kWindows;
using detest::WindowColumns;

class OneBoxTypedTest : public DataEntryTest, public ::testing::WithParamInterface<WindowColumns> {};

TEST_P(OneBoxTypedTest, SaveWritesTheTypedBoxsColumnOnly)
{
    const WindowColumns& c = GetParam();
    for (const Box& b : c.boxes) {
        SCOPED_TRACE(b.column);
        DataEntryFrame& w = c.window();
        w.Filter(c.row, QStringLiteral("Write"), w.design().table, w.design().keyField, c.row);
        w.Show(forms::vbModeless);
        ASSERT_FALSE(w.Vetted());
        const QString row = QStringLiteral("%1 = %2").arg(w.design().keyField).arg(c.row);
        // A first Save with nothing typed: what a save always stores (an empty statistic as 0)
        // is in the row before the picture is taken.
        ASSERT_TRUE(ui.clickToolbarKey(w, "Save"));
        tovtest::RowsBefore before(db);
        ui.typeInto(w, QString::fromUtf8(b.name), QString::fromUtf8(b.typed), b.index);
        ASSERT_TRUE(ui.clickToolbarKey(w, "Save"));
        EXPECT_TRUE(ui.boxes().empty()) << ui.boxes().front().prompt.toStdString();
        EXPECT_EQ(before.ChangedColumns(w.design().table, row), QStringList{QString::fromLatin1(b.column)});
        EXPECT_TRUE(before.UnchangedBut({{w.design().table, row}}));
        w.Unload();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, OneBoxTypedTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowColumns>& info) { return std::string(info.param.name); });

} // namespace
