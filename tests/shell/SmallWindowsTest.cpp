// The help display, the zoom editor, the folder picker and the About box.
#include "support/ProgramState.h"
#include "app/Globals.h"
#include "platform/forms/Controls.h"
#include "platform/forms/FileLists.h"
#include "platform/forms/Toolbar.h"
#include "shell/frmGetDir.h"
#include "shell/frmShowHelp.h"
#include "shell/frmSplash.h"
#include "shell/frmZoom.h"
#include "support/FormsHarness.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Each test starts from reset globals, and StopProgram runs after it, whether the test passed or
// failed.
class SmallWindowsTest : public ::testing::Test {
protected:
    void SetUp() override { apptest::ResetGlobals(); }
    void TearDown() override { apptest::StopProgram(); }
    tovtest::FormsHarness ui;
};

// ---- Help display

TEST_F(SmallWindowsTest, HelpRequestsInQuickSuccessionEachOpenTheirTopic)
{
    // Two requests in a row, then a third made by setting the member and loading. helpIds shows
    // all three, in order, with none dropped.
    ShowHelpTopic(4002);
    ShowHelpTopic(3504);
    auto& help = forms::Default<frmShowHelp>();
    help.ContextID = 0;
    help.Load();   // the way the windows call it: member, then load
    EXPECT_EQ(ui.helpIds(), std::vector<int>({4002, 3504, 0}));
    // The first request names the help file in the application folder.
    EXPECT_EQ(ui.helpRequests().front().helpFile, ui.appFolder() + "/ZAPH6.HLP");
    // Loading the help window sends its request and leaves it unloaded again.
    EXPECT_FALSE(help.isLoaded());
}

// ---- Zoom editor

class ZoomTest : public SmallWindowsTest {
protected:
    frmZoom& zoom() { return forms::Default<frmZoom>(); }
    // Returns null if "txtZoom" is not a plain-text editor; the helpers below assume that it is.
    QPlainTextEdit* box() { return qobject_cast<QPlainTextEdit*>(ui.control(zoom(), "txtZoom")); }
    forms::Toolbar* toolbar() { return qobject_cast<forms::Toolbar*>(ui.control(zoom(), "TB_MDI")); }
    int fontSize() { return box()->font().pointSize(); }
    // Runs one modal use of the editor on `target`.
    void Use(QWidget* target, bool readOnly, const std::function<void(forms::Form&)>& user)
    {
        // ZoomText must come before Show. onModal registers the callback that runs while the modal
        // window is open, so it also has to be set before Show, which does not return until the
        // window closes.
        zoom().ZoomText(target, "Modify Text", "abc", readOnly);
        ui.onModal("frmZoom", user);
        zoom().Show(forms::vbModal);
    }
    // The target starts with the same text that ZoomText hands in, so a write-back is only visible
    // when the text was edited.
    QLineEdit target{QStringLiteral("abc")};
};

TEST_F(ZoomTest, CloseWritesTheEditedTextBack)
{
    Use(&target, false, [&](forms::Form& f) {
        EXPECT_EQ(f.Caption(), "Modify Text");
        EXPECT_EQ(box()->toPlainText(), "abc");
        ui.typeInto(f, "txtZoom", "abcd");
        ui.screenshot(f, "frmZoom.png");
        // The button at index 4 writes the text back and closes the window, as the two checks
        // after Use show.
        EXPECT_TRUE(ui.clickToolbar(f, 4));
    });
    EXPECT_EQ(target.text(), "abcd");
    EXPECT_FALSE(zoom().isLoaded());
}

TEST_F(ZoomTest, TitleBarCloseWritesNothing)
{
    Use(&target, false, [&](forms::Form& f) {
        EXPECT_TRUE(ui.clickToolbar(f, 2));   // clear
        EXPECT_EQ(box()->toPlainText(), "");
        // Closing from the title bar drops the cleared text: the target still holds "abc".
        ui.closeWindow(f);
    });
    EXPECT_EQ(target.text(), "abc");
}

