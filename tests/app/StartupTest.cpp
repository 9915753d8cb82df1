// Start-up: opening the database, the main window's caption, known and new users.
#include "support/ProgramState.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "shell/frmMDI.h"
#include "app/Utilities.h"
#include "platform/runtime/Error.h"
#include "support/FormsHarness.h"
#include "support/PagesRead.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

namespace {

const QString WelcomeText = QStringLiteral(
    "Welcome to TOV.  You are a new user.  \r\n"
    "Please complete TOV Setup Information before proceeding.\r\n\r\n"
    "Add User Information on the User Setup tab. \r\n"
    "Add default comments on the Comments Setup tab. \r\n"
    "Add Report header default values on the Report Setup tab.  \r\n\r\n"
    "Thank you!");

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { apptest::ResetGlobals(); }
    void TearDown() override { apptest::StopProgram(); }

    // One run of the program up to its event loop, then its end.
    bool Start()
    {
        const bool started = AppInit::Main();
        ui.processEvents();
        return started;
    }
    void Restart()
    {
        apptest::StopProgram();
        Start();
    }

    int Count(const QString& sql) const { return db.scalar(sql).toInt(); }
    QString UserColumn(const QString& column, const QString& user = QStringLiteral("jdoe")) const
    {
        return db.scalar(QStringLiteral("SELECT %1 FROM tblUser WHERE User = '%2'").arg(column, user));
    }
    // A column of jdoe's row read straight from the database file at `path`.
    static QString UserColumnIn(const QString& path, const QString& column)
    {
        auto other = dao::Database::Open(path);
        auto rs = other->OpenRecordset("SELECT " + column + " FROM tblUser WHERE User = 'jdoe'",
                                       dao::RecordsetType::Snapshot);
        return rs->EOF_() ? QString() : rs->Fields(0).Value().text();
    }
    bool Folder(const QString& relative) const { return QDir(db.folder() + QLatin1Char('/') + relative).exists(); }

    tovtest::TestDatabase db;
    tovtest::FormsHarness ui{db.folder()};
};

TEST_F(StartupTest, FirstStartRegistersTheUserThenTheSecondStartAddsNothing)
{
    ui.setLogonName(QStringLiteral("jdoe"));
    ui.expectBox(WelcomeText, forms::vbInformation);
    ASSERT_TRUE(Start());

    const QString a = db.folder();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tblUser"), 1);
    EXPECT_EQ(UserColumn("PathDatabase"), a + "/TOV.mdb");
    EXPECT_EQ(UserColumn("PathExport"), a + "/Export");
    EXPECT_EQ(UserColumn("PathProject"), a + "/jdoe/Project");
    EXPECT_EQ(UserColumn("PathScenario"), a + "/jdoe/Scenario");
    EXPECT_EQ(UserColumn("PathReport"), a + "/jdoe/Report");
    EXPECT_EQ(gUserID, UserColumn("UserID").toInt());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(Comment, ',') FROM (SELECT Comment FROM tblComments "
                                       "WHERE UserID = %1 ORDER BY CommentID)").arg(gUserID)),
              "Rationale,Quality,Assumptions,Uncertainty");
    for (const char* folder : {"jdoe", "jdoe/Project", "jdoe/Scenario", "jdoe/Report"})
        EXPECT_TRUE(Folder(folder)) << folder;
    EXPECT_FALSE(Folder("Export"));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].shownTitle, "Tessamere");
    ASSERT_NE(forms::FindForm("frmSetup"), nullptr);
    EXPECT_TRUE(forms::FindForm("frmSetup")->isVisible());

    Restart();   // no box expected: a known user goes straight to the project list
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tblUser"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tblComments"), 4);
    EXPECT_EQ(gUserName, "jdoe");
    EXPECT_FALSE(forms::FindForm("frmSetup")->isLoaded());
    ASSERT_NE(forms::FindForm("frmProjectList"), nullptr);
    EXPECT_TRUE(forms::FindForm("frmProjectList")->isVisible());
}

