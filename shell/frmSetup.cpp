#include "shell/frmSetup.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Files.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/Builders.h"
#include "platform/forms/Toolbar.h"
#include "platform/runtime/Error.h"
#include "shell/frmGetDir.h"
#include "shell/frmShowHelp.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {


// Help topic of the first four tabs, in tab order.
constexpr int32_t kFirstTabHelpID = 4001;

// Error number of a cancelled common dialog.
constexpr int32_t kCancelSelected = 32755;

struct ColumnDef {
    const char* caption;
    const char* field;
    int widthTwips;
};

// The five paths of General Setup: label and tblUser column, by Path index.
constexpr ColumnDef kPaths[] = {
    {"Database Path and File Name:", "PathDatabase", 0},
    {"Export Path:", "PathExport", 0},
    {"Project File(s) Path:", "PathProject", 0},
    {"Scenario File(s) Path:", "PathScenario", 0},
    {"Report File(s):", "PathReport", 0},
};

// The user's details on one row, narrow enough for all ten to show at the window's size.
constexpr ColumnDef kUserColumns[] = {
    {"User Name", "Name", 1500},      {"Organization", "Department", 1500}, {"Address", "Address", 1800},
    {"City", "City", 1200},           {"Postal Code", "PostalCode", 1250},  {"Province/State", "Province", 1500},
    {"Country", "Country", 1100},     {"E-mail Address", "EMail", 1800},    {"Phone", "Phone", 1100},
    {"Fax", "Fax", 1100},
};

constexpr ColumnDef kReportColumns[] = {
    {"Report Header1", "ReportHeader1", 4800},
    {"Report Header2", "ReportHeader2", 4800},
};

// Paths from this index on are folders (before it: the database file).
constexpr int kFirstFolderPath = 1;

// Width of the comment column (twips).
constexpr int kCommentWidth = 8175;

forms::DataControl* NewDataControl(QWidget* parent, const QString& name, bool visible)
{
    auto* dc = new forms::DataControl(parent);
    forms::setControlName(dc, name);
    dc->setVisible(visible);
    return dc;
}

forms::Grid* NewGrid(QWidget* parent, const QString& name, forms::DataControl* source)
{
    auto* grid = new forms::Grid(parent);
    forms::setControlName(grid, name);
    grid->setDataSource(source);
    return grid;
}

template <size_t N>
void AddColumns(forms::Grid* grid, const ColumnDef (&columns)[N])
{
    for (const ColumnDef& c : columns)
        grid->AddColumn(QString::fromUtf8(c.caption), QString::fromUtf8(c.field), c.widthTwips);
}

} // namespace

frmSetup::frmSetup() : Form(QStringLiteral("frmSetup"), forms::FormKind::MdiChild) {}

// ---------------------------------------------------------------------------------------------
// Design

void frmSetup::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("System Setup"));
    // New and Select do nothing here. The database path typed here is stored in the user's row
    // with the other edits; the running program stays on the database it opened at start:
    // switching the path of later data controls alone would split its reads and writes across
    // two files. Edits the database refuses (another program holds it) keep the window open
    // with what was typed, so that Save works once the file is free.
    TB_MDI = forms::buildCommandToolbar(top, QStringLiteral(" TB_MDI_ButtonClick"),
                                        {{"New"},
                                         {"Save", nullptr, [this] {
                                              if (SaveUserData())
                                                  Unload();
                                          }},
                                         {"Select"},
                                         {"Close", nullptr, [this] { Unload(); }},
                                         {"Help", nullptr, [this] { ShowHelpTopic(HelpContextID); }}});

    dcUser = NewDataControl(top, QStringLiteral("dcUser"), false);
    dcComments = NewDataControl(top, QStringLiteral("dcComments"), false);
    dcTableList = NewDataControl(top, QStringLiteral("dcTableList"), false);

    ssTabSetup = new forms::TabControl(top, QStringLiteral("ssTabSetup"));
    buildGeneralTab(ssTabSetup->addPage(QStringLiteral("General Setup")));
    buildCommentsTab(ssTabSetup->addPage(QStringLiteral("Comments Setup")));
    buildUserTab(ssTabSetup->addPage(QStringLiteral("     User Setup    ")));
    buildReportsTab(ssTabSetup->addPage(QStringLiteral("       Reports Setup    ")));
    buildTableTab(ssTabSetup->addPage(QStringLiteral("Table Setup")));
    // Every tab in view: the window is never narrower than its tabs, which never scroll.
    ssTabSetup->tabBar()->setUsesScrollButtons(false);
    ssTabSetup->tabBar()->setElideMode(Qt::ElideNone);
    forms::Handle(ssTabSetup, &forms::TabControl::Click, top, QStringLiteral("ssTabSetup_Click"),
                  [this](int PreviousTab) { ssTabSetup_Click(PreviousTab); });
    connectTableTab(top);

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addWidget(ssTabSetup, 1);
    layout->addWidget(dcUser);
    layout->addWidget(dcComments);
    layout->addWidget(dcTableList);
    top->resize(1000, 460);
}

