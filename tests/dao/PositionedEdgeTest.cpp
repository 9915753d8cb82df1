// A list found far down by its key, over sort terms and joins that make a row's place hard to
// restate: every row, its place, the count and the rows around it are those of the same list
// read whole, wherever the row sits (first, last, at the edge of reading on, where the rows read
// with it start on a row that a join repeats).
#include "DaoFixture.h"
#include "WholeListChecks.h"

#include "platform/dao/Recordset.h"
#include "support/OtherProgram.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <QFile>
#include <algorithm>
#include <functional>
#include <set>

namespace daotest {
namespace {

constexpr int kItems = 3000;

// Dates repeating (Seen), whole numbers held as REAL (Weight), numbers as text (Code), numbers
// and texts in one untyped column (Misc), a name with a blank in it, a measure often missing
// (Opt), whole numbers past those a double holds exactly (Big); a second table that gives some
// items two rows, others one or none.
const char* const kEdgeSchema = R"sql(
CREATE TABLE tblItem (ItemID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Seen DATE, Weight REAL,
                      Code TEXT, Misc, [Odd Name] INTEGER, Opt REAL, Big INTEGER);
CREATE INDEX idxItem_Name ON tblItem (Name);
CREATE INDEX idxItem_Seen ON tblItem (Seen);
CREATE TABLE tblTag (TagID INTEGER PRIMARY KEY AUTOINCREMENT, ItemID INTEGER, Name TEXT);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)
INSERT INTO tblItem (Name, Seen, Weight, Code, Misc, [Odd Name], Opt, Big)
SELECT printf('%s %04d', CASE i % 2 WHEN 0 THEN 'item' ELSE 'Item' END, (i * 7919) % 3001 / 3),
       date('2020-01-01', printf('+%d days', (i * 37) % 400)),
       CAST((i * 13) % 61 AS REAL),
       CASE WHEN i % 4 = 0 THEN printf('c%d', i % 50) ELSE (i * 17) % 200 END,
       CASE WHEN i % 3 = 0 THEN printf('m%d', i % 40) ELSE (i * 11) % 90 END,
       (i * 29) % 97,
       CASE WHEN i % 6 = 0 THEN NULL ELSE (i * 7) % 83 END, 9007199254740992 + (i * 7) % 11 FROM n;
INSERT INTO tblTag (ItemID, Name) SELECT ItemID, printf('tag %03d', ItemID % 211) FROM tblItem WHERE ItemID % 3 = 0;
INSERT INTO tblTag (ItemID, Name) SELECT ItemID, printf('second %03d', ItemID % 7) FROM tblItem WHERE ItemID % 5 = 0;
)sql";

class PositionedEdgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("edge.db"));
        CreateDatabase(path, kEdgeSchema);
        db = dao::Database::Open(path);
    }

    std::vector<int> FullRead(const QString& sql)
    {
        auto rs = db->OpenRecordset(sql);
        rs->ReadAllRows();
        std::vector<int> keys;
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
            keys.push_back(Key(*rs));
        return keys;
    }

    // The list read whole and a place four fifths down it whose row the row above does not tie.
    struct FarDown {
        std::vector<int> whole;
        int total = 0;
        int at = 0;
    };
    FarDown ReadWholeAndPlace(const QString& sql)
    {
        FarDown far{FullRead(sql), 0, 0};
        far.total = int(far.whole.size());
        far.at = UntiedPlaceFrom(far.whole, far.total * 4 / 5);
        return far;
    }

    static int Key(dao::Recordset& rs) { return int(rs.Fields(QStringLiteral("ItemID")).Value().rawInt()); }
    static int KeyField(dao::Recordset& rs)
    {
        for (int f = 0; f < rs.FieldCount(); ++f)
            if (rs.FieldName(f) == QLatin1String("ItemID"))
                return f;
        return -1;
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<dao::Database> db;
};

struct EdgeCase {
    const char* sql;
    bool readsApart;   // else read on from the top
};

