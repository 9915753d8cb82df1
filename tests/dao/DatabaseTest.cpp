// Opening, sharing the connection, statements, transactions, lookups and the quoting helpers.
#include "DaoFixture.h"

#include "platform/dao/DaoErrors.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QLocale>
#include <clocale>
#include <cstring>

using namespace daotest;

namespace {

TEST(DatabaseOpen, NeverCreatesAFile)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("TOV.mdb"));
    try {
        dao::Database::Open(missing);
        FAIL() << "opened a missing file";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 3024);
        EXPECT_EQ(e.Description(), QStringLiteral("Could not find file '%1'.").arg(missing));
    }
    EXPECT_FALSE(QFile::exists(missing));
    const QString noFolder = dir.filePath(QStringLiteral("nowhere/TOV.mdb"));
    // A path whose folder does not exist raises 3044 (not a valid path) instead of 3024, and Open
    // creates neither the folder nor the file.
    EXPECT_EQ(ErrorOf([&] { dao::Database::Open(noFolder); }), 3044);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nowhere"))));
}

TEST(DatabaseOpen, ANameInAnotherLetterCaseIsTheSameFile)
{
    QTemporaryDir dir;
    CreateDatabase(dir.filePath(QStringLiteral("TOV.mdb")));
    auto a = dao::Database::Open(dir.filePath(QStringLiteral("TOV.mdb")));
    // The upper-case name gives back a's connection, and no TOV.MDB appears afterwards, so Open
    // matched the existing file and did not create a new one under the other letter case.
    auto b = dao::Database::Open(dir.filePath(QStringLiteral("TOV.MDB")));
    EXPECT_EQ(a->handle(), b->handle()) << "one physical connection";
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("TOV.MDB"))));
}

TEST(DatabaseOpen, RefusesAFileThatIsNoDatabase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file exists and has content but lacks the SQLite header, so Open reports it as damaged
    // and not as missing.
    f.write(QByteArray(4096, 'x'));
    f.close();
    const int error = ErrorOf([&] { dao::Database::Open(path); });
    EXPECT_EQ(error, dao::errDatabaseDamaged);
}

TEST_F(DaoTest, OpensInWalModeAndSharesOneConnection)
{
    auto again = dao::Database::Open(path);
    // A second Open of a path that is already open returns the same connection instead of a second
    // one.
    EXPECT_EQ(again->handle(), db->handle());
    EXPECT_EQ(Rows("PRAGMA journal_mode"), "wal");
    EXPECT_TRUE(dao::SqliteVersionSupported());
}

// The memory SQLite holds for the schema of a connection: none until it has read the schema.
int SchemaBytes(sqlite3* handle)
{
    // sqlite3_db_status fills both the current value and the highest value. Only the current one
    // is returned, and reset flag 0 leaves the high-water mark alone.
    int now = 0, highest = 0;
    sqlite3_db_status(handle, SQLITE_DBSTATUS_SCHEMA_USED, &now, &highest, 0);
    return now;
}

