// The exposure-factor lists over more rows than a list reads when it opens: from the menu a list
// reads its first rows only, so that a long list opens at once.
#include "RefdataFixture.h"

#include "platform/dao/Recordset.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "refdata/frmSelect_AE.h"
#include "refdata/frmSelect_GE.h"
#include "refdata/frmSelect_TrophicLevel.h"
#include "refdata/frmSelect_WaterConversion.h"

#include <QGroupBox>
#include <QRadioButton>
#include <functional>

using namespace refdatatest;

namespace {

constexpr int kRows = 3000;

QString ManyRows(const char* table, const char* key, const char* text)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                          " INSERT INTO %2 (%3, %4, FamilyID) SELECT i, 'Name ' || ((i * 7919) % 3001), 51 FROM n;")
        .arg(kRows)
        .arg(QString::fromLatin1(table), QString::fromLatin1(key), QString::fromLatin1(text));
}

} // namespace

class ListReadsTest : public RefdataTest {};

// Opened from the menu (no position caption to fill), each list is loaded once and reads its
// first rows; the rest wait until something needs them, and the count is still the whole list's.
TEST_F(ListReadsTest, AListFromTheMenuReadsOnlyItsFirstRows)
{
    struct Case {
        const char* name;
        std::function<RefListBase&()> list;
        const char* table;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"AE", [] () -> RefListBase& { return forms::Default<frmSelect_AE>(); }, "tblAE", "AEID", "ConsumerName"},
        {"GE", [] () -> RefListBase& { return forms::Default<frmSelect_GE>(); }, "tblGrossEnergy", "GrossEnergyID",
         "Item"},
        {"Moisture", [] () -> RefListBase& { return forms::Default<frmSelect_WaterConversion>(); },
         "tblWaterConversion", "WaterConversionID", "Item"},
        {"Trophic", [] () -> RefListBase& { return forms::Default<frmSelect_TrophicLevel>(); }, "tblTrophicLevel",
         "TrophicLevelID", "Item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.exec(ManyRows(c.table, c.key, c.text));
        RefListBase& list = c.list();
        long long read = 0;
        {
            tovtest::RowsRead rows(gDB->handle());
            list.ShowForBrowsing();
            ui.processEvents();
            read = rows.count();
        }
        const int inMemory = list.listData()->currentRecordset()->StoredRowCount();
        EXPECT_LT(inMemory, kRows / 4);
        // Besides the list's own rows only the schema facts of its statement and a few
        // single-value lookups (the current row's classification): its first rows came once.
        EXPECT_LT(read, 2 * inMemory) << read << " rows read, " << inMemory << " in the list";
        EXPECT_EQ(list.listGrid()->Rows(), kRows);
        list.Unload();
    }
}

// Picking for a diet item whose value sits far down a long list: the list reads up to that row
// and little more, its caption counts the whole list without reading it, and so do a heading
// click and a filter level.
TEST_F(ListReadsTest, PickingForAnItemReadsUpToTheCallersRowOnly)
{
    db.exec(ManyRows("tblAE", "AEID", "ConsumerName"));
    db.exec(QStringLiteral("UPDATE tblAE SET FoodName = 'Food ' || ((AEID * 31) % 3001)"));
    const int assigned = db.scalar(QStringLiteral("SELECT AEID FROM tblAE ORDER BY ConsumerName LIMIT 1 OFFSET 1000")).toInt();
    db.exec(QStringLiteral("INSERT INTO tblWildlife (ScenarioID) VALUES (1);"
                           "INSERT INTO tblWildlifeDiet (DietID, ScenarioID) VALUES (9, 1);"
                           "INSERT INTO tblWildlifeDietItems (DietItemID, DietID, ScenarioID, Name, AEID, FamilyID)"
                           " VALUES (5, 9, 1, 'Beetles', %1, 51);")
                .arg(assigned));
    auto& list = forms::Default<frmSelect_AE>();
    // The position of the caller's row in the list's order after a sort by `column`.
    const auto positionBy = [&](const char* column) {
        return db.scalar(QStringLiteral("SELECT count(*) FROM tblAE WHERE %1 < (SELECT %1 FROM tblAE WHERE AEID = %2)"
                                        " OR (%1 = (SELECT %1 FROM tblAE WHERE AEID = %2) AND AEID < %2)")
                             .arg(QString::fromLatin1(column))
                             .arg(assigned))
            .toInt();
    };
    const auto expectCallersRowChosen = [&](int position) {
        const dao::Recordset* rs = list.listData()->currentRecordset();
        ASSERT_NE(rs, nullptr);
        EXPECT_EQ(rs->AbsolutePosition(), position);
        EXPECT_EQ(list.listGrid()->CurrentRow(), position);
        EXPECT_EQ(list.fraFilter->title(), QStringLiteral("Filter  - Record: %1 / %2").arg(position + 1).arg(kRows));
        EXPECT_LT(rs->StoredRowCount(), position + 1000) << "read past the caller's row";
        EXPECT_TRUE(rs->StillReading());
    };

    tovtest::RowsRead read(gDB->handle());
    list.SelectMode = true;
    list.Filter(5, "ReadOnly", "tblWildlifeDietItems", "DietItemID", assigned);
    list.Show(forms::vbModeless);
    ui.processEvents();
    {
        SCOPED_TRACE("opened");
        expectCallersRowChosen(1000);
        EXPECT_LT(read.count(), 2000);
    }

    read.reset();
    list.List_HeadClick(1);  // Food Item
    ui.processEvents();
    {
        SCOPED_TRACE("sorted by food");
        expectCallersRowChosen(positionBy("FoodName"));
        EXPECT_LT(read.count(), positionBy("FoodName") + 1000);
    }

    read.reset();
    ui.click(list.optFilter(RefListBase::OptFamily));
    ui.processEvents();
    {
        SCOPED_TRACE("family level");
        expectCallersRowChosen(1000);
        EXPECT_LT(read.count(), 2000);
    }

    // Another program moves the item and a thousand rows to another family while the list is
    // shown: the next level chosen takes the item's family as it is now.
    ui.click(list.optFilter(RefListBase::OptNoFilter));
    ASSERT_TRUE(list.listData()->currentRecordset()->StillReading());
    db.exec(QStringLiteral("UPDATE tblAE SET FamilyID = 52 WHERE AEID <= 1000;"
                           "UPDATE tblWildlifeDietItems SET FamilyID = 52 WHERE DietItemID = 5"));
    read.reset();
    ui.click(list.optFilter(RefListBase::OptFamily));
    ui.processEvents();
    EXPECT_EQ(list.listData()->currentRecordset()->RecordCount(), 1000);
    EXPECT_LT(read.count(), 2000);
    list.Unload();
}
