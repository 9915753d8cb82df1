/*
 * A modal folder picker that trades its folder with the caller through gTransferText. Form_Load
 * places the drive and folder lists at the handed folder, or at the application folder. Each
 * change of the folder list copies its path into the text box, and a drive change moves the folder
 * list to that drive. OK checks the typed text, writes it back with a trailing slash and unloads;
 * Cancel only unloads.
 */
#include "shell/frmGetDir.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "platform/forms/Application.h"
#include "platform/forms/Builders.h"
#include "platform/forms/FileLists.h"
#include "platform/forms/Files.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Os.h"
#include "platform/runtime/Error.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Indexes into cmdControl.
enum Command { CmdOK = 0, CmdCancel = 1 };

// The drive (root or mounted volume) a folder lies on: the longest drive that begins it.
QString DriveOf(const QString& folder)
{
    // The root is the fallback, so a folder under no listed drive lies on "/". For drives "/" and
    // "/mnt/data", the folder "/mnt/data/x" matches both, and the longer "/mnt/data" wins.
    QString best = QStringLiteral("/");
    for (const QString& drive : forms::Drives()) {
        // The added slash keeps the prefix test at a path boundary: "/mnt/database" does not start
        // with "/mnt/data/".
        const QString prefix = drive.endsWith(QLatin1Char('/')) ? drive : drive + QLatin1Char('/');
        // The equality test catches a folder that is the drive itself, which has no trailing slash
        // to match the prefix.
        if ((folder == drive || folder.startsWith(prefix)) && drive.size() > best.size())
            best = drive;
    }
    return best;
}

} // namespace

frmGetDir::frmGetDir() : Form(QStringLiteral("frmGetDir")) {}

void frmGetDir::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Select Directory"));
    txtDir = new QLineEdit(top);
    forms::setControlName(txtDir, QStringLiteral("txtDir"));
    dirMain = new forms::DirListBox(top);
    forms::setControlName(dirMain, QStringLiteral("dirMain"));
    drvMain = new forms::DriveListBox(top);
    forms::setControlName(drvMain, QStringLiteral("drvMain"));
    auto* ok = cmdControl.add(CmdOK, new QPushButton(QStringLiteral("&OK"), top), QStringLiteral("cmdControl"));
    auto* cancel = cmdControl.add(CmdCancel, new QPushButton(QStringLiteral("&Cancel"), top),
                                  QStringLiteral("cmdControl"));
    forms::setDefaultButton(top, ok);

    forms::Handle(drvMain, &forms::DriveListBox::Change, top, QStringLiteral("frmGetDir.drvMain_Change"),
                  [this] { drvMain_Change(); });
    forms::Handle(dirMain, &forms::DirListBox::Change, top, QStringLiteral("frmGetDir.dirMain_Change"),
                  [this] { dirMain_Change(); });
    forms::HandleArrayClicks(cmdControl, top, QStringLiteral("frmGetDir.cmdControl_Click"),
                             [this](int Index) { cmdControl_Click(Index); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QGridLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Folder:"), top), 0, 0);
    layout->addWidget(txtDir, 1, 0);
    layout->addWidget(dirMain, 2, 0);
    layout->addWidget(new QLabel(QStringLiteral("Drive:"), top), 3, 0);
    layout->addWidget(drvMain, 4, 0);
    layout->addLayout(buttons, 5, 0);
    top->resize(420, 420);
}

// The picker opens at the caller's folder when that folder exists, else at the application
// folder ("FALSE" or an empty text name no folder).
void frmGetDir::Form_Load()
{
    const QString handed = gTransferText;
    const QString start = !handed.isEmpty() && forms::FolderExists(handed) ? forms::ResolvePath(handed)
                                                                             : forms::AppPath();
    // Blocking the drive list's signals stops setDrive from firing drvMain_Change, which would
    // move the folder list to the bare drive before setPath runs.
    const QSignalBlocker blockDrive(drvMain);
    drvMain->setDrive(DriveOf(start));
    dirMain->setPath(start);
}

void frmGetDir::Form_Activate()
{
    // Each activation refills the text box from the folder list's current path.
    txtDir->setText(dirMain->Path());
}

void frmGetDir::drvMain_Change()
{
    try {
        // If the folder list cannot move to the chosen drive, vb::Error is caught below.
        dirMain->setPath(drvMain->Drive());
    } catch (const vb::Error& e) {
        // The folder list stays where it was; the drive list follows it back.
        const QSignalBlocker block(drvMain);
        drvMain->setDrive(DriveOf(dirMain->Path()));
        Utilities::ShowError(e, QStringLiteral("frmGetDir.drvMain_Change"));
    }
}

void frmGetDir::dirMain_Change()
{
    txtDir->setText(dirMain->Path());
}

// OK hands back only a folder that exists: a typed name of no folder is refused and the picker
// stays open.
void frmGetDir::cmdControl_Click(int Index)
{
    if (Index == CmdOK) {
        // The text box is checked rather than the list, so a typed path is accepted when it names
        // a folder that exists.
        const QString folder = txtDir->text();
        if (!forms::FolderExists(folder)) {
            forms::MsgBox(QStringLiteral("The folder ") + folder
                              + QStringLiteral(" does not exist. Please choose an existing folder."),
                          forms::vbExclamation);
            txtDir->setFocus();
            return;
        }
        gTransferText = folder + QStringLiteral("/");
    }
    // Both OK (after the check passes) and Cancel unload the picker; Cancel leaves gTransferText
    // untouched.
    Unload();
}
