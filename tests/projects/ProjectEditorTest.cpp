// The project editor and the current project object: a new project saved (row and pointer file
// character by character), saved again, refused, cancelled; an opened project saved into its own
// row and file; opening from the pointer file; Clear; the zoom editor; the state list.
#include "ProjectsFixture.h"

#include "app/Globals.h"
#include "model/clsProject.h"
#include "platform/dao/Database.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FileLists.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"
#include "projects/frmProject.h"
#include "projects/frmProjectList.h"
#include "shell/frmZoom.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace projecttest {
namespace {

// The default frmProject instance that every check in this file reads and drives.
frmProject& Editor() { return forms::Default<frmProject>(); }

// Text of one txtProject box. Indices 0 to 6 are Project Name, Description, Author, Latitude,
// Longitude, Location and Comments.
QString Box(int index) { return forms::ControlText(Editor().txtProject(index)); }

const QString kSaved = QStringLiteral("Project has been saved successfully");
const QString kNameRequired = QStringLiteral("Please add a value for all required field(s)-(Project Name)");

class ProjectEditorTest : public ProjectsTest {
protected:
    // Types into one txtProject box through the test UI, as a user would.
    void Type(int index, const QString& text) { ui->typeInto(Editor(), QStringLiteral("txtProject"), index, text); }

    // A stored project with its pointer file in the user's project folder.
    int StoredProject(const QString& name, const QString& purpose, const QString& file)
    {
        // Stored with author Ann. StateProvinceID 2 is the state the list shows as Alberta.
        const int key = AddProject(name, QStringLiteral("Ann"), file, projectFolder());
        // dao::Quote lets a purpose containing an apostrophe go into the SQL.
        db.exec(QStringLiteral("UPDATE tblProject SET Purpose = %1, Location = 'Bay', StateProvinceID = 2"
                               " WHERE ProjectID = %2").arg(dao::Quote(purpose)).arg(key));
        // The pointer file uses the one-line layout the editor writes, without its trailing CRLF.
        WriteFile(projectFolder(), file,
                  QStringLiteral("Project ID: %1, Project Name: %2, Project Author: Ann, Project Purpose: %3,"
                                 " Date last modified: 3/5/2024,").arg(key).arg(name, purpose));
        return key;
    }

    // Opens a project as the project list does.
    void OpenFromList(int projectID)
    {
        auto& list = forms::Default<frmProjectList>();
        list.Show();
        // Selects the grid row whose first cell holds the ID. With no such row the current row
        // stays put, and the assert below fails.
        auto* grid = qobject_cast<forms::Grid*>(ui->control(list, QStringLiteral("ssGrdMain")));
        for (int row = 0; row < grid->Rows(); ++row)
            if (grid->CellValue(row, 0).toLong() == projectID)
                grid->setCurrentRow(row);
        // A double-click is what opens the selected project from the list.
        grid->doubleClick();
        ASSERT_EQ(gProject->ProjectID, projectID);
    }

    QString Column(int projectID, const char* column) const
    {
        return Scalar(QStringLiteral("SELECT %1 FROM tblProject WHERE ProjectID = %2").arg(QLatin1String(column)).arg(projectID));
    }

