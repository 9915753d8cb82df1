#include "shell/frmSearch_File.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/forms/Builders.h"
#include "platform/forms/FileLists.h"
#include "platform/forms/Files.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"
#include "shell/frmShowHelp.h"
#include "platform/forms/TextBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>
#include <limits>

namespace {

// Error 76 (path not found: a default folder from tblUser that does not exist) is passed over
// while the dialog opens; it then shows whatever folder the folder list shows.
constexpr int32_t kPathNotFound = 76;

// The file-type list, in its order, with the pattern each item names.
struct FileTypeItem {
    const char* caption;
    const char* pattern;
};
constexpr FileTypeItem kFileTypes[] = {
    {"All(*.*)", "*.*"},
    {"Species Scenario File(*.TOV)", "*.TOV"},
    {"Project Wildlife File(*.PEV)", "*.PEV"},
};
enum FileTypeIndex { AllFiles = 0, ScenarioFiles = 1, ProjectFiles = 2, NoItem = -1 };

const QString kEmptyNameText = QStringLiteral("Please enter a file name.");
const QString kFolderInNameText = QStringLiteral(
    "Please enter a file name only: a name cannot contain \"/\", \"\\\" or \"..\".");

// True when the typed name already ends with the type (any case): "Lake.pev" for "PEV".
bool HasType(const QString& typed, const QString& fileType)
{
    return typed.endsWith(QStringLiteral(".") + fileType, Qt::CaseInsensitive);
}

// A name typed in "Save" mode with the type appended, unless it already ends with it:
// "Lake" and "Lake.PEV" both give "Lake.PEV".
QString SaveName(const QString& typed, const QString& fileType)
{
    return HasType(typed, fileType) ? typed : typed + QStringLiteral(".") + fileType;
}

// The typed name without the type: "Lake.PEV" and "Lake" give "Lake", ".PEV" gives "".
QString BaseName(const QString& typed, const QString& fileType)
{
    return HasType(typed, fileType) ? typed.chopped(fileType.size() + 1) : typed;
}

// A whole decimal number, nothing else (the run time's CLng would round "12.5" and read
// grouping separators, which a key never holds).
int32_t StrictKey(const QString& text)
{
    bool ok = !text.isEmpty();
    for (QChar c : text)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const qlonglong value = ok ? text.toLongLong(&ok) : 0;
    if (!ok || value > std::numeric_limits<int32_t>::max())
        vb::Raise(13);
    return static_cast<int32_t>(value);
}

// The position (1-based) of the "," that ends the key of a pointer-file line; the key itself
// through `key`. Raises as PointerFileKey does.
int KeyEnd(const QString& line, int32_t& key)
{
    const int p1 = vb::InStr(line, QStringLiteral(":"));
    const int p2 = vb::InStr(p1, line, QStringLiteral(","));
    key = StrictKey(vb::Trim(vb::Mid(line, p1 + 1, p2 - p1 - 1)));
    return p2;
}

// The fields of a pointer-file line that follow its key, each followed by CR LF, untrimmed.
QString PreviewText(const QString& line, int p2, int fieldCount)
{
    QString text;
    for (int field = 0; field < fieldCount; ++field) {
        const int next = vb::InStr(p2 + 1, line, QStringLiteral(","));
        text += vb::Mid(line, p2 + 1, next - p2 - 1) + vb::vbCrLf;
        p2 = next;
    }
    return text;
}

// Runs one step of the opening; a missing folder lets the next step run.
void OpeningStep(const std::function<void()>& step)
{
    vb::ResumeNext({kPathNotFound}, step);
}

} // namespace

int32_t PointerFileKey(const QString& Line)
{
    int32_t key = 0;
    KeyEnd(Line, key);
    return key;
}