TEST_F(StartupTest, StartUpSetsTheSharedStateAndTheCaption)
{
    db.exec("INSERT INTO tblUser (User) VALUES ('tester')");
    ui.setLogonName(QStringLiteral("tester"));
    ASSERT_TRUE(Start());
    EXPECT_EQ(forms::Default<frmMDI>().Caption(), "Tessamere (Version: 1.0.0)");
    EXPECT_TRUE(forms::Default<frmMDI>().isVisible());
    EXPECT_EQ(gDBPath, db.dbPath());
    EXPECT_EQ(gConnect, "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + db.dbPath() + ";Persist Security Info=False");
    EXPECT_NE(gDB, nullptr);
    EXPECT_NE(gDietItem, nullptr);
    EXPECT_NE(gProject, nullptr);
    EXPECT_NE(gScenario, nullptr);
    EXPECT_EQ(gScenario->ScenarioID, 0);
    EXPECT_EQ(gProject->ProjectID, 0);
    EXPECT_EQ(gDiagLevel, 0);
    EXPECT_EQ(gMsgTitle, "");
}

// The database is found under either spelling of its name, and the user's row names the file
// that was opened (on this system the spelling matters).
TEST_F(StartupTest, DatabaseNamedInCapitalsIsOpenedAndStoredUnderItsRealName)
{
    ASSERT_TRUE(QFile::rename(db.dbPath(), db.folder() + "/TOV.MDB"));
    for (const char* suffix : {"-wal", "-shm"})
        QFile::rename(db.dbPath() + suffix, db.folder() + "/TOV.MDB" + suffix);
    ui.setLogonName(QStringLiteral("jdoe"));
    ui.expectBox(WelcomeText, forms::vbInformation);
    ASSERT_TRUE(Start());
    EXPECT_EQ(gDBPath, db.folder() + "/TOV.MDB");
    EXPECT_EQ(UserColumnIn(db.folder() + "/TOV.MDB", "PathDatabase"), db.folder() + "/TOV.MDB");
    EXPECT_FALSE(QFile::exists(db.dbPath()));   // no second, empty database beside it
}

TEST_F(StartupTest, KnownUserIsFoundWithoutRegardToCaseAndTakesTheStoredName)
{
    db.exec("INSERT INTO tblUser (User) VALUES ('JDoe')");
    ui.setLogonName(QStringLiteral("jdoe"));
    ASSERT_TRUE(Start());
    EXPECT_EQ(gUserName, "JDoe");
    EXPECT_EQ(gUserID, db.scalar("SELECT UserID FROM tblUser").toInt());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tblUser"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tblComments"), 0);
}

TEST_F(StartupTest, NameWithAnApostropheIsRegisteredOnceAndFoundAgain)
{
    ui.setLogonName(QStringLiteral("o'brien"));
    ui.expectBox(WelcomeText, forms::vbInformation);
    ASSERT_TRUE(Start());
    EXPECT_EQ(UserColumn("User", "o''brien"), "o'brien");

    Restart();
    EXPECT_EQ(gUserName, "o'brien");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tblUser"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tblComments"), 4);
}

TEST_F(StartupTest, ExistingUserFolderIsKeptWithoutABox)
{
    ASSERT_TRUE(QDir(db.folder()).mkpath("jdoe/Project"));
    QFile keep(db.folder() + "/jdoe/Project/kept.TOV");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    ui.setLogonName(QStringLiteral("jdoe"));
    ui.expectBox(WelcomeText, forms::vbInformation);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tblUser"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tblComments"), 4);
    EXPECT_TRUE(QFileInfo::exists(db.folder() + "/jdoe/Project/kept.TOV"));
    EXPECT_TRUE(Folder("jdoe/Report"));
}

// A failure other than "already exists" is told once; registration and start-up go on. A file
// where the user's folder should go is not taken for the folder: the box names the user folder's
// own failure (75), not that of a folder inside it (76).
TEST_F(StartupTest, FolderThatCannotBeMadeIsReportedOnceAndStartUpGoesOn)
{
    QFile blocker(db.folder() + "/jdoe");   // a file where the user's folder should go
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ui.setLogonName(QStringLiteral("jdoe"));
    ui.expectBox(QStringLiteral("Error in routine AddUser\r\n\r\nPath/File access error\r\n75"), forms::vbCritical);
    ui.expectBox(WelcomeText, forms::vbInformation);
    ASSERT_TRUE(Start());
    EXPECT_EQ(ui.boxes().size(), 2u);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tblUser"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tblComments"), 4);
    EXPECT_TRUE(QFileInfo(db.folder() + "/jdoe").isFile());
}

TEST_F(StartupTest, EmptyLogonNameRegistersNobody)
{
    ui.setLogonName(QStringLiteral(""));
    ui.expectBoxStartingWith(QStringLiteral("Error in routine NetworkUserName\r\n\r\n"), forms::vbCritical);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tblUser"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tblComments"), 0);
    EXPECT_FALSE(Folder("Project"));
}