    // Enabled state of the seven scenario buttons, indices 0 to 6, in order.
    std::vector<bool> ScenarioCommandsEnabled()
    {
        std::vector<bool> enabled;
        for (int index = 0; index <= 6; ++index)
            enabled.push_back(Editor().cmdScenario(index)->isEnabled());
        return enabled;
    }
};

TEST_F(ProjectEditorTest, ANewProjectIsSavedIntoOneRowAndItsPointerFile)
{
    // AddNew shows the editor in mode Add, with the placeholder file name *.PEV and the author
    // taken from the user's display name.
    gProject->AddNew();
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(Editor().Caption(), "Project");
    EXPECT_EQ(gProject->Mode, "Add");
    EXPECT_EQ(gProject->FileName, "*.PEV");
    EXPECT_EQ(Box(2), "Terry Tester");
    Type(0, QStringLiteral("Wetlands"));
    Type(1, QStringLiteral("Baseline survey"));
    // Text with a degree sign and an apostrophe must reach the row unchanged.
    Type(3, QStringLiteral("45\u00b030'N"));       // as typed, apostrophe included
    Type(4, QStringLiteral("-122.6 (approx.)"));
    Type(5, QStringLiteral("Lake O'Hara"));
    Type(6, QStringLiteral("Two visits"));
    // Oregon is stored as StateProvinceID 1.
    ASSERT_TRUE(ui->choose(Editor(), QStringLiteral("cboStateProvince"), QStringLiteral("Oregon")));

    // The save dialog is answered with Wet1, which is stored with the .PEV extension added.
    SaveDialogTypes(QStringLiteral("Wet1"));
    ui->expectBox(kSaved, forms::vbInformation);
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Save")));

    ASSERT_EQ(Count("SELECT count(*) FROM tblProject"), 1);
    const int key = Count("SELECT ProjectID FROM tblProject");
    EXPECT_EQ(Column(key, "Name"), "Wetlands");
    EXPECT_EQ(Column(key, "Purpose"), "Baseline survey");
    EXPECT_EQ(Column(key, "Author"), "Terry Tester");
    EXPECT_EQ(Column(key, "Latitude"), QStringLiteral("45\u00b030'N"));
    EXPECT_EQ(Column(key, "Longitude"), "-122.6 (approx.)");
    EXPECT_EQ(Column(key, "Location"), "Lake O'Hara");
    EXPECT_EQ(Column(key, "Comments"), "Two visits");
    EXPECT_EQ(Column(key, "StateProvinceID"), "1");
    EXPECT_EQ(Column(key, "Path"), projectFolder());
    EXPECT_EQ(Column(key, "FileName"), "Wet1.PEV");
    // LastSaved holds today's ISO date followed by a space and a time.
    EXPECT_TRUE(Column(key, "LastSaved").startsWith(QDate::currentDate().toString(Qt::ISODate) + " "))
        << "date and time: " << Column(key, "LastSaved").toStdString();
    // The pointer file holds one CRLF-ended line with ID, name, author, purpose and date only;
    // latitude, location and comments stay in the row.
    EXPECT_EQ(FileContent(projectFolder() + "/Wet1.PEV"),
              QStringLiteral("Project ID: %1, Project Name: Wetlands, Project Author: Terry Tester, Project Purpose:"
                             " Baseline survey, Date last modified: %2,\r\n").arg(key).arg(TodayText()));
    // After the first save the object points at the new row and switches to Edit, and all seven
    // scenario buttons become enabled.
    EXPECT_EQ(gProject->ProjectID, key);
    EXPECT_EQ(gProject->Mode, "Edit");
    EXPECT_EQ(gProject->FileName, "Wet1.PEV");
    EXPECT_EQ(gProject->Path, projectFolder());
    EXPECT_EQ(ScenarioCommandsEnabled(), (std::vector<bool>{true, true, true, true, true, true, true}));

    // Saved again: the same row, no message, the file rewritten.
    Type(1, QStringLiteral("Second season"));
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Save")));
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 1);
    EXPECT_EQ(Column(key, "Purpose"), "Second season");
    EXPECT_TRUE(FileContent(projectFolder() + "/Wet1.PEV").contains("Project Purpose: Second season, "));
    // Only the first save's message was shown: the second save asks for no file name and says
    // nothing.
    EXPECT_EQ(ui->boxes().size(), 1u);
}

TEST_F(ProjectEditorTest, ADescriptionOfSeveralLinesStaysOnThePointerFilesOneLine)
{
    gProject->AddNew();
    Type(0, QStringLiteral("Delta"));
    // A description with a line break: the row keeps the newline, and the pointer file gets a
    // space instead so the file stays one line.
    Type(1, QStringLiteral("Spring survey\nAutumn survey"));
    SaveDialogTypes(QStringLiteral("Delta"));
    ui->expectBox(kSaved, forms::vbInformation);
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Save")));
    const int key = Count("SELECT ProjectID FROM tblProject");
    EXPECT_EQ(Column(key, "Purpose"), "Spring survey\nAutumn survey") << "the row keeps the lines";
    EXPECT_EQ(FileContent(projectFolder() + "/Delta.PEV"),
              QStringLiteral("Project ID: %1, Project Name: Delta, Project Author: Terry Tester, Project Purpose:"
                             " Spring survey Autumn survey, Date last modified: %2,\r\n").arg(key).arg(TodayText()));
}

TEST_F(ProjectEditorTest, AProjectWithoutARowIsAddedWhenSaved)
{
    // Project > Open... cancelled over an open project leaves the editor empty, in mode "Edit":
    // a project typed there is stored as a new one.
    const int a = StoredProject(QStringLiteral("Alpha"), QStringLiteral("First"), QStringLiteral("A.PEV"));
    OpenFromList(a);
    // Clear, then the open dialog cancelled with cmdControl 1, leaves the editor showing with no
    // project in mode Edit.
    gProject->Clear();
    OnDialog([&](forms::Form& d) { ui->click(d, QStringLiteral("cmdControl"), 1); });
    gProject->OpenFile();
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(gProject->Mode, "Edit");
    Type(0, QStringLiteral("Gamma"));
    SaveDialogTypes(QStringLiteral("Gamma"));
    ui->expectBox(kSaved, forms::vbInformation);
    // Close saves, and the save dialog and message come up as they do for a new project.
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Close")));
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject WHERE Name = 'Gamma' AND FileName = 'Gamma.PEV'"), 1);
    // Alpha's row is untouched even though Alpha was open before Clear.
    EXPECT_EQ(Column(a, "Name"), "Alpha");
    EXPECT_TRUE(Exists(projectFolder() + "/Gamma.PEV"));
}