// A file in WAL mode (as every file the program has opened once) is opened without reading its
// schema on the program's connection: a list learns its statement on the reader it reads on and
// the change stamp asks a pragma that needs no schema, so that at start-up the schema is read
// once. The connection's own settings and the schema come with its first statement; a file in
// another mode is put in WAL mode at its opening.
TEST_F(DaoTest, AListReadsTheSchemaOnItsReaderOnly)
{
    // The tests' connections skip disk syncs by a setting that reads the schema at each opening:
    // the connections of this test are opened without it.
    struct WithDiskSyncs {
        // sqlite3_reset_auto_extension removes every registered auto-extension, so connections
        // opened here run without the sync setting. The destructor registers it again through
        // SkipDiskSyncs, so later tests get it back even when an assertion returns early.
        WithDiskSyncs() { sqlite3_reset_auto_extension(); }
        ~WithDiskSyncs() { tovtest::SkipDiskSyncs(); }
    } syncs;
    // The same steps run on a file left in WAL mode and on one left in DELETE mode. Only the WAL
    // pass checks that the schema is still unread after the list opens.
    for (const char* mode : {"WAL", "DELETE"}) {
        SCOPED_TRACE(mode);
        // Dropping the fixture's handle and closing every shared connection makes the next Open a
        // fresh connection. This lets the raw connection below set the journal mode first, and the
        // new connection then starts with no schema read.
        db.reset();
        dao::Database::CloseAll();
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
        RawExec(raw, QStringLiteral("PRAGMA journal_mode=%1").arg(QLatin1String(mode)).toUtf8().constData());
        sqlite3_close(raw);
        db = dao::Database::Open(path);

        auto list = db->OpenRecordset("SELECT Name FROM tblSpecies ORDER BY Name");
        EXPECT_EQ(RowsText(*list), "american robin;beaver;Mallard;Zebra finch");
        // The stamp is taken before the write, so the last check shows that the program's own
        // UPDATE leaves the others part unchanged.
        const auto stamp = db->Changes();
        if (std::strcmp(mode, "WAL") == 0) {
            EXPECT_EQ(SchemaBytes(db->handle()), 0) << "the program's connection read the schema";
        }

        // This first statement on the program's own connection is what reads the schema, which is
        // why schema bytes are expected to be non-zero right after it.
        EXPECT_EQ(db->Execute("UPDATE tblSpecies SET Weight = 2 WHERE SpeciesID = 1"), 1);
        EXPECT_GT(SchemaBytes(db->handle()), 0);
        EXPECT_EQ(Rows("PRAGMA journal_mode"), "wal");
        sqlite3_stmt* cache = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db->handle(), "PRAGMA cache_size", -1, &cache, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(cache), SQLITE_ROW);
        // SQLite reads a negative cache_size as kibibytes instead of pages, so -16384 is about 16
        // MiB of page cache.
        EXPECT_EQ(sqlite3_column_int(cache, 0), -16384) << "the program's connection's page cache";
        sqlite3_finalize(cache);
        EXPECT_EQ(Rows("SELECT Weight FROM tblSpecies WHERE SpeciesID = 1"), "2");
        EXPECT_EQ(db->Changes().others, stamp.others) << "the program's own write is not another's";
    }
}

TEST_F(DaoTest, ASaveThroughASecondOpenIsNotLockedByAnOpenList)
{
    auto list = db->OpenRecordset("SELECT * FROM tblSpecies ORDER BY Name");
    // In NOCASE name order the rows are american robin, beaver, Mallard, Zebra finch, so one
    // MoveNext leaves the list on beaver while the writes happen.
    list->MoveNext();
    {
        // This Open yields a handle to the shared connection, as the previous test shows. Its
        // transaction and Close must not disturb the list opened above.
        auto save = dao::Database::Open(path);
        save->BeginTrans();
        EXPECT_EQ(save->Execute("UPDATE tblSpecies SET Weight = 9 WHERE SpeciesID = 1", dao::dbFailOnError), 1);
        auto rs = save->OpenRecordset("SELECT * FROM tblSpecies WHERE SpeciesID = 2");
        rs->Edit();
        rs->Fields("Weight") = vb::Variant(8.0);
        rs->Update();
        save->CommitTrans();
        save->Close();
    }
    EXPECT_EQ(Render(list->Fields("Name")), "beaver") << "the list keeps its rows and position";
    // A truly separate connection (another program) can write while the list is open, too.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    RawExec(other, "UPDATE tblSpecies SET Weight = 7 WHERE SpeciesID = 3");
    sqlite3_close(other);
    // After Requery, a fresh statement reads Weight in key order: 9 and 8 from the transaction, 7
    // from the raw connection, and 20.5 untouched.
    list->Requery();
    EXPECT_EQ(Rows("SELECT Weight FROM tblSpecies ORDER BY SpeciesID"), "9;8;7;20.5");
}

