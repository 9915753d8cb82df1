// The user's path by keyboard alone, in the program started on the sample database: a project
// opened from the list with Enter right after the start and saved with Ctrl+S; a gross-energy row added, saved with
// Ctrl+S and left with Escape; the life-history search run with Enter and its species opened
// with Enter. Every key is pressed
// where the keyboard is, as the user's key goes, never into a control the test picks.
#include "WalkthroughSteps.h"

#include "platform/forms/Controls.h"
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

} // namespace
