/*
 * Lets tests drive the program's forms without a person at the screen. Construction swaps the
 * forms layer's message box, input box, file dialog, modal, help and end-of-program hooks for
 * handlers fed from queues the test fills beforehand with expectBox, expectInput, expectFileDialog
 * and onModal, and each hook's previous handler is kept. A test queues its answers first, then
 * acts through typeInto, click, choose, the key methods and the toolbar, and then reads back the
 * recorded boxes, help ids and modal shows. Destruction reports every queued expectation never
 * consumed, discards all forms and puts the saved hooks back, so each test must own one harness
 * for its whole length.
 */
#include "support/FormsHarness.h"

#include "platform/forms/Application.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Os.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/Toolbar.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <map>

namespace tovtest {

namespace {

// What a test shows when a box differs from the script.
QString Describe(const forms::MsgBoxRequest& r)
{
    // Carriage returns and tabs are escaped so a multi-line prompt prints on one failure line.
    QString text = r.prompt;
    text.replace("\r\n", "\\r\\n").replace('\t', "\\t");
    return QStringLiteral("\"%1\" (flags %2, title \"%3\")").arg(text).arg(r.flags).arg(r.shownTitle);
}

// The answer a box gets when the test did not expect it: its default button, so that nothing
// is deleted or replaced on the way.
int DefaultAnswer(int flags)
{
    // second is 1 only when the flags pick the second button as default; for example vbYesNo with
    // vbDefaultButton2 answers vbNo, and vbAbortRetryIgnore with it answers vbRetry.
    const int second = forms::MsgBoxDefaultButton(flags) == forms::vbDefaultButton2;
    switch (forms::MsgBoxButtons(flags)) {
    case forms::vbOKCancel: return second ? forms::vbCancel : forms::vbOK;
    case forms::vbYesNo: return second ? forms::vbNo : forms::vbYes;
    case forms::vbYesNoCancel: return second ? forms::vbNo : forms::vbYes;
    case forms::vbRetryCancel: return second ? forms::vbCancel : forms::vbRetry;
    case forms::vbAbortRetryIgnore: return second ? forms::vbRetry : forms::vbAbort;
    // Any other button set, OK alone included, gets vbOK.
    default: return forms::vbOK;
    }
}

// isHidden rather than isVisible, so a control on a form not yet shown still counts as usable
// unless it was hidden explicitly.
bool Usable(QWidget* w) { return w && w->isEnabled() && !w->isHidden(); }

} // namespace

// With no folder given, the application path points into a temporary folder this harness owns,
// which QTemporaryDir removes when the harness is destroyed.
FormsHarness::FormsHarness() : tempDir_(std::make_unique<QTemporaryDir>())
{
    appFolder_ = tempDir_->path();
    install();
}

// The caller's folder is used as given and is not owned or removed.
FormsHarness::FormsHarness(const QString& appFolder) : appFolder_(appFolder) { install(); }

void FormsHarness::install()
{
    // State and pointer are reset before any override, and each setter returns the handler it
    // replaced, which is kept so the destructor can restore it.
    forms::ResetApplicationState();
    forms::ResetPointer();
    forms::setAppPathOverride(appFolder_);
    forms::setLogonNameOverride(QStringLiteral("tester"));
    previousBoxes_ = forms::setMsgBoxPresenter([this](const forms::MsgBoxRequest& r) { return presentBox(r); });
    previousInputs_ = forms::setInputBoxPresenter([this](const forms::InputBoxRequest& r) {
        // Input answers are used in the order queued; with none left the test fails and the
        // program gets an empty string.
        if (inputs_.empty()) {
            ADD_FAILURE() << "unexpected input box: " << r.prompt.toStdString();
            return QString();
        }
        QString answer = inputs_.front();
        inputs_.pop_front();
        return answer;
    });
    // Every file dialog is recorded, even one the script did not expect.
    previousFiles_ = forms::setFileDialogPresenter([this](const forms::FileDialogRequest& r) -> std::optional<QString> {
        fileDialogs_.push_back(r);
        if (fileResults_.empty()) {
            ADD_FAILURE() << "unexpected file dialog: " << r.title.toStdString();
            return std::nullopt;
        }
        // A cancelled dialog is queued as no name.
        const bool cancelled = !fileResults_.front().has_value();
        const QString name = cancelled ? QString() : *fileResults_.front();
        fileResults_.pop_front();
        if (cancelled)
            return std::nullopt;
        return name;
    });
    // A modal show runs the matching onModal callback instead of waiting for a user.
    previousModal_ = forms::setModalHook([this](forms::Form& form) { runModal(form); });
    previousHelp_ = forms::setHelpSink([this](const forms::HelpRequest& r) { helpRequests_.push_back(r); });
    // Ending the program only counts the call, so the test process keeps running.
    previousTerminator_ = forms::setTerminator([this] { ++endCalls_; });
}

FormsHarness::~FormsHarness()
{
    // Leftover expectations fail here, at the end of the test that queued them.
    for (const ExpectedBox& e : expectedBoxes_)
        ADD_FAILURE() << "expected box never shown: \"" << e.text.toStdString() << "\"";
    for (const auto& m : modalCallbacks_)
        ADD_FAILURE() << "expected modal window never shown: " << m.first.toStdString();
    if (!inputs_.empty())
        ADD_FAILURE() << "expected input boxes never shown: " << inputs_.size();
    if (!fileResults_.empty())
        ADD_FAILURE() << "expected file dialogs never shown: " << fileResults_.size();
    // Forms are discarded and pending deletions delivered while this harness's hooks are still
    // installed, before the previous ones are put back.
    forms::DiscardAllForms();
    processEvents();
    forms::setMsgBoxPresenter(previousBoxes_);
    forms::setInputBoxPresenter(previousInputs_);
    forms::setFileDialogPresenter(previousFiles_);
    forms::setModalHook(previousModal_);
    forms::setHelpSink(previousHelp_);
    forms::ResetApplicationState();
    forms::setTerminator(previousTerminator_);
    forms::ResetPointer();
    forms::setAppPathOverride(QString());
    forms::setLogonNameOverride(QString());
}

// Changes the stored folder and the live override together.
void FormsHarness::setAppFolder(const QString& folder)
{
    appFolder_ = folder;
    forms::setAppPathOverride(folder);
}

void FormsHarness::setLogonName(const QString& name) { forms::setLogonNameOverride(name); }

// Expectations form a queue: boxes must appear in the order queued, and the matching box returns
// answer.
void FormsHarness::expectBox(const QString& text, int icon, int answer)
{
    expectedBoxes_.push_back({text, icon, answer, false});
}

void FormsHarness::expectBoxStartingWith(const QString& prefix, int icon, int answer)
{
    expectedBoxes_.push_back({prefix, icon, answer, true});
}

// Every box is recorded in boxes_, matched or not, so tests can count and inspect them afterwards.
int FormsHarness::presentBox(const forms::MsgBoxRequest& request)
{
    boxes_.push_back(request);
    if (expectedBoxes_.empty()) {
        ADD_FAILURE() << "unexpected message box " << Describe(request).toStdString();
        return DefaultAnswer(request.flags);
    }
    // The expectation is consumed even when the box does not match, so one wrong box does not
    // shift the blame onto every later one.
    ExpectedBox e = expectedBoxes_.front();
    expectedBoxes_.pop_front();
    const bool textOk = e.prefixOnly ? request.prompt.startsWith(e.text) : request.prompt == e.text;
    // Only the prompt and icon are checked; the buttons and title in the flags are not.
    if (!textOk || forms::MsgBoxIcon(request.flags) != e.icon) {
        ADD_FAILURE() << "message box " << Describe(request).toStdString() << " where the script expected \""
                      << e.text.toStdString() << "\" with icon " << e.icon;
        return DefaultAnswer(request.flags);
    }
    return e.answer;
}

void FormsHarness::expectInput(const QString& answer) { inputs_.push_back(answer); }

void FormsHarness::expectFileDialog(std::optional<QString> result) { fileResults_.push_back(std::move(result)); }

void FormsHarness::onModal(const QString& formName, std::function<void(forms::Form&)> callback)
{
    modalCallbacks_.emplace_back(formName, std::move(callback));
}

// Every modal show is recorded by name before any callback is looked up.
void FormsHarness::runModal(forms::Form& form)
{
    modalShows_.push_back(form.name());
    for (auto it = modalCallbacks_.begin(); it != modalCallbacks_.end(); ++it) {
        if (it->first.compare(form.name(), Qt::CaseInsensitive) == 0) {
            // The callback is removed before it runs, so it may register another one for the same
            // form name.
            auto callback = std::move(it->second);
            modalCallbacks_.erase(it);
            callback(form);
            if (form.isVisible())
                ADD_FAILURE() << "modal window " << form.name().toStdString() << " left open by its callback";
            return;
        }
    }
    // With no callback the form is unloaded, so the caller does not wait on a window nobody will
    // close.
    ADD_FAILURE() << "modal window " << form.name().toStdString() << " shown without a callback";
    form.Unload();
}

std::vector<int> FormsHarness::helpIds() const
{
    std::vector<int> ids;
    for (const auto& r : helpRequests_)
        ids.push_back(r.contextId);
    return ids;
}

// Returns null, after reporting a failure, when no form has that name.
forms::Form* FormsHarness::window(const QString& name)
{
    forms::Form* form = forms::FindForm(name);
    if (!form)
        ADD_FAILURE() << "no window " << name.toStdString();
    return form;
}

void FormsHarness::activate(forms::Form& form) { forms::ActivateForm(form); }

// The form is loaded first so its controls exist; a negative index is left out of the failure
// message.
QWidget* FormsHarness::control(forms::Form& form, const QString& name, int index)
{
    form.Load();
    QWidget* w = forms::FindControl(form.widget(), name, index);
    if (!w)
        ADD_FAILURE() << "no control " << name.toStdString()
                      << (index >= 0 ? QStringLiteral("(%1)").arg(index).toStdString() : std::string()) << " on "
                      << form.name().toStdString();
    return w;
}

// A null widget is skipped silently, as is a read-only editor, so typing into a locked box leaves
// its text unchanged.
void FormsHarness::typeInto(QWidget* w, const QString& text)
{
    if (!w)
        return;
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
        w = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->isReadOnly())
            return;
        // Selecting all then inserting replaces the whole text; inserting an empty string clears
        // the box.
        edit->selectAll();
        edit->insert(text);   // the user's path: textEdited and textChanged fire
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        if (plain->isReadOnly())
            return;
        plain->selectAll();
        plain->insertPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        if (rich->isReadOnly())
            return;
        rich->selectAll();
        rich->insertPlainText(text);
    } else {
        ADD_FAILURE() << "cannot type into " << w->objectName().toStdString();
    }
}