TEST_F(DaoTest, ExecuteCountsRowsAndBindsParameters)
{
    // UnitsID = 2 matches species 1, 2 and 4, hence 3. The value is bound as a parameter, not
    // spliced into the text.
    EXPECT_EQ(db->Execute("UPDATE tblSpecies SET UnitsID = 3 WHERE UnitsID = ?", {vb::Variant(int32_t(2))}), 3);
    EXPECT_EQ(db->RecordsAffected(), 3);
    // A statement that changes no rows must report 0. Execute therefore does not carry over the
    // count SQLite keeps from the previous UPDATE.
    EXPECT_EQ(db->Execute("CREATE TABLE tblExtra (ID INTEGER PRIMARY KEY)"), 0) << "not the count of the last UPDATE";
    // Text shaped like an injection tests both routes, bound as a parameter and spliced through
    // Quote. Each must be stored verbatim and leave tblSpecies with its 4 rows.
    const QString typed = QStringLiteral("O'Hara'); DROP TABLE tblSpecies; --");
    db->Execute("INSERT INTO tblComments (UserID, Comment) VALUES (?, ?)", {vb::Variant(int32_t(5)), vb::Variant(typed)});
    EXPECT_EQ(Rows("SELECT Comment FROM tblComments WHERE UserID = 5"), typed);
    db->Execute("INSERT INTO tblComments (UserID, Comment) VALUES (6, " + dao::Quote(typed) + ")");
    EXPECT_EQ(Rows("SELECT Comment FROM tblComments WHERE UserID = 6"), typed);
    EXPECT_EQ(Rows("SELECT Count(*) FROM tblSpecies"), "4");
    auto rs = db->OpenRecordset("SELECT Name FROM tblSpecies WHERE Name = ? OR SpeciesID = ?",
                                {vb::Variant("BEAVER"), vb::Variant(int32_t(1))});
    // 'BEAVER' matches 'beaver' because Name is COLLATE NOCASE. Mallard (key 1) comes before
    // beaver (key 4) in the rows read.
    EXPECT_EQ(RowsText(*rs), "Mallard;beaver");
}

TEST_F(DaoTest, SchemaChangesAreSeenByLaterStatements)
{
    // The SELECT and LookupValue here prepare statements before the ALTER. The calls after it must
    // see the added Note column and its default 'n'.
    EXPECT_EQ(Rows("SELECT * FROM tblAE WHERE AEID = 1"), "1|duck|80");
    EXPECT_EQ(Render(db->LookupValue("tblAE", "Mean", "AEID = 1")), "80");
    db->Execute("ALTER TABLE tblAE ADD COLUMN Note TEXT DEFAULT 'n'");
    EXPECT_EQ(Rows("SELECT * FROM tblAE WHERE AEID = 1"), "1|duck|80|n");
    EXPECT_EQ(Render(db->LookupValue("tblAE", "Note", "AEID = 1")), "n");
    db->Execute("CREATE TABLE tblNew (NewID INTEGER PRIMARY KEY AUTOINCREMENT, Label TEXT)");
    // OpenRecordset on a bare table name opens that table. AddNew already shows the next
    // AutoNumber, which is 1 in the new empty table, before Update.
    auto rs = db->OpenRecordset("tblNew");
    rs->AddNew();
    EXPECT_EQ(Render(rs->Fields("NewID")), "1");
    rs->Update();
}

TEST_F(DaoTest, ExecuteRunsOneStatementOnly)
{
    // Two statements in one text raise 3142 and neither runs, as the unchanged counts of both
    // tables show.
    EXPECT_EQ(ErrorOf([&] { db->Execute("DELETE FROM tblUnits; DROP TABLE tblSpecies"); }), 3142);
    EXPECT_EQ(Rows("SELECT Count(*) FROM tblUnits"), "3");
    EXPECT_EQ(Rows("SELECT Count(*) FROM tblSpecies"), "4");
    EXPECT_EQ(db->Execute("DELETE FROM tblUnits WHERE UnitsID = 3;"), 1) << "a trailing ; is fine";
}

struct ErrorCase {
    const char* sql;
    int number;
    const char* description; // "" when only the number is checked
};

