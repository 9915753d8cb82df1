// Lists read beside one another: a long list keeps the rows of its opening on a connection of
// its own, so neither another list nor a write reads it to its end; the program's own writes
// are seen by every list opened after them (inside a transaction too); the connections go when
// the lists are done, and a file moved or replaced under the program is still read through the
// connection that opened it.
#include "LongListFixture.h"

#include "platform/dao/Connection.h"
#include "support/OtherProgram.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <cstdio>

namespace daotest {
namespace {

using ListReadersTest = LongListTest;

QStringList Walked(dao::Recordset& rs)
{
    QStringList walked;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
        walked << rs.Fields(QStringLiteral("Name")).Value().text();
    return walked;
}

TEST_F(ListReadersTest, AnotherListAndWritesReadNoneOfAListStillBeingRead)
{
    auto first = db->OpenRecordset(kByName);
    ASSERT_TRUE(first->StillReading());
    const int stored = first->StoredRowCount();
    const QString byNumber = QStringLiteral("SELECT ManyID, Name, N FROM tblMany ORDER BY N DESC");
    db->OpenRecordset(byNumber)->Close();   // its shape known, as a list shown before
    std::unique_ptr<dao::Recordset> second;
    {
        tovtest::RowsRead read(db->handle());
        second = db->OpenRecordset(byNumber);
        EXPECT_EQ(read.count(), second->StoredRowCount()) << "the new list's first rows, nothing of the other";
        read.reset();
        db->Execute(QStringLiteral("UPDATE tblMany SET Name = 'Changed' WHERE N <= 10"));
        db->BeginTrans();
        db->Execute(QStringLiteral("DELETE FROM tblMany WHERE N > 4990"));
        db->CommitTrans();
        EXPECT_EQ(read.count(), 0) << "a write reads no list";
    }
    EXPECT_TRUE(first->StillReading());
    EXPECT_TRUE(second->StillReading());
    EXPECT_EQ(first->StoredRowCount(), stored);
    // Each keeps the rows of its own opening.
    EXPECT_EQ(first->RecordCount(), kRows);
    EXPECT_EQ(Walked(*first), names);
    EXPECT_EQ(second->RecordCount(), kRows);
    EXPECT_EQ(second->Fields(QStringLiteral("N")).Value().text(), "5000");
    second->MoveLast();
    EXPECT_EQ(second->Fields(QStringLiteral("Name")).Value().text(), QStringLiteral("Name %1").arg(7919 % 5003, 5, 10, QLatin1Char('0')));
    EXPECT_EQ(db->OpenRecordset(kByName)->RecordCount(), kRows - 10);
}

// What the program wrote is in every list opened after it: once committed, and inside a
// transaction (which only the program's connection sees) for the lists opened in it.
TEST_F(ListReadersTest, TheProgramsWritesAreInTheListsOpenedAfterThem)
{
    auto shown = db->OpenRecordset(kByName);
    ASSERT_TRUE(shown->StillReading());
    db->Execute(QStringLiteral("UPDATE tblMany SET Name = 'Aa saved' WHERE N = 1"));
    shown->Requery();
    EXPECT_EQ(shown->Fields(QStringLiteral("Name")).Value().text(), "Aa saved");

    auto before = db->OpenRecordset(kByName);
    db->BeginTrans();
    db->Execute(QStringLiteral("INSERT INTO tblMany (Name, N) VALUES ('Aa inside', 0)"));
    shown->Requery();
    EXPECT_EQ(shown->Fields(QStringLiteral("Name")).Value().text(), "Aa inside");
    EXPECT_EQ(shown->RecordCount(), kRows + 1);
    auto inside = db->OpenRecordset(kByName);
    EXPECT_EQ(inside->RecordCount(), kRows + 1);
    db->Rollback();
    EXPECT_EQ(inside->RecordCount(), kRows + 1) << "the rows as of its opening, read before the rollback";
    EXPECT_FALSE(inside->StillReading());
    EXPECT_EQ(before->RecordCount(), kRows);
    EXPECT_EQ(before->Fields(QStringLiteral("Name")).Value().text(), "Aa saved");
    shown->Requery();
    EXPECT_EQ(shown->RecordCount(), kRows);
}

// A statement that asks the connection about itself is answered by the program's connection.
TEST_F(ListReadersTest, TheKeyJustGivenIsReadFromTheProgramsConnection)
{
    db->Execute(QStringLiteral("INSERT INTO tblMany (Name, N) VALUES ('New', 0)"));
    auto rs = db->OpenRecordset(QStringLiteral("SELECT last_insert_rowid() AS ManyID, changes() AS Changed"));
    EXPECT_EQ(Render(rs->Fields(QStringLiteral("ManyID")).Value()), QString::number(kRows + 1));
    EXPECT_EQ(Render(rs->Fields(QStringLiteral("Changed")).Value()), "1");
}

// The list's own edits, deletions and additions while it is still being read: each row once,
// a new one after the last.
TEST_F(ListReadersTest, EditsOfAListStillBeingReadKeepEachRowOnce)
{
    auto rs = db->OpenRecordset(kByName);
    rs->setAbsolutePosition(5);
    rs->Edit();
    rs->Fields(QStringLiteral("Name")).setValue(vb::Variant(QStringLiteral("Zz edited")));
    rs->Update();
    rs->MoveNext();
    rs->Delete();
    ASSERT_TRUE(rs->StillReading());
    rs->AddNew();
    rs->Fields(QStringLiteral("Name")).setValue(vb::Variant(QStringLiteral("Aa added")));
    rs->Update();

    QStringList expected = names;
    expected[5] = QStringLiteral("Zz edited");
    expected.removeAt(6);
    expected << QStringLiteral("Aa added");
    EXPECT_EQ(rs->RecordCount(), kRows);
    EXPECT_EQ(Walked(*rs), expected);
}

// Another program writes while lists are open, and the program writes with no wait allowed:
// no list's read holds either up. At the program's end the lists' connections close with the
// program's, so the write-ahead log is folded into the file and removed.
TEST_F(ListReadersTest, NoListHoldsUpAWriteAndAllCloseAtTheEnd)
{
    std::vector<std::unique_ptr<dao::Recordset>> lists;
    for (int i = 0; i < 3; ++i)
        lists.push_back(db->OpenRecordset(kByName));
    ASSERT_TRUE(tovtest::OtherProgram(path).save("INSERT INTO tblMany (Name, N) VALUES ('Aa other', 0);"));
    sqlite3_busy_timeout(db->handle(), 0);
    EXPECT_EQ(db->Execute(QStringLiteral("DELETE FROM tblMany WHERE N > 4000")), 1000);
    for (auto& rs : lists) {
        EXPECT_TRUE(rs->StillReading());
        EXPECT_EQ(rs->RecordCount(), kRows);
    }
    EXPECT_EQ(db->OpenRecordset(kByName)->RecordCount(), kRows - 1000 + 1);

    dao::Database::CloseAll();
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
    EXPECT_EQ(ErrorOf([&] { lists[0]->MoveLast(); }), 3420);
    lists.clear();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(raw, "SELECT count(*) FROM tblMany", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), kRows - 1000 + 1);
    sqlite3_finalize(count);
    sqlite3_close(raw);
}

TEST_F(ListReadersTest, ConnectionsGoWhenTheListsAreDone)
{
    const auto conn = dao::Connection::Open(path);
    EXPECT_EQ(conn->readersOpen(), 0);
    auto closed = db->OpenRecordset(kByName);
    auto readToEnd = db->OpenRecordset(kByName);
    auto requeried = db->OpenRecordset(kByName);
    auto dropped = db->OpenRecordset(kByName);
    EXPECT_EQ(conn->readersOpen(), 4);
    closed->Close();
    readToEnd->MoveLast();
    requeried->Requery();
    dropped.reset();
    EXPECT_EQ(conn->readersOpen(), 3) << "the requeried list's and two kept for the next lists";
    requeried->Close();
    EXPECT_EQ(conn->readersOpen(), 2);
    // A short list reads on a kept one and gives it back.
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("SELECT Name FROM tblMany WHERE N < 5"))->RecordCount(), 4);
    EXPECT_EQ(conn->readersOpen(), 2);
    db.reset();
    EXPECT_EQ(conn->readersOpen(), 2) << "while the connection is open";
    dao::Database::CloseAll();
    EXPECT_EQ(conn->readersOpen(), 0);
}

