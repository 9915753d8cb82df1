// A list sorted by its own statement opens with its first page read by the statement with a
// LIMIT, and reads the rest by the whole statement in the same read of the file, passing over the
// rows of the page as they come again: its rows, their order up to ties, bookmarks and count are
// those of the whole statement read at once, whatever the ties, duplicates, writes of another
// program or edits of the list itself.
#include "DaoFixture.h"

#include "platform/dao/Connection.h"
#include "platform/dao/Recordset.h"
#include "support/OtherProgram.h"
#include "support/StatementsRun.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <set>

namespace daotest {
namespace {

constexpr int kTied = 600;

// 600 rows in three groups of 200: sorted by group, the first page of 256 rows ends inside the
// second group, so that rows tied in the sort lie on both sides of its end. Names repeat every 50
// rows, so that rows without a key are equal in every cell; some are empty, some Null.
const char* const kTiedSchema = R"sql(
CREATE TABLE tblTied (TiedID INTEGER PRIMARY KEY AUTOINCREMENT, Grp INTEGER, Name TEXT COLLATE NOCASE);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)
INSERT INTO tblTied (Grp, Name) SELECT (i * 7) % 3, CASE (i * 37) % 50 WHEN 0 THEN '' WHEN 1 THEN NULL
    ELSE printf('Name %03d', (i * 37) % 50) END FROM n;
)sql";

const QString kByGroup = QStringLiteral("SELECT TiedID, Grp, Name FROM tblTied ORDER BY Grp");

using tovtest::StatementsRun;

class SortedListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("sorted.db"));
        CreateDatabase(path, kTiedSchema);
        db = dao::Database::Open(path);
    }

    // Every row of the list walked from its first, fields joined by "|".
    static QStringList Walked(dao::Recordset& rs)
    {
        QStringList rows;
        if (rs.IsEmpty())
            return rows;
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < rs.FieldCount(); ++i)
                fields << Render(rs.Fields(i).Value());
            rows << fields.join(u'|');
        }
        return rows;
    }

    // The statement read whole at once: inside a transaction a list reads on the program's
    // connection to its end, without a first page apart.
    QStringList ReadAtOnce(const QString& sql, const std::vector<vb::Variant>& params = {})
    {
        db->BeginTrans();
        auto rs = db->OpenRecordset(sql, params);
        const QStringList rows = Walked(*rs);
        rs->Close();
        db->Rollback();
        return rows;
    }

    // The sort keys of each row: the fields at `keys` of its text.
    static QStringList Keys(const QStringList& rows, const std::vector<int>& keys)
    {
        QStringList out;
        for (const QString& row : rows) {
            const QStringList fields = row.split(u'|');
            QStringList key;
            for (int k : keys)
                key << fields[k];
            out << key.join(u'|');
        }
        return out;
    }

    static QStringList Sorted(QStringList rows)
    {
        rows.sort();
        return rows;
    }

    // SQLite's checkpoint that starts the write-ahead log over: true when no read holds it up.
    bool LogStartsOver()
    {
        sqlite3_busy_timeout(db->handle(), 0);
        int log = -1, done = -1;
        const int rc = sqlite3_wal_checkpoint_v2(db->handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, &log, &done);
        sqlite3_busy_timeout(db->handle(), 5000);
        return rc == SQLITE_OK && log == 0 && QFileInfo(path + QStringLiteral("-wal")).size() == 0;
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<dao::Database> db;
};