namespace Functions {

bool PreviewFileInfo(const QString& FullName)
{
    try {
        const bool projectFile = FullName.endsWith(QStringLiteral("PEV"), Qt::CaseInsensitive);
        // A file that cannot be read (no right to read it, empty) simply has no preview: the
        // user is choosing among files, and the box would come at each click.
        const QString line = forms::ReadFirstLine(FullName);
        int32_t key = 0;
        const int p2 = KeyEnd(line, key);
        if (projectFile) {
            if (gProject)
                gProject->ProjectID = key;
        } else if (gScenario) {
            gScenario->ScenarioID = key;
        }
        forms::Default<frmSearch_File>().ShowPreview(PreviewText(line, p2, projectFile ? 4 : 2));
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

} // namespace Functions

frmSearch_File::frmSearch_File() : Form(QStringLiteral("frmSearch_File")) {}

frmSearch_File::~frmSearch_File() = default;

void frmSearch_File::buildWidgets(QWidget* top)
{
    drvMain = new forms::DriveListBox(top);
    forms::setControlName(drvMain, QStringLiteral("drvMain"));
    dirMain = new forms::DirListBox(top);
    forms::setControlName(dirMain, QStringLiteral("dirMain"));
    FileMain = new forms::FileListBox(top);
    forms::setControlName(FileMain, QStringLiteral("FileMain"));
    lstFileType = new QComboBox(top);
    forms::setControlName(lstFileType, QStringLiteral("lstFileType"));
    txtSelectedFile = new QLineEdit(top);
    forms::setControlName(txtSelectedFile, QStringLiteral("txtSelectedFile"));
    txtInfo = new forms::MultiLineTextBox(top);
    forms::setControlName(txtInfo, QStringLiteral("txtInfo"));
    txtInfo->setReadOnly(true);   // keys typed into the description are discarded
    cmdControl.add(0, new QPushButton(QStringLiteral("&OK"), top), QStringLiteral("cmdControl"));
    cmdControl.add(1, new QPushButton(QStringLiteral("&Close"), top), QStringLiteral("cmdControl"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), top);
    forms::setControlName(cmdHelp, QStringLiteral("cmdHelp"));
    forms::setDefaultButton(top, cmdControl(0));
    layoutControls(top);

    forms::HandleArrayClicks(cmdControl, top, QStringLiteral("cmdControl_Click"),
                             [this](int Index) { cmdControl_Click(Index); });
    forms::Handle(cmdHelp, &QPushButton::clicked, top, QStringLiteral("cmdHelp_Click"), [this] { cmdHelp_Click(); });
    forms::Handle(drvMain, &forms::DriveListBox::Change, top, QStringLiteral("drvMain_Change"),
                  [this] { drvMain_Change(); });
    forms::Handle(dirMain, &forms::DirListBox::Change, top, QStringLiteral("dirMain_Change"),
                  [this] { dirMain_Change(); });
    forms::Handle(FileMain, &forms::FileListBox::Click, top, QStringLiteral("FileMain_Click"),
                  [this] { FileMain_Click(); });
    forms::Handle(FileMain, &forms::FileListBox::DblClick, top, QStringLiteral("FileMain_DblClick"),
                  [this] { FileMain_DblClick(); });
    forms::Handle(lstFileType, &QComboBox::activated, top, QStringLiteral("lstFileType_Click"),
                  [this] { lstFileType_Click(); });
}

void frmSearch_File::layoutControls(QWidget* top)
{
    auto label = [top](const QString& caption, QWidget* buddy) {
        auto* l = new QLabel(caption, top);
        l->setBuddy(buddy);
        return l;
    };
    auto* grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("Filename:"), txtSelectedFile), 0, 0);
    grid->addWidget(txtSelectedFile, 1, 0);
    grid->addWidget(label(QStringLiteral("File Description:"), txtInfo), 2, 0);
    grid->addWidget(txtInfo, 3, 0);
    grid->addWidget(label(QStringLiteral("Existing Files:"), FileMain), 4, 0);
    grid->addWidget(FileMain, 5, 0);
    grid->addWidget(label(QStringLiteral("List files of type:"), lstFileType), 6, 0);
    grid->addWidget(lstFileType, 7, 0);
    grid->addWidget(label(QStringLiteral("Directories:"), dirMain), 0, 1);
    grid->addWidget(dirMain, 1, 1, 5, 1);
    grid->addWidget(label(QStringLiteral("Drive(s):"), drvMain), 6, 1);
    grid->addWidget(drvMain, 7, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
    txtInfo->setFixedHeight(txtInfo->fontMetrics().lineSpacing() * 5 + 12);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdControl(0));
    buttons->addWidget(cmdControl(1));
    buttons->addWidget(cmdHelp);
    buttons->addStretch(1);