void FormsHarness::typeInto(forms::Form& form, const QString& name, const QString& text, int index)
{
    typeInto(control(form, name, index), text);
}

// Buttons are clicked through click(), which emits clicked; any other widget gets a left mouse
// click at its centre.
bool FormsHarness::click(QWidget* w)
{
    if (!Usable(w))
        return false;
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->click();
    else
        QTest::mouseClick(w, Qt::LeftButton);
    return true;
}

bool FormsHarness::click(forms::Form& form, const QString& name, int index)
{
    return click(control(form, name, index));
}

bool FormsHarness::dblClick(QWidget* w)
{
    if (!Usable(w))
        return false;
    QWidget* target = w;
    // Item views take mouse input on their viewport, so a double click on the view itself would
    // not reach them.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        target = area->viewport();
    QTest::mouseDClick(target, Qt::LeftButton);
    return true;
}

bool FormsHarness::dblClick(forms::Form& form, const QString& name, int index)
{
    return dblClick(control(form, name, index));
}

bool FormsHarness::choose(QWidget* w, const QString& itemText)
{
    // A control that is disabled, hidden or locked refuses the choice and returns false.
    if (!Usable(w) || forms::isLocked(w))
        return false;
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        int i = combo->findText(itemText, Qt::MatchExactly);
        if (i < 0)
            return false;
        // setCurrentIndex alone does not emit activated, so the signal that marks a user's choice
        // is emitted by hand.
        combo->setCurrentIndex(i);
        emit combo->activated(i);   // the user's choice
        return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        auto items = list->findItems(itemText, Qt::MatchExactly);
        if (items.isEmpty())
            return false;
        list->setCurrentItem(items.first());
        emit list->itemClicked(items.first());
        return true;
    }
    return false;
}

