#pragma once
// The window test harness: drives windows headless as a user would and answers every message
// box, modal window, input box, file dialog and help request from the test's script.
//
// Usage:
//   tovtest::FormsHarness ui(appFolder);          // or ui{} for a fresh temporary folder
//   ui.setLogonName("jdoe");
//   ui.expectBox("Delete current record ?", forms::vbQuestion, forms::vbYes);
//   ui.onModal("frmSelect_AE", [&ui](forms::Form& f) { ui.clickToolbar(f, 4); });
//   auto& w = forms::Default<frmSelect_AE>();
//   w.Show();
//   ui.typeInto(w, "txtName", "Mallard");
//   ui.click(w, "cmdSelect", 2);
//   EXPECT_TRUE(ui.clickToolbar(w, 6));
//   ui.screenshot(w, "select_ae.png");          // written to the screenshot folder, path returned
//
// An unexpected box, a box whose text or icon differ from the next expectation, or a modal
// window without a callback fails the test at once (and the box or window is closed, so the
// test never blocks). The destructor fails the test when expectations are left over, discards
// every loaded window without running its handlers and restores the production presenters.
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/Help.h"
#include "platform/forms/MsgBox.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace tovtest {

class FormsHarness {
public:
    // A fresh temporary application folder.
    FormsHarness();
    // The given application folder (e.g. TestDatabase::folder()).
    explicit FormsHarness(const QString& appFolder);
    explicit FormsHarness(const TestDatabase& db) : FormsHarness(db.folder()) {}
    ~FormsHarness();
    FormsHarness(const FormsHarness&) = delete;
    FormsHarness& operator=(const FormsHarness&) = delete;

    // Environment.
    QString appFolder() const { return appFolder_; }
    void setAppFolder(const QString& folder);
    void setLogonName(const QString& name);

    // Message boxes: the next box must show `text` (byte-exact) with `icon` (0, vbCritical,
    // vbQuestion, vbExclamation, vbInformation); it is answered with `answer`.
    void expectBox(const QString& text, int icon, int answer = forms::vbOK);
    // Same, where the text must start with `prefix`.
    void expectBoxStartingWith(const QString& prefix, int icon, int answer = forms::vbOK);
    // Every box shown so far, in order (answered or not).
    const std::vector<forms::MsgBoxRequest>& boxes() const { return boxes_; }
    int pendingBoxes() const { return static_cast<int>(expectedBoxes_.size()); }

    // Input boxes answer from this queue ("" = cancel); an unexpected one fails.
    void expectInput(const QString& answer);
    // File dialogs answer from this queue (nothing = cancel); an unexpected one fails.
    void expectFileDialog(std::optional<QString> result);
    const std::vector<forms::FileDialogRequest>& fileDialogs() const { return fileDialogs_; }

    // Modal windows: the next modal show of the window named `formName` runs `callback` while
    // the window is shown; the callback acts as the user and should close the window.
    // The harness keeps a copy of the callback until then, often after the call that set it up
    // has returned: a helper must capture its arguments and locals by value ([this, file]), never
    // by reference ([&]), or the callback reads whatever has taken their place by then.
    void onModal(const QString& formName, std::function<void(forms::Form&)> callback);
    // Names of the windows shown modally so far, in order.
    const std::vector<QString>& modalShows() const { return modalShows_; }

    // Help requests (context ids and pop-up ids) recorded instead of opening the viewer.
    const std::vector<forms::HelpRequest>& helpRequests() const { return helpRequests_; }
    std::vector<int> helpIds() const;

    // End: recorded instead of quitting.
    bool endCalled() const { return endCalls_ > 0; }

    // A window created so far, by name; a missing one fails the test (nullptr).
    forms::Form* window(const QString& name);
    // Makes the window the active one, as the user's switch to it does (Form_Activate).
    void activate(forms::Form& form);