const EdgeCase kEdgeStatements[] = {
    {"SELECT ItemID, Name, Seen FROM tblItem ORDER BY Seen DESC", true},   // dates, ties, backward
    {"SELECT ItemID, Weight FROM tblItem ORDER BY Weight", true},   // whole numbers as REAL
    {"SELECT ItemID, Code FROM tblItem ORDER BY Code", true},   // numbers as text
    {"SELECT ItemID, Misc FROM tblItem ORDER BY Misc DESC", true},   // numbers and texts mixed
    {"SELECT ItemID, Weight, Opt FROM tblItem ORDER BY Abs(Weight - 40), Opt DESC", true},   // an expression; Nulls last
    {"SELECT ItemID, Name FROM tblItem ORDER BY Name COLLATE NOCASE DESC", true},   // a collation of the sort
    {"SELECT ItemID, [Odd Name] FROM tblItem ORDER BY [Odd Name], Name", true},   // a bracketed name
    {"SELECT ItemID, Opt FROM tblItem ORDER BY Opt DESC, Weight ASC", true},   // Nulls, two directions
    {"SELECT ItemID, Name FROM tblItem WHERE Weight < 20 OR Weight > 40 ORDER BY Name", true},   // an OR in the condition
    {"SELECT Name, Seen, ItemID FROM tblItem ORDER BY Weight DESC, Seen", true},   // the key last, unsorted by
    {"SELECT ItemID, Big FROM tblItem ORDER BY Big DESC", false},   // whole numbers past 2^53
    {"SELECT tblItem.ItemID, tblItem.Name, tblTag.Name AS TagName FROM tblItem LEFT JOIN tblTag"
    " ON tblTag.ItemID = tblItem.ItemID ORDER BY tblItem.Name", true},   // a row repeated, tied
    {"SELECT tblItem.ItemID, tblItem.Weight, tblTag.Name AS TagName FROM tblItem LEFT JOIN tblTag"
    " ON tblTag.ItemID = tblItem.ItemID ORDER BY tblItem.Weight, tblTag.Name DESC", true},   // a row repeated, apart
    {"SELECT tblTag.TagID, tblTag.Name AS TagName, tblItem.ItemID, tblItem.Weight FROM tblItem LEFT JOIN tblTag"
    " ON tblTag.ItemID = tblItem.ItemID ORDER BY tblItem.Weight", false},   // the joined table's first
    {"SELECT tblItem.ItemID, tblTag.Name AS Name FROM tblItem LEFT JOIN tblTag"
    " ON tblTag.ItemID = tblItem.ItemID ORDER BY Name", false},   // a name two tables have
};

TEST_F(PositionedEdgeTest, EveryRowAndPlaceAreThoseOfTheListReadWhole)
{
    for (const auto& [statement, readsApart] : kEdgeStatements) {
        const QString sql = QString::fromLatin1(statement);
        SCOPED_TRACE(statement);
        const std::vector<int> whole = FullRead(sql);
        const int total = int(whole.size());
        ASSERT_GT(total, 1500);
        int firstPage = 0;
        {
            auto rs = db->OpenRecordset(sql);
            firstPage = rs->StoredRowCount();
        }
        // The first and last rows, the edge of reading on, far down, and rows whose first row
        // read with them (128 up) is a row the join repeats, or that the join repeats.
        std::set<int> places = {0, total - 1, firstPage + 511, firstPage + 512, firstPage + 513, total / 2, total * 9 / 10};
        int repeatedAbove = 0, repeatedHere = 0;
        for (int r = 1200; r < total && (repeatedAbove < 2 || repeatedHere < 2); ++r) {
            if (whole[size_t(r)] == whole[size_t(r - 1)] && repeatedHere < 2 && (places.insert(r - 1), true))
                ++repeatedHere;
            if ((whole[size_t(r - 128)] == whole[size_t(r - 127)] || whole[size_t(r - 128)] == whole[size_t(r - 129)])
                && repeatedAbove < 2 && whole[size_t(r)] != whole[size_t(r - 1)] && (places.insert(r), true))
                ++repeatedAbove;
        }
        for (const int at : places) {
            if (at < 0 || at >= total)
                continue;
            const int key = whole[size_t(at)];
            const int first = int(std::find(whole.begin(), whole.end(), key) - whole.begin());
            SCOPED_TRACE(QStringLiteral("row %1, key %2").arg(first).arg(key).toStdString());
            auto rs = db->OpenRecordset(sql);
            ASSERT_NO_THROW(rs->FindFirst(QStringLiteral("ItemID = %1").arg(key)));
            ASSERT_FALSE(rs->NoMatch());
            ASSERT_EQ(rs->AbsolutePosition(), first);
            EXPECT_EQ(Key(*rs), key);
            EXPECT_EQ(rs->RecordCount(), total);
            if (readsApart && first >= firstPage + 512) {
                EXPECT_LT(rs->StoredRowCount(), first) << "the rows before it are not read";
            }
            for (int r = first + 1; r < std::min(total, first + 300); ++r) {
                rs->MoveNext();
                ASSERT_EQ(Key(*rs), whole[size_t(r)]) << r;
                ASSERT_EQ(rs->AbsolutePosition(), r);
            }
            rs->setAbsolutePosition(first);
            for (int r = first - 1; r >= std::max(0, first - 140); --r) {
                rs->MovePrevious();
                ASSERT_EQ(Key(*rs), whole[size_t(r)]) << r;
                ASSERT_EQ(rs->AbsolutePosition(), r);
            }
            EXPECT_EQ(rs->RecordCount(), total);
            rs->ReadAllRows();
            ASSERT_EQ(rs->StoredRowCount(), total);
            for (int r = 0; r < total; ++r)
                ASSERT_EQ(rs->StoredValue(r, KeyField(*rs)).rawInt(), whole[size_t(r)]) << r;
        }
    }
}