    auto* layout = new QHBoxLayout(top);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    top->resize(620, 440);
}

void frmSearch_File::OpenForm(const QString& Mode, const QString& FileType)
{
    // A stale answer of an earlier use must never be taken for this one, also when the dialog
    // fails to open.
    OK = false;
    FileName.clear();
    closing_ = false;
    RememberKeys();
    try {
        this->Mode = Mode;
        this->FileType = FileType;
        Load();
        txtSelectedFile->clear();
        txtInfo->clear();
        OpeningStep([this] { GetDefaultPath(); });
        OpeningStep([this] {
            lstFileType->clear();
            for (const FileTypeItem& item : kFileTypes)
                lstFileType->addItem(QString::fromLatin1(item.caption));
        });
        OpeningStep([this] { SetFileType(); });
        // Typing goes into the file name at once.
        txtSelectedFile->setFocus();
        Show(forms::vbModal);
        Utilities::LogSuccess(QStringLiteral("frmSearch_File.Load"));
    } catch (const vb::Error& e) {
        forms::ResetPointer();
        Utilities::LogError(QStringLiteral("frmSearch_File.Load"), e.Number(), e.Description());
        Utilities::ShowProcedureError(e, QStringLiteral("frmSearch_File.Load"));
        // Not left loaded behind the scenes: closing it later (with the main window) would put
        // back the keys of this failed opening over whatever the program holds by then.
        closing_ = true;
        if (isLoaded())
            Unload();
    }
}

void frmSearch_File::GetDefaultPath()
{
    gSQL = QStringLiteral("Select * from tblUser where UserID = ") + QString::number(gUserID);
    auto rs = gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
    const QString column = FileType == QLatin1String("PEV") ? QStringLiteral("PathProject") : QStringLiteral("PathScenario");
    FilePath = rs->Fields(column).Value().text();
    rs->Close();
    dirMain->setPath(FilePath);
    FileMain->setPath(dirMain->Path());
}

void frmSearch_File::SetFileType()
{
    QString pattern = QStringLiteral("*.*");
    int item = AllFiles;
    QString caption = QStringLiteral("Open/Save File");
    if (FileType == QLatin1String("TOV")) {
        pattern = QStringLiteral("*.TOV");
        item = ScenarioFiles;
        caption = QStringLiteral("Open/Save/Link Scenario");
    } else if (FileType == QLatin1String("RUL")) {
        // No item of the list names this type: none is shown selected.
        pattern = QStringLiteral("*.RUL");
        item = NoItem;
        caption = QStringLiteral("Open/Save/Link Scenario");
    } else if (FileType == QLatin1String("PEV")) {
        pattern = QStringLiteral("*.PEV");
        item = ProjectFiles;
        caption = QStringLiteral("Open/Save Project");
    }
    FileMain->setPattern(pattern);
    lstFileType->setCurrentIndex(item);
    setCaption(caption);
}

void frmSearch_File::ShowPreview(const QString& Text)
{
    if (isLoaded() && txtInfo)
        txtInfo->setPlainText(Text);
}

void frmSearch_File::drvMain_Change()
{
    dirMain->setPath(drvMain->Drive());
}

void frmSearch_File::dirMain_Change()
{
    // The folder shown is the folder handed back: a file opened or saved elsewhere than in the
    // default folder is found where the user put it.
    FileMain->setPath(dirMain->Path());
    FilePath = dirMain->Path();
}

void frmSearch_File::lstFileType_Click()
{
    const int item = lstFileType->currentIndex();
    if (item >= 0 && item < static_cast<int>(std::size(kFileTypes)))
        FileMain->setPattern(QString::fromLatin1(kFileTypes[item].pattern));
}

void frmSearch_File::FileMain_Click()
{
    SelectFile();
}

void frmSearch_File::FileMain_DblClick()
{
    Confirm();
}

