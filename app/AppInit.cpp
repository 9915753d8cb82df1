#include "app/AppInit.h"

#include "app/Globals.h"
#include "app/ReportFiles.h"
#include "app/Utilities.h"
#include "model/clsDietItem.h"
#include "platform/dao/DaoErrors.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/forms/Files.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Os.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Error.h"
#include "shell/frmMDI.h"
#include "shell/frmShowHelp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QThreadPool>

namespace AppInit {

namespace {

// Error 75 (path/file access) is passed over at start-up; any other error ends it.
constexpr int32_t kPathFileAccess = 75;

// The user's row is written in one statement with its values bound: the name is the logon
// name as the system gives it (it may hold a quote), and the row never exists without it.
void StoreUserRow(const QString& userFolder)
{
    const QString appPath = forms::AppPath();
    gDB->Execute(QStringLiteral("INSERT INTO tblUser (User, PathDatabase, PathExport, PathProject, PathScenario, "
                                "PathReport) VALUES (?, ?, ?, ?, ?, ?)"),
                 {vb::Variant(gUserName),
                  // the database the program actually opened, under its real name
                  vb::Variant(gDBPath), vb::Variant(forms::JoinPath(appPath, QStringLiteral("Export"))),
                  vb::Variant(forms::JoinPath(userFolder, QStringLiteral("Project"))),
                  vb::Variant(forms::JoinPath(userFolder, QStringLiteral("Scenario"))),
                  vb::Variant(forms::JoinPath(userFolder, QStringLiteral("Report")))},
                 dao::dbFailOnError);
    auto rs = gDB->OpenRecordset(QStringLiteral("Select UserID From tblUser Where User = ?"), {vb::Variant(gUserName)},
                                 dao::RecordsetType::Snapshot);
    gUserID = vb::CLng(rs->Fields(QStringLiteral("UserID")).Value());
    rs->Close();
}

// Creates the user's folders. A folder that is already there is kept as it is; any other
// failure is reported once, and the folders below it are not tried (they would fail alike).
void CreateUserFolders(const QString& userFolder)
{
    const QStringList folders{userFolder, forms::JoinPath(userFolder, QStringLiteral("Project")),
                              forms::JoinPath(userFolder, QStringLiteral("Scenario")),
                              forms::JoinPath(userFolder, QStringLiteral("Report"))};
    for (const QString& folder : folders) {
        try {
            forms::MkDir(folder);
        } catch (const vb::Error& e) {
            if (e.Number() == kPathFileAccess && forms::FolderExists(folder))
                continue;
            Utilities::ShowError(e, QStringLiteral("AddUser"));
            return;
        }
    }
}

// What a user who started the program where it has no database reads: where it looked, and the
// two ways to make one (the set-up script makes the sample database when it installs the
// program; the tool beside the program writes it at any path).
QString NoDatabaseText(const QString& path)
{
    const QString tool = forms::JoinPath(QCoreApplication::applicationDirPath(), QStringLiteral("tov-newdb"));
    return QStringLiteral("There is no database at %1.\r\n\r\n"
                          "./run.sh in the program's source folder installs the program with the sample database, "
                          "or this command writes the sample database there:\r\n%2 \"%1\"")
        .arg(path, QFileInfo(tool).isExecutable() ? tool : QStringLiteral("tov-newdb"));
}

// A file whose header or schema is damaged is not mended by the program: the user restores the
// last backup (the README's way), and nothing is read from or written into the damaged file
// meanwhile. A damaged page met later is said by the statement that meets it (dao::Connection::raise).
QString DamagedDatabaseText(const QString& path)
{
    return QStringLiteral("The database file %1 is damaged; the program cannot use it and will end.\r\n\r\n")
               .arg(path)
           + dao::RestoreBackupText();
}

void ReportUnopenedDatabase(const vb::Error& e)
{
    if (e.Number() == dao::errDatabaseDamaged) {
        forms::MsgBox(DamagedDatabaseText(gDBPath), forms::vbCritical);
        return;
    }
    const bool missing = (e.Number() == dao::errFileNotFound || e.Number() == dao::errInvalidPath)
                         && !QFileInfo::exists(gDBPath);
    if (missing) {
        forms::MsgBox(NoDatabaseText(gDBPath), forms::vbCritical);
        return;
    }
    // The box names the database file: the user must know which file to mend.
    QString description = e.Description();
    if (!description.contains(gDBPath))
        description += QStringLiteral(" (") + gDBPath + QStringLiteral(")");
    Utilities::ShowError(description, e.Number(), QStringLiteral("AppInit"));
}

void InsertUserComment(int32_t UserID, const QString& Comment)
{
    gDB->Execute(QStringLiteral("INSERT INTO tblComments (UserID, Comment) VALUES (?, ?)"),
                 {vb::Variant(UserID), vb::Variant(Comment)}, dao::dbFailOnError);
}

} // namespace

QString ConnectionString(const QString& DbPath)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + DbPath
           + QStringLiteral(";Persist Security Info=False");
}

