// A list still being read, opened on a row far down by FindFirst of its key: the row, its place
// and the rows around it are those of the list read whole, the rows between come when needed,
// and every other call behaves as on a list read whole.
#include "DaoFixture.h"
#include "WholeListChecks.h"

#include "platform/dao/Recordset.h"
#include "support/OtherProgram.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <functional>

namespace daotest {
namespace {

constexpr int kPosRows = 6000;

// Names that differ in letter case only, sorted without regard to case (Name) and as stored
// (Tag); sort values tied seven ways (Grp); a measure missing in one row of five (Opt).
const char* const kPosSchema = R"sql(
CREATE TABLE tblPos (PosID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE, Tag TEXT,
                     Grp INTEGER, Opt REAL);
CREATE INDEX idxPos_Name ON tblPos (Name);
CREATE TABLE tblGrp (GrpID INTEGER PRIMARY KEY, Label TEXT COLLATE NOCASE);
INSERT INTO tblGrp VALUES (0, 'zero'), (1, 'One'), (2, 'two'), (4, 'Four'), (5, 'five'), (6, 'Six');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000)
INSERT INTO tblPos (Name, Tag, Grp, Opt)
SELECT printf('%s %04d', CASE i % 2 WHEN 0 THEN 'name' ELSE 'Name' END, (i * 7919) % 6007 / 2),
       printf('%s %04d', CASE i % 3 WHEN 0 THEN 'tag' ELSE 'Tag' END, (i * 31) % 601),
       i % 7, CASE WHEN i % 5 = 0 THEN NULL ELSE (i * 13) % 101 END FROM n;
)sql";

class PositionedReadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("pos.db"));
        CreateDatabase(path, kPosSchema);
        db = dao::Database::Open(path);
    }

    // The keys of the list read whole, in order.
    std::vector<int> FullRead(const QString& sql)
    {
        auto rs = db->OpenRecordset(sql);
        rs->ReadAllRows();
        std::vector<int> keys;
        for (int r = 0; r < rs->StoredRowCount(); ++r)
            keys.push_back(int(rs->StoredValue(r, 0).rawInt()));
        return keys;
    }

    static int Key(dao::Recordset& rs) { return int(rs.Fields(0).Value().rawInt()); }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<dao::Database> db;
};

const char* const kStatements[] = {
    "SELECT PosID, Name, Grp FROM tblPos ORDER BY Name",                          // an index walk, case folded
    "SELECT * FROM tblPos ORDER BY Name DESC",                                    // walked backward
    "SELECT PosID, Name, Grp FROM tblPos ORDER BY Grp",                           // ties
    "SELECT PosID, Opt FROM tblPos ORDER BY Opt",                                 // Nulls first
    "SELECT PosID, Opt FROM tblPos ORDER BY Opt DESC",                            // Nulls last
    "SELECT PosID, Tag FROM tblPos ORDER BY Tag",                                 // case differs, as stored
    "SELECT PosID, Name FROM tblPos ORDER BY Name COLLATE BINARY DESC, Grp",      // a collation of the sort
    "SELECT PosID, Name, Grp FROM tblPos WHERE Grp <> 3 ORDER BY Grp DESC, Name", // filtered
    "SELECT tblPos.PosID, tblPos.Name, tblGrp.Label FROM tblPos LEFT JOIN tblGrp ON tblGrp.GrpID = tblPos.Grp"
    " ORDER BY tblGrp.Label, tblPos.Opt DESC",                                    // a join, Nulls both ways
};

// Places in the list: near its start (read on), far down, among the Nulls first, the last row.
const double kPlaces[] = {0.05, 0.17, 0.5, 0.93, 1.0};