// Rows above the row read backward from the rows read with it, for each statement: those of the
// list read whole at their places, and where a page read backward ends among the copies of a
// row that a join repeats (whose order among themselves no statement but the list's own
// tells), the rows between still come right once they meet the rows read from the top.
TEST_F(PositionedEdgeTest, RowsReadBackwardAreThoseOfTheListReadWhole)
{
    for (const auto& [statement, readsApart] : kEdgeStatements) {
        if (!readsApart)
            continue;
        const QString sql = QString::fromLatin1(statement);
        SCOPED_TRACE(statement);
        const std::vector<int> whole = FullRead(sql);
        const int total = int(whole.size());
        const auto tied = [&whole](int r) { return whole[size_t(r)] == whole[size_t(r - 1)]; };
        // A row whose rows read with it start 128 up on a row of its own, and whose first page
        // read backward ends among copies of a row when a join repeats rows.
        const bool repeats = std::adjacent_find(whole.begin(), whole.end()) != whole.end();
        int at = total * 4 / 5;
        while (at < total - 1
               && (tied(at) || tied(at - 128) || tied(at - 127) || (repeats && !tied(at - 128 - 256))))
            ++at;
        ASSERT_LT(at, total - 1);
        auto rs = db->OpenRecordset(sql);
        rs->FindFirst(QStringLiteral("ItemID = %1").arg(whole[size_t(at)]));
        ASSERT_EQ(rs->AbsolutePosition(), at);
        const int firstRows = rs->StoredRowCount();
        std::vector<std::pair<dao::Bookmark, int>> marks;
        int endsAmongCopies = 0;   // pages read backward that ended among the copies of a row
        for (int r = at - 1; r >= at - 900; --r) {
            const bool page = !rs->RowRead(r);
            rs->MovePrevious();
            ASSERT_EQ(rs->AbsolutePosition(), r);
            ASSERT_EQ(Key(*rs), whole[size_t(r)]) << r;
            if (r % 37 == 0)
                marks.emplace_back(rs->bookmark(), whole[size_t(r)]);
            int low = r;
            while (page && low > 0 && rs->RowRead(low - 1))
                --low;
            if (page && low > 0 && tied(low))
                ++endsAmongCopies;
        }
        EXPECT_EQ(rs->StoredRowCount(), firstRows) << "read backward, not from the top";
        if (repeats) {
            EXPECT_GT(endsAmongCopies, 0);
        }
        EXPECT_EQ(rs->RecordCount(), total);
        ExpectReadWholeAsTheList(*rs, whole, KeyField(*rs));
        for (const auto& [mark, key] : marks) {
            rs->setBookmark(mark);
            ASSERT_EQ(Key(*rs), key);
        }
    }
}

