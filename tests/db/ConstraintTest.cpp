// The rules the schema enforces on its own: unique keys, keys that are never reused, text that
// compares without regard to case, values a column cannot hold, and the defaults of new rows.
#include "support/TestDatabase.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using tovtest::TestDatabase;

// gtest builds a new fixture for each TEST_F, so each test has its own TestDatabase; the expected
// keys below (1, 3, 4, 5) only hold if every table's keys start from 1 in each test.
class ConstraintTest : public ::testing::Test {
protected:
    // The extended SQLite result code of a statement that is expected to fail.
    int refusal(const QString& sql)
    {
        QString message;
        // The result comes back unchanged, so a statement that succeeds yields SQLITE_OK (0); the
        // defaults test relies on this to assert success through the same helper.
        const int rc = db.tryExec(sql, &message);
        // Kept only so a failing expectation can print the database's own text beside the case
        // name; each call overwrites it, and exec or scalar calls leave it alone.
        last = message;
        return rc;
    }

    TestDatabase db;
    QString last;
};

bool isDuplicateKey(int rc)
{
    // Either code counts as a duplicate; this file does not check whether a table's key is its
    // primary key or a separate unique index.
    return rc == SQLITE_CONSTRAINT_PRIMARYKEY || rc == SQLITE_CONSTRAINT_UNIQUE;
}

// ---- unique keys -------------------------------------------------------------------------------

struct DuplicateCase {
    const char* name;
    // Run with exec, so it must succeed; the second statement is then expected to be refused.
    const char* first;
    const char* second;
};

// Several second statements differ from the first only in a non-key column (IsDiet, Units, Name),
// so the refusal must come from the key columns alone; the last two differ only in letter case, so
// uniqueness there must ignore case.
const DuplicateCase kDuplicates[] = {
    {"project link", "INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) VALUES (1, 7)",
     "INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) VALUES (1, 7)"},
    {"species source", "INSERT INTO jtblSpeciesReference (SpeciesID, ReferenceID) VALUES (3, 4)",
     "INSERT INTO jtblSpeciesReference (SpeciesID, ReferenceID, IsDiet) VALUES (3, 4, 1)"},
    {"kingdom life stage", "INSERT INTO jKingdomLifestage (KingdomID, LifeStageID) VALUES (1, 7)",
     "INSERT INTO jKingdomLifestage (KingdomID, LifeStageID) VALUES (1, 7)"},
    {"kingdom component", "INSERT INTO jtblKingdomComponent (KingdomID, ComponentID) VALUES (2, 4)",
     "INSERT INTO jtblKingdomComponent (KingdomID, ComponentID) VALUES (2, 4)"},
    {"intake row per type", "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID) VALUES (5, 3)",
     "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, Units) VALUES (5, 3, 'kcal/day')"},
    {"diet item per scenario", "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, Name) VALUES (5, 12, 'Earthworms')",
     "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, Name) VALUES (5, 12, 'Beetles')"},
    {"species group, other case", "INSERT INTO tblCategory (Description) VALUES ('Rodents')",
     "INSERT INTO tblCategory (Description) VALUES ('RODENTS')"},
    {"user, other case", "INSERT INTO tblUser (User) VALUES ('JDoe')", "INSERT INTO tblUser (User) VALUES ('jdoe')"},
};

TEST_F(ConstraintTest, SecondIdenticalRowIsRefusedAsDuplicate)
{
    // All cases share one database, so no two cases may insert into the same table with
    // overlapping keys.
    for (const DuplicateCase& c : kDuplicates) {
        db.exec(c.first);
        EXPECT_TRUE(isDuplicateKey(refusal(c.second))) << c.name << ": " << last.toStdString();
    }
}

