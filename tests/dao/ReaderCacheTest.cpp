// A long list read on a connection of its own reads each page of the file once: read on past its
// first page, the reader's page cache holds a desktop database, as the program's connection's does. With SQLite's small default
// cache a list in the order of an index, whose rows lie all over the table, reads the same table
// pages from the file again and again.
#include "DaoFixture.h"

#include "platform/dao/Connection.h"
#include "platform/dao/Recordset.h"

#include <set>

namespace daotest {
namespace {

// Some 6 MB of rows whose names sort in an order unrelated to their place in the table.
const char* const kWideSchema = R"sql(
CREATE TABLE tblWide (WideID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE, Note TEXT);
CREATE INDEX idxWide_Name ON tblWide (Name);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000)
INSERT INTO tblWide (Name, Note)
SELECT printf('Name %06d', (i * 7919) % 40009), printf('%0120d', i) FROM n;
)sql";

// The connections the rows of a list came from, seen by SQLite's trace.
struct RowSources {
    std::set<sqlite3*> handles;
    static int onRow(unsigned, void* self, void* statement, void*)
    {
        static_cast<RowSources*>(self)->handles.insert(sqlite3_db_handle(static_cast<sqlite3_stmt*>(statement)));
        return 0;
    }
};

long long PagesOf(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &stmt, nullptr);
    const long long pages = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    return pages;
}

TEST(ReaderCacheTest, AWholeListOnAReaderReadsEachPageOfTheFileOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("wide.db"));
    CreateDatabase(path, kWideSchema);
    auto db = dao::Database::Open(path);
    const long long pages = PagesOf(db->handle());
    ASSERT_GT(pages * 4096, 4 << 20) << "larger than SQLite's default cache";

    RowSources sources;
    dao::Connection::TraceWithReaders(db->handle(), SQLITE_TRACE_ROW, &RowSources::onRow, &sources);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT WideID, Name, Note FROM tblWide ORDER BY Name"));
    ASSERT_TRUE(rs->StillReading());
    ASSERT_EQ(sources.handles.size(), 1u);
    sqlite3* reader = *sources.handles.begin();
    ASSERT_NE(reader, db->handle()) << "the list reads on a reader";
    int missed = 0, highest = 0;
    sqlite3_db_status(reader, SQLITE_DBSTATUS_CACHE_MISS, &missed, &highest, 1);
    rs->ReadAllRows();
    sqlite3_db_status(reader, SQLITE_DBSTATUS_CACHE_MISS, &missed, &highest, 0);
    dao::Connection::TraceWithReaders(db->handle(), 0, nullptr, nullptr);

    EXPECT_EQ(rs->StoredRowCount(), 40000);
    EXPECT_LE(missed, pages) << "pages read from the file for one list of " << pages << " pages";
    // The rows as the order gives them.
    for (int r = 1; r < rs->StoredRowCount(); ++r)
        ASSERT_LT(rs->StoredValue(r - 1, 1).text(), rs->StoredValue(r, 1).text()) << r;
}

// The bytes of page cache a connection holds.
int CacheUsed(sqlite3* db)
{
    int used = 0, highest = 0;
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    return used;
}

// A list's first page sorted by SQLite itself and its count read every page of the table once:
// the reader holds no more of them than SQLite's default cache, so that a first sort takes no
// fresh memory for the whole table. Read on, the list takes the larger cache and reads each page
// once.
TEST(ReaderCacheTest, AFirstPageAndACountKeepSQLitesDefaultCacheTheRestTheLargerOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("wide.db"));
    CreateDatabase(path, kWideSchema);
    auto db = dao::Database::Open(path);
    const long long pages = PagesOf(db->handle());
    constexpr int kDefaultCache = 3 << 20;   // SQLite's default, 2,000 KiB of pages, with their headers
    ASSERT_GT(pages * 4096, 4 << 20) << "larger than SQLite's default cache";

    RowSources sources;
    dao::Connection::TraceWithReaders(db->handle(), SQLITE_TRACE_ROW, &RowSources::onRow, &sources);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT WideID, Name, Note FROM tblWide ORDER BY Note DESC"));
    dao::Connection::TraceWithReaders(db->handle(), 0, nullptr, nullptr);
    ASSERT_EQ(sources.handles.size(), 1u);
    sqlite3* reader = *sources.handles.begin();
    ASSERT_NE(reader, db->handle());
    EXPECT_EQ(rs->StoredValue(0, 2).text(), QStringLiteral("%1").arg(40000, 120, 10, QLatin1Char('0')));
    EXPECT_EQ(rs->RecordCount(), 40000);
    EXPECT_LE(CacheUsed(reader), kDefaultCache) << "the table's " << pages << " pages read once";

    int missed = 0, highest = 0;
    sqlite3_db_status(reader, SQLITE_DBSTATUS_CACHE_MISS, &missed, &highest, 1);
    rs->ReadAllRows();
    sqlite3_db_status(reader, SQLITE_DBSTATUS_CACHE_MISS, &missed, &highest, 0);
    EXPECT_EQ(rs->StoredRowCount(), 40000);
    EXPECT_LE(missed, pages);
    EXPECT_GT(CacheUsed(reader), kDefaultCache) << "the rest read with the larger cache";
}

} // namespace
} // namespace daotest
