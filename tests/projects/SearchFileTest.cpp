// The pointer-file dialog: modes, captions, file types and folders; names typed for saving;
// files picked and previewed for opening; what Close and the title-bar close leave behind.
#include "ProjectsFixture.h"

#include "app/Globals.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/Controls.h"
#include "platform/forms/FileLists.h"
#include "platform/forms/MsgBox.h"
#include "shell/frmSearch_File.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <unistd.h>

namespace projecttest {
namespace {

// Every test works on the one default instance, so OK, FileName and FilePath are read from it
// after OpenForm returns.
frmSearch_File& Dialog() { return forms::Default<frmSearch_File>(); }

// Reads the entries of a list widget or a combo box in order; any other widget, or null, yields an
// empty list.
QStringList Items(QWidget* list)
{
    QStringList items;
    if (auto* l = qobject_cast<QListWidget*>(list))
        for (int i = 0; i < l->count(); ++i)
            items << l->item(i)->text();
    if (auto* c = qobject_cast<QComboBox*>(list))
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
    return items;
}

QString Text(forms::Form& dialog, const char* name)
{
    // Finds the control by name under the dialog's widget and returns its text as the forms layer
    // reports it.
    return forms::ControlText(forms::FindControl(dialog.widget(), QString::fromLatin1(name)));
}

// The preview as the description box shows it: one line per CR LF of the preview text.
QString Shown(QString preview)
{
    // " Name: Lake\r\n" becomes " Name: Lake\n", the form the description box's text takes.
    return preview.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The comma inside the purpose ("Survey, phase 2") splits it into its own piece. The preview then
// shows four pieces after the ID, ending at " phase 2", and the date is not among them.
const QString kProjectLine = QStringLiteral(
    "Project ID: 7, Project Name: Lake, Project Author: Ann, Project Purpose: Survey, phase 2, Date last modified: 5/1/2024,");
// The File Name field says MALLARD.TOV while the file on disk is Mallard.tov, which lets the
// double-click test tell which name is handed back.
const QString kScenarioLine =
    QStringLiteral("Scenario ID: 12, File Name: MALLARD.TOV, Date Last Modified: 3/5/2024,");

class SearchFileTest : public ProjectsTest {
protected:
    // The project folder gets two project files that differ in extension case, plus a text file;
    // these three are what the refusal test counts. The scenario folder gets one .tov file and one
    // .RUL file.
    void SetUp() override
    {
        ProjectsTest::SetUp();
        WriteFile(projectFolder(), QStringLiteral("Lake.PEV"), kProjectLine);
        WriteFile(projectFolder(), QStringLiteral("old.pev"), QStringLiteral("Project ID: 3, a, b, c, d,"));
        WriteFile(projectFolder(), QStringLiteral("notes.txt"), QStringLiteral("notes"));
        WriteFile(scenarioFolder(), QStringLiteral("Mallard.tov"), kScenarioLine);
        WriteFile(scenarioFolder(), QStringLiteral("Other.RUL"), QStringLiteral("Scenario ID: 4, a, b,"));
    }
};

TEST_F(SearchFileTest, EachFileTypeOpensWithItsCaptionItemPatternAndDefaultFolder)
{
    struct Case {
        const char* mode;
        const char* type;
        const char* caption;
        const char* item;      // the file-type item shown selected
        bool projectFolder;
        QStringList listed;
    };
    // PEV lists both Lake.PEV and old.pev, so the pattern ignores case. RUL selects no type item
    // (empty text) yet still lists Other.RUL. An empty type selects All(*.*) and opens on the
    // scenario folder.
    const Case cases[] = {
        {"Open", "PEV", "Open/Save Project", "Project Wildlife File(*.PEV)", true, {"Lake.PEV", "old.pev"}},
        {"Save ", "PEV", "Open/Save Project", "Project Wildlife File(*.PEV)", true, {"Lake.PEV", "old.pev"}},
        {"Save", "TOV", "Open/Save/Link Scenario", "Species Scenario File(*.TOV)", false, {"Mallard.tov"}},
        {"Open", "RUL", "Open/Save/Link Scenario", "", false, {"Other.RUL"}},
        {"Open", "", "Open/Save File", "All(*.*)", false, {"Mallard.tov", "Other.RUL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + "/" + c.type);
        const QString folder = c.projectFolder ? projectFolder() : scenarioFolder();
        OnDialog([&](forms::Form& d) {
            EXPECT_EQ(d.Caption(), QString::fromLatin1(c.caption));
            auto* types = qobject_cast<QComboBox*>(ui->control(d, QStringLiteral("lstFileType")));
            EXPECT_EQ(Items(types), (QStringList{"All(*.*)", "Species Scenario File(*.TOV)", "Project Wildlife File(*.PEV)"}));
            EXPECT_EQ(types->currentText(), QString::fromLatin1(c.item));
            auto* dir = qobject_cast<forms::DirListBox*>(ui->control(d, QStringLiteral("dirMain")));
            EXPECT_EQ(dir->Path(), folder);
            EXPECT_EQ(Items(ui->control(d, QStringLiteral("FileMain"))), c.listed);
            ui->click(d, QStringLiteral("cmdControl"), 1);
        });
        Dialog().OpenForm(QString::fromLatin1(c.mode), QString::fromLatin1(c.type));
        // Close leaves OK false and FileName empty, but FilePath still holds the default folder,
        // and Mode and FileType echo the arguments unchanged.
        EXPECT_FALSE(Dialog().OK);
        EXPECT_EQ(Dialog().FileName, QString());
        EXPECT_EQ(Dialog().FilePath, folder);
        EXPECT_EQ(Dialog().Mode, QString::fromLatin1(c.mode));
        EXPECT_EQ(Dialog().FileType, QString::fromLatin1(c.type));
    }
}

TEST_F(SearchFileTest, ChoosingAnotherFileTypeListsWhatItNames)
{
    OnDialog([&](forms::Form& d) {
        ui->choose(d, QStringLiteral("lstFileType"), QStringLiteral("All(*.*)"));
        // All(*.*) lists every file in the project folder, the text file included.
        EXPECT_EQ(Items(ui->control(d, QStringLiteral("FileMain"))), (QStringList{"Lake.PEV", "notes.txt", "old.pev"}));
        // The folder stays the project folder and only the pattern changes, so the TOV type finds
        // nothing there.
        ui->choose(d, QStringLiteral("lstFileType"), QStringLiteral("Species Scenario File(*.TOV)"));
        EXPECT_EQ(Items(ui->control(d, QStringLiteral("FileMain"))), QStringList());
        ui->click(d, QStringLiteral("cmdControl"), 1);
    });
    Dialog().OpenForm(QStringLiteral("Open"), QStringLiteral("PEV"));
}

TEST_F(SearchFileTest, TheDialogOffersItsLabelsButtonsAndAReadOnlyDescription)
{
    OnDialog([&](forms::Form& d) {
        QStringList labels;
        for (auto* label : d.widget()->findChildren<QLabel*>())
            labels << label->text();
        for (const char* caption : {"Filename:", "File Description:", "Existing Files:", "Directories:", "Drive(s):",
                                    "List files of type:"})
            EXPECT_TRUE(labels.contains(QString::fromLatin1(caption))) << caption;
        auto* ok = qobject_cast<QPushButton*>(ui->control(d, QStringLiteral("cmdControl"), 0));
        // & marks the mnemonic letter; as the default button, OK is pressed by Enter.
        EXPECT_EQ(ok->text(), "&OK");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(forms::ControlText(ui->control(d, QStringLiteral("cmdControl"), 1)), "&Close");
        EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(ui->control(d, QStringLiteral("txtInfo")))->isReadOnly());
        ui->click(d, QStringLiteral("cmdControl"), 1);
    });
    Dialog().OpenForm(QStringLiteral("Open"), QStringLiteral("PEV"));
}

TEST_F(SearchFileTest, SavingAppendsTheTypeOnceAndKeepsTheTypedCase)
{
    // The type is added only when the typed name does not already end with it, compared without
    // case. So "wet2.pev" stays lower case and gets no second ".PEV". "Save" without the trailing
    // space works too.
    const struct {
        const char* type;
        const char* typed;
        const char* fileName;
    } cases[] = {
        {"TOV", "Teal", "Teal.TOV"},
        {"TOV", "Teal.TOV", "Teal.TOV"},
        {"PEV", "Wet1", "Wet1.PEV"},
        {"PEV", "wet2.pev", "wet2.pev"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SaveDialogTypes(QString::fromLatin1(c.typed));
        Dialog().OpenForm(QStringLiteral("Save"), QString::fromLatin1(c.type));
        EXPECT_TRUE(Dialog().OK);
        EXPECT_EQ(Dialog().FileName, QString::fromLatin1(c.fileName));
        // A PEV save hands back the project folder, a TOV save the scenario folder.
        EXPECT_EQ(Dialog().FilePath, QLatin1String(c.type) == "PEV" ? projectFolder() : scenarioFolder());
    }
}

TEST_F(SearchFileTest, SavingRefusesNamesThatNameNothingOrLeaveTheFolder)
{
    const QString empty = QStringLiteral("Please enter a file name.");
    const QString folder = QStringLiteral("Please enter a file name only: a name cannot contain \"/\", \"\\\" or \"..\".");
    // Blank names, and names that are only an extension (" .pev", a space before it), get the
    // empty message. Any slash, backslash or ".." gets the folder message.
    const struct {
        const char* typed;
        const QString& message;
    } cases[] = {{"", empty},          {"   ", empty},      {".PEV", empty},    {" .pev", empty},
                 {"../Lake", folder},  {"sub/Lake", folder}, {"sub\\Lake", folder}, {"..", folder}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The box is queued before the dialog opens; the harness answers it when the dialog raises
        // it.
        ui->expectBox(c.message, forms::vbExclamation);
        OnDialog([&](forms::Form& d) {
            ui->typeInto(d, QStringLiteral("txtSelectedFile"), QString::fromLatin1(c.typed));
            ui->click(d, QStringLiteral("cmdControl"), 0);
            // The dialog stays shown after the refusal, so Close can still be pressed.
            EXPECT_TRUE(d.isVisible()) << "the dialog must stay open for another name";
            ui->click(d, QStringLiteral("cmdControl"), 1);
        });
        Dialog().OpenForm(QStringLiteral("Save "), QStringLiteral("PEV"));
        EXPECT_FALSE(Dialog().OK);
        EXPECT_EQ(Dialog().FileName, QString());
    }
    // No refused name created a file: the folder still holds only the three files SetUp wrote.
    EXPECT_EQ(QDir(projectFolder()).entryList(QDir::Files).size(), 3);
}

TEST_F(SearchFileTest, SavingOverAnExistingFileAsksFirstWithNoAsTheDefault)
{
    const QString question = QStringLiteral("The file Lake.PEV already exists.  Do you want to replace it?");
    // "Lake" becomes Lake.PEV, which exists. No keeps the dialog open, and "Lake2" then goes
    // through with no question, so one box in all.
    ui->expectBox(question, forms::vbQuestion, forms::vbNo);
    OnDialog([&](forms::Form& d) {
        ui->typeInto(d, QStringLiteral("txtSelectedFile"), QStringLiteral("Lake"));
        ui->click(d, QStringLiteral("cmdControl"), 0);
        EXPECT_TRUE(d.isVisible());
        ui->typeInto(d, QStringLiteral("txtSelectedFile"), QStringLiteral("Lake2"));
        ui->click(d, QStringLiteral("cmdControl"), 0);
    });
    Dialog().OpenForm(QStringLiteral("Save "), QStringLiteral("PEV"));
    EXPECT_TRUE(Dialog().OK);
    EXPECT_EQ(Dialog().FileName, "Lake2.PEV");
    ASSERT_EQ(ui->boxes().size(), 1u);
    // Yes/No buttons, the question icon and No as the default button.
    EXPECT_EQ(ui->boxes()[0].flags, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2);

    // The same file under another letter case is the same file: asked too, and Yes replaces it.
    ui->expectBox(QStringLiteral("The file LAKE.PEV already exists.  Do you want to replace it?"), forms::vbQuestion,
                  forms::vbYes);
    // LAKE.PEV matches Lake.PEV only when case is ignored; the name handed back keeps the typed
    // case.
    SaveDialogTypes(QStringLiteral("LAKE"));
    Dialog().OpenForm(QStringLiteral("Save "), QStringLiteral("PEV"));
    EXPECT_TRUE(Dialog().OK);
    EXPECT_EQ(Dialog().FileName, "LAKE.PEV");
}

TEST_F(SearchFileTest, OpeningAProjectFilePreviewsItAndHandsItsKeyToTheProject)
{
    OnDialog([&](forms::Form& d) {
        ClickFile(d, QStringLiteral("Lake.PEV"));
        // A single click already stores the file's key 7 in gProject, before OK is pressed.
        EXPECT_EQ(gProject->ProjectID, 7);
        EXPECT_EQ(Text(d, "txtInfo"),
                  Shown(" Project Name: Lake\r\n Project Author: Ann\r\n Project Purpose: Survey\r\n phase 2\r\n"));
        // The selected-file box holds the full path, while OK hands back name and folder
        // separately.
        EXPECT_EQ(Text(d, "txtSelectedFile"), projectFolder() + "/Lake.PEV");
        Picture(d, QStringLiteral("projects_pointer_file_dialog.png"));
        ui->click(d, QStringLiteral("cmdControl"), 0);
    });
    Dialog().OpenForm(QStringLiteral("Open"), QStringLiteral("PEV"));
    EXPECT_TRUE(Dialog().OK);
    EXPECT_EQ(Dialog().FileName, "Lake.PEV");
    EXPECT_EQ(Dialog().FilePath, projectFolder());
    EXPECT_EQ(gProject->ProjectID, 7);
    EXPECT_EQ(gScenario->ScenarioID, 0);
}

// The details shown always belong to the file named: a file that cannot be previewed (a line
// without a key, an empty file, a file the user may not read) leaves no description of the file
// clicked before it, and no box: the user is only looking through the files.
TEST_F(SearchFileTest, AFileThatCannotBePreviewedClearsTheDescriptionOfTheOneBefore)
{
    // Three files that cannot be previewed: a line with no key, zero bytes, and no permission bits
    // at all.
    WriteFile(projectFolder(), QStringLiteral("broken.PEV"), QStringLiteral("no key here"));
    QFile empty(projectFolder() + QStringLiteral("/empty.PEV"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const QString locked = WriteFile(projectFolder(), QStringLiteral("locked.PEV"), kProjectLine);
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    // A user with every right (root) reads it all the same: then it previews.
    const bool lockedReadable = ::access(QFile::encodeName(locked).constData(), R_OK) == 0;
    for (const char* file : {"broken.PEV", "empty.PEV", "locked.PEV"}) {
        SCOPED_TRACE(file);
        if (QString::fromLatin1(file) == QLatin1String("locked.PEV") && lockedReadable)
            continue;
        OnDialog([&](forms::Form& d) {
            // Lake.PEV is clicked first so the description is filled; the failing file must then
            // empty both the description and the selected-file box.
            ClickFile(d, QStringLiteral("Lake.PEV"));
            EXPECT_FALSE(Text(d, "txtInfo").isEmpty());
            ClickFile(d, QString::fromLatin1(file));
            EXPECT_EQ(Text(d, "txtInfo"), "");
            EXPECT_EQ(Text(d, "txtSelectedFile"), "");
            ui->click(d, QStringLiteral("cmdControl"), 1);
        });
        Dialog().OpenForm(QStringLiteral("Open"), QStringLiteral("PEV"));
        // Looking through files that cannot be previewed raises no message box.
        EXPECT_TRUE(ui->boxes().empty());
    }
    // Gives the owner read and write back after the loop.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(SearchFileTest, DoubleClickingAScenarioFileOpensItUnderItsRealName)
{
    OnDialog([&](forms::Form& d) {
        ClickFile(d, QStringLiteral("Mallard.tov"));
        // The preview shows the File Name field from inside the file, MALLARD.TOV.
        EXPECT_EQ(Text(d, "txtInfo"), Shown(" File Name: MALLARD.TOV\r\n Date Last Modified: 3/5/2024\r\n"));
        Picture(d, QStringLiteral("projects_pointer_file_dialog_scenario.png"));
        auto* files = qobject_cast<QListWidget*>(ui->control(d, QStringLiteral("FileMain")));
        // The signal is emitted directly, as a double click would. It accepts the dialog, and
        // FileName is then the listed name Mallard.tov, not the one inside the file.
        emit files->itemDoubleClicked(files->currentItem());
    });
    Dialog().OpenForm(QStringLiteral("Open"), QStringLiteral("TOV"));
    EXPECT_TRUE(Dialog().OK);
    EXPECT_EQ(Dialog().FileName, "Mallard.tov");
    EXPECT_EQ(gScenario->ScenarioID, 12);
    EXPECT_EQ(gProject->ProjectID, 0);
}

TEST_F(SearchFileTest, PreviewStoresWhatItReadBeforeAFailure)
{
    struct Case {
        const char* file;
        const char* line;
        bool answer;
        int scenarioID;   // start 99
        int projectID;    // start 98
    };
    // Start keys 99 and 98 show what each preview stored. The key is kept once the ID parses as a
    // whole number, even when the line then fails: b.TOV answers false but leaves 12. A
    // non-numeric or fractional ID stores nothing. The extension, in any case, picks the object:
    // f.pev sets the project key to 5 from " 5 ", spaces and all.
    const Case cases[] = {
        {"a.TOV", "Scenario ID: 12, File Name: X, Date Last Modified: 3/5/2024,", true, 12, 98},
        {"b.TOV", "Scenario ID: 12, File Name: X", false, 12, 98},   // too few commas
        {"c.TOV", "Scenario ID: abc, File Name: X, D,", false, 99, 98},
        {"d.TOV", "Scenario ID: 12.5, File Name: X, D,", false, 99, 98},
        {"e.TOV", "no key here", false, 99, 98},
        {"f.pev", "Project ID:  5 , N, A, P, D,", true, 99, 5},   // any case of the type: a project file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        gScenario->ScenarioID = 99;
        gProject->ProjectID = 98;
        const QString path = WriteFile(scenarioFolder(), QString::fromLatin1(c.file), QString::fromLatin1(c.line));
        EXPECT_EQ(Functions::PreviewFileInfo(path), c.answer);
        EXPECT_EQ(gScenario->ScenarioID, c.scenarioID);
        EXPECT_EQ(gProject->ProjectID, c.projectID);
    }
    EXPECT_FALSE(Dialog().isLoaded()) << "a preview outside the dialog does not load it";

    // A file that is not there previews nothing, and says nothing.
    EXPECT_FALSE(Functions::PreviewFileInfo(scenarioFolder() + QStringLiteral("/missing.TOV")));
    EXPECT_EQ(gScenario->ScenarioID, 99);
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(SearchFileTest, CloseAndTheTitleBarCloseRestoreTheKeysAFileClickStored)
{
    for (bool titleBar : {false, true}) {
        SCOPED_TRACE(titleBar ? "title bar" : "Close");
        gProject->ProjectID = 3;
        gScenario->ScenarioID = 5;
        // Lake's key 7 is stored on the click, so both ways of closing must put back 3 and 5, the
        // keys held before the dialog opened.
        OnDialog([&](forms::Form& d) {
            ClickFile(d, QStringLiteral("Lake.PEV"));
            EXPECT_EQ(gProject->ProjectID, 7);
            if (titleBar)
                ui->closeWindow(d);
            else
                ui->click(d, QStringLiteral("cmdControl"), 1);
        });
        Dialog().OpenForm(QStringLiteral("Open"), QStringLiteral("PEV"));
        EXPECT_FALSE(Dialog().OK);
        EXPECT_EQ(Dialog().FileName, QString());
        EXPECT_EQ(gProject->ProjectID, 3);
        EXPECT_EQ(gScenario->ScenarioID, 5);
    }
}

TEST_F(SearchFileTest, AFileThatCannotBeReadNeverLeavesTheKeyOfAFileClickedBefore)
{
    WriteFile(projectFolder(), QStringLiteral("Broken.PEV"), QStringLiteral("not a pointer line"));
    gProject->ProjectID = 3;
    // Clicking Broken.PEV empties the selected-file box, yet OK still hands back Broken.PEV as
    // FileName.
    OnDialog([&](forms::Form& d) {
        ClickFile(d, QStringLiteral("Lake.PEV"));
        EXPECT_EQ(gProject->ProjectID, 7);
        ClickFile(d, QStringLiteral("Broken.PEV"));
        EXPECT_EQ(Text(d, "txtSelectedFile"), "");
        ui->click(d, QStringLiteral("cmdControl"), 0);
    });
    Dialog().OpenForm(QStringLiteral("Open"), QStringLiteral("PEV"));
    EXPECT_TRUE(Dialog().OK);
    EXPECT_EQ(Dialog().FileName, "Broken.PEV");
    // The project key returns to 3, its value before the dialog, instead of keeping Lake's 7.
    EXPECT_EQ(gProject->ProjectID, 3) << "Lake's key must not be opened under Broken's name";
}

TEST_F(SearchFileTest, ADialogForOneTypeHandsBackOnlyThatObjectsKey)
{
    // Under "All(*.*)" the user may click a file of the other type on the way to the one chosen.
    WriteFile(projectFolder(), QStringLiteral("Stray.TOV"), QStringLiteral("Scenario ID: 44, F, D,"));
    WriteFile(scenarioFolder(), QStringLiteral("Stray.PEV"), QStringLiteral("Project ID: 45, N, A, P, D,"));
    const struct {
        const char* type;
        const char* stray;
        const char* chosen;
        int scenarioID;
        int projectID;
    } cases[] = {{"PEV", "Stray.TOV", "Lake.PEV", 5, 7}, {"TOV", "Stray.PEV", "Mallard.tov", 12, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        gProject->ProjectID = 3;
        gScenario->ScenarioID = 5;
        OnDialog([&](forms::Form& d) {
            ui->choose(d, QStringLiteral("lstFileType"), QStringLiteral("All(*.*)"));
            ClickFile(d, QString::fromLatin1(c.stray));
            ClickFile(d, QString::fromLatin1(c.chosen));
            ui->click(d, QStringLiteral("cmdControl"), 0);
        });
        Dialog().OpenForm(QStringLiteral("Open"), QString::fromLatin1(c.type));
        EXPECT_EQ(Dialog().FileName, QString::fromLatin1(c.chosen));
        EXPECT_EQ(gScenario->ScenarioID, c.scenarioID);
        EXPECT_EQ(gProject->ProjectID, c.projectID);
    }
}

TEST_F(SearchFileTest, ADialogThatCannotOpenNeverHandsBackTheLastAnswer)
{
    // A successful save first leaves OK true, so the failed opening below must clear it.
    SaveDialogTypes(QStringLiteral("Teal"));
    Dialog().OpenForm(QStringLiteral("Save"), QStringLiteral("TOV"));
    ASSERT_TRUE(Dialog().OK);

    gUserID = 42;   // no tblUser row: the default folder cannot be read
    // The box text is the number, the message and the failing routine, each on its own line.
    ui->expectBox(QStringLiteral("3021\r\nNo current record.\r\nError in frmSearch_File.Load"), forms::vbCritical);
    Dialog().OpenForm(QStringLiteral("Save"), QStringLiteral("TOV"));
    EXPECT_FALSE(Dialog().OK);
    EXPECT_EQ(Dialog().FileName, QString());
    // Only the earlier save showed the dialog; the failed opening never reached its modal show.
    EXPECT_EQ(ui->modalShows().size(), 1u);

    // Nothing of the failed opening lingers: closing every window later (the main window's
    // close) leaves the keys the program holds by then.
    gProject->ProjectID = 9;
    gScenario->ScenarioID = 8;
    // Unloading every form runs each form's unload; the dialog from the failed opening must not
    // write back keys from that moment.
    forms::UnloadAll();
    EXPECT_EQ(gProject->ProjectID, 9);
    EXPECT_EQ(gScenario->ScenarioID, 8);
}

TEST_F(SearchFileTest, TheFolderBrowsedToIsTheFolderHandedBack)
{
    const QString elsewhere = db.folder() + QStringLiteral("/elsewhere");
    QDir().mkpath(elsewhere);
    WriteFile(elsewhere, QStringLiteral("Far.PEV"), QStringLiteral("Project ID: 21, N, A, P, D,"));
    OnDialog([&](forms::Form& d) {
        // Browsing the directory list moves the file list with it, and FilePath follows the
        // browsed folder for opening and for saving.
        qobject_cast<forms::DirListBox*>(ui->control(d, QStringLiteral("dirMain")))->setPath(elsewhere);
        ClickFile(d, QStringLiteral("Far.PEV"));
        ui->click(d, QStringLiteral("cmdControl"), 0);
    });
    Dialog().OpenForm(QStringLiteral("Open"), QStringLiteral("PEV"));
    EXPECT_EQ(Dialog().FilePath, elsewhere);
    EXPECT_EQ(Dialog().FileName, "Far.PEV");
    EXPECT_EQ(gProject->ProjectID, 21);

    OnDialog([&](forms::Form& d) {
        qobject_cast<forms::DirListBox*>(ui->control(d, QStringLiteral("dirMain")))->setPath(elsewhere);
        ui->typeInto(d, QStringLiteral("txtSelectedFile"), QStringLiteral("Near"));
        ui->click(d, QStringLiteral("cmdControl"), 0);
    });
    Dialog().OpenForm(QStringLiteral("Save "), QStringLiteral("PEV"));
    EXPECT_EQ(Dialog().FilePath, elsewhere);
    EXPECT_EQ(Dialog().FileName, "Near.PEV");
}

TEST_F(SearchFileTest, AMissingDefaultFolderStillOpensTheDialogAndHelpShowsItsTopic)
{
    // Points the scenario folder at a path that was never created.
    db.exec(QStringLiteral("UPDATE tblUser SET PathScenario = %1").arg(dao::Quote(db.folder() + "/gone")));
    OnDialog([&](forms::Form& d) {
        ui->click(d, QStringLiteral("cmdHelp"));
        ui->click(d, QStringLiteral("cmdControl"), 1);
    });
    Dialog().OpenForm(QStringLiteral("Open"), QStringLiteral("TOV"));
    EXPECT_EQ(ui->modalShows().size(), 1u);
    // The dialog was shown once with no error box, and Help reported the single topic id it was
    // given.
    EXPECT_EQ(ui->helpIds(), std::vector<int>{3504});
    EXPECT_TRUE(ui->boxes().empty());
}

} // namespace
} // namespace projecttest