// Another program deletes the rows where the rows read with the row would start, and adds and
// changes rows before and after it, between the list's opening and the find: the list is still
// that of its opening.
TEST_F(PositionedEdgeTest, WritesOfAnotherProgramAfterTheOpeningChangeNothingTheListShows)
{
    for (const size_t c : {size_t(0), size_t(5), size_t(11), size_t(12)}) {
        const QString sql = QString::fromLatin1(kEdgeStatements[c].sql);
        SCOPED_TRACE(kEdgeStatements[c].sql);
        const auto [whole, total, at] = ReadWholeAndPlace(sql);
        auto rs = db->OpenRecordset(sql);
        tovtest::OtherProgram other(path);
        ASSERT_TRUE(other.save(QStringLiteral("DELETE FROM tblItem WHERE ItemID IN (%1, %2, %3, %4);"
                                              "UPDATE tblItem SET Name = 'a', Weight = -1, Seen = '2030-01-01' WHERE ItemID = %5;"
                                              "INSERT INTO tblItem (Name, Weight, Seen) VALUES ('A', 0, '2019-01-01'), ('zz', 99, '2031-01-01');"
                                              "INSERT INTO tblTag (ItemID, Name) VALUES (%6, 'added');")
                                   .arg(whole[size_t(at - 128)]).arg(whole[size_t(at - 127)]).arg(whole[size_t(at + 1)])
                                   .arg(whole[size_t(at / 2)]).arg(whole[size_t(at - 10)]).arg(whole[size_t(at)])
                                   .toUtf8().constData()));
        rs->FindFirst(QStringLiteral("ItemID = %1").arg(whole[size_t(at)]));
        ASSERT_EQ(rs->AbsolutePosition(), at);
        EXPECT_LT(rs->StoredRowCount(), at) << "read apart";
        EXPECT_EQ(rs->RecordCount(), total);
        rs->setAbsolutePosition(at - 700);   // read backward
        EXPECT_EQ(Key(*rs), whole[size_t(at - 700)]);
        EXPECT_LT(rs->StoredRowCount(), at - 700);
        rs->MoveFirst();
        for (int r = 0; r < total; ++r, rs->MoveNext())
            ASSERT_EQ(Key(*rs), whole[size_t(r)]) << r;
        EXPECT_TRUE(rs->EOF_());
    }
}

// The last row asked for (a grid's Ctrl+End): a long list reads its last page apart, counted in
// its own read, after another program changed the rows at its end; that row, the rows up from it
// (read backward past the page) and every row once the rest is read are those of the list read
// whole at its opening, with bookmarks that keep to their rows (a list that cannot be read apart,
// a key Null in joined rows among them, is read on to its end); a short list and an empty one are
// read on to their end.
TEST_F(PositionedEdgeTest, TheLastRowAndTheRowsUpFromItAreThoseOfTheListReadWhole)
{
    for (const auto& [statement, readsApart] : kEdgeStatements) {
        const QString sql = QString::fromLatin1(statement);
        SCOPED_TRACE(statement);
        const std::vector<int> whole = FullRead(sql);
        const int total = int(whole.size());
        auto rs = db->OpenRecordset(sql);
        tovtest::OtherProgram other(path);
        ASSERT_TRUE(other.save(QStringLiteral("DELETE FROM tblItem WHERE ItemID IN (%1, %2);"
                                              "INSERT INTO tblItem (Name, Weight, Seen, Code, Misc, Opt) VALUES"
                                              " ('zzz', 999, '2040-01-01', 'zz', 'zz', NULL), ('', -9, '1990-01-01', '', 0, -9);")
                                   .arg(whole.back()).arg(whole[size_t(total - 300)])
                                   .toUtf8().constData()));
        ASSERT_EQ(rs->ReadLastRow(), total - 1);
        if (readsApart) {
            EXPECT_LT(rs->StoredRowCount(), 1000) << "the rows before the last page are not read";
        }
        EXPECT_FALSE(rs->MoreRowsAtEnd());
        EXPECT_EQ(rs->ListedRowCount(), total);
        EXPECT_EQ(rs->ReadLastRow(), total - 1) << "asked again";
        rs->setAbsolutePosition(total - 1);
        EXPECT_EQ(Key(*rs), whole.back());
        const dao::Bookmark last = rs->bookmark();
        EXPECT_EQ(rs->RecordCount(), total);
        std::vector<std::pair<dao::Bookmark, int>> marks;
        for (int r = total - 2; r >= total - 600; --r) {
            rs->MovePrevious();
            ASSERT_EQ(rs->AbsolutePosition(), r);
            ASSERT_EQ(Key(*rs), whole[size_t(r)]) << r;
            if (r % 41 == 0)
                marks.emplace_back(rs->bookmark(), whole[size_t(r)]);
        }
        if (readsApart) {
            EXPECT_LT(rs->StoredRowCount(), 1000) << "read backward, not from the top";
        }
        ExpectReadWholeAsTheList(*rs, whole, KeyField(*rs));
        rs->setBookmark(last);
        EXPECT_EQ(rs->AbsolutePosition(), total - 1);
        EXPECT_EQ(Key(*rs), whole.back());
        for (const auto& [mark, key] : marks) {
            rs->setBookmark(mark);
            ASSERT_EQ(Key(*rs), key);
        }
        rs->setBookmark(last);
        rs->MoveNext();
        EXPECT_TRUE(rs->EOF_());
    }
    for (const char* statement : {"SELECT ItemID, Name FROM tblItem WHERE ItemID <= 900 ORDER BY Name",
                                  "SELECT ItemID, Name FROM tblItem WHERE ItemID < 0 ORDER BY Name"}) {
        const QString sql = QString::fromLatin1(statement);
        SCOPED_TRACE(statement);
        const int rows = db->OpenRecordset(sql)->RecordCount();
        auto rs = db->OpenRecordset(sql);
        EXPECT_EQ(rs->ReadLastRow(), rows - 1);
        EXPECT_EQ(rs->StoredRowCount(), rows);
        EXPECT_FALSE(rs->StillReading());
    }
}