void InstallErrorBoxes()
{
    forms::setErrorReporter([](const QString& routine, int number, const QString& description) {
        Utilities::ShowError(description, number, routine);
    });
}

bool Main()
{
    InstallErrorBoxes();
    // F1 opens the help at the focused control's topic (or its window's).
    forms::setContextHelpHandler([](int32_t contextId) { ShowHelpTopic(contextId); });
    // A long text shown in a single-line box reads from its start.
    forms::ShowStartOfProgramTexts();
    // Printing a report to a PDF file proposes the user's report folder and the report's name.
    ReportFiles::Install();
    // Qt's raster drawing hands each fill of more than about a hundred lines (the main window's
    // empty area around a child window, a grid's lines, a scroll bar) to its shared thread pool,
    // which starts up to a thread per core on first use and again after half a minute idle. The
    // program's windows are small: starting those threads costs more CPU than the fills they
    // share (the first paint of the main window with the project list started four of them).
    // One helper thread draws the same pixels.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    try {
        gDBPath = forms::ResolvePath(forms::JoinPath(forms::AppPath(), QStringLiteral("TOV.mdb")));
        gConnect = ConnectionString(gDBPath);
        // Opened, never created: a missing or unreadable file ends start-up here.
        gDB = dao::Database::Open(gDBPath);
        if (!gDB->Intact())
            dao::RaiseDao(dao::errDatabaseDamaged, gDBPath);
        vb::ResumeNext({kPathFileAccess}, [] { gDietItem = std::make_shared<clsDietItem>(); });
        vb::ResumeNext({kPathFileAccess}, [] {
            // The main window is the owner of every other window and has none itself.
            forms::setMainWindow(nullptr, nullptr);
            forms::Default<frmMDI>().Show(forms::vbModeless);
        });
        return true;
    } catch (const vb::Error& e) {
        ReportUnopenedDatabase(e);
        gDB.reset();
        dao::Database::CloseAll();
        return false;
    }
}

void Shutdown()
{
    // The main window's size as the user left it, whichever way the program ends.
    if (forms::FindForm(QStringLiteral("frmMDI")))
        forms::Default<frmMDI>().KeepWindowSize();
    gProject.reset();
    gScenario.reset();
    gDietItem.reset();
    if (gDB)
        gDB->Close();
    gDB.reset();
    dao::Database::CloseAll();
}

bool AddUser()
{
    const QString userFolder = forms::JoinPath(forms::AppPath(), gUserName);
    bool begun = false;
    try {
        // A user row without its comments would never be repaired: the rows go in together.
        gDB->BeginTrans();
        begun = true;
        StoreUserRow(userFolder);
        for (const char* comment : {"Rationale", "Quality", "Assumptions", "Uncertainty"})
            InsertUserComment(gUserID, QString::fromLatin1(comment));
        gDB->CommitTrans();
        begun = false;
    } catch (const vb::Error& e) {
        if (begun)
            vb::ResumeNext([] { gDB->Rollback(); });
        gUserID = 0;
        Utilities::ShowError(e, QStringLiteral("AddUser"));
        return false;
    }
    CreateUserFolders(userFolder);
    return true;
}

void AddUserComment(int32_t UserID, const QString& Comment)
{
    try {
        InsertUserComment(UserID, Comment);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("AddUserComment"));
    }
}

} // namespace AppInit