bool FormsHarness::choose(forms::Form& form, const QString& name, const QString& itemText, int index)
{
    return choose(control(form, name, index), itemText);
}

// The key numbers are ASCII codes: 3 becomes Ctrl+C, 8 Backspace, 13 Return and 27 Escape; any
// other code is sent as that character.
void FormsHarness::keyPress(QWidget* w, int keyAscii)
{
    if (!w)
        return;
    switch (keyAscii) {
    case 3: QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier); break;
    case 8: QTest::keyClick(w, Qt::Key_Backspace); break;
    case 13: QTest::keyClick(w, Qt::Key_Return); break;
    case 27: QTest::keyClick(w, Qt::Key_Escape); break;
    default: QTest::keyClick(w, static_cast<char>(keyAscii)); break;
    }
}

void FormsHarness::keyDown(QWidget* w, int keyCode, int shift)
{
    if (!w)
        return;
    static const std::map<int, Qt::Key> keys = {
        {8, Qt::Key_Backspace}, {9, Qt::Key_Tab},    {13, Qt::Key_Return}, {27, Qt::Key_Escape},
        {33, Qt::Key_PageUp},   {34, Qt::Key_PageDown}, {35, Qt::Key_End},  {36, Qt::Key_Home},
        {37, Qt::Key_Left},     {38, Qt::Key_Up},     {39, Qt::Key_Right}, {40, Qt::Key_Down},
        {45, Qt::Key_Insert},   {46, Qt::Key_Delete},
    };
    Qt::Key key = Qt::Key_unknown;
    // Qt's key codes for capital letters, digits and space equal their ASCII codes, so those
    // convert directly; codes 112 to 123 become F1 to F12, for example 115 gives F4.
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9') || keyCode == ' ')
        key = static_cast<Qt::Key>(keyCode);
    else if (keyCode >= 112 && keyCode <= 123)
        key = static_cast<Qt::Key>(Qt::Key_F1 + (keyCode - 112));
    else if (auto it = keys.find(keyCode); it != keys.end())
        key = it->second;
    if (key == Qt::Key_unknown) {
        ADD_FAILURE() << "no key for KeyCode " << keyCode;
        return;
    }
    // Each shift-mask bit adds its own modifier, and the key is pressed then released with the
    // same modifiers.
    Qt::KeyboardModifiers modifiers;
    if (shift & forms::vbShiftMask)
        modifiers |= Qt::ShiftModifier;
    if (shift & forms::vbCtrlMask)
        modifiers |= Qt::ControlModifier;
    if (shift & forms::vbAltMask)
        modifiers |= Qt::AltModifier;
    QTest::keyPress(w, key, modifiers);
    QTest::keyRelease(w, key, modifiers);
}

