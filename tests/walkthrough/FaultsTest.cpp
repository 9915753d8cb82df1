// The program under the faults a new user and a fault-injection run met: a paste with an empty
// clipboard, the program's end with the latest work only in the write-ahead log, pointer files
// that cannot be written or name no project, a registration cut short, a held or read-only
// database, windows off screen, and the keyboard (focus, Tab, F1, Escape).
#include "app/AppInit.h"
#include "app/Globals.h"
#include "model/clsProject.h"
#include "platform/dao/Connection.h"
#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Files.h"
#include "platform/forms/Form.h"
#include "platform/forms/Help.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TextBox.h"
#include "projects/frmProject.h"
#include "projects/frmProjectList.h"
#include "shell/frmGetDir.h"
#include "shell/frmMDI.h"
#include "shell/frmSearch_File.h"
#include "shell/frmSetup.h"
#include "shell/frmSplash.h"
#include "shell/frmZoom.h"
#include "ProgramFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

using namespace walktest;

// Boxes of the project editor's txtProject array.
constexpr int kName = 0;
constexpr int kPurpose = 1;
constexpr int kComments = 6;

const QString kNotSavedPrefix = QStringLiteral("Error in routine cProject.Save\r\n\r\nThe project was saved in the "
                                               "database, but its file could not be written:\r\n");

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The project name stored in a copy of the database file alone (no log files beside it).
QString NameInCopyOf(const QString& dbPath)
{
    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath("TOV.mdb");
    if (!QFile::copy(dbPath, copy))
        return QStringLiteral("<not copied>");
    sqlite3* other = nullptr;
    QString name;
    if (sqlite3_open_v2(copy.toUtf8().constData(), &other, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(other, "SELECT group_concat(Name, ',') FROM tblProject", -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
            name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(other);
    return name;
}

class Faults : public ProgramTest {
protected:
    void TearDown() override
    {
        forms::SetWriteLineWholeFault({});
        dao::Connection::SimulateReadOnlyFiles(false);
        ProgramTest::TearDown();
    }

    // The Save dialog answered with `file` (typed, then OK).
    void AnswerSaveDialog(const QString& file)
    {
        ui.onModal(QStringLiteral("frmSearch_File"), [this, file](forms::Form& dialog) {
            ui.typeInto(dialog, QStringLiteral("txtSelectedFile"), file);
            ui.click(dialog, QStringLiteral("cmdControl"), 0);
        });
    }
    // A new project named `name`, saved under `file`.
    void SaveNewProject(const QString& name, const QString& file)
    {
        ASSERT_TRUE(ui.clickToolbar(List(), 2));   // New
        ui.typeInto(Editor(), QStringLiteral("txtProject"), 0, name);
        AnswerSaveDialog(file);
        ui.expectBox(kSaved, forms::vbInformation);
        ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
    }
    bool WalPresent() const
    {
        return QFile::exists(db.dbPath() + "-wal") || QFile::exists(db.dbPath() + "-shm");
    }
    static QWidget* MainTop() { return Main().widget(); }
};

// Every multi-line box of the built windows is the forms layer's box, and Ctrl+V with an empty
// clipboard leaves its text as it was.
TEST_F(Faults, PasteWithAnEmptyClipboardIntoEveryMultiLineBoxChangesNothing)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_TRUE(ui.clickToolbar(List(), 2));   // the project editor
    forms::Default<frmZoom>().Load();
    struct Box {
        const char* window;
        std::function<QWidget*()> find;
    };
    const Box boxes[] = {
        {"frmProject purpose", [this] { return Editor().txtProject(kPurpose); }},
        {"frmProject comments", [this] { return Editor().txtProject(kComments); }},
        {"frmZoom", [this] { return ui.control(forms::Default<frmZoom>(), QStringLiteral("txtZoom")); }},
    };
    QGuiApplication::clipboard()->clear();
    for (const Box& b : boxes) {
        auto* box = qobject_cast<forms::MultiLineTextBox*>(b.find());
        ASSERT_NE(box, nullptr) << b.window;
        box->setPlainText(QStringLiteral("typed"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->toPlainText(), QStringLiteral("typed")) << b.window;
    }
    // The Open dialog's description box too (shown modally).
    ui.onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) {
        auto* info = qobject_cast<forms::MultiLineTextBox*>(ui.control(dialog, QStringLiteral("txtInfo")));
        EXPECT_NE(info, nullptr);
        if (info) {
            QTest::keyClick(info, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(info->toPlainText(), QString());
        }
        ui.click(dialog, QStringLiteral("cmdControl"), 1);
    });
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuProjectOptions"), 1));
    // No bare multi-line box anywhere in the program's windows.
    for (QWidget* top : QApplication::topLevelWidgets())
        for (auto* plain : top->findChildren<QPlainTextEdit*>())
            EXPECT_NE(qobject_cast<forms::MultiLineTextBox*>(plain), nullptr) << plain->objectName().toStdString();
}

// The program's end on each way out closes the database: no -wal or -shm stays, and a copy of
// the .mdb alone holds the project saved last.
TEST_F(Faults, EveryWayOutLeavesTheLastSavedProjectInTheDatabaseFileAlone)
{
    const std::vector<std::pair<const char*, std::function<void()>>> waysOut = {
        {"File > Exit", [] { Main().mnuExit_Click(); }},
        {"main window closed", [this] { ui.closeWindow(Main()); }},
    };
    int n = 0;
    for (const auto& [way, leave] : waysOut) {
        SCOPED_TRACE(way);
        ++n;
        if (n == 1)
            StartAsKnownUser(QStringLiteral("ann"));
        else
            Restart();
        ASSERT_TRUE(List().isVisible());
        SaveNewProject(QStringLiteral("Exit %1").arg(n), QStringLiteral("Exit%1").arg(n));
        EXPECT_TRUE(WalPresent());
        leave();
        AppInit::Shutdown();   // what main() does when the event loop ends
        EXPECT_FALSE(WalPresent());
        EXPECT_TRUE(NameInCopyOf(db.dbPath()).contains(QStringLiteral("Exit %1").arg(n)));
    }
}

// A pointer file that cannot be written keeps the old file whole, says once that the project is
// in the database but its file is not, and the next Save asks for a file again.
TEST_F(Faults, APointerFileWriteThatFailsKeepsTheOldFileAndTheNextSaveAsksAgain)
{
    StartAsKnownUser(QStringLiteral("ann"));
    SaveNewProject(QStringLiteral("Bog"), QStringLiteral("Bog"));
    const QString file = ProjectFolder("ann") + "/Bog.PEV";
    const QByteArray before = Bytes(file);
    ASSERT_TRUE(before.startsWith("Project ID: "));

    forms::SetWriteLineWholeFault([](const QString&) { return 61; });
    ui.typeInto(Editor(), QStringLiteral("txtProject"), 0, QStringLiteral("Bog renamed"));
    ui.expectBox(kNotSavedPrefix + file + QStringLiteral("\r\nDisk full\r\n61"), forms::vbCritical);
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
    EXPECT_EQ(Bytes(file), before);
    EXPECT_EQ(QDir(ProjectFolder("ann")).entryList(QDir::Files | QDir::Hidden), QStringList{"Bog.PEV"});
    EXPECT_EQ(db.scalar("SELECT Name FROM tblProject"), "Bog renamed");
    forms::SetWriteLineWholeFault({});

    AnswerSaveDialog(QStringLiteral("Bog2"));
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
    EXPECT_TRUE(Bytes(ProjectFolder("ann") + "/Bog2.PEV").contains("Bog renamed"));
    EXPECT_EQ(db.scalar("SELECT FileName FROM tblProject"), "Bog2.PEV");
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 1);
}

// The first save of a new project into a folder that no longer exists: the row is stored, one
// box names the file and the reason, and the saved-successfully box is not shown.
TEST_F(Faults, SavingIntoAMissingFolderStoresTheRowAndSaysTheFileWasNotWritten)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_TRUE(ui.clickToolbar(List(), 2));
    ui.typeInto(Editor(), QStringLiteral("txtProject"), 0, QStringLiteral("Fen"));
    ui.onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) {
        ui.typeInto(dialog, QStringLiteral("txtSelectedFile"), QStringLiteral("Fen"));
        ASSERT_TRUE(QDir(ProjectFolder("ann")).removeRecursively());   // gone behind the dialog
        ui.click(dialog, QStringLiteral("cmdControl"), 0);
    });
    ui.expectBox(kNotSavedPrefix + ProjectFolder("ann") + QStringLiteral("/Fen.PEV\r\nPath not found\r\n76"),
                 forms::vbCritical);
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject WHERE Name = 'Fen'"), 1);
    for (const auto& box : ui.boxes())
        EXPECT_NE(box.prompt, kSaved);
    // Save again: the dialog is asked again (and cancelled), no further box.
    ui.onModal(QStringLiteral("frmSearch_File"),
               [this](forms::Form& dialog) { ui.click(dialog, QStringLiteral("cmdControl"), 1); });
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

