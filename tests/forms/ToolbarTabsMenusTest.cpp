// Toolbar positions and keys, tabs with the tab left, and menus (hidden, greyed, acting titles).
#include "TestWindows.h"

#include "platform/forms/Menus.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/Toolbar.h"
#include "support/FormsHarness.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using formstest::frmAllControls;

namespace {

// Every test drives the one window that w() returns, so any state a test changes outlives it.
// SetUp shows the window and empties its event log, so each test's expected log holds only its own
// events.
class Bars : public ::testing::Test {
protected:
    void SetUp() override
    {
        w().Show();
        w().log.clear();
    }
    static frmAllControls& w() { return forms::Default<frmAllControls>(); }
    tovtest::FormsHarness ui;
};

TEST_F(Bars, ToolbarButtonsSitAtTheirPositionsWithSeparatorsCounted)
{
    forms::Toolbar& tb = *w().TB_MDI;
    // The count takes in separators. Positions run from 1 to 7 and a separator holds a position
    // like a button does, so Save sits at 4, not 2.
    EXPECT_EQ(tb.count(), 7);
    struct Case { int position; bool separator; const char* key; } cases[] = {
        {1, true, ""}, {2, false, "New"}, {3, true, ""}, {4, false, "Save"}, {5, true, ""}, {6, false, "Close"}, {7, false, "Help"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tb.isSeparator(c.position), c.separator) << c.position;
        EXPECT_EQ(tb.key(c.position), c.key) << c.position;
    }
    EXPECT_EQ(tb.position("Help"), 7);
    // A key with no button gives 0, which lies outside the 1-based positions.
    EXPECT_EQ(tb.position("Print"), 0);
    EXPECT_EQ(tb.toolTip(2), "Add New record");

    // clickToolbar and clickToolbarKey return whether a button acted. Each click that acts logs
    // the handler name with the position and key.
    EXPECT_TRUE(ui.clickToolbar(w(), 2));
    EXPECT_TRUE(ui.clickToolbarKey(w(), "Help"));
    EXPECT_FALSE(ui.clickToolbar(w(), 3));    // a separator
    EXPECT_FALSE(ui.clickToolbar(w(), 8));    // beyond the end
    EXPECT_EQ(w().log, QStringList({"TB_MDI_ButtonClick 2 New", "TB_MDI_ButtonClick 7 Help"}));
}

TEST_F(Bars, AHiddenButtonIsNeitherShownNorActsEvenWhenTriggeredDirectly)
{
    forms::Toolbar& tb = *w().TB_MDI;
    EXPECT_FALSE(tb.buttonVisible(4));
    QWidget* button = tb.widgetForAction(tb.action(4));
    // The check passes whether the bar gives the hidden button no widget or a hidden one, so it
    // holds however the bar hides it.
    EXPECT_TRUE(button == nullptr || !button->isVisible());
    EXPECT_FALSE(ui.clickToolbar(w(), 4));
    EXPECT_FALSE(ui.clickToolbarKey(w(), "Save"));
    tb.action(4)->trigger();   // e.g. a shortcut: still nothing
    EXPECT_TRUE(w().log.isEmpty());

    // Separators are drawn only between shown buttons: no doubled line where Save is hidden.
    auto shownSeparators = [&] {
        // Collects the 1-based positions of separators whose action is visible.
        std::vector<int> shown;
        for (int p = 1; p <= tb.count(); ++p)
            if (tb.isSeparator(p) && tb.action(p)->isVisible())
                shown.push_back(p);
        return shown;
    };
    // Save at 4 is hidden, so separators 3 and 5 would meet; only 3 is drawn.
    EXPECT_EQ(shownSeparators(), std::vector<int>{3});
    tb.setButtonVisible(4, true);
    EXPECT_EQ(shownSeparators(), (std::vector<int>{3, 5}));
    EXPECT_TRUE(tb.isSeparator(5));
    EXPECT_TRUE(ui.clickToolbar(w(), 4));
    tb.setButtonEnabled(4, false);
    EXPECT_FALSE(ui.clickToolbar(w(), 4));
    tb.setButtonEnabled(4, true);
    // Enabled is restored before visibility, so the shared window ends as built: Save enabled but
    // hidden. The Ctrl+S test below starts from that hidden Save.
    tb.setButtonVisible(4, false);
    EXPECT_EQ(w().log, QStringList({"TB_MDI_ButtonClick 4 Save"}));
}

TEST_F(Bars, TabClickTellsTheTabLeftAndADisabledTabRefuses)
{
    forms::TabControl& tabs = *w().ssTabMain;
    // setTab logs a Click whenever it changes the tab, so the starting tab is set before the log
    // is cleared.
    tabs.setTab(0);
    w().log.clear();
    EXPECT_EQ(tabs.TabCaption(1), "Diet ");
    // Tab indexes start at 0 here, unlike toolbar positions. The refusal leaves the tab at 0 and
    // logs nothing.
    EXPECT_FALSE(ui.selectTab(w(), "ssTabMain", 2));   // disabled
    EXPECT_EQ(tabs.Tab(), 0);
    EXPECT_TRUE(ui.selectTab(w(), "ssTabMain", 1));
    tabs.setTab(1);                                     // the current tab again: nothing
    tabs.setTab(0);                                     // code changing the tab: Click too
    // Each entry names the tab left, then the tab shown; the repeated setTab(1) added none.
    EXPECT_EQ(w().log, QStringList({"ssTabMain_Click 0 -> 1", "ssTabMain_Click 1 -> 0"}));
    tabs.setTabEnabled(2, true);
    EXPECT_TRUE(ui.selectTab(w(), "ssTabMain", 2));
    EXPECT_EQ(w().log.last(), "ssTabMain_Click 0 -> 2");
    // Tab 2 is disabled again so later tests find the shared window as built.
    tabs.setTabEnabled(2, false);
}

TEST_F(Bars, ATabChangeFromInsideClickIsDeliveredAtOnceWithTheTabJustShownAsTheTabLeft)
{
    forms::TabControl& tabs = *w().ssTabMain;
    tabs.setTab(0);
    w().txtName->clear();      // the handler sends the user back to tab 0
    w().log.clear();
    // selectTab reports success even though the handler moves the tab straight back.
    EXPECT_TRUE(ui.selectTab(w(), "ssTabMain", 1));
    EXPECT_EQ(tabs.Tab(), 0);
    EXPECT_EQ(w().log, QStringList({"ssTabMain_Click 0 -> 1", "ssTabMain_Click 1 -> 0"}));
}

TEST_F(Bars, MenuItemsOfAnArrayGetTheirIndexAndHiddenOrGreyedItemsRefuse)
{
    // The last argument is the item's index in the menu array, and the handler logs it.
    EXPECT_TRUE(ui.clickMenu(w(), "mnuFileOptions", 0));
    EXPECT_FALSE(ui.clickMenu(w(), "mnuFileOptions", 1));   // greyed
    EXPECT_FALSE(ui.clickMenu(w(), "mnuFileOptions", 2));   // hidden
    EXPECT_FALSE(ui.clickMenu(w(), "mnuFileOptions", 3));   // a separator
    EXPECT_FALSE(ui.clickMenu(w(), "mnuReferenceItem"));    // under a hidden title
    EXPECT_EQ(w().log, QStringList({"mnuFileOptions_Click 0"}));

    QAction* greyed = forms::FindMenuItem(w().widget(), "mnuFileOptions", 1);
    QAction* hidden = forms::FindMenuItem(w().widget(), "mnuFileOptions", 2);
    EXPECT_TRUE(greyed->isVisible());
    EXPECT_FALSE(greyed->isEnabled());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(forms::FindMenuItem(w().widget(), "mnuFileOptions", 0)->shortcut(), QKeySequence("Ctrl+N"));
}

TEST_F(Bars, ActingTitlesRunEveryTimeTheyAreClicked)
{
    EXPECT_TRUE(ui.clickMenu(w(), "mnuProject"));
    EXPECT_TRUE(ui.clickMenu(w(), "mnuProject"));
    EXPECT_TRUE(ui.clickMenu(w(), "mnuProjectList"));
    EXPECT_TRUE(ui.clickMenu(w(), "mnuLifeStage"));
    EXPECT_EQ(w().log, QStringList({"mnuProject_Click", "mnuProject_Click", "mnuProjectList_Click", "mnuLifeStage_Click"}));
    // The real drop-down runs the title's handler too.
    auto* project = w().widget()->findChild<QMenu*>("mnuProject");
    ASSERT_NE(project, nullptr);
    project->popup(QPoint(0, 0));
    project->hide();
    EXPECT_EQ(w().log.last(), "mnuProject_Click");
    // Four entries come from clickMenu and one from the drop-down, so showing and hiding it ran
    // the title's handler exactly once.
    EXPECT_EQ(w().log.size(), 5);
}

} // namespace

