// The program's help file: one topic for every help context id a window or control passes, a
// contents page, and the copy next to the executable. The windows that exist are driven through
// their Help commands, so that an id added to a window without a topic is caught.
#include "support/ProgramState.h"
#include "app/Globals.h"
#include "platform/forms/Help.h"
#include "projects/frmProject.h"
#include "shell/frmDE_Descriptor.h"
#include "shell/frmDE_Reference.h"
#include "shell/frmMDI.h"
#include "shell/frmSearch_File.h"
#include "shell/frmSelect_Reference.h"
#include "shell/frmSetup.h"
#include "shell/frmShowHelp.h"
#include "shell/frmZoom.h"
#include "support/FormsHarness.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The help file as kept with the sources (beside db/).
QString SourceHelpFile()
{
    return QFileInfo(QStringLiteral(TOV_SCHEMA_SQL)).dir().filePath(QStringLiteral("../help/ZAPH6.HLP"));
}

// The copy the build puts next to the program (the tests run one folder below it).
QString InstalledHelpFile()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../ZAPH6.HLP"));
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class HelpFileTest : public ::testing::Test {
protected:
    void SetUp() override { topics = forms::ReadHelpTopics(SourceHelpFile()); }
    // Fails for an id without a topic; 0 is the contents page.
    void ExpectTopic(int id, const char* where)
    {
        const auto it = topics.find(id);
        ASSERT_NE(it, topics.end()) << "no help topic " << id << " (" << where << ")";
        EXPECT_FALSE(it->second.title.trimmed().isEmpty()) << id;
        EXPECT_FALSE(it->second.text.trimmed().isEmpty()) << id;
    }
    std::map<int, forms::HelpTopic> topics;
};

TEST_F(HelpFileTest, TheBuildPutsTheHelpFileNextToTheProgram)
{
    const QByteArray source = Bytes(SourceHelpFile());
    ASSERT_FALSE(source.isEmpty()) << SourceHelpFile().toStdString();
    EXPECT_EQ(Bytes(InstalledHelpFile()), source);
    // UTF-8 text: what the viewer reads back is what was written.
    EXPECT_EQ(QString::fromUtf8(source).toUtf8(), source);
}

// Every help context id and pop-up topic the windows of the program pass, with its place.
TEST_F(HelpFileTest, EveryContextIdOfTheWindowsHasATopic)
{
    const struct {
        int id;
        const char* where;
    } ids[] = {
        {0, "contents; windows that set no id"},
        {1501, "Help > Contents"},
        {3504, "pointer-file dialog"},
        {2575, "lists, data-entry windows, references, project list, diet-item editor"},
        {3522, "project editor"},
        {3512, "project's scenario grid, Link Scenario"},
        {3509, "scenario description"},
        {4001, "setup: General Setup"},
        {4002, "setup: Comments Setup"},
        {4003, "setup: User Setup"},
        {4004, "setup: Reports Setup"},
        {1002, "scenario editor: Species"},
        {1003, "species comments"},
        {1004, "scenario editor: Weight; body-weight picker"},
        {42, "weight estimator"},
        {1005, "weight comments"},
        {1006, "scenario editor: Diet; diet picker"},
        {522, "average trophic level"},
        {1071, "diet picker grid"},
        {1035, "diet grids: proportions"},
        {2508, "diet grids: gross energy"},
        {1037, "diet grids"},
        {2518, "diet grids"},
        {1036, "diet grid: assimilation efficiency"},
        {2509, "diet grids; calculations grid"},
        {2519, "diet grids"},
        {1015, "scenario editor: Intake"},
        {1056, "intake comments"},
        {1079, "equation units conversion factor"},
        {1080, "measure conversion factor"},
        {2569, "intake picker: species group"},
        {2507, "intake picker: equation"},
        {1016, "intake picker: taxon 1"},
        {1017, "intake picker: taxon 2"},
        {1018, "intake picker: taxon 3"},
        {1019, "intake picker: taxon 4, 5; assigned species; soil-ingestion data entry"},
        {1073, "calculations window"},
        {511, "MEavg"},
        {512, "FMR"},
        {513, "TDI"},
        {502, "calculations grid: diet item"},
        {515, "calculations grid: metabolizable energy"},
        {516, "calculations grid: itemized daily intake"},
        {2524, "moisture and trophic-level pickers"},
        {46, "classification picker"},
        {2523, "classification search"},
        {5, "life-history search"},
        {25, "search: species"},
        {21, "search: taxon"},
        {19, "search: diet item"},
        {22, "search: trophic level"},
        {18, "search: habitat"},
        {23, "search: selected species"},
        {11, "life history: General"},
        {12, "life history: Diet and Intake Rate"},
        {13, "life history: Population and Habitat"},
        {14, "life history: Seasonal Activities"},
        {15, "life history: Body Size and Growth Rate"},
    };
    for (const auto& c : ids)
        ExpectTopic(c.id, c.where);
}

TEST_F(HelpFileTest, LinksBetweenTopicsLeadToTopics)
{
    static const QRegularExpression link(QStringLiteral("href=\"topic:(\\d+)\""));
    for (const auto& [id, topic] : topics)
        for (auto it = link.globalMatch(topic.text); it.hasNext();) {
            const int target = it.next().captured(1).toInt();
            EXPECT_TRUE(topics.count(target)) << "topic " << id << " links to " << target;
        }
}

// The windows that exist, driven through their Help commands and tab clicks; every id they
// pass (and every control's own help id) must have a topic.
class BuiltWindowsHelpTest : public HelpFileTest {
protected:
    void SetUp() override
    {
        HelpFileTest::SetUp();
        apptest::ResetGlobals();
        db.exec("INSERT INTO tblUser (User, Name) VALUES ('tester', 'Test User');"
                "INSERT INTO tblReferences (ReferenceID, fldRef_Author, DataSourceID) VALUES (12, 'Smith', 2)");
        ui.setLogonName(QStringLiteral("tester"));
        ASSERT_TRUE(AppInit::Main());
        ui.processEvents();
    }
    void TearDown() override { apptest::StopProgram(); }