// A file name longer than the file system takes is refused by the Save dialog.
TEST_F(Faults, AFileNameTooLongIsRefusedBeforeAnythingIsStored)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_TRUE(ui.clickToolbar(List(), 2));
    ui.typeInto(Editor(), QStringLiteral("txtProject"), 0, QStringLiteral("Long"));
    const QString tooLong = QString(260, QLatin1Char('n'));
    ui.onModal(QStringLiteral("frmSearch_File"), [this, tooLong](forms::Form& dialog) {
        ui.typeInto(dialog, QStringLiteral("txtSelectedFile"), tooLong);
        ui.expectBoxStartingWith(QStringLiteral("The file name ") + tooLong, forms::vbExclamation);
        ui.click(dialog, QStringLiteral("cmdControl"), 0);
        EXPECT_TRUE(dialog.isVisible());
        ui.click(dialog, QStringLiteral("cmdControl"), 1);
    });
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 0);
}

// A pointer file whose key names no stored project opens nothing and says so.
TEST_F(Faults, AStalePointerFileOpensNothing)
{
    StartAsKnownUser(QStringLiteral("ann"));
    const QString folder = ProjectFolder("ann");
    const QByteArray lines[] = {
        "Project ID: 4242, Project Name: Gone,\r\n",
        "Project ID: 99999999999999999999, Project Name: Huge,\r\n",
        "Project ID: x7, Project Name: Garbage,\r\n",
        "no key at all\r\n",
    };
    int n = 0;
    for (const QByteArray& line : lines) {
        SCOPED_TRACE(line.toStdString());
        const QString name = QStringLiteral("Stale%1.PEV").arg(++n);
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(line);
        f.close();
        ui.onModal(QStringLiteral("frmSearch_File"), [this, name](forms::Form& dialog) {
            EXPECT_TRUE(ui.choose(dialog, QStringLiteral("FileMain"), name));
            ui.click(dialog, QStringLiteral("cmdControl"), 0);
        });
        ui.expectBox(QStringLiteral("The project of the file ") + folder + "/" + name
                         + QStringLiteral(" is not in the database. Nothing was opened."),
                     forms::vbExclamation);
        ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuProjectOptions"), 1));
        EXPECT_FALSE(Editor().isVisible());
        EXPECT_EQ(gProject->ProjectID, 0);
    }
}