TEST_F(PositionedReadTest, TheRowFoundAndTheRowsAroundItAreThoseOfTheListReadWhole)
{
    for (const char* statement : kStatements) {
        const QString sql = QString::fromLatin1(statement);
        const std::vector<int> whole = FullRead(sql);
        const int total = int(whole.size());
        for (const double place : kPlaces) {
            const int at = std::min(total - 1, int(place * total));
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(sql).arg(at).toStdString());
            auto rs = db->OpenRecordset(sql);
            rs->FindFirst(QStringLiteral("PosID = %1").arg(whole[size_t(at)]));
            ASSERT_FALSE(rs->NoMatch());
            EXPECT_EQ(rs->AbsolutePosition(), at);
            EXPECT_EQ(Key(*rs), whole[size_t(at)]);
            EXPECT_EQ(rs->RecordCount(), total);
            if (at > 1000) {
                EXPECT_LT(rs->StoredRowCount(), at) << "the rows before it are not read";
            }
            // Down from the row, past the rows read with it.
            for (int r = at + 1; r < std::min(total, at + 700); ++r) {
                rs->MoveNext();
                ASSERT_EQ(Key(*rs), whole[size_t(r)]) << r;
            }
            // Up from the row into the rows not read.
            rs->setAbsolutePosition(at);
            for (int r = at - 1; r >= std::max(0, at - 3); --r) {
                rs->MovePrevious();
                ASSERT_EQ(Key(*rs), whole[size_t(r)]) << r;
            }
            // Every row, once the rows between are in, in order with increasing bookmarks.
            ExpectReadWholeAsTheList(*rs, whole, 0);
        }
    }
}

// Rows far above the row found, nearer it than the first rows: read backward from the rows read
// with it, a page at a time, without the rows from the top; they are those of the list read
// whole at their places, with bookmarks that keep to them once the rest is read.
TEST_F(PositionedReadTest, RowsFarAboveTheRowFoundAreReadBackwardAsTheListReadWhole)
{
    for (const char* statement : kStatements) {
        const QString sql = QString::fromLatin1(statement);
        SCOPED_TRACE(statement);
        const std::vector<int> whole = FullRead(sql);
        const int total = int(whole.size());
        const int at = total * 93 / 100;
        auto rs = db->OpenRecordset(sql);
        const int firstRows = rs->StoredRowCount();
        rs->FindFirst(QStringLiteral("PosID = %1").arg(whole[size_t(at)]));
        ASSERT_EQ(rs->AbsolutePosition(), at);
        std::vector<std::pair<dao::Bookmark, int>> marks;
        // Up a row at a time across the edge of the rows read with the row, and across pages of
        // the rows read backward.
        for (int r = at - 1; r >= at - 700; --r) {
            rs->MovePrevious();
            ASSERT_EQ(rs->AbsolutePosition(), r);
            ASSERT_EQ(Key(*rs), whole[size_t(r)]) << r;
            if (r % 97 == 0)
                marks.emplace_back(rs->bookmark(), whole[size_t(r)]);
        }
        // Straight to a row further up, and every row held is in its place.
        rs->setAbsolutePosition(at - 1500);
        EXPECT_EQ(Key(*rs), whole[size_t(at - 1500)]);
        EXPECT_EQ(rs->StoredRowCount(), firstRows) << "no row read from the top";
        const int listed = rs->ListedRowCount();
        for (int r = 0; r < listed; ++r) {
            if (!rs->RowRead(r))
                continue;
            ASSERT_EQ(rs->StoredValue(r, 0).rawInt(), whole[size_t(r)]) << r;
            if (r > 0 && rs->RowRead(r - 1)) {
                ASSERT_LT(rs->StoredBookmark(r - 1), rs->StoredBookmark(r)) << r;
            }
        }
        ASSERT_TRUE(rs->RowRead(at - 1500) && rs->RowRead(at));
        // Back down to the row found and on, then every row.
        rs->setAbsolutePosition(at + 300);
        EXPECT_EQ(Key(*rs), whole[size_t(at + 300)]);
        for (const auto& [mark, key] : marks) {
            rs->setBookmark(mark);
            ASSERT_EQ(Key(*rs), key);
        }
        ExpectReadWholeAsTheList(*rs, whole, 0);
        for (const auto& [mark, key] : marks) {
            rs->setBookmark(mark);
            ASSERT_EQ(Key(*rs), key);
        }
    }
}

