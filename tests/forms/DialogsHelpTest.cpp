// Common dialogs (scripted results, cancel error 32755, filters), drive/folder/file lists, and
// help calls (recorded ids, the viewer at a topic or the contents, a missing help file).
#include "platform/forms/CommonDialog.h"
#include "platform/forms/FileLists.h"
#include "platform/forms/Files.h"
#include "platform/forms/Help.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"
#include "support/FormsHarness.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace forms;

namespace {

// Creates an empty file at the path, and the test fails if the file cannot be opened. The file is
// closed when f goes out of scope.
void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(CommonDialogs, ChosenPathLandsInFileNameAndCancelRaises32755OnlyWithCancelError)
{
    // Each queued result answers the next file dialog in turn, and a std::nullopt result is taken
    // as the user's cancel.
    tovtest::FormsHarness ui;
    CommonDialog dlg;
    dlg.Filter = "(*.MDB)|*.MDB";
    dlg.DialogTitle = "Select File ";
    dlg.FileName = "/data/TOV.mdb";
    ui.expectFileDialog(QString("/data/Other.mdb"));
    dlg.ShowOpen();
    EXPECT_EQ(dlg.FileName, "/data/Other.mdb");

    ui.expectFileDialog(std::nullopt);
    // Without CancelError, a cancelled dialog raises nothing and FileName keeps its previous
    // value.
    dlg.ShowSave();   // no CancelError: the name stays
    EXPECT_EQ(dlg.FileName, "/data/Other.mdb");

    dlg.CancelError = true;
    ui.expectFileDialog(std::nullopt);
    try {
        dlg.ShowOpen();
        ADD_FAILURE() << "no cancel error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 32755);
        EXPECT_EQ(e.Description(), "Cancel was selected.");
    }
    // Every dialog is recorded with its kind, its title and the file name it was opened with,
    // including the one that raised the error. The first record therefore shows the name set
    // before ShowOpen, not the chosen one.
    ASSERT_EQ(ui.fileDialogs().size(), 3u);
    EXPECT_EQ(ui.fileDialogs()[0].kind, FileDialogKind::Open);
    EXPECT_EQ(ui.fileDialogs()[0].title, "Select File ");
    EXPECT_EQ(ui.fileDialogs()[0].fileName, "/data/TOV.mdb");
    EXPECT_EQ(ui.fileDialogs()[1].kind, FileDialogKind::Save);
}

TEST(CommonDialogs, FolderChoiceGivesEmptyOnCancel)
{
    tovtest::FormsHarness ui;
    ui.expectFileDialog(QString("/home/jdoe"));
    // The two queued results are used in order: the first gives the chosen folder, and the
    // cancelled second gives an empty string.
    ui.expectFileDialog(std::nullopt);
    EXPECT_EQ(BrowseForFolder("Folder"), "/home/jdoe");
    EXPECT_EQ(BrowseForFolder("Folder"), "");
    EXPECT_EQ(ui.fileDialogs()[0].kind, FileDialogKind::Folder);
}

TEST(CommonDialogs, FiltersAndPatternsMatchWithoutRegardToCase)
{
    // Each "description|pattern" pair becomes one Qt filter, and every letter becomes a bracket of
    // both cases so that matching ignores case. Patterns separated by ";" are joined with spaces.
    EXPECT_EQ(QtNameFilters("(*.MDB)|*.MDB"), QStringList({"(*.MDB) (*.[mM][dD][bB])"}));
    EXPECT_EQ(QtNameFilters("Scenario (*.tov)|*.tov|All|*.tov;*.pev"),
              QStringList({"Scenario (*.tov) (*.[tT][oO][vV])", "All (*.[tT][oO][vV] *.[pP][eE][vV])"}));
    // Matching ignores case, a ";" separates alternative patterns, and "*.*" also matches a name
    // without a dot.
    struct Case { const char* name; const char* pattern; bool match; } cases[] = {
        {"Mallard.TOV", "*.tov", true}, {"mallard.tov", "*.TOV", true}, {"mallard.pev", "*.TOV", false},
        {"x.PEV", "*.TOV;*.PEV", true}, {"README", "*.*", true},        {"a.rul", "*.RUL", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST(FileLists, DrivesStartWithTheRoot)
{
    QStringList drives = Drives();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.first(), "/");
    // removeDuplicates returns how many entries it removed, so 0 means no drive is listed twice.
    EXPECT_EQ(drives.removeDuplicates(), 0);
    DriveListBox box;
    EXPECT_EQ(box.Drive(), "/");
    try {
        // An unknown drive raises error 68.
        box.setDrive("Z:");
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 68);
    }
}

TEST(FileLists, FolderAndFileListsFollowThePathAndPatternKeepingRealCase)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("Scenario");
    QDir(dir.path()).mkdir("Project");
    Touch(JoinPath(dir.path(), "Scenario/Mallard.TOV"));
    Touch(JoinPath(dir.path(), "Scenario/teal.tov"));
    Touch(JoinPath(dir.path(), "Scenario/notes.txt"));

    DirListBox folders;
    QSignalSpy changes(&folders, &DirListBox::Change);
    // Each new path emits Change once. The folder list ends with the subfolders, and their text is
    // trimmed because the entries may carry padding.
    folders.setPath(dir.path());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(folders.item(folders.count() - 2)->text().trimmed(), "Project");
    EXPECT_EQ(folders.item(folders.count() - 1)->text().trimmed(), "Scenario");
    // Emitting the double-click signal opens that folder, which sets Path and emits Change a
    // second time. A path that does not exist throws.
    emit folders.itemDoubleClicked(folders.item(folders.count() - 1));   // the user opens "Scenario"
    EXPECT_EQ(folders.Path(), JoinPath(dir.path(), "Scenario"));
    EXPECT_EQ(changes.count(), 2);
    EXPECT_THROW(folders.setPath(JoinPath(dir.path(), "missing")), vb::Error);

    FileListBox files;
    files.setPattern("*.TOV");
    // The lower-case "scenario" finds the "Scenario" folder. Files are listed with their real
    // case, and only the two matching "*.TOV" are listed until the pattern becomes "*.*".
    files.setPath(JoinPath(dir.path(), "scenario"));   // resolved without regard to case
    ASSERT_EQ(files.count(), 2);
    EXPECT_EQ(files.item(0)->text(), "Mallard.TOV");
    EXPECT_EQ(files.item(1)->text(), "teal.tov");
    // A file name given in another case selects the file and reads back with its real case.
    files.setFileName("TEAL.TOV");
    EXPECT_EQ(files.FileName(), "teal.tov");
    files.setPattern("*.*");
    EXPECT_EQ(files.count(), 3);
}

TEST(HelpCalls, TestsRecordTheContextIdsAndPopUpIds)
{
    // With the harness in place, help calls are recorded instead of shown, and each record says
    // whether it was a pop-up.
    tovtest::FormsHarness ui;
    ShowHelp("/app/ZAPH6.HLP", 4003);
    ShowHelpPopup("/app/ZAPH6.HLP", 516, nullptr);
    EXPECT_EQ(ui.helpIds(), (std::vector<int>{4003, 516}));
    EXPECT_FALSE(ui.helpRequests()[0].popup);
    EXPECT_TRUE(ui.helpRequests()[1].popup);
}

class HelpViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Passing nullptr sends help to the real viewer. The sink it returns is kept and restored
        // in TearDown.
        previousSink = setHelpSink(nullptr);   // the real viewer
        helpFile = JoinPath(dir.path(), "ZAPH6.HLP");
        QFile f(helpFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each topic starts with a line of "#", its id and its title. The file holds three topics:
        // 0, 1501 and 1004.
        f.write("#0 Tessamere Help\r\nWelcome.\r\n#1501 Contents of the program\r\nStart here.\r\n"
                "#1004 Body weight\r\nPick a <b>weight</b>.\r\n");
    }
    void TearDown() override
    {
        setHelpSink(previousSink);
        // The viewer is a top-level widget found by its object name. It is deleted so the next
        // test starts without one.
        if (QWidget* viewer = Viewer())
            delete viewer;
    }
    static QWidget* Viewer()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "HelpViewer")
                return w;
        return nullptr;
    }
    // Gives the viewer's text as plain text, which needs the viewer to exist.
    static QString Shown() { return Viewer()->findChild<QTextBrowser*>()->toPlainText(); }
    tovtest::FormsHarness ui;
    HelpSink previousSink;
    QTemporaryDir dir;
    QString helpFile;
};