// Every kind of list end: ties straddling the end of the first page, rows equal in every cell (no
// key in the row), lists of 255, 256 and 257 rows, a bound value before the sort, a descending
// sort. The rows, their order up to ties, the count and the bookmarks are those of the statement
// read at once.
TEST_F(SortedListTest, TheRowsCountAndBookmarksAreThoseOfTheStatementReadAtOnce)
{
    struct Case {
        const char* what;
        QString sql;
        std::vector<vb::Variant> params;
        std::vector<int> keys;   // the fields sorted by
        int rows;
    };
    const std::vector<Case> cases = {
        {"ties straddle the page", kByGroup, {}, {1}, kTied},
        {"equal rows", QStringLiteral("SELECT Grp, Name FROM tblTied UNION ALL SELECT Grp, Name FROM tblTied ORDER BY Grp, Name"),
         {}, {0, 1}, 2 * kTied},
        {"equal rows by one key", QStringLiteral("SELECT Name FROM tblTied UNION ALL SELECT Name FROM tblTied ORDER BY Name DESC"),
         {}, {0}, 2 * kTied},
        {"255 rows", QStringLiteral("SELECT TiedID, Name FROM tblTied WHERE TiedID <= 255 ORDER BY Name"), {}, {1}, 255},
        {"256 rows", QStringLiteral("SELECT TiedID, Name FROM tblTied WHERE TiedID <= 256 ORDER BY Name"), {}, {1}, 256},
        {"257 rows", QStringLiteral("SELECT TiedID, Name FROM tblTied WHERE TiedID <= 257 ORDER BY Name"), {}, {1}, 257},
        {"a bound value", QStringLiteral("SELECT TiedID, Grp, Name FROM tblTied WHERE Grp <> ? ORDER BY Name DESC, Grp ;"),
         {vb::Variant(0)}, {2, 1}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList whole = ReadAtOnce(c.sql, c.params);
        ASSERT_EQ(whole.size(), c.rows);
        auto rs = db->OpenRecordset(c.sql, c.params);
        EXPECT_EQ(rs->StoredRowCount(), std::min(c.rows, 256)) << "the first page only";
        EXPECT_EQ(rs->RecordCount(), c.rows) << "counted before the rest is read";
        const QStringList walked = Walked(*rs);
        EXPECT_EQ(Keys(walked, c.keys), Keys(whole, c.keys)) << "the order up to ties";
        EXPECT_EQ(Sorted(walked), Sorted(whole)) << "the same rows, each as often";
        EXPECT_EQ(rs->RecordCount(), c.rows);
        EXPECT_FALSE(rs->StillReading());

        // Each row has a bookmark of its own that leads back to it.
        std::set<dao::Bookmark> marks;
        for (int row = 0; row < c.rows; ++row) {
            rs->setAbsolutePosition(row);
            marks.insert(rs->bookmark());
        }
        EXPECT_EQ(int(marks.size()), c.rows);
        rs->setAbsolutePosition(c.rows - 1);
        const dao::Bookmark last = rs->bookmark();
        rs->MoveFirst();
        rs->setBookmark(last);
        EXPECT_EQ(rs->AbsolutePosition(), c.rows - 1);
    }
}

// SQLite sorts every row before it gives the first one; with a LIMIT it keeps the first page
// only. The whole statement runs only when a call needs a row past the page, the count reads none.
TEST_F(SortedListTest, OpeningReadsThePageByALimitAndTheRestOnlyWhenARowPastItIsNeeded)
{
    StatementsRun run(db->handle());
    auto rs = db->OpenRecordset(kByGroup);
    EXPECT_EQ(run.count(QStringLiteral("LIMIT 256")), 1);
    rs->setAbsolutePosition(255);
    EXPECT_EQ(rs->RecordCount(), kTied);
    EXPECT_EQ(run.count(QStringLiteral("count(*)")), 1);
    run.reset();
    rs->MoveNext();
    EXPECT_EQ(rs->AbsolutePosition(), 256);
    EXPECT_EQ(run.count(QStringLiteral("ORDER BY Grp")), 1);
    EXPECT_EQ(run.count(QStringLiteral("LIMIT")), 0) << "the whole statement";

    // Inside a transaction the list reads on the program's connection, whole, as before.
    run.reset();
    db->BeginTrans();
    db->Execute(QStringLiteral("INSERT INTO tblTied (Grp, Name) VALUES (0, 'Inside')"));
    auto inside = db->OpenRecordset(kByGroup);
    EXPECT_EQ(run.count(QStringLiteral("LIMIT")), 0);
    EXPECT_EQ(inside->RecordCount(), kTied + 1);
    EXPECT_TRUE(Walked(*inside).filter(QStringLiteral("|Inside")).size() == 1);
    db->Rollback();
    EXPECT_EQ(inside->RecordCount(), kTied + 1) << "the rows of its opening";
}

// Another program (and the program itself) writes between the first page and the rest: the list
// keeps the rows of its opening, the count too; read again, it has the new rows.
TEST_F(SortedListTest, WritesBetweenThePageAndTheRestAreNotInTheList)
{
    const QStringList whole = ReadAtOnce(kByGroup);
    auto rs = db->OpenRecordset(kByGroup);
    ASSERT_TRUE(rs->StillReading());
    ASSERT_TRUE(tovtest::OtherProgram(path).save(
        "INSERT INTO tblTied (Grp, Name) VALUES (-1, 'Other first'), (1, 'Other tied');"
        "DELETE FROM tblTied WHERE Grp = 1 AND TiedID > 300;"
        "UPDATE tblTied SET Name = 'Other renamed' WHERE TiedID IN (3, 400);"));
    db->Execute(QStringLiteral("DELETE FROM tblTied WHERE Grp = 2 AND TiedID < 100"));
    EXPECT_EQ(rs->RecordCount(), kTied);
    EXPECT_EQ(Sorted(Walked(*rs)), Sorted(whole));
    EXPECT_EQ(Keys(Walked(*rs), {1}), Keys(whole, {1}));

    rs->Requery();
    const QStringList now = ReadAtOnce(kByGroup);
    EXPECT_NE(now, whole);
    EXPECT_EQ(rs->RecordCount(), now.size());
    EXPECT_EQ(Sorted(Walked(*rs)), Sorted(now));
}

// Reading the rest fails (here a function of the program raises on a row past the page): the
// error reaches the call, the rows read stay, every later call that needs the rest fails alike,
// and the list gives its reader back.
TEST_F(SortedListTest, AFailedReadOfTheRestKeepsThePageAndFailsEveryCallThatNeedsTheRest)
{
    bool armed = false;
    db->DefineFunction(QStringLiteral("Checked"), 1, [&armed](const std::vector<vb::Variant>& a) {
        if (armed)
            vb::Raise(6);
        return a[0];
    });
    const auto conn = dao::Connection::Open(path);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT TiedID, Checked(Name) AS Name FROM tblTied ORDER BY Grp"));
    ASSERT_EQ(rs->StoredRowCount(), 256);
    armed = true;
    EXPECT_EQ(ErrorOf([&] { rs->MoveLast(); }), 6);
    EXPECT_EQ(rs->StoredRowCount(), 256);
    EXPECT_EQ(ErrorOf([&] { rs->setAbsolutePosition(300); }), 6);
    EXPECT_EQ(ErrorOf([&] { rs->RecordCount(); }), 6);
    rs->setAbsolutePosition(10);
    EXPECT_FALSE(rs->Fields(QStringLiteral("Name")).Value().isNull());
    EXPECT_TRUE(LogStartsOver()) << "no read held after the failure";
    armed = false;
    rs->Requery();
    EXPECT_EQ(rs->RecordCount(), kTied);
    EXPECT_EQ(Walked(*rs).size(), kTied);
}

// A clone shares every row and bookmark; AddNew after the first page puts the new row after the
// last; the page's own edits and deletions keep each row once.
TEST_F(SortedListTest, CloneAddNewAndEditsAfterThePageKeepEachRowOnce)
{
    const QStringList whole = ReadAtOnce(kByGroup);
    auto rs = db->OpenRecordset(kByGroup);
    rs->setAbsolutePosition(100);
    const dao::Bookmark at100 = rs->bookmark();
    auto clone = rs->Clone();
    EXPECT_EQ(Sorted(Walked(*clone)), Sorted(whole));
    clone->setBookmark(at100);
    EXPECT_EQ(clone->Fields(0).Value().text(), rs->Fields(0).Value().text());

    auto edited = db->OpenRecordset(kByGroup);
    edited->setAbsolutePosition(255);   // the last row of the page
    const QString renamedKey = Render(edited->Fields(QStringLiteral("TiedID")).Value());
    edited->Edit();
    edited->Fields(QStringLiteral("Name")).setValue(vb::Variant(QStringLiteral("Renamed")));
    edited->Update();
    edited->MovePrevious();
    const QString deletedKey = Render(edited->Fields(QStringLiteral("TiedID")).Value());
    edited->Delete();
    ASSERT_TRUE(edited->StillReading());
    edited->AddNew();
    edited->Fields(QStringLiteral("Name")).setValue(vb::Variant(QStringLiteral("Added")));
    edited->Fields(QStringLiteral("Grp")).setValue(vb::Variant(0));
    edited->Update();

    const QStringList rows = Walked(*edited);
    EXPECT_EQ(rows.size(), kTied);
    EXPECT_EQ(rows.filter(QRegularExpression(QStringLiteral("^%1\\|").arg(renamedKey))),
              QStringList{renamedKey + QStringLiteral("|1|Renamed")});
    EXPECT_TRUE(rows.filter(QRegularExpression(QStringLiteral("^%1\\|").arg(deletedKey))).isEmpty());
    EXPECT_TRUE(rows.last().endsWith(QStringLiteral("|0|Added")));
    EXPECT_EQ(edited->RecordCount(), kTied);
    EXPECT_EQ(ReadAtOnce(kByGroup).size(), kTied) << "the file has the added row and not the deleted one";
}

// A list's read holds up the restart of the write-ahead log only while the list is being read:
// a reader given back (the list closed, read to its end, or read again) holds none.
TEST_F(SortedListTest, AReaderGivenBackHoldsNoRead)
{
    const auto conn = dao::Connection::Open(path);
    enum class End { Closed, ReadToItsEnd, Dropped };
    for (const End end : {End::Closed, End::ReadToItsEnd, End::Dropped}) {
        SCOPED_TRACE(int(end));
        auto rs = db->OpenRecordset(kByGroup);
        rs->RecordCount();
        db->Execute(QStringLiteral("UPDATE tblTied SET Name = 'Written %1' WHERE TiedID = 1").arg(int(end)));
        EXPECT_FALSE(LogStartsOver()) << "the list still holds its read";
        if (end == End::Closed)
            rs->Close();
        else if (end == End::ReadToItsEnd)
            rs->MoveLast();
        else
            rs.reset();
        EXPECT_TRUE(LogStartsOver());
        EXPECT_GE(conn->readersOpen(), 1) << "the reader is kept for the next list";
    }
}

// A statement whose cells differ from one run to the next is read by one run: each row once.
TEST_F(SortedListTest, AStatementThatChangesBetweenRunsIsReadOnce)
{
    auto rs = db->OpenRecordset(QStringLiteral("SELECT TiedID, random() AS R FROM tblTied ORDER BY Grp"));
    QStringList keys;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
        keys << Render(rs->Fields(QStringLiteral("TiedID")).Value());
    EXPECT_EQ(keys.size(), kTied);
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), kTied);
}

} // namespace
} // namespace daotest
