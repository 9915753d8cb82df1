// The program as a user meets it on the sample database: started through AppInit::Main, driven
// only through menus, toolbar buttons, typing, clicks and answers to message boxes, across the
// windows. Every window met is grabbed to a PNG (TOV_SCREENSHOT_DIR, else /tmp/walk).
#include "app/AppInit.h"
#include "app/Globals.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "projects/frmProject.h"
#include "projects/frmProjectList.h"
#include "shell/frmMDI.h"
#include "shell/frmSetup.h"
#include "ProgramFixture.h"
#include "support/FormsHarness.h"
#include "support/ProgramState.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {


const QString kDeleteQuestion = QStringLiteral("Are you sure you want to delete this record ?");

using namespace walktest;

class Walkthrough : public ProgramTest {
protected:
    forms::Grid* GridOf(forms::Form& form, const QString& name)
    {
        return qobject_cast<forms::Grid*>(ui.control(form, name));
    }
    // Types into a grid cell as the user does: a click on the cell, then typing into its editor.
    void TypeInCell(forms::Grid* grid, int row, int col, const QString& text)
    {
        ui.processEvents();
        const QModelIndex cell = grid->view()->model()->index(row, col);
        grid->view()->setCurrentIndex(cell);
        ui.processEvents();   // the editor of the cell left before is gone
        grid->view()->edit(cell);
        auto* editor = grid->view()->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
    }
    QStringList ListedNames()
    {
        QStringList names;
        forms::Grid* grid = GridOf(List(), QStringLiteral("ssGrdMain"));
        for (int row = 0; row < grid->Rows(); ++row)
            names << grid->CellText(row, 1);
        return names;
    }
    void SelectListed(const QString& name)
    {
        const int row = static_cast<int>(ListedNames().indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        GridOf(List(), QStringLiteral("ssGrdMain"))->setCurrentRow(row);
    }

    // The window and the whole main window around it, grabbed for looking at.
    void Shot(forms::Form& form, const QString& name)
    {
        const QString path = ui.screenshot(form, name + QStringLiteral(".png"));
        EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
        if (&form != &Main() && Main().isLoaded())
            ui.screenshot(Main(), name + QStringLiteral("_main.png"));
    }

};

// 1. A new logon name: welcome box, setup window; the user's name, report headers and a comment
//    with an apostrophe are kept; the next start shows the project list and registers nobody again.
TEST_F(Walkthrough, FirstStartSetupThenRestart)
{
    ui.setLogonName(QStringLiteral("ann"));
    ui.expectBox(kWelcome, forms::vbInformation);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(SetupWindow().isVisible());
    EXPECT_EQ(Main().Caption(), "Tessamere (Version: 1.0.0)");
    Shot(SetupWindow(), QStringLiteral("1_setup_general"));

    ASSERT_TRUE(ui.selectTab(SetupWindow(), QStringLiteral("ssTabSetup"), frmSetup::TabUser));
    Shot(SetupWindow(), QStringLiteral("1_setup_user"));
    TypeInCell(GridOf(SetupWindow(), QStringLiteral("ssGrdUser")), 0, 0, QStringLiteral("Ann O'Hara"));
    ASSERT_TRUE(ui.selectTab(SetupWindow(), QStringLiteral("ssTabSetup"), frmSetup::TabReports));
    TypeInCell(GridOf(SetupWindow(), QStringLiteral("ssGrdReport")), 0, 0, QStringLiteral("Columbia basin study"));
    TypeInCell(GridOf(SetupWindow(), QStringLiteral("ssGrdReport")), 0, 1, QStringLiteral("Draft for review"));
    Shot(SetupWindow(), QStringLiteral("1_setup_reports"));
    ASSERT_TRUE(ui.selectTab(SetupWindow(), QStringLiteral("ssTabSetup"), frmSetup::TabComments));
    ui.typeInto(SetupWindow(), QStringLiteral("txtComment"), QStringLiteral("Ann's default note"));
    ASSERT_TRUE(ui.click(SetupWindow(), QStringLiteral("cmdAdd")));
    Shot(SetupWindow(), QStringLiteral("1_setup_comments"));
    ASSERT_TRUE(ui.clickToolbar(SetupWindow(), 8));   // Close
    EXPECT_FALSE(SetupWindow().isLoaded());

    const QString user = QStringLiteral(" FROM tblUser WHERE User = 'ann'");
    EXPECT_EQ(Scalar("SELECT Name" + user), "Ann O'Hara");
    EXPECT_EQ(Scalar("SELECT ReportHeader1" + user), "Columbia basin study");
    EXPECT_EQ(Scalar("SELECT ReportHeader2" + user), "Draft for review");
    const QString userID = Scalar("SELECT UserID" + user);
    EXPECT_EQ(Count("SELECT count(*) FROM tblComments WHERE Comment = 'Ann''s default note' AND UserID = " + userID), 1);

    Restart();   // a known user: no box, the project list
    ASSERT_TRUE(List().isVisible());
    EXPECT_FALSE(SetupWindow().isLoaded());
    Shot(List(), QStringLiteral("1_restart_project_list"));
    EXPECT_EQ(Count("SELECT count(*) FROM tblUser WHERE User = 'ann'"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM tblComments WHERE UserID = " + userID), 5);
    EXPECT_EQ(ui.boxes().size(), 1u);
}

// 2. A known user creates a project from the list, saves it, finds it in the list, reopens it
//    from the list and from Project > Open..., edits it and deletes it.
TEST_F(Walkthrough, ProjectFromNewToDeleted)
{
    StartAsKnownUser(QStringLiteral("ann"));
    const QString folder = ProjectFolder(QStringLiteral("ann"));
    ASSERT_TRUE(ui.clickToolbar(List(), 2));   // New
    ASSERT_TRUE(Editor().isVisible());
    const QStringList typed = {"Wetlands", "Baseline exposure of waterfowl", "Ann Author", "45.6", "-122.7",
                               "Lower river", "Two field seasons"};
    for (int i = 0; i < typed.size(); ++i)
        ui.typeInto(Editor(), QStringLiteral("txtProject"), i, typed[i]);
    ASSERT_TRUE(ui.choose(Editor(), QStringLiteral("cboStateProvince"), QStringLiteral("Oregon")));
    Shot(Editor(), QStringLiteral("2_editor_new"));

    ui.onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) {
        ui.typeInto(dialog, QStringLiteral("txtSelectedFile"), QStringLiteral("Wetlands"));
        Shot(dialog, QStringLiteral("2_save_dialog"));
        ui.click(dialog, QStringLiteral("cmdControl"), 0);
    });
    ui.expectBox(kSaved, forms::vbInformation);
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
    EXPECT_TRUE(QFile::exists(folder + "/Wetlands.PEV"));
    const QString row = QStringLiteral(" FROM tblProject WHERE Name = 'Wetlands'");
    EXPECT_EQ(Count("SELECT count(*)" + row), 1);
    EXPECT_EQ(Scalar("SELECT FileName" + row), "Wetlands.PEV");
    EXPECT_EQ(Scalar("SELECT Path" + row), folder);
    EXPECT_EQ(Scalar("SELECT Purpose || '|' || Author || '|' || Latitude || '|' || Longitude || '|' || Location"
                     " || '|' || Comments || '|' || StateProvinceID" + row),
              "Baseline exposure of waterfowl|Ann Author|45.6|-122.7|Lower river|Two field seasons|37");

    // A second project, so that the list's order shows.
    ASSERT_TRUE(ui.clickToolbar(List(), 2));
    ui.typeInto(Editor(), QStringLiteral("txtProject"), 0, QStringLiteral("alpine lakes"));
    ui.onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) {
        ui.typeInto(dialog, QStringLiteral("txtSelectedFile"), QStringLiteral("alpine"));
        ui.click(dialog, QStringLiteral("cmdControl"), 0);
    });
    ui.expectBox(kSaved, forms::vbInformation);
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Close")));   // closing saves
    EXPECT_FALSE(Editor().isLoaded());
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 2);
    ui.processEvents();   // the list is the active window again
    EXPECT_EQ(ListedNames(), (QStringList{"alpine lakes", "Wetlands"}));
    Shot(List(), QStringLiteral("2_list_two_projects"));

    // Reopen from the list, edit, close (saves).
    SelectListed(QStringLiteral("Wetlands"));
    ASSERT_TRUE(ui.clickToolbar(List(), 4));   // Select
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(forms::ControlText(Editor().txtProject(1)), "Baseline exposure of waterfowl");
    EXPECT_EQ(Editor().cboStateProvince()->Text(), "Oregon");
    Shot(Editor(), QStringLiteral("2_editor_reopened"));
    ui.typeInto(Editor(), QStringLiteral("txtProject"), 6, QStringLiteral("Three field seasons"));
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Close")));
    EXPECT_EQ(Scalar("SELECT Comments" + row), "Three field seasons");

    // Reopen through Project > Open... with the file's preview.
    QString preview;
    ui.onModal(QStringLiteral("frmSearch_File"), [this, &preview](forms::Form& dialog) {
        EXPECT_TRUE(ui.choose(dialog, QStringLiteral("FileMain"), QStringLiteral("Wetlands.PEV")));
        preview = qobject_cast<QPlainTextEdit*>(ui.control(dialog, QStringLiteral("txtInfo")))->toPlainText();
        Shot(dialog, QStringLiteral("2_open_dialog"));
        ui.click(dialog, QStringLiteral("cmdControl"), 0);
    });
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuProjectOptions"), 1));
    EXPECT_TRUE(preview.contains(QStringLiteral("Wetlands"))) << preview.toStdString();
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(forms::ControlText(Editor().txtProject(0)), "Wetlands");
    EXPECT_EQ(forms::ControlText(Editor().txtProject(6)), "Three field seasons");
    ui.typeInto(Editor(), QStringLiteral("txtProject"), 5, QStringLiteral("Upper river"));
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Close")));
    EXPECT_EQ(Scalar("SELECT Location" + row), "Upper river");
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 2);

    // Delete from the list: the row and the pointer file go.
    forms::ActivateForm(List());
    SelectListed(QStringLiteral("Wetlands"));
    ui.expectBox(kDeleteQuestion, forms::vbQuestion, forms::vbYes);
    QTest::keyClick(GridOf(List(), QStringLiteral("ssGrdMain"))->view(), Qt::Key_Delete);
    EXPECT_EQ(ListedNames(), QStringList{"alpine lakes"});
    EXPECT_EQ(Count("SELECT count(*)" + row), 0);
    EXPECT_FALSE(QFile::exists(folder + "/Wetlands.PEV"));
    EXPECT_TRUE(QFile::exists(folder + "/alpine.PEV"));
    Shot(List(), QStringLiteral("2_list_after_delete"));
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

