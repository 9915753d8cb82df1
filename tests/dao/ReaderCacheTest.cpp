// A long list read on a connection of its own reads each page of the file once: read on past its
// first page, the reader's page cache holds a desktop database, as the program's connection's does. With SQLite's small default
// cache a list in the order of an index, whose rows lie all over the table, reads the same table
// pages from the file again and again.
#include "DaoFixture.h"

#include "platform/dao/Connection.h"
#include "platform/dao/Recordset.h"

#include <memory>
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

// The wide table in a database of its own, and the list a test opens on it.
class ReaderCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("wide.db"));
        CreateDatabase(path, kWideSchema);
        db = dao::Database::Open(path);
        pages = PagesOf(db->handle());
        ASSERT_GT(pages * 4096, 4 << 20) << "larger than SQLite's default cache";
    }
    // Opens `sql` as a list and gives the connection its rows came from: a reader, not the
    // program's own connection.
    sqlite3* OpenOnReader(const char* sql)
    {
        RowSources sources;
        dao::Connection::TraceWithReaders(db->handle(), SQLITE_TRACE_ROW, &RowSources::onRow, &sources);
        rs = db->OpenRecordset(QString::fromLatin1(sql));
        dao::Connection::TraceWithReaders(db->handle(), 0, nullptr, nullptr);
        EXPECT_EQ(sources.handles.size(), 1u);
        sqlite3* reader = sources.handles.empty() ? nullptr : *sources.handles.begin();
        EXPECT_NE(reader, db->handle()) << "the list reads on a reader";
        return reader;
    }
    // The pages `reader` reads from the file while the list reads the rest of its rows.
    int PagesMissedReadingTheRest(sqlite3* reader)
    {
        int missed = 0, highest = 0;
        sqlite3_db_status(reader, SQLITE_DBSTATUS_CACHE_MISS, &missed, &highest, 1);
        rs->ReadAllRows();
        sqlite3_db_status(reader, SQLITE_DBSTATUS_CACHE_MISS, &missed, &highest, 0);
        return missed;
    }

    QTemporaryDir dir;
    std::shared_ptr<dao::Database> db;
    long long pages = 0;
    std::unique_ptr<dao::Recordset> rs;
};

TEST_F(ReaderCacheTest, AWholeListOnAReaderReadsEachPageOfTheFileOnce)
{
    sqlite3* reader = OpenOnReader("SELECT WideID, Name, Note FROM tblWide ORDER BY Name");
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(rs->StillReading());
    const int missed = PagesMissedReadingTheRest(reader);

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
TEST_F(ReaderCacheTest, AFirstPageAndACountKeepSQLitesDefaultCacheTheRestTheLargerOne)
{
    constexpr int kDefaultCache = 3 << 20;   // SQLite's default, 2,000 KiB of pages, with their headers
    sqlite3* reader = OpenOnReader("SELECT WideID, Name, Note FROM tblWide ORDER BY Note DESC");
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(rs->StoredValue(0, 2).text(), QStringLiteral("%1").arg(40000, 120, 10, QLatin1Char('0')));
    EXPECT_EQ(rs->RecordCount(), 40000);
    EXPECT_LE(CacheUsed(reader), kDefaultCache) << "the table's " << pages << " pages read once";

    const int missed = PagesMissedReadingTheRest(reader);
    EXPECT_EQ(rs->StoredRowCount(), 40000);
    EXPECT_LE(missed, pages);
    EXPECT_GT(CacheUsed(reader), kDefaultCache) << "the rest read with the larger cache";
}

} // namespace
} // namespace daotest