void frmSearch_File::cmdControl_Click(int Index)
{
    if (Index == 0)
        Confirm();
    else
        CloseDialog();
}

void frmSearch_File::cmdHelp_Click()
{
    ShowHelpTopic(HelpContextID);
}

void frmSearch_File::SelectFile()
{
    if (Mode == QLatin1String("Open")) {
        // The key found is the one of the file clicked last: a file that cannot be read must not
        // leave the key of a file clicked before it, which the caller would then open under
        // this file's name.
        RestoreKeys();
        // The listed name keeps its letter case: names differing only in case are different
        // files here.
        FileName = FileMain->FileName();
        const QString fullName = forms::JoinPath(FilePath, FileName);
        if (!FileName.isEmpty() && Functions::PreviewFileInfo(fullName)) {
            txtSelectedFile->setText(fullName);
        } else {
            // The details shown belong to the file named: none for a file without a preview.
            txtSelectedFile->clear();
            txtInfo->clear();
        }
    } else {
        FileName = SaveName(txtSelectedFile->text(), FileType);
    }
}

void frmSearch_File::Confirm()
{
    SelectFile();
    if (Mode != QLatin1String("Open") && !SaveNameAccepted())
        return;   // the dialog stays open for another name
    KeepOnlyTheKeyAskedFor();
    OK = true;
    closing_ = true;
    Unload();
}

// A dialog for one type of file hands back only that object's key: a file of the other type
// clicked on the way (listed under "All(*.*)") leaves the other object as it was, so that an
// open scenario or project is never switched to another one behind its window.
void frmSearch_File::KeepOnlyTheKeyAskedFor()
{
    if (FileType == QLatin1String("PEV")) {
        if (gScenario)
            gScenario->ScenarioID = savedScenarioID_;
    } else if (FileType == QLatin1String("TOV") || FileType == QLatin1String("RUL")) {
        if (gProject)
            gProject->ProjectID = savedProjectID_;
    }
}

// A new pointer file is written into the folder shown, under the name typed: a name that
// would leave that folder, or names nothing, is refused; an existing file is replaced only when
// the user says so (it may be another scenario's or project's pointer file).
bool frmSearch_File::SaveNameAccepted()
{
    const QString typed = txtSelectedFile->text();
    // A name that is only the type (".PEV") names nothing either: it would be a hidden file.
    if (vb::Trim(BaseName(typed, FileType)).isEmpty()) {
        forms::MsgBox(kEmptyNameText, forms::vbExclamation);
        return false;
    }
    if (typed.contains(QLatin1Char('/')) || typed.contains(QLatin1Char('\\')) || typed.contains(QStringLiteral(".."))) {
        forms::MsgBox(kFolderInNameText, forms::vbExclamation);
        return false;
    }
    if (forms::FileNameTooLong(FileName)) {
        forms::MsgBox(QStringLiteral("The file name ") + FileName
                          + QStringLiteral(" is too long: a file name may have at most 255 bytes, its extension included."),
                      forms::vbExclamation);
        return false;
    }
    if (forms::FileExists(forms::JoinPath(FilePath, FileName))) {
        const QString question = QStringLiteral("The file ") + FileName
                                 + QStringLiteral(" already exists.  Do you want to replace it?");
        return forms::MsgBox(question, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2) == forms::vbYes;
    }
    return true;
}

void frmSearch_File::CloseDialog()
{
    FileName.clear();
    OK = false;
    RestoreKeys();
    closing_ = true;
    Unload();
}

void frmSearch_File::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    (void)Cancel;
    (void)UnloadMode;
    // Closed by anything but its own buttons (the title-bar close box, the main window
    // closing): the user did not confirm, so it answers as Close does.
    if (closing_)
        return;
    FileName.clear();
    OK = false;
    RestoreKeys();
}

void frmSearch_File::RememberKeys()
{
    savedScenarioID_ = gScenario ? gScenario->ScenarioID : 0;
    savedProjectID_ = gProject ? gProject->ProjectID : 0;
}

void frmSearch_File::RestoreKeys()
{
    if (gScenario)
        gScenario->ScenarioID = savedScenarioID_;
    if (gProject)
        gProject->ProjectID = savedProjectID_;
}
