// A list longer than the rows a recordset reads when it opens: counts, positions, moves, finds and
// bookmarks are those of the whole list, and the rows stay those of the moment of opening
// whatever is written afterwards, by the program or by another one.
#include "LongListFixture.h"

#include "platform/dao/Recordset.h"
#include "support/OtherProgram.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <algorithm>

namespace daotest {
namespace {

TEST_F(LongListTest, OpensWithItsFirstRowsAndCountsMovesAndPositionsCoverTheWholeList)
{
    auto rs = db->OpenRecordset(kByName);
    EXPECT_TRUE(rs->StillReading());
    EXPECT_LT(rs->StoredRowCount(), kRows) << "a long list opens with its first rows only";
    EXPECT_EQ(rs->AbsolutePosition(), 0);
    EXPECT_EQ(Name(*rs), names[0]);

    rs->setAbsolutePosition(3000);
    EXPECT_EQ(Name(*rs), names[3000]);
    const dao::Bookmark at3000 = rs->bookmark();
    rs->MoveFirst();
    rs->setBookmark(at3000);
    EXPECT_EQ(rs->AbsolutePosition(), 3000);

    EXPECT_EQ(rs->RecordCount(), kRows);
    rs->MoveLast();
    EXPECT_FALSE(rs->StillReading());
    EXPECT_EQ(rs->AbsolutePosition(), kRows - 1);
    EXPECT_EQ(Name(*rs), names.last());
    rs->MoveNext();
    EXPECT_TRUE(rs->EOF_());
    EXPECT_EQ(ErrorOf([&] { rs->setAbsolutePosition(kRows); }), 3001);
}

TEST_F(LongListTest, WalkingWithMoveNextReadsEveryRowInOrder)
{
    auto rs = db->OpenRecordset(kByName, dao::RecordsetType::Snapshot);
    QStringList walked;
    while (!rs->EOF_()) {
        walked << Name(*rs);
        EXPECT_EQ(rs->AbsolutePosition(), walked.size() - 1);
        rs->MoveNext();
    }
    EXPECT_EQ(walked, names);
    rs->MovePrevious();
    EXPECT_EQ(Name(*rs), names.last());
}

TEST_F(LongListTest, FindsReadOnUntilARowMatches)
{
    auto rs = db->OpenRecordset(kByName);
    rs->FindFirst(QStringLiteral("Name = '%1'").arg(names[4200]));
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->AbsolutePosition(), 4200);

    // The last five keys: FindNext goes forward through the rows still to be read.
    const auto reopened = db->OpenRecordset(kByName);
    QList<int> positions;
    reopened->FindFirst(QStringLiteral("N > 4995"));
    while (!reopened->NoMatch()) {
        positions << reopened->AbsolutePosition();
        reopened->FindNext(QStringLiteral("N > 4995"));
    }
    EXPECT_EQ(positions.size(), 5);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_EQ(reopened->AbsolutePosition(), positions.last()) << "a failed find keeps the row";

    // The rows of N = 1 and N = 2: FindLast reads the whole list, FindPrevious goes back.
    const auto nameOf = [](int n) { return QStringLiteral("Name %1").arg((n * 7919) % 5003, 5, 10, QLatin1Char('0')); };
    const int first = int(std::min(names.indexOf(nameOf(1)), names.indexOf(nameOf(2))));
    const int second = int(std::max(names.indexOf(nameOf(1)), names.indexOf(nameOf(2))));
    auto last = db->OpenRecordset(kByName);
    last->FindLast(QStringLiteral("N < 3"));
    EXPECT_EQ(last->AbsolutePosition(), second);
    last->FindPrevious(QStringLiteral("N < 3"));
    EXPECT_EQ(last->AbsolutePosition(), first);