TEST_F(DaoTest, SqliteFailuresRaiseTheOriginalsNumbers)
{
    // Each case runs with dbFailOnError. The NOT NULL failure has no specific number here: it
    // comes as 3000 plus SQLite's result code, with SQLite's own message as its text.
    const ErrorCase cases[] = {
        {"INSERT INTO tblUnits (UnitsID) VALUES (1)", 3022,
         "The changes you requested to the table were not successful because they would create duplicate values in "
         "the index, primary key, or relationship. Change the data in the field or fields that contain duplicate "
         "data, remove the index, or redefine the index to permit duplicate entries and try again."},
        {"INSERT INTO jtblLink VALUES (1, 10)", 3022, ""},
        {"UPDATE tblMissing SET x = 1", 3078,
         "The Microsoft Jet database engine cannot find the input table or query 'tblMissing'. Make sure it exists "
         "and that its name is spelled correctly."},
        {"CREATE INDEX ixMissing ON tblMissing (x)", 3078,   // SQLite names it "main.tblMissing"
         "The Microsoft Jet database engine cannot find the input table or query 'tblMissing'. Make sure it exists "
         "and that its name is spelled correctly."},
        {"UPDATE tblUnits SET Nope = 1", 3061, "Too few parameters. Expected 1."},
        {"UPDATE tblUnits SET Factor = 2 WHERE UnitsID = ", 3075,
         "Syntax error (missing operator) in query expression 'UPDATE tblUnits SET Factor = 2 WHERE UnitsID = '."},
        {"SELECT Description FROM tblUnits WHERE UnitsID =  Order by Description", 3075, ""},
        {"UPDATE tblSpecies SET IsModel = 5", 3421, "Data type conversion error."},
        {"UPDATE tblSpecies SET Weight = 'abc'", 3421, ""},
        {"INSERT INTO jtblLink (ProjectID) VALUES (4)", 3000 + SQLITE_CONSTRAINT,
         "NOT NULL constraint failed: jtblLink.ScenarioID"},
    };
    for (const ErrorCase& c : cases) {
        try {
            db->Execute(QString::fromUtf8(c.sql), dao::dbFailOnError);
            ADD_FAILURE() << c.sql << " raised nothing";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), c.number) << c.sql << ": " << e.Description().toStdString();
            if (*c.description) {
                EXPECT_EQ(e.Description(), QString::fromUtf8(c.description)) << c.sql;
            }
        }
    }
    // Leaving out dbFailOnError changes nothing for an unknown column: 3061 is raised without the
    // flag as well.
    EXPECT_EQ(ErrorOf([&] { db->Execute("UPDATE tblUnits SET Nope = 1"); }), 3061) << "raised without dbFailOnError";
}

TEST_F(DaoTest, ABusyFileRaisesCurrentlyLocked)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock on the other connection, so the DELETE below cannot
    // start.
    RawExec(other, "BEGIN IMMEDIATE");
    // A 50 ms busy timeout keeps the wait short before the lock is reported.
    sqlite3_busy_timeout(db->handle(), 50);
    EXPECT_EQ(ErrorOf([&] { db->Execute("DELETE FROM tblUnits"); }), 3218);
    // Rolling back releases the lock before the raw connection closes, leaving the file free for
    // the fixture's teardown.
    RawExec(other, "ROLLBACK");
    sqlite3_close(other);
}

TEST_F(DaoTest, TransactionsNestAndRollBack)
{
    // With no transaction open, both commit and rollback raise 3034.
    EXPECT_EQ(ErrorOf([&] { db->CommitTrans(); }), 3034);
    EXPECT_EQ(ErrorOf([&] { db->Rollback(); }), 3034);
    db->BeginTrans();
    db->Execute("DELETE FROM tblUnits WHERE UnitsID = 1");
    db->BeginTrans();
    EXPECT_EQ(db->TransactionDepth(), 2);
    db->Execute("DELETE FROM tblUnits WHERE UnitsID = 2");
    // Rolling back the inner level restores only UnitsID 2. The delete of UnitsID 1 stays pending
    // in the outer level, hence 2;3.
    db->Rollback();
    EXPECT_EQ(Rows("SELECT UnitsID FROM tblUnits"), "2;3") << "the inner level only";
    db->BeginTrans();
    db->Execute("DELETE FROM tblUnits WHERE UnitsID = 3");
    // Committing an inner level only folds its delete of 3 into the outer level. Nothing reaches
    // the file yet.
    db->CommitTrans();
    // This Rollback ends the outer level (depth 1 to 0) and undoes the deletes of 1 and 3
    // together, so all three rows come back.
    db->Rollback();
    EXPECT_EQ(db->TransactionDepth(), 0);
    EXPECT_EQ(Rows("SELECT UnitsID FROM tblUnits"), "1;2;3") << "the outer rollback undoes the committed inner level";
    // At depth 0 a single level commits to the file, leaving units 1 and 2.
    db->BeginTrans();
    db->Execute("DELETE FROM tblUnits WHERE UnitsID = 3");
    db->CommitTrans();
    EXPECT_EQ(Rows("SELECT UnitsID FROM tblUnits"), "1;2");
}

