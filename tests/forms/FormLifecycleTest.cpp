// Windows: default instances, load on first touch, events in order, modal and modeless shows,
// unloading (cancel, hooks, closing, End) and MDI activation.
#include "TestWindows.h"

#include "platform/forms/Application.h"
#include "platform/forms/MsgBox.h"
#include "support/FormsHarness.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using formstest::frmAllControls;
using formstest::frmAskName;
using forms::Default;

namespace {

// The test windows are default instances shared by every test of the program: their flags are
// put back before and after each test, so that no test leaves a window that unloads itself (or
// cancels its unload) to the next one, whatever the order.
class FormLifecycle : public ::testing::Test {
protected:
    void SetUp() override { ResetTestWindows(); }
    void TearDown() override { ResetTestWindows(); }
    static void ResetTestWindows()
    {
        w().log.clear();
        w().RecordID = 0;
        w().cancelQueryUnload = 0;
        w().unloadInsideClick = false;
        w().unloadInActivate = false;
        w().failInClick = false;
        ask().log.clear();
        ask().OK = false;
    }
    static frmAllControls& w() { return Default<frmAllControls>(); }
    static frmAskName& ask() { return Default<frmAskName>(); }
    tovtest::FormsHarness ui;
};

TEST_F(FormLifecycle, EntryProcedureStoresWithoutLoadingAndShowLoadsThenActivates)
{
    w().Filter(12);
    EXPECT_FALSE(w().isLoaded());
    EXPECT_EQ(w().widget(), nullptr);
    const int touchLoads = forms::TouchLoadCount();
    w().Show();
    EXPECT_EQ(forms::TouchLoadCount(), touchLoads);
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(w().log, QStringList({"Load 12", "Activate"}));
    EXPECT_EQ(&Default<frmAllControls>(), &w());
    EXPECT_EQ(forms::FindForm("frmAllControls"), &w());
}

TEST_F(FormLifecycle, TouchingAControlLoadsInvisiblyAndShowDoesNotLoadAgain)
{
    const int touchLoads = forms::TouchLoadCount();
    w().ShowName("Mink");
    EXPECT_EQ(forms::TouchLoadCount(), touchLoads + 1);
    EXPECT_TRUE(w().isLoaded());
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(w().log, QStringList({"Load 0"}));
    w().Show();
    EXPECT_EQ(w().log, QStringList({"Load 0", "Activate"}));
    EXPECT_EQ(w().lblName->text(), "Mink");
}

TEST_F(FormLifecycle, UnloadRunsQueryUnloadHooksUnloadInOrderAndKeepsMembers)
{
    w().Filter(7);
    w().Show();
    w().addUnloadHook([&] { w().log << "hook 1"; });
    w().addUnloadHook([&] { w().log << "hook 2"; });
    EXPECT_TRUE(w().Unload());
    EXPECT_EQ(w().log, QStringList({"Load 7", "Activate", "QueryUnload 1", "hook 1", "hook 2", "Unload"}));
    EXPECT_FALSE(w().isLoaded());
    EXPECT_EQ(w().widget(), nullptr);
    EXPECT_EQ(w().RecordID, 7);
    ui.processEvents();
    EXPECT_TRUE(w().txtName.isNull());   // widgets gone, members kept

    // Hooks were cleared with the unload: a second load and unload runs none.
    w().log.clear();
    w().Show();
    w().Unload();
    EXPECT_EQ(w().log, QStringList({"Load 7", "Activate", "QueryUnload 1", "Unload"}));
}

TEST_F(FormLifecycle, QueryUnloadCancelKeepsTheWindowExceptWhileTheProgramCloses)
{
    w().Show();
    w().addUnloadHook([&] { w().log << "hook"; });
    w().cancelQueryUnload = 1;
    ui.closeWindow(w());   // title-bar close box
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(w().log.last(), "QueryUnload 0");

    forms::setClosing(true);
    EXPECT_TRUE(forms::UnloadAll());
    EXPECT_FALSE(w().isLoaded());
    EXPECT_EQ(w().log.mid(w().log.size() - 3), QStringList({"QueryUnload 4", "hook", "Unload"}));
}

// A check that refuses (an edit that cannot be stored as typed) keeps the window loaded as a
// QueryUnload cancel does: nothing after it runs, and the next unload runs every hook again.
// While the program closes it cannot hold the window.
TEST_F(FormLifecycle, AnUnloadCheckThatRefusesKeepsTheWindowAndStopsTheRest)
{
    w().Show();
    bool accept = false;
    w().addUnloadHook([&] { w().log << "hook"; });
    w().addUnloadCheck([&] {
        w().log << "check";
        return accept;
    });
    w().addUnloadHook([&] { w().log << "after"; });
    EXPECT_FALSE(w().Unload());
    EXPECT_TRUE(w().isLoaded());
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(w().log.mid(2), QStringList({"QueryUnload 1", "hook", "check"}));

    w().log.clear();
    ui.closeWindow(w());   // the title-bar close box
    EXPECT_TRUE(w().isVisible());
    EXPECT_FALSE(w().CloseWindow()) << "its Close command leaves it open";
    EXPECT_EQ(w().log.first(), "QueryUnload 0");

    w().log.clear();
    accept = true;
    EXPECT_TRUE(w().Unload());
    EXPECT_EQ(w().log, QStringList({"QueryUnload 1", "hook", "check", "after", "Unload"}));
    EXPECT_TRUE(w().CloseWindow()) << "a window not loaded is closed";

    w().Show();
    w().addUnloadCheck([] { return false; });
    forms::setClosing(true);
    EXPECT_TRUE(forms::UnloadAll());
    EXPECT_FALSE(w().isLoaded());
}

TEST_F(FormLifecycle, UnloadAllGoesInLoadOrderAndAReloadedWindowMovesToTheEnd)
{
    auto& a = Default<formstest::frmChildA>();
    auto& b = Default<formstest::frmChildB>();
    a.Load();
    b.Load();
    w().Load();
    a.Unload();
    a.Load();
    std::vector<forms::Form*> expected{&b, &w(), &a};
    EXPECT_EQ(forms::LoadedForms(), expected);
    a.log.clear();
    b.log.clear();
    forms::UnloadAll();
    EXPECT_TRUE(forms::LoadedForms().empty());
    EXPECT_EQ(b.log, QStringList({"QueryUnload 4", "Unload"}));
    EXPECT_EQ(w().log.mid(1), QStringList({"QueryUnload 4", "Unload"}));
}

TEST_F(FormLifecycle, EndRunsNoHandlerAndCallsTheTerminator)
{
    w().Show();
    w().addUnloadHook([&] { w().log << "hook"; });
    forms::End();
    EXPECT_TRUE(ui.endCalled());
    EXPECT_TRUE(forms::IsEnding());
    EXPECT_FALSE(w().isVisible());
    forms::UnloadAll();   // whatever runs after End: still no handler
    EXPECT_EQ(w().log, QStringList({"Load 0", "Activate"}));
}

TEST_F(FormLifecycle, UnloadMeInsideAHandlerLetsTheHandlerFinishAndATouchLoadsAgain)
{
    w().Show();
    w().unloadInsideClick = true;
    ui.click(w(), "cmdOK");
    EXPECT_EQ(w().log.mid(2), QStringList({"cmdOK_Click", "QueryUnload 1", "Unload", "after Unload Me"}));
    EXPECT_FALSE(w().isLoaded());
    ui.processEvents();
    w().ShowName("Teal");   // the touch after the unload loads a fresh window
    EXPECT_TRUE(w().isLoaded());
    EXPECT_EQ(w().log.last(), "Load 0");
}

TEST_F(FormLifecycle, AnErrorInAHandlerIsReportedInTheSharedShapeAndNeverEscapes)
{
    w().Show();
    w().failInClick = true;
    ui.expectBox("Error in routine cmdOK_Click\r\n\r\nType mismatch\r\n13", forms::vbCritical);
    EXPECT_TRUE(ui.click(w(), "cmdOK"));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].shownTitle, "Tessamere");
}