    auto none = db->OpenRecordset(kByName);
    none->FindFirst(QStringLiteral("Name = 'nobody'"));
    EXPECT_TRUE(none->NoMatch());
    EXPECT_EQ(none->AbsolutePosition(), 0);
}

// The count of a list still being read comes from SQLite, not from reading the rows: it reads
// none of them, and it is the number of rows the list gives when read to its end.
TEST_F(LongListTest, ACountReadsNoRowsAndIsTheNumberOfRowsTheListGives)
{
    auto rs = db->OpenRecordset(kByName);
    const int stored = rs->StoredRowCount();
    {
        tovtest::RowsRead read(db->handle());
        EXPECT_FALSE(rs->IsEmpty());
        EXPECT_EQ(read.count(), 0) << "a row in memory says the list is not empty";
        EXPECT_EQ(rs->RecordCount(), kRows);
        EXPECT_EQ(rs->RecordCount(), kRows);
        EXPECT_LE(read.count(), 1) << "only the count's own row";
    }
    EXPECT_TRUE(rs->StillReading());
    EXPECT_EQ(rs->StoredRowCount(), stored);
    // Positions and moves still reach every row.
    rs->setAbsolutePosition(kRows - 1);
    EXPECT_EQ(Name(*rs), names.last());
    rs->MoveLast();
    EXPECT_EQ(rs->StoredRowCount(), kRows);
    EXPECT_EQ(rs->RecordCount(), kRows);

    auto none = db->OpenRecordset(QStringLiteral("SELECT ManyID FROM tblMany WHERE N < 0 ORDER BY Name"));
    EXPECT_TRUE(none->IsEmpty());
    EXPECT_EQ(none->RecordCount(), 0);
}

// Another program adds and removes rows between the opening of the list and its count: the
// count is still that of the rows as of opening, row for row what the list then reads.
TEST_F(LongListTest, ACountAfterAnotherProgramWroteIsThatOfTheRowsAsOfOpening)
{
    sqlite3_stmt* mode = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db->handle(), "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal") << "the program's journal mode";
    sqlite3_finalize(mode);

    auto rs = db->OpenRecordset(kByName);
    rs->setAbsolutePosition(300);      // past the first rows read, not to the end
    ASSERT_TRUE(rs->StillReading());
    tovtest::OtherProgram other(path);
    ASSERT_TRUE(other.save("INSERT INTO tblMany (Name, N) VALUES ('Aardvark', 0), ('Zebra', 0);"
                           "DELETE FROM tblMany WHERE N > 4000;"));
    const int counted = rs->RecordCount();
    EXPECT_EQ(counted, kRows);
    ASSERT_TRUE(rs->StillReading());
    QStringList walked;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
        walked << Name(*rs);
    EXPECT_EQ(walked.size(), counted);
    EXPECT_EQ(walked, names);
    EXPECT_EQ(db->OpenRecordset(kByName)->RecordCount(), kRows - 1000 + 2) << "a list opened now sees the writes";
}

