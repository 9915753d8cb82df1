// The main window: its menus (captions, order, shortcuts, availability), what the built items
// open, the database-file chooser and the end of the program.
#include "support/ProgramState.h"
#include "app/Globals.h"
#include "model/clsProject.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menus.h"
#include "shell/frmMDI.h"
#include "support/FormsHarness.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <string>
#include <gtest/gtest.h>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::ResetGlobals();
        db.exec("INSERT INTO tblUser (User) VALUES ('tester')");
        ASSERT_TRUE(AppInit::Main());
        ui.processEvents();
    }
    void TearDown() override { apptest::StopProgram(); }

    frmMDI& main() { return forms::Default<frmMDI>(); }
    QAction* item(const QString& name, int index = -1) { return forms::FindMenuItem(main().widget(), name, index); }
    QStringList captions(const QList<QAction*>& actions)
    {
        QStringList list;
        for (QAction* a : actions)
            list << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return list;
    }
    QStringList menuCaptions(const QString& name) { return captions(item(name)->menu()->actions()); }
    // Pictures of the main window and of each menu opened, for looking at the layout; every item
    // of an open menu is drawn inside it.
    void MenuPictures(const QStringList& menus)
    {
        QWidget* top = main().widget();
        top->resize(900, 560);
        ui.processEvents();
        ui.screenshot(top, "frmMDI.png");
        for (const QString& name : menus) {
            QMenu* menu = item(name)->menu();
            ASSERT_NE(menu, nullptr) << name.toStdString();
            menu->popup(top->mapToGlobal(QPoint(20, 20)));
            ui.processEvents();
            EXPECT_TRUE(menu->isVisible()) << name.toStdString();
            for (QAction* a : menu->actions()) {
                if (a->isVisible() && !a->isSeparator()) {
                    EXPECT_TRUE(menu->rect().contains(menu->actionGeometry(a))) << a->text().toStdString();
                }
            }
            ui.screenshot(menu, QStringLiteral("frmMDI_%1.png").arg(name));
            menu->hide();
        }
    }

    tovtest::TestDatabase db;
    tovtest::FormsHarness ui{db.folder()};
};

TEST_F(MainWindowTest, MenuBarTitlesAndItemsInOrder)
{
    auto* bar = main().widget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(captions(bar->actions()),
              QStringList({"&File", "Project", "&Data Entry", "Life History", "&Help"}));
    EXPECT_EQ(menuCaptions("mnuFile"), QStringList({"&Setup...", "-", "E&xit"}));
    EXPECT_EQ(menuCaptions("mnuProject"),
              QStringList({"New...", "Open...", "Close", "-", "&Save", "Save &As..."}));
    EXPECT_EQ(menuCaptions("mnuDataEntry"),
              QStringList({"References", "Wildlife Data Entry", "-", "Generic Data Entry"}));
    EXPECT_EQ(menuCaptions("mnuWLDGenericData"),
              QStringList({"Allometric Equations", "Assimilation Efficiency", "Gross Energy", "Moisture",
                           "Soil Ingestion", "Trophic Level"}));
    EXPECT_EQ(menuCaptions("mnuHelp"), QStringList({"&Contents", "-", "&About ..."}));
    EXPECT_EQ(item("mnuLifeStage")->menu(), nullptr);   // a title without items
    MenuPictures({"mnuFile", "mnuProject", "mnuDataEntry", "mnuWLDGenericData", "mnuHelp"});
}

TEST_F(MainWindowTest, EveryItemHasItsShortcutAndAvailability)
{
    const struct {
        const char* name;
        int index;
        const char* shortcut;
        bool visible;
        bool enabled;
    } items[] = {
        {"mnuIniSetup", -1, "", true, true},
        {"mnuBar10", -1, "", true, false},
        {"mnuExit", -1, "", true, true},
        {"mnuProjectOptions", 0, "Ctrl+N", true, true},
        {"mnuProjectOptions", 1, "Ctrl+O", true, true},
        {"mnuProjectOptions", 2, "", false, false},
        {"mnuProjectOptions", 4, "Ctrl+S", false, false},
        {"mnuProjectOptions", 5, "", false, false},
        {"mnuReferences", 0, "", true, false},
        {"mnuWldDE", -1, "", true, true},
        {"mnuBar111", -1, "", true, false},
        {"mnuIntakeModel", -1, "", true, true},
        {"mnuAE", -1, "", true, true},
        {"mnuGE", -1, "", true, true},
        {"mnuWaterConversion", -1, "", true, true},
        {"mnuSoilIngestion", -1, "", true, true},
        {"mnuTrophicLevel", -1, "", true, true},
        {"mnuLifeStage", -1, "", true, true},
        {"mnuContents", -1, "", true, true},
        {"mnuAboutZAPH", -1, "", true, true},
    };
    for (const auto& c : items) {
        QAction* a = item(c.name, c.index);
        ASSERT_NE(a, nullptr) << c.name << " " << c.index;
        EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(c.shortcut)) << c.name << " " << c.index;
        EXPECT_EQ(a->isVisible(), c.visible) << c.name << " " << c.index;
        EXPECT_EQ(a->isEnabled(), c.enabled) << c.name << " " << c.index;
    }
    // Unavailable items can never be chosen.
    EXPECT_FALSE(ui.clickMenu(main(), "mnuProjectOptions", 2));
    EXPECT_FALSE(ui.clickMenu(main(), "mnuProjectOptions", 4));
    EXPECT_FALSE(ui.clickMenu(main(), "mnuReferences", 0));
    EXPECT_FALSE(ui.endCalled());
}

