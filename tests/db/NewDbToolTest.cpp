// tov-newdb: writes a whole database or nothing, and never overwrites one.
#include "DbTestSupport.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using dbtest::runTool;

// Google Test builds a new fixture for each test, so each test gets its own empty temporary
// folder, which is deleted with the fixture.
class NewDbToolTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    static void writeFile(const QString& file, const QByteArray& content)
    {
        QFile f(file);
        // A failed assertion here only returns from this helper; the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QByteArray readFile(const QString& file)
    {
        QFile f(file);
        // A missing or unreadable file reads as empty, so the comparison that follows fails
        // instead of throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(NewDbToolTest, WritesSchemaAndSampleInWalMode)
{
    const auto result = runTool({path("TOV.mdb")});
    ASSERT_EQ(result.exitCode, 0) << result.output.toStdString();
    dbtest::RawDb db(path("TOV.mdb"));
    EXPECT_EQ(db.column("PRAGMA journal_mode"), QStringList{"wal"});
    // count(*) > 0 evaluates to 1 or 0, so "1" means at least one species row.
    EXPECT_EQ(db.column("SELECT count(*) > 0 FROM tblSpecies"), QStringList{"1"});
    EXPECT_EQ(db.column("SELECT count(*) FROM qryReference"), db.column("SELECT count(*) FROM tblReferences"));
}

TEST_F(NewDbToolTest, RefusesToOverwriteAnExistingFile)
{
    writeFile(path("TOV.mdb"), "the user's data");
    const auto result = runTool({path("TOV.mdb")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.output.contains("not overwritten")) << result.output.toStdString();
    // The test checks the stored bytes as well as the exit code: the file must be unchanged.
    EXPECT_EQ(readFile(path("TOV.mdb")), "the user's data");
}

TEST_F(NewDbToolTest, RefusesWhenAJournalOfAnEarlierFileIsLeft)
{
    // SQLite would replay a leftover log into the new file.
    writeFile(path("TOV.mdb-wal"), "left over");
    EXPECT_EQ(runTool({path("TOV.mdb")}).exitCode, 1);
    EXPECT_FALSE(QFile::exists(path("TOV.mdb")));
    EXPECT_EQ(readFile(path("TOV.mdb-wal")), "left over");
}

TEST_F(NewDbToolTest, LeavesNothingBehindWhenAScriptFails)
{
    // A copy of the tool finds the scripts beside itself first: give it a faulty sample script.
    const QString tool = path("tov-newdb");
    ASSERT_TRUE(QFile::copy(dbtest::toolPath(), tool));
    // The real schema is copied too, so the sample script is the only faulty one.
    ASSERT_TRUE(QFile::copy(TOV_SCHEMA_SQL, path("schema.sql")));
    writeFile(path("sample.sql"), "INSERT INTO tblTaxon (TaxonID, Description) VALUES (1, 'Birds');\n\n"
                                  "-- a second row with the same key\n"
                                  "INSERT INTO tblTaxon (TaxonID, Description) VALUES (1, 'Mammals');\n");
    const auto result = runTool({path("TOV.mdb")}, tool);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.output.contains("sample.sql:4:")) << result.output.toStdString();
    // The database and the WAL, shared-memory and rollback-journal files that SQLite can create
    // beside it must all be gone.
    for (const char* name : {"TOV.mdb", "TOV.mdb-wal", "TOV.mdb-shm", "TOV.mdb-journal"})
        EXPECT_FALSE(QFile::exists(path(name))) << name;
}

TEST_F(NewDbToolTest, FolderThatDoesNotExistIsReported)
{
    const auto result = runTool({path("no/such/folder/TOV.mdb")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.output.contains("cannot create")) << result.output.toStdString();
}

TEST_F(NewDbToolTest, WithoutAPathShowsUsage)
{
    const auto result = runTool({});
    // Exit code 2 marks a usage error, which keeps it apart from the 1 of a failed or refused
    // write.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.output.contains("usage: tov-newdb PATH")) << result.output.toStdString();
}

// Run in an empty folder, an option is never taken for a path: "--help" prints the usage, any
// other option is refused with it, and no file appears (before, "--help" became a database).
TEST_F(NewDbToolTest, OptionsPrintTheUsageAndWriteNothing)
{
    struct Case {
        QStringList args;
        int exitCode;
    };
    // The help forms exit 0 even after a path; any other option, including a lone "-" before a
    // path, exits 2.
    const Case cases[] = {
        {{"--help"}, 0},
        {{"-h"}, 0},
        {{path("TOV.mdb"), "--help"}, 0},
        {{"--version"}, 2},
        {{"-x"}, 2},
        {{"-", path("TOV.mdb")}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QProcess process;
        // The tool runs inside the temporary folder, so an option taken as a relative path would
        // leave a file there for the last check to catch.
        process.setWorkingDirectory(folder.path());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(dbtest::toolPath(), c.args);
        // A hang ends the whole test here instead of going on to the other cases.
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString output = QString::fromUtf8(process.readAll());
        EXPECT_EQ(process.exitCode(), c.exitCode) << output.toStdString();
        EXPECT_TRUE(output.contains("usage: tov-newdb PATH")) << output.toStdString();
        // Hidden is included so that a file whose name starts with a dot also counts.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
}

} // namespace