// Read backward until the rows meet those read from the top: the list goes on as one, read
// from where the rows read with the row stopped.
TEST_F(PositionedReadTest, RowsReadBackwardMeetTheFirstRowsAndTheListReadsOn)
{
    for (const size_t c : {size_t(0), size_t(3), size_t(8)}) {
        const QString sql = QString::fromLatin1(kStatements[c]);
        SCOPED_TRACE(kStatements[c]);
        const std::vector<int> whole = FullRead(sql);
        const int total = int(whole.size());
        const int at = total / 3;
        auto rs = db->OpenRecordset(sql);
        rs->FindFirst(QStringLiteral("PosID = %1").arg(whole[size_t(at)]));
        ASSERT_EQ(rs->AbsolutePosition(), at);
        tovtest::RowsRead read(db->handle());
        int r = at;
        for (rs->MovePrevious(), --r; !rs->BOF(); rs->MovePrevious(), --r)
            ASSERT_EQ(Key(*rs), whole[size_t(r)]) << r;
        EXPECT_EQ(r, -1);
        EXPECT_LT(read.count(), at + 300) << "each row between read once (the first rows passed over again)";
        EXPECT_FALSE(rs->RowRead(total - 1));
        EXPECT_GE(rs->StoredRowCount(), at) << "one list again";
        rs->MoveLast();
        EXPECT_EQ(Key(*rs), whole.back());
        EXPECT_EQ(rs->AbsolutePosition(), total - 1);
        for (int k = 0; k < total; ++k)
            ASSERT_EQ(rs->StoredValue(k, 0).rawInt(), whole[size_t(k)]) << k;
    }
}

TEST_F(PositionedReadTest, AKeyNotListedMatchesNothingAndLeavesTheRowAsItWas)
{
    const QString filtered = QString::fromLatin1(kStatements[7]);
    for (const int key : {7 * 800 + 3, 999999}) {   // a row filtered out (Grp 3), no row at all
        auto rs = db->OpenRecordset(filtered);
        rs->MoveNext();
        rs->FindFirst(QStringLiteral("PosID = %1").arg(key));
        EXPECT_TRUE(rs->NoMatch()) << key;
        EXPECT_EQ(rs->AbsolutePosition(), 1) << key;
        EXPECT_LT(rs->StoredRowCount(), 1000) << "nothing was read to find that out";
    }
}

TEST_F(PositionedReadTest, OpeningFarDownReadsAboutAPageNotTheRowsBefore)
{
    const QString sql = QString::fromLatin1(kStatements[0]);
    const std::vector<int> whole = FullRead(sql);
    tovtest::RowsRead read(db->handle());
    auto rs = db->OpenRecordset(sql);
    rs->FindFirst(QStringLiteral("PosID = %1").arg(whole[size_t(kPosRows * 93 / 100)]));
    ASSERT_EQ(rs->AbsolutePosition(), kPosRows * 93 / 100);
    EXPECT_EQ(rs->RecordCount(), kPosRows);
    EXPECT_LT(read.count(), 700) << "a page from the top, the row, the count, a page from a few rows up";
    // A few rows up, as a view showing the row shows them, are read with it.
    read.reset();
    for (int up = 0; up < 100; ++up)
        rs->MovePrevious();
    EXPECT_EQ(read.count(), 0);
    // The same find again (a window finds the caller's row twice) reads nothing more.
    rs->FindFirst(QStringLiteral("PosID = %1").arg(whole[size_t(kPosRows * 93 / 100)]));
    EXPECT_EQ(rs->AbsolutePosition(), kPosRows * 93 / 100);
    EXPECT_EQ(read.count(), 0);
}

