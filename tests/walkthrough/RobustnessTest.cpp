// The program on the sample database under hostile but realistic use: texts that SQL or a file
// name could take for syntax, pointer files changed behind the program's back, windows closed in
// the middle of an edit, and a database that refuses a write. Nothing typed may be lost, nothing
// may crash, and a save that failed must never be reported as saved.
#include "app/AppInit.h"
#include "app/Globals.h"
#include "model/clsProject.h"
#include "platform/dao/Connection.h"
#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "projects/frmProject.h"
#include "projects/frmProjectList.h"
#include "shell/frmDE_Descriptor.h"
#include "shell/frmDE_Reference.h"
#include "shell/frmMDI.h"
#include "shell/frmSetup.h"
#include "ProgramFixture.h"
#include "support/FormsHarness.h"
#include "support/ProgramState.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {


// Texts that quoting, LIKE patterns, file names or encodings get wrong.
const QString kHostile = QStringLiteral("  Étang d'Ours \"湖\" 100% a_b *[x]; -- drop  ");
const QString kLong = QString(5000, QLatin1Char('x')) + QStringLiteral("'end");

using namespace walktest;

class Robustness : public ProgramTest {
protected:
    // A new project typed into the editor and saved under `file` through the Save dialog.
    void NewProjectSavedAs(const QStringList& texts, const QString& file)
    {
        ASSERT_TRUE(ui.clickToolbar(List(), 2));   // New
        for (int i = 0; i < texts.size(); ++i)
            ui.typeInto(Editor(), QStringLiteral("txtProject"), i, texts[i]);
        ui.onModal(QStringLiteral("frmSearch_File"), [this, file](forms::Form& dialog) {
            ui.typeInto(dialog, QStringLiteral("txtSelectedFile"), file);
            ui.click(dialog, QStringLiteral("cmdControl"), 0);
        });
    }
    // Project > Open... choosing `file` in the dialog.
    void OpenThroughMenu(const QString& file)
    {
        ui.onModal(QStringLiteral("frmSearch_File"), [this, file](forms::Form& dialog) {
            EXPECT_TRUE(ui.choose(dialog, QStringLiteral("FileMain"), file));
            ui.click(dialog, QStringLiteral("cmdControl"), 0);
        });
        ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuProjectOptions"), 1));
    }

};

// Every project box takes quotes, wildcards, brackets, "--", non-ASCII, blanks at both ends and
// 5,000 characters as typed: the row, the pointer file's name and a reopening show them exactly.
TEST_F(Robustness, HostileProjectTextsAreStoredAndReopenedExactly)
{
    StartAsKnownUser(QStringLiteral("o'neil"));
    const QStringList typed = {kHostile, kLong, kHostile, "45.6", "-122.7", kHostile, kLong + "\r\n" + kHostile};
    NewProjectSavedAs(typed, QStringLiteral("Étang d'Ours 湖 100%"));
    ui.expectBox(kSaved, forms::vbInformation);
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Close")));
    const QString file = QStringLiteral("Étang d'Ours 湖 100%.PEV");
    EXPECT_TRUE(QFile::exists(ProjectFolder("o'neil") + "/" + file));
    ASSERT_EQ(Count("SELECT count(*) FROM tblProject"), 1);
    EXPECT_EQ(db.scalar("SELECT Name FROM tblProject"), kHostile);
    EXPECT_EQ(db.scalar("SELECT Purpose FROM tblProject"), kLong);
    EXPECT_EQ(db.scalar("SELECT FileName FROM tblProject"), file);

    ui.processEvents();
    OpenThroughMenu(file);
    ASSERT_TRUE(Editor().isVisible());
    for (int i : {0, 1, 2, 5})
        EXPECT_EQ(forms::ControlText(Editor().txtProject(i)), typed[i]) << i;
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Close")));
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 1);
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

