#include "model/clsProject.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "model/ProjectView.h"
#include "platform/forms/Files.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"

const QString clsProject::NoFileName = QStringLiteral("*.PEV");

namespace {

const QString kRequiredNameText = QStringLiteral("Please add a value for all required field(s)-(Project Name)");
const QString kSavedText = QStringLiteral("Project has been saved successfully");

// A field of the pointer file's one line: the description box holds several lines, and the file
// dialog reads only the first line of the file.
QString OneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

} // namespace

ProjectView& clsProject::view() const
{
    return View ? *View : ProjectEditorView();
}

QString clsProject::LinkedScenarioSource(int32_t projectID)
{
    return QStringLiteral("SELECT tblScenario.ScenarioID, tblScenario.Scenario_Type, tblScenario.Scenario_FilePath,"
                          " tblScenario.Scenario_FileName, tblScenario.Scenario_LastSaved,"
                          " tblScenario.Scenario_Identifier_1")
           + QStringLiteral(" FROM tblScenario INNER JOIN jtblProjectScenario ON tblScenario.ScenarioID ="
                            " jtblProjectScenario.ScenarioID")
           + QStringLiteral(" WHERE jtblProjectScenario.ProjectID = ") + QString::number(projectID);
}

QString clsProject::ProjectSource(int32_t ProjectID)
{
    return QStringLiteral("Select tblProject.* from tblProject where ProjectID = ") + QString::number(ProjectID);
}

void clsProject::AddNew()
{
    Clear();
    Mode = QStringLiteral("Add");
    // The logon name is quoted: a name may hold an apostrophe.
    const vb::Variant author =
        Utilities::Lookup(QStringLiteral("tblUser"), QStringLiteral("Name"), QStringLiteral("User = ") + dao::Quote(gUserName));
    view().SetFieldText(ProjectField::Author, author.text());
    view().Show();
}

void clsProject::OpenFile()
{
    try {
        // A project opened through its pointer file keeps that file's folder and name, wherever
        // the user found it.
        bool fromDialog = false;
        if (ProjectID == 0) {
            const ChosenFile chosen = view().ChoosePointerFile(QStringLiteral("Open"));
            FileName = chosen.FileName;
            Path = chosen.Path;
            Mode = QStringLiteral("Edit");
            fromDialog = true;
        }
        if (FileName.isEmpty())
            return;
        const QString fileName = FileName;
        const QString path = Path;
        // A file whose key names no stored project (deleted since, or a damaged line) opens
        // nothing: an empty editor would take typing that no Save can store.
        if (fromDialog && !IsStored(ProjectID)) {
            const QString fullName = forms::JoinPath(path, fileName);
            ProjectID = 0;
            FileName = NoFileName;
            Path.clear();
            Mode = QStringLiteral("Add");
            forms::MsgBox(QStringLiteral("The project of the file ") + fullName
                              + QStringLiteral(" is not in the database. Nothing was opened."),
                          forms::vbExclamation);
            return;
        }
        LoadProject();
        if (fromDialog) {
            FileName = fileName;
            Path = path;
        }
        SetCmd(true);
        view().Show();
    } catch (const vb::Error& e) {
        // A database file that cannot be found (3024) is reported like any other failure: its
        // path is never taken for the project's pointer file.
        forms::MsgBox(e.Description() + QString::number(e.Number()), forms::vbOKOnly);
    }
}

void clsProject::LoadProject()
{
    view().ShowProject(ProjectID);
    TakeRow();
    gSQL = LinkedScenarioSource(ProjectID);
    SetCmd(true);
    view().ShowLinkedScenarios(gSQL);
}