TEST_F(ZoomTest, ReadOnlyUseCannotChangeTheTextAndWritesNothingBack)
{
    // The caller's box holds another text than the one shown: a read-only look must not
    // replace it, nor touch the box at all.
    target.setText(QStringLiteral("xyz"));
    // Counts every textChanged signal, so that even a write of an identical text would be caught.
    QSignalSpy written(&target, &QLineEdit::textChanged);
    Use(&target, true, [&](forms::Form& f) {
        EXPECT_TRUE(forms::isLocked(box()));
        // In read-only use the clear button is hidden, and a click on it is not taken.
        EXPECT_FALSE(toolbar()->buttonVisible(2));
        EXPECT_FALSE(ui.clickToolbar(f, 2));
        EXPECT_EQ(box()->toPlainText(), "abc");
        EXPECT_TRUE(ui.clickToolbar(f, 4));
    });
    EXPECT_FALSE(zoom().isLoaded());
    EXPECT_EQ(target.text(), "xyz");
    EXPECT_EQ(written.count(), 0);

    // The next use starts from the design state again, and an editing use writes back.
    Use(&target, false, [&](forms::Form& f) {
        EXPECT_FALSE(forms::isLocked(box()));
        EXPECT_TRUE(toolbar()->buttonVisible(2));
        // The font size is back at its design value even if an earlier use changed it.
        EXPECT_EQ(fontSize(), frmZoom::DesignFontSize);
        ui.typeInto(f, "txtZoom", "def");
        EXPECT_TRUE(ui.clickToolbar(f, 4));
    });
    EXPECT_EQ(target.text(), "def");
}