// The user row and its four comments are stored together: a failure on the third comment
// leaves none of them, no welcome is shown, and the next start registers the user whole.
TEST_F(Faults, RegistrationStoresTheUserAndItsCommentsTogetherOrNothing)
{
    db.exec("CREATE TRIGGER refuse_third BEFORE INSERT ON tblComments WHEN NEW.Comment = 'Assumptions' "
            "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END;");
    ui.setLogonName(QStringLiteral("newbie"));
    ui.expectBoxStartingWith(QStringLiteral("Error in routine AddUser"), forms::vbCritical);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Count("SELECT count(*) FROM tblUser WHERE User = 'newbie'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM tblComments"), 0);
    EXPECT_EQ(gUserID, 0);

    db.exec("DROP TRIGGER refuse_third;");
    ui.expectBox(kWelcome, forms::vbInformation);
    Restart();
    EXPECT_EQ(Count("SELECT count(*) FROM tblComments WHERE UserID = "
                    "(SELECT UserID FROM tblUser WHERE User = 'newbie')"),
              4);
}

// Setup's Save while another program holds the database keeps the window and what was typed;
// Save works once the file is free.
TEST_F(Faults, SetupSaveUnderAHeldDatabaseKeepsTheWindowAndItsValues)
{
    StartAsKnownUser(QStringLiteral("ann"));
    Main().mnuIniSetup_Click();
    auto& w = SetupWindow();
    const QString folder = db.folder() + "/Elsewhere";
    ASSERT_TRUE(QDir().mkpath(folder));
    ui.typeInto(w, QStringLiteral("Path"), 2, folder);

    OtherProgram other(db.dbPath());
    ASSERT_TRUE(other.hold());
    ui.expectBoxStartingWith(QStringLiteral("Error in routine"), forms::vbCritical);
    ASSERT_TRUE(ui.clickToolbar(w, 4));   // Save
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(forms::ControlText(ui.control(w, QStringLiteral("Path"), 2)), folder);
    other.release();

    ASSERT_TRUE(ui.clickToolbar(w, 4));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(db.scalar("SELECT PathProject FROM tblUser WHERE User = 'ann'"), folder);
}