TEST_F(ProjectEditorTest, ASaveThatFailsIsReportedAndWritesNoFile)
{
    const int a = StoredProject(QStringLiteral("Alpha"), QStringLiteral("First"), QStringLiteral("A.PEV"));
    OpenFromList(a);
    const QString file = FileContent(projectFolder() + "/A.PEV");
    // The row vanishes under the open editor, so the save finds no current record.
    db.exec(QStringLiteral("DELETE FROM tblProject WHERE ProjectID = %1").arg(a));   // removed by another user
    ui->expectBox(SharedErrorBox(QStringLiteral("cProject.Save"), 3021, QStringLiteral("No current record.")),
                  forms::vbCritical);
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Save")));
    // The failed save leaves the pointer file exactly as before and recreates no row.
    EXPECT_EQ(FileContent(projectFolder() + "/A.PEV"), file);
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 0);
}

TEST_F(ProjectEditorTest, ClosingANewProjectWithoutANameSavesNothing)
{
    gProject->AddNew();
    // Without a name, Close shows the required-field message and closes without a save dialog.
    ui->expectBox(kNameRequired, forms::vbExclamation);
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Close")));
    EXPECT_FALSE(Editor().isLoaded());
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 0);
    EXPECT_TRUE(ui->modalShows().empty());
}

TEST_F(ProjectEditorTest, CancellingTheSaveDialogClosesWithoutStoringAnything)
{
    gProject->AddNew();
    Type(0, QStringLiteral("Wetlands"));
    OnDialog([&](forms::Form& d) { ui->click(d, QStringLiteral("cmdControl"), 1); });
    // cmdScenario 2 is the Close button; cancelling the save dialog it opens stores nothing.
    ASSERT_TRUE(ui->click(Editor(), QStringLiteral("cmdScenario"), 2));   // "Close"
    EXPECT_FALSE(Editor().isLoaded());
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 0);
    EXPECT_TRUE(QDir(projectFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(ui->boxes().empty());
    // The object keeps mode Add and the typed name after the cancelled close.
    EXPECT_EQ(gProject->Mode, "Add");
    EXPECT_EQ(gProject->Name, "Wetlands");
}

TEST_F(ProjectEditorTest, ANewProjectStartedOverAnOpenOneNeverWritesIntoTheOpenOnesRow)
{
    const int a = StoredProject(QStringLiteral("Alpha"), QStringLiteral("First"), QStringLiteral("A.PEV"));
    const QString aFile = FileContent(projectFolder() + "/A.PEV");
    OpenFromList(a);
    EXPECT_EQ(Box(0), "Alpha");
    // New empties every box except Author, and empties the state list, so the save below must
    // insert a new row.
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("New")));
    EXPECT_EQ(Box(0), "");
    EXPECT_EQ(Box(1), "");
    EXPECT_EQ(Box(2), "Terry Tester");
    EXPECT_EQ(Editor().cboStateProvince()->BoundText(), "");
    Type(0, QStringLiteral("Beta"));
    SaveDialogTypes(QStringLiteral("B"));
    ui->expectBox(kSaved, forms::vbInformation);
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Save")));
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Close")));

    // Alpha's columns and pointer file are exactly as stored; the only new row is Beta's.
    EXPECT_EQ(Column(a, "Name"), "Alpha");
    EXPECT_EQ(Column(a, "Purpose"), "First");
    EXPECT_EQ(Column(a, "StateProvinceID"), "2");
    EXPECT_EQ(Column(a, "FileName"), "A.PEV");
    EXPECT_EQ(FileContent(projectFolder() + "/A.PEV"), aFile);
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject WHERE Name = 'Beta' AND FileName = 'B.PEV'"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 2);
}