// A pointer file changed or removed outside the program after the dialog listed it, one naming
// a key that has no row, and the user's project folder removed: no crash, no project switched
// behind the user's back, and no row written for a project that is not there.
TEST_F(Robustness, PointerFilesChangedOutsideTheProgram)
{
    StartAsKnownUser(QStringLiteral("ann"));
    NewProjectSavedAs({QStringLiteral("Marsh")}, QStringLiteral("Marsh"));
    ui.expectBox(kSaved, forms::vbInformation);
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Close")));
    const QString folder = ProjectFolder("ann");

    // A file naming a key without a row: said once, and no editor opens to take typing.
    {
        QFile ghost(folder + "/Ghost.PEV");
        ASSERT_TRUE(ghost.open(QIODevice::WriteOnly));
        ghost.write("Project ID: 9999, Project Name: Ghost, Project Author: x, Project Purpose: y, Date last modified: 1/1/2020,\r\n");
    }
    ui.processEvents();
    ui.expectBox(QStringLiteral("The project of the file ") + folder + QStringLiteral("/Ghost.PEV is not in the database. Nothing was opened."),
                 forms::vbExclamation);
    OpenThroughMenu(QStringLiteral("Ghost.PEV"));
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 1);
    EXPECT_EQ(db.scalar("SELECT Name FROM tblProject"), "Marsh");

    // Garbage in the file, then the file removed: the Open dialog stays usable.
    {
        QFile garbage(folder + "/Marsh.PEV");
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
        garbage.write("\xff\xfe not a pointer line");
    }
    ui.onModal(QStringLiteral("frmSearch_File"), [this, folder](forms::Form& dialog) {
        ui.choose(dialog, QStringLiteral("FileMain"), QStringLiteral("Marsh.PEV"));
        QFile::remove(folder + "/Marsh.PEV");
        ui.click(dialog, QStringLiteral("cmdControl"), 1);   // Cancel
    });
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuProjectOptions"), 1));
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 1);

    // The whole project folder removed: the new project's row is stored and the pointer file that
    // cannot be written is reported in one box (never as saved).
    QDir(folder).removeRecursively();
    ui.processEvents();
    NewProjectSavedAs({QStringLiteral("After removal")}, QStringLiteral("After"));
    ui.expectBox(QStringLiteral("Error in routine cProject.Save\r\n\r\nThe project was saved in the database, but its "
                                "file could not be written:\r\n")
                     + folder + QStringLiteral("/After.PEV\r\nPath not found\r\n76"),
                 forms::vbCritical);
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Close")));
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject WHERE Name = 'After removal'"), 1);
}

// Another program holds a write transaction on the database while the user saves: an error
// box, no "saved" box, no row; once the other program lets go the same save succeeds.
TEST_F(Robustness, SaveWhileTheDatabaseIsLockedIsReportedAndLeavesTheProgramUsable)
{
    StartAsKnownUser(QStringLiteral("ann"));
    OtherProgram other(db.dbPath());
    ASSERT_TRUE(other.hold());

    NewProjectSavedAs({QStringLiteral("Locked out")}, QStringLiteral("Locked"));
    ui.expectBoxStartingWith(QStringLiteral("Error in routine cProject.Save"), forms::vbCritical);
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
    for (const auto& box : ui.boxes())
        EXPECT_NE(box.prompt, kSaved);
    EXPECT_FALSE(QFile::exists(ProjectFolder("ann") + "/Locked.PEV"));

    other.release();
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 0);

    // The typed project is still there and saves now.
    EXPECT_EQ(forms::ControlText(Editor().txtProject(0)), "Locked out");
    ui.onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) {
        ui.typeInto(dialog, QStringLiteral("txtSelectedFile"), QStringLiteral("Locked"));
        ui.click(dialog, QStringLiteral("cmdControl"), 0);
    });
    ui.expectBox(kSaved, forms::vbInformation);
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject WHERE Name = 'Locked out'"), 1);
    EXPECT_TRUE(QFile::exists(ProjectFolder("ann") + "/Locked.PEV"));
}

// The project editor closed with its title-bar box in the middle of an edit saves what was
// typed (closing saves); File > Exit closes it the same way, so what was typed since is saved too.
TEST_F(Robustness, ClosingInTheMiddleOfAnEdit)
{
    StartAsKnownUser(QStringLiteral("ann"));
    NewProjectSavedAs({QStringLiteral("Fen")}, QStringLiteral("Fen"));
    ui.expectBox(kSaved, forms::vbInformation);
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
    ui.typeInto(Editor(), QStringLiteral("txtProject"), 6, kHostile);
    ui.closeWindow(Editor());
    EXPECT_FALSE(Editor().isLoaded());
    EXPECT_EQ(db.scalar("SELECT Comments FROM tblProject WHERE Name = 'Fen'"), kHostile);

    ui.processEvents();
    OpenThroughMenu(QStringLiteral("Fen.PEV"));
    ASSERT_TRUE(Editor().isVisible());
    ui.typeInto(Editor(), QStringLiteral("txtProject"), 6, QStringLiteral("written on exit"));
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuExit")));
    EXPECT_TRUE(ui.endCalled());
    EXPECT_FALSE(Editor().isLoaded());
    EXPECT_EQ(db.scalar("SELECT Comments FROM tblProject WHERE Name = 'Fen'"), QStringLiteral("written on exit"));
}

