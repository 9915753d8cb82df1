// The user's path by keyboard alone, in the program started on the sample database: a project
// opened from the list with Enter right after the start and saved with Ctrl+S; a gross-energy row added, saved with
// Ctrl+S and left with Escape; the life-history search run with Enter and its species opened
// with Enter; a diet picked from the scenario editor with Down and Enter in the diet picker. Every key is pressed
// where the keyboard is, as the user's key goes, never into a control the test picks.
#include "WalkthroughSteps.h"

#include "editor/frmSelect_Diet.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "refdata/frmDE_GE.h"
#include "refdata/frmSelect_GE.h"
#include "species/frmSearch_LifeHistory.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

using namespace walktest;

// Counts the mouse presses, releases and double clicks anywhere in the program while it lives.
struct MouseEvents : QObject {
    int count = 0;
    MouseEvents() { QCoreApplication::instance()->installEventFilter(this); }
    ~MouseEvents() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)
            ++count;
        return false;
    }
};

class KeyboardWalkthrough : public ScenarioSteps {
protected:
    // The key pressed where the keyboard is; false when no control has it.
    bool Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return false;
        QTest::keyClick(focus, key, modifiers);
        ui.processEvents();
        return true;
    }
    static bool HasKeyboard(forms::Form& form)
    {
        QWidget* focus = QApplication::focusWidget();
        return form.widget() && focus && form.widget()->isAncestorOf(focus);
    }
};

TEST_F(KeyboardWalkthrough, AProjectOpensWithEnterRightAfterTheStartAndSavesWithCtrlS)
{
    StartAsKnownUser(QStringLiteral("kim"));
    ASSERT_NO_FATAL_FAILURE(NewProject(QStringLiteral("Heron study"), QStringLiteral("HeronStudy")));
    Restart();
    ASSERT_TRUE(List().isVisible());
    EXPECT_TRUE(HasKeyboard(List())) << "the list has the keyboard at the start";
    ASSERT_TRUE(Press(Qt::Key_Return));
    ASSERT_TRUE(Editor().isVisible()) << "Enter opened the current project";
    EXPECT_EQ(forms::ControlText(ui.control(Editor(), QStringLiteral("txtProject"), 0)), QStringLiteral("Heron study"));
    EXPECT_TRUE(HasKeyboard(Editor()));

    // Ctrl+S saves the project.
    ui.typeInto(Editor(), QStringLiteral("txtProject"), 0, QStringLiteral("Heron and egret study"));
    ASSERT_TRUE(Press(Qt::Key_S, Qt::ControlModifier));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT group_concat(Name) FROM tblProject")), QStringLiteral("Heron and egret study"));
}

TEST_F(KeyboardWalkthrough, ANewGrossEnergyRowIsSavedWithCtrlSAndLeftWithEscape)
{
    StartAsKnownUser(QStringLiteral("kim"));
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuGE")));
    ui.processEvents();
    auto& list = forms::Default<frmSelect_GE>();
    auto& window = forms::Default<frmDE_GE>();
    ASSERT_TRUE(list.isVisible());
    EXPECT_TRUE(HasKeyboard(list));

    ASSERT_TRUE(ui.clickToolbarKey(list, QStringLiteral("New")));
    ui.processEvents();
    ASSERT_TRUE(window.isVisible());
    EXPECT_TRUE(HasKeyboard(window)) << "the window just opened has the keyboard";
    ui.typeInto(window.txtGE(frmDE_GE::TxtItem), QStringLiteral("Acorns"));
    ASSERT_TRUE(Press(Qt::Key_S, Qt::ControlModifier));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblGrossEnergy WHERE Item = 'Acorns'")), 1);
    ASSERT_TRUE(Press(Qt::Key_Escape));
    EXPECT_FALSE(window.isVisible()) << "Escape closed the window at once";
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblGrossEnergy WHERE Item = 'Acorns'")), 1)
        << "the saved row stays";

}

