// Recordset moves, finds, field access, edits and their error numbers.
#include "DaoFixture.h"

using namespace daotest;
using dao::EditMode;
using dao::RecordsetType;

namespace {

// Every test opens lists on the fixture's database, whose tblSpecies holds four rows; by SpeciesID
// they are Mallard, american robin, Zebra finch and beaver, and the positions below count in that
// order.
class RecordsetTest : public DaoTest {
protected:
    // Orders by key, so that positions 0 to 3 are SpeciesID 1 to 4 in every test. The list is a
    // Dynaset unless a test asks for a Snapshot.
    std::unique_ptr<dao::Recordset> Species(RecordsetType type = RecordsetType::Dynaset)
    {
        return db->OpenRecordset("SELECT * FROM tblSpecies ORDER BY SpeciesID", type);
    }
    // Reads SQL straight through the fixture rather than through a Recordset. The text joins
    // columns with '|' and rows with ';', as the expectations show.
    QString Raw(const QString& sql) { return Rows(sql); }
};

TEST_F(RecordsetTest, EmptySetIsBothBofAndEofAndHasNoCurrentRecord)
{
    // No SpeciesID is 99, so the list opens with no rows.
    auto rs = db->OpenRecordset("SELECT * FROM tblSpecies WHERE SpeciesID = 99");
    EXPECT_TRUE(rs->BOF());
    EXPECT_TRUE(rs->EOF_());
    EXPECT_EQ(rs->RecordCount(), 0);
    // -1 stands for no current row.
    EXPECT_EQ(rs->AbsolutePosition(), -1);
    // On an empty list every move, read, edit and delete raises 3021; none of them lands quietly
    // on BOF or EOF.
    EXPECT_EQ(ErrorOf([&] { rs->MoveFirst(); }), 3021);
    EXPECT_EQ(ErrorOf([&] { rs->MoveLast(); }), 3021);
    EXPECT_EQ(ErrorOf([&] { rs->MoveNext(); }), 3021);
    EXPECT_EQ(ErrorOf([&] { (void)rs->Fields("Name").Value(); }), 3021);
    EXPECT_EQ(ErrorOf([&] { rs->Edit(); }), 3021);
    EXPECT_EQ(ErrorOf([&] { rs->Delete(); }), 3021);
}

TEST_F(RecordsetTest, MovesReachBofAndEof)
{
    auto rs = Species();
    EXPECT_EQ(rs->RecordCount(), 4) << "exact before any MoveLast";
    EXPECT_FALSE(rs->BOF());
    EXPECT_EQ(rs->AbsolutePosition(), 0);
    // MoveLast lands on SpeciesID 4, beaver.
    rs->MoveLast();
    EXPECT_EQ(Render(rs->Fields("Name")), "beaver");
    rs->MoveNext();
    EXPECT_TRUE(rs->EOF_());
    // Past the last row the position is -1, as on an empty list.
    EXPECT_EQ(rs->AbsolutePosition(), -1);
    // A second MoveNext past EOF raises 3021 instead of staying at EOF.
    EXPECT_EQ(ErrorOf([&] { rs->MoveNext(); }), 3021);
    EXPECT_EQ(ErrorOf([&] { (void)rs->Fields("Name").Value(); }), 3021);
    rs->MoveFirst();
    // MovePrevious from the first row reaches BOF, the mirror of MoveNext from the last row.
    rs->MovePrevious();
    EXPECT_TRUE(rs->BOF());
    EXPECT_EQ(ErrorOf([&] { rs->MovePrevious(); }), 3021);
    // MoveNext from BOF lands on the first row again.
    rs->MoveNext();
    EXPECT_EQ(Render(rs->Fields("Name")), "Mallard");
    // Positions count from 0, so 2 is the third row, SpeciesID 3.
    rs->setAbsolutePosition(2);
    EXPECT_EQ(Render(rs->Fields("Name")), "Zebra finch");
    // With four rows the last position is 3, so 4 raises 3001 rather than going to EOF.
    EXPECT_EQ(ErrorOf([&] { rs->setAbsolutePosition(4); }), 3001);
}

TEST_F(RecordsetTest, BookmarksReturnToTheirRow)
{
    auto rs = Species();
    rs->MoveNext();
    // The bookmark of SpeciesID 2, taken after one MoveNext from the first row.
    const dao::Bookmark second = rs->bookmark();
    rs->MoveLast();
    EXPECT_NE(rs->bookmark(), second);
    rs->setBookmark(second);
    EXPECT_EQ(Render(rs->Fields("Name")), "american robin");
    // second + 1000 names no row of this list, so setBookmark raises 3159.
    EXPECT_EQ(ErrorOf([&] { rs->setBookmark(second + 1000); }), 3159);
    // A bookmark taken on the original works on its clone: setting it there reaches SpeciesID 2.
    auto clone = rs->Clone();
    clone->setBookmark(second);
    EXPECT_EQ(Render(clone->Fields("SpeciesID")), "2") << "a clone shares the bookmarks";
}

TEST_F(RecordsetTest, FieldsReadAsTheOriginalsTypes)
{
    auto rs = Species();
    EXPECT_EQ(rs->Fields("SpeciesID").Value().type(), vb::VarType::Long);
    EXPECT_EQ(vb::CStr(rs->Fields("SpeciesID").Value()), "1") << "keys print as 1, never 1.0";
    EXPECT_EQ(rs->Fields("Weight").Value().type(), vb::VarType::Double);
    EXPECT_EQ(rs->Fields("Name").Value().type(), vb::VarType::String);
    EXPECT_EQ(rs->Fields("IsModel").Value().type(), vb::VarType::Boolean);
    EXPECT_TRUE(rs->Fields("IsModel").Value().toBool());
    EXPECT_EQ(rs->Fields("Flag").Value().type(), vb::VarType::Boolean) << "-1 in a BOOLEAN column";
    EXPECT_TRUE(rs->Fields("Flag").Value().toBool());
    EXPECT_EQ(rs->Fields("Added").Value().type(), vb::VarType::Date);
    // A date-only Added renders with a zero time, while Saved keeps its time of day.
    EXPECT_EQ(Render(rs->Fields("Added")), "2024-03-05 00:00:00");
    EXPECT_EQ(Render(rs->Fields("Saved")), "2024-03-05 14:07:09");
    // The last row, beaver, holds 2 in its Flag column.
    rs->MoveLast();
    EXPECT_TRUE(rs->Fields("Flag").Value().toBool()) << "2 is nonzero, so True";
    // Position 2 is Zebra finch, whose Weight, Added and Flag are Null. Each reads back as Null,
    // not as 0, an empty date or False.
    rs->setAbsolutePosition(2);
    EXPECT_TRUE(rs->Fields("Weight").Value().isNull());
    EXPECT_TRUE(rs->Fields("Added").Value().isNull());
    EXPECT_TRUE(rs->Fields("Flag").Value().isNull());
}

TEST_F(RecordsetTest, FieldsByNameIndexAndOriginTable)
{
    auto rs = db->OpenRecordset(
        "SELECT tblSpecies.*, tblUnits.* FROM tblSpecies INNER JOIN tblUnits ON tblSpecies.UnitsID = tblUnits.UnitsID "
        "WHERE SpeciesID = 3");
    // tblSpecies gives 8 columns and tblUnits 3, with UnitsID in both, so the join lists 11
    // fields, indexed 0 to 10.
    EXPECT_EQ(rs->FieldCount(), 11);
    EXPECT_EQ(Render(rs->Fields("name")), "Zebra finch") << "case-insensitive";
    // Brackets around a name are dropped before the lookup.
    EXPECT_EQ(Render(rs->Fields("[NAME]")), "Zebra finch");
    EXPECT_EQ(Render(rs->Fields(1)), "Zebra finch");
    EXPECT_EQ(rs->Fields(1).Name(), "Name");
    // Both tables have a UnitsID. The bare name finds tblSpecies's, the first in the select list;
    // a table prefix picks tblUnits's.
    EXPECT_EQ(rs->Fields("UnitsID").SourceTable(), "tblSpecies") << "a repeated name gives the first";
    EXPECT_EQ(rs->Fields("tblUnits.UnitsID").SourceTable(), "tblUnits");
    EXPECT_EQ(Render(rs->Fields("tblUnits.Description")), "g");
    EXPECT_EQ(ErrorOf([&] { rs->Fields("Nope"); }), 3265);
    // 11 is one past the last index, so it raises 3265, just as an unknown name or -1 does.
    EXPECT_EQ(ErrorOf([&] { rs->Fields(11); }), 3265);
    EXPECT_EQ(ErrorOf([&] { rs->Fields(-1); }), 3265);
}

// Names are remembered between reads; reading many differently spelled names in changing order,
// row after row, must still give each its own column.
TEST_F(RecordsetTest, ManyNamesReadInChangingOrderFindTheirColumns)
{
    auto rs = db->OpenRecordset(
        "SELECT tblSpecies.*, tblUnits.* FROM tblSpecies INNER JOIN tblUnits ON tblSpecies.UnitsID = tblUnits.UnitsID "
        "ORDER BY SpeciesID");
    // One spelling per field, 11 in all, mixing case, a table prefix and both UnitsID columns.
    const QStringList names = {"Name", "WEIGHT", "unitsid", "IsModel", "Flag", "Added", "Saved", "SpeciesID",
                               "tblUnits.Description", "Factor", "tblUnits.UnitsID"};
    QStringList seen;
    for (int row = 0; !rs->IsEOF(); ++row, rs->MoveNext()) {
        QStringList line;
        for (int i = 0; i < names.size(); ++i) {
            // 11 is prime and row + 3 runs from 3 to 6, so the product is never a multiple of 11
            // and each row reads all 11 names in a new order. Row 0 reads indexes 0, 3, 6 and 9,
            // then 12 % 11 = 1, which is WEIGHT.
            const QString& name = names[(i * (row + 3)) % names.size()];   // another order each row
            line << name + "=" + Render(rs->Fields(name));
        }
        // Sorting the line makes the text independent of the order the names were read in, so only
        // a name resolved to the wrong column changes it.
        line.sort(Qt::CaseInsensitive);
        seen << line.join(QLatin1Char(','));
    }
    ASSERT_EQ(seen.size(), 4);
    // Row 1 is SpeciesID 2. Here unitsid gives tblSpecies's UnitsID and tblUnits.UnitsID the
    // joined one, both 2 on this row.
    EXPECT_EQ(seen[1].toStdString(), "Added=Null,Factor=1000,Flag=False,IsModel=False,Name=american robin,Saved=Null,SpeciesID=2,"
                       "tblUnits.Description=kg,tblUnits.UnitsID=2,unitsid=2,WEIGHT=0.077");
    // After many remembered names, an unknown name still raises 3265, here on the first row again.
    EXPECT_EQ(ErrorOf([&] { rs->MoveFirst(); rs->Fields("Nope"); }), 3265);
}

// Successive edits of a join, each touching one table only, write each table's row by its key
// and leave the other table's columns as they were.
TEST_F(RecordsetTest, EditsOfOneTableOfAJoinLeaveTheOtherAlone)
{
    auto rs = db->OpenRecordset(
        "SELECT tblSpecies.*, tblUnits.* FROM tblSpecies INNER JOIN tblUnits ON tblSpecies.UnitsID = tblUnits.UnitsID "
        "ORDER BY SpeciesID");
    // Each row gets a Weight of 1, 2, 3 and 4 in key order, and every one of these edits touches
    // tblSpecies only.
    for (double w = 1.0; !rs->IsEOF(); w += 1.0, rs->MoveNext()) {
        rs->Edit();
        rs->Fields("Weight") = vb::Variant(w);
        rs->Update();
    }
    rs->MoveFirst();
    rs->Edit();
    // The first row's unit is UnitsID 2, so that unit's Factor becomes 7 while the other two units
    // keep 1 and 0.001.
    rs->Fields("Factor") = vb::Variant(7.0);
    rs->Update();
    EXPECT_EQ(Raw("SELECT group_concat(Weight, ' ') FROM (SELECT Weight FROM tblSpecies ORDER BY SpeciesID)"),
              "1.0 2.0 3.0 4.0");
    EXPECT_EQ(Raw("SELECT group_concat(Factor, ' ') FROM (SELECT Factor FROM tblUnits ORDER BY UnitsID)"),
              "1.0 7.0 0.001");
    // Neither kind of edit touched Name.
    EXPECT_EQ(Raw("SELECT Name FROM tblSpecies WHERE SpeciesID = 1"), "Mallard");
}

TEST_F(RecordsetTest, TableNameOpensEveryRowInKeyOrder)
{
    // UnitsID 0 sorts before the rows already there, which shows the table opens in key order, not
    // insert order.
    db->Execute("INSERT INTO tblUnits (UnitsID, Description) VALUES (0, 'none')");
    // A bare table name as the source, opened as a Table recordset.
    auto rs = db->OpenRecordset("tblUnits", RecordsetType::Table);
    EXPECT_EQ(RowsText(*rs), "0|none|1;1|g|1;2|kg|1000;3|mg|0.001");
    // A bracketed table name opens too, here with the default type.
    EXPECT_EQ(RowsText(*db->OpenRecordset("[jtblLink]")), "1|10;1|11;2|10");
    // 3078 is raised for a source that names no existing table.
    EXPECT_EQ(ErrorOf([&] { db->OpenRecordset("tblMissing"); }), 3078);
}

// One FindFirst case: the criteria text and the row it should reach.
struct FindCase {
    const char* criteria;
    const char* found;   // Name of the row found by FindFirst, or "" for NoMatch
};

TEST_F(RecordsetTest, FindFirstEvaluatesTheOriginalsCriteria)
{
    // From the four rows: Mallard weighs 1.1 with IsModel and Flag true; american robin weighs
    // 0.077 with Flag False; Zebra finch, UnitsID 1, has a Null Weight, Added and Flag; beaver
    // weighs 20.5 and was added 12/31/2023. The cases cover spacing, case-insensitive text, both
    // quote marks, LIKE with * and ?, # dates, brackets, table prefixes, a number given as text
    // and a doubled quote.
    const FindCase cases[] = {
        {"SpeciesID = 3", "Zebra finch"},
        {"SpeciesID=4", "beaver"},
        {"  Name   =   'mallard'  ", "Mallard"},
        {"Name = \"BEAVER\"", "beaver"},
        {"Name <> 'Mallard' AND Weight > 1", "beaver"},
        {"Weight < 1 OR Name = 'beaver'", "american robin"},
        {"NOT (SpeciesID <= 2)", "Zebra finch"},
        {"(Name LIKE '*ra*') OR (Name LIKE 'b*')", "Zebra finch"},
        {"Name NOT LIKE 'M*'", "american robin"},
        {"Name LIKE 'z?bra*'", "Zebra finch"},
        {"Weight IS NULL", "Zebra finch"},
        {"Weight IS NOT NULL AND UnitsID = 1", ""},
        {"Weight = 20.5", "beaver"},
        {"Weight >= -1", "Mallard"},
        {"IsModel = True AND SpeciesID > 1", "beaver"},
        {"Flag = False", "american robin"},
        {"Added = #12/31/2023#", "beaver"},
        {"[Name] = 'beaver'", "beaver"},
        {"tblSpecies.Name = 'beaver'", "beaver"},
        {"SpeciesID = '2'", "american robin"},
        {"Weight = 0", ""},
        {"Weight <> 1.1", "american robin"},
        {"Name = 'it''s'", ""},
        {"NOT Weight = 1", "Mallard"},
    };
    auto rs = Species();
    for (const FindCase& c : cases) {
        // Each case starts from the first row, so a NoMatch in one case carries no position into
        // the next.
        rs->MoveFirst();
        rs->FindFirst(QString::fromUtf8(c.criteria));
        const QString expected = QString::fromUtf8(c.found);
        // An empty expected name means the criteria must match no row.
        EXPECT_EQ(rs->NoMatch(), expected.isEmpty()) << c.criteria;
        if (!expected.isEmpty()) {
            EXPECT_EQ(Render(rs->Fields("Name")), expected) << c.criteria;
        }
    }
}

TEST_F(RecordsetTest, NullNeverMatchesEvenNegated)
{
    auto rs = Species();
    // Mallard's weight of 1.1 is not above 100, so the negation matches on the first row.
    rs->FindFirst("NOT (Weight > 100)");
    EXPECT_EQ(Render(rs->Fields("Name")), "Mallard");
    rs->FindNext("NOT (Weight > 100) AND Weight < 1");
    EXPECT_EQ(Render(rs->Fields("Name")), "american robin");
    // From american robin the next row is Zebra finch, whose Weight is Null. There Weight > 100 is
    // Null and NOT keeps it Null, so the find skips to beaver.
    rs->FindNext("NOT (Weight > 100)");
    EXPECT_EQ(Render(rs->Fields("Name")), "beaver") << "Zebra finch has a Null weight";
}

TEST_F(RecordsetTest, FindNextPreviousLastAndNoMatchKeepsTheRow)
{
    auto rs = Species();
    // SpeciesID 1, 2 and 4 have UnitsID 2, at positions 0, 1 and 3; Zebra finch at position 2 has
    // UnitsID 1.
    rs->FindFirst("UnitsID = 2");
    EXPECT_EQ(rs->AbsolutePosition(), 0);
    rs->FindNext("UnitsID = 2");
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    rs->FindNext("UnitsID = 2");
    EXPECT_EQ(rs->AbsolutePosition(), 3);
    // There is no later match, so NoMatch is set and the row stays at 3.
    rs->FindNext("UnitsID = 2");
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_EQ(rs->AbsolutePosition(), 3) << "the window itself does not move";
    // FindPrevious searches back from position 3 and finds position 1.
    rs->FindPrevious("UnitsID = 2");
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    rs->FindLast("UnitsID = 1");
    EXPECT_EQ(rs->AbsolutePosition(), 2);
    rs->FindFirst("SpeciesID = 99");
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_EQ(rs->AbsolutePosition(), 2);
}

TEST_F(RecordsetTest, FindsSeeRowsChangedAddedAndDeleted)
{
    auto rs = Species();
    rs->FindFirst("UnitsID = 1");
    EXPECT_EQ(Render(rs->Fields("Name")), "Zebra finch");
    // Zebra finch moves to UnitsID 3 through the list, and the finds that follow must see the new
    // value, not the one read at open.
    rs->Edit();
    rs->Fields("UnitsID") = vb::Variant(int32_t(3));
    rs->Update();
    rs->FindFirst("UnitsID = 3");
    EXPECT_FALSE(rs->NoMatch());
    EXPECT_EQ(Render(rs->Fields("Name")), "Zebra finch");
    rs->FindFirst("UnitsID = 1");
    EXPECT_TRUE(rs->NoMatch());
    rs->AddNew();
    rs->Fields("Name") = vb::Variant("Owl");
    rs->Fields("UnitsID") = vb::Variant(int32_t(3));
    rs->Update();
    // The added Owl is the last row with UnitsID 3, after Zebra finch.
    rs->FindLast("UnitsID = 3");
    EXPECT_EQ(Render(rs->Fields("Name")), "Owl");
    rs->FindFirst("Name = 'OWL'");
    rs->Delete();
    // Once deleted, Owl can no longer be found, while the unchanged rows still can.
    rs->FindFirst("Name = 'owl'");
    EXPECT_TRUE(rs->NoMatch());
    rs->FindFirst("Name = 'ZEBRA FINCH'");
    EXPECT_FALSE(rs->NoMatch());
}

TEST_F(RecordsetTest, FindEqualityAcrossTextAndNumbers)
{
    // Gives a Name that reads as a number, so text and number meet on both sides of a comparison.
    db->Execute("UPDATE tblSpecies SET Name = '20.5' WHERE SpeciesID = 3");
    auto rs = Species();
    rs->FindFirst("Name = 20.5");
    EXPECT_EQ(Render(rs->Fields("SpeciesID")), "3") << "a numeric text against a number";
    rs->FindFirst("Weight = '20.5'");
    EXPECT_EQ(Render(rs->Fields("SpeciesID")), "4");
    // IsModel is a Boolean whose True compares as -1, so a criteria of 1 finds no row.
    rs->FindFirst("IsModel = -1");
    EXPECT_EQ(Render(rs->Fields("SpeciesID")), "1") << "True is -1";
    rs->FindFirst("IsModel = 1");
    EXPECT_TRUE(rs->NoMatch());
}

TEST_F(RecordsetTest, BadCriteriaRaiseSyntaxOrUnknownField)
{
    auto rs = Species();
    // Each criteria with the error it must raise: 3077 for bad syntax, 3070 for a name that is no
    // field.
    const struct {
        const char* criteria;
        int error;
    } cases[] = {
        {"UnitsID=", 3077},         {"Name = 'unclosed", 3077}, {"Name = 'a' 'b'", 3077},
        {"(SpeciesID = 1", 3077},   {"SpeciesID == 1", 3077},   {"", 3077},
        {"Name LIKE", 3077},        {"Colour = 'red'", 3070},   {"SpeciesID = 1 AND Nope = 2", 3070},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { rs->FindFirst(QString::fromUtf8(c.criteria)); }), c.error) << c.criteria;
    // None of the failed finds moved the list off the first row.
    EXPECT_EQ(rs->AbsolutePosition(), 0);
}

