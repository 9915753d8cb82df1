// The system setup window: load, the paths and user fields written back on closing, default
// comments, browse buttons, help ids per tab.
#include "SetupFixture.h"

#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "shell/frmSetup.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using setuptest::kUserID;

namespace {

// Fixture for the setup window. It adds three comment rows: two under key 5 (the fixture's user)
// and one under key 9. Tests can then tell this user's comments apart from another user's.
class SetupWindow : public setuptest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The key 9 row never shows in the grid. It still counts in whole-table totals, which is
        // why the Add test expects 3 plus the added texts.
        db.exec(QStringLiteral("INSERT INTO tblComments (UserID, Comment) VALUES (5, 'Rationale'), (9, 'Not mine'),"
                               " (5, 'Quality');"));
    }

    // Shows the shared frmSetup instance without waiting and returns it. Calling it again after
    // the window is closed loads the window afresh, and EachLoadReadsTheStoredSettingsAgain
    // depends on that.
    frmSetup& shown()
    {
        auto& w = forms::Default<frmSetup>();
        w.Show(forms::vbModeless);
        return w;
    }

    // Index into the "Path" control array: 0 database file, 1 export, 2 project, 3 scenario, 4
    // report, in the order of the paths list in the load test.
    QLineEdit* path(int index) { return ctl<QLineEdit>(forms::Default<frmSetup>(), "Path", index); }
    forms::Grid* grid(const char* name) { return ctl<forms::Grid>(forms::Default<frmSetup>(), name); }
    // Reads one column of row 5 straight from the database, not from the window. The column name
    // is pasted into the SQL unquoted, so only literal column names are passed.
    QString userColumn(const char* column) const
    {
        return db.scalar(QStringLiteral("SELECT %1 FROM tblUser WHERE UserID = 5").arg(QLatin1String(column)));
    }
};