// 3. File > Setup...: the lookup-table tab is switched off; Help > Contents and About.
TEST_F(Walkthrough, SetupHelpAndAbout)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuIniSetup")));
    ASSERT_TRUE(SetupWindow().isVisible());
    auto* tabs = qobject_cast<forms::TabControl*>(ui.control(SetupWindow(), QStringLiteral("ssTabSetup")));
    EXPECT_FALSE(tabs->TabEnabled(frmSetup::TabTables));
    EXPECT_FALSE(ui.selectTab(SetupWindow(), QStringLiteral("ssTabSetup"), frmSetup::TabTables));
    Shot(SetupWindow(), QStringLiteral("3_setup_from_menu"));
    ASSERT_TRUE(ui.clickToolbar(SetupWindow(), 8));

    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuContents")));
    EXPECT_EQ(ui.helpIds(), std::vector<int>{1501});
    ui.onModal(QStringLiteral("frmSplash"), [this](forms::Form& about) {
        Shot(about, QStringLiteral("3_about"));
        EXPECT_TRUE(ui.click(about.widget()));
    });
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuAboutZAPH")));
    EXPECT_FALSE(forms::FindForm(QStringLiteral("frmSplash"))->isLoaded());
    EXPECT_TRUE(List().isLoaded());
}

// 4. File > Exit closes each window as its own close does: a new project's editor asks for the
// project's file; cancelled, nothing is written and the program ends.
TEST_F(Walkthrough, ExitClosesTheProjectEditorAsItsCloseDoes)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_TRUE(ui.clickToolbar(List(), 2));
    ui.typeInto(Editor(), QStringLiteral("txtProject"), 0, QStringLiteral("Never saved"));
    ui.onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) {
        ui.click(dialog, QStringLiteral("cmdControl"), 1);   // Cancel
    });
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuExit")));
    EXPECT_TRUE(ui.endCalled());
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 0);
    EXPECT_EQ(ui.modalShows(), std::vector<QString>{QStringLiteral("frmSearch_File")});
    EXPECT_EQ(ui.boxes().size(), 1u);   // the welcome box of the first start only
}

// The user's name typed into the setup window at the first start (then another tab, then
// Close) is in the user's row at the next start and fills the author box of a new project.
TEST_F(Walkthrough, NameTypedAtFirstStartIsTheAuthorAfterARestart)
{
    ui.setLogonName(QStringLiteral("ann"));
    ui.expectBox(kWelcome, forms::vbInformation);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(ui.selectTab(SetupWindow(), QStringLiteral("ssTabSetup"), frmSetup::TabUser));
    TypeInCell(GridOf(SetupWindow(), QStringLiteral("ssGrdUser")), 0, 0, QStringLiteral("Ann O'Hara"));
    ASSERT_TRUE(ui.selectTab(SetupWindow(), QStringLiteral("ssTabSetup"), frmSetup::TabComments));
    ASSERT_TRUE(ui.clickToolbar(SetupWindow(), 8));   // Close

    Restart();
    ASSERT_TRUE(List().isVisible());
    EXPECT_EQ(Scalar("SELECT Name FROM tblUser WHERE User = 'ann'"), "Ann O'Hara");
    ASSERT_TRUE(ui.clickToolbar(List(), 2));
    EXPECT_EQ(forms::ControlText(Editor().txtProject(2)), "Ann O'Hara");
}

} // namespace
