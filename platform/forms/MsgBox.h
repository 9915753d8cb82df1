#pragma once
// Message boxes with the original flag and return values. Every box goes through one
// replaceable presenter: production shows a QMessageBox over the window in front, owned by no
// window (platform/forms/StandOver.h); tests install a scripted presenter that checks the text,
// icon and buttons and gives the answer.
//
// Usage:
//   if (forms::MsgBox("Delete current record ?", forms::vbYesNo + forms::vbQuestion
//                     + forms::vbDefaultButton2, "") == forms::vbYes) { ... }
//   forms::MsgBox("No records found.", forms::vbInformation);      // title "Tessamere"
#include <QString>
#include <functional>

namespace forms {

enum MsgBoxFlags : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The parts of the flags.
inline int MsgBoxButtons(int flags) { return flags & 0x7; }
inline int MsgBoxIcon(int flags) { return flags & 0x70; }
inline int MsgBoxDefaultButton(int flags) { return flags & 0x300; }   // 0, 256 or 512

// One box as the presenter receives it: the prompt byte-exact (CR LF, TAB and blanks kept),
// the flags, the title as passed and the title shown (an empty title shows AppTitle()).
struct MsgBoxRequest {
    QString prompt;
    int flags = vbOKOnly;
    QString title;
    QString shownTitle;
};
using MsgBoxPresenter = std::function<int(const MsgBoxRequest&)>;

// Shows a box and returns the button chosen (vbOK ... vbNo). A critical box (an error box)
// resets the mouse pointer first.
int MsgBox(const QString& prompt, int flags = vbOKOnly, const QString& title = QString());

// Installs a presenter; returns the previous one. An empty function restores the default.
MsgBoxPresenter setMsgBoxPresenter(MsgBoxPresenter presenter);

// A one-line text entry box; returns "" when cancelled. Goes through its own presenter.
struct InputBoxRequest {
    QString prompt;
    QString title;
    QString defaultText;
};
using InputBoxPresenter = std::function<QString(const InputBoxRequest&)>;
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());
InputBoxPresenter setInputBoxPresenter(InputBoxPresenter presenter);

} // namespace forms