// The members follow the stored row: a save after opening writes this project's row and its own
// pointer file, never those of the project shown before. The row is read afresh rather than
// from the editor's data control, which keeps the row as it was bound: a save since may have
// moved the pointer file.
void clsProject::TakeRow()
{
    auto rs = gDB->OpenRecordset(ProjectSource(ProjectID), dao::RecordsetType::Snapshot);
    if (rs->EOF_()) {
        rs->Close();
        return;
    }
    Name = (*rs)[QStringLiteral("Name")].text();
    Purpose = (*rs)[QStringLiteral("Purpose")].text();
    Author = (*rs)[QStringLiteral("Author")].text();
    const vb::Variant saved = (*rs)[QStringLiteral("LastSaved")];
    LastSaved = saved.isNull() ? vb::Today().date() : vb::CDate(saved).date();
    Location = (*rs)[QStringLiteral("Location")].text();
    const vb::Variant state = (*rs)[QStringLiteral("StateProvinceID")];
    StateProvinceID = state.isNull() ? 0 : vb::CLng(state);
    Latitude = (*rs)[QStringLiteral("Latitude")].text();
    Longitude = (*rs)[QStringLiteral("Longitude")].text();
    Comments = (*rs)[QStringLiteral("Comments")].text();
    Path = (*rs)[QStringLiteral("Path")].text();
    FileName = (*rs)[QStringLiteral("FileName")].text();
    rs->Close();
    if (FileName.isEmpty())
        FileName = NoFileName;
    Mode = QStringLiteral("Edit");
}

void clsProject::Save()
{
    try {
        if (view().FieldText(ProjectField::Name).isEmpty()) {
            forms::MsgBox(kRequiredNameText, forms::vbExclamation, gMsgTitle);
            return;
        }
        SetValues();
        QString fileName = FileName;
        QString path = Path;
        // No pointer file yet: a new project, or the empty editor that Project > Open... leaves
        // when its dialog was cancelled (what the user types there is a new project, not lost).
        if (FileName == NoFileName || (FileName.isEmpty() && ProjectID == 0)) {
            const ChosenFile chosen = view().ChoosePointerFile(QStringLiteral("Save "));
            fileName = chosen.FileName;
            path = chosen.Path;
        }
        if (fileName.isEmpty())
            return;
        // A project without a key has no row to update, whatever its mode.
        const bool added = Mode == QLatin1String("Add") || ProjectID == 0;
        if (added)
            AddRow(path, fileName);
        else
            UpdateRow(path, fileName);
        Mode = QStringLiteral("Edit");
        view().ProjectStored(ProjectID);
        // The file is written before the user is told the project is saved: the row is never
        // left behind without its file while the box waits.
        if (WritePointerFile(path, fileName)) {
            Path = path;
            FileName = fileName;
        } else {
            // The row is stored; the next Save asks for a file again.
            Path.clear();
            FileName = NoFileName;
            return;
        }
        if (added)
            forms::MsgBox(kSavedText, forms::vbInformation);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("cProject.Save"));
    }
}

void clsProject::AddRow(const QString& path, const QString& fileName)
{
    auto rs = gDB->OpenRecordset(QStringLiteral("Select * from tblProject Where 1 = 0"), dao::RecordsetType::Dynaset);
    rs->AddNew();
    const int32_t key = vb::CLng(rs->Fields(QStringLiteral("ProjectID")).Value());
    PutFields(*rs, path, fileName);
    rs->Update();
    rs->Close();
    ProjectID = key;
    // From now on the editor shows this project's row.
    view().ShowProject(ProjectID);
}

void clsProject::UpdateRow(const QString& path, const QString& fileName)
{
    gSQL = QStringLiteral("Select * from tblProject where ProjectID = ") + QString::number(ProjectID);
    auto rs = gDB->OpenRecordset(gSQL, dao::RecordsetType::Dynaset);
    rs->Edit();
    PutFields(*rs, path, fileName);
    rs->Update();
    rs->Close();
}

// A new row and an updated one take the same values; the save stamps the time.
void clsProject::PutFields(dao::Recordset& rs, const QString& path, const QString& fileName) const
{
    rs.Fields(QStringLiteral("Name")) = vb::Variant(Name);
    rs.Fields(QStringLiteral("Purpose")) = vb::Variant(Purpose);
    rs.Fields(QStringLiteral("Author")) = vb::Variant(Author);
    rs.Fields(QStringLiteral("LastSaved")) = vb::Variant(vb::Now());
    rs.Fields(QStringLiteral("Location")) = vb::Variant(Location);
    rs.Fields(QStringLiteral("StateProvinceID")) = vb::Variant(StateProvinceID);
    rs.Fields(QStringLiteral("Latitude")) = vb::Variant(Latitude);
    rs.Fields(QStringLiteral("Longitude")) = vb::Variant(Longitude);
    rs.Fields(QStringLiteral("Comments")) = vb::Variant(Comments);
    rs.Fields(QStringLiteral("Path")) = vb::Variant(path);
    rs.Fields(QStringLiteral("FileName")) = vb::Variant(fileName);
}