// Statements whose order decides their rows, or whose order takes a bound value: each count
// is the number of rows the statement gives when read to its end.
TEST_F(LongListTest, CountsAreThoseOfTheRowsReadWhateverTheStatementsOrderDoes)
{
    struct Case {
        const char* sql;
        std::vector<vb::Variant> params;
        int rows;
    };
    const Case cases[] = {
        {"SELECT ManyID, Name FROM tblMany ORDER BY Name LIMIT 300", {}, 300},
        {"SELECT ManyID, Name FROM tblMany ORDER BY Name LIMIT 300 OFFSET 4900", {}, 100},
        {"SELECT ManyID, Name FROM tblMany ORDER BY Name LIMIT ?", {vb::Variant(700)}, 700},
        {"SELECT ManyID, Name FROM tblMany WHERE N > ? ORDER BY abs(N - ?), Name", {vb::Variant(1000), vb::Variant(3)}, 4000},
        {"SELECT ManyID, Name FROM (SELECT * FROM tblMany ORDER BY N LIMIT 3000) ORDER BY Name;  ", {}, 3000},
        {"SELECT ManyID, 'x ORDER BY y' AS [order by], Name FROM tblMany -- ORDER BY Name LIMIT 1\n ORDER BY Name", {}, kRows},
        {"SELECT ManyID, row_number() OVER (ORDER BY N) AS R FROM tblMany WHERE N % 2 = 0 ORDER BY R DESC", {}, kRows / 2},
        {"SELECT ManyID FROM tblMany WHERE N <= 1000 UNION ALL SELECT ManyID FROM tblMany ORDER BY 1", {}, kRows + 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        auto rs = db->OpenRecordset(QString::fromUtf8(c.sql), c.params, dao::RecordsetType::Snapshot);
        const int counted = rs->RecordCount();
        EXPECT_EQ(counted, c.rows);
        if (c.rows > 256) {
            EXPECT_TRUE(rs->StillReading()) << "counted without reading the rows";
        }
        rs->ReadAllRows();
        EXPECT_EQ(rs->StoredRowCount(), counted);
    }
}

// Whatever is written after the list opened, it keeps the rows it opened with, as a list read
// whole at opening did: its own edits excepted.
TEST_F(LongListTest, RowsStayThoseOfTheOpeningWhateverIsWrittenAfterwards)
{
    auto rs = db->OpenRecordset(kByName);
    ASSERT_TRUE(rs->StillReading());
    {
        tovtest::RowsRead read(db->handle());
        db->Execute(QStringLiteral("UPDATE tblMany SET Name = 'A' || Name WHERE N > 2500"));
        db->Execute(QStringLiteral("DELETE FROM tblMany WHERE N <= 100"));
        EXPECT_EQ(read.count(), 0) << "a write reads none of the open list";
    }
    EXPECT_TRUE(rs->StillReading());

    // Another program's commit is not seen by a list opened before it, and is by one opened after.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    auto third = db->OpenRecordset(kByName);
    ASSERT_TRUE(third->StillReading());
    RawExec(raw, "INSERT INTO tblMany (Name, N) VALUES ('Aardvark', 0)");
    sqlite3_close(raw);

    EXPECT_EQ(rs->RecordCount(), kRows);
    QStringList walked;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
        walked << Name(*rs);
    EXPECT_EQ(walked, names);
    EXPECT_EQ(third->RecordCount(), kRows - 100);
    EXPECT_EQ(db->OpenRecordset(kByName)->RecordCount(), kRows - 100 + 1);

    // An edit through the list itself while it is being read: the row shows the edit.
    auto edited = db->OpenRecordset(kByName);
    edited->setAbsolutePosition(10);
    edited->Edit();
    edited->Fields(QStringLiteral("Name")).setValue(vb::Variant(QStringLiteral("Edited")));
    edited->Update();
    EXPECT_EQ(Name(*edited), "Edited");
    EXPECT_EQ(edited->RecordCount(), kRows - 100 + 1);
}

TEST_F(LongListTest, ATransactionEndedWhileAListIsReadLeavesTheListWhole)
{
    db->BeginTrans();
    db->Execute(QStringLiteral("DELETE FROM tblMany WHERE N > 4000"));
    auto rs = db->OpenRecordset(kByName);
    ASSERT_TRUE(rs->StillReading());
    db->Rollback();
    EXPECT_EQ(rs->RecordCount(), 4000) << "the rows as they were when the list opened";
    EXPECT_EQ(db->OpenRecordset(kByName)->RecordCount(), kRows);
}

TEST_F(LongListTest, CloneRequeryAndCloseOfAListStillBeingRead)
{
    auto rs = db->OpenRecordset(kByName);
    rs->setAbsolutePosition(700);
    const dao::Bookmark mark = rs->bookmark();
    auto clone = rs->Clone();
    EXPECT_EQ(clone->RecordCount(), kRows);
    clone->setBookmark(mark);
    EXPECT_EQ(Name(*clone), names[700]);

    auto requeried = db->OpenRecordset(kByName);
    requeried->Requery();
    EXPECT_TRUE(requeried->StillReading());
    EXPECT_EQ(requeried->RecordCount(), kRows);

    auto closed = db->OpenRecordset(kByName);
    closed->Close();
    EXPECT_FALSE(closed->StillReading());
    {
        auto dropped = db->OpenRecordset(kByName);
        ASSERT_TRUE(dropped->StillReading());
    }
    // Neither a closed list nor one gone holds anything a write must wait for.
    EXPECT_EQ(db->Execute(QStringLiteral("UPDATE tblMany SET N = N + 1 WHERE N = 1")), 1);
}

// A count taken while the list is read, then a row deleted: the count is that of the rows left,
// before and after the rest are read.
TEST_F(LongListTest, ARowDeletedAfterACountLeavesOneRowLessCounted)
{
    auto rs = db->OpenRecordset(kByName);
    ASSERT_EQ(rs->RecordCount(), kRows);
    rs->setAbsolutePosition(10);
    rs->Delete();
    ASSERT_TRUE(rs->StillReading());
    EXPECT_EQ(rs->RecordCount(), kRows - 1);
    rs->MoveLast();
    EXPECT_EQ(rs->RecordCount(), kRows - 1);
}

} // namespace
} // namespace daotest
