#include "projects/frmProjectList.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/clsProject.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Files.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/runtime/Error.h"
#include "projects/frmProject.h"
#include "shell/frmSearch_File.h"
#include "shell/frmShowHelp.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int32_t kNoCurrentRecord = 3021;

// Grid top edge with and without the empty-list label above it.
constexpr int kGridTopEmptyTwips = 960;
constexpr int kGridTopTwips = 480;

const QString kNoRecordsText = QStringLiteral("No projects: Click the new [blank page] icon to add a project.");
const QString kDeleteQuestion = QStringLiteral("Are you sure you want to delete this record ?");

// True when the file's first line carries this project's key ("Project ID: 7, ...").
bool NamesProject(const QString& fullName, int32_t projectID)
{
    try {
        return PointerFileKey(forms::ReadFirstLine(fullName)) == projectID;
    } catch (const vb::Error&) {
        return false;
    }
}

// Deletes the pointer file of a deleted project. The folder and name come from the database, so
// only a file that is this project's pointer file is removed: a regular file with a project file
// name (ending in ".PEV", no folder part) whose first line names the project's key. A file already gone is no error.
void DeletePointerFile(const QString& path, const QString& fileName, int32_t projectID)
{
    if (fileName.isEmpty())
        return;
    const QString fullName = forms::ResolvePath(forms::JoinPath(path, fileName));
    if (!forms::FileExists(fullName))
        return;
    if (!clsProject::IsPointerFileName(path, fileName) || !NamesProject(fullName, projectID)) {
        forms::MsgBox(QStringLiteral("The file ") + fullName
                          + QStringLiteral(" was not deleted: it is not the pointer file of this project."),
                      forms::vbInformation);
        return;
    }
    forms::Kill(fullName);
}

// A deleted project that is the current one is forgotten: its editor closes without saving
// (a save would find no row) and the current project is cleared.
void ForgetDeletedProject(int32_t projectID)
{
    if (!gProject || gProject->ProjectID != projectID)
        return;
    auto& editor = forms::Default<frmProject>();
    if (editor.isLoaded())
        editor.UnloadWithoutSaving();
    gProject->Clear();
}

} // namespace

frmProjectList::frmProjectList() : Form(QStringLiteral("frmProjectList"), forms::FormKind::MdiChild) {}

void frmProjectList::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Project List"));
    // A failing command shows the shared error box under the handler's name.
    TB_MDI = forms::buildCommandToolbar(top, QStringLiteral("TB_MDI_ButtonClick"),
                                        {{"New", "Add New record", [] { gProject->AddNew(); }},
                                         {"Select", nullptr, [this] {
                                              if (HasCurrentRow())
                                                  OpenSelectedProject();
                                          }},
                                         {"Close", nullptr, [this] { Unload(); }},
                                         {"Help", nullptr, [] { ShowHelpTopic(HelpContextID); }}});

    lblNoRecords = new QLabel(top);
    forms::setControlName(lblNoRecords, QStringLiteral("lblNoRecords"));
    lblNoRecords->setFixedHeight(forms::TwipsToPixels(kGridTopEmptyTwips - kGridTopTwips));

    dcMain = new forms::DataControl(top);
    forms::setControlName(dcMain, QStringLiteral("dcMain"));
    dcMain->setRecordSource(QStringLiteral("tblProject"));
    dcMain->setVisible(false);
    forms::Handle(dcMain, &forms::DataControl::Reposition, top, QStringLiteral("frmProjectList.dcMain_Reposition"),
                  [this] { dcMain_Reposition(); });

    ssGrdMain = new forms::Grid(top);
    forms::setControlName(ssGrdMain, QStringLiteral("ssGrdMain"));
    ssGrdMain->setDataSource(dcMain);
    ssGrdMain->setAllowUpdate(false);
    ssGrdMain->AddColumn(QStringLiteral("ProjectID"), QStringLiteral("ProjectID")).setVisible(false);
    ssGrdMain->AddColumn(QStringLiteral("Project Name"), QStringLiteral("Name"), 3000);
    ssGrdMain->AddColumn(QStringLiteral("Author"), QStringLiteral("Author"), 2200);
    ssGrdMain->AddColumn(QStringLiteral("File"), QStringLiteral("FileName"), 2200);
    ssGrdMain->AddColumn(QStringLiteral("Last Saved"), QStringLiteral("LastSaved"), 2600);
    // The double-click traps nothing of its own; an error is reported under its name.
    forms::Handle(ssGrdMain, &forms::Grid::DblClick, top, QStringLiteral("frmProjectList.ssGrdMain_DblClick"),
                  [this] { ssGrdMain_DblClick(); });
    // The Delete key keeps its own trap; Handle only catches what that trap lets through.
    forms::Handle(ssGrdMain, &forms::Grid::KeyDown, top, QStringLiteral("frmProjectList.ssGrdMain_KeyDown"),
                  [this](int& KeyCode, int Shift) { ssGrdMain_KeyDown(KeyCode, Shift); });

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addWidget(lblNoRecords);
    layout->addWidget(ssGrdMain, 1);
    layout->addWidget(dcMain);
    top->setMinimumSize(760, 360);
}