void frmSetup::buildGeneralTab(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    for (int i = 0; i < static_cast<int>(std::size(kPaths)); ++i) {
        auto* label = lblPath.add(i, new QLabel(QString::fromUtf8(kPaths[i].caption), page), QStringLiteral("lblPath"));
        auto* box = Path.add(i, new QLineEdit(page), QStringLiteral("Path"));
        auto* browse = cmdPath.add(i, new QPushButton(QStringLiteral("..."), page), QStringLiteral("cmdPath"));
        browse->setFixedWidth(browse->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
        forms::Bind(box, dcUser, QString::fromUtf8(kPaths[i].field));
        grid->addWidget(label, i, 0);
        grid->addWidget(box, i, 1);
        grid->addWidget(browse, i, 2);
    }
    forms::HandleArrayClicks(cmdPath, page, QStringLiteral("cmdPath_Click"), [this](int Index) { cmdPath_Click(Index); });
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(static_cast<int>(std::size(kPaths)), 1);
}

void frmSetup::buildCommentsTab(QWidget* page)
{
    ssGrdMain = NewGrid(page, QStringLiteral("ssGrdMain"), dcComments);
    ssGrdMain->AddColumn(QStringLiteral("Comment"), QStringLiteral("Comment"), kCommentWidth);
    // Column 1 carries the owner's key, so that a comment typed into the grid's new row is the
    // user's own (the row needs its UserID); the user never sees it.
    ssGrdMain->AddColumn(QStringLiteral("UserID"), QStringLiteral("UserID")).setVisible(false);
    ssGrdMain->setAllowAddNew(true);
    ssGrdMain->setAllowDelete(false);
    forms::Handle(ssGrdMain, &forms::Grid::BeforeUpdate, page, QStringLiteral("ssGrdMain_BeforeUpdate"),
                  [this](int& Cancel) { ssGrdMain_BeforeUpdate(Cancel); });

    txtComment = new QLineEdit(page);
    forms::setControlName(txtComment, QStringLiteral("txtComment"));
    cmdAdd = new QPushButton(QStringLiteral("Add"), page);
    forms::setControlName(cmdAdd, QStringLiteral("cmdAdd"));
    forms::Handle(cmdAdd, &QPushButton::clicked, page, QStringLiteral("cmdAdd_Click"), [this] { cmdAdd_Click(); });

    auto* entry = new QHBoxLayout;
    entry->addWidget(txtComment, 1);
    entry->addWidget(cmdAdd);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ssGrdMain, 1);
    layout->addLayout(entry);
}

// The user and report grids show the user's one row: they neither add nor delete rows, so that
// the user can neither lose the row nor add one that belongs to nobody.
void frmSetup::buildUserTab(QWidget* page)
{
    ssGrdUser = NewGrid(page, QStringLiteral("ssGrdUser"), dcUser);
    ssGrdUser->setCaption(QStringLiteral("User Information"));
    AddColumns(ssGrdUser, kUserColumns);
    ssGrdUser->setAllowAddNew(false);
    ssGrdUser->setAllowDelete(false);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ssGrdUser, 1);
}

void frmSetup::buildReportsTab(QWidget* page)
{
    ssGrdReport = NewGrid(page, QStringLiteral("ssGrdReport"), dcUser);
    AddColumns(ssGrdReport, kReportColumns);
    ssGrdReport->setAllowAddNew(false);
    ssGrdReport->setAllowDelete(false);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ssGrdReport, 1);
}

// ---------------------------------------------------------------------------------------------
// Load and close

void frmSetup::Form_Load()
{
    HelpContextID = 0;
    dlgFile = forms::CommonDialog();
    forms::Guard(QStringLiteral("Form_Load"), [this] {
        setCaption(QStringLiteral("System Setup"));
        ssTabSetup->setTabEnabled(TabTables, false);
        ssTabSetup->setTab(TabGeneral);
        BindUserData();
    });
    dcUser->writeBackOnUnload(*this);
    dcComments->writeBackOnUnload(*this);
}

