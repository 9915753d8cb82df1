// The main window's size: at a user's first start room for the scenario editor whole on a
// 1280 x 1024 screen, never more than the screen; afterwards the size the user left it at.
#include "support/ProgramState.h"
#include "app/AppInit.h"
#include "shell/frmMDI.h"
#include "support/FormsHarness.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(MainWindowSize, TheFirstSizeShowsTheScenarioEditorWholeOnA1280By1024ScreenAndFitsAnyScreen)
{
    const struct {
        QSize available;
        QSize start;
    } cases[] = {
        {QSize(1280, 1024), QSize(1260, 940)},   // no panel
        {QSize(1280, 994), QSize(1260, 940)},    // a panel of 30 pixels
        {QSize(1920, 1050), QSize(1260, 940)},
        {QSize(1024, 738), QSize(1016, 698)},    // a small screen: all of it
        {QSize(800, 600), QSize(792, 560)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frmMDI::StartSize(c.available), c.start) << c.available.width() << "x" << c.available.height();
}

TEST(MainWindowSize, TheWindowOpensAtTheSizeTheUserLeftItAt)
{
    tovtest::TestDatabase db;
    tovtest::FormsHarness ui{db.folder()};
    ui.setLogonName("tester");
    db.exec("INSERT INTO tblUser (User) VALUES ('tester')");
    const auto start = [&] {
        apptest::ResetGlobals();
        ASSERT_TRUE(AppInit::Main());
        ui.processEvents();
    };
    const auto stop = [] {
        AppInit::Shutdown();   // the program's end, whichever way out
        apptest::StopProgram();
    };

    start();
    QWidget* top = forms::Default<frmMDI>().widget();
    ASSERT_NE(top, nullptr);
    top->resize(700, 500);
    ui.processEvents();
    stop();
    EXPECT_TRUE(QFile::exists(db.folder() + "/Tessamere.ini"));

    start();
    top = forms::Default<frmMDI>().widget();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->size(), QSize(700, 500));
    stop();
}

} // namespace