TEST_F(FormLifecycle, ModalShowRunsTheCallbackAndReturnsAfterTheWindowUnloads)
{
    w().Show();
    w().log.clear();
    ui.onModal("frmAskName", [&](forms::Form& f) {
        EXPECT_TRUE(f.isModal());
        EXPECT_TRUE(f.isVisible());
        ui.typeInto(f, "txtAnswer", "Heron");
        ui.click(f, "cmdControl", 0);
    });
    ask().Show(forms::vbModal);
    EXPECT_TRUE(ask().OK);
    EXPECT_EQ(ask().Answer, "Heron");
    EXPECT_FALSE(ask().isLoaded());
    EXPECT_EQ(ask().log, QStringList({"Load", "Activate", "Unload"}));
    // Back from the modal window, the opener is activated again.
    EXPECT_EQ(w().log, QStringList({"Activate"}));
}

TEST_F(FormLifecycle, ModalShowOfAWindowAlreadyShownModelessShowsItAgainModally)
{
    ask().Show();
    ASSERT_TRUE(ask().isVisible());
    bool wasModal = false;
    ui.onModal("frmAskName", [&](forms::Form& f) {
        wasModal = f.isModal() && f.widget()->windowModality() == Qt::ApplicationModal && f.isVisible();
        f.Hide();
    });
    ask().Show(forms::vbModal);
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(ask().log, QStringList({"Load", "Activate", "Activate"}));   // loaded once
    EXPECT_TRUE(ask().isLoaded());
    EXPECT_FALSE(ask().isVisible());
    // Hidden, not unloaded: a modeless show afterwards is modeless again.
    ask().Show();
    EXPECT_EQ(ask().widget()->windowModality(), Qt::NonModal);
}

