// Operating-system services: logon name, application folder, path joining, names resolved
// without regard to case, MkDir errors, Kill, and one-line CR LF text files.
#include "platform/forms/Files.h"
#include "platform/forms/Os.h"
#include "platform/runtime/Error.h"
#include "support/FormsHarness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace forms;

namespace {

// Returns the number of the vb::Error the step throws, or 0 when it completes; other exceptions
// pass through.
int ErrorOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT returns only from this helper, so the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty bytes, just like an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class OsFiles : public ::testing::Test {
protected:
    QString path(const QString& name) const { return JoinPath(dir.path(), name); }
    // A new folder for each test, removed with the fixture; path() builds names inside it.
    QTemporaryDir dir;
};

TEST(OsServices, LogonNameAndApplicationFolderAreSetByTheTestAndRealOtherwise)
{
    {
        // Inside this scope the harness supplies the logon name and application folder; after it
        // both come from the real environment.
        tovtest::FormsHarness ui("/tmp/tov-app");
        ui.setLogonName("jdoe");
        EXPECT_EQ(LogonName(), "jdoe");
        EXPECT_EQ(AppPath(), "/tmp/tov-app");
        ui.setLogonName("");
        EXPECT_EQ(LogonName(), "");   // the failure case callers must handle
    }
    EXPECT_FALSE(LogonName().isEmpty());
    EXPECT_EQ(AppPath(), ApplicationFolder(QCoreApplication::applicationDirPath()));
    EXPECT_FALSE(AppPath().endsWith('/'));
}

// The program started from its build folder finds the application folder the installed copy
// uses; a copy in a folder that holds its database keeps that folder.
TEST_F(OsFiles, TheApplicationFolderIsTheNamedOneTheDatabasesFolderOrThePerUserDefault)
{
    // The cases change these three variables, so each value is saved with whether it was set,
    // letting an unset one be unset again rather than set to empty.
    const struct Variable {
        const char* name;
        QByteArray before;
        bool set;
    } saved[] = {{"TESSAMERE_HOME", qgetenv("TESSAMERE_HOME"), qEnvironmentVariableIsSet("TESSAMERE_HOME")},
                 {"XDG_DATA_HOME", qgetenv("XDG_DATA_HOME"), qEnvironmentVariableIsSet("XDG_DATA_HOME")},
                 {"HOME", qgetenv("HOME"), qEnvironmentVariableIsSet("HOME")}};
    QDir().mkpath(path("installed"));
    QDir().mkpath(path("build"));
    // Only "installed" holds a database, in a different letter case from the name checked in the
    // window test.
    Write(path("installed/tov.MDB"), "db");
    const QString home = path("home");
    // The cases show the order: a non-empty TESSAMERE_HOME wins, with a trailing slash dropped;
    // otherwise an executable folder that holds the database; otherwise an absolute XDG_DATA_HOME
    // plus "tessamere"; otherwise HOME/.local/share/tessamere, also used when XDG_DATA_HOME is
    // empty or relative.
    const struct {
        const char* tessamereHome;   // nullptr: not set
        const char* xdgDataHome;
        const char* executable;
        QString folder;
    } cases[] = {
        {nullptr, nullptr, "build", home + "/.local/share/tessamere"},
        {nullptr, "", "build", home + "/.local/share/tessamere"},
        {nullptr, "relative/data", "build", home + "/.local/share/tessamere"},
        {nullptr, "/srv/data/", "build", "/srv/data/tessamere"},
        {"/data/tov/", nullptr, "build", "/data/tov"},
        {"/data/tov", "/srv/data", "installed", "/data/tov"},
        {"", nullptr, "installed", path("installed")},
        {nullptr, "/srv/data", "installed", path("installed")},
    };
    for (const auto& c : cases) {
        // HOME is set for each case so the per-user default is a known path.
        qputenv("HOME", home.toLocal8Bit());
        for (const auto& [name, value] : {std::pair{"TESSAMERE_HOME", c.tessamereHome}, {"XDG_DATA_HOME", c.xdgDataHome}}) {
            if (value)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
        // The message names the failing case, writing "-" for an unset variable.
        EXPECT_EQ(ApplicationFolder(path(c.executable)), c.folder)
            << (c.tessamereHome ? c.tessamereHome : "-") << " " << (c.xdgDataHome ? c.xdgDataHome : "-") << " "
            << c.executable;
    }
    for (const Variable& v : saved) {
        if (v.set)
            qputenv(v.name, v.before);
        else
            qunsetenv(v.name);
    }
}

TEST(OsServices, JoinPathUsesOneSlash)
{
    // A trailing slash on the first part or a leading slash on the second collapses to one slash,
    // and an empty part yields the other part unchanged.
    struct Case { const char* a; const char* b; const char* joined; } cases[] = {
        {"/app", "TOV.mdb", "/app/TOV.mdb"}, {"/app/", "TOV.mdb", "/app/TOV.mdb"}, {"/app", "/TOV.mdb", "/app/TOV.mdb"},
        {"/", "home", "/home"},             {"", "x", "x"},                     {"/app", "", "/app"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinPath(c.a, c.b), c.joined) << c.a << " + " << c.b;
    EXPECT_EQ(JoinPath(QStringList{"/app", "jdoe", "Scenario"}), "/app/jdoe/Scenario");
}

// ResolvePath matches each path component against existing entries without regard to case.
TEST_F(OsFiles, ANameInAnotherLetterCaseFindsTheOneExistingFile)
{
    QDir(dir.path()).mkdir("Project");
    Write(path("Project/Mallard.TOV"), "x");
    Write(path("TOV.mdb"), "x");
    EXPECT_EQ(ResolvePath(path("TOV.MDB")), path("TOV.mdb"));
    EXPECT_EQ(ResolvePath(path("project/MALLARD.tov")), path("Project/Mallard.TOV"));
    EXPECT_TRUE(FileExists(path("PROJECT/mallard.tov")));
    EXPECT_TRUE(FolderExists(path("PROJECT")));
    // Nothing to find: existing folders resolved, the new name kept as written (never upper-cased).
    EXPECT_EQ(ResolvePath(path("project/Teal.tov")), path("Project/Teal.tov"));
    // FileExists is false for a folder.
    EXPECT_FALSE(FileExists(path("Project")));
}

// With two case variants, an exact name resolves to itself, while a third spelling matches neither
// and is kept as written, so it does not exist.
TEST_F(OsFiles, TwoCaseVariantsAreAmbiguousAndTheExactNameWins)
{
    Write(path("diag.txt"), "a");
    Write(path("Diag.txt"), "b");
    EXPECT_EQ(ResolvePath(path("diag.txt")), path("diag.txt"));
    EXPECT_EQ(ResolvePath(path("Diag.txt")), path("Diag.txt"));
    EXPECT_EQ(ResolvePath(path("DIAG.TXT")), path("DIAG.TXT"));
    EXPECT_FALSE(FileExists(path("DIAG.TXT")));
}

// MkDir gives 0 on success, 75 for an existing folder in any case, 76 when the parent is missing,
// and 70 in a folder without write permission.
TEST_F(OsFiles, MkDirTellsAnExistingFolderFromOtherFailures)
{
    EXPECT_EQ(ErrorOf([&] { MkDir(path("jdoe")); }), 0);
    EXPECT_TRUE(QFileInfo(path("jdoe")).isDir());
    EXPECT_EQ(ErrorOf([&] { MkDir(path("jdoe")); }), 75);
    EXPECT_EQ(ErrorOf([&] { MkDir(path("JDOE")); }), 75);      // the same folder in another case
    EXPECT_EQ(ErrorOf([&] { MkDir(path("none/Project")); }), 76);
    if (geteuid() != 0) {   // root writes anywhere
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(ErrorOf([&] { MkDir(path("locked")); }), 70);
        // Write permission is restored so the temporary folder can still be removed when the
        // fixture ends.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST_F(OsFiles, WriteTextLineEndsWithCrLfAppendsOrOverwritesAndReusesACaseVariant)
{
    // The last argument true appends; false overwrites.
    WriteTextLine(path("Diag.txt"), "first", true);
    WriteTextLine(path("diag.txt"), "second \u00e9", true);   // the existing "Diag.txt"
    // Lines are written as UTF-8, so é becomes the two bytes C3 A9, and each line ends in CR LF.
    EXPECT_EQ(Bytes(path("Diag.txt")), "first\r\nsecond \xc3\xa9\r\n");
    EXPECT_FALSE(QFileInfo::exists(path("diag.txt")));
    WriteTextLine(path("DIAG.TXT"), "only", false);
    EXPECT_EQ(Bytes(path("Diag.txt")), "only\r\n");
    // A missing folder gives 76, as it does for MkDir.
    EXPECT_EQ(ErrorOf([&] { WriteTextLine(path("none/x.txt"), "x", true); }), 76);
}

TEST_F(OsFiles, ReadFirstLineAcceptsEveryLineEnd)
{
    struct Case { QByteArray bytes; QString line; } cases[] = {
        {"Scenario ID: 12, File Name: MALLARD.TOV,\r\nnext", "Scenario ID: 12, File Name: MALLARD.TOV,"},
        {"a\nb", "a"}, {"a\rb", "a"}, {"whole", "whole"}, {"\r\nb", ""}, {"caf\xe9", "caf\u00e9"},   // Latin-1
    };
    for (const auto& c : cases) {
        Write(path("f.tov"), c.bytes);
        // The line stops at the first CR, LF or CR LF, and the name is resolved without regard to
        // case.
        EXPECT_EQ(ReadFirstLine(path("F.TOV")), c.line) << c.bytes.constData();
    }
    Write(path("empty.tov"), "");
    // An empty file gives 62 and a missing file gives 53.
    EXPECT_EQ(ErrorOf([&] { ReadFirstLine(path("empty.tov")); }), 62);
    EXPECT_EQ(ErrorOf([&] { ReadFirstLine(path("missing.tov")); }), 53);
}

TEST_F(OsFiles, KillDeletesACaseVariantAndReportsAMissingFile)
{
    Write(path("Mallard.TOV"), "x");
    Kill(path("MALLARD.TOV"));
    EXPECT_FALSE(QFileInfo::exists(path("Mallard.TOV")));
    // Deleting the same file again gives 53, and a folder gives 70 rather than being removed.
    EXPECT_EQ(ErrorOf([&] { Kill(path("Mallard.TOV")); }), 53);
    QDir(dir.path()).mkdir("folder");
    EXPECT_EQ(ErrorOf([&] { Kill(path("folder")); }), 70);
}

} // namespace

namespace {

using WindowFixture = tovtest::WindowTest;

TEST_F(WindowFixture, TheApplicationFolderIsTheTestDatabaseFolder)
{
    EXPECT_EQ(AppPath(), db.folder());
    EXPECT_TRUE(FileExists(JoinPath(AppPath(), "TOV.MDB")));
    // Resolving the lower-case name returns the database path, the name as it exists on disk.
    EXPECT_EQ(ResolvePath(JoinPath(AppPath(), "tov.mdb")), db.dbPath());
}

} // namespace