TEST_F(RecordsetTest, AddNewGivesTheAutoNumberBeforeUpdate)
{
    auto rs = Species();
    // Before AddNew the current row is the last one, beaver.
    rs->MoveLast();
    rs->AddNew();
    EXPECT_EQ(rs->editMode(), EditMode::Add);
    // Four rows are stored, and the next key, 5, is already readable on the pending row.
    const vb::Variant key = rs->Fields("SpeciesID").Value();
    EXPECT_EQ(Render(key), "5");
    EXPECT_EQ(Render(rs->Fields("Weight")), "0") << "the column default is there at once";
    rs->Fields("Name") = vb::Variant("Heron");
    // Weight is given the text 2.25 and holds the number, as the final query shows.
    rs->Fields("Weight") = vb::Variant("2.25");
    rs->Update();
    EXPECT_EQ(rs->editMode(), EditMode::None);
    EXPECT_EQ(rs->RecordCount(), 5);
    // Update of a new row does not move to it; LastModified is the bookmark that reaches it.
    EXPECT_EQ(Render(rs->Fields("Name")), "beaver") << "the current row stays where it was";
    rs->setBookmark(rs->LastModified());
    EXPECT_EQ(Render(rs->Fields("Name")), "Heron");
    EXPECT_EQ(Raw("SELECT Name, Weight FROM tblSpecies WHERE SpeciesID = 5"), "Heron|2.25");
}