TEST_F(HelpViewer, OpensAtTheTopicAndShowsTheContentsForZeroOrAnUnknownId)
{
    EXPECT_EQ(ReadHelpTopics(helpFile).size(), 3u);
    // The file name in lower case still opens the file. Topic 1004 shows its body with the markup
    // rendered.
    ShowHelp(JoinPath(dir.path(), "zaph6.hlp"), 1004);
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_TRUE(Viewer()->isVisible());
    EXPECT_TRUE(Shown().contains("Pick a weight."));
    // Both id 0 and the unknown id 9999 show the contents, which list the topic titles but not the
    // topic bodies.
    ShowHelp(helpFile, 0);
    EXPECT_TRUE(Shown().contains("Welcome."));
    EXPECT_TRUE(Shown().contains("Body weight"));
    ShowHelp(helpFile, 9999);
    EXPECT_TRUE(Shown().contains("Contents of the program"));
    EXPECT_FALSE(Shown().contains("Pick a weight."));
    ShowHelpPopup(helpFile, 1004);   // pop-up ids open the same viewer
    EXPECT_TRUE(Shown().contains("Pick a weight."));
}

TEST_F(HelpViewer, AMissingHelpFileGivesOneInformationBoxNamingTheFile)
{
    const QString missing = JoinPath(dir.path(), "NONE.HLP");
    // A help file that cannot be found shows the expected information box and creates no viewer.
    ui.expectBox("The help file " + missing + " could not be found.", vbInformation);
    ShowHelp(missing, 1501);
    EXPECT_EQ(Viewer(), nullptr);
}

} // namespace