TEST_F(ConstraintTest, RowsThatOnlyLookAlikeAreAccepted)
{
    // A reference diet copied into two scenarios keeps its item keys in both.
    db.exec("INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID) VALUES (1, 12), (2, 12)");
    // Items added inside a scenario come without an item key and take the negative of their
    // surrogate key, which no reference item can have.
    db.exec("INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID) VALUES (1, NULL), (1, NULL)");
    // The rows get surrogate keys 1 and 2 (item 12) and then 3 and 4, whose missing item keys
    // become -3 and -4; ordered by surrogate, scenario 1 reads 12,-3,-4.
    EXPECT_EQ(db.scalar("SELECT group_concat(DietItemID) FROM (SELECT DietItemID FROM tblWildlifeDietItems"
                        " WHERE ScenarioID = 1 ORDER BY WildlifeDietItemID)"),
              "12,-3,-4");
    // A scenario may hold an old diet record beside a new one until the program clears it.
    db.exec("INSERT INTO tblWildlifeDiet (ScenarioID, DietID) VALUES (1, 4), (1, 5)");
    // One scenario in two projects.
    db.exec("INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) VALUES (1, 9), (2, 9)");
    // Both links are accepted because uniqueness covers the project and scenario together, not the
    // scenario alone.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM jtblProjectScenario"), "2");
}

// Whoever adds a scenario's own item (the diet-item object, a grid, a data control), the row has
// its item key as soon as it exists, also when it is started empty to read its key before Update;
// a copied item keeps the reference key it was given, and a later edit is left alone.
TEST_F(ConstraintTest, ScenarioOwnItemHasItsItemKeyFromTheStart)
{
    // Surrogate 1 with no item key becomes -1; the next row keeps the 7 it was given, and the
    // third (surrogate 3) becomes -3.
    db.exec("INSERT INTO tblWildlifeDietItems DEFAULT VALUES");
    db.exec("INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID) VALUES (2, 7)");
    db.exec("INSERT INTO tblWildlifeDietItems (ScenarioID, Name) VALUES (2, 'Snails')");
    EXPECT_EQ(db.scalar("SELECT group_concat(WildlifeDietItemID || ':' || DietItemID) FROM"
                        " (SELECT * FROM tblWildlifeDietItems ORDER BY WildlifeDietItemID)"),
              "1:-1,2:7,3:-3");
    // A later edit to the item key stays as written: 12 is read back, not rewritten to -1.
    db.exec("UPDATE tblWildlifeDietItems SET DietItemID = 12, ScenarioID = 2 WHERE WildlifeDietItemID = 1");
    EXPECT_EQ(db.scalar("SELECT DietItemID FROM tblWildlifeDietItems WHERE WildlifeDietItemID = 1"), "12");

    // A separate connection through the program's own data layer, so the same rule is checked
    // through the path a data control takes.
    auto dbo = dao::Database::Open(db.dbPath());
    // The Where 1 = 0 filter opens an empty recordset, so the only row it holds is the one AddNew
    // starts.
    auto rs = dbo->OpenRecordset(QStringLiteral("Select * From tblWildlifeDietItems Where 1 = 0"));
    rs->AddNew();
    const vb::Variant surrogate = rs->Fields(QStringLiteral("WildlifeDietItemID")).Value();
    // The item key is read before Update and must already equal the negative of the surrogate key
    // read just before it.
    EXPECT_EQ(vb::CLng(rs->Fields(QStringLiteral("DietItemID")).Value()), -vb::CLng(surrogate));
    rs->Fields(QStringLiteral("ScenarioID")) = vb::Variant(int32_t(2));
    rs->Update();
    // After ScenarioID is set and Update runs, the stored row still holds the negative key given
    // when the row was started.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT DietItemID FROM tblWildlifeDietItems WHERE WildlifeDietItemID = %1")
                            .arg(vb::CLng(surrogate))),
              QString::number(-vb::CLng(surrogate)));
}

// ---- keys are never reused ---------------------------------------------------------------------

struct KeyCase {
    const char* table;
    const char* key;
    // One statement that adds a single row, run repeatedly to hand out keys 1, 2, 3 and so on.
    const char* insert;
};