// Another program reading the file between AddNew and Update (or after a crash there) finds no
// row: the new row is stored by Update alone, whole, with the key and defaults AddNew showed.
TEST_F(RecordsetTest, AddNewWritesNothingUntilUpdateStoresTheWholeRow)
{
    sqlite3* other = nullptr;
    // A second, plain SQLite connection on the same file, outside the program's Database, counts
    // the rows it can see.
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    const auto otherCount = [&] {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(other, "SELECT count(*) FROM tblSpecies", -1, &st, nullptr);
        sqlite3_step(st);
        const int n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return n;
    };
    auto rs = Species();
    rs->AddNew();
    EXPECT_EQ(Render(rs->Fields("SpeciesID")), "5");
    // The key 5 is shown, yet the other connection still counts 4 rows.
    EXPECT_EQ(otherCount(), 4) << "nothing stored at AddNew";
    rs->Fields("Name") = vb::Variant("Heron");
    EXPECT_EQ(otherCount(), 4);
    rs->Update();
    EXPECT_EQ(otherCount(), 5);
    sqlite3_close(other);
    // Weight was never assigned and holds its default of 0.
    EXPECT_EQ(Raw("SELECT SpeciesID, Name, Weight FROM tblSpecies WHERE SpeciesID = 5"), "5|Heron|0");
}