TEST_F(SetupWindow, LoadShowsTheUsersSettingsWithTheTableTabSwitchedOff)
{
    auto& w = shown();
    EXPECT_EQ(w.Caption(), "System Setup");
    auto* tabs = ctl<forms::TabControl>(w, "ssTabSetup");
    // The captions keep their padding spaces, and each is compared exactly.
    const QStringList captions = {"General Setup", "Comments Setup", "     User Setup    ", "       Reports Setup    ",
                                  "Table Setup"};
    ASSERT_EQ(tabs->Tabs(), captions.size());
    for (int i = 0; i < tabs->Tabs(); ++i)
        EXPECT_EQ(tabs->TabCaption(i), captions[i]);
    // The window opens on the first tab. Tab 4 ("Table Setup") is disabled, and the harness
    // refuses to select a disabled tab.
    EXPECT_EQ(tabs->Tab(), 0);
    EXPECT_FALSE(tabs->TabEnabled(4));
    EXPECT_FALSE(ui.selectTab(w, "ssTabSetup", 4));

    // Buttons sit at the even positions 2 to 10. The odd positions 1, 3, 5, 7 and 9 must be
    // separators, and the bar's count must be exactly 10.
    expectToolbar(w, {{2, "New"}, {4, "Save"}, {6, "Select"}, {8, "Close"}, {10, "Help"}});

    const QStringList paths = {"/opt/App/TOV.mdb", "/opt/App/Export", "/opt/App/jdoe/Project",
                               "/opt/App/jdoe/Scenario", "/opt/App/jdoe/Report"};
    const QStringList labels = {"Database Path and File Name:", "Export Path:", "Project File(s) Path:",
                                "Scenario File(s) Path:", "Report File(s):"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(path(i)->text(), paths[i]);
        EXPECT_EQ(ctl<QLabel>(w, "lblPath", i)->text(), labels[i]);
        EXPECT_EQ(ctl<QPushButton>(w, "cmdPath", i)->text(), "...");
    }
    EXPECT_EQ(ctl<QPushButton>(w, "cmdAdd")->text(), "Add");

    forms::Grid* comments = grid("ssGrdMain");
    // The key 9 row seeded in SetUp is left out.
    ASSERT_EQ(comments->Rows(), 2);   // only this user's comments
    EXPECT_EQ(comments->CellText(0, 0), "Rationale");
    EXPECT_EQ(comments->CellText(1, 0), "Quality");
    EXPECT_EQ(comments->Columns(0).Caption(), "Comment");
    EXPECT_EQ(comments->Columns(0).Width(), 8175);

    // Caption and column of tblUser of each column of the user's two grids, in order.
    const std::vector<std::pair<QString, QString>> userColumns = {
        {"User Name", "Name"},       {"Organization", "Department"}, {"Address", "Address"},
        {"City", "City"},            {"Postal Code", "PostalCode"},  {"Province/State", "Province"},
        {"Country", "Country"},      {"E-mail Address", "EMail"},    {"Phone", "Phone"},
        {"Fax", "Fax"}};
    const std::vector<std::pair<QString, QString>> reportColumns = {{"Report Header1", "ReportHeader1"},
                                                                    {"Report Header2", "ReportHeader2"}};
    // Each pair couples a grid name with the expected (caption, DataField) list. The loop checks
    // both grids the same way.
    for (const auto& [name, columns] : {std::pair{"ssGrdUser", userColumns}, std::pair{"ssGrdReport", reportColumns}}) {
        SCOPED_TRACE(name);
        forms::Grid* g = grid(name);
        ASSERT_EQ(g->ColumnCount(), static_cast<int>(columns.size()));
        for (int c = 0; c < g->ColumnCount(); ++c) {
            EXPECT_EQ(g->Columns(c).Caption(), columns[c].first);
            EXPECT_EQ(g->Columns(c).DataField(), columns[c].second);
        }
        // Each of the two grids is bound to a single row: the current user's row in tblUser.
        EXPECT_EQ(g->Rows(), 1);
    }
    forms::Grid* user = grid("ssGrdUser");
    EXPECT_EQ(user->Caption(), "User Information");
    EXPECT_EQ(user->CellText(0, 0), "Jane Doe");
    // Column 3 is "City" in the userColumns order above.
    EXPECT_EQ(user->CellText(0, 3), "Halifax");
    EXPECT_EQ(grid("ssGrdReport")->CellText(0, 0), "Lake Study");
    EXPECT_EQ(grid("ssGrdReport")->CellText(0, 1), "Draft");
}

// Every load reads the user's row and comments afresh.
TEST_F(SetupWindow, EachLoadReadsTheStoredSettingsAgain)
{
    auto& w = shown();
    // Position 8 is Close. It unloads the window, so the next shown() runs the load again.
    EXPECT_TRUE(ui.clickToolbar(w, 8));
    // The row and the comments change behind the closed window. The reload must show the new
    // report path and 2 + 1 = 3 comments.
    db.exec("UPDATE tblUser SET PathReport = '/srv/Reports' WHERE UserID = 5;"
            "INSERT INTO tblComments (UserID, Comment) VALUES (5, 'Assumptions');");
    shown();
    EXPECT_EQ(path(4)->text(), "/srv/Reports");
    EXPECT_EQ(grid("ssGrdMain")->Rows(), 3);
}

// New (2) and Select (6) do nothing: the window stays, nothing is written, no box.
TEST_F(SetupWindow, NewAndSelectDoNothing)
{
    auto& w = shown();
    // Edits the export box so that any write-back would show in the database.
    ui.typeInto(w, "Path", 1, "/changed/Export");
    for (int position : {2, 6}) {
        EXPECT_TRUE(ui.clickToolbar(w, position));
        EXPECT_TRUE(w.isVisible());
    }
    // The row keeps the old export path, so neither button wrote the window's values back.
    EXPECT_EQ(userColumn("PathExport"), "/opt/App/Export");
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_TRUE(ui.helpIds().empty());
}