TEST_F(DaoTest, LookupValueReadsTheFirstRowInKeyOrder)
{
    // Moving Mallard to key 10 puts it last in key order. The first match of UnitsID = 2 becomes
    // american robin (key 2), not Mallard.
    db->Execute("UPDATE tblSpecies SET SpeciesID = 10 WHERE SpeciesID = 1");
    EXPECT_EQ(Render(db->LookupValue("tblSpecies", "Name", "UnitsID = 2")), "american robin");
    EXPECT_EQ(Render(db->LookupValue("tblSpecies", "SpeciesID", "Name='MALLARD'")), "10");
    // A stored null gives Null while no matching row gives Empty, so the two cases stay
    // distinguishable.
    EXPECT_EQ(Render(db->LookupValue("tblSpecies", "Weight", "SpeciesID = 3")), "Null");
    EXPECT_EQ(Render(db->LookupValue("tblSpecies", "Weight", "SpeciesID = 99")), "Empty");
    // The * in 'bea*' acts as a wildcard. The DATE text comes back as a Date at midnight.
    EXPECT_EQ(Render(db->LookupValue("tblSpecies", "Added", "Name LIKE 'bea*'")), "2023-12-31 00:00:00");
    // The value 1 in the BOOLEAN column IsModel reads back as True.
    EXPECT_EQ(Render(db->LookupValue("tblSpecies", "IsModel", "SpeciesID = 4")), "True");
    // Empty criteria apply no filter, so the first unit in key order, g, is returned.
    EXPECT_EQ(Render(db->LookupValue("tblUnits", "Description", "")), "g");
    // A view works as a source. Factor 1000 is stored as REAL, so the concatenation prints it as
    // 1000.0.
    EXPECT_EQ(Render(db->LookupValue("qryUnits", "Label", "UnitsID = 2")), "kg x1000.0");
    EXPECT_EQ(Render(db->LookupValue("jtblLink", "ScenarioID", "ProjectID = 1")), "10");
    // A bound text containing a quote matches no row and raises nothing.
    EXPECT_EQ(Render(db->LookupValue("tblSpecies", "Name", "Name = ?", {vb::Variant("it's")})), "Empty");
    // Each failure has its own number: 3265 for an unknown returned field, 3077 for incomplete
    // criteria, 3070 for an unknown field inside the criteria, and 3078 for a missing table.
    EXPECT_EQ(ErrorOf([&] { db->LookupValue("tblSpecies", "Colour", "SpeciesID = 1"); }), 3265);
    EXPECT_EQ(ErrorOf([&] { db->LookupValue("tblSpecies", "Name", "UnitsID="); }), 3077);
    EXPECT_EQ(ErrorOf([&] { db->LookupValue("tblSpecies", "Name", "Colour = 1"); }), 3070);
    EXPECT_EQ(ErrorOf([&] { db->LookupValue("tblNope", "Name", "SpeciesID = 1"); }), 3078);
}

TEST_F(DaoTest, ManyDistinctStatementsKeepGivingRightAnswers)
{
    // More texts than the statement cache holds: older statements are finalized and prepared again.
    const QString names[] = {"Empty", "Mallard", "american robin", "Zebra finch", "beaver", "Empty"};
    // Both rounds use the same 600 texts, made distinct by the always-true i = i term. The second
    // round asks again for texts whose statements may have been finalized and prepared anew.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 600; ++i) {
            // key runs 0 to 5. Keys 0 and 5 match no species, which is why names starts and ends
            // with Empty.
            const int key = i % 6;
            const QString criteria = QStringLiteral("SpeciesID = %1 AND %2 = %2").arg(key).arg(i);
            ASSERT_EQ(Render(db->LookupValue("tblSpecies", "Name", criteria)), names[key]) << i;
        }
        // A plain query after the lookups checks that the connection still answers normally.
        EXPECT_EQ(Rows("SELECT Name FROM tblSpecies WHERE SpeciesID = 4"), "beaver");
    }
}

TEST_F(DaoTest, ErrorsInsideFunctionsKeepTheirNumber)
{
    // The error 13 raised by IIf for a text that is no Boolean comes out of the SQL statement with
    // its number unchanged.
    EXPECT_EQ(ErrorOf([&] { Rows("SELECT IIf('maybe', 1, 2) FROM tblUnits"); }), 13);
}

