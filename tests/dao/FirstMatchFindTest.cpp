// FindFirst of any criteria in a long list still being read: the first row they match in the
// list's order is asked of the file, and the list is positioned on it without reading the rows
// before it. Where it lands, what FindNext and FindPrevious find from there and the list read
// to its end are those of the same list read whole.
#include "DaoFixture.h"
#include "WholeListChecks.h"

#include "platform/dao/Recordset.h"
#include "platform/dao/RowStore.h"
#include "support/OtherProgram.h"
#include "support/TestDatabase.h"

namespace daotest {
namespace {

// A chain of three levels as the classification lists join them: 12 tops, 240 middles and 6000
// leaves with names unique in the list, a Boolean, a date, a measure and a note missing in
// some rows.
const char* const kChainSchema = R"sql(
CREATE TABLE tblTop (TopID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE);
CREATE TABLE tblMid (MidID INTEGER PRIMARY KEY AUTOINCREMENT, TopID INTEGER, Name TEXT COLLATE NOCASE,
                     Descr TEXT COLLATE NOCASE);
CREATE TABLE tblLeaf (LeafID INTEGER PRIMARY KEY AUTOINCREMENT, MidID INTEGER, Name TEXT COLLATE NOCASE,
                      Descr TEXT COLLATE NOCASE, Flag BOOLEAN, Added DATE, Weight REAL);
CREATE INDEX idxLeaf_Name ON tblLeaf (Name);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)
INSERT INTO tblTop (Name) SELECT printf('Top %02d', (i * 5) % 13) FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 240)
INSERT INTO tblMid (TopID, Name, Descr) SELECT 1 + i % 12, printf('mid %03d', (i * 7) % 241),
       CASE WHEN i % 9 = 0 THEN NULL ELSE printf('Middle ''%d''', i) END FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000)
INSERT INTO tblLeaf (MidID, Name, Descr, Flag, Added, Weight)
SELECT 1 + (i * 13) % 240, printf('%s %04d', CASE i % 2 WHEN 0 THEN 'leaf' ELSE 'Leaf' END, (i * 7919) % 6007),
       CASE WHEN i % 5 = 0 THEN NULL ELSE printf('DESC %d', i) END, i % 3 = 0,
       date('2020-01-01', '+' || (i % 1700) || ' days'), (i * 37) % 1000 / 4.0 FROM n;
)sql";

const char* const kChains =
    "SELECT tblTop.TopID, tblTop.Name AS Top, tblMid.MidID, tblMid.Name AS Mid, tblMid.Descr AS MidDesc, tblLeaf.LeafID,"
    " tblLeaf.Name AS Leaf, tblLeaf.Descr AS LeafDesc, tblLeaf.Flag, tblLeaf.Added, tblLeaf.Weight,"
    " tblLeaf.Weight * 2 AS Twice FROM tblTop INNER JOIN (tblMid INNER JOIN tblLeaf ON tblMid.MidID = tblLeaf.MidID)"
    " ON tblTop.TopID = tblMid.TopID";

// The same rows sorted by SQLite (the chain's names) and in an index's order.
const char* const kOrders[] = {
    " ORDER BY tblTop.Name, tblMid.Name, tblLeaf.Name",
    " ORDER BY tblLeaf.Name",
};
constexpr int kLeafCell = 5;

class FirstMatchFindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("chain.db"));
        CreateDatabase(path, kChainSchema);
        db = dao::Database::Open(path);
    }

    static int Leaf(dao::Recordset& rs) { return int(rs.Fields(kLeafCell).Value().rawInt()); }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<dao::Database> db;
};

// Where a find lands and what the next finds from there find: "place:key" per step, "none" for no match.
QString Finds(dao::Recordset& rs, const QString& criteria)
{
    QStringList steps;
    rs.FindFirst(criteria);
    const auto step = [&rs] {
        return rs.NoMatch() ? QStringLiteral("none")
                            : QString::number(rs.AbsolutePosition()) + u':' + rs.Fields(kLeafCell).Value().text();
    };
    steps << step();
    if (rs.NoMatch())
        return steps.join(u' ');
    const dao::Bookmark found = rs.bookmark();
    for (int i = 0; i < 2; ++i) {
        rs.FindNext(criteria);
        steps << step();
    }
    rs.setBookmark(found);
    rs.FindPrevious(criteria);
    steps << step();
    return steps.join(u' ');
}

// Criteria of every kind the finds take, most of them matching first far down the list: texts
// by wildcards over several columns, in another letter case, with a quote; numbers, Booleans,
// dates, Nulls; a computed column; a match among the first rows; none at all.
const struct {
    const char* criteria;
    bool fromTheFile;   // found without reading the rows before the match (when it is far down)
} kCriteria[] = {
    {"(Top LIKE '*zz*') OR (Mid LIKE '*zz*') OR (Leaf LIKE '*5987*') OR (LeafDesc LIKE '*5987*')", true},
    {"Leaf LIKE 'LEAF 4?1*'", true},
    {"LeafDesc = 'desc 4500'", true},
    {"MidDesc LIKE '*''17*'", true},
    {"Leaf LIKE '*[7-9]9#'", true},
    {"Weight > 240 AND Flag = True", true},
    {"Added >= #2024-08-01# AND Weight < 10", true},
    {"LeafDesc IS NULL AND Weight >= 249.5", true},
    {"NOT (Flag = False) AND Leaf LIKE '*00?'", true},
    {"Twice > 499", false},
    {"Top = 'Top 01'", true},
    {"Leaf LIKE 'nothing*'", true},
};