// A new row that was never stored leaves nothing, not even a used key: a stored key is never
// given again, one only shown is shown again.
TEST_F(RecordsetTest, CancelledOrAbandonedAddNewLeavesNoRow)
{
    {
        auto rs = Species();
        // The pending rows below are each dropped a different way: by CancelUpdate, by a move, by
        // Close, and by destruction at the end of the block.
        rs->AddNew();
        EXPECT_EQ(Render(rs->Fields("SpeciesID")), "5");
        rs->CancelUpdate();
        EXPECT_EQ(rs->editMode(), EditMode::None);
        rs->AddNew();
        // The key shown for a cancelled row is shown again to the next AddNew.
        EXPECT_EQ(Render(rs->Fields("SpeciesID")), "5");
        rs->MoveFirst(); // a move drops the pending row
        rs->AddNew();
        rs->Close();
        auto other = Species();
        other->AddNew();
        other->Fields("Name") = vb::Variant("Heron");
        // Heron is stored with key 5 and then deleted directly, so key 5 has been stored once.
        other->Update();
        db->Execute("DELETE FROM tblSpecies WHERE SpeciesID = 5");
        other->AddNew();
        EXPECT_EQ(Render(other->Fields("SpeciesID")), "6") << "a stored key is never given again";
    } // destruction drops the last one
    // Only the four original rows are left: Heron was deleted and no pending row was ever stored.
    EXPECT_EQ(Raw("SELECT Count(*) FROM tblSpecies"), "4");
}

