#include "app/AppInit.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/clsDietItem.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/forms/Files.h"
#include "platform/forms/Os.h"
#include "platform/runtime/Error.h"
#include "shell/frmMDI.h"

#include <QStringList>

namespace AppInit {

namespace {

// Error 75 (path/file access) is passed over at start-up; any other error ends it.
constexpr int32_t kPathFileAccess = 75;

// An updatable set that holds no rows: adding a row needs none of the existing ones.
std::unique_ptr<dao::Recordset> OpenForAdding(const QString& table)
{
    return gDB->OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Where 1 = 0"),
                              dao::RecordsetType::Dynaset);
}

void StoreUserRow(const QString& userFolder)
{
    const QString appPath = forms::AppPath();
    auto rs = OpenForAdding(QStringLiteral("tblUser"));
    rs->AddNew();
    rs->Fields(QStringLiteral("User")) = vb::Variant(gUserName);
    // The database the program actually opened, under its real name.
    rs->Fields(QStringLiteral("PathDatabase")) = vb::Variant(gDBPath);
    rs->Fields(QStringLiteral("PathExport")) = vb::Variant(forms::JoinPath(appPath, QStringLiteral("Export")));
    rs->Fields(QStringLiteral("PathProject")) = vb::Variant(forms::JoinPath(userFolder, QStringLiteral("Project")));
    rs->Fields(QStringLiteral("PathScenario")) = vb::Variant(forms::JoinPath(userFolder, QStringLiteral("Scenario")));
    rs->Fields(QStringLiteral("PathReport")) = vb::Variant(forms::JoinPath(userFolder, QStringLiteral("Report")));
    gUserID = vb::CLng(rs->Fields(QStringLiteral("UserID")).Value());
    rs->Update();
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

} // namespace

bool Main()
{
    forms::setErrorReporter([](const QString& routine, int number, const QString& description) {
        Utilities::ShowError(description, number, routine);
    });
    try {
        gDBPath = forms::ResolvePath(forms::JoinPath(forms::AppPath(), QStringLiteral("TOV.mdb")));
        gConnect = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + gDBPath
                   + QStringLiteral(";Persist Security Info=False");
        // Opened, never created: a missing or unreadable file ends start-up here.
        gDB = dao::Database::Open(gDBPath);
        vb::ResumeNext({kPathFileAccess}, [] { gDietItem = std::make_shared<clsDietItem>(); });
        vb::ResumeNext({kPathFileAccess}, [] { forms::Default<frmMDI>().Show(forms::vbModeless); });
        return true;
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("AppInit"));
        gDB.reset();
        return false;
    }
}

void AddUser()
{
    try {
        const QString userFolder = forms::JoinPath(forms::AppPath(), gUserName);
        StoreUserRow(userFolder);
        for (const char* comment : {"Rationale", "Quality", "Assumptions", "Uncertainty"})
            AddUserComment(gUserID, QString::fromLatin1(comment));
        CreateUserFolders(userFolder);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("AddUser"));
    }
}

void AddUserComment(int32_t UserID, const QString& Comment)
{
    try {
        auto rs = OpenForAdding(QStringLiteral("tblComments"));
        rs->AddNew();
        rs->Fields(QStringLiteral("UserID")) = vb::Variant(UserID);
        rs->Fields(QStringLiteral("Comment")) = vb::Variant(Comment);
        rs->Update();
        rs->Close();
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("AddUserComment"));
    }
}

} // namespace AppInit
