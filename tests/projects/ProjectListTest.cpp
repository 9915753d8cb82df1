// The project list: the empty-list label, the order by name, opening a project, the toolbar,
// deleting a project with its pointer file; the main window's start and Project menu.
#include "ProjectsFixture.h"

#include "app/AppInit.h"
#include "app/Globals.h"
#include "model/clsProject.h"
#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menus.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"
#include "projects/frmProject.h"
#include "projects/frmProjectList.h"
#include "shell/frmMDI.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace projecttest {
namespace {

// Both helpers go through forms::Default, so every call in these tests reaches the one list or
// editor instance that the code under test shows, closes and loads again, not a copy made by the
// test.
frmProjectList& List() { return forms::Default<frmProjectList>(); }
frmProject& Editor() { return forms::Default<frmProject>(); }

// expectBox is given this exact text, including the space before the question mark, so a change to
// the form's wording means changing this constant as well.
const QString kDeleteQuestion = QStringLiteral("Are you sure you want to delete this record ?");
const QString kNoProjects = QStringLiteral("No projects: Click the new [blank page] icon to add a project.");

class ProjectListTest : public ProjectsTest {
protected:
    // The controls are looked up by name on each call and no pointer is kept, so a helper still
    // works after the list has been closed and loaded again, as the toolbar test does before its
    // final double click.
    forms::Grid* Grid() { return qobject_cast<forms::Grid*>(ui->control(List(), QStringLiteral("ssGrdMain"))); }
    QLabel* Label() { return qobject_cast<QLabel*>(ui->control(List(), QStringLiteral("lblNoRecords"))); }

    // Reads column 1, the project name, since column 0 is the hidden ProjectID; rows come back in
    // display order, so comparing the whole list checks the sort as well as the contents.
    QStringList Names()
    {
        QStringList names;
        for (int row = 0; row < Grid()->Rows(); ++row)
            names << Grid()->CellText(row, 1);
        return names;
    }
    // Takes the first row whose name matches, so with duplicate names only the top one can be
    // chosen.
    void SelectRow(const QString& name)
    {
        const int row = static_cast<int>(Names().indexOf(name));
        // A failed ASSERT inside a void helper returns only from the helper, so the calling test
        // goes on and reports later failures too.
        ASSERT_GE(row, 0) << name.toStdString();
        Grid()->setCurrentRow(row);
    }
    // The key goes to the grid's view as a real keystroke, so deletion runs through the grid's key
    // handler; the error prompt checked further down names ssGrdMain_KeyDown.
    void PressDelete() { QTest::keyClick(Grid()->view(), Qt::Key_Delete); }