TEST_F(ZoomTest, AWindowAsTargetTakesNothingBackAndCloseStillCloses)
{
    auto& other = forms::Default<frmGetDir>();
    // A form is handed in as the target, read-only. Closing must unload the zoom window only: the
    // other form stays unloaded, and no message box appears.
    zoom().ZoomText(other, "Explanation", "read only text", true);
    ui.onModal("frmZoom", [&](forms::Form& f) { EXPECT_TRUE(ui.clickToolbar(f, 4)); });
    zoom().Show(forms::vbModal);
    EXPECT_FALSE(zoom().isLoaded());
    EXPECT_FALSE(other.isLoaded());
    EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(ZoomTest, FontStepsStopAtTheSmallestSize)
{
    Use(&target, false, [&](forms::Form& f) {
        const int s = frmZoom::DesignFontSize;
        // Each click on 6 adds 2 points, and each click on 8 takes 2 away: s+2, then s+2-4 = s-2.
        ui.clickToolbar(f, 6);
        EXPECT_EQ(fontSize(), s + 2);
        ui.clickToolbar(f, 8);
        ui.clickToolbar(f, 8);
        EXPECT_EQ(fontSize(), s - 2);
        // Ten more steps down would pass the smallest size, so the size stops at MinFontSize
        // instead.
        for (int i = 0; i < 10; ++i)
            ui.clickToolbar(f, 8);
        EXPECT_EQ(fontSize(), frmZoom::MinFontSize);
        // Button 10 requests help with topic 0.
        ui.clickToolbar(f, 10);
        EXPECT_EQ(ui.helpIds(), std::vector<int>({0}));
        ui.closeWindow(f);
    });
    // Neither the font steps nor the help request showed a message box.
    EXPECT_TRUE(ui.boxes().empty());
}

// ---- Folder picker

class GetDirTest : public SmallWindowsTest {
protected:
    frmGetDir& picker() { return forms::Default<frmGetDir>(); }
    // The picker reads its starting folder from gTransferText and writes its answer back there.
    // Button 0 is OK and button 1 is Cancel, as the tests below show.
    QString Pick(const QString& handedIn, int button)
    {
        gTransferText = handedIn;
        ui.onModal("frmGetDir", [&](forms::Form& f) { EXPECT_TRUE(ui.click(f, "cmdControl", button)); });
        picker().Show(forms::vbModal);
        return gTransferText;
    }
};

TEST_F(GetDirTest, OkGivesTheFolderWithASeparator)
{
    // The folder must exist before it is picked; the ASSERT stops the test if mkpath failed.
    const QString data = ui.appFolder() + "/Data";
    ASSERT_TRUE(QDir().mkpath(data));
    EXPECT_EQ(Pick(data, 0), data + "/");
    EXPECT_EQ(Pick("/", 0), "//");   // a root already ends in its separator
}

TEST_F(GetDirTest, CancelLeavesTheCallersText)
{
    // "FALSE" is handed in as the text for "no folder". Cancel returns it unchanged, just as it
    // does with a real folder.
    EXPECT_EQ(Pick("FALSE", 1), "FALSE");
    EXPECT_EQ(Pick(ui.appFolder(), 1), ui.appFolder());
}

TEST_F(GetDirTest, WithoutAFolderItStartsInTheApplicationFolder)
{
    // With "FALSE" handed in, OK returns the application folder, because that is where the list
    // started.
    EXPECT_EQ(Pick("FALSE", 0), ui.appFolder() + "/");
}

TEST_F(GetDirTest, ChoosingAFolderShowsItInTheBox)
{
    const QString sub = ui.appFolder() + "/Scenario";
    ASSERT_TRUE(QDir().mkpath(sub));
    gTransferText = ui.appFolder();
    ui.onModal("frmGetDir", [&](forms::Form& f) {
        auto* dir = qobject_cast<forms::DirListBox*>(ui.control(f, "dirMain"));
        ASSERT_NE(dir, nullptr);
        dir->setPath(sub);
        // The change handler is called directly after setPath, and the text box then shows the new
        // path.
        picker().dirMain_Change();
        EXPECT_EQ(forms::ControlText(ui.control(f, "txtDir")), sub);
        ui.screenshot(f, "frmGetDir.png");
        ui.click(f, "cmdControl", 0);
    });
    picker().Show(forms::vbModal);
    EXPECT_EQ(gTransferText, sub + "/");
}

// A drive that went away between listing and choosing (an unplugged volume): the picker's own
// error box, and the folder list stays where it was.
TEST_F(GetDirTest, ADriveThatCannotBeReadLeavesTheFolderListWhereItWas)
{
    gTransferText = ui.appFolder();
    ui.onModal("frmGetDir", [&](forms::Form& f) {
        auto* drives = qobject_cast<forms::DriveListBox*>(ui.control(f, "drvMain"));
        auto* dir = qobject_cast<forms::DirListBox*>(ui.control(f, "dirMain"));
        ASSERT_NE(drives, nullptr);
        ASSERT_NE(dir, nullptr);
        const QString before = dir->Path();
        const QString gone = ui.appFolder() + "/unplugged";
        // The added entry names a folder that does not exist, so choosing it cannot be read as a
        // drive.
        drives->addItem(gone);
        // The expected box is registered before the choice, because the failure is reported while
        // choose runs.
        ui.expectBoxStartingWith("Error in routine frmGetDir.drvMain_Change\r\n\r\n", forms::vbCritical);
        EXPECT_TRUE(ui.choose(drives, gone));
        EXPECT_EQ(dir->Path(), before);
        // The drive list does not keep the failed entry as its drive.
        EXPECT_NE(drives->Drive(), gone);
        EXPECT_TRUE(ui.click(f, "cmdControl", 0));
    });
    picker().Show(forms::vbModal);
    // OK still returns the folder the list stayed on.
    EXPECT_EQ(gTransferText, ui.appFolder() + "/");
}

// ---- About box

TEST_F(SmallWindowsTest, AboutBoxShowsNameAndVersionAndClosesOnAClick)
{
    auto& about = forms::Default<frmSplash>();
    ui.onModal("frmSplash", [&](forms::Form& f) {
        EXPECT_EQ(forms::ControlText(ui.control(f, "lblTitle")), "TOV");
        EXPECT_EQ(forms::ControlText(ui.control(f, "lblVersion")), "Tessamere 1.0");
        ui.screenshot(f, "frmSplash.png");
        // A click anywhere on the window closes it; isLoaded is false once Show returns.
        EXPECT_TRUE(ui.click(f.widget()));
    });
    about.Show(forms::vbModal);
    EXPECT_FALSE(about.isLoaded());
}

} // namespace