// A new row whose store is refused while another program holds the file: the row it began with
// cannot be removed under the same lock, and is removed at the next statement once the file is free.
TEST_F(RecordsetTest, ARefusedNewRowLeavesNoRowBehindOnceTheFileIsFree)
{
    auto rs = Species();
    rs->AddNew();
    rs->Fields("Name") = vb::Variant("Heron");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE followed by a write takes the file's write lock on the other connection and
    // holds it until the ROLLBACK.
    RawExec(other, "BEGIN IMMEDIATE; UPDATE tblUnits SET Factor = Factor;");
    // 3218 is raised when the store is refused while the file is locked.
    EXPECT_EQ(ErrorOf([&] { rs->Update(); }), 3218);
    RawExec(other, "ROLLBACK;");
    sqlite3_close(other);
    // Once the lock is gone the count is back to 4, and no row with a Null Name is left over from
    // the refused Heron.
    EXPECT_EQ(Raw("SELECT Count(*) FROM tblSpecies"), "4");
    EXPECT_EQ(Raw("SELECT Count(*) FROM tblSpecies WHERE Name IS NULL"), "0");
}

TEST_F(RecordsetTest, AddNewOnATableThatNeedsValuesInsertsAtUpdate)
{
    // jtblLink starts with three links: 1|10, 1|11 and 2|10.
    auto rs = db->OpenRecordset("jtblLink");
    rs->AddNew();
    rs->Fields("ProjectID") = vb::Variant(int32_t(3));
    rs->Fields("ScenarioID") = vb::Variant(int32_t(12));
    rs->Update();
    EXPECT_EQ(Raw("SELECT * FROM jtblLink WHERE ProjectID = 3"), "3|12");
    rs->AddNew();
    rs->Fields("ProjectID") = vb::Variant(int32_t(3));
    rs->Fields("ScenarioID") = vb::Variant(int32_t(12));
    // Storing the same pair a second time raises 3022.
    EXPECT_EQ(ErrorOf([&] { rs->Update(); }), 3022) << "a second identical link";
    EXPECT_EQ(rs->editMode(), EditMode::None) << "a failed Update drops the edit";
    rs->AddNew();
    rs->CancelUpdate();
    // Three links plus 3|12: the duplicate and the cancelled row left nothing behind.
    EXPECT_EQ(Raw("SELECT Count(*) FROM jtblLink"), "4");
}