// The tblIntakeTOV insert takes max(ScenarioID) + 1, so rows get scenarios 1, 2, 3 and so on
// (ifnull turns the empty table's Null into 0) and never repeat a scenario and type pair.
const KeyCase kKeyCases[] = {
    {"tblScenario", "ScenarioID", "INSERT INTO tblScenario (Scenario_Type) VALUES ('Wildlife')"},
    {"tblProject", "ProjectID", "INSERT INTO tblProject (Name) VALUES ('Site A')"},
    {"tblSpecies", "SpeciesID", "INSERT INTO tblSpecies (Common) VALUES ('Mallard')"},
    {"tblIntakeTOV", "IntakeTOVID", "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID) VALUES ((SELECT ifnull(max(ScenarioID), 0) + 1 FROM tblIntakeTOV), 1)"},
    {"tblWildlifeDietItems", "WildlifeDietItemID", "INSERT INTO tblWildlifeDietItems (ScenarioID) VALUES (1)"},
    {"tblUnits", "UnitsID", "INSERT INTO tblUnits (Description) VALUES ('g')"},
};

TEST_F(ConstraintTest, DeletedHighestKeyIsNeverHandedOutAgain)
{
    for (const KeyCase& c : kKeyCases) {
        for (int i = 0; i < 3; ++i)
            db.exec(c.insert);
        db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = 3").arg(c.table, c.key));
        // With key 3 deleted, a plain SQLite rowid key would hand out 3 again; the expected 4
        // shows the highest key ever used is remembered.
        db.exec(c.insert);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(c.key, c.table)), "4") << c.table;
        db.exec(QStringLiteral("DELETE FROM %1").arg(c.table));
        // With the table emptied, a reused key would be 1; the single row must get 5.
        db.exec(c.insert);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(c.key, c.table)), "5") << c.table;
    }
}

// ---- text without regard to case ---------------------------------------------------------------

TEST_F(ConstraintTest, TextSortsAndComparesWithoutRegardToCase)
{
    db.exec("INSERT INTO tblProject (Name) VALUES ('zeta'), ('Alpha'), ('beta')");
    EXPECT_EQ(db.scalar("SELECT group_concat(Name, ',') FROM (SELECT Name FROM tblProject ORDER BY Name)"),
              "Alpha,beta,zeta");
    // Matches only if comparisons on Name ignore case; the sort above gives the same order under a
    // binary comparison, so these lookups carry the case check.
    EXPECT_EQ(db.scalar("SELECT Name FROM tblProject WHERE Name = 'ALPHA'"), "Alpha");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblProject WHERE Name IN ('ZETA', 'BETA')"), "2");

    db.exec("INSERT INTO tblLIFEHISTORYTEXT (SpeciesID, LifeText_Type) VALUES (1, 'General')");
    // The same case-insensitive equality is expected on LifeText_Type of tblLIFEHISTORYTEXT.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblLIFEHISTORYTEXT WHERE LifeText_Type = 'general'"), "1");
}

TEST_F(ConstraintTest, AuthorStampsJoinTheUserWhateverTheCase)
{
    db.exec("INSERT INTO tblUser (User, Name) VALUES ('JDoe', 'Jane Doe')");
    db.exec("INSERT INTO tblScenario (Scenario_ModifiedBy) VALUES ('jdoe')");
    // The stamp 'jdoe' must find the user 'JDoe', or the join returns no row.
    EXPECT_EQ(db.scalar("SELECT tblUser.Name FROM tblScenario INNER JOIN tblUser"
                        " ON tblScenario.Scenario_ModifiedBy = tblUser.User"),
              "Jane Doe");
    // UserID 1 because this is the first user inserted in this test's database.
    EXPECT_EQ(db.scalar("SELECT UserID FROM tblUser WHERE User = 'JDOE'"), "1");
}