// The folder and name of an opened project come from its row: a file is written there only
// when it is a project file name that stays in that folder. The file is replaced whole or not
// at all; a failure has shown its one box.
bool clsProject::WritePointerFile(const QString& path, const QString& fileName) const
{
    const QString fullName = forms::JoinPath(path, fileName);
    if (!IsPointerFileName(path, fileName)) {
        forms::MsgBox(QStringLiteral("The file ") + fullName
                          + QStringLiteral(" was not written: it is not a project file name (*.PEV)."),
                      forms::vbExclamation);
        return false;
    }
    return Utilities::WritePointerFile(fullName, PointerLine(), QStringLiteral("project"),
                                       QStringLiteral("cProject.Save"));
}

bool clsProject::IsStored(int32_t projectID)
{
    if (projectID <= 0)
        return false;
    return !gDB->LookupValue(QStringLiteral("tblProject"), QStringLiteral("ProjectID"), QStringLiteral("ProjectID = ?"),
                             {vb::Variant(projectID)})
                .isEmpty();
}

bool clsProject::IsPointerFileName(const QString& Path, const QString& FileName)
{
    const QString suffix = QStringLiteral(".PEV");
    const bool plainName = !FileName.contains(QLatin1Char('/')) && !FileName.contains(QLatin1Char('\\'));
    const bool noParent = !QString(Path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/')).contains(
        QStringLiteral(".."));
    return plainName && noParent && FileName.endsWith(suffix, Qt::CaseInsensitive)
           && !vb::Trim(FileName.chopped(suffix.size())).isEmpty();
}

QString clsProject::PointerLine() const
{
    return QStringLiteral("Project ID: ") + QString::number(ProjectID) + QStringLiteral(", ")
           + QStringLiteral("Project Name: ") + OneLine(Name) + QStringLiteral(", ") + QStringLiteral("Project Author: ")
           + OneLine(Author) + QStringLiteral(", ") + QStringLiteral("Project Purpose: ") + OneLine(Purpose)
           + QStringLiteral(", ")
           + QStringLiteral("Date last modified: ") + vb::ShortDate(LastSaved.startOfDay()) + QStringLiteral(",");
}

void clsProject::SetCmd(bool Flag)
{
    view().SetScenarioCommands(Flag);
}

// Each step is taken on its own: one that fails leaves its members as they were.
void clsProject::SetValues()
{
    vb::ResumeNext([this] {
        Name = view().FieldText(ProjectField::Name);
        Purpose = view().FieldText(ProjectField::Purpose);
        Author = view().FieldText(ProjectField::Author);
    });
    vb::ResumeNext([this] { LastSaved = vb::Today().date(); });
    vb::ResumeNext([this] {
        Location = view().FieldText(ProjectField::Location);
        Latitude = view().FieldText(ProjectField::Latitude);
        Longitude = view().FieldText(ProjectField::Longitude);
        Comments = view().FieldText(ProjectField::Comments);
    });
    vb::ResumeNext([this] {
        const QString state = view().StateProvinceKey();
        StateProvinceID = state.isEmpty() ? 0 : vb::CLng(vb::Variant(state));
    });
}

void clsProject::Clear()
{
    ProjectID = 0;
    Name.clear();
    Purpose.clear();
    Author.clear();
    LastSaved = vb::Today().date();
    Location.clear();
    StateProvinceID = 0;
    Latitude.clear();
    Longitude.clear();
    Comments.clear();
    FileName = NoFileName;
    Path.clear();
    // A hidden editor is not loaded just to be emptied: a loaded editor would save on exit.
    view().Clear();
}