// The setup window and the folder picker refuse a folder that does not exist, naming it.
TEST_F(Faults, AFolderThatDoesNotExistIsRefusedBySetupAndByThePicker)
{
    StartAsKnownUser(QStringLiteral("ann"));
    Main().mnuIniSetup_Click();
    auto& w = SetupWindow();
    const QString missing = db.folder() + "/No such folder";
    ui.typeInto(w, QStringLiteral("Path"), 3, missing);
    ui.expectBox(QStringLiteral("The folder ") + missing + QStringLiteral(" does not exist. Please choose an existing folder."),
                 forms::vbExclamation);
    ASSERT_TRUE(ui.clickToolbar(w, 4));
    EXPECT_TRUE(w.isVisible());

    ui.onModal(QStringLiteral("frmGetDir"), [this, missing](forms::Form& picker) {
        ui.typeInto(picker, QStringLiteral("txtDir"), missing);
        ui.expectBox(QStringLiteral("The folder ") + missing + QStringLiteral(" does not exist. Please choose an existing folder."),
                     forms::vbExclamation);
        ui.click(picker, QStringLiteral("cmdControl"), 0);
        EXPECT_TRUE(picker.isVisible());
        ui.typeInto(picker, QStringLiteral("txtDir"), db.folder());
        ui.click(picker, QStringLiteral("cmdControl"), 0);
    });
    ASSERT_TRUE(ui.click(w, QStringLiteral("cmdPath"), 3));
    EXPECT_EQ(forms::ControlText(ui.control(w, QStringLiteral("Path"), 3)), db.folder() + "/");
}

