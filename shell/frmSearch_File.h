#pragma once
// The pointer-file dialog: the program's own modal open/save dialog for the one-line files that
// stand for a scenario (type TOV, or RUL) or a project (type PEV). It starts in the user's default
// folder for the type, previews a picked file and hands back OK, FileName and FilePath. Picking a
// file in "Open" mode also hands the file's key to the current scenario or project.
//
// Usage:
//   auto& dlg = forms::Default<frmSearch_File>();
//   dlg.OpenForm("Open", "PEV");                 // returns when the dialog has closed
//   if (dlg.OK && !dlg.FileName.isEmpty()) ...   // gProject->ProjectID already holds the key
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace forms {
class DirListBox;
class DriveListBox;
class FileListBox;
}

class frmSearch_File : public forms::Form {
public:
    frmSearch_File();
    ~frmSearch_File() override;

    // "Open" picks an existing file; any other mode ("Save", "Save ") names a new one.
    QString Mode;
    // "TOV", "RUL" or "PEV"; anything else lists every file.
    QString FileType;
    // The chosen name with its extension, no folder; empty after Close.
    QString FileName;
    // The folder the dialog showed when it closed.
    QString FilePath;
    // True only when the user confirmed the dialog.
    bool OK = false;

    // Prepares the dialog for Mode and FileType and shows it modally; returns once it closed.
    void OpenForm(const QString& Mode, const QString& FileType);

    // Shows a preview text in the description box (the preview of Functions::PreviewFileInfo).
    // Nothing happens while the dialog is not loaded: nobody could read it.
    void ShowPreview(const QString& Text);

    // Help topic of the dialog.
    static constexpr int32_t HelpContextID = 3504;
    int32_t FormHelpContextID() const override { return HelpContextID; }

protected:
    void buildWidgets(QWidget* top) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void cmdControl_Click(int Index);
    void cmdHelp_Click();
    void drvMain_Change();
    void dirMain_Change();
    void FileMain_Click();
    void FileMain_DblClick();
    void lstFileType_Click();
    void SetFileType();
    void GetDefaultPath();
    void SelectFile();
    void Confirm();
    bool SaveNameAccepted();
    void CloseDialog();
    void RememberKeys();
    void RestoreKeys();
    void KeepOnlyTheKeyAskedFor();
    void layoutControls(QWidget* top);

    // The keys of the current scenario and project when the dialog opened: a file clicked and
    // then cancelled must not leave its key behind.
    int32_t savedScenarioID_ = 0;
    int32_t savedProjectID_ = 0;
    bool closing_ = false;

    QPointer<forms::DriveListBox> drvMain;
    QPointer<forms::DirListBox> dirMain;
    QPointer<forms::FileListBox> FileMain;
    QPointer<QComboBox> lstFileType;
    QPointer<QLineEdit> txtSelectedFile;
    QPointer<QPlainTextEdit> txtInfo;
    forms::ControlArray<QPushButton> cmdControl;   // 0 OK (default), 1 Close
    QPointer<QPushButton> cmdHelp;
};

namespace Functions {

// Reads the pointer file FullName: stores the key of its first line in gProject (a name ending
// in "PEV", any case) or gScenario, and shows the fields after the key in the dialog's
// description box, each followed by CR LF (four for a project file, two for a scenario file).
// False, with no box, when the file cannot be read or parsed; a key already stored stays stored.
bool PreviewFileInfo(const QString& FullName);

} // namespace Functions

// The key of a pointer-file line ("Project ID: 7, ...", "Scenario ID: 12, ..."): the text between
// the first ":" and the next ",", trimmed of blanks, as a whole number. Raises 5 when the line
// lacks the ":" or the "," and 13 when the text is not a whole number.
int32_t PointerFileKey(const QString& Line);