// The three data controls read the user's row, the user's comments and the editable tables.
// The logon name is quoted: a name with an apostrophe still finds its row.
void frmSetup::BindUserData()
{
    for (forms::DataControl* dc : {dcUser.data(), dcComments.data(), dcTableList.data()})
        dc->setDatabaseName(gDBPath);
    dcUser->setRecordSource(QStringLiteral("Select * from tblUser where User = ") + dao::Quote(gUserName));
    dcComments->setRecordSource(QStringLiteral("Select Comment, UserID from tblComments where UserID = ")
                                + QString::number(gUserID));
    // Booleans migrated from the original hold -1 for True, so "listed" is any nonzero flag.
    dcTableList->setRecordSource(
        QStringLiteral("Select TableListID, Name from tblTableList Where L1IsVisible <> 0 Order By Name"));
    dcUser->Refresh();
    dcComments->Refresh();
    dcTableList->Refresh();
    ssGrdMain->Refresh();
    ssGrdMain->Columns(0).setWidth(kCommentWidth);
}

void frmSetup::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    (void)UnloadMode;
    // Any failure here ends the check silently and lets the window close.
    try {
        if (!TableHasPendingRow())
            return;
        if (forms::MsgBox(QStringLiteral("Cancel changes ?"),
                          forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2) == forms::vbNo) {
            Cancel = 1;
            return;
        }
        dcTable->Recordset().CancelUpdate();   // Yes: the pending row is not stored
    } catch (...) {
    }
}

// ---------------------------------------------------------------------------------------------
// Handlers

void frmSetup::ssTabSetup_Click(int PreviousTab)
{
    (void)PreviousTab;
    const int tab = ssTabSetup->Tab();
    if (tab >= TabGeneral && tab <= TabReports)
        HelpContextID = kFirstTabHelpID + tab;
}

// A cancelled choice leaves the box as it was; any other failure ends the browse silently.
void frmSetup::cmdPath_Click(int Index)
{
    try {
        if (Index <= 1)
            BrowseForFile(Index);
        else
            BrowseForFolder(Index);
    } catch (...) {
    }
}

// A folder path typed or changed here must name an existing folder; the stored ones are kept
// as they are (the export folder is never made by the program).
bool frmSetup::FoldersExist()
{
    dao::Recordset* row = dcUser->currentRecordset();
    for (int index = kFirstFolderPath; index < Path.count(); ++index) {
        const QString typed = Path(index)->text();
        const QString stored =
            row && !row->EOF_() && !row->BOF() ? row->Fields(QString::fromLatin1(kPaths[index].field)).Value().text() : QString();
        if (typed.isEmpty() || typed == stored || forms::FolderExists(typed))
            continue;
        forms::MsgBox(QStringLiteral("The folder ") + typed + QStringLiteral(" does not exist. Please choose an existing folder."),
                      forms::vbExclamation);
        Path(index)->setFocus();
        return false;
    }
    return true;
}

bool frmSetup::SaveUserData()
{
    if (!FoldersExist())
        return false;
    return dcUser->UpdateRecord() && dcComments->UpdateRecord();
}

// The chosen path keeps its letter case: on this file system another case names another file.
void frmSetup::BrowseForFile(int Index)
{
    if (!Path(Index)->text().isEmpty())
        dlgFile.FileName = Path(Index)->text();
    dlgFile.Filter = QStringLiteral("(*.MDB)|*.MDB");
    dlgFile.CancelError = true;
    dlgFile.DialogTitle = QStringLiteral("Select File ");
    try {
        dlgFile.ShowOpen();
    } catch (const vb::Error& e) {
        if (e.Number() != kCancelSelected)
            throw;
        dlgFile.FileName.clear();
        return;
    }
    Path(Index)->setText(dlgFile.FileName);
}

void frmSetup::BrowseForFolder(int Index)
{
    gTransferText = Path(Index)->text();
    auto& picker = forms::Default<frmGetDir>();
    picker.Load();
    picker.Show(forms::vbModal);
    Path(Index)->setText(gTransferText);
}

// The typed comment is bound as a parameter, so any text (an apostrophe included) is stored as
// typed, under the current user's key.
void frmSetup::cmdAdd_Click()
{
    gDB->Execute(QStringLiteral("Insert into tblComments (UserID, Comment) values(?, ?)"),
                 {vb::Variant(gUserID), vb::Variant(txtComment->text())}, dao::dbFailOnError);
    dcComments->Refresh();
    txtComment->clear();
    txtComment->setFocus();
}

// Every comment row the grid stores carries the user's key (column 1), new rows included.
void frmSetup::ssGrdMain_BeforeUpdate(int& Cancel)
{
    (void)Cancel;
    ssGrdMain->Columns(1).setValue(vb::Variant(gUserID));
}