TEST(DaoErrors, EveryNumberCarriesItsStandardText)
{
    const struct {
        int number;
        const char* arg;
        const char* text;
    } cases[] = {
        {3020, "", "Update or CancelUpdate without AddNew or Edit."},
        {3021, "", "No current record."},
        {3024, "/a/TOV.mdb", "Could not find file '/a/TOV.mdb'."},
        {3027, "", "Cannot update. Database or object is read-only."},
        {3034, "", "You tried to commit or rollback a transaction without first beginning a transaction."},
        {3044, "/x/TOV.mdb",
         "'/x/TOV.mdb' is not a valid path. Make sure that the path name is spelled correctly and that you are "
         "connected to the server on which the file resides."},
        {3061, "2", "Too few parameters. Expected 2."},
        {3070, "Colour",
         "The Microsoft Jet database engine does not recognize 'Colour' as a valid field name or expression."},
        {3075, "ID = not found", "Syntax error (missing operator) in query expression 'ID = not found'."},
        {3077, "", "Syntax error (missing operator) in expression."},
        {3078, "qryReference",
         "The Microsoft Jet database engine cannot find the input table or query 'qryReference'. Make sure it exists "
         "and that its name is spelled correctly."},
        {3164, "", "Field cannot be updated."},
        {3167, "", "Record is deleted."},
        {3218, "", "Could not update; currently locked."},
        {3265, "", "Item not found in this collection."},
        {3421, "", "Data type conversion error."},
    };
    // Each number is raised with its argument, and the expected text shows that argument in place.
    // An empty argument is given where the text takes none.
    for (const auto& c : cases) {
        try {
            dao::RaiseDao(c.number, QString::fromUtf8(c.arg));
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_EQ(e.Description(), QString::fromUtf8(c.text)) << c.number;
        }
    }
}

TEST(DaoHelpers, QuoteDoublesSingleQuotes)
{
    // Each ' becomes '' and the result is wrapped in quotes. For example, two quotes in give six
    // out: two doubled, plus the wrapping pair.
    EXPECT_EQ(dao::Quote("O'Hara"), "'O''Hara'");
    EXPECT_EQ(dao::Quote(""), "''");
    EXPECT_EQ(dao::Quote("''"), "''''''");
}

TEST(DaoHelpers, LikeLiteralEscapesTheWildcards)
{
    // Each of *, ?, # and [ is wrapped in brackets so that LIKE reads it as a literal character.
    EXPECT_EQ(dao::LikeLiteral("a*b?c#d[e"), "a[*]b[?]c[#]d[[]e");
    EXPECT_EQ(dao::LikeLiteral("plain"), "plain");
}

TEST(DaoHelpers, SqlNumberAlwaysUsesAPoint)
{
    const QLocale saved;
    // Both Qt and the C library are switched to German, which uses a comma as the decimal
    // separator, so any locale-bound formatting would show up in the results.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(dao::SqlNumber(0.5), "0.5");
    EXPECT_EQ(dao::SqlNumber(1234.5678), "1234.5678");
    // A whole double prints without .0, and the float 243.04 prints as 243.04, not its longer
    // binary expansion.
    EXPECT_EQ(dao::SqlNumber(80.0), "80");
    EXPECT_EQ(dao::SqlNumber(vb::Variant(243.04f)), "243.04");
    EXPECT_EQ(dao::SqlNumber(vb::Variant(int32_t(-7))), "-7");
    EXPECT_EQ(dao::SqlNumber(vb::Variant(true)), "1");
    // A text with a comma group separator is read as 1234.5. Null gives the literal NULL, and a
    // text that is no number raises 13.
    EXPECT_EQ(dao::SqlNumber(vb::Variant("1,234.5")), "1234.5");
    EXPECT_EQ(dao::SqlNumber(vb::Variant(vb::Null)), "NULL");
    EXPECT_EQ(ErrorOf([] { dao::SqlNumber(vb::Variant("1; DROP TABLE t")); }), 13);
    // Both locales are restored so that later tests run with the C numeric format and the saved Qt
    // locale.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(saved);
}

} // namespace