TEST_F(FirstMatchFindTest, TheFirstFindLandsOnTheRowOfTheListReadWholeAndFindsGoOnFromThere)
{
    for (const char* order : kOrders) {
        const QString sql = QString::fromLatin1(kChains) + QString::fromLatin1(order);
        auto whole = db->OpenRecordset(sql);
        whole->ReadAllRows();
        std::vector<int> keys;
        for (whole->MoveFirst(); !whole->EOF_(); whole->MoveNext())
            keys.push_back(Leaf(*whole));
        for (const auto& c : kCriteria) {
            const QString criteria = QString::fromLatin1(c.criteria);
            SCOPED_TRACE((QString::fromLatin1(order) + QStringLiteral(" | ") + criteria).toStdString());
            const QString expected = Finds(*whole, criteria);
            whole->FindFirst(criteria);
            const int at = whole->NoMatch() ? -1 : whole->AbsolutePosition();

            auto rs = db->OpenRecordset(sql);
            ASSERT_TRUE(rs->StillReading());
            rs->MoveNext();
            tovtest::RowsRead read(db->handle());
            rs->FindFirst(criteria);
            EXPECT_EQ(rs->NoMatch(), at < 0);
            EXPECT_EQ(rs->AbsolutePosition(), at < 0 ? 1 : at) << "no match leaves the current row";
            if (c.fromTheFile && (at > 1500 || at < 0)) {
                EXPECT_LT(read.count(), 1000) << "the rows before the match are not read";
                EXPECT_TRUE(rs->StillReading());
            }
            read.reset();
            EXPECT_EQ(Finds(*rs, criteria), expected);
            EXPECT_EQ(rs->RecordCount(), int(keys.size()));
            ExpectReadWholeAsTheList(*rs, keys, kLeafCell);
        }
    }
}

// The find asks the file in the list's own read: rows another program saved since the list
// opened, matching before the row found, are not among the rows found.
TEST_F(FirstMatchFindTest, RowsSavedByAnotherProgramSinceTheListOpenedAreNotFound)
{
    const QString sql = QString::fromLatin1(kChains) + QString::fromLatin1(kOrders[0]);
    const QString criteria = QStringLiteral("Leaf LIKE '*5987*' OR LeafDesc = 'other'");
    auto rs = db->OpenRecordset(sql);
    auto whole = db->OpenRecordset(sql);
    whole->ReadAllRows();
    whole->FindFirst(criteria);
    ASSERT_FALSE(whole->NoMatch());
    tovtest::OtherProgram other(path);
    ASSERT_TRUE(other.save("INSERT INTO tblLeaf (MidID, Name, Descr) VALUES (1, 'A leaf 5987', 'other');"
                           "UPDATE tblLeaf SET Descr = 'other' WHERE LeafID = 3;"));
    rs->FindFirst(criteria);
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->AbsolutePosition(), whole->AbsolutePosition());
    EXPECT_EQ(Leaf(*rs), Leaf(*whole));
    EXPECT_EQ(rs->RecordCount(), whole->RecordCount());
}

// A criteria naming a field the list has not is refused as before, and the list stays usable.
TEST_F(FirstMatchFindTest, AnUnknownFieldIsRefusedAndTheListStays)
{
    auto rs = db->OpenRecordset(QString::fromLatin1(kChains) + QString::fromLatin1(kOrders[0]));
    rs->MoveNext();
    EXPECT_THROW(rs->FindFirst(QStringLiteral("Nowhere LIKE '*5987*'")), vb::Error);
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    rs->FindFirst(QStringLiteral("Leaf LIKE '*5987*'"));
    EXPECT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->Fields(QStringLiteral("Leaf")).Value().text().right(4), "5987");
}

// What the criteria read of a row in the file is what they read of the same row held in memory,
// for every storage class in every kind of column.
TEST(FirstMatchValuesTest, AValueReadFromTheFileIsTheValueOfTheRowHeld)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw,
                                 "SELECT NULL, 7, -1, 3000000000, 2.5, 0.0, 'Text', '', '2024-03-05',"
                                 " '2024-03-05 14:07:09', 'not a date', x'414243'",
                                 -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    const int width = sqlite3_column_count(stmt);
    for (const dao::ColumnKind kind : {dao::ColumnKind::Plain, dao::ColumnKind::Date, dao::ColumnKind::Boolean}) {
        const std::vector<dao::ColumnKind> kinds(size_t(width), kind);
        dao::RowStore held;
        held.setWidth(width);
        held.appendRow(stmt, kinds.data());
        for (int c = 0; c < width; ++c) {
            const vb::Variant a = held.value(0, c);
            const vb::Variant b = dao::RowStore::ValueOf(sqlite3_column_value(stmt, c), kind);
            EXPECT_EQ(a.type(), b.type()) << "column " << c << ", kind " << int(kind);
            EXPECT_EQ(a.text(), b.text()) << "column " << c << ", kind " << int(kind);
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
}

} // namespace
} // namespace daotest