TEST_F(ProjectEditorTest, AProjectOpenedFromTheListIsSavedIntoItsOwnRowAndFile)
{
    const int a = StoredProject(QStringLiteral("Alpha"), QStringLiteral("First"), QStringLiteral("A.PEV"));
    const int b = StoredProject(QStringLiteral("Beta"), QStringLiteral("Second"), QStringLiteral("B.PEV"));
    OpenFromList(b);
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Close")));   // the object now holds B
    // Closing B saved it, so B's file is captured only now and compared at the end.
    const QString bFile = FileContent(projectFolder() + "/B.PEV");

    // Opening A from the list loads its row into the object and the boxes, with state 2 shown as
    // Alberta.
    OpenFromList(a);
    EXPECT_EQ(gProject->Mode, "Edit");
    EXPECT_EQ(gProject->FileName, "A.PEV");
    EXPECT_EQ(gProject->Name, "Alpha");
    EXPECT_EQ(gProject->StateProvinceID, 2);
    EXPECT_EQ(Box(5), "Bay");
    EXPECT_EQ(Editor().cboStateProvince()->Text(), "Alberta");
    Type(1, QStringLiteral("First, revised"));
    // Close saves A into its own row and file, without a save dialog or message.
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Close")));

    EXPECT_EQ(Column(a, "Purpose"), "First, revised");
    EXPECT_EQ(Column(a, "Path"), projectFolder());
    EXPECT_EQ(Column(a, "FileName"), "A.PEV");
    EXPECT_EQ(Column(a, "StateProvinceID"), "2");
    EXPECT_EQ(FileContent(projectFolder() + "/A.PEV"),
              QStringLiteral("Project ID: %1, Project Name: Alpha, Project Author: Ann, Project Purpose: First, revised,"
                             " Date last modified: %2,\r\n").arg(a).arg(TodayText()));
    // B's file and row are untouched by the save of A.
    EXPECT_EQ(FileContent(projectFolder() + "/B.PEV"), bFile);
    EXPECT_EQ(Column(b, "Purpose"), "Second");
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(ProjectEditorTest, ProjectOpenOverAnEditedProjectLeavesTheFirstProjectsRowAlone)
{
    // Project > Open... empties the editor and asks for a pointer file: what was typed into the
    // first project is dropped, never written into either row.
    const int a = StoredProject(QStringLiteral("Alpha"), QStringLiteral("First"), QStringLiteral("A.PEV"));
    const int b = StoredProject(QStringLiteral("Beta"), QStringLiteral("Second"), QStringLiteral("B.PEV"));
    OpenFromList(a);
    Type(1, QStringLiteral("typed into Alpha"));
    // Clear empties the boxes, dropping what was typed into Alpha.
    gProject->Clear();
    EXPECT_EQ(Box(1), "");
    // The dialog picks B.PEV and confirms with cmdControl 0.
    OnDialog([&](forms::Form& d) {
        ClickFile(d, QStringLiteral("B.PEV"));
        ui->click(d, QStringLiteral("cmdControl"), 0);
    });
    gProject->OpenFile();
    EXPECT_EQ(Box(0), "Beta");
    EXPECT_EQ(Box(1), "Second");
    Type(6, QStringLiteral("Beta's comment"));
    ui->closeWindow(Editor());   // the title-bar close saves as Close does
    EXPECT_FALSE(Editor().isLoaded());

    // Alpha keeps its stored purpose and empty comments; Beta gets the comment typed after it was
    // opened.
    EXPECT_EQ(Column(a, "Purpose"), "First");
    EXPECT_EQ(Column(a, "Comments"), "");
    EXPECT_EQ(Column(b, "Purpose"), "Second");
    EXPECT_EQ(Column(b, "Comments"), "Beta's comment");
    EXPECT_TRUE(FileContent(projectFolder() + "/A.PEV").contains(QStringLiteral("Project ID: %1, ").arg(a)));
    EXPECT_TRUE(FileContent(projectFolder() + "/B.PEV").startsWith(QStringLiteral("Project ID: %1, Project Name: Beta, ").arg(b)));
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(ProjectEditorTest, APointerFileFoundInAnotherFolderStaysTheProjectsFile)
{
    // The user moved Alpha's pointer file and opened it from its new folder: every later save,
    // also after Alpha is opened again from the list, writes that file and that folder.
    const int a = StoredProject(QStringLiteral("Alpha"), QStringLiteral("First"), QStringLiteral("A.PEV"));
    // Alpha's pointer file is moved out of the project folder before it is opened.
    const QString moved = db.folder() + QStringLiteral("/moved");
    QDir().mkpath(moved);
    ASSERT_TRUE(QFile::rename(projectFolder() + "/A.PEV", moved + "/A.PEV"));
    gProject->Clear();
    OnDialog([&](forms::Form& d) {
        // The dialog browses to the new folder before picking the file.
        qobject_cast<forms::DirListBox*>(ui->control(d, QStringLiteral("dirMain")))->setPath(moved);
        ClickFile(d, QStringLiteral("A.PEV"));
        ui->click(d, QStringLiteral("cmdControl"), 0);
    });
    gProject->OpenFile();
    ASSERT_EQ(gProject->ProjectID, a);
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Save")));
    // Saving records the folder the file was opened from as the row's Path.
    EXPECT_EQ(Column(a, "Path"), moved);

    OpenFromList(a);
    // The list loads the moved Path from the row, so the next save goes there too.
    EXPECT_EQ(gProject->Path, moved);
    Type(1, QStringLiteral("Revised"));
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Close")));
    EXPECT_EQ(Column(a, "Path"), moved);
    EXPECT_TRUE(FileContent(moved + "/A.PEV").contains(QStringLiteral("Project Purpose: Revised, ")));
    EXPECT_FALSE(Exists(projectFolder() + "/A.PEV")) << "no second pointer file in the old folder";
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(ProjectEditorTest, APointerFileNameFromTheRowIsWrittenOnlyWhenItIsAProjectFileName)
{
    // Folder and name of an opened project come from its row; a row naming another kind of file,
    // or a file outside its folder, still gets its values saved, but no file is written.
    const QString outside = db.folder() + QStringLiteral("/outside.PEV");
    // Three rows that point outside their folder or at a file that is not a .PEV file.
    const struct {
        const char* path;   // under the project folder unless empty
        const char* file;
        QString written;    // where a write would land
    } cases[] = {{"", "../outside.PEV", outside},
                 {"", "notes.txt", projectFolder() + "/notes.txt"},
                 {"/..", "outside.PEV", projectFolder() + "/../outside.PEV"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const int key = AddProject(QStringLiteral("Odd"), QStringLiteral("Ann"), QString::fromLatin1(c.file),
                                   projectFolder() + QString::fromLatin1(c.path));
        // Setting ProjectID and calling LoadProject fills the object and the editor from that row
        // without going through the list.
        gProject->ProjectID = key;
        gProject->LoadProject();
        Type(1, QStringLiteral("kept"));
        // The message names the folder and file as the row gives them, joined with a slash.
        ui->expectBox(QStringLiteral("The file ") + projectFolder() + QString::fromLatin1(c.path) + "/"
                          + QString::fromLatin1(c.file) + QStringLiteral(" was not written: it is not a project file name (*.PEV)."),
                      forms::vbExclamation);
        gProject->Save();
        // The row still takes the typed purpose; only the file write is skipped.
        EXPECT_EQ(Column(key, "Purpose"), "kept");
        EXPECT_FALSE(Exists(c.written));
    }
}

TEST_F(ProjectEditorTest, PointerFileNamesThatStayInTheirFolder)
{
    const struct {
        const char* path;
        const char* file;
        bool accepted;
    } cases[] = {
        {"/u/Project", "Lake.PEV", true},  {"/u/Project", "lake.pev", true},   {"/u/Project", "Lake", false},
        {"/u/Project", ".PEV", false},     {"/u/Project", "a/b.PEV", false},   {"/u/Project", "a\\b.PEV", false},
        {"/u/Project", "Lake..PEV", true},   {"/u/../etc", "Lake.PEV", false},  {"/u/Project..x", "Lake.PEV", true},
    };
    // Extension matching ignores case. A name without a stem or an extension, or one containing /
    // or \, is refused. Two dots inside a name or inside a folder segment pass, but a .. segment
    // in the folder is refused.
    for (const auto& c : cases)
        EXPECT_EQ(clsProject::IsPointerFileName(QString::fromLatin1(c.path), QString::fromLatin1(c.file)), c.accepted)
            << c.path << " " << c.file;
}

TEST_F(ProjectEditorTest, TheProjectShownAgainKeepsWhatTheUserTyped)
{
    // The scenario editor shows the current project again when it closes; the list can open the
    // project already open. Neither may drop the user's typing, which only Save stores.
    const int a = StoredProject(QStringLiteral("Alpha"), QStringLiteral("First"), QStringLiteral("A.PEV"));
    OpenFromList(a);
    Type(6, QStringLiteral("Typed before the scenario was opened"));
    // OpenFile on the project already open shows it again and keeps the typed comment.
    gProject->OpenFile();
    EXPECT_EQ(Box(6), "Typed before the scenario was opened");
    // Opening the same project from the list does not reload the boxes either.
    OpenFromList(a);
    EXPECT_EQ(Box(6), "Typed before the scenario was opened");
    // Nothing reaches the row until Close saves.
    EXPECT_EQ(Column(a, "Comments"), "");
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Close")));
    EXPECT_EQ(Column(a, "Comments"), "Typed before the scenario was opened");
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(ProjectEditorTest, OpeningAPointerFileBindsTheEditorToItsProjectAndScenarios)
{
    const int a = StoredProject(QStringLiteral("Alpha"), QStringLiteral("First"), QStringLiteral("A.PEV"));
    // Scenarios 4 and 5 are linked to Alpha and 6 to project 99; only 4 has wildlife comments.
    db.exec(QStringLiteral("INSERT INTO tblScenario (ScenarioID, Scenario_Type, Scenario_FilePath, Scenario_FileName,"
                           " Scenario_Identifier_1) VALUES (4, 'Wildlife', '/s', 'MALLARD.TOV', 'Mallard'),"
                           " (5, 'Wildlife', '/s', 'TEAL.TOV', 'Teal'), (6, 'Wildlife', '/s', 'X.TOV', 'Other');"
                           "INSERT INTO tblWildlife (ScenarioID, ScenarioComments) VALUES (4, 'Spring birds');"
                           "INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) VALUES (%1, 4), (%1, 5), (99, 6);")
                .arg(a));
    // Project > Open...: the current project is cleared, then a pointer file is asked for.
    gProject->Clear();
    // Clear does not load the hidden editor.
    EXPECT_FALSE(Editor().isLoaded());
    OnDialog([&](forms::Form& d) {
        ClickFile(d, QStringLiteral("A.PEV"));
        ui->click(d, QStringLiteral("cmdControl"), 0);
    });
    gProject->OpenFile();

    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(gProject->ProjectID, a);
    EXPECT_EQ(gProject->Mode, "Edit");
    EXPECT_EQ(gProject->FileName, "A.PEV");
    EXPECT_EQ(gProject->Path, projectFolder());
    EXPECT_EQ(Box(0), "Alpha");
    EXPECT_EQ(Box(1), "First");
    EXPECT_EQ(Box(2), "Ann");
    EXPECT_EQ(Editor().cboStateProvince()->Text(), "Alberta");
    // The project data control is bound to Alpha's row by its ID.
    EXPECT_EQ(Editor().dcProject()->RecordSource(), QStringLiteral("Select tblProject.* from tblProject where ProjectID = %1").arg(a));
    // The scenario data control uses the query left in gSQL, which ends with Alpha's project
    // filter.
    EXPECT_EQ(Editor().dcScenario()->RecordSource(), gSQL);
    EXPECT_TRUE(gSQL.endsWith(QStringLiteral(" WHERE jtblProjectScenario.ProjectID = %1").arg(a)));
    auto* grid = qobject_cast<forms::Grid*>(ui->control(Editor(), QStringLiteral("ssGrdProjectScenarios")));
    // Scenario 6 belongs to project 99 and is left out.
    ASSERT_EQ(grid->Rows(), 2);
    const QStringList captions{"Scenario Type", "Species", "Scenario File Path", "Scenario File Name", "ScenarioID",
                               "Last Modified "};
    for (int col = 0; col < captions.size(); ++col) {
        EXPECT_EQ(grid->Columns(col).Caption(), captions[col]);
        // The Scenario Type and ScenarioID columns stay hidden.
        EXPECT_EQ(grid->Columns(col).Visible(), col != 0 && col != 4) << col;
    }
    EXPECT_EQ(grid->CellText(0, 1), "Mallard");
    EXPECT_EQ(grid->CellText(1, 3), "TEAL.TOV");
    // The description box shows the ScenarioComments of the first linked scenario.
    EXPECT_EQ(forms::ControlText(ui->control(Editor(), QStringLiteral("txtScenarioDescription"))), "Spring birds");
    EXPECT_EQ(ScenarioCommandsEnabled(), (std::vector<bool>{true, true, true, true, true, true, true}));
    // Saves an image of the editor.
    Picture(Editor(), QStringLiteral("projects_editor.png"));
}

TEST_F(ProjectEditorTest, ClearResetsTheObjectWithoutLoadingAHiddenEditor)
{
    gProject->ProjectID = 9;
    gProject->Name = QStringLiteral("Old");
    gProject->StateProvinceID = 3;
    gProject->FileName = QStringLiteral("Old.PEV");
    gProject->Path = QStringLiteral("/x");
    gProject->Mode = QStringLiteral("Edit");
    // Clear resets ID, name, state, file name and path, sets LastSaved to today, and leaves the
    // mode at Edit.
    gProject->Clear();
    EXPECT_FALSE(Editor().isLoaded());
    EXPECT_EQ(gProject->ProjectID, 0);
    EXPECT_EQ(gProject->Name, "");
    EXPECT_EQ(gProject->StateProvinceID, 0);
    EXPECT_EQ(gProject->FileName, "*.PEV");
    EXPECT_EQ(gProject->Path, "");
    EXPECT_EQ(gProject->LastSaved, QDate::currentDate());
    EXPECT_EQ(gProject->Mode, "Edit");

    // Project > Open... cancelled: nothing is shown, nothing is asked.
    OnDialog([&](forms::Form& d) { ui->click(d, QStringLiteral("cmdControl"), 1); });
    gProject->OpenFile();
    // Cancelling the open dialog after Clear leaves the editor unloaded and shows no box.
    EXPECT_FALSE(Editor().isLoaded());
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(ProjectEditorTest, AMissingDatabaseIsReportedAndNeverTakenForThePointerFile)
{
    gProject->ProjectID = 4;
    gProject->FileName = QStringLiteral("A.PEV");
    // The database path names a file that does not exist.
    gDBPath = db.folder() + QStringLiteral("/gone.mdb");
    ui->expectBoxStartingWith(QStringLiteral("Could not find file"), 0);
    gProject->OpenFile();
    ASSERT_EQ(ui->boxes().size(), 1u);
    // The prompt ends with the quoted path, a full stop and error number 3024, joined with no
    // space between them.
    EXPECT_TRUE(ui->boxes()[0].prompt.endsWith(QStringLiteral("gone.mdb'.3024"))) << ui->boxes()[0].prompt.toStdString();
    EXPECT_EQ(ui->boxes()[0].flags, forms::vbOKOnly);
    // The failure leaves FileName as it was, and no file dialog is opened.
    EXPECT_EQ(gProject->FileName, "A.PEV");
    EXPECT_TRUE(ui->fileDialogs().empty());
}

TEST_F(ProjectEditorTest, TheAuthorIsTheUsersDisplayNameFoundEvenWithAnApostrophe)
{
    // An apostrophe in the logon must not break the lookup; a user with a null Name gets not
    // found.
    db.exec(QStringLiteral("INSERT INTO tblUser (UserID, User, Name) VALUES (2, 'o''brien', 'Pat O''Brien'), (3, 'anon', NULL)"));
    const struct {
        const char* logon;
        const char* author;
    } cases[] = {{"o'brien", "Pat O'Brien"}, {"anon", "not found"}};
    for (const auto& c : cases) {
        gUserName = QString::fromLatin1(c.logon);
        // AddNew fills the Author box for whichever user is logged on.
        gProject->AddNew();
        EXPECT_EQ(Box(2), QString::fromLatin1(c.author));
    }
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(ProjectEditorTest, TheStateListIsOrderedByTypeThenDescriptionAndNoneSavesZero)
{
    gProject->AddNew();
    auto* states = Editor().cboStateProvince();
    QStringList items;
    for (int i = 0; i < states->count(); ++i)
        items << states->itemText(i);
    // Ordering by type first and then by description gives Alberta, alaska, Oregon here.
    EXPECT_EQ(items, (QStringList{"Alberta", "alaska", "Oregon"}));
    Type(0, QStringLiteral("No state"));
    SaveDialogTypes(QStringLiteral("NoState"));
    ui->expectBox(kSaved, forms::vbInformation);
    // With no state chosen, Save stores StateProvinceID 0.
    gProject->Save();
    EXPECT_EQ(Scalar("SELECT StateProvinceID FROM tblProject"), "0");
}

TEST_F(ProjectEditorTest, OnlyTheDescriptionAndCommentsOpenTheZoomEditor)
{
    gProject->AddNew();
    Type(1, QStringLiteral("Short"));
    // The zoom window is checked and driven from inside its modal show: it opens with the box's
    // text, takes new text, and writes it back on toolbar button 4.
    ui->onModal(QStringLiteral("frmZoom"), [&](forms::Form& zoom) {
        EXPECT_EQ(zoom.Caption(), "Modify Text");
        EXPECT_EQ(forms::ControlText(ui->control(zoom, QStringLiteral("txtZoom"))), "Short");
        ui->typeInto(zoom, QStringLiteral("txtZoom"), QStringLiteral("A much longer description"));
        ui->clickToolbar(zoom, 4);   // Close writes the text back
    });
    ASSERT_TRUE(ui->dblClick(Editor(), QStringLiteral("txtProject"), 1));
    EXPECT_EQ(Box(1), "A much longer description");
    // gTransferText still holds the text as it was when the zoom opened.
    EXPECT_EQ(gTransferText, "Short");
    // Double-clicks on the other boxes open nothing, so only one frmZoom show is recorded.
    for (int index : {0, 2, 3, 4, 5})
        ui->dblClick(Editor(), QStringLiteral("txtProject"), index);
    EXPECT_EQ(ui->modalShows(), std::vector<QString>{"frmZoom"});
}

TEST_F(ProjectEditorTest, TheProjectFieldsAreLabelledBlueAndOnlyDescriptionAndCommentsWrap)
{
    gProject->AddNew();
    QWidget* top = Editor().widget();
    const QStringList labels{"Project Name:", "Description:", "Author:", "Latitude:", "Longitude:", "Location:", "Comments:"};
    for (int index = 0; index < labels.size(); ++index) {
        QWidget* box = Editor().txtProject(index);
        QLabel* label = nullptr;
        for (auto* l : top->findChildren<QLabel*>())
            if (l->text() == labels[index])
                label = l;
        ASSERT_NE(label, nullptr) << labels[index].toStdString();
        EXPECT_LT(label->x(), box->x()) << "the label stands left of its box";
        // The label's centre lies within half a box height, plus one pixel, of the box's centre.
        EXPECT_NEAR(label->geometry().center().y(), box->geometry().center().y(), box->height() / 2 + 1);
        EXPECT_EQ(forms::foreColor(box), 0xFF0000) << index;
        // Only Description and Comments are multi-line QPlainTextEdit boxes.
        EXPECT_EQ(qobject_cast<QPlainTextEdit*>(box) != nullptr, index == 1 || index == 6) << index;
    }
    EXPECT_EQ(forms::foreColor(ui->control(Editor(), QStringLiteral("txtScenarioDescription"))), 0xFF0000);
    bool stateLabel = false;
    for (auto* l : top->findChildren<QLabel*>())
        stateLabel = stateLabel || l->text() == "Province/State:";
    EXPECT_TRUE(stateLabel);
    // The grid and the scenario buttons share help context 3512; the description box has 3509.
    EXPECT_EQ(ui->control(Editor(), QStringLiteral("ssGrdProjectScenarios"))->property("HelpContextID").toInt(), 3512);
    EXPECT_EQ(Editor().cmdScenario(0)->property("HelpContextID").toInt(), 3512);
    EXPECT_EQ(ui->control(Editor(), QStringLiteral("txtScenarioDescription"))->property("HelpContextID").toInt(), 3509);
}

TEST_F(ProjectEditorTest, TheToolbarAndScenarioButtonsAsTheWindowOffersThem)
{
    gProject->AddNew();
    const QStringList captions{"&Link Scenario", "&Unlink Scenario", "Close", "Create &Wildlife Scenario",
                               "Create Contaminant &Scenario...", "&Calculations", "&Edit Scenario"};
    for (int index = 0; index < captions.size(); ++index)
        EXPECT_EQ(Editor().cmdScenario(index)->text(), captions[index]);
    auto* toolbar = qobject_cast<forms::Toolbar*>(ui->control(Editor(), QStringLiteral("TB_MDI")));
    const struct {
        const char* key;
        const char* tip;
        bool visible;
    } buttons[] = {{"New", "Add New", true},           {"Open", "Open", true},
                   {"Close", "Close", true},           {"Save", "Save", true},
                   {"Select", "Select Scenario", false}, {"Calculations", "Calculations", true},
                   {"Print", "Print Project Report", true}, {"Help", "Help", true}};
    // Positions must rise in the listed order, with each button preceded by a separator.
    int previous = 0;
    for (const auto& b : buttons) {
        const int position = toolbar->position(QString::fromLatin1(b.key));
        EXPECT_GT(position, previous) << b.key << ": buttons in this order";
        EXPECT_TRUE(toolbar->isSeparator(position - 1)) << b.key;
        EXPECT_EQ(toolbar->toolTip(position), QString::fromLatin1(b.tip));
        EXPECT_EQ(toolbar->buttonVisible(position), b.visible) << b.key;
        previous = position;
    }
    // SetCmd(false) disables Link, Create Wildlife, Create Contaminant and Edit Scenario, leaving
    // Unlink, Close and Calculations enabled.
    gProject->SetCmd(false);
    EXPECT_EQ(ScenarioCommandsEnabled(), (std::vector<bool>{false, true, true, false, false, true, false}));
    EXPECT_FALSE(ui->clickToolbarKey(Editor(), QStringLiteral("Select"))) << "the hidden Select never acts";
    // Open and Calculations on an empty list of linked scenarios ask for one.
    ui->expectBox(QStringLiteral("Please select a scenario..."), forms::vbInformation);
    ui->expectBox(QStringLiteral("Please select a scenario.  "), 0);
    for (const char* key : {"Open", "Calculations", "Print"})
        EXPECT_TRUE(ui->clickToolbarKey(Editor(), QString::fromLatin1(key)));
    ASSERT_TRUE(ui->clickToolbarKey(Editor(), QStringLiteral("Help")));
    // Help opens help context 3522.
    EXPECT_EQ(ui->helpIds(), std::vector<int>{3522});
    // Only Open and Calculations showed boxes; Print and Help added none.
    EXPECT_EQ(ui->boxes().size(), 2u);
    EXPECT_TRUE(Editor().isVisible());
}

} // namespace
} // namespace projecttest