// The program's functions are known to the statements of every list, those of the connection
// kept for the next list included, and their errors reach the caller with their own number.
TEST_F(ListReadersTest, TheProgramsFunctionsWorkInEveryList)
{
    db->OpenRecordset(QStringLiteral("SELECT Name FROM tblMany WHERE N < 5"))->Close();
    db->DefineFunction(QStringLiteral("Doubled"), 1, [](const std::vector<vb::Variant>& a) {
        if (vb::CDbl(a[0]) > 4999)
            vb::Raise(6);
        return vb::Variant(vb::CDbl(a[0]) * 2);
    });
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Doubled(N) AS D FROM tblMany WHERE N < 5000 ORDER BY N"));
    EXPECT_EQ(Render(rs->Fields(QStringLiteral("D")).Value()), "2");
    EXPECT_EQ(rs->RecordCount(), kRows - 1);
    EXPECT_EQ(ErrorOf([&] { db->OpenRecordset(QStringLiteral("SELECT Doubled(N) FROM tblMany ORDER BY N DESC")); }), 6);
}

// The file moved, deleted or replaced under the program: the lists opened afterwards still read
// the file the program opened, never the one now at its name, and writes are refused.
TEST_F(ListReadersTest, AFileGoneFromItsNameIsStillReadThroughTheProgramsConnection)
{
    enum class Gone { Moved, Deleted, Replaced };
    for (const Gone gone : {Gone::Moved, Gone::Deleted, Gone::Replaced}) {
        SCOPED_TRACE(int(gone));
        const QString file = dir.filePath(QStringLiteral("gone%1.db").arg(int(gone)));
        CreateDatabase(file, kLongSchema);
        auto opened = dao::Database::Open(file);
        auto conn = dao::Connection::Open(file);
        const QString other = file + QStringLiteral(".other");
        if (gone == Gone::Moved) {
            ASSERT_TRUE(QFile::rename(file, other));
        } else if (gone == Gone::Deleted) {
            ASSERT_TRUE(QFile::remove(file));
        }
        if (gone == Gone::Replaced) {
            CreateDatabase(other, "CREATE TABLE tblMany (ManyID INTEGER PRIMARY KEY, Name TEXT, N INTEGER);");
            ASSERT_TRUE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()) == 0);
        }
        auto rs = opened->OpenRecordset(kByName);
        EXPECT_EQ(conn->readersOpen(), 0);
        EXPECT_EQ(rs->RecordCount(), kRows);
        EXPECT_EQ(Walked(*rs), names);
        EXPECT_EQ(ErrorOf([&] { opened->Execute(QStringLiteral("DELETE FROM tblMany")); }), 3024);
    }
}

} // namespace
} // namespace daotest