// A lookup that fails is an error, not a new user: registering would duplicate the user.
TEST_F(StartupTest, FailingUserLookupShowsItsBoxAndRegistersNobody)
{
    db.exec("ALTER TABLE tblUser RENAME TO tblUserGone");
    ui.setLogonName(QStringLiteral("jdoe"));
    ui.expectBoxStartingWith(QStringLiteral("Error in routine IsValidUser\r\n\r\n"), forms::vbCritical);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tblComments"), 0);
    EXPECT_FALSE(Folder("jdoe"));
}

// A database file cut short (a copy broken off, a full disk while it was written): start-up says
// the file is damaged, names it and how to restore a backup, and ends, writing nothing into it.
TEST_F(StartupTest, ADamagedDatabaseIsNamedWithTheWayToRestoreABackupAndTheProgramEnds)
{
    db.exec("CREATE TABLE tblBulk (Text TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
            " INSERT INTO tblBulk SELECT printf('%0500d', i) FROM n;");
    QFile file(db.dbPath());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();
    const qint64 cut = QFileInfo(db.dbPath()).size();

    ui.setLogonName(QStringLiteral("jdoe"));
    ui.expectBox(QStringLiteral("The database file %1 is damaged; the program cannot use it and will end.\r\n\r\n"
                                "To restore a backup: quit the program, then copy the saved folder (or its TOV.mdb) "
                                "back into place and start the program again.")
                     .arg(db.dbPath()),
                 forms::vbCritical);
    EXPECT_FALSE(Start());
    EXPECT_EQ(ui.boxes().size(), 1u);
    EXPECT_FALSE(forms::Default<frmMDI>().isLoaded());
    EXPECT_EQ(QFileInfo(db.dbPath()).size(), cut) << "nothing is written into the damaged file";
    EXPECT_FALSE(Folder("jdoe"));
}

// A file whose later pages are damaged starts as a sound one: start-up reads its header and
// schema, not every page. The first read that meets a damaged page says, once and in plain words,
// that the file is damaged and how to restore a backup; the file takes no write from then on.
TEST_F(StartupTest, ADamagedPageMetAfterTheStartIsNamedOnceAndNothingMoreIsWritten)
{
    db.exec("INSERT INTO tblUser (User) VALUES ('jdoe');"
            "CREATE TABLE tblBulk (Text TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
            " INSERT INTO tblBulk SELECT printf('%0500d', i) FROM n;");
    QFile file(db.dbPath());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    constexpr qint64 kPage = 4096;
    const qint64 pages = file.size() / kPage;
    for (qint64 page = pages - 30; page < pages - 1; ++page) {
        file.seek(page * kPage);
        file.write(QByteArray(kPage, 'x'));
    }
    file.close();

    ui.setLogonName(QStringLiteral("jdoe"));
    ASSERT_TRUE(Start());
    EXPECT_TRUE(ui.boxes().empty());
    ASSERT_NE(forms::FindForm("frmProjectList"), nullptr);
    EXPECT_TRUE(forms::FindForm("frmProjectList")->isVisible());

    const QString damaged = QStringLiteral("The database file %1 is damaged; nothing more can be saved into it.\r\n\r\n"
                                           "To restore a backup: quit the program, then copy the saved folder (or its "
                                           "TOV.mdb) back into place and start the program again.")
                                .arg(db.dbPath());
    ui.expectBox(damaged, forms::vbCritical);
    EXPECT_TRUE(Utilities::Lookup(QStringLiteral("tblBulk"), QStringLiteral("Text"), QStringLiteral("Text = 'none'")).isEmpty());
    ASSERT_EQ(ui.boxes().size(), 1u);

    // A new row is refused, and said no more; the user's comments are as they were.
    try {
        Utilities::AddNewRecord(QStringLiteral("tblComments"), QStringLiteral("CommentID"), QStringLiteral("UserID"),
                                gUserID, 0);
        ADD_FAILURE() << "the new row was stored";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Description(), damaged);
        Utilities::ShowError(e, QStringLiteral("AddNewRecord"));
    }
    EXPECT_EQ(ui.boxes().size(), 1u);
    apptest::StopProgram();
    dao::Database::CloseAll();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tblComments"), 0);
}