// A database that cannot be written: one box naming the file, no main window, and no side file
// made beside it.
TEST_F(Faults, AReadOnlyDatabaseAtStartGivesOneBoxAndNoWindow)
{
    ui.setLogonName(QStringLiteral("ann"));
    ASSERT_FALSE(WalPresent());
    const bool root = ::geteuid() == 0;
    if (root)
        dao::Connection::SimulateReadOnlyFiles(true);   // the file's mode binds no one here
    else
        ASSERT_TRUE(QFile::setPermissions(db.dbPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ui.expectBox(QStringLiteral("Error in routine AppInit\r\n\r\nThe database '") + db.dbPath()
                     + QStringLiteral("' is read-only: the file or its folder cannot be written. Nothing could be saved.\r\n3027"),
                 forms::vbCritical);
    EXPECT_FALSE(Start());
    EXPECT_FALSE(Main().isLoaded());
    EXPECT_FALSE(WalPresent());
    if (!root)
        QFile::setPermissions(db.dbPath(), QFile::ReadOwner | QFile::WriteOwner);
}

// The start-up boxes name the database file whatever is wrong with it.
TEST_F(Faults, StartUpBoxesNameTheDatabaseFile)
{
    struct Case {
        const char* what;
        QByteArray content;   // empty: no file at all
        const char* box;      // how the box starts
    };
    const Case cases[] = {
        {"missing", QByteArray(), "There is no database at "},
        {"not a database", QByteArray("This is a letter, not a database.\n").repeated(200), "The database file "},
    };
    ui.setLogonName(QStringLiteral("ann"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        apptest::StopProgram();
        QFile::remove(db.dbPath() + "-wal");
        QFile::remove(db.dbPath() + "-shm");
        QFile::remove(db.dbPath());
        if (!c.content.isEmpty()) {
            QFile f(db.dbPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        ui.expectBoxStartingWith(QString::fromLatin1(c.box), forms::vbCritical);
        EXPECT_FALSE(Start());
        ASSERT_FALSE(ui.boxes().empty());
        EXPECT_TRUE(ui.boxes().back().prompt.contains(db.dbPath())) << ui.boxes().back().prompt.toStdString();
        EXPECT_FALSE(Main().isLoaded());
    }
}

// A project list that cannot be read shows its error but never the "no projects, click New" hint.
TEST_F(Faults, AProjectListThatFailsToLoadDoesNotInviteANewProject)
{
    StartAsKnownUser(QStringLiteral("ann"));
    apptest::StopProgram();
    db.exec("ALTER TABLE tblProject RENAME TO tblProjectGone;");
    ui.expectBoxStartingWith(QStringLiteral("3078\r\n"), forms::vbCritical);   // frmProjectList.Form_Load
    ui.expectBoxStartingWith(QStringLiteral("Error in routine frmProjectList.Form_Activate"), forms::vbCritical);
    Start();
    auto* hint = qobject_cast<QLabel*>(ui.control(List(), QStringLiteral("lblNoRecords")));
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isVisible());
}

// Windows of their own open owned by the main window, centred in its child area and wholly on
// screen, also over a small main window near a screen corner.
TEST_F(Faults, DialogsOpenOverTheMainWindowAndOnScreen)
{
    StartAsKnownUser(QStringLiteral("ann"));
    QWidget* main = MainTop();
    main->resize(520, 380);
    main->move(0, 0);
    ui.processEvents();
    const QRect screen = main->screen()->availableGeometry();
    auto placed = [&](forms::Form& f, const char* shot) {
        QWidget* w = f.widget();
        EXPECT_EQ(w->parentWidget(), main) << f.name().toStdString();
        const QRect frame = w->frameGeometry();
        EXPECT_TRUE(screen.contains(frame)) << f.name().toStdString();
        // Centred in the main window's child area, below its menus, when it fits there.
        const QRect area(forms::mdiArea()->mapToGlobal(QPoint(0, 0)), forms::mdiArea()->size());
        const QPoint offset = frame.center() - area.center();
        if (area.contains(frame)) {
            EXPECT_LE(offset.manhattanLength(), 4) << f.name().toStdString();
        }
        // The screen as the user sees it: the main window and the dialog at their places.
        QImage desk(screen.size(), QImage::Format_RGB32);
        desk.fill(QColor(0x30, 0x40, 0x50));
        QPainter paint(&desk);
        paint.drawPixmap(main->geometry().topLeft() - screen.topLeft(), main->grab());
        paint.drawPixmap(w->geometry().topLeft() - screen.topLeft(), w->grab());
        paint.setPen(Qt::yellow);
        paint.drawRect(w->geometry().translated(-screen.topLeft()).adjusted(0, 0, -1, -1));
        paint.end();
        const QString dir = qEnvironmentVariable("TOV_SCREENSHOT_DIR");
        QDir().mkpath(dir);
        desk.save(dir + QLatin1Char('/') + QString::fromLatin1(shot));
    };
    ui.onModal(QStringLiteral("frmSplash"), [&](forms::Form& about) {
        placed(about, "faults_about_small_main.png");
        QTest::keyClick(about.widget(), Qt::Key_Escape);   // Escape closes the About box
        EXPECT_FALSE(about.isVisible());
        if (about.isVisible())
            about.Unload();
    });
    Main().mnuAboutZAPH_Click();

    Main().mnuIniSetup_Click();
    ui.onModal(QStringLiteral("frmGetDir"), [&](forms::Form& picker) {
        placed(picker, "faults_folder_picker_small_main.png");
        ui.click(picker, QStringLiteral("cmdControl"), 1);
    });
    ASSERT_TRUE(ui.click(SetupWindow(), QStringLiteral("cmdPath"), 2));
    SetupWindow().Unload();

    ui.onModal(QStringLiteral("frmSearch_File"), [&](forms::Form& dialog) {
        placed(dialog, "faults_open_dialog_small_main.png");
        ui.click(dialog, QStringLiteral("cmdControl"), 1);
    });
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuProjectOptions"), 1));
}

// A main window smaller than the project editor scrolls its child area to reach the rest.
TEST_F(Faults, TheChildAreaScrollsWhenItsWindowsDoNotFit)
{
    StartAsKnownUser(QStringLiteral("ann"));
    MainTop()->resize(480, 320);
    ASSERT_TRUE(ui.clickToolbar(List(), 2));
    ui.processEvents();
    auto* area = MainTop()->findChild<QMdiArea*>(QStringLiteral("mdiMain"));
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
}

// The first control has the focus when a window opens and after New; Tab leaves a multi-line
// box without changing it.
TEST_F(Faults, FocusStartsOnTheFirstControlAndTabLeavesMultiLineBoxes)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_TRUE(ui.clickToolbar(List(), 2));   // New
    EXPECT_EQ(Editor().widget()->focusWidget(), Editor().txtProject(kName));

    ui.typeInto(Editor(), QStringLiteral("txtProject"), kName, QStringLiteral("Tab"));
    QWidget* purpose = Editor().txtProject(kPurpose);
    purpose->setFocus();
    ui.typeInto(Editor(), QStringLiteral("txtProject"), kPurpose, QStringLiteral("Why"));
    QTest::keyClick(purpose, Qt::Key_Tab);
    EXPECT_NE(Editor().widget()->focusWidget(), purpose);
    EXPECT_EQ(forms::ControlText(purpose), QStringLiteral("Why"));

    ui.onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) {
        EXPECT_EQ(dialog.widget()->focusWidget(), ui.control(dialog, QStringLiteral("txtSelectedFile")));
        ui.click(dialog, QStringLiteral("cmdControl"), 1);
    });
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
}

// F1 opens the help at the focused control's topic, or at its window's when it has none.
TEST_F(Faults, F1OpensTheHelpAtTheFocusedControlsTopic)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_TRUE(ui.clickToolbar(List(), 2));
    struct Case {
        const char* control;
        QWidget* widget;
        int expected;
    };
    const Case cases[] = {
        {"txtScenarioDescription", ui.control(Editor(), QStringLiteral("txtScenarioDescription")),
         frmProject::ScenarioDescriptionHelpID},
        {"txtProject(0)", Editor().txtProject(kName), frmProject::HelpContextID},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.widget, nullptr) << c.control;
        c.widget->setFocus();
        QTest::keyClick(c.widget, Qt::Key_F1);
        ASSERT_FALSE(ui.helpIds().empty()) << c.control;
        EXPECT_EQ(ui.helpIds().back(), c.expected) << c.control;
    }
}

