// The all-or-nothing transaction: what an operation wrote stays only when it committed.
#include "DaoFixture.h"

#include "platform/dao/Transaction.h"

#include <stdexcept>

using namespace daotest;

namespace {

TEST_F(DaoTest, TransactionLeftWithoutCommitUndoesEveryRow)
{
    // An error part-way: the row written before it goes too.
    EXPECT_THROW(
        {
            dao::Transaction transaction(*db);
            db->Execute("DELETE FROM tblUnits WHERE UnitsID = 1");
            db->Execute("INSERT INTO tblUnits (UnitsID, Description) VALUES (2, 'duplicate key')");
            transaction.Commit();
        },
        vb::Error);
    EXPECT_EQ(db->TransactionDepth(), 0);
    EXPECT_EQ(Rows("SELECT UnitsID FROM tblUnits"), "1;2;3");

    // An early return (any exception) likewise.
    try {
        dao::Transaction transaction(db);
        db->Execute("DELETE FROM tblUnits");
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Rows("SELECT UnitsID FROM tblUnits"), "1;2;3");
}

TEST_F(DaoTest, CommittedTransactionKeepsItsRowsAndRollbackAfterwardsDoesNothing)
{
    {
        dao::Transaction transaction(*db);
        EXPECT_TRUE(transaction.isOpen());
        db->Execute("DELETE FROM tblUnits WHERE UnitsID = 3");
        transaction.Commit();
        EXPECT_FALSE(transaction.isOpen());
        transaction.Rollback();
        transaction.Rollback();
    }
    EXPECT_EQ(db->TransactionDepth(), 0);
    EXPECT_EQ(Rows("SELECT UnitsID FROM tblUnits"), "1;2");
}

TEST_F(DaoTest, InnerTransactionRollsBackAloneInsideAnOuterOne)
{
    dao::Transaction outer(*db);
    db->Execute("DELETE FROM tblUnits WHERE UnitsID = 1");
    {
        dao::Transaction inner(*db);
        EXPECT_EQ(db->TransactionDepth(), 2);
        db->Execute("DELETE FROM tblUnits WHERE UnitsID = 2");
    }
    EXPECT_EQ(db->TransactionDepth(), 1);
    outer.Commit();
    EXPECT_EQ(Rows("SELECT UnitsID FROM tblUnits"), "2;3");
}

// A database closed under an open transaction: leaving it raises nothing.
TEST_F(DaoTest, TransactionOnAClosedDatabaseEndsQuietly)
{
    auto transaction = std::make_unique<dao::Transaction>(*db);
    db->Close();
    EXPECT_NO_THROW(transaction.reset());
}

} // namespace