    // A project whose pointer file in the project folder names its key.
    int ProjectWithFile(const QString& name, const QString& file)
    {
        const int key = AddProject(name, QStringLiteral("Ann"), file, projectFolder());
        // The file text starts with the key AddProject returned, e.g. key 3 and name Moor give
        // "Project ID: 3, Project Name: Moor, a, b, c,".
        WriteFile(projectFolder(), file, QStringLiteral("Project ID: %1, Project Name: %2, a, b, c,").arg(key).arg(name));
        return key;
    }
};

TEST_F(ProjectListTest, AnEmptyListShowsItsLabelUntilAProjectIsSaved)
{
    List().Show();
    EXPECT_EQ(List().Caption(), "Project List");
    EXPECT_EQ(Label()->text(), kNoProjects);
    EXPECT_FALSE(Label()->isHidden());
    Picture(List(), QStringLiteral("projects_list_empty.png"));
    // Kept so the grid's top can be compared once the label is hidden and the layout is worked out
    // again.
    const int gridTopEmpty = Grid()->y();

    gProject->AddNew();
    ui->typeInto(Editor(), QStringLiteral("txtProject"), 0, QStringLiteral("First"));
    SaveDialogTypes(QStringLiteral("First"));
    ui->expectBox(QStringLiteral("Project has been saved successfully"), forms::vbInformation);
    // The box is queued before the click because expected boxes are matched as they appear during
    // the action.
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Save")));
    // At once, while the list stays behind the editor.
    EXPECT_TRUE(Label()->isHidden());
    EXPECT_EQ(Names(), QStringList{"First"});
    // Forcing the layout makes y() reflect the hidden label right away, with no need to run the
    // event loop first.
    List().widget()->layout()->activate();
    EXPECT_LT(Grid()->y(), gridTopEmpty) << "the grid moves up into the label's place";
}

// A save of the open project shows in the list behind the editor at once: its new name, as the
// current row, so that Select opens the project just saved.
TEST_F(ProjectListTest, AProjectSavedShowsInTheListAtOnceAsItsCurrentRow)
{
    AddProject(QStringLiteral("Alpha"), QStringLiteral("Al"), QStringLiteral("a.PEV"), projectFolder());
    const int key = ProjectWithFile(QStringLiteral("Moor"), QStringLiteral("Moor.PEV"));
    List().Show();
    SelectRow(QStringLiteral("Alpha"));
    // The project is opened from these two fields, not from the list, so the list's current row
    // (Alpha) is not the project being saved.
    gProject->ProjectID = key;
    gProject->FileName = QStringLiteral("Moor.PEV");
    gProject->OpenFile();
    ui->typeInto(Editor(), QStringLiteral("txtProject"), 0, QStringLiteral("Zed Moor"));
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Save")));
    EXPECT_EQ(Names(), (QStringList{"Alpha", "Zed Moor"}));
    // After the rename the sort puts "Zed Moor" second, so the current row moves from 0 (Alpha) to
    // 1, following the saved project.
    EXPECT_EQ(Grid()->CurrentRow(), 1);
}

TEST_F(ProjectListTest, ProjectsAreListedByNameWithoutRegardToCase)
{
    AddProject(QStringLiteral("zeta"), QStringLiteral("Zed"), QStringLiteral("z.PEV"));
    AddProject(QStringLiteral("Alpha"), QStringLiteral("Al"), QStringLiteral("a.PEV"));
    AddProject(QStringLiteral("beta"), QStringLiteral("Bee"), QStringLiteral("b.PEV"));
    List().Show();
    const QStringList captions{"ProjectID", "Project Name", "Author", "File", "Last Saved"};
    for (int col = 0; col < captions.size(); ++col) {
        EXPECT_EQ(Grid()->Columns(col).Caption(), captions[col]);
        // Only the key column is hidden; every caption after it is shown.
        EXPECT_EQ(Grid()->Columns(col).Visible(), col != 0);
    }
    EXPECT_EQ(Names(), (QStringList{"Alpha", "beta", "zeta"}));
    EXPECT_EQ(Grid()->CellText(0, 2), "Al");
    // Row 2 is zeta once sorted, and column 3 holds the file name.
    EXPECT_EQ(Grid()->CellText(2, 3), "z.PEV");
    EXPECT_TRUE(Label()->isHidden());
    Picture(List(), QStringLiteral("projects_list.png"));
}

TEST_F(ProjectListTest, DoubleClickAndSelectOpenTheRowsProjectAndTheListStays)
{
    // Passing the project folder gives each row a path, so opening from the list can find the
    // project.
    const int alpha = AddProject(QStringLiteral("Alpha"), QStringLiteral("Al"), QStringLiteral("a.PEV"), projectFolder());
    const int beta = AddProject(QStringLiteral("beta"), QStringLiteral("Bee"), QStringLiteral("b.PEV"), projectFolder());
    List().Show();
    SelectRow(QStringLiteral("Alpha"));
    Grid()->doubleClick();
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(gProject->ProjectID, alpha);
    EXPECT_EQ(forms::ControlText(Editor().txtProject(0)), "Alpha");
    // After an existing project is opened, these scenario buttons must be usable.
    for (int index : {0, 3, 4, 6})
        EXPECT_TRUE(Editor().cmdScenario(index)->isEnabled()) << index;
    EXPECT_TRUE(List().isVisible());

    SelectRow(QStringLiteral("beta"));
    // Toolbar positions count from 1 and include separators; 4 is Select, as the toolbar test
    // checks.
    ASSERT_TRUE(ui->clickToolbar(List(), 4));   // Select
    EXPECT_EQ(gProject->ProjectID, beta);
    EXPECT_EQ(forms::ControlText(Editor().txtProject(0)), "beta");
    EXPECT_EQ(forms::ControlText(Editor().txtProject(2)), "Bee");
    // Neither way of opening a project shows any message box.
    EXPECT_TRUE(ui->boxes().empty());
}

// The keyboard: Enter in the list opens the current row's project as a double click does, and
// Escape closes the list as its Close command does; the project editor stays open on Escape.
TEST_F(ProjectListTest, EnterOpensTheRowsProjectAndEscapeClosesTheList)
{
    AddProject(QStringLiteral("Alpha"), QStringLiteral("Al"), QStringLiteral("a.PEV"), projectFolder());
    const int beta = AddProject(QStringLiteral("beta"), QStringLiteral("Bee"), QStringLiteral("b.PEV"), projectFolder());
    List().Show();
    SelectRow(QStringLiteral("beta"));
    QTest::keyClick(Grid()->view(), Qt::Key_Return);
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(gProject->ProjectID, beta);
    EXPECT_EQ(forms::ControlText(Editor().txtProject(0)), "beta");

    // Escape is sent to a text box on the editor; the editor must ignore it.
    QTest::keyClick(Editor().txtProject(0), Qt::Key_Escape);
    EXPECT_TRUE(Editor().isVisible()) << "Escape leaves the project editor open";
    QTest::keyClick(Grid()->view(), Qt::Key_Escape);
    // isLoaded is false, so Escape unloads the list instead of only hiding it.
    EXPECT_FALSE(List().isLoaded());
    EXPECT_TRUE(Editor().isVisible());
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(ProjectListTest, TheToolbarStartsANewProjectShowsHelpAndCloses)
{
    List().Show();
    auto* toolbar = qobject_cast<forms::Toolbar*>(ui->control(List(), QStringLiteral("TB_MDI")));
    // The count of 8 includes the four separators at odd positions, so the buttons sit at 2, 4, 6
    // and 8.
    ASSERT_EQ(toolbar->count(), 8);
    for (int position : {1, 3, 5, 7})
        EXPECT_TRUE(toolbar->isSeparator(position)) << position;
    EXPECT_EQ(toolbar->key(2), "New");
    EXPECT_EQ(toolbar->toolTip(2), "Add New record");
    EXPECT_EQ(toolbar->key(4), "Select");
    EXPECT_EQ(toolbar->key(6), "Close");
    EXPECT_EQ(toolbar->key(8), "Help");
    EXPECT_FALSE(Grid()->AllowUpdate()) << "the list is read-only";
    ASSERT_TRUE(ui->clickToolbar(List(), 2));   // New
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(gProject->Mode, "Add");
    EXPECT_EQ(forms::ControlText(Editor().txtProject(0)), "");
    EXPECT_EQ(forms::ControlText(Editor().txtProject(2)), "Terry Tester");
    ASSERT_TRUE(ui->clickToolbar(List(), 8));   // Help
    // Help passes one context id and opens no other help.
    EXPECT_EQ(ui->helpIds(), std::vector<int>{2575});
    // A separator position is not a clickable button, so clickToolbar returns false.
    EXPECT_FALSE(ui->clickToolbar(List(), 3)) << "a separator";
    ASSERT_TRUE(ui->clickToolbar(List(), 6));   // Close
    EXPECT_FALSE(List().isLoaded());
    Grid()->doubleClick();   // an empty list opens nothing (the list loads again, empty)
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(ProjectListTest, DeleteAsksThenRemovesTheRowAndItsPointerFileButKeepsTheLinks)
{
    ProjectWithFile(QStringLiteral("zeta"), QStringLiteral("zeta.PEV"));
    ProjectWithFile(QStringLiteral("Alpha"), QStringLiteral("alpha.PEV"));
    // The lowercase extension is still treated as this project's file and deleted once the answer
    // is Yes.
    const int beta = ProjectWithFile(QStringLiteral("beta"), QStringLiteral("beta.pev"));
    // A scenario link for beta; the last check shows that deleting the project leaves this row in
    // place.
    db.exec(QStringLiteral("INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) VALUES (%1, 4)").arg(beta));
    List().Show();

    SelectRow(QStringLiteral("beta"));
    // The first attempt answers No, so the row and its file must both remain.
    ui->expectBox(kDeleteQuestion, forms::vbQuestion, forms::vbNo);
    PressDelete();
    EXPECT_EQ(Names().size(), 3);
    EXPECT_TRUE(Exists(projectFolder() + "/beta.pev"));
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].flags, 292);
    EXPECT_EQ(ui->boxes()[0].shownTitle, "Tessamere");

    SelectRow(QStringLiteral("beta"));
    ui->expectBox(kDeleteQuestion, forms::vbQuestion, forms::vbYes);
    PressDelete();
    EXPECT_EQ(Names(), (QStringList{"Alpha", "zeta"}));
    EXPECT_FALSE(Exists(projectFolder() + "/beta.pev"));
    // Only the selected project's file goes; the other pointer files remain.
    EXPECT_TRUE(Exists(projectFolder() + "/alpha.PEV"));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM jtblProjectScenario WHERE ProjectID = %1").arg(beta)), 1);
}

TEST_F(ProjectListTest, AMissingPointerFileNeverKeepsTheProject)
{
    // Gone names a file that was never written, and NoPath names neither folder nor file; both
    // deletes must go through.
    AddProject(QStringLiteral("Gone"), QStringLiteral("Ann"), QStringLiteral("Gone.PEV"), projectFolder());
    AddProject(QStringLiteral("NoPath"));   // a row without folder or file name
    List().Show();
    for (const char* name : {"Gone", "NoPath"}) {
        SelectRow(QString::fromLatin1(name));
        ui->expectBox(kDeleteQuestion, forms::vbQuestion, forms::vbYes);
        PressDelete();
    }
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 0);
    // Only the two delete questions appear, so a missing or unnamed file adds no box of its own.
    EXPECT_EQ(ui->boxes().size(), 2u);
    // The label comes back once the last row is gone.
    EXPECT_FALSE(Label()->isHidden());
}