// From the row found to the end and past it, as a loop until EOF walks: the rows before it are
// not read for that.
TEST_F(PositionedEdgeTest, WalkingPastTheLastRowReadsNoRowBetween)
{
    for (const size_t c : {size_t(0), size_t(12)}) {
        const QString sql = QString::fromLatin1(kEdgeStatements[c].sql);
        SCOPED_TRACE(kEdgeStatements[c].sql);
        const auto [whole, total, at] = ReadWholeAndPlace(sql);
        auto rs = db->OpenRecordset(sql);
        rs->FindFirst(QStringLiteral("ItemID = %1").arg(whole[size_t(at)]));
        ASSERT_EQ(rs->AbsolutePosition(), at);
        int r = at;
        for (; !rs->EOF_(); rs->MoveNext(), ++r)
            ASSERT_EQ(Key(*rs), whole[size_t(r)]) << r;
        EXPECT_EQ(r, total);
        EXPECT_THROW(rs->setAbsolutePosition(total), vb::Error);
        EXPECT_LT(rs->StoredRowCount(), at) << "the rows between are not read";
        rs->MovePrevious();
        EXPECT_EQ(Key(*rs), whole.back());
        EXPECT_EQ(rs->RecordCount(), total);
    }
}

// What each call leaves on a list found far down (its rows between unread) and on the same list
// read whole: the call's own answer, the current row and its place, and the count.
TEST_F(PositionedEdgeTest, CallsAcrossTheRowsBetweenBehaveAsOnTheListReadWhole)
{
    const QString sql = QString::fromLatin1(kEdgeStatements[12].sql);   // a join that repeats rows
    const std::vector<int> whole = FullRead(sql);
    const int total = int(whole.size());
    int at = total * 7 / 10;
    while (whole[size_t(at)] == whole[size_t(at - 1)])
        ++at;
    const auto keyAt = [&whole](int r) { return QStringLiteral("ItemID = %1").arg(whole[size_t(r)]); };
    const auto here = [](dao::Recordset& rs) {
        return rs.BOF() || rs.EOF_() ? QStringLiteral("no row")
                                     : QString::number(Key(rs)) + u'@' + QString::number(rs.AbsolutePosition());
    };
    using Call = std::function<QString(dao::Recordset&)>;
    const std::vector<std::pair<const char*, Call>> calls = {
        {"bookmark read apart, used once every row is in", [&](dao::Recordset& rs) {
             rs.setAbsolutePosition(at + 20);
             const dao::Bookmark b = rs.bookmark();
             rs.ReadAllRows();
             rs.MoveFirst();
             rs.setBookmark(b);
             return here(rs);
         }},
        {"bookmark read apart, used from the first row", [&](dao::Recordset& rs) {
             rs.setAbsolutePosition(at - 100);
             const dao::Bookmark b = rs.bookmark();
             rs.MoveFirst();
             rs.setBookmark(b);
             return here(rs);
         }},
        {"bookmark between, taken after, used on", [&](dao::Recordset& rs) {
             rs.setAbsolutePosition(at / 2);
             const dao::Bookmark b = rs.bookmark();
             rs.setAbsolutePosition(at + 5);
             const dao::Bookmark c = rs.bookmark();
             rs.setBookmark(b);
             const QString first = here(rs);
             rs.setBookmark(c);
             return first + u' ' + here(rs);
         }},
        {"FindFirst of a row between", [&](dao::Recordset& rs) { rs.FindFirst(keyAt(at / 2)); return here(rs); }},
        {"FindFirst of a row read apart", [&](dao::Recordset& rs) { rs.FindFirst(keyAt(at + 60)); return here(rs); }},
        {"FindFirst of a row after those read", [&](dao::Recordset& rs) { rs.FindFirst(keyAt(total - 3)); return here(rs); }},
        {"FindFirst of a row read first", [&](dao::Recordset& rs) { rs.FindFirst(keyAt(4)); return here(rs); }},
        {"FindNext past the rows read apart", [&](dao::Recordset& rs) {
             rs.FindNext(keyAt(total - 40));
             return QString::number(rs.NoMatch()) + u' ' + here(rs);
         }},
        {"FindPrevious into the rows between", [&](dao::Recordset& rs) {
             rs.FindPrevious(keyAt(at / 3));
             return QString::number(rs.NoMatch()) + u' ' + here(rs);
         }},
        {"the same find after moving", [&](dao::Recordset& rs) {
             rs.MoveFirst();
             rs.FindFirst(keyAt(at));
             return here(rs);
         }},
        {"Delete a row after the rows read apart", [&](dao::Recordset& rs) {
             rs.setAbsolutePosition(at + 400);
             rs.Delete();
             rs.MoveNext();
             return here(rs) + u' ' + QString::number(rs.RecordCount());
         }},
        {"Edit a row read apart", [&](dao::Recordset& rs) {
             rs.setAbsolutePosition(at + 3);
             rs.Edit();
             rs.Fields(QStringLiteral("Weight")).setValue(vb::Variant(int32_t(7)));
             rs.Update();
             const QString edited = here(rs) + u' ' + rs.Fields(QStringLiteral("Weight")).Value().text();
             rs.MoveFirst();
             rs.FindFirst(keyAt(at));
             return edited + u' ' + here(rs);
         }},
        {"AddNew", [&](dao::Recordset& rs) {
             rs.AddNew();
             rs.Fields(QStringLiteral("Weight")).setValue(vb::Variant(int32_t(1)));
             rs.Update();
             rs.MoveLast();
             return here(rs) + u' ' + QString::number(rs.RecordCount());
         }},
        {"Requery", [&](dao::Recordset& rs) {
             rs.Requery();
             rs.FindFirst(keyAt(at + 1));
             return here(rs) + u' ' + QString::number(rs.RecordCount());
         }},
        {"MoveLast and back", [&](dao::Recordset& rs) {
             rs.MoveLast();
             const QString last = here(rs);
             rs.setAbsolutePosition(at - 129);
             return last + u' ' + here(rs);
         }},
        {"Clone", [&](dao::Recordset& rs) {
             auto copy = rs.Clone();
             copy->setBookmark(rs.bookmark());
             return here(*copy) + u' ' + QString::number(copy->RecordCount());
         }},
        {"Close", [&](dao::Recordset& rs) {
             rs.Close();
             return QStringLiteral("closed");
         }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        QString outcomes[2];
        for (const bool positioned : {true, false}) {
            QTemporaryDir own;
            const QString file = own.filePath(QStringLiteral("edge.db"));
            ASSERT_TRUE(QFile::copy(path, file));
            auto fileDb = dao::Database::Open(file);
            auto rs = fileDb->OpenRecordset(sql);
            if (!positioned)
                rs->ReadAllRows();
            rs->FindFirst(keyAt(at));
            ASSERT_EQ(rs->AbsolutePosition(), at);
            ASSERT_EQ(rs->StillReading(), positioned);
            ASSERT_NO_THROW(outcomes[positioned ? 0 : 1] = call(*rs));
            if (name != std::string("Close"))
                outcomes[positioned ? 0 : 1] += QStringLiteral(" | ") + here(*rs) + QStringLiteral(" of ") + QString::number(rs->RecordCount());
        }
        EXPECT_EQ(outcomes[0], outcomes[1]);
    }
}

} // namespace
} // namespace daotest