// The main window closed with its title-bar box while a saved project is being edited: closing
// saves it, as closing the editor does. A new project never saved asks for its file name; the
// user's Cancel writes nothing.
TEST_F(Robustness, ClosingTheMainWindowInTheMiddleOfAnEdit)
{
    StartAsKnownUser(QStringLiteral("ann"));
    NewProjectSavedAs({QStringLiteral("Bog")}, QStringLiteral("Bog"));
    ui.expectBox(kSaved, forms::vbInformation);
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
    ui.typeInto(Editor(), QStringLiteral("txtProject"), 5, kHostile);
    ui.closeWindow(Main());
    ui.processEvents();
    EXPECT_FALSE(Editor().isLoaded());
    EXPECT_EQ(db.scalar("SELECT Location FROM tblProject WHERE Name = 'Bog'"), kHostile);

    apptest::StopProgram();
    ASSERT_TRUE(AppInit::Main());
    ui.processEvents();
    ASSERT_TRUE(ui.clickToolbar(List(), 2));   // New
    ui.typeInto(Editor(), QStringLiteral("txtProject"), 0, QStringLiteral("Not kept"));
    ui.onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) {
        ui.click(dialog, QStringLiteral("cmdControl"), 1);   // Cancel
    });
    ui.closeWindow(Main());
    ui.processEvents();
    EXPECT_EQ(ui.modalShows().size(), 2u);   // "Bog" saved, then the name asked for on closing
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 1);
}