TEST_F(ConstraintTest, ReferenceViewGivesOneCaseInsensitiveCitationPerSource)
{
    db.exec("INSERT INTO tblReferences (fldRef_Author, fldRef_Year, fldRef_Title, fldRef_Source) VALUES"
            " ('Zed, A. B.', '1990', 'Robins ', 'Bird Notes 3:1-9'),"
            " ('apple, C.', NULL, '', NULL), (NULL, NULL, NULL, NULL)");
    // One row per reference, the all-Null reference included.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM qryReference"), "3");
    // Traced: author, year, title with its trailing space trimmed, and source, each followed by a
    // full stop and joined by spaces.
    EXPECT_EQ(db.scalar("SELECT Reference FROM qryReference WHERE ReferenceID = 1"),
              "Zed, A. B. 1990. Robins. Bird Notes 3:1-9.");
    // A reference with nothing filled in is expected to read as an empty string.
    EXPECT_EQ(db.scalar("SELECT Reference FROM qryReference WHERE ReferenceID = 3"), "");
    // 'apple, C.' sorting before 'Zed, A. B.' gives 2,1 only when case is ignored; a binary order
    // would put 'Z' first and give 1,2.
    EXPECT_EQ(db.scalar("SELECT group_concat(ReferenceID) FROM"
                        " (SELECT ReferenceID FROM qryReference WHERE Reference <> '' ORDER BY Reference)"),
              "2,1");
    // Lists join the view beside the table and sort by the author without ambiguity.
    EXPECT_EQ(db.scalar("SELECT group_concat(ReferenceID) FROM (SELECT tblReferences.ReferenceID FROM tblReferences"
                        " INNER JOIN qryReference ON tblReferences.ReferenceID = qryReference.ReferenceID"
                        " WHERE fldRef_Author IS NOT NULL ORDER BY fldRef_Author)"),
              "2,1");
}

// ---- values a column cannot hold ---------------------------------------------------------------

struct WrongValue {
    const char* what;
    // A single insert expected to fail with SQLITE_CONSTRAINT_CHECK.
    const char* sql;
};

// The refusals cover empty text and decimal commas in numbers, fractions in counts, Booleans other
// than 0 and 1, impossible days, non-ISO dates, numeric dates and a T between date and time.
const WrongValue kWrongValues[] = {
    {"text in a real", "INSERT INTO tblWildlifeDietItems (ScenarioID, TrophicLevel) VALUES (1, 'not found')"},
    {"empty box in a real", "INSERT INTO tblWildlife (ScenarioID, Weight) VALUES (1, '')"},
    {"decimal comma", "INSERT INTO tblWeight (Mean) VALUES ('0,5')"},
    {"fraction in a count", "INSERT INTO tblWeight (Sample) VALUES (2.5)"},
    {"text in a key column", "INSERT INTO tblDiet (SpeciesID) VALUES ('Mallard')"},
    {"text in a rate", "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, BaseRate) VALUES (1, 1, 'abc')"},
    {"Boolean -1", "INSERT INTO tblDataSource (DataSourceID, Description, ForeColor, IsLocked) VALUES (9, 'x', 0, -1)"},
    {"Boolean 2", "INSERT INTO jtblSpeciesReference (SpeciesID, ReferenceID, IsDiet) VALUES (1, 1, 2)"},
    {"Boolean text", "INSERT INTO tblIntakeType (IntakeTypeID, IsModel) VALUES (9, 'yes')"},
    {"no such day", "INSERT INTO tblScenario (Scenario_Added) VALUES ('2023-02-29')"},
    {"local date text", "INSERT INTO tblScenario (Scenario_LastSaved) VALUES ('12/31/2024')"},
    {"date as number", "INSERT INTO tblScenario (Scenario_Added) VALUES (45000)"},
    {"T separator", "INSERT INTO tblProject (LastSaved) VALUES ('2024-01-05T10:00:00')"},
};

TEST_F(ConstraintTest, ValueTheColumnCannotHoldIsRefused)
{
    for (const WrongValue& c : kWrongValues)
        EXPECT_EQ(refusal(c.sql), SQLITE_CONSTRAINT_CHECK) << c.what << ": " << last.toStdString();
    // The integer key column refuses text on its own with SQLITE_MISMATCH, before any CHECK could
    // apply.
    EXPECT_EQ(refusal("INSERT INTO tblSpecies (SpeciesID) VALUES ('abc')"), SQLITE_MISMATCH);
    // Every table touched above must still be empty, so no refused insert left a row behind.
    for (const char* table : {"tblWildlifeDietItems", "tblWildlife", "tblWeight", "tblDiet", "tblIntakeTOV",
                              "tblDataSource", "jtblSpeciesReference", "tblIntakeType", "tblScenario", "tblProject"})
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)), "0") << table;
}