TEST_F(ProjectListTest, OnlyThisProjectsPointerFileIsDeleted)
{
    // Folder and name come from the database: a file that is not the project's own stays.
    const int other = ProjectWithFile(QStringLiteral("Other"), QStringLiteral("Other.PEV"));
    // A names Other's pointer file, whose text carries Other's key, so deleting A must leave that
    // file alone.
    const int a = AddProject(QStringLiteral("A"), QString(), QStringLiteral("Other.PEV"), projectFolder());
    const int b = AddProject(QStringLiteral("B"), QString(), QStringLiteral("b.txt"), projectFolder());
    // The test expects b.txt kept even though its text names B's key.
    WriteFile(projectFolder(), QStringLiteral("b.txt"), QStringLiteral("Project ID: %1, keep me,").arg(b));
    (void)other;
    (void)a;
    List().Show();
    const struct {
        const char* name;
        QString file;
    } cases[] = {{"A", projectFolder() + "/Other.PEV"}, {"B", projectFolder() + "/b.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SelectRow(QString::fromLatin1(c.name));
        ui->expectBox(kDeleteQuestion, forms::vbQuestion, forms::vbYes);
        // This notice is queued together with the question for each case, so each delete is
        // expected to show exactly these two boxes.
        ui->expectBox(QStringLiteral("The file ") + c.file
                          + QStringLiteral(" was not deleted: it is not the pointer file of this project."),
                      forms::vbInformation);
        PressDelete();
        EXPECT_TRUE(Exists(c.file));
    }
    // Rows A and B are gone although their files stayed, so a kept file does not stop the row from
    // being deleted.
    EXPECT_EQ(Names(), QStringList{"Other"});
}

TEST_F(ProjectListTest, ARowThatCannotBeDeletedKeepsItsPointerFile)
{
    // The row goes first: when the database refuses, the project stays whole, file included.
    ProjectWithFile(QStringLiteral("Kept"), QStringLiteral("Kept.PEV"));
    // The trigger makes every delete on tblProject fail, so the row delete fails before any file
    // is touched.
    db.exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON tblProject BEGIN SELECT RAISE(ABORT, 'kept'); END;"));
    List().Show();
    SelectRow(QStringLiteral("Kept"));
    ui->expectBox(kDeleteQuestion, forms::vbQuestion, forms::vbYes);
    // An empty prefix accepts a critical box with any text; its ending is checked below.
    ui->expectBoxStartingWith(QString(), forms::vbCritical);
    PressDelete();
    ASSERT_EQ(ui->boxes().size(), 2u);
    EXPECT_TRUE(ui->boxes()[1].prompt.endsWith(QStringLiteral("\r\nError in frmProjectList.ssGrdMain_KeyDown")))
        << ui->boxes()[1].prompt.toStdString();
    EXPECT_EQ(ui->boxes()[1].shownTitle, "System Developer Message");
    EXPECT_EQ(Names(), QStringList{"Kept"});
    // The row is deleted before the file, so a refused row delete leaves the pointer file in
    // place.
    EXPECT_TRUE(Exists(projectFolder() + "/Kept.PEV"));
}

// Deleting another project leaves the open one's editor as it was, and closing it saves what was
// typed; deleting the open project closes its editor without saving.
TEST_F(ProjectListTest, DeletingAProjectClosesItsEditorOnlyWhenItIsTheOpenOne)
{
    const int alpha = ProjectWithFile(QStringLiteral("Alpha"), QStringLiteral("alpha.PEV"));
    const int beta = ProjectWithFile(QStringLiteral("Beta"), QStringLiteral("beta.PEV"));
    List().Show();
    SelectRow(QStringLiteral("Alpha"));
    Grid()->doubleClick();
    ASSERT_TRUE(Editor().isVisible());
    // Index 1 is the Purpose field, as the query after Close shows.
    ui->typeInto(Editor(), QStringLiteral("txtProject"), 1, QStringLiteral("typed before"));

    SelectRow(QStringLiteral("Beta"));
    ui->expectBox(kDeleteQuestion, forms::vbQuestion, forms::vbYes);
    PressDelete();
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblProject WHERE ProjectID = %1").arg(beta)), 0);
    // Deleting a different project must leave the open editor, its project and its unsaved typing
    // as they were.
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(gProject->ProjectID, alpha);
    EXPECT_EQ(forms::ControlText(Editor().txtProject(0)), "Alpha");
    EXPECT_EQ(forms::ControlText(Editor().txtProject(1)), "typed before");
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Close")));   // saves without a word
    EXPECT_FALSE(Editor().isLoaded());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Purpose FROM tblProject WHERE ProjectID = %1").arg(alpha)), "typed before");

    SelectRow(QStringLiteral("Alpha"));
    Grid()->doubleClick();
    ASSERT_TRUE(Editor().isVisible());
    ui->typeInto(Editor(), QStringLiteral("txtProject"), 1, QStringLiteral("unsaved"));
    ui->expectBox(kDeleteQuestion, forms::vbQuestion, forms::vbYes);
    PressDelete();
    EXPECT_FALSE(Editor().isLoaded());
    // Deleting the open project resets the shared project object: its key goes back to 0 and its
    // file name to the "*.PEV" pattern.
    EXPECT_EQ(gProject->ProjectID, 0);
    EXPECT_EQ(gProject->FileName, "*.PEV");
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblProject WHERE ProjectID = %1").arg(alpha)), 0);
    EXPECT_FALSE(Exists(projectFolder() + "/alpha.PEV"));
    // The editor closes without asking whether to save, and the only boxes shown are the two
    // delete questions.
    EXPECT_TRUE(ui->modalShows().empty());
    EXPECT_EQ(ui->boxes().size(), 2u);
}

TEST_F(ProjectListTest, DeleteInAnEmptyListDoesNothing)
{
    List().Show();
    // With no current row, Delete asks nothing and deletes nothing.
    PressDelete();
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(ProjectListTest, AKnownUserStartsInTheListAndTheProjectMenuReachesIt)
{
    // The fixture's user is known, so start-up goes straight to the project list rather than
    // stopping earlier.
    ASSERT_TRUE(AppInit::Main());
    ui->processEvents();
    ASSERT_TRUE(List().isVisible());
    auto& mdi = forms::Default<frmMDI>();
    // Position 6 is Close; the Project menu must be able to load the list again after that.
    ASSERT_TRUE(ui->clickToolbar(List(), 6));
    EXPECT_FALSE(List().isLoaded());
    ASSERT_TRUE(ui->clickMenu(mdi, QStringLiteral("mnuProject")));
    EXPECT_TRUE(List().isVisible());

    // New... opens the editor; Close, Save and Save As stay out of the user's reach all the while.
    ASSERT_TRUE(ui->clickMenu(mdi, QStringLiteral("mnuProjectOptions"), 0));
    ASSERT_TRUE(Editor().isVisible());
    for (int index : {2, 4, 5}) {
        // Each of these items is hidden and clickMenu refuses it, so it cannot be reached while
        // the editor is open.
        EXPECT_FALSE(forms::FindMenuItem(mdi.widget(), QStringLiteral("mnuProjectOptions"), index)->isVisible()) << index;
        EXPECT_FALSE(ui->clickMenu(mdi, QStringLiteral("mnuProjectOptions"), index)) << index;
    }
    // Closing a new project with no name shows the required-field warning, so the box is queued
    // before Close.
    ui->expectBox(QStringLiteral("Please add a value for all required field(s)-(Project Name)"), forms::vbExclamation);
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Close")));

    // Open... asks for a pointer file and shows its project.
    const int lake = ProjectWithFile(QStringLiteral("Lake"), QStringLiteral("Lake.PEV"));
    // The dialog handler is registered before the menu click that opens the dialog; it picks the
    // file and confirms with the first command button.
    OnDialog([&](forms::Form& d) {
        EXPECT_EQ(d.Caption(), "Open/Save Project");
        ClickFile(d, QStringLiteral("Lake.PEV"));
        ui->click(d, QStringLiteral("cmdControl"), 0);
    });
    // Item 1 is Open.
    ASSERT_TRUE(ui->clickMenu(mdi, QStringLiteral("mnuProjectOptions"), 1));
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(gProject->ProjectID, lake);
    EXPECT_EQ(forms::ControlText(Editor().txtProject(0)), "Lake");
    // Opening by pointer file must not end the application.
    EXPECT_FALSE(ui->endCalled());
    // Unloading every form and clearing the main window keeps the MDI window that AppInit::Main
    // created from carrying over into later tests.
    forms::DiscardAllForms();
    forms::setMainWindow(nullptr, nullptr);
}

} // namespace
} // namespace projecttest
