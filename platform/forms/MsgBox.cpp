#include "platform/forms/MsgBox.h"

#include "platform/forms/Application.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/StandOver.h"

#include <QCursor>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace forms {

namespace {

MsgBoxPresenter gPresenter;
InputBoxPresenter gInputPresenter;

QMessageBox::Icon QtIcon(int flags)
{
    switch (MsgBoxIcon(flags)) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The buttons of each button set, left to right, with the value each returns.
std::vector<std::pair<QMessageBox::StandardButton, int>> Buttons(int flags)
{
    switch (MsgBoxButtons(flags)) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}

// The answer when the box is closed without a button: Cancel where there is one, else the
// only or last button (Esc on a Yes/No box answers No, as the original's close box does not
// exist there).
int EscapeAnswer(const std::vector<std::pair<QMessageBox::StandardButton, int>>& buttons)
{
    for (const auto& b : buttons)
        if (b.second == vbCancel)
            return vbCancel;
    return buttons.back().second;
}

int ShowQMessageBox(const MsgBoxRequest& request)
{
    QString text = request.prompt;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Owned by no window: the window in front may be one whose widgets are deleted later, inside
    // the box's own loop (StandOver.h).
    QMessageBox box(QtIcon(request.flags), request.shownTitle, text, QMessageBox::NoButton);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    const auto buttons = Buttons(request.flags);
    const size_t defaultIndex = static_cast<size_t>(MsgBoxDefaultButton(request.flags) / 256);
    for (size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* b = box.addButton(buttons[i].first);
        if (i == std::min(defaultIndex, buttons.size() - 1))
            box.setDefaultButton(b);
    }
    // The user sees an arrow over the box even while the program is busy.
    const bool busy = IsHourglass();
    if (busy)
        QGuiApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
    ExecOver(box);
    if (busy && IsHourglass())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& b : buttons)
        if (b.first == clicked)
            return b.second;
    return EscapeAnswer(buttons);
}

QString ShowQInputDialog(const InputBoxRequest& request)
{
    QInputDialog dialog;   // owned by no window, as the message box
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.defaultText);
    return ExecOver(dialog) == QDialog::Accepted ? dialog.textValue() : QString();
}

} // namespace

int MsgBox(const QString& prompt, int flags, const QString& title)
{
    if (MsgBoxIcon(flags) == vbCritical)
        ResetPointer();
    const MsgBoxRequest request{prompt, flags, title, title.isEmpty() ? AppTitle() : title};
    return gPresenter ? gPresenter(request) : ShowQMessageBox(request);
}

MsgBoxPresenter setMsgBoxPresenter(MsgBoxPresenter presenter)
{
    std::swap(gPresenter, presenter);
    return presenter;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    const InputBoxRequest request{prompt, title.isEmpty() ? AppTitle() : title, defaultText};
    return gInputPresenter ? gInputPresenter(request) : ShowQInputDialog(request);
}

InputBoxPresenter setInputBoxPresenter(InputBoxPresenter presenter)
{
    std::swap(gInputPresenter, presenter);
    return presenter;
}

} // namespace forms
