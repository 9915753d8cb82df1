// The memory of the rows a list holds is kept for the next list when the list goes: a long list
// opened again writes its rows into buffers already mapped instead of memory fresh from the
// system, whose first write costs a page fault per page. The rows are those the statement gives,
// whatever list the buffers held before, and the memory kept stays within its limit.
#include "DaoFixture.h"

#include "platform/dao/Recordset.h"
#include "platform/dao/RowMemory.h"

#include <vector>

namespace daotest {
namespace {

// Some 2 MB of rows, with texts of every length from none up, Nulls and numbers.
const char* const kRows = R"sql(
CREATE TABLE tblRows (RowID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE, Note TEXT, Amount REAL);
CREATE INDEX idxRows_Name ON tblRows (Name);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
INSERT INTO tblRows (Name, Note, Amount)
SELECT printf('Name %06d', (i * 7919) % 20011), CASE WHEN i % 7 = 0 THEN NULL ELSE substr(printf('%080d', i), 1, i % 81) END,
       CASE WHEN i % 5 = 0 THEN NULL ELSE i / 8.0 END FROM n;
)sql";

// Every row of a statement as texts, read by SQLite itself.
std::vector<QStringList> RawRows(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    std::vector<QStringList> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            row << (sqlite3_column_type(stmt, c) == SQLITE_NULL
                        ? QStringLiteral("Null")
                        : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
        rows.push_back(row);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// Every row of a list opened on a database opened for it alone (as a window's own data control
// opens it: a fresh connection, which knows nothing of the list's last length), read whole.
std::vector<QStringList> ListRows(const QString& path, const char* sql)
{
    auto db = dao::Database::Open(path);
    auto rs = db->OpenRecordset(QString::fromUtf8(sql));
    rs->ReadAllRows();
    std::vector<QStringList> rows;
    for (int r = 0; r < rs->StoredRowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < rs->FieldCount(); ++c) {
            const vb::Variant v = rs->StoredValue(r, c);
            row << (v.isNumber() ? QString::number(v.toDouble(), 'g', 17) : Render(v));
        }
        rows.push_back(row);
    }
    rs->Close();
    db->Close();
    return rows;
}

class RowMemoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("rows.db"));
        CreateDatabase(path_, kRows);
    }
    QTemporaryDir dir_;
    QString path_;
};

TEST_F(RowMemoryTest, ALongListOpenedAgainTakesNoFreshMemoryForItsRows)
{
    const char* const list = "SELECT RowID, Name, Note, Amount FROM tblRows ORDER BY Name";
    const std::vector<QStringList> first = ListRows(path_, list);
    ASSERT_EQ(first.size(), 20000u);

    const dao::rowmemory::Counts before = dao::rowmemory::Counted();
    const std::vector<QStringList> again = ListRows(path_, list);
    const dao::rowmemory::Counts after = dao::rowmemory::Counted();

    EXPECT_EQ(after.fresh, before.fresh) << "buffers fresh from the system";
    EXPECT_GT(after.reused, before.reused) << "the rows were held in buffers kept";
    EXPECT_EQ(again, first);
}

// Lists of other lengths and widths in the buffers the others gave back: each holds the rows
// SQLite gives, none of another list's (numbers compared as SQLite prints them: whole ones alike).
TEST_F(RowMemoryTest, EachListHoldsItsOwnRowsInBuffersAnotherListGaveBack)
{
    const char* const lists[] = {
        "SELECT RowID, Name, Note, Amount FROM tblRows ORDER BY Name",
        "SELECT Note FROM tblRows WHERE RowID <= 300 ORDER BY RowID DESC",
        "SELECT Name, Amount FROM tblRows WHERE RowID % 3 = 0 ORDER BY Name DESC",
        "SELECT RowID, Name, Note, Amount FROM tblRows ORDER BY Name",
        "SELECT Note, Note || Name, Amount FROM tblRows WHERE RowID > 5000 ORDER BY RowID",
    };
    for (const char* sql : lists) {
        const std::vector<QStringList> held = ListRows(path_, sql);
        std::vector<QStringList> raw = RawRows(path_, sql);
        for (QStringList& row : raw)
            for (QString& text : row) {
                bool number = false;
                const double d = text.toDouble(&number);
                if (number && !text.startsWith(QLatin1Char('0')))
                    text = QString::number(d, 'g', 17);
            }
        ASSERT_EQ(held.size(), raw.size()) << sql;
        for (size_t r = 0; r < raw.size(); ++r)
            ASSERT_EQ(held[r], raw[r]) << sql << " row " << r;
    }
}

TEST(RowMemoryLimitTest, TheMemoryKeptStaysWithinItsLimitAndTheLastGivenIsTakenFirst)
{
    using namespace dao::rowmemory;
    // Three times the limit given back, in sizes from the smallest kept up.
    std::vector<std::pair<void*, size_t>> blocks;
    for (size_t given = 0, size = kSmallestKept; given < 3 * kIdleLimit; given += size, size = size * 2 > kIdleLimit / 2 ? kSmallestKept : size * 2)
        blocks.emplace_back(Take(size), size);
    for (const auto& [block, size] : blocks)
        Give(block, size);
    EXPECT_LE(Counted().idle, kIdleLimit);

    const auto& [lastBlock, lastSize] = blocks.back();
    const Counts before = Counted();
    void* again = Take(lastSize);
    EXPECT_EQ(again, lastBlock);
    EXPECT_EQ(Counted().fresh, before.fresh);
    Give(again, lastSize);

    // A buffer past the limit is never kept.
    void* huge = Take(kIdleLimit * 2);
    Give(huge, kIdleLimit * 2);
    EXPECT_LE(Counted().idle, kIdleLimit);
}

} // namespace
} // namespace daotest