TEST_F(SetupWindow, HelpIdComesOnlyFromTabClicks)
{
    auto& w = shown();
    // Help before any tab click records topic 0.
    EXPECT_TRUE(ui.clickToolbar(w, 10));
    for (int tab : {1, 2, 3, 0}) {
        ASSERT_TRUE(ui.selectTab(w, "ssTabSetup", tab));
        EXPECT_TRUE(ui.clickToolbar(w, 10));
    }
    // After the first 0, each tab click sets the topic to 4001 plus the tab index. Tab 1 gives
    // 4002, tab 2 gives 4003, tab 3 gives 4004 and tab 0 gives 4001.
    EXPECT_EQ(ui.helpIds(), (std::vector<int>{0, 4002, 4003, 4004, 4001}));
    EXPECT_TRUE(w.isLoaded());

    // A click on the "Table Setup" tab (when it is on) leaves the topic as it was.
    ASSERT_TRUE(ui.selectTab(w, "ssTabSetup", 2));
    // The tab is switched on directly through the control, because it starts disabled.
    ctl<forms::TabControl>(w, "ssTabSetup")->setTabEnabled(frmSetup::TabTables, true);
    ASSERT_TRUE(ui.selectTab(w, "ssTabSetup", frmSetup::TabTables));
    EXPECT_TRUE(ui.clickToolbar(w, 10));
    // Still the topic set by the tab-2 click just before.
    EXPECT_EQ(ui.helpIds().back(), 4003);
}

// Save and Close both close the window, and the data controls store the edited path and the
// user's details in the user's row. Save leaves the running program on its database.
TEST_F(SetupWindow, EditsAreWrittenToTheUsersRowWhenTheWindowCloses)
{
    // A scratch folder that exists for the whole test, so that each pass can create a real project
    // folder.
    QTemporaryDir folders;
    for (int position : {4, 8}) {
        SCOPED_TRACE(position);
        // Remembers the open database handle and path. The test can then show that writing a new
        // database path into the row does not switch the running program.
        const auto openDb = gDB;
        const QString openPath = gDBPath;
        auto& w = shown();
        // Save takes only a folder that exists.
        const QString project = folders.path() + QStringLiteral("/Projects %1").arg(position);
        ASSERT_TRUE(QDir().mkpath(project));
        ui.typeInto(w, "Path", 2, project);
        // This database path does not exist, yet it is still written to the row unchecked.
        ui.typeInto(w, "Path", 0, "/elsewhere/Other.mdb");
        // Sets the City cell of the grid's only row, the user's row.
        grid("ssGrdUser")->Columns("City").setValue(vb::Variant(QStringLiteral("Ottawa %1").arg(position)));
        grid("ssGrdReport")->Columns("ReportHeader2").setValue(vb::Variant(QStringLiteral("Final")));

        EXPECT_TRUE(ui.clickToolbar(w, position));
        // Save (4) and Close (8) both leave the window unloaded.
        EXPECT_FALSE(w.isLoaded());
        EXPECT_EQ(userColumn("PathProject"), project);
        EXPECT_EQ(userColumn("City"), QStringLiteral("Ottawa %1").arg(position));
        EXPECT_EQ(userColumn("ReportHeader2"), "Final");
        EXPECT_EQ(userColumn("PathDatabase"), "/elsewhere/Other.mdb");
        EXPECT_EQ(gDBPath, openPath);
        EXPECT_EQ(gDB, openDb);
        // Still one row in tblUser, so closing updated the existing row rather than adding one.
        EXPECT_EQ(count("SELECT count(*) FROM tblUser"), 1);
    }
}

TEST_F(SetupWindow, UserAndReportGridsNeverAddOrDeleteRows)
{
    shown();
    for (const char* name : {"ssGrdUser", "ssGrdReport"}) {
        EXPECT_FALSE(grid(name)->AllowAddNew()) << name;
        EXPECT_FALSE(grid(name)->AllowDelete()) << name;
    }
}

// A failing load is reported under the load's name; the window still opens.
TEST_F(SetupWindow, LoadFailureIsReported)
{
    // Points the program at a file that does not exist, so the load fails. The expected box is
    // registered before shown() because it appears while the window loads.
    gDBPath = db.folder() + QStringLiteral("/Missing.mdb");
    ui.expectBoxStartingWith("Error in routine Form_Load\r\n\r\n", forms::vbCritical);
    auto& w = shown();
    EXPECT_TRUE(w.isVisible());
    // The user's row was never read, so the database path box stays empty.
    EXPECT_EQ(path(0)->text(), "");
}

