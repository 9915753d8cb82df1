// A scenario the user adds (the project editor's Create Wildlife Scenario, the scenario editor's
// New on its toolbar or in its File menu) is removed again when the user leaves it with its rows
// as they were added, and only then: every command that closes the scenario editor or shows
// another scenario in it leaves it; a command that opens the scenario the editor shows brings the
// editor forward as it is. The project editor's list drops a removed scenario at once. A scenario
// another program deleted says so once and closes, without asking for a file name.
#include "ProjectEditorFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "projects/frmProject.h"

#include <QFile>
#include <algorithm>
#include <functional>
#include <tuple>

namespace editortest {
namespace {

const QString kNameFile = QStringLiteral("Please enter a file name for the scenario file.");
const QString kDeleted = QStringLiteral("This record was deleted by another user; your changes cannot be saved.");
constexpr const char* kKept = "1/1/5/1";
constexpr const char* kGone = "0/0/0/0";

// How far the user worked on the added scenario before the command.
enum class Worked { Untouched, StepSaved, Saved };

class ScenarioLifecycleTest : public ProjectEditorTest {
public:

    // A stored scenario "Mink.TOV" linked to the project "Lake", shown in the project editor.
    void SetUp() override
    {
        EditorTest::SetUp();
        mink = MinkScenario(QStringLiteral("Mink.TOV"));
        ShowProject({mink});
    }

    // The scenarios the project editor's list shows, as it shows them now.
    std::vector<int> Listed()
    {
        std::vector<int> keys;
        for (int row = 0; row < List()->Rows(); ++row)
            keys.push_back(static_cast<int>(List()->CellValue(row, 4).toLong()));
        return keys;
    }
    bool IsListed(int scenario)
    {
        const std::vector<int> keys = Listed();
        return std::find(keys.begin(), keys.end(), scenario) != keys.end();
    }
    // The scenario editor is the window the user works in.
    bool EditorInFront() { return forms::ActiveForm() == &Editor(); }

    // Brings the scenario in the editor to `how`: a rate typed and its box left (a step's save),
    // or a description typed and the scenario saved under the file name Heron.
    void Work(Worked how)
    {
        if (how == Worked::StepSaved) {
            ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));
            ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabIntake"), frmTOV::TabWater));
            Type(QStringLiteral("txtIntakeRate"), frmTOV::TabWater, QStringLiteral("0.75"));
            ui->focusOut(Control(QStringLiteral("txtIntakeRate"), frmTOV::TabWater));
        } else if (how == Worked::Saved) {
            Type(QStringLiteral("txtNotes"), frmTOV::NoteScenario, QStringLiteral("described"));
            ui->expectBox(kNameFile, forms::vbInformation);
            SaveDialogTypes(QStringLiteral("Heron"));
            EditorButton(QStringLiteral("Save"));
        }
        ASSERT_NO_FATAL_FAILURE(ExpectWorkStored(gScenario->ScenarioID, how));
    }
    // What the work stored is stored.
    void ExpectWorkStored(int scenario, Worked how)
    {
        ASSERT_EQ(RowsOf(scenario), QString::fromLatin1(kKept));
        if (how == Worked::StepSaved) {
            EXPECT_EQ(Intake(scenario, 2, "AdjustedRate"), QStringLiteral("0.75"));
        }
        if (how == Worked::Saved) {
            EXPECT_EQ(Scalar(QStringLiteral("SELECT Comments || '/' || Scenario_FileName FROM tblScenario WHERE ScenarioID = %1")
                                 .arg(scenario)),
                      QStringLiteral("described/Heron.TOV"));
            EXPECT_TRUE(QFile::exists(scenarioFolder() + QStringLiteral("/Heron.TOV")));
        }
    }
};

const std::vector<LeavingCommand> kCommands = LeavingCommands({"ToolbarClose", "FileClose", "CloseBox", "FileExit", "EditScenarioOnIt", "DoubleClickOnIt", "ProjectOpenOnIt", "EditScenarioOnAnother", "DoubleClickOnAnother", "ProjectOpenOnAnother", "CreateWildlifeScenario", "ToolbarNew", "FileNew", "ToolbarOpen", "FileOpen"});

class LeavingAnAddedScenarioTest : public ScenarioLifecycleTest,
                                   public ::testing::WithParamInterface<std::tuple<int, Worked>> {};