TEST_F(MainWindowTest, ContentsOpensHelpAt1501)
{
    EXPECT_TRUE(ui.clickMenu(main(), "mnuContents"));
    EXPECT_EQ(ui.helpIds(), std::vector<int>({1501}));
    EXPECT_TRUE(ui.helpRequests().front().helpFile.endsWith("/ZAPH6.HLP"));
}

TEST_F(MainWindowTest, AboutShowsTheModalBoxThatEscCloses)
{
    ui.onModal("frmSplash", [&](forms::Form& about) {
        EXPECT_EQ(about.Caption(), "Tessamere");
        QTest::keyClick(about.widget(), Qt::Key_Escape);
    });
    EXPECT_TRUE(ui.clickMenu(main(), "mnuAboutZAPH"));
    EXPECT_EQ(ui.modalShows(), std::vector<QString>({"frmSplash"}));
    EXPECT_FALSE(forms::FindForm("frmSplash")->isLoaded());
}

TEST_F(MainWindowTest, AboutClosesOnAClickOnThePicture)
{
    ui.onModal("frmSplash", [&](forms::Form& about) { EXPECT_TRUE(ui.click(about, "imgSplash")); });
    main().mnuAboutZAPH_Click();
    EXPECT_FALSE(forms::FindForm("frmSplash")->isLoaded());
}

TEST_F(MainWindowTest, ExitWithNothingOpenEndsAndWritesNothing)
{
    const QString before = db.scalar("SELECT COUNT(*) FROM tblUser");
    EXPECT_TRUE(ui.clickMenu(main(), "mnuExit"));
    EXPECT_TRUE(ui.endCalled());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM tblUser"), before);
}

TEST_F(MainWindowTest, SetupOpensTheSetupWindow)
{
    EXPECT_TRUE(ui.clickMenu(main(), "mnuIniSetup"));
    ASSERT_NE(forms::FindForm("frmSetup"), nullptr);
    EXPECT_TRUE(forms::FindForm("frmSetup")->isVisible());
}

TEST_F(MainWindowTest, ProjectTitleShowsTheProjectListEveryTime)
{
    forms::Form* list = forms::FindForm("frmProjectList");
    ASSERT_NE(list, nullptr);   // a known user started with it
    list->Unload();
    EXPECT_TRUE(ui.clickMenu(main(), "mnuProject"));
    EXPECT_TRUE(list->isVisible());
    list->Unload();
    EXPECT_TRUE(ui.clickMenu(main(), "mnuProject"));
    EXPECT_TRUE(list->isVisible());
}

// Ctrl+N from the keyboard is New...: the project editor opens empty, the author box holding
// the user's display name.
TEST_F(MainWindowTest, CtrlNStartsANewProjectInTheEditor)
{
    db.exec("UPDATE tblUser SET Name = 'Test User'");
    QWidget* top = main().widget();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    QTest::keyClick(top, Qt::Key_N, Qt::ControlModifier);
    forms::Form* editor = ui.window("frmProject");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(forms::ControlText(ui.control(*editor, "txtProject", 0)), "");
    EXPECT_EQ(forms::ControlText(ui.control(*editor, "txtProject", 2)), "Test User");
    EXPECT_EQ(gProject->Mode, "Add");
    EXPECT_EQ(gProject->ProjectID, 0);
}

// Open... forgets the current project and asks for a project file; Close there opens nothing.
TEST_F(MainWindowTest, OpenClearsTheProjectAndAsksForAProjectFile)
{
    gProject->ProjectID = 7;
    gProject->Name = QStringLiteral("Lake");
    ui.onModal("frmSearch_File", [&](forms::Form& dialog) {
        EXPECT_EQ(dialog.Caption(), "Open/Save Project");
        EXPECT_TRUE(ui.click(dialog, "cmdControl", 1));
    });
    EXPECT_TRUE(ui.clickMenu(main(), "mnuProjectOptions", 1));
    EXPECT_EQ(ui.modalShows(), std::vector<QString>({"frmSearch_File"}));
    EXPECT_EQ(gProject->ProjectID, 0);
    EXPECT_EQ(gProject->Name, "");
    forms::Form* editor = forms::FindForm("frmProject");
    EXPECT_TRUE(editor == nullptr || !editor->isVisible());
}