TEST_F(RecordsetTest, EditUpdateAndEditMode)
{
    auto rs = Species();
    // Without Edit or AddNew, both Update and a field write raise 3020.
    EXPECT_EQ(ErrorOf([&] { rs->Update(); }), 3020);
    EXPECT_EQ(ErrorOf([&] { rs->Fields("Name") = vb::Variant("x"); }), 3020);
    rs->MoveNext();
    rs->Edit();
    EXPECT_EQ(rs->editMode(), EditMode::InProgress);
    rs->Fields("Name") = vb::Variant("Robin");
    EXPECT_EQ(Render(rs->Fields("Name")), "Robin") << "the edit buffer is read";
    rs->CancelUpdate();
    // CancelUpdate drops the buffer, so the field shows the stored value again.
    EXPECT_EQ(Render(rs->Fields("Name")), "american robin");
    rs->Edit();
    rs->Fields("Name") = vb::Variant("Robin");
    rs->Fields("Added") = vb::Variant(QDate(2024, 1, 2));
    rs->Fields("Saved") = vb::Variant(QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
    rs->Update();
    // After an Edit the last modified row is the current one, unlike after AddNew.
    EXPECT_EQ(rs->LastModified(), rs->bookmark());
    // Through the fixture's text Added shows with a zero time. The direct read below shows what
    // SQLite holds: a QDate is stored as date-only text, a QDateTime as date and time.
    EXPECT_EQ(Raw("SELECT Name, Added, Saved, typeof(Added) FROM tblSpecies WHERE SpeciesID = 2"),
              "Robin|2024-01-02 00:00:00|2024-01-02 00:00:00|text");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db->handle(), "SELECT Added, Saved FROM tblSpecies WHERE SpeciesID = 2", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "2024-01-02");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), "2024-01-02 00:00:00");
    sqlite3_finalize(st);
}

TEST_F(RecordsetTest, DeleteLeavesADeletedCurrentRowUntilAMove)
{
    auto rs = Species();
    rs->MoveNext();
    // Deletes american robin at position 1; that row stays current but is marked deleted.
    rs->Delete();
    EXPECT_EQ(ErrorOf([&] { (void)rs->Fields("Name").Value(); }), 3167);
    EXPECT_EQ(ErrorOf([&] { rs->Edit(); }), 3167);
    EXPECT_EQ(ErrorOf([&] { rs->Delete(); }), 3167);
    // The count drops at once, before any move.
    EXPECT_EQ(rs->RecordCount(), 3);
    // MoveNext leaves the deleted row for Zebra finch.
    rs->MoveNext();
    EXPECT_EQ(Render(rs->Fields("Name")), "Zebra finch");
    EXPECT_EQ(Raw("SELECT Name FROM tblSpecies ORDER BY SpeciesID"), "Mallard;Zebra finch;beaver");
    rs->MoveLast();
    // Deleting the last row and then moving on ends at EOF.
    rs->Delete();
    rs->MoveNext();
    EXPECT_TRUE(rs->EOF_());
}

TEST_F(RecordsetTest, AnEditOfARowDeletedMeanwhileIsNotReportedAsSaved)
{
    auto rs = Species();
    // The row is deleted by a statement on the database after the list has read it, not through
    // the list.
    db->Execute("DELETE FROM tblSpecies WHERE SpeciesID = 1");
    rs->Edit();
    rs->Fields("Name") = vb::Variant("lost");
    // Update finds no row to write, raises 3167 and drops the edit.
    EXPECT_EQ(ErrorOf([&] { rs->Update(); }), 3167);
    EXPECT_EQ(rs->editMode(), EditMode::None);
    EXPECT_EQ(Render(rs->Fields("Name")), "Mallard") << "the stored row keeps what was read";
    EXPECT_EQ(Raw("SELECT Count(*) FROM tblSpecies WHERE Name = 'lost'"), "0");
}