// Every command that closes the scenario editor or puts another scenario into it, on a scenario
// the project editor's Create added: untouched, it goes with its rows and link, and the project
// editor's list drops it at once; a step's save or a Save keeps it with what they stored. A
// command that opens the very scenario the editor shows leaves it: the editor comes forward as
// it is, and the scenario goes only when the user leaves it later.
TEST_P(LeavingAnAddedScenarioTest, GoesOnlyWhenLeftUntouched)
{
    const LeavingCommand& command = kCommands[std::get<0>(GetParam())];
    const Worked how = std::get<1>(GetParam());
    ProjectCommand(frmProject::CmdCreate);
    const int added = gScenario->ScenarioID;
    ASSERT_EQ(Editor().boundScenarioID(), added);
    // The user looks at the project editor (its list shows the new row) and goes back.
    ui->activate(Project());
    ASSERT_TRUE(IsListed(added));
    ui->activate(Editor());
    ASSERT_NO_FATAL_FAILURE(Work(how));
    const QString description = Text(QStringLiteral("txtNotes"), frmTOV::NoteScenario);
    const QString rate = Text(QStringLiteral("txtIntakeRate"), frmTOV::TabWater);
    const int tab = qobject_cast<forms::TabControl*>(Control(QStringLiteral("ssTabSB")))->Tab();

    ASSERT_NO_FATAL_FAILURE(command.run(*this, added, mink));
    EXPECT_EQ(ui->pendingBoxes(), 0);
    const bool removed = how == Worked::Untouched && command.leadsTo != LeadsTo::Shown;
    EXPECT_EQ(RowsOf(added), QString::fromLatin1(removed ? kGone : kKept));
    if (!removed)
        ExpectWorkStored(added, how);
    if (Project().isLoaded()) {
        // Not shown again since the command: the list as it stands.
        EXPECT_EQ(IsListed(added), !removed);
        EXPECT_TRUE(IsListed(mink));
    }
    EXPECT_EQ(RowsOf(mink), QString::fromLatin1(kKept));

    switch (command.leadsTo) {
    case LeadsTo::Closed:
        EXPECT_FALSE(Editor().isLoaded());
        break;
    case LeadsTo::Shown:
        ASSERT_TRUE(Editor().isVisible());
        EXPECT_EQ(Editor().boundScenarioID(), added);
        EXPECT_EQ(gScenario->ScenarioID, added);
        EXPECT_TRUE(EditorInFront()) << "the editor comes forward";
        // As it was: nothing bound again, nothing of what it shows lost. (A saved scenario reads
        // its intake rows again on every activation, as any return to its editor does.)
        EXPECT_EQ(Text(QStringLiteral("txtNotes"), frmTOV::NoteScenario), description);
        if (how != Worked::Saved) {
            EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabWater), rate);
        }
        EXPECT_EQ(qobject_cast<forms::TabControl*>(Control(QStringLiteral("ssTabSB")))->Tab(), tab);
        EXPECT_EQ(gScenario->Mode, how == Worked::Saved ? QStringLiteral("Edit") : QStringLiteral("Add"));
        // Left now: an untouched one goes, and the list drops it.
        ui->closeWindow(Editor());
        EXPECT_EQ(RowsOf(added), QString::fromLatin1(how == Worked::Untouched ? kGone : kKept));
        EXPECT_EQ(IsListed(added), how != Worked::Untouched);
        break;
    case LeadsTo::Other:
        ASSERT_TRUE(Editor().isVisible());
        EXPECT_EQ(Editor().boundScenarioID(), mink);
        EXPECT_EQ(gScenario->ScenarioID, mink);
        EXPECT_EQ(Text(QStringLiteral("txtCommonName")), QStringLiteral("Mink"));
        break;
    case LeadsTo::Added:
        ASSERT_TRUE(Editor().isVisible());
        EXPECT_NE(Editor().boundScenarioID(), added);
        EXPECT_EQ(Editor().boundScenarioID(), gScenario->ScenarioID);
        EXPECT_EQ(gScenario->Mode, QStringLiteral("Add"));
        EXPECT_EQ(RowsOf(gScenario->ScenarioID), QString::fromLatin1(kKept));
        break;
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, Worked>>& info)
{
    const char* const worked[] = {"Untouched", "StepSaved", "Saved"};
    return std::string(kCommands[std::get<0>(info.param)].name) + "_" + worked[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Commands, LeavingAnAddedScenarioTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(kCommands.size())),
                                            ::testing::Values(Worked::Untouched, Worked::StepSaved, Worked::Saved)),
                         CaseName);

// New, New, Close: each scenario left untouched goes as the user leaves it, the toolbar's New and
// the File menu's New alike, and the project editor's list drops each at once; a scenario opened
// from the list afterwards is one that exists.
TEST_F(ScenarioLifecycleTest, NewNewCloseLeavesNoScenarioInTheList)
{
    ProjectCommand(frmProject::CmdCreate);
    const int first = gScenario->ScenarioID;
    EditorButton(QStringLiteral("New"));
    const int second = gScenario->ScenarioID;
    EXPECT_EQ(RowsOf(first), QString::fromLatin1(kGone));
    EXPECT_FALSE(IsListed(first));
    EditorMenu(frmTOV::MnuNew);
    const int third = gScenario->ScenarioID;
    EXPECT_EQ(RowsOf(second), QString::fromLatin1(kGone));
    EXPECT_FALSE(IsListed(second));
    EditorButton(QStringLiteral("Close"));
    EXPECT_EQ(RowsOf(third), QString::fromLatin1(kGone));
    EXPECT_EQ(Listed(), std::vector<int>{mink});
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblScenario")), 2) << "the mink and the neighbour";
    // Every row the list offers opens.
    ChooseInProject(mink);
    ProjectCommand(frmProject::CmdEdit);
    EXPECT_EQ(Editor().boundScenarioID(), mink);
    EXPECT_EQ(ui->pendingBoxes(), 0);
}