TEST_F(FormLifecycle, ModalShowWaitsInANestedEventLoopUntilTheWindowHides)
{
    auto hook = forms::setModalHook(nullptr);   // the production path, without the test hook
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(ask().isModal());
        ask().txtAnswer->setText("Grebe");
        ask().cmdControl0->click();
    });
    ask().Show(forms::vbModal);
    forms::setModalHook(hook);
    EXPECT_EQ(ask().Answer, "Grebe");
    EXPECT_FALSE(ask().isLoaded());
}

TEST_F(FormLifecycle, ModalWindowsStackAndEachReturnsToItsOpener)
{
    // The production path: each modal show waits in its own event loop.
    auto hook = forms::setModalHook(nullptr);
    QStringList order;
    QTimer::singleShot(0, [&] {
        order << "outer shown";
        w().log.clear();
        QTimer::singleShot(0, [&] {
            order << "inner shown";
            ask().txtAnswer->setText("Grebe");
            ask().cmdControl0->click();
        });
        ask().Show(forms::vbModal);
        order << "inner returned";
        EXPECT_TRUE(w().isModal());
        EXPECT_EQ(w().log, QStringList({"Activate"}));   // back in the outer window
        w().Unload();
    });
    w().Show(forms::vbModal);
    forms::setModalHook(hook);
    order << "outer returned";
    EXPECT_EQ(order, QStringList({"outer shown", "inner shown", "inner returned", "outer returned"}));
    EXPECT_EQ(ask().Answer, "Grebe");
    EXPECT_FALSE(w().isLoaded());
}

TEST_F(FormLifecycle, AModelessShowWhileAModalWindowIsUpShowsTheWindowAndNothingBreaks)
{
    ui.onModal("frmAskName", [&](forms::Form& f) {
        w().Show();                       // the original refused this with error 401
        EXPECT_TRUE(w().isVisible());
        EXPECT_FALSE(w().isModal());
        f.Unload();
    });
    ask().Show(forms::vbModal);
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(w().widget()->windowModality(), Qt::NonModal);
    EXPECT_FALSE(ask().isLoaded());
}

TEST_F(FormLifecycle, AModalWindowThatClosesItselfOnActivationReturnsAtOnce)
{
    w().unloadInActivate = true;
    w().Show(forms::vbModal);            // no callback registered: none is needed
    EXPECT_FALSE(w().isLoaded());
    EXPECT_TRUE(ui.modalShows().empty());
    EXPECT_EQ(w().log, QStringList({"Load 0", "Activate", "QueryUnload 1", "Unload"}));
}

TEST_F(FormLifecycle, DoEventsRunsWhatIsPending)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    forms::DoEvents();
    EXPECT_TRUE(ran);
}