// The help viewer over a modal window can be used: Escape reaches it and closes it; it has a
// contents page and Back.
TEST_F(Faults, TheHelpViewerWorksOverAModalWindowWithContentsAndBack)
{
    StartAsKnownUser(QStringLiteral("ann"));
    const QString helpFile = QFileInfo(QStringLiteral(TOV_SCHEMA_SQL)).absolutePath() + "/../help/ZAPH6.HLP";
    ASSERT_TRUE(QFile::copy(helpFile, db.folder() + "/ZAPH6.HLP"));
    const forms::HelpSink sink = forms::setHelpSink({});   // the real viewer
    QPointer<QWidget> viewer;
    ui.onModal(QStringLiteral("frmSearch_File"), [&](forms::Form& dialog) {
        ui.click(dialog, QStringLiteral("cmdHelp"));
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("HelpViewer") && top->isVisible()) {
                viewer = top;
            }
        EXPECT_NE(viewer, nullptr);
        if (viewer) {
            EXPECT_TRUE(viewer->windowTitle().contains(QStringLiteral("Opening and saving")));
            auto* contents = viewer->findChild<QPushButton*>(QStringLiteral("cmdContents"));
            auto* back = viewer->findChild<QPushButton*>(QStringLiteral("cmdBack"));
            QTest::mouseClick(contents, Qt::LeftButton);
            EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Tessamere Help"));
            EXPECT_TRUE(viewer->findChild<QTextBrowser*>()->toHtml().contains(QStringLiteral("Project editor")));
            QTest::mouseClick(back, Qt::LeftButton);
            EXPECT_TRUE(viewer->windowTitle().contains(QStringLiteral("Opening and saving")));
            // A key sent the way the window system sends it is not blocked by the modal dialog.
            QTest::keyClick(viewer->windowHandle(), Qt::Key_Escape);
            ui.processEvents();
            EXPECT_TRUE(!viewer || !viewer->isVisible());
        }
        ui.click(dialog, QStringLiteral("cmdControl"), 1);
    });
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuProjectOptions"), 1));
    forms::setHelpSink(sink);
    if (viewer)
        viewer->close();
}

} // namespace
