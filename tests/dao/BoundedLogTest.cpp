// A long list holds its read only while the write-ahead log stays short: once another program's
// writes have made the log longer than the bound, the list lets go of its read (so that SQLite can
// start the log over) and reads on later from its last row held, in its order, each row once.
#include "LongListFixture.h"

#include "platform/dao/Connection.h"
#include "support/OtherProgram.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QSet>
#include <QTest>

namespace daotest {
namespace {

using BoundedLogTest = LongListTest;

constexpr qint64 kMiB = 1 << 20;

// Every row of the list walked from its first: each key once, the names in the list's order.
struct Walk {
    QStringList names;
    int keys = 0;
    bool eachKeyOnce = true;
};

Walk Walked(dao::Recordset& rs)
{
    Walk walk;
    QSet<QString> keys;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        walk.names << rs.Fields(QStringLiteral("Name")).Value().text();
        walk.eachKeyOnce = walk.eachKeyOnce && !keys.contains(rs.Fields(QStringLiteral("ManyID")).Value().text());
        keys.insert(rs.Fields(QStringLiteral("ManyID")).Value().text());
    }
    walk.keys = int(keys.size());
    return walk;
}

class BoundedLog : public BoundedLogTest {
protected:
    qint64 LogSize() const { return QFileInfo(path + QStringLiteral("-wal")).size(); }

    // `count` single-row writes by another program, each its own save; the program's events
    // delivered after every `deliverEvery` of them (0: never), as its event loop does between
    // another program's saves.
    void OtherProgramWrites(int count, int deliverEvery)
    {
        tovtest::OtherProgram other(path);
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(other.save(QByteArray("UPDATE tblMany SET N = N + 1 WHERE ManyID = ") + QByteArray::number(1 + i % kRows)));
            if (deliverEvery > 0 && i % deliverEvery == 0)
                QCoreApplication::processEvents();
        }
    }
};

// Counts the timer events delivered to any object of the program while it lives.
class TimerEvents : public QObject {
public:
    TimerEvents() { QCoreApplication::instance()->installEventFilter(this); }
    ~TimerEvents() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// The list by name in the order of an index, and sorted by SQLite itself (its first page read
// apart with a LIMIT): the same rows in the same order.
class BoundedLogOfList : public BoundedLog, public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Orders, BoundedLogOfList,
                         ::testing::Values("SELECT ManyID, Name, N FROM tblMany ORDER BY Name",
                                           "SELECT ManyID, Name, N FROM tblMany ORDER BY +Name"));

TEST_P(BoundedLogOfList, LetsGoOfItsReadAsTheLogGrowsAndReadsOnFromItsLastRow)
{
    auto rs = db->OpenRecordset(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(rs->StillReading());
    rs->setAbsolutePosition(100);

    // Past the bound, the program's check, woken by the writes' change of the log as soon as its
    // events are delivered, lets the list's read go.
    OtherProgramWrites(3000, 0);
    ASSERT_GT(LogSize(), dao::Connection::kLogBound) << "the list held its read so far";
    QTest::qWait(100);
    EXPECT_EQ(Name(*rs), names[100]) << "the rows held stay";
    const qint64 grown = LogSize();

    // The list reads on (in a read of this moment), then another 7,000 writes: the log stops
    // growing near the bound instead of growing with every write.
    rs->setAbsolutePosition(400);
    EXPECT_EQ(Name(*rs), names[400]);
    OtherProgramWrites(7000, 100);
    EXPECT_LT(LogSize(), std::max(grown, dao::Connection::kLogBound) + 2 * kMiB)
        << "10,000 writes of about 4 KB each would have made it 40 MB";

    // A row the program itself moved from the rows held to the rows still to come, and one that
    // another program added: each once, in the list's order.
    rs->MoveFirst();
    const QString moved = Name(*rs);
    db->Execute(QStringLiteral("UPDATE tblMany SET Name = 'Zz moved' WHERE Name = '%1'").arg(moved));
    ASSERT_TRUE(tovtest::OtherProgram(path).save("INSERT INTO tblMany (Name, N) VALUES ('Name 99999', 0)"));
    QCoreApplication::processEvents();
    const Walk walk = Walked(*rs);
    EXPECT_TRUE(walk.eachKeyOnce);
    EXPECT_EQ(walk.keys, kRows + 1);
    EXPECT_EQ(walk.names, names + QStringList{QStringLiteral("Name 99999")});
    EXPECT_EQ(rs->RecordCount(), kRows + 1);
    EXPECT_FALSE(rs->StillReading());
}

// While a long list holds its read and nothing is written, the program does nothing at all: no
// timer wakes it to look at the log, however long it stays idle.
TEST_F(BoundedLog, NothingRunsWhileAListHoldsItsReadAndNothingIsWritten)
{
    auto rs = db->OpenRecordset(kByName);
    ASSERT_TRUE(rs->StillReading());
    rs->setAbsolutePosition(300);
    QCoreApplication::processEvents();
    TimerEvents timers;
    QTest::qWait(2500);
    EXPECT_EQ(timers.count, 0);
    EXPECT_EQ(Name(*rs), names[300]);
}

// A list that cannot read on from a row by its key (here a statement with a bound value) keeps
// its read and the rows of its opening.
TEST_F(BoundedLog, AListThatCannotReadOnByKeyKeepsTheRowsOfItsOpening)
{
    auto rs = db->OpenRecordset(QStringLiteral("SELECT ManyID, Name, N FROM tblMany WHERE N > ? ORDER BY Name"), {vb::Variant(0)});
    ASSERT_TRUE(rs->StillReading());
    OtherProgramWrites(2500, 100);
    ASSERT_TRUE(tovtest::OtherProgram(path).save("INSERT INTO tblMany (Name, N) VALUES ('Name 99999', 1)"));
    dao::Connection::BoundLogs();
    const Walk walk = Walked(*rs);
    EXPECT_EQ(walk.names, names);
    EXPECT_EQ(rs->RecordCount(), kRows);
}

} // namespace
} // namespace daotest