    // Controls found by design name (and index); a missing control fails the test (nullptr).
    QWidget* control(forms::Form& form, const QString& name, int index = -1);
    // Replaces the text as the user's typing does (the control's edit signals fire).
    void typeInto(QWidget* control, const QString& text);
    void typeInto(forms::Form& form, const QString& name, const QString& text, int index = -1);
    void typeInto(forms::Form& form, const QString& name, int index, const QString& text)
    {
        typeInto(form, name, text, index);
    }
    // Clicks a button, option button, check box, label or image as the user does; refused
    // (false) when the control is disabled or hidden.
    bool click(QWidget* control);
    bool click(forms::Form& form, const QString& name, int index = -1);
    bool dblClick(QWidget* control);
    bool dblClick(forms::Form& form, const QString& name, int index = -1);
    // Chooses the list item with this text in a combo or list as the user does.
    bool choose(QWidget* control, const QString& itemText);
    bool choose(forms::Form& form, const QString& name, const QString& itemText, int index = -1);
    // Types one key as the original's KeyAscii (3 Ctrl+C, 8 Backspace, 13 Enter, 27 Esc, else
    // the character) or presses a key by its KeyCode (46 Delete ...) and shift state.
    void keyPress(QWidget* control, int keyAscii);
    void keyDown(QWidget* control, int keyCode, int shift = 0);
    // Moves the focus in and out of a control (GotFocus/LostFocus handlers run).
    void focusIn(QWidget* control);
    void focusOut(QWidget* control);
    // Toolbar buttons by position or key (hidden ones refuse), menus, tabs.
    bool clickToolbar(forms::Form& form, int position, const QString& toolbarName = QStringLiteral("TB_MDI"));
    bool clickToolbarKey(forms::Form& form, const QString& key, const QString& toolbarName = QStringLiteral("TB_MDI"));
    bool clickMenu(forms::Form& form, const QString& name, int index = -1);
    bool selectTab(forms::Form& form, const QString& tabName, int index);
    // The title-bar close box (QueryUnload with vbFormControlMenu).
    void closeWindow(forms::Form& form);
    // Runs pending events, deferred deletes included.
    void processEvents();

    // Grabs the window (or any widget) to a PNG in the screenshot folder (TOV_SCREENSHOT_DIR
    // or the system's temporary folder); returns the file path.
    QString screenshot(forms::Form& form, const QString& fileName);
    QString screenshot(QWidget* widget, const QString& fileName);
    // What a user would see as a broken layout in the window as it is shown now: each visible
    // control cut off by its parent, and each label or button too narrow for its own text,
    // as "objectName: what" lines (empty when the layout is sound). Hidden tabs are not looked at.
    QStringList cutControls(forms::Form& form);

private:
    struct ExpectedBox {
        QString text;
        int icon;
        int answer;
        bool prefixOnly;
    };
    void install();
    int presentBox(const forms::MsgBoxRequest& request);
    void runModal(forms::Form& form);

    std::unique_ptr<QTemporaryDir> tempDir_;
    QString appFolder_;
    std::deque<ExpectedBox> expectedBoxes_;
    std::vector<forms::MsgBoxRequest> boxes_;
    std::deque<QString> inputs_;
    std::deque<std::optional<QString>> fileResults_;
    std::vector<forms::FileDialogRequest> fileDialogs_;
    std::vector<std::pair<QString, std::function<void(forms::Form&)>>> modalCallbacks_;
    std::vector<QString> modalShows_;
    std::vector<forms::HelpRequest> helpRequests_;
    int endCalls_ = 0;

    // What was installed before, put back by the destructor (harnesses may nest).
    forms::MsgBoxPresenter previousBoxes_;
    forms::InputBoxPresenter previousInputs_;
    forms::FileDialogPresenter previousFiles_;
    forms::ModalHook previousModal_;
    forms::HelpSink previousHelp_;
    std::function<void()> previousTerminator_;
};

// The usual fixture of a window test: a fresh database in a temporary application folder, and
// the harness answering for the user there.
class WindowTest : public ::testing::Test {
protected:
    TestDatabase db;
    FormsHarness ui{db};
};

} // namespace tovtest