TEST_F(SetupWindow, UserNameWithApostropheFindsItsRow)
{
    // The doubled quote stores the name O'Brien. The gUserName set below differs from it in letter
    // case, and the user ID is set as well.
    db.exec("INSERT INTO tblUser (UserID, User, PathProject) VALUES (6, 'O''Brien', '/home/obrien/Project');");
    gUserName = "o'brien";
    gUserID = 6;
    shown();
    EXPECT_EQ(path(2)->text(), "/home/obrien/Project");
}

TEST_F(SetupWindow, AddStoresTheTypedCommentUnderTheUsersKey)
{
    auto& w = shown();
    // The texts include apostrophes, a percent sign, SQL-like punctuation and an empty string.
    // Each one must be stored exactly as typed, the empty one as its own row.
    const QStringList texts = {"Check units", "O'Neil's note", "100% of 'x' -- ; drop", ""};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        ui.typeInto(w, "txtComment", text);
        EXPECT_TRUE(ui.click(w, "cmdAdd"));
        // Ordering by CommentID descending picks the row just added.
        EXPECT_EQ(db.scalar("SELECT UserID FROM tblComments ORDER BY CommentID DESC LIMIT 1").toInt(), kUserID);
        EXPECT_EQ(db.scalar("SELECT Comment FROM tblComments ORDER BY CommentID DESC LIMIT 1"), text);
        // The text box is cleared after every Add.
        EXPECT_EQ(ctl<QLineEdit>(w, "txtComment")->text(), "");
    }
    forms::Grid* comments = grid("ssGrdMain");
    // 2 existing rows plus 4 added gives 6. Row 3 is the second added text, because rows 0 and 1
    // are the seeded comments.
    ASSERT_EQ(comments->Rows(), 2 + texts.size());
    EXPECT_EQ(comments->CellText(3, 0), "O'Neil's note");
    // 3 seeded rows (key 9's included) plus 4 added gives 7.
    EXPECT_EQ(count("SELECT count(*) FROM tblComments"), 3 + texts.size());
}

TEST_F(SetupWindow, CommentsTypedIntoTheGridCarryTheUsersKey)
{
    auto& w = shown();
    forms::Grid* comments = grid("ssGrdMain");
    // Changes the first row, "Rationale", and commits it with Update before moving away.
    comments->setCurrentRow(0);
    comments->Columns(0).setValue(vb::Variant(QStringLiteral("Rationale, edited")));
    ASSERT_TRUE(comments->Update());
    // The empty row at the end: typing there adds a comment.
    comments->view()->setCurrentIndex(comments->view()->model()->index(comments->Rows(), 0));
    comments->Columns(0).setValue(vb::Variant(QStringLiteral("Typed in the grid")));
    // Close (8) stores the value still pending in the new row.
    EXPECT_TRUE(ui.clickToolbar(w, 8));

    EXPECT_EQ(db.scalar("SELECT UserID FROM tblComments WHERE Comment = 'Rationale, edited'").toInt(), kUserID);
    EXPECT_EQ(db.scalar("SELECT UserID FROM tblComments WHERE Comment = 'Typed in the grid'").toInt(), kUserID);
    // Rationale (edited), Quality and the typed row give 3 rows under key 5.
    EXPECT_EQ(count("SELECT count(*) FROM tblComments WHERE UserID = 5"), 3);
}