TEST_F(FormLifecycle, AModalWindowWithoutCallbackFailsTheTestAndIsClosed)
{
    EXPECT_NONFATAL_FAILURE(ask().Show(forms::vbModal), "shown without a callback");
    EXPECT_FALSE(ask().isLoaded());
}

class MdiActivation : public FormLifecycle {
protected:
    void SetUp() override
    {
        FormLifecycle::SetUp();
        main.setCentralWidget(area);
        main.resize(800, 600);
        main.show();
        forms::setMainWindow(&main, area);
        a().activations = b().activations = 0;
    }
    void TearDown() override
    {
        forms::DiscardAllForms();
        ui.processEvents();
        forms::setMainWindow(nullptr, nullptr);
        FormLifecycle::TearDown();
    }
    static formstest::frmChildA& a() { return Default<formstest::frmChildA>(); }
    static formstest::frmChildB& b() { return Default<formstest::frmChildB>(); }
    QMainWindow main;
    QMdiArea* area = new QMdiArea(&main);
};

TEST_F(MdiActivation, ChildrenLiveInTheMdiAreaAndActivateWhenTheyBecomeTheActiveChild)
{
    a().Show();
    EXPECT_EQ(a().activations, 1);
    EXPECT_EQ(area->subWindowList().size(), 1);
    a().Show();                       // already the active child: nothing
    EXPECT_EQ(a().activations, 1);
    b().Show();
    EXPECT_EQ(b().activations, 1);
    area->setActiveSubWindow(area->subWindowList().first());   // the user switches back
    EXPECT_EQ(a().activations, 2);
    area->setActiveSubWindow(area->subWindowList().first());   // Qt re-announcing the same child
    EXPECT_EQ(a().activations, 2);
}

TEST_F(MdiActivation, ReturningFromAModalWindowActivatesTheChildAgain)
{
    a().Show();
    ui.onModal("frmAskName", [&](forms::Form& f) { f.Unload(); });
    ask().Show(forms::vbModal);
    EXPECT_EQ(a().activations, 2);
    EXPECT_EQ(ask().widget(), nullptr);
}

TEST_F(MdiActivation, TheActiveChildIsTheOpenerOfAModalWindowAfterFloatingWindowsCameAndWent)
{
    // A floating window shown and closed again: the user is back in the child, and returning
    // from the next modal window re-activates the child (the scenario editor re-reads then).
    a().Show();
    w().Show();
    w().Unload();
    ui.onModal("frmAskName", [&](forms::Form& f) { f.Unload(); });
    ask().Show(forms::vbModal);
    EXPECT_EQ(a().activations, 2);

    // A floating window still open while the user clicks back into the child: Qt announces the
    // child again, which makes it the opener without activating it anew.
    w().Show();
    w().log.clear();
    emit area->subWindowActivated(area->activeSubWindow());
    EXPECT_EQ(a().activations, 2);
    ui.onModal("frmAskName", [&](forms::Form& f) { f.Unload(); });
    ask().Show(forms::vbModal);
    EXPECT_EQ(a().activations, 3);
    EXPECT_TRUE(w().log.isEmpty());
}

TEST_F(MdiActivation, AChildShownModallyLeavesTheMdiAreaAndComesBackForAModelessShow)
{
    a().Show();
    bool modalTopLevel = false;
    ui.onModal("frmChildA", [&](forms::Form& f) {
        modalTopLevel = f.isModal() && f.widget()->isWindow() && f.widget()->isVisible();
        f.Hide();
    });
    a().Show(forms::vbModal);
    EXPECT_TRUE(modalTopLevel);
    ui.processEvents();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    a().Show();
    EXPECT_EQ(area->subWindowList().size(), 1);
    EXPECT_TRUE(a().isVisible());
    EXPECT_FALSE(a().widget()->isWindow());
}

TEST_F(MdiActivation, ClosingAChildByItsCloseBoxUnloadsIt)
{
    a().Show();
    a().log.clear();
    area->subWindowList().first()->close();
    EXPECT_FALSE(a().isLoaded());
    EXPECT_EQ(a().log, QStringList({"QueryUnload 0", "Unload"}));
    ui.processEvents();
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

} // namespace