struct AcceptedValue {
    const char* column;  // table.column
    const char* literal;
    // typeof joined to the value, with ifnull turning a Null into empty text, so a Null reads as
    // "null:".
    const char* stored;  // typeof || ':' || value
};

// Traced: '.5' and ' 12.5 ' become reals, 75 becomes 75.0, 5.0 in a count becomes the integer 5, 5
// in a notes column becomes text, and fldDiet_ID keeps text or integer as given.
const AcceptedValue kAccepted[] = {
    {"tblWeight.Mean", "'.5'", "real:0.5"},
    {"tblWeight.Mean", "75", "real:75.0"},
    {"tblWeight.Mean", "' 12.5 '", "real:12.5"},
    {"tblWeight.Sample", "'5'", "integer:5"},
    {"tblWeight.Sample", "5.0", "integer:5"},
    {"tblWeight.Notes", "5", "text:5"},
    {"tblTableList.L1IsVisible", "'1'", "integer:1"},
    {"tblTableList.L1IsVisible", "NULL", "null:"},
    {"tblScenario.Scenario_Added", "'2024-02-29'", "text:2024-02-29"},
    {"tblProject.LastSaved", "'2024-02-29 13:45:07'", "text:2024-02-29 13:45:07"},
    {"tblProject.LastSaved", "'2024-02-29'", "text:2024-02-29"},
    {"tblDiet.fldDiet_ID", "'A-17'", "text:A-17"},
    {"tblDiet.fldDiet_ID", "17", "integer:17"},
};

TEST_F(ConstraintTest, WellFormedTextIsStoredAsTheColumnsType)
{
    for (const AcceptedValue& c : kAccepted) {
        // Splits "table.column" into the table name and the column name.
        const QStringList parts = QString::fromLatin1(c.column).split('.');
        // Emptying the table first leaves one row, so the unfiltered read below returns this
        // case's value.
        db.exec(QStringLiteral("DELETE FROM %1; INSERT INTO %1 (%2) VALUES (%3)").arg(parts[0], parts[1], c.literal));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT typeof(%2) || ':' || ifnull(%2, '') FROM %1").arg(parts[0], parts[1])),
                  c.stored)
            << c.column << " = " << c.literal;
    }
}

TEST_F(ConstraintTest, PercentagesDivideAsFractions)
{
    // Whole numbers typed into REAL columns still divide as reals: 75 * 1 / 100 is 0.75, not 0.
    db.exec("INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, WaterPercent, Wet_Proportion) VALUES (1, 1, 75, 1)");
    // 75 and 1 are stored as 75.0 and 1.0, so 75.0 * 1.0 / 100 gives 0.75; stored as integers, the
    // division would truncate to 0.
    EXPECT_EQ(db.scalar("SELECT SUM(WaterPercent * Wet_Proportion/100) FROM tblWildlifeDietItems"), "0.75");
}

// A new row is written as soon as it is started (its key is read before its values are set), so
// required columns take a default when left out; an explicit Null is still refused.
TEST_F(ConstraintTest, RequiredValuesDefaultWhenLeftOutButRefuseNull)
{
    const char* startedEmpty[] = {
        "INSERT INTO tblComments DEFAULT VALUES",
        "INSERT INTO tblDataSource (DataSourceID) VALUES (9)",
        "INSERT INTO tblUser DEFAULT VALUES",
        "INSERT INTO tblIntakeTOV DEFAULT VALUES",
        "INSERT INTO jtblProjectScenario DEFAULT VALUES",
    };
    // SQLITE_OK from refusal means each row started with no values is accepted.
    for (const char* sql : startedEmpty)
        EXPECT_EQ(refusal(sql), SQLITE_OK) << sql;

    const char* explicitNull[] = {
        "INSERT INTO tblComments (UserID, Comment) VALUES (NULL, 'Rationale')",
        "INSERT INTO tblDataSource (DataSourceID, Description, IsLocked) VALUES (10, 'x', NULL)",
        "INSERT INTO tblUser (User) VALUES (NULL)",
        "INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) VALUES (1, NULL)",
    };
    // Each statement gives an explicit Null to a required column and must fail with the NOT NULL
    // code.
    for (const char* sql : explicitNull)
        EXPECT_EQ(refusal(sql), SQLITE_CONSTRAINT_NOTNULL) << sql;
}