// Indexes 0 and 1 choose a file with the database file dialog; the chosen path keeps its case.
TEST_F(SetupWindow, FileBrowseKeepsTheChosenPathOrTheBoxOnCancel)
{
    auto& w = shown();
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        const QString before = path(index)->text();
        // No answer stands for Cancel in the dialog, so the box must keep its text.
        ui.expectFileDialog(std::nullopt);
        EXPECT_TRUE(ui.click(w, "cmdPath", index));
        EXPECT_EQ(path(index)->text(), before);

        ui.expectFileDialog(QStringLiteral("/Data/Mixed Case/Lake.mdb"));
        EXPECT_TRUE(ui.click(w, "cmdPath", index));
        EXPECT_EQ(path(index)->text(), "/Data/Mixed Case/Lake.mdb");
    }
    // Two indexes times two clicks gives four dialog requests.
    ASSERT_EQ(ui.fileDialogs().size(), 4u);
    const forms::FileDialogRequest& first = ui.fileDialogs().front();
    EXPECT_EQ(first.kind, forms::FileDialogKind::Open);
    EXPECT_EQ(first.title, "Select File ");
    EXPECT_EQ(first.filter, "(*.MDB)|*.MDB");
    // The dialog starts on the box's current text. The third request (index 1, cancelled)
    // therefore starts on the export path, which was still unchanged then.
    EXPECT_EQ(first.fileName, "/opt/App/TOV.mdb");
    EXPECT_EQ(ui.fileDialogs()[2].fileName, "/opt/App/Export");

    EXPECT_TRUE(ui.clickToolbar(w, 8));
    // Index 1 is the export path. Close writes the chosen file name into PathExport.
    EXPECT_EQ(userColumn("PathExport"), "/Data/Mixed Case/Lake.mdb");
}

// Indexes 2 to 4 hand the box's folder to the folder picker and take its answer as it is: the
// picker opens on that folder, Cancel leaves the box, OK gives the folder (in its own letter
// case) and a separator.
TEST_F(SetupWindow, FolderBrowseTakesThePickersAnswerInItsOwnCase)
{
    auto& w = shown();
    for (int index : {2, 3, 4}) {
        SCOPED_TRACE(index);
        // The folder sits under the test folder with spaces in its name and really exists, so the
        // picker can open on it.
        const QString folder = db.folder() + QStringLiteral("/jdoe/My Folder %1").arg(index);
        ASSERT_TRUE(QDir().mkpath(folder));
        ui.typeInto(w, "Path", index, folder);
        QString shownFolder;
        // The callback runs when frmGetDir is shown modally. It records the folder the picker
        // starts on, then cancels.
        ui.onModal("frmGetDir", [&](forms::Form& picker) {
            shownFolder = ctl<QLineEdit>(picker, "txtDir")->text();
            EXPECT_TRUE(ui.click(picker, "cmdControl", 1));   // Cancel
        });
        EXPECT_TRUE(ui.click(w, "cmdPath", index));
        EXPECT_EQ(shownFolder, folder);
        EXPECT_EQ(path(index)->text(), folder);

        ui.onModal("frmGetDir", [&](forms::Form& picker) { EXPECT_TRUE(ui.click(picker, "cmdControl", 0)); });
        EXPECT_TRUE(ui.click(w, "cmdPath", index));
        // OK returns the same folder with a "/" appended.
        EXPECT_EQ(path(index)->text(), folder + "/");
    }
    // Three indexes times two clicks gives six modal picker shows. No file dialog is used for
    // these indexes.
    EXPECT_EQ(ui.modalShows().size(), 6u);
    EXPECT_TRUE(ui.fileDialogs().empty());
    EXPECT_TRUE(ui.clickToolbar(w, 8));
    // Index 4 is the report path. The trailing separator is stored as well.
    EXPECT_EQ(userColumn("PathReport"), db.folder() + "/jdoe/My Folder 4/");
}

TEST_F(SetupWindow, Screenshots)
{
    auto& w = shown();
    w.widget()->resize(1000, 420);
    auto* tabs = ctl<forms::TabControl>(w, "ssTabSetup");
    // Tab 4 is switched on here only so that it can be captured.
    tabs->setTabEnabled(4, true);
    for (int tab = 0; tab < 5; ++tab) {
        tabs->setTab(tab);
        // Lets the newly selected tab lay out and paint before the capture.
        ui.processEvents();
        EXPECT_FALSE(ui.screenshot(w, QStringLiteral("setup_tab%1.png").arg(tab)).isEmpty());
    }
}

} // namespace
