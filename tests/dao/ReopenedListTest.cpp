// A window shown again opens the same statements again and finds in them with the same
// criteria: whatever the data layer keeps from one opening to the next (compiled criteria, the
// field names of a statement) must give each statement its own fields, before and after the
// tables change shape.
#include "DaoFixture.h"

using namespace daotest;

namespace {

class ReopenedListTest : public DaoTest {
protected:
    // The name of the row FindFirst lands on in a fresh opening of `sql`; "" for no match.
    QString Found(const QString& sql, const QString& criteria, const QString& shown = QStringLiteral("Item"))
    {
        auto rs = db->OpenRecordset(sql);
        rs->FindFirst(criteria);
        return rs->NoMatch() ? QString() : rs->Fields(shown).Value().text();
    }
};

// The same criteria over statements whose field of that name is another column each time.
TEST_F(ReopenedListTest, TheSameCriteriaFindByEachStatementsOwnField)
{
    const struct {
        const char* sql;
        const char* found;
    } cases[] = {
        {"SELECT WaterID, Item, Mean FROM tblWater", "Insects"},
        {"SELECT Mean, Item, WaterID FROM tblWater", "Insects"},
        // "Mean" names the key here: the row whose key is 70 does not exist.
        {"SELECT Item, WaterID AS Mean FROM tblWater", ""},
        {"SELECT Item, WaterID AS Mean FROM tblWater WHERE WaterID < 100", ""},
        {"SELECT Item, Mean FROM tblWater", "Insects"},
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases)
            EXPECT_EQ(Found(QString::fromUtf8(c.sql), QStringLiteral("Mean = 70")), QString::fromUtf8(c.found))
                << c.sql << " round " << round;
    EXPECT_EQ(Found(QStringLiteral("SELECT Item, WaterID AS Mean FROM tblWater"), QStringLiteral("Mean = 2")),
              QStringLiteral("Insects"));
}

// A criteria that names no field of the statement is refused at every opening, also after it
// was accepted by another statement.
TEST_F(ReopenedListTest, AnUnknownFieldIsRefusedAtEveryOpening)
{
    EXPECT_EQ(Found(QStringLiteral("SELECT Item, Mean FROM tblWater"), QStringLiteral("Mean = 70")), QStringLiteral("Insects"));
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(ErrorOf([&] { Found(QStringLiteral("SELECT Item FROM tblWater"), QStringLiteral("Mean = 70")); }), 3070)
            << "round " << round;
}

// A table made again with its columns in another order: the same statement text reads and finds
// by the new columns.
TEST_F(ReopenedListTest, ATableMadeAgainIsReadByItsNewColumns)
{
    const QString sql = QStringLiteral("SELECT * FROM tblWater");
    EXPECT_EQ(Found(sql, QStringLiteral("Mean = 70")), QStringLiteral("Insects"));
    EXPECT_EQ(Found(sql, QStringLiteral("item = 'SEEDS'"), QStringLiteral("MEAN")), QStringLiteral("80.5"));
    db->Execute(QStringLiteral("DROP TABLE tblWater"));
    db->Execute(QStringLiteral("CREATE TABLE tblWater (Mean REAL, Item TEXT COLLATE NOCASE, WaterID INTEGER PRIMARY KEY)"));
    db->Execute(QStringLiteral("INSERT INTO tblWater VALUES (70, 'Worms', 5), (12, 'Insects', 6)"));
    EXPECT_EQ(Found(sql, QStringLiteral("Mean = 70")), QStringLiteral("Worms"));
    EXPECT_EQ(Found(sql, QStringLiteral("item = 'insects'"), QStringLiteral("MEAN")), QStringLiteral("12"));
}

// A bare table name opens the table; a name followed by anything is a statement.
TEST_F(ReopenedListTest, OnlyABareNameOpensATable)
{
    for (const char* bare : {"tblWater", "  [tblWater] ", "TBLWATER"})
        EXPECT_EQ(RowsText(*db->OpenRecordset(QString::fromUtf8(bare))), QStringLiteral("1|seeds|80.5;2|Insects|70"))
            << bare;
    EXPECT_NE(ErrorOf([&] { db->OpenRecordset(QStringLiteral("tblWater x")); }), 0);
}

} // namespace