    // Help context ids set on the controls of every loaded window.
    QSet<int> ControlHelpIds()
    {
        QSet<int> found;
        for (forms::Form* form : forms::LoadedForms())
            for (QWidget* w : form->widget()->findChildren<QWidget*>())
                if (const QVariant id = w->property("HelpContextID"); id.isValid())
                    found.insert(id.toInt());
        return found;
    }

    tovtest::TestDatabase db;
    tovtest::FormsHarness ui{db.folder()};
};

TEST_F(BuiltWindowsHelpTest, EveryIdTheWindowsPassHasATopic)
{
    auto& main = forms::Default<frmMDI>();
    ASSERT_TRUE(ui.clickMenu(main, "mnuContents"));
    ASSERT_TRUE(ui.clickToolbar(*ui.window("frmProjectList"), 8));

    ASSERT_TRUE(ui.clickMenu(main, "mnuProjectOptions", 0));   // New...: the project editor
    ASSERT_TRUE(ui.clickToolbarKey(forms::Default<frmProject>(), "Help"));

    ASSERT_TRUE(ui.clickMenu(main, "mnuIniSetup"));
    auto& setup = forms::Default<frmSetup>();
    for (int tab : {1, 2, 3, 0}) {   // the window opens on tab 0: a click there needs another tab first
        ASSERT_TRUE(ui.selectTab(setup, "ssTabSetup", tab));
        ASSERT_TRUE(ui.clickToolbar(setup, 10));
    }

    auto& picker = forms::Default<frmSelect_Reference>();
    picker.Filter(0, "Read", "tblAE", "AEID", 0);
    picker.Show();
    ASSERT_TRUE(ui.clickToolbar(picker, 8));
    auto& editor = forms::Default<frmDE_Reference>();
    editor.Filter(12, "DE", "", "");
    editor.Show();
    ASSERT_TRUE(ui.clickToolbar(editor, 10));

    auto& descriptors = forms::Default<frmDE_Descriptor>();
    descriptors.Show();
    ASSERT_TRUE(ui.click(descriptors, "cmdControl", 5));

    QLineEdit box;
    forms::Default<frmZoom>().ZoomText(&box, "Modify Text", "", false);
    ui.onModal("frmZoom", [&](forms::Form& zoom) {
        ui.clickToolbar(zoom, 10);
        ui.closeWindow(zoom);
    });
    forms::Default<frmZoom>().Show(forms::vbModal);

    const QSet<int> controlIds = ControlHelpIds();
    ui.onModal("frmSearch_File", [&](forms::Form& dialog) {
        ui.click(dialog, "cmdHelp");
        ui.click(dialog, "cmdControl", 1);
    });
    forms::Default<frmSearch_File>().OpenForm("Open", "PEV");

    std::vector<int> passed = ui.helpIds();
    EXPECT_EQ(passed, (std::vector<int>{1501, 2575, 3522, 4002, 4003, 4004, 4001, 2575, 2575, 0, 0, 3504}));
    passed.insert(passed.end(), controlIds.begin(), controlIds.end());
    for (int id : passed)
        ExpectTopic(id, "a built window");
    EXPECT_TRUE(controlIds.contains(3512) && controlIds.contains(3509));
}

// "Getting started" tells what each window of the menus does: every one of them is built, and
// the page links to the topics of the lists, the data entry and the life-history windows.
TEST_F(HelpFileTest, GettingStartedSaysWhatEveryWindowOfTheMenusDoes)
{
    const auto it = topics.find(1501);
    ASSERT_NE(it, topics.end());
    const QString text = it->second.text;
    EXPECT_FALSE(text.contains("not part of this version", Qt::CaseInsensitive));
    EXPECT_FALSE(text.contains("do nothing", Qt::CaseInsensitive));
    for (const char* window : {"Wildlife Data Entry", "Allometric Equations", "Assimilation Efficiency", "Gross Energy",
                               "Moisture", "Soil Ingestion", "Trophic Level", "Measurement Information",
                               "Life History Search", "Life History Details", "Escape"})
        EXPECT_TRUE(text.contains(QLatin1String(window))) << window;
    for (int id : {2575, 5, 11, 2524, 46, 1002, 1073})
        EXPECT_TRUE(text.contains(QStringLiteral("topic:%1\"").arg(id))) << id;
}

// The viewer as the user sees it, on the program's own help file.
TEST_F(HelpFileTest, ViewerScreenshot)
{
    tovtest::FormsHarness ui;
    ASSERT_TRUE(QFile::copy(SourceHelpFile(), ui.appFolder() + "/ZAPH6.HLP"));
    const forms::HelpSink recorder = forms::setHelpSink(nullptr);   // the real viewer
    ShowHelpTopic(1002);
    ui.processEvents();
    QWidget* viewer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "HelpViewer" && w->isVisible())
            viewer = w;
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), "Tessamere Help - Scenario editor: Species");
    EXPECT_TRUE(viewer->findChild<QTextBrowser*>()->toPlainText().contains("Select from Database"));
    ui.screenshot(viewer, "HelpViewer_1002.png");
    ShowHelpTopic(1501);
    ui.processEvents();
    ui.screenshot(viewer, "HelpViewer_1501.png");
    ShowHelpTopic(0);
    ui.processEvents();
    ui.screenshot(viewer, "HelpViewer_contents.png");
    viewer->close();
    ui.processEvents();
    forms::setHelpSink(recorder);
}

} // namespace