// Save As... does nothing, even when reached.
TEST_F(MainWindowTest, SaveAsDoesNothing)
{
    gProject->Name = QStringLiteral("Lake");
    main().mnuProjectOptions_Click(5);
    EXPECT_FALSE(ui.endCalled());
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM tblProject"), "0");
    forms::Form* editor = forms::FindForm("frmProject");
    EXPECT_TRUE(editor == nullptr || !editor->isLoaded());
}

TEST_F(MainWindowTest, DatabaseChooserReturnsThePathAsChosen)
{
    ui.expectFileDialog(QStringLiteral("/data/Lake Survey/Mixed.mdb"));
    EXPECT_EQ(main().PuF_GetFile(), "/data/Lake Survey/Mixed.mdb");
    ASSERT_EQ(ui.fileDialogs().size(), 1u);
    EXPECT_EQ(ui.fileDialogs()[0].kind, forms::FileDialogKind::Save);
    EXPECT_EQ(ui.fileDialogs()[0].title, "Select File Name");
    EXPECT_EQ(ui.fileDialogs()[0].filter, "(*.mdb)|*.mdb");

    ui.expectFileDialog(std::nullopt);   // cancel: no box, no name
    EXPECT_EQ(main().PuF_GetFile(), "");
}

// A window that, like the scenario editor, tries to open another window while it closes.
class frmReopener : public forms::Form {
public:
    frmReopener() : Form(QStringLiteral("frmReopener")) {}
    int unloadMode = -1;

protected:
    void buildWidgets(QWidget*) override {}
    void Form_QueryUnload(int&, int UnloadMode) override { unloadMode = UnloadMode; }
    void Form_Unload(int&) override;
};

class frmLate : public forms::Form {
public:
    frmLate() : Form(QStringLiteral("frmLate")) {}
    int unloads = 0;

protected:
    void buildWidgets(QWidget*) override {}
    void Form_Unload(int&) override { ++unloads; }
};

void frmReopener::Form_Unload(int&)
{
    forms::Default<frmLate>().Show();
}

// Each window closes as the user's close would, told that the main window closes it (its
// UnloadMode), so that it starts nothing new; a window opened meanwhile is unloaded as well.
TEST_F(MainWindowTest, ClosingTheMainWindowUnloadsEveryWindowAndLeavesNoneOpen)
{
    // The default instances outlive a test: count the unloads of this one alone.
    const int unloadsBefore = forms::Default<frmLate>().unloads;
    forms::Default<frmReopener>().Show();
    ui.closeWindow(main());
    ui.processEvents();
    EXPECT_EQ(forms::Default<frmReopener>().unloadMode, forms::vbFormMDIForm);
    // Reopened during shutdown, unloaded again.
    EXPECT_EQ(forms::Default<frmLate>().unloads - unloadsBefore, 1);
    EXPECT_TRUE(forms::LoadedForms().empty());
    EXPECT_FALSE(ui.endCalled());   // a normal close: every close handler ran
}

// A window that refuses to close while it holds a value it cannot store, after saying so: from
// its QueryUnload (the scenario editor) or from an unload check (a data control's refused
// write-back).
class frmRefuser : public forms::Form {
public:
    frmRefuser() : Form(QStringLiteral("frmRefuser")) {}
    bool refuse = true;
    bool byCheck = false;

protected:
    void buildWidgets(QWidget*) override {}
    void Form_Load() override
    {
        addUnloadCheck([this] { return !(byCheck && refuse); });
    }
    void Form_QueryUnload(int& Cancel, int) override { Cancel = !byCheck && refuse ? 1 : 0; }
};

// File > Exit and the main window's close box close every window through its own close: one
// that refuses keeps the program running with every window still open; once it lets go, the
// program ends.
TEST_F(MainWindowTest, ExitAndTheCloseBoxStopAtAWindowThatRefusesToClose)
{
    auto& refuser = forms::Default<frmRefuser>();
    auto& late = forms::Default<frmLate>();
    late.Show();
    refuser.Show();
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"File > Exit", [this] { EXPECT_TRUE(ui.clickMenu(main(), "mnuExit")); }},
        {"close box", [this] { ui.closeWindow(main()); }},
    };
    for (const bool byCheck : {false, true}) {
        refuser.byCheck = byCheck;
        for (const auto& [way, leave] : ways) {
            SCOPED_TRACE(std::string(way) + (byCheck ? ", unload check" : ", QueryUnload"));
            refuser.refuse = true;
            leave();
            EXPECT_TRUE(main().isLoaded());
            EXPECT_TRUE(refuser.isLoaded());
            EXPECT_TRUE(late.isLoaded()) << "opened before the refusing window, it is closed after it";
            EXPECT_FALSE(ui.endCalled());
            EXPECT_FALSE(forms::IsClosing());
        }
    }
    refuser.refuse = false;
    EXPECT_TRUE(ui.clickMenu(main(), "mnuExit"));
    EXPECT_TRUE(ui.endCalled());
    EXPECT_TRUE(forms::LoadedForms().empty());
}

} // namespace