// Ctrl+S anywhere in the window is the toolbar's Save, through the same path as a click: a
// hidden or disabled Save takes no key, a shown one runs once per press.
TEST_F(Bars, CtrlSIsTheWindowsSaveButtonWhileItActs)
{
    forms::Toolbar& tb = *w().TB_MDI;
    // The window is made the active one before the key is sent to txtName, so the window-wide
    // Ctrl+S can reach the toolbar.
    w().widget()->activateWindow();
    QApplication::setActiveWindow(w().widget());
    w().txtName->setFocus();
    w().log.clear();
    auto pressCtrlS = [&] { QTest::keyClick(w().txtName, Qt::Key_S, Qt::ControlModifier); };
    // Save starts hidden, as the window is built and as the test above leaves it.
    pressCtrlS();
    EXPECT_TRUE(w().log.isEmpty()) << "a hidden Save takes no key";
    tb.setButtonVisible(4, true);
    pressCtrlS();
    EXPECT_EQ(w().log, QStringList({"TB_MDI_ButtonClick 4 Save"}));
    tb.setButtonEnabled(4, false);
    pressCtrlS();
    EXPECT_EQ(w().log.size(), 1) << "a disabled Save takes no key";
    tb.setButtonEnabled(4, true);
    // Restores the shared window: Save enabled and hidden.
    tb.setButtonVisible(4, false);
}
