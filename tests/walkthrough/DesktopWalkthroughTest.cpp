// The program as a desktop user sees it in a main window at its first size on a 1280 x 1024
// screen: the scenario editor whole, the diet picker beside it and the calculations with every
// column in view, windows wholly inside the main window's area, the user brought back to the
// editor as it was after the diet picker's Select, and Escape closing lists and pickers.
#include "WalkthroughSteps.h"

#include "editor/frmSelect_Diet.h"
#include "editor/frmSelect_SoilIngestion.h"
#include "editor/frmTOV.h"
#include "editor/frmTOVCalculations.h"
#include "platform/forms/Application.h"
#include "platform/forms/Grid.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

using namespace walktest;

class DesktopWalkthrough : public ScenarioSteps {
protected:
    // The main window at the size it first opens at on a 1280 x 1024 screen with a panel.
    void MainAtStartSize()
    {
        QWidget* top = Main().widget();
        ASSERT_NE(top, nullptr);
        top->resize(frmMDI::StartSize(QSize(1280, 994)));
        top->move(0, 0);
        ui.processEvents();
    }
    static QMdiArea* Area() { return forms::mdiArea(); }
    static QMdiSubWindow* Sub(forms::Form& form)
    {
        return form.widget() ? qobject_cast<QMdiSubWindow*>(form.widget()->parentWidget()) : nullptr;
    }
    // A child window wholly in view: inside the area, no scrolling needed.
    void ExpectWhollyInArea(forms::Form& form, const char* what)
    {
        QMdiSubWindow* sub = Sub(form);
        ASSERT_NE(sub, nullptr) << what;
        EXPECT_TRUE(Area()->viewport()->rect().contains(sub->geometry())) << what;
        EXPECT_FALSE(Area()->horizontalScrollBar()->isVisible()) << what;
        EXPECT_FALSE(Area()->verticalScrollBar()->isVisible()) << what;
        EXPECT_GE(form.widget()->width(), form.widget()->minimumSizeHint().width()) << what;
        EXPECT_GE(form.widget()->height(), form.widget()->minimumSizeHint().height()) << what;
        EXPECT_EQ(ui.cutControls(form), QStringList()) << what;
    }
    // A window of its own inside the main window's area, below its menus.
    void ExpectInsideMain(forms::Form& form, const char* what)
    {
        const QRect area(Area()->mapToGlobal(QPoint(0, 0)), Area()->size());
        EXPECT_TRUE(area.contains(form.widget()->frameGeometry())) << what;
    }
};

TEST_F(DesktopWalkthrough, TheScenarioEditorItsDietPickerAndTheCalculationsFitTheFirstSize)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(MainAtStartSize());
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Old field"), QStringLiteral("OldField")));
    NameScenarioFile(QStringLiteral("DeerMouse"));
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Deer Mouse")));
    ASSERT_NO_FATAL_FAILURE(PickWeight(8, frmSelect_Weight::OptMean));
    ASSERT_NO_FATAL_FAILURE(PickFoodModel(QStringLiteral("Rodents")));
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabDiet));
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("SSTab1"), frmTOV::TabDietItems));
    ExpectWhollyInArea(Scenario(), "scenario editor");
    Shot(Main(), QStringLiteral("desktop_editor"));

    // The diet picker beside the editor, its right edge in view; Select brings the editor back
    // to the front, maximised as the user had it.
    Sub(Scenario())->showMaximized();
    ui.processEvents();
    ASSERT_NO_FATAL_FAILURE(PickDiet([this](frmSelect_Diet& picker) {
        ExpectWhollyInArea(picker, "diet picker");
        ui.processEvents();
        QWidget* keyboard = QApplication::focusWidget();
        EXPECT_TRUE(keyboard && picker.widget()->isAncestorOf(keyboard)) << "the picker has the keyboard";
        Shot(Main(), QStringLiteral("desktop_diet_picker"));
    }));
    ASSERT_NE(Area()->activeSubWindow(), nullptr);
    EXPECT_EQ(Area()->activeSubWindow(), Sub(Scenario()));
    EXPECT_TRUE(Sub(Scenario())->isMaximized());
    Sub(Scenario())->showNormal();
    ui.processEvents();

    // The calculations: every column of the diet items in view.
    ui.onModal(QStringLiteral("frmSelect_DryWetWeight"), [this](forms::Form& dialog) {
        ui.click(dialog, QStringLiteral("cmdOK"), 0);
    });
    bool shown = false;
    ui.onModal(QStringLiteral("frmTOVCalculations"), [&, this](forms::Form& f) {
        shown = true;
        ExpectInsideMain(f, "calculations");
        // The test's screen is smaller than 1280 x 1024: the window gets the size it opens at
        // there, its design size.
        f.widget()->resize(1160, f.widget()->height());
        ui.processEvents();
        auto* grid = static_cast<forms::Grid*>(ui.control(f, QStringLiteral("ssGrdDietItems")));
        QHeaderView* header = grid->view()->horizontalHeader();
        int last = -1;
        for (int c = 0; c < header->count(); ++c)
            if (!header->isSectionHidden(c))
                last = c;
        ASSERT_GE(last, 0);
        EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSize(last), grid->view()->viewport()->width())
            << "the last column is in view";
        EXPECT_EQ(ui.cutControls(f), QStringList());
        Shot(f, QStringLiteral("desktop_calculations"));
        ui.clickToolbarKey(f, QStringLiteral("Close"));
    });
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Calculations")));
    EXPECT_TRUE(shown);
}