void FormsHarness::focusIn(QWidget* w) { forms::SendGotFocus(w); }
void FormsHarness::focusOut(QWidget* w) { forms::SendLostFocus(w); }

// False when the form has no toolbar under that name or the toolbar refuses the position.
bool FormsHarness::clickToolbar(forms::Form& form, int position, const QString& toolbarName)
{
    auto* bar = qobject_cast<forms::Toolbar*>(control(form, toolbarName));
    return bar && bar->click(position);
}

bool FormsHarness::clickToolbarKey(forms::Form& form, const QString& key, const QString& toolbarName)
{
    auto* bar = qobject_cast<forms::Toolbar*>(control(form, toolbarName));
    return bar && bar->clickKey(key);
}

// Loads the form so its menus exist before the click.
bool FormsHarness::clickMenu(forms::Form& form, const QString& name, int index)
{
    form.Load();
    return forms::ClickMenu(form.widget(), name, index);
}

bool FormsHarness::selectTab(forms::Form& form, const QString& tabName, int index)
{
    auto* tabs = qobject_cast<forms::TabControl*>(control(form, tabName));
    return tabs && tabs->clickTab(index);
}

// Closing the widget sends it a close event, the same path as the window's close box; a form with
// no widget is left alone.
void FormsHarness::closeWindow(forms::Form& form)
{
    if (QWidget* w = form.widget())
        w->close();
}