// ---- defaults of new rows ----------------------------------------------------------------------

struct DefaultCase {
    // May hold several statements separated by semicolons, as the reference-row case does.
    const char* insert;
    const char* select;  // one row, columns joined with '|'
    const char* expected;
};

// In SQL, || with a Null yields Null for the whole string, so each column that may be Null is
// wrapped in quote(); any other column turning Null would make the whole result Null and fail the
// comparison.
const DefaultCase kDefaults[] = {
    // A new intake row reads back as a reset one: nothing Null that the loaders convert.
    {"INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID) VALUES (1, 4)",
     "SELECT CategoryID||'|'||Derivation||'|'||DataSourceID||'|'||TOV_SpeciesID||'|'||IntakeModelID||'|'||"
     "SoilIngestionID||'|'||IntakeMeasuredID||'|'||EstimatorID||'|'||BaseRate||'|'||AdjustedRate||'|'||"
     "Units_CF||'|'||Measured_CF||'|'||quote(Comments)||'|'||quote(IntakeEquation)||'|'||quote(AssignedSpecies)"
     " FROM tblIntakeTOV",
     "0|Estimated|6|0|0|0|0|0|0.0|0.0|1.0|1.0|NULL|NULL|NULL"},
    {"INSERT INTO tblWildlife (ScenarioID) VALUES (8)",
     "SELECT SpeciesID||'|'||SpeciesDataSourceID||'|'||WeightID||'|'||Weight||'|'||WtStatus||'|'||WtEstimator||'|'||"
     "WtDataSourceID||'|'||DietID||'|'||DietType||'|'||DietDataSourceID||'|'||quote(WtSex) FROM tblWildlife",
     "0|0|0|0.0|0|0|0|0|0|0|NULL"},
    {"INSERT INTO tblWildlifeDietItems (ScenarioID) VALUES (8)",
     "SELECT Wet_Proportion||'|'||Dry_Proportion||'|'||quote(TrophicLevel)||'|'||quote(WaterPercent)"
     " FROM tblWildlifeDietItems",
     "0.0|0.0|NULL|NULL"},
    {"INSERT INTO jtblSpeciesReference (SpeciesID, ReferenceID) VALUES (1, 2)",
     "SELECT IsDistribution||IsHabitat||IsDiet||IsRelated FROM jtblSpeciesReference", "0000"},
    {"INSERT INTO tblProject (Name) VALUES ('Site A')", "SELECT StateProvinceID FROM tblProject", "0"},
    // New reference rows get no data source, so they open read-only until one is chosen.
    {"INSERT INTO tblSpecies DEFAULT VALUES; INSERT INTO tblWeight DEFAULT VALUES;"
     " INSERT INTO tblDiet DEFAULT VALUES; INSERT INTO tblDietItem DEFAULT VALUES",
     "SELECT (SELECT quote(DataSourceID) FROM tblSpecies)||(SELECT quote(DataSourceID) FROM tblWeight)||"
     "(SELECT quote(DataSourceID) FROM tblDiet)||(SELECT quote(DataSourceID) FROM tblDietItem)",
     "NULLNULLNULLNULL"},
    // A model's missing factors mean 1 to the program; the schema must keep them empty.
    {"INSERT INTO tblIntakeModel DEFAULT VALUES", "SELECT quote(MMF)||quote(UCF)||quote(a) FROM tblIntakeModel",
     "NULLNULLNULL"},
};

TEST_F(ConstraintTest, NewRowsTakeTheDefaultsTheirReadersExpect)
{
    for (const DefaultCase& c : kDefaults) {
        // All cases share one database and each select reads its table without a filter, so each
        // table appears in only one case and holds only the row that case inserted.
        db.exec(c.insert);
        EXPECT_EQ(db.scalar(c.select), c.expected) << c.insert;
    }
}

} // namespace