TEST_F(DesktopWalkthrough, ListsOpenInsideTheMainWindowAndCloseWithEscape)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(MainAtStartSize());
    // The soil-ingestion list leaves the menus in view.
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuSoilIngestion")));
    auto& soil = forms::Default<frmSelect_SoilIngestion>();
    ASSERT_TRUE(soil.isVisible());
    if (Sub(soil))
        ExpectWhollyInArea(soil, "soil-ingestion list");
    else
        ExpectInsideMain(soil, "soil-ingestion list");
    Shot(Main(), QStringLiteral("desktop_soil_list"));
    QTest::keyClick(soil.widget(), Qt::Key_Escape);
    EXPECT_FALSE(soil.isLoaded());

    // The project list closes with Escape too; the main window stays.
    ASSERT_TRUE(List().isVisible());
    QTest::keyClick(List().widget(), Qt::Key_Escape);
    EXPECT_FALSE(List().isLoaded());
    EXPECT_TRUE(Main().isVisible());
}

// The window menu of a window inside the main window (its title bar's picture, or Alt+Space)
// shows its commands with the style's pictures, made only now that the menu shows, and Maximize
// maximises the window.
TEST_F(DesktopWalkthrough, AWindowsMenuShowsItsCommandsWithTheStylesPictures)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(MainAtStartSize());
    QMdiSubWindow* sub = Sub(List());
    ASSERT_NE(sub, nullptr);
    QMenu* menu = sub->systemMenu();
    ASSERT_NE(menu, nullptr);
    sub->showSystemMenu();
    ui.processEvents();
    ASSERT_TRUE(menu->isVisible());
    ui.screenshot(menu, QStringLiteral("desktop_window_menu.png"));

    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    const struct {
        const char* command;
        QStyle::StandardPixmap picture;
    } commands[] = {{"Restore", QStyle::SP_TitleBarNormalButton},
                    {"Minimize", QStyle::SP_TitleBarMinButton},
                    {"Maximize", QStyle::SP_TitleBarMaxButton},
                    {"Close", QStyle::SP_TitleBarCloseButton}};
    QAction* maximize = nullptr;
    for (const auto& c : commands) {
        QAction* action = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().remove(u'&') == QLatin1String(c.command))
                action = a;
        ASSERT_NE(action, nullptr) << c.command;
        EXPECT_EQ(action->icon().pixmap(16).toImage(), fusion->standardIcon(c.picture).pixmap(16).toImage()) << c.command;
        if (c.picture == QStyle::SP_TitleBarMaxButton)
            maximize = action;
    }
    ASSERT_TRUE(maximize->isEnabled());
    maximize->trigger();
    menu->hide();
    ui.processEvents();
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_TRUE(List().isVisible());
}

} // namespace