void FormsHarness::processEvents()
{
    // processEvents alone does not deliver DeferredDelete, so objects given to deleteLater are
    // deleted by the explicit send after it.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString FormsHarness::screenshot(forms::Form& form, const QString& fileName)
{
    form.Load();
    return screenshot(form.widget(), fileName);
}

// Returns one line per fault, naming the control by object name or else by class; an empty list
// means nothing found.
QStringList FormsHarness::cutControls(forms::Form& form)
{
    form.Load();
    QStringList faults;
    QWidget* top = form.widget();
    if (!top)
        return {QStringLiteral("window not loaded")};
    const auto name = [](const QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    for (QWidget* w : top->findChildren<QWidget*>()) {
        // Controls hidden within the form and separate windows are not checked.
        if (!w->isVisibleTo(top) || w->isWindow())
            continue;
        QWidget* parent = w->parentWidget();
        // Scroll areas, tab stacks and the like show part of a larger child on purpose.
        const bool clipsOnPurpose = parent && (parent->inherits("QAbstractScrollArea") || parent->inherits("QStackedWidget")
                                               || parent->objectName() == QLatin1String("qt_scrollarea_viewport"));
        if (parent && !clipsOnPurpose && !parent->rect().contains(w->geometry()))
            faults << name(w) + QStringLiteral(": outside its parent");
        const QFontMetrics metrics(w->font());
        // Labels that wrap, show a picture, hold markup or span several lines are skipped, since
        // their drawn width cannot be taken from one line of text.
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap() && label->pixmap().isNull()) {
            // Ampersands mark access keys and are not drawn, so they are removed before the text
            // is measured.
            const QString text = label->text().remove(QLatin1Char('&'));
            if (!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('\n'))
                && label->contentsRect().width() < metrics.horizontalAdvance(text))
                faults << name(w) + QStringLiteral(": text cut");
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            const QString text = button->text().remove(QLatin1Char('&'));
            // A button is compared by its whole width, which ignores any frame or margin.
            if (button->width() < metrics.horizontalAdvance(text))
                faults << name(w) + QStringLiteral(": text cut");
        }
    }
    return faults;
}

// A null widget gives an empty path; otherwise the path is returned even if grabbing or writing
// failed, and an uncommitted QSaveFile leaves any earlier file of that name untouched.
QString FormsHarness::screenshot(QWidget* widget, const QString& fileName)
{
    if (!widget)
        return QString();
    // TOV_SCREENSHOT_DIR chooses the folder, the system temporary folder when it is unset, and the
    // folder is created if missing.
    QString folder = qEnvironmentVariable("TOV_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    QString path = QDir(folder).filePath(fileName);
    // Written beside and renamed into place: a test program running at the same time that
    // grabs a picture of the same name, or reads this one back, never meets a half-written file.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && widget->grab().save(&file, "PNG"))
        file.commit();
    return path;
}

} // namespace tovtest
