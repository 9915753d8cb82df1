// The exposure-factor lists over more rows than a list reads when it opens: from the menu a list
// reads its first rows only, so that a long list opens at once.
#include "RefdataFixture.h"

#include "platform/dao/Recordset.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "refdata/frmSelect_AE.h"
#include "refdata/frmSelect_GE.h"
#include "refdata/frmSelect_TrophicLevel.h"
#include "refdata/frmSelect_WaterConversion.h"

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