// Start-up reads the header, the schema and what the first window shows (the user's row, the
// first projects in name order), never the whole file: with 100,000 projects it reads no more
// pages than with 1,000, but for the few of the one more level that the project table's and its
// name index's trees take at that size. The projects are named in the order of their keys, so that the first
// window's rows lie on as many pages at either size. The check that read every page read them all.
TEST(StartupPages, TheStartReadsNoMorePagesAt100000ProjectsThanAt1000)
{
    std::map<int, long long> reads;
    std::map<int, long long> filePages;
    for (int projects : {1000, 100000}) {
        apptest::ResetGlobals();
        tovtest::TestDatabase db;
        db.exec(QStringLiteral("INSERT INTO tblUser (User) VALUES ('jdoe');"
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                               " INSERT INTO tblProject (Name, Purpose, Author, Location, StateProvinceID, Comments,"
                               " LastSaved, Path, FileName)"
                               " SELECT printf('Survey %06d of the river reach', i),"
                               " 'Exposure of piscivorous birds to sediment contaminants', 'Analyst ' || (i % 40),"
                               " 'Site ' || (i % 500), i % 50, 'Screening-level assessment with default intake rates',"
                               " date('2020-01-01', '+' || (i % 1500) || ' days'), '/home/analyst/TOV/Project',"
                               " 'Survey' || i || '.PEV' FROM n;"
                               "PRAGMA wal_checkpoint(TRUNCATE);")
                    .arg(projects));
        filePages[projects] = db.scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
        tovtest::FormsHarness ui{db.folder()};
        ui.setLogonName(QStringLiteral("jdoe"));
        {
            tovtest::PagesRead pages;
            ASSERT_TRUE(AppInit::Main());
            ui.processEvents();
            reads[projects] = pages.count();
            ASSERT_NE(forms::FindForm("frmProjectList"), nullptr);
            EXPECT_TRUE(forms::FindForm("frmProjectList")->isVisible());
            EXPECT_TRUE(ui.boxes().empty());
            apptest::StopProgram();
            dao::Database::CloseAll();
        }
    }
    EXPECT_GT(reads[1000], 0);
    EXPECT_LE(reads[100000], reads[1000] + 4) << "pages read at 1,000 projects: " << reads[1000];
    EXPECT_LT(reads[100000] * 20, filePages[100000]) << "of the file's " << filePages[100000] << " pages";
}

class MissingDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { apptest::ResetGlobals(); }
    void TearDown() override { apptest::StopProgram(); }
    tovtest::FormsHarness ui;   // a fresh folder without TOV.mdb
};

// Started where there is no database (an empty folder, or one that does not exist): the box
// names the file the program looked for and how to make one, and start-up ends creating nothing.
TEST_F(MissingDatabaseTest, StartUpSaysWhereItLookedAndHowToMakeADatabase)
{
    const QString empty = ui.appFolder();
    for (const QString& folder : {empty, empty + QStringLiteral("/no such folder")}) {
        SCOPED_TRACE(folder.toStdString());
        apptest::ResetGlobals();
        ui.setAppFolder(folder);
        const QString path = folder + QStringLiteral("/TOV.mdb");
        ui.expectBoxStartingWith(QStringLiteral("There is no database at ") + path + QStringLiteral(".\r\n\r\n"),
                                 forms::vbCritical);
        EXPECT_FALSE(AppInit::Main());
        ASSERT_FALSE(ui.boxes().empty());
        const QString text = ui.boxes().back().prompt;
        EXPECT_TRUE(text.contains(QStringLiteral("./run.sh"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("tov-newdb \"") + path + QStringLiteral("\""))) << text.toStdString();
        EXPECT_FALSE(forms::Default<frmMDI>().isLoaded());
        EXPECT_EQ(gDB, nullptr);
    }
    EXPECT_TRUE(QDir(empty).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(empty + QStringLiteral("/no such folder")));
}

TEST_F(MissingDatabaseTest, UnreadableDatabaseEndsStartUpToo)
{
    QFile junk(ui.appFolder() + "/TOV.mdb");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is no database file, only some text that fills more than a header page");
    junk.close();
    // A file that is no database is named as damaged, with the way back to a backup.
    ui.expectBoxStartingWith(QStringLiteral("The database file %1/TOV.mdb is damaged;").arg(ui.appFolder()), forms::vbCritical);
    EXPECT_FALSE(AppInit::Main());
    EXPECT_FALSE(forms::Default<frmMDI>().isLoaded());
    EXPECT_EQ(QDir(ui.appFolder()).entryList(QDir::Files | QDir::Hidden), QStringList({"TOV.mdb"}));
}

} // namespace