// A find from the row found far down reads only the rows it passes over: on from the rows read
// with the row, or backward from them a page at a time, never the rows between from the top.
TEST_F(PositionedReadTest, FindsFromTheRowFoundReadOnlyTheRowsTheyPassOver)
{
    const QString sql = QString::fromLatin1(kStatements[0]);
    const std::vector<int> whole = FullRead(sql);
    const int at = kPosRows * 93 / 100;
    const auto keyAt = [&whole](int row) { return QStringLiteral("PosID = %1").arg(whole[size_t(row)]); };
    struct Case {
        const char* name;
        bool forward;
        int target;      // the row the criteria match; -1 for one before the start of a FindNext
        int found;       // -1: no match
        int mostRead;
    };
    const Case cases[] = {
        // A read on past the first page of rows read with the row passes over that page again.
        {"FindNext past the rows read with the row", true, at + 300, at + 300, kPosRows - (at - 128)},
        {"FindNext matching nothing after the row", true, -1, -1, kPosRows - (at - 128)},
        {"FindPrevious among the rows read above the row", false, at - 100, at - 100, 0},
        {"FindPrevious into the rows between", false, at - 600, at - 600, 3 * 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rs = db->OpenRecordset(sql);
        rs->FindFirst(keyAt(at));
        ASSERT_EQ(rs->AbsolutePosition(), at);
        tovtest::RowsRead read(db->handle());
        const QString criteria = keyAt(c.target < 0 ? at - 5 : c.target);
        if (c.forward)
            rs->FindNext(criteria);
        else
            rs->FindPrevious(criteria);
        EXPECT_EQ(rs->NoMatch(), c.found < 0);
        EXPECT_EQ(rs->AbsolutePosition(), c.found < 0 ? at : c.found);
        EXPECT_LE(read.count(), c.mostRead);
        // The list is whole and in order once the rest is read.
        ExpectReadWholeAsTheList(*rs, whole, 0);
    }
}

// What each call leaves (the current row or none, its place, the count, and what the call
// itself tells) on a list found far down and on the same list read whole.
TEST_F(PositionedReadTest, EveryOtherCallBehavesAsOnTheListReadWhole)
{
    const QString sql = QString::fromLatin1(kStatements[0]);
    const std::vector<int> whole = FullRead(sql);
    const int at = kPosRows * 93 / 100;
    const QString find = QStringLiteral("PosID = %1").arg(whole[size_t(at)]);
    using Call = std::function<QString(dao::Recordset&, dao::Bookmark early)>;
    const std::vector<std::pair<const char*, Call>> calls = {
        {"MoveFirst", [](dao::Recordset& rs, dao::Bookmark) { rs.MoveFirst(); return QString(); }},
        {"MoveLast", [](dao::Recordset& rs, dao::Bookmark) { rs.MoveLast(); return QString(); }},
        {"MovePrevious twice", [](dao::Recordset& rs, dao::Bookmark) { rs.MovePrevious(); rs.MovePrevious(); return QString(); }},
        {"MoveNext", [](dao::Recordset& rs, dao::Bookmark) { rs.MoveNext(); return QString(); }},
        {"MovePrevious across the rows between", [at](dao::Recordset& rs, dao::Bookmark) {
             rs.setAbsolutePosition(at - 128);   // the first row read with the row found
             rs.MovePrevious();
             rs.MovePrevious();
             return rs.Fields(QStringLiteral("Name")).Value().text();
         }},
        {"MoveNext past the rows read with it", [](dao::Recordset& rs, dao::Bookmark) {
             for (int i = 0; i < 400; ++i)
                 rs.MoveNext();
             return rs.Fields(QStringLiteral("Name")).Value().text();
         }},
        {"FindNext", [](dao::Recordset& rs, dao::Bookmark) { rs.FindNext(QStringLiteral("Grp = 2")); return QString::number(rs.NoMatch()); }},
        {"FindPrevious", [](dao::Recordset& rs, dao::Bookmark) { rs.FindPrevious(QStringLiteral("Grp = 2")); return QString::number(rs.NoMatch()); }},
        {"FindLast", [](dao::Recordset& rs, dao::Bookmark) { rs.FindLast(QStringLiteral("Grp = 2")); return QString::number(rs.NoMatch()); }},
        {"FindFirst of another field", [](dao::Recordset& rs, dao::Bookmark) { rs.FindFirst(QStringLiteral("Grp = 4")); return QString(); }},
        {"bookmark of a row before", [](dao::Recordset& rs, dao::Bookmark early) { rs.setBookmark(early); return QString(); }},
        {"AbsolutePosition into the rows between", [](dao::Recordset& rs, dao::Bookmark) { rs.setAbsolutePosition(3000); return QString(); }},
        {"Edit and Update", [](dao::Recordset& rs, dao::Bookmark) {
             rs.Edit();
             rs.Fields(QStringLiteral("Grp")).setValue(vb::Variant(int32_t(99)));
             rs.Update();
             rs.MoveNext();
             rs.MovePrevious();
             return rs.Fields(QStringLiteral("Grp")).Value().text();
         }},
        {"Delete", [](dao::Recordset& rs, dao::Bookmark) {
             rs.Delete();
             rs.MoveNext();
             return QString::number(rs.RecordCount());
         }},
        {"AddNew and Update", [](dao::Recordset& rs, dao::Bookmark) {
             rs.AddNew();
             rs.Fields(QStringLiteral("Name")).setValue(vb::Variant(QStringLiteral("Added")));
             rs.Update();
             rs.MoveLast();
             return rs.Fields(QStringLiteral("Name")).Value().text() + u' ' + QString::number(rs.RecordCount());
         }},
        {"Clone", [](dao::Recordset& rs, dao::Bookmark) {
             auto copy = rs.Clone();
             QStringList keys;
             for (copy->MoveFirst(); !copy->EOF_(); copy->MoveNext())
                 keys << copy->Fields(0).Value().text();
             copy->setBookmark(rs.bookmark());
             return QString::number(qHash(keys.join(u','))) + u' ' + copy->Fields(0).Value().text();
         }},
        {"Requery", [](dao::Recordset& rs, dao::Bookmark) { rs.Requery(); return QString(); }},
        // After rows far above the row were read backward.
        {"bookmark of a row read backward, used from the first row", [at](dao::Recordset& rs, dao::Bookmark) {
             rs.setAbsolutePosition(at - 900);
             const dao::Bookmark b = rs.bookmark();
             rs.MovePrevious();
             rs.MoveFirst();
             rs.setBookmark(b);
             return rs.Fields(QStringLiteral("Name")).Value().text();
         }},
        {"Edit a row read backward", [at](dao::Recordset& rs, dao::Bookmark) {
             rs.setAbsolutePosition(at - 700);
             rs.Edit();
             rs.Fields(QStringLiteral("Grp")).setValue(vb::Variant(int32_t(99)));
             rs.Update();
             rs.MovePrevious();
             rs.MoveNext();
             return rs.Fields(QStringLiteral("Grp")).Value().text();
         }},
        {"Delete a row read backward", [at](dao::Recordset& rs, dao::Bookmark) {
             rs.setAbsolutePosition(at - 700);
             rs.Delete();
             rs.MovePrevious();
             return QString::number(rs.RecordCount()) + u' ' + rs.Fields(QStringLiteral("Name")).Value().text();
         }},
        {"FindPrevious and FindNext from a row read backward", [at](dao::Recordset& rs, dao::Bookmark) {
             rs.setAbsolutePosition(at - 700);
             rs.FindPrevious(QStringLiteral("Grp = 2"));
             const QString previous = QString::number(rs.AbsolutePosition());
             rs.setAbsolutePosition(at - 650);
             rs.FindNext(QStringLiteral("Grp = 3"));
             return previous + u' ' + QString::number(rs.NoMatch());
         }},
        {"FindPrevious of rows far up, then FindNext", [](dao::Recordset& rs, dao::Bookmark) {
             QString places;
             for (const int key : {7, 4000, 5990}) {
                 rs.FindPrevious(QStringLiteral("PosID = %1").arg(key));
                 places += QString::number(rs.NoMatch()) + u'@' + QString::number(rs.AbsolutePosition()) + u' ';
             }
             rs.FindNext(QStringLiteral("Grp = 2"));
             return places + QString::number(rs.AbsolutePosition());
         }},
        {"FindNext matching nothing, then FindPrevious", [](dao::Recordset& rs, dao::Bookmark) {
             rs.FindNext(QStringLiteral("PosID = 0"));
             const QString none = QString::number(rs.NoMatch());
             rs.FindPrevious(QStringLiteral("Grp = 6"));
             return none + u' ' + QString::number(rs.NoMatch());
         }},
        {"FindFirst from a row read backward", [at](dao::Recordset& rs, dao::Bookmark) {
             rs.setAbsolutePosition(at - 800);
             rs.FindFirst(QStringLiteral("Grp = 5"));
             return QString::number(rs.AbsolutePosition());
         }},
        {"MoveLast and Clone after reading backward", [at](dao::Recordset& rs, dao::Bookmark) {
             rs.setAbsolutePosition(at - 1000);
             rs.MoveLast();
             auto copy = rs.Clone();
             copy->setAbsolutePosition(at - 999);
             return copy->Fields(0).Value().text() + u' ' + QString::number(copy->RecordCount());
         }},
        {"Requery after reading backward", [at](dao::Recordset& rs, dao::Bookmark) {
             rs.setAbsolutePosition(at - 1000);
             rs.Requery();
             rs.setAbsolutePosition(at - 1000);
             return rs.Fields(0).Value().text();
         }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        QString outcomes[2];
        for (const bool positioned : {true, false}) {
            // Each on a file of its own: the calls that write change it.
            QTemporaryDir own;
            const QString file = own.filePath(QStringLiteral("pos.db"));
            CreateDatabase(file, kPosSchema);
            auto fileDb = dao::Database::Open(file);
            auto rs = fileDb->OpenRecordset(sql);
            rs->setAbsolutePosition(10);
            const dao::Bookmark early = rs->bookmark();
            if (!positioned)
                rs->ReadAllRows();
            rs->FindFirst(find);
            ASSERT_EQ(rs->AbsolutePosition(), at);
            ASSERT_EQ(rs->StillReading(), positioned);
            const QString told = call(*rs, early);
            const bool onRow = !rs->BOF() && !rs->EOF_();
            outcomes[positioned ? 0 : 1] = told + QStringLiteral(" | ")
                                           + (onRow ? QString::number(Key(*rs)) + u'@' + QString::number(rs->AbsolutePosition())
                                                    : QStringLiteral("no row"))
                                           + QStringLiteral(" of ") + QString::number(rs->RecordCount());
            rs.reset();
            fileDb.reset();
        }
        EXPECT_EQ(outcomes[0], outcomes[1]);
    }
}

TEST_F(PositionedReadTest, AnotherProgramWritingMeanwhileChangesNothingTheListShows)
{
    const QString sql = QString::fromLatin1(kStatements[2]);
    const std::vector<int> whole = FullRead(sql);
    const int at = kPosRows * 93 / 100;
    auto rs = db->OpenRecordset(sql);
    tovtest::OtherProgram other(path);
    // Rows that would come before and after the row, and rows before it gone.
    ASSERT_TRUE(other.save("INSERT INTO tblPos (Name, Grp) VALUES ('Early', -1), ('Late', 9);"
                           "DELETE FROM tblPos WHERE PosID % 7 = 3 AND PosID < 3000;"));
    rs->FindFirst(QStringLiteral("PosID = %1").arg(whole[size_t(at)]));
    ASSERT_EQ(rs->AbsolutePosition(), at);
    EXPECT_EQ(rs->RecordCount(), kPosRows);
    // Up from the row, through rows read backward.
    for (int r = at - 1; r >= at - 800; --r) {
        rs->MovePrevious();
        ASSERT_EQ(Key(*rs), whole[size_t(r)]) << r;
    }
    EXPECT_LT(rs->StoredRowCount(), at - 800) << "read backward";
    rs->MoveFirst();
    for (int r = 0; r < kPosRows; ++r, rs->MoveNext())
        ASSERT_EQ(Key(*rs), whole[size_t(r)]) << r;
    EXPECT_TRUE(rs->EOF_());
}

} // namespace
} // namespace daotest