TEST_F(KeyboardWalkthrough, TheLifeHistorySearchRunsWithEnterAndOpensTheSpeciesWithEnter)
{
    StartAsKnownUser(QStringLiteral("kim"));
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuLifeStage")));
    ui.processEvents();
    auto& search = forms::Default<frmSearch_LifeHistory>();
    ASSERT_TRUE(search.isVisible());
    EXPECT_TRUE(HasKeyboard(search));
    QWidget* name = ui.control(search, QStringLiteral("txtSearch"), frmSearch_LifeHistory::SearchName);
    ASSERT_NE(name, nullptr);
    name->setFocus();
    ui.typeInto(name, QStringLiteral("mink"));
    ASSERT_TRUE(Press(Qt::Key_Return));
    auto* grid = qobject_cast<forms::Grid*>(ui.control(search, QStringLiteral("ssGrdSearch")));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->Rows(), 1) << "Enter ran the search";
    EXPECT_EQ(grid->CellText(0, 0), QStringLiteral("American Mink"));

    grid->view()->setFocus();
    bool browsed = false;
    ui.onModal(QStringLiteral("frmLifeHistory"), [&](forms::Form& browser) {
        browsed = true;
        ui.closeWindow(browser);
    });
    ASSERT_TRUE(Press(Qt::Key_Return));
    EXPECT_TRUE(browsed) << "Enter on the row opened its life history";
    // Back in the search, the keyboard is where it was: the next Enter opens the row again.
    EXPECT_EQ(QApplication::focusWidget(), grid->view()) << "the list that opened the browser has the keyboard";
}

// From the scenario editor's Diet tab to the diet picker and back by keyboard alone, no mouse
// event on the way: Tab to "Select from Database" and Space open the picker with the keyboard
// in it, Down shows the robin's second diet, Enter copies it into the scenario and the editor shows
// its items.
TEST_F(KeyboardWalkthrough, TheDietPickerTakesTheKeyboardDownShowsTheNextDietAndEnterCopiesIt)
{
    StartAsKnownUser(QStringLiteral("kim"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Old field"), QStringLiteral("OldField")));
    NameScenarioFile(QStringLiteral("Robin"));
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("American Robin")));
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabDiet));
    ui.processEvents();

    // The steps before were the mouse's: the keyboard starts in the editor as it does when the
    // editor opens, on its first control.
    QApplication::setActiveWindow(Main().widget());
    Scenario().FocusFirstControl();
    MouseEvents mouse;
    QWidget* select = ui.control(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectDiet);
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(HasKeyboard(Scenario()));
    for (int presses = 0; QApplication::focusWidget() != select && presses < 60; ++presses)
        ASSERT_TRUE(Press(Qt::Key_Tab));
    ASSERT_EQ(QApplication::focusWidget(), select) << "Tab reaches the diet's Select from Database";
    ASSERT_TRUE(Press(Qt::Key_Space));
    auto& picker = forms::Default<frmSelect_Diet>();
    ASSERT_TRUE(picker.isVisible());
    ui.processEvents();
    EXPECT_TRUE(HasKeyboard(picker)) << "the picker just opened has the keyboard";
    const auto shown = [&] { return ui.control(picker, QStringLiteral("dcDiet")); };
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(static_cast<forms::DataControl*>(shown())->Caption(), QStringLiteral("Record: 1 of  2"));

    ASSERT_TRUE(Press(Qt::Key_Down));
    EXPECT_EQ(static_cast<forms::DataControl*>(shown())->Caption(), QStringLiteral("Record: 2 of  2"))
        << "Down shows the next diet";
    ASSERT_TRUE(Press(Qt::Key_Return));
    EXPECT_FALSE(picker.isLoaded()) << "Enter picked the diet shown";
    EXPECT_EQ(gScenario->DietID, 4);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(gScenario->ScenarioID)),
              Count(QStringLiteral("SELECT count(*) FROM tblDietItem WHERE DietID = 4")));
    auto* items = qobject_cast<forms::Grid*>(ui.control(Scenario(), QStringLiteral("ssGrdDietItems")));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->Rows(), Count(QStringLiteral("SELECT count(*) FROM tblDietItem WHERE DietID = 4")))
        << "the editor shows the copied items";
    EXPECT_EQ(mouse.count, 0) << "no mouse event on the way";
}

} // namespace