// Deleting a project or adding a default comment while another program holds the database:
// an error box, the pointer file and the typed comment kept, and both work once it lets go.
TEST_F(Robustness, DeleteAndCommentWhileTheDatabaseIsLocked)
{
    StartAsKnownUser(QStringLiteral("ann"));
    NewProjectSavedAs({QStringLiteral("Pond")}, QStringLiteral("Pond"));
    ui.expectBox(kSaved, forms::vbInformation);
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Close")));
    ui.processEvents();
    const QString pointer = ProjectFolder("ann") + "/Pond.PEV";

    OtherProgram other(db.dbPath());
    ASSERT_TRUE(other.hold());
    auto* grid = qobject_cast<forms::Grid*>(ui.control(List(), QStringLiteral("ssGrdMain")));
    grid->setCurrentRow(0);
    ui.expectBox(QStringLiteral("Are you sure you want to delete this record ?"), forms::vbQuestion, forms::vbYes);
    ui.expectBox(QStringLiteral("3218\r\nCould not update; currently locked.\r\nError in frmProjectList.ssGrdMain_KeyDown"),
                 forms::vbCritical);
    QTest::keyClick(grid->view(), Qt::Key_Delete);
    EXPECT_TRUE(QFile::exists(pointer));

    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuIniSetup")));
    ASSERT_TRUE(ui.selectTab(forms::Default<frmSetup>(), QStringLiteral("ssTabSetup"), frmSetup::TabComments));
    ui.typeInto(forms::Default<frmSetup>(), QStringLiteral("txtComment"), kLong);
    ui.expectBox(QStringLiteral("Error in routine cmdAdd_Click\r\n\r\nCould not update; currently locked.\r\n3218"),
                 forms::vbCritical);
    ASSERT_TRUE(ui.click(forms::Default<frmSetup>(), QStringLiteral("cmdAdd")));
    EXPECT_EQ(forms::ControlText(ui.control(forms::Default<frmSetup>(), QStringLiteral("txtComment"))), kLong);

    other.release();
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject"), 1);
    ASSERT_TRUE(ui.click(forms::Default<frmSetup>(), QStringLiteral("cmdAdd")));
    EXPECT_EQ(Count("SELECT count(*) FROM tblComments WHERE Comment = " + QString(kLong).replace("'", "''").prepend('\'').append('\'')), 1);
    ASSERT_TRUE(ui.clickToolbar(forms::Default<frmSetup>(), 8));
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

// The reference editor stores hostile texts exactly; with the database held by another program
// its Save reports the failure, and closing it then keeps nothing half-written.
TEST_F(Robustness, ReferenceEditorWithHostileTextsAndALockedDatabase)
{
    StartAsKnownUser(QStringLiteral("ann"));
    db.exec(QStringLiteral("INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title,"
                           " fldRef_Source, DataSourceID) VALUES (9001, 'Old', '1990', 'T', 'S', 1)"));
    auto& editor = forms::Default<frmDE_Reference>();
    editor.Filter(9001, QStringLiteral("Read"), QString(), QString());
    editor.Show(forms::vbModeless);
    ASSERT_TRUE(editor.isVisible());
    ui.typeInto(editor, QStringLiteral("txtFields"), 0, kHostile);
    ui.typeInto(editor, QStringLiteral("txtFields"), 2, kLong);
    ASSERT_TRUE(ui.clickToolbar(editor, 4));   // Save
    EXPECT_EQ(db.scalar("SELECT fldRef_Author FROM tblReferences WHERE ReferenceID = 9001"), kHostile);
    EXPECT_EQ(db.scalar("SELECT fldRef_Title FROM tblReferences WHERE ReferenceID = 9001"), kLong);

    OtherProgram other(db.dbPath());
    ASSERT_TRUE(other.hold());
    ui.typeInto(editor, QStringLiteral("txtFields"), 0, QStringLiteral("Locked out"));
    ui.expectBox(QStringLiteral("Error in routine frmDE_Reference.TB_MDI_ButtonClick\r\n\r\n"
                                "Could not update; currently locked.\r\n3218"),
                 forms::vbCritical);
    ASSERT_TRUE(ui.clickToolbar(editor, 4));
    ui.expectBox(QStringLiteral("Error in routine dcReference\r\n\r\nCould not update; currently locked.\r\n3218"),
                 forms::vbCritical);
    ui.closeWindow(editor);   // the write on closing fails in the same way, and says so
    ui.processEvents();
    other.release();
    EXPECT_EQ(db.scalar("SELECT fldRef_Author FROM tblReferences WHERE ReferenceID = 9001"), kHostile);
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

// A pointer file renamed outside the program to another letter case opens its project, and the
// next save writes that same file (no second file in the other case).
TEST_F(Robustness, PointerFileInAnotherLetterCase)
{
    StartAsKnownUser(QStringLiteral("ann"));
    NewProjectSavedAs({QStringLiteral("Reed bed")}, QStringLiteral("Reed"));
    ui.expectBox(kSaved, forms::vbInformation);
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Close")));
    const QString folder = ProjectFolder("ann");
    ASSERT_TRUE(QFile::rename(folder + "/Reed.PEV", folder + "/reed.pev"));

    ui.processEvents();
    OpenThroughMenu(QStringLiteral("reed.pev"));
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(forms::ControlText(Editor().txtProject(0)), "Reed bed");
    ui.typeInto(Editor(), QStringLiteral("txtProject"), 0, QStringLiteral("Reed bed 2"));
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Close")));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"reed.pev"});
    EXPECT_EQ(Count("SELECT count(*) FROM tblProject WHERE Name = 'Reed bed 2'"), 1);
}

// The lookup-table editor (its tab switched on, as nothing in the program does yet) while another
// program holds the database: New refused with an error box leaves the window browsing; a new
// row with hostile texts whose Save is refused stays pending with what was typed, and the same
// Save stores it exactly once the database is free.
TEST_F(Robustness, LookupTableRowSavedWhileTheDatabaseIsLocked)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuIniSetup")));
    auto& setup = forms::Default<frmSetup>();
    qobject_cast<forms::TabControl*>(ui.control(setup, QStringLiteral("ssTabSetup")))
        ->setTabEnabled(frmSetup::TabTables, true);
    ASSERT_TRUE(ui.selectTab(setup, QStringLiteral("ssTabSetup"), frmSetup::TabTables));
    ASSERT_TRUE(ui.choose(setup, QStringLiteral("LstTables"), QStringLiteral("Habitat Type")));
    ASSERT_EQ(Count("SELECT max(HabitatTypeID) FROM tblHabitatType"), 9);

    OtherProgram other(db.dbPath());
    ASSERT_TRUE(other.hold());
    const QString locked = QStringLiteral("Error in routine \r\n\r\nCould not update; currently locked.\r\n3218");
    auto* save = qobject_cast<QPushButton*>(ui.control(setup, QStringLiteral("cmdTables"), 2));
    // New while the database is held: an error box, and the window stays browsing.
    ui.expectBox(locked, forms::vbCritical);
    ASSERT_TRUE(ui.click(setup, QStringLiteral("cmdTables"), 0));
    EXPECT_FALSE(save->isEnabled());

    // Begun while free, saved while held: an error box, the row stays pending with what was typed.
    other.release();
    ASSERT_TRUE(ui.click(setup, QStringLiteral("cmdTables"), 0));   // New
    ASSERT_TRUE(save->isEnabled());
    ui.typeInto(setup, QStringLiteral("txtFields"), 2, kHostile);
    ui.typeInto(setup, QStringLiteral("txtFields"), 3, kLong);
    ASSERT_TRUE(other.hold());
    ui.expectBox(locked, forms::vbCritical);
    ASSERT_TRUE(ui.click(setup, QStringLiteral("cmdTables"), 2));   // Save
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(forms::ControlText(ui.control(setup, QStringLiteral("txtFields"), 2)), kHostile);

    other.release();
    ASSERT_TRUE(ui.click(setup, QStringLiteral("cmdTables"), 2));   // Save again
    const QString stored = QStringLiteral(" FROM tblHabitatType WHERE HabitatTypeID > 9");
    EXPECT_EQ(Count("SELECT count(*)" + stored + " AND Type IS NOT NULL"), 1);
    EXPECT_EQ(db.scalar("SELECT Type" + stored + " AND Type IS NOT NULL"), kHostile);
    EXPECT_EQ(db.scalar("SELECT Description" + stored + " AND Type IS NOT NULL"), kLong);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

// A new row whose store is refused while another program holds the database began with an empty
// row (so that its key was readable) whose removal is refused the same way: it is removed as soon
// as the program next reaches the database, so no empty row stays behind.
TEST_F(Robustness, ARefusedNewRowLeavesNoEmptyRow)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuIniSetup")));
    auto& setup = forms::Default<frmSetup>();
    qobject_cast<forms::TabControl*>(ui.control(setup, QStringLiteral("ssTabSetup")))
        ->setTabEnabled(frmSetup::TabTables, true);
    ASSERT_TRUE(ui.selectTab(setup, QStringLiteral("ssTabSetup"), frmSetup::TabTables));
    ASSERT_TRUE(ui.choose(setup, QStringLiteral("LstTables"), QStringLiteral("Habitat Type")));
    ASSERT_TRUE(ui.click(setup, QStringLiteral("cmdTables"), 0));   // New
    ui.typeInto(setup, QStringLiteral("txtFields"), 2, QStringLiteral("Fen"));
    ui.typeInto(setup, QStringLiteral("txtFields"), 3, QStringLiteral("Peat"));
    OtherProgram other(db.dbPath());
    ASSERT_TRUE(other.hold());
    ui.expectBoxStartingWith(QStringLiteral("Error in routine "), forms::vbCritical);
    ASSERT_TRUE(ui.click(setup, QStringLiteral("cmdTables"), 2));   // Save
    other.release();
    ASSERT_TRUE(ui.click(setup, QStringLiteral("cmdTables"), 3));   // Cancel
    ASSERT_TRUE(ui.choose(setup, QStringLiteral("LstTables"), QStringLiteral("Food Group")));
    EXPECT_EQ(Count("SELECT count(*) FROM tblHabitatType WHERE Type IS NULL"), 0);
}

// The descriptor editor: a new descriptor whose Save is refused while another program holds the
// database stays pending with what was typed; the next Save stores it as a new row and leaves
// every existing descriptor as it was (it used to write the new texts over the current row).
TEST_F(Robustness, DescriptorSavedWhileTheDatabaseIsLocked)
{
    StartAsKnownUser(QStringLiteral("ann"));
    const QString all = QStringLiteral("SELECT group_concat(row, '|') FROM (SELECT fldDescriptor || '/'"
                                       " || ifnull(fldUnits, '') AS row FROM tblDescriptor ORDER BY DescriptorID)");
    const QString before = db.scalar(all);
    const int rows = Count("SELECT count(*) FROM tblDescriptor");
    auto& w = forms::Default<frmDE_Descriptor>();
    w.Show(forms::vbModeless);
    auto* save = qobject_cast<QPushButton*>(ui.control(w, QStringLiteral("cmdControl"), 1));
    OtherProgram other(db.dbPath());

    // New refused: the window stays browsing (a Save would have written over the current row).
    ASSERT_TRUE(other.hold());
    ui.expectBoxStartingWith(QStringLiteral("Error in routine cmdControl_Click"), forms::vbCritical);
    ASSERT_TRUE(ui.click(w, QStringLiteral("cmdControl"), 0));
    EXPECT_FALSE(save->isEnabled());
    other.release();

    ASSERT_TRUE(ui.click(w, QStringLiteral("cmdControl"), 0));   // New
    ui.typeInto(w, QStringLiteral("txtFields"), 0, kHostile);
    ui.typeInto(w, QStringLiteral("txtFields"), 1, QStringLiteral("µg/kg"));
    ASSERT_TRUE(other.hold());
    ui.expectBoxStartingWith(QStringLiteral("Error in routine cmdControl_Click"), forms::vbCritical);
    ASSERT_TRUE(ui.click(w, QStringLiteral("cmdControl"), 1));   // Save
    other.release();
    EXPECT_EQ(forms::ControlText(ui.control(w, QStringLiteral("txtFields"), 0)), kHostile);

    ASSERT_TRUE(ui.click(w, QStringLiteral("cmdControl"), 1));   // Save again
    EXPECT_EQ(Count("SELECT count(*) FROM tblDescriptor WHERE fldDescriptor = " + QString(kHostile).replace("'", "''").prepend('\'').append('\'')), 1);
    EXPECT_TRUE(db.scalar(all).startsWith(before)) << db.scalar(all).toStdString();   // none overwritten
    // (The empty row the refused beginning leaves is the data layer's: see the disabled test.)
    EXPECT_EQ(Count("SELECT count(*) FROM tblDescriptor WHERE fldDescriptor IS NOT NULL"), rows + 1);
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

// The database file moved away or replaced while the program runs: a save would go on
// "successfully" into a file nobody opens again. The first save says so in plain words, no save
// writes anything, and later saves do not repeat the box.
void SaveAfterTheDatabaseFileWent(tovtest::FormsHarness& ui, tovtest::TestDatabase& db, bool replaced)
{
    const QString path = db.dbPath();
    const QString elsewhere = path + QStringLiteral(".elsewhere");
    auto& w = forms::Default<frmDE_Descriptor>();
    w.Show(forms::vbModeless);
    ASSERT_TRUE(ui.click(w, QStringLiteral("cmdControl"), 0));   // New
    ui.typeInto(w, QStringLiteral("txtFields"), 0, QStringLiteral("Never stored"));

    if (replaced) {
        ASSERT_TRUE(QFile::copy(path, elsewhere));
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::rename(elsewhere, path));
    } else {
        ASSERT_TRUE(QFile::rename(path, elsewhere));
    }
    const QString lost = QStringLiteral("The database file ") + gDBPath
                         + QStringLiteral(" was moved, deleted or replaced while the program was running; nothing more can be saved.");
    ui.expectBox(lost, forms::vbCritical);
    ASSERT_TRUE(ui.click(w, QStringLiteral("cmdControl"), 1));   // Save
    EXPECT_EQ(ui.pendingBoxes(), 0);
    const size_t boxes = ui.boxes().size();
    ASSERT_TRUE(ui.click(w, QStringLiteral("cmdControl"), 1));   // Save again: refused, said once
    EXPECT_EQ(ui.boxes().size(), boxes);
    w.Unload();
    dao::Connection::CloseAll();
    if (!replaced) {
        ASSERT_TRUE(QFile::rename(elsewhere, path));
    }
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblDescriptor WHERE fldDescriptor = 'Never stored'"), "0");
}

TEST_F(Robustness, ADatabaseFileMovedWhileRunningTakesNoMoreSaves)
{
    StartAsKnownUser(QStringLiteral("ann"));
    SaveAfterTheDatabaseFileWent(ui, db, false);
}

TEST_F(Robustness, ADatabaseFileReplacedWhileRunningTakesNoMoreSaves)
{
    StartAsKnownUser(QStringLiteral("ann"));
    SaveAfterTheDatabaseFileWent(ui, db, true);
}

} // namespace