TEST_F(RecordsetTest, SnapshotsRefuseWrites)
{
    auto rs = Species(RecordsetType::Snapshot);
    // A Snapshot is not Updatable, and every kind of write raises 3027.
    EXPECT_FALSE(rs->Updatable());
    EXPECT_EQ(ErrorOf([&] { rs->Edit(); }), 3027);
    EXPECT_EQ(ErrorOf([&] { rs->AddNew(); }), 3027);
    EXPECT_EQ(ErrorOf([&] { rs->Delete(); }), 3027);
    EXPECT_EQ(ErrorOf([&] { rs->Fields("Name") = vb::Variant("x"); }), 3027);
    // A list of an aggregate is read-only even without asking for a Snapshot.
    auto computed = db->OpenRecordset("SELECT Count(*) AS n FROM tblSpecies");
    EXPECT_EQ(ErrorOf([&] { computed->Edit(); }), 3027);
}

TEST_F(RecordsetTest, KeysComputedAndLookupColumnsAreReadOnly)
{
    // A LEFT JOIN that takes tblUnits's Description but not its key, plus a computed Shout.
    auto rs = db->OpenRecordset(
        "SELECT tblSpecies.*, tblUnits.Description, Name & '!' AS Shout FROM tblSpecies LEFT JOIN tblUnits ON "
        "tblSpecies.UnitsID = tblUnits.UnitsID ORDER BY SpeciesID");
    rs->Edit();
    // The key, the joined Description and the computed column each raise 3164, and the edit itself
    // stays open.
    EXPECT_EQ(ErrorOf([&] { rs->Fields("SpeciesID") = vb::Variant(int32_t(9)); }), 3164);
    EXPECT_EQ(ErrorOf([&] { rs->Fields("Description") = vb::Variant("lb"); }), 3164);
    EXPECT_EQ(ErrorOf([&] { rs->Fields("Shout") = vb::Variant("x"); }), 3164);
    // In the same edit, tblSpecies's Weight stays writable.
    rs->Fields("Weight") = vb::Variant(3.5);
    rs->Update();
    EXPECT_EQ(Raw("SELECT Weight FROM tblSpecies WHERE SpeciesID = 1"), "3.5");
    EXPECT_EQ(Raw("SELECT Description FROM tblUnits WHERE UnitsID = 2"), "kg");
    // A field of the query qryUnits is refused with 3164 too.
    auto view = db->OpenRecordset("SELECT * FROM qryUnits");
    view->Edit();
    EXPECT_EQ(ErrorOf([&] { view->Fields("Label") = vb::Variant("x"); }), 3164);
}