void frmProjectList::Form_Load()
{
    try {
        lblNoRecords->setText(kNoRecordsText);
        // Shown only once the list is known to be empty (dcMain_Reposition).
        lblNoRecords->setVisible(false);
        LoadData(QStringLiteral("Name"));
        readAt_ = dcMain->database()->Changes();
        justLoaded_ = true;
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("frmProjectList.Form_Load"));
    }
}

void frmProjectList::LoadData(const QString& SortColumn)
{
    dcMain->setDatabaseName(gDBPath);
    dcMain->setRecordSource(QStringLiteral("Select * from tblProject") + QStringLiteral(" Order by ") + SortColumn);
    dcMain->Refresh();
}

void frmProjectList::Form_Activate()
{
    // A project saved or deleted elsewhere shows at once.
    const bool fresh = justLoaded_ && dcMain->database() && dcMain->database()->Changes() == readAt_;
    justLoaded_ = false;
    if (!fresh)
        dcMain->Refresh();
}

void frmProjectList::ShowStoredProject(int32_t ProjectID)
{
    if (!isLoaded())
        return;
    dcMain->Refresh();
    forms::DataRecordset rs = dcMain->Recordset();
    if (rs.isSet() && !(rs.BOF() && rs.EOF_()))
        rs.FindFirst(QStringLiteral("ProjectID = ") + QString::number(ProjectID));
    readAt_ = dcMain->database()->Changes();
}

void frmProjectList::dcMain_Reposition()
{
    try {
        const forms::DataRecordset rs = dcMain->Recordset();
        // A list that failed to load is not an empty one: no invitation to write into a file
        // that could not be read (its error box has been shown).
        const bool empty = rs.isSet() && rs.BOF() && rs.EOF_();
        // The label stands where the grid's top rows were: the grid moves down below it.
        lblNoRecords->setVisible(empty);
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("frmProjectList.dcMain_Reposition"));
    }
}

bool frmProjectList::HasCurrentRow() const
{
    const forms::DataRecordset rs = dcMain->Recordset();
    return rs.isSet() && !rs.BOF() && !rs.EOF_();
}

void frmProjectList::ssGrdMain_DblClick()
{
    // A double-click on an empty list opens nothing.
    if (HasCurrentRow())
        OpenSelectedProject();
}

void frmProjectList::OpenSelectedProject()
{
    gProject->ProjectID = vb::CLng(dcMain->Recordset()[QStringLiteral("ProjectID")]);
    gProject->LoadProject();
    gProject->SetCmd(true);
    forms::Default<frmProject>().Show(forms::vbModeless);
}

void frmProjectList::ssGrdMain_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    // Enter opens the current row's project, as a double click does.
    if (KeyCode == forms::vbKeyReturn) {
        KeyCode = 0;
        ssGrdMain_DblClick();
        return;
    }
    if (KeyCode != forms::vbKeyDelete)
        return;
    try {
        DeleteSelectedProject();
    } catch (const vb::Error& e) {
        if (e.Number() != kNoCurrentRecord)
            Utilities::ShowProcedureError(e, QStringLiteral("frmProjectList.ssGrdMain_KeyDown"));
    }
}

// The row goes first: a pointer file that is missing or cannot be removed never keeps a project
// that the user asked to delete. The links to its scenarios stay (keys are never reused).
void frmProjectList::DeleteSelectedProject()
{
    if (!HasCurrentRow())
        vb::Raise(kNoCurrentRecord);
    if (forms::MsgBox(kDeleteQuestion, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2) != forms::vbYes)
        return;
    const forms::DataRecordset rs = dcMain->Recordset();
    const int32_t key = vb::CLng(rs[QStringLiteral("ProjectID")]);
    const QString path = rs[QStringLiteral("Path")].text();
    const QString fileName = rs[QStringLiteral("FileName")].text();
    gSQL = QStringLiteral("Delete * from tblProject where ProjectID = ") + QString::number(key);
    gDB->Execute(gSQL, dao::dbFailOnError);
    ForgetDeletedProject(key);
    RefreshList();
    DeletePointerFile(path, fileName, key);
}

void frmProjectList::RefreshList()
{
    dcMain->Refresh();
    forms::DataRecordset rs = dcMain->Recordset();
    if (!(rs.BOF() && rs.EOF_()))   // any row (a count would read a long list to its end)
        rs.MoveFirst();
    ssGrdMain->Refresh();
}