// The scenario editor's two New commands add the same: a scenario with its rows and project link,
// in "Add", which goes when left untouched (by the next New) and stays once a step stored into it.
TEST_F(ScenarioLifecycleTest, BothNewCommandsAddAScenarioThatGoesOnlyUntouched)
{
    const struct {
        const char* name;
        std::function<void()> run;
    } news[] = {
        {"toolbar New", [this] { EditorButton(QStringLiteral("New")); }},
        {"File > New", [this] { EditorMenu(frmTOV::MnuNew); }},
    };
    for (const auto& n : news) {
        SCOPED_TRACE(n.name);
        ChooseInProject(mink);
        ProjectCommand(frmProject::CmdEdit);
        n.run();
        const int untouched = gScenario->ScenarioID;
        EXPECT_EQ(gScenario->Mode, QStringLiteral("Add"));
        EXPECT_EQ(RowsOf(untouched), QString::fromLatin1(kKept));
        n.run();
        const int worked = gScenario->ScenarioID;
        EXPECT_EQ(RowsOf(untouched), QString::fromLatin1(kGone));
        EXPECT_FALSE(IsListed(untouched));
        ASSERT_NO_FATAL_FAILURE(Work(Worked::StepSaved));
        EditorButton(QStringLiteral("Close"));
        EXPECT_EQ(RowsOf(worked), QString::fromLatin1(kKept));
        EXPECT_EQ(Intake(worked, 2, "AdjustedRate"), QStringLiteral("0.75"));
        EXPECT_TRUE(IsListed(worked));
    }
    EXPECT_EQ(ui->pendingBoxes(), 0);
}

// A scenario without a file name that another program deleted while the editor shows it: the
// first save (the Save command, a step's save, the Calculations' save, or the closing save of an
// opened scenario) says so once, asks for no file name, and the editor closes without another box.
TEST_F(ScenarioLifecycleTest, ADeletedScenarioSaysSoOnceAndClosesWithoutAskingForAFileName)
{
    const struct {
        const char* way;
        bool opened;   // opened from the list (else added by Create)
        std::function<void()> run;
    } ways[] = {
        {"Save of an opened one", true, [this] { EditorButton(QStringLiteral("Save")); }},
        {"File > Save of an opened one", true, [this] { EditorMenu(frmTOV::MnuSave); }},
        {"the Species tab of an opened one left", true,
         [this] { ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), frmTOV::TabWeight)); }},
        {"Calculations of an opened one", true, [this] { EditorButton(QStringLiteral("Calculations")); }},
        {"Close of an opened one", true, [this] { EditorButton(QStringLiteral("Close")); }},
        {"close box of an opened one", true, [this] { ui->closeWindow(Editor()); }},
        {"Edit Scenario on another row", true,
         [this] {
             ChooseInProject(mink);
             ProjectCommand(frmProject::CmdEdit);
         }},
        {"Save of an added one", false, [this] { EditorButton(QStringLiteral("Save")); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        int scenario = 0;
        if (w.opened) {
            scenario = StoredScenario(QStringLiteral("Otter"), 15, {{1}, {2}, {3}, {4}, {5}});   // no file name
            db.exec(QStringLiteral("INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) VALUES (7, %1)").arg(scenario));
            gProject->OpenFile();   // the project shown again lists it
            ChooseInProject(scenario);
            ProjectCommand(frmProject::CmdEdit);
        } else {
            ui->activate(Project());
            ProjectCommand(frmProject::CmdCreate);
            scenario = gScenario->ScenarioID;
        }
        ASSERT_EQ(Editor().boundScenarioID(), scenario);
        Type(QStringLiteral("txtNotes"), frmTOV::NoteScenario, QStringLiteral("typed"));
        for (const char* table : {"tblScenario", "tblWildlife", "tblIntakeTOV", "jtblProjectScenario"})
            db.exec(QStringLiteral("DELETE FROM %1 WHERE ScenarioID = %2").arg(QLatin1String(table)).arg(scenario));
        const size_t boxes = ui->boxes().size();
        const size_t dialogs = ui->modalShows().size();
        ui->expectBox(kDeleted, forms::vbExclamation);
        ASSERT_NO_FATAL_FAILURE(w.run());
        EXPECT_EQ(ui->pendingBoxes(), 0);
        EXPECT_EQ(ui->boxes().size(), boxes + 1);
        EXPECT_EQ(ui->modalShows().size(), dialogs) << "no file dialog";
        EXPECT_EQ(RowsOf(scenario), QString::fromLatin1(kGone));
        EXPECT_NE(Editor().isLoaded() ? Editor().boundScenarioID() : 0, scenario);
        EXPECT_NE(gScenario->ScenarioID, scenario);
        if (Editor().isLoaded())
            ui->closeWindow(Editor());
        ui->processEvents();   // the next command is the user's next
    }
    EXPECT_EQ(RowsOf(mink), QString::fromLatin1(kKept));
}

} // namespace
} // namespace editortest