TEST_F(RecordsetTest, WritesThroughAJoinGoToEachBaseTableByItsKey)
{
    auto rs = db->OpenRecordset(
        "SELECT tblSpecies.*, tblUnits.* FROM tblSpecies INNER JOIN tblUnits ON tblSpecies.UnitsID = tblUnits.UnitsID "
        "WHERE SpeciesID = 2");
    rs->Edit();
    // Three fields over two tables: Weight goes to tblSpecies by SpeciesID 2, and Factor and
    // Description go to tblUnits by UnitsID 2.
    rs->Fields("Weight") = vb::Variant(0.08);
    rs->Fields("Factor") = vb::Variant(999.0);
    rs->Fields("tblUnits.Description") = vb::Variant("KG");
    rs->Update();
    EXPECT_EQ(Raw("SELECT Weight, UnitsID FROM tblSpecies WHERE SpeciesID = 2"), "0.08|2");
    EXPECT_EQ(Raw("SELECT Description, Factor FROM tblUnits WHERE UnitsID = 2"), "KG|999");
    // The list shows the written Factor at once.
    EXPECT_EQ(Render(rs->Fields("Factor")), "999");

    // The second table refuses its write: the first table's write is undone with it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    // The trigger aborts any update of tblUnits that sets Description to 'refused'.
    RawExec(other, "CREATE TRIGGER trgRefuse BEFORE UPDATE ON tblUnits WHEN NEW.Description = 'refused' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    sqlite3_close(other);
    rs->Edit();
    rs->Fields("Weight") = vb::Variant(0.5);
    rs->Fields("tblUnits.Description") = vb::Variant("refused");
    // Any error will do here; what matters is that neither table changed.
    EXPECT_NE(ErrorOf([&] { rs->Update(); }), 0);
    // Weight is still 0.08, because the tblSpecies write made in the same Update was undone.
    EXPECT_EQ(Raw("SELECT Weight, UnitsID FROM tblSpecies WHERE SpeciesID = 2"), "0.08|2");
    EXPECT_EQ(Raw("SELECT Description FROM tblUnits WHERE UnitsID = 2"), "KG");
}

TEST_F(RecordsetTest, ASelectWithoutTheKeyIsStillWrittenBack)
{
    // The select names only Comment and leaves out the table's key, CommentID.
    auto rs = db->OpenRecordset("SELECT Comment FROM tblComments WHERE UserID = 1 ORDER BY Comment DESC");
    EXPECT_EQ(rs->FieldCount(), 1) << "the hidden key is not a field";
    // The list is in descending order of Comment, so second comes before first.
    EXPECT_EQ(RowsText(*rs), "second;first");
    rs->MoveFirst();
    rs->Edit();
    rs->Fields(0) = vb::Variant("changed");
    rs->Update();
    // The first row, 'second', was CommentID 3, and only that row changed.
    EXPECT_EQ(Raw("SELECT CommentID, Comment FROM tblComments ORDER BY CommentID"), "1|first;2|other user;3|changed");
    rs->AddNew();
    rs->Fields("Comment") = vb::Variant("new");
    rs->Update();
    // The new row is stored with the next CommentID, 4.
    EXPECT_EQ(Raw("SELECT Comment FROM tblComments WHERE CommentID = 4"), "new");

    // Through a table alias the list still finds the base table to write to.
    auto aliased = db->OpenRecordset("SELECT c.Comment FROM tblComments AS c WHERE c.UserID = 2");
    aliased->Edit();
    aliased->Fields("Comment") = vb::Variant("via alias");
    aliased->Update();
    EXPECT_EQ(Raw("SELECT Comment FROM tblComments WHERE CommentID = 2"), "via alias");
}

// One assignment to a field of SpeciesID 1, and what the column holds after it.
struct TypedWrite {
    const char* field;
    vb::Variant value;
    int error;           // 0 when the write is accepted
    const char* stored;  // the column as SQLite holds it afterwards: "value|typeof"
};

TEST_F(RecordsetTest, AssignedValuesAreConvertedToTheColumnType)
{
    // Each case starts from Weight 1.1, UnitsID 2, Name Mallard, IsModel 1 and Added 2024-03-05,
    // so a refused write (3421) shows those values again. Number columns round halves to even, so
    // 2.5 gives 2 and 3.5 gives 4. An empty text becomes Null in a number column but stays empty
    // text in Name.
    const TypedWrite cases[] = {
        {"Weight", vb::Variant("2.5"), 0, "2.5|real"},
        {"Weight", vb::Variant(" 1,234.5 "), 0, "1234.5|real"},
        {"Weight", vb::Variant(".77"), 0, "0.77|real"},
        {"Weight", vb::Variant(""), 0, "Null|null"},
        {"Weight", vb::Variant("abc"), 3421, "1.1|real"},
        {"Weight", vb::Variant("0,5"), 0, "5|real"}, // "," groups digits in the CDbl grammar
        {"Weight", vb::Variant("not found"), 3421, "1.1|real"},
        {"Weight", vb::Variant(12.35f), 0, "12.35|real"},
        {"Weight", vb::Variant(vb::Null), 0, "Null|null"},
        {"UnitsID", vb::Variant("12"), 0, "12|integer"},
        {"UnitsID", vb::Variant("2.5"), 0, "2|integer"},
        {"UnitsID", vb::Variant(3.5), 0, "4|integer"},
        {"UnitsID", vb::Variant("x1"), 3421, "2|integer"},
        {"Name", vb::Variant(int32_t(5)), 0, "5|text"},
        {"Name", vb::Variant(0.1f), 0, "0.1|text"},
        {"Name", vb::Variant(""), 0, "|text"},
        {"IsModel", vb::Variant(false), 0, "False|integer"},
        {"IsModel", vb::Variant(int32_t(-1)), 0, "True|integer"},
        {"IsModel", vb::Variant("True"), 0, "True|integer"},
        {"Added", vb::Variant("2024-02-29"), 0, "2024-02-29 00:00:00|text"},
        {"Added", vb::Variant("someday"), 3421, "2024-03-05 00:00:00|text"},
    };
    for (const TypedWrite& c : cases) {
        // Resets row 1 before every case, since each accepted case writes to it.
        db->Execute("UPDATE tblSpecies SET Weight = 1.1, UnitsID = 2, Name = 'Mallard', IsModel = 1, "
                    "Added = '2024-03-05' WHERE SpeciesID = 1");
        auto rs = Species();
        rs->Edit();
        const QString field = QString::fromUtf8(c.field);
        EXPECT_EQ(ErrorOf([&] { rs->Fields(field) = c.value; }), c.error) << c.field << " <- " << Render(c.value).toStdString();
        // An accepted write is stored; a refused one has its edit cancelled, so the row must still
        // show the reset values.
        if (c.error == 0)
            rs->Update();
        else
            rs->CancelUpdate();
        // typeof reports the storage class SQLite chose, so a value stored as text would fail here
        // even when it renders the same.
        EXPECT_EQ(Raw(QStringLiteral("SELECT %1, typeof(%1) FROM tblSpecies WHERE SpeciesID = 1").arg(field)),
                  QString::fromUtf8(c.stored))
            << c.field << " <- " << Render(c.value).toStdString();
    }
}

TEST_F(RecordsetTest, ASingleIsStoredAsItsSevenDigitText)
{
    auto rs = Species();
    rs->Edit();
    // 0.681f widened straight to a double is slightly off 0.681. Stored through its seven-digit
    // text, the column must read back exactly 0.681.
    rs->Fields("Weight") = vb::Variant(0.681f);
    rs->Update();
    double stored = 0;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db->handle(), "SELECT Weight FROM tblSpecies WHERE SpeciesID = 1", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    stored = sqlite3_column_double(st, 0);
    sqlite3_finalize(st);
    EXPECT_EQ(stored, 0.681);
}

TEST_F(RecordsetTest, RequeryShowsOtherWritesAndCloseEndsTheObject)
{
    auto rs = Species();
    db->Execute("DELETE FROM tblSpecies WHERE SpeciesID > 2");
    EXPECT_EQ(rs->RecordCount(), 4) << "rows are held in memory";
    // Requery reads the rows again and sees the two that are left.
    rs->Requery();
    EXPECT_EQ(rs->RecordCount(), 2);
    rs->Close();
    // After Close any use of the list raises 3420.
    EXPECT_EQ(ErrorOf([&] { rs->MoveFirst(); }), 3420);
}

} // namespace
