// A rate and a comment typed on the scenario editor's Intake tab, their boxes not left (a toolbar
// button or a menu takes no keyboard focus): whatever command leaves the scenario - a close of the
// editor or another scenario shown in it - stores them into the scenario left, as leaving the box
// would, and nothing else of it; the scenario, added or saved, stays with them, and the scenario
// shown next holds none of them. A rate that is no number stops the command.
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

#include <functional>
#include <tuple>

namespace editortest {
namespace {

constexpr const char* kKept = "1/1/5/1";
const QString kRate = QStringLiteral("0.75");
const QString kComment = QStringLiteral("typed, box not left");

class TypedRateLeftTest : public ProjectEditorTest {
public:
    // The project "Lake" lists two stored scenarios, "Mink.TOV" and "Otter.TOV"; it is shown.
    void SetUp() override
    {
        EditorTest::SetUp();
        ShowMinkAndOtter();
    }

    // Every column of the scenario's rows but the food intake row's, as one text.
    QString RestOf(int scenario) const
    {
        const auto all = [this, scenario](const char* table, const char* where) {
            const QString columns = Scalar(QStringLiteral("SELECT group_concat('quote(' || name || ')', ' || ''|'' || ')"
                                                          " FROM pragma_table_info('%1')")
                                               .arg(QLatin1String(table)));
            return Scalar(QStringLiteral("SELECT group_concat(%1, ';') FROM (SELECT * FROM %2 WHERE ScenarioID = %3%4"
                                         " ORDER BY rowid)")
                              .arg(columns, QLatin1String(table))
                              .arg(scenario)
                              .arg(QLatin1String(where)));
        };
        return all("tblIntakeTOV", " AND IntakeTypeID <> 3") + QLatin1Char('#') + all("tblWildlife", "");
    }

    // The food rate and its comment typed on the Intake tab; neither box is left.
    void TypeFood(const QString& rate)
    {
        ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));
        ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabIntake"), frmTOV::TabFood));
        Type(QStringLiteral("txtNotes"), frmTOV::NoteFood, kComment);
        Type(QStringLiteral("txtIntakeRate"), frmTOV::TabFood, rate);
        ASSERT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabFood), rate) << "the box takes typing";
    }

    // The scenario the user works in: one the project editor's Create added, or the stored Mink
    // opened by its Edit Scenario.
    int StartOn(bool added)
    {
        if (added) {
            ui->activate(Project());
            ProjectCommand(frmProject::CmdCreate);
        } else {
            ChooseInProject(mink);
            ProjectCommand(frmProject::CmdEdit);
        }
        ui->activate(Editor());
        return gScenario->ScenarioID;
    }
};

const std::vector<LeavingCommand> kCommands = LeavingCommands({"ToolbarClose", "FileClose", "CloseBox", "FileExit", "ToolbarNew", "FileNew", "ToolbarOpen", "FileOpen", "EditScenarioOnAnother", "DoubleClickOnAnother", "ProjectOpenOnAnother", "CreateWildlifeScenario"});

class TypedRateLeftByCommandTest : public TypedRateLeftTest,
                                   public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(TypedRateLeftByCommandTest, IsStoredIntoTheScenarioLeft)
{
    const LeavingCommand& command = kCommands[std::get<0>(GetParam())];
    const bool added = std::get<1>(GetParam());
    const int left = StartOn(added);
    ASSERT_EQ(Editor().boundScenarioID(), left);
    ASSERT_NO_FATAL_FAILURE(TypeFood(kRate));
    const QString rest = RestOf(left);
    const QString file = Scalar(QStringLiteral("SELECT Scenario_FileName FROM tblScenario WHERE ScenarioID = %1").arg(left));
    const QString minkRows = IntakeRows(mink == left ? otter : mink);
    const QString otterRows = IntakeRows(otter);
    const QString neighbourRows = IntakeRows(neighbour);
    const size_t dialogs = ui->modalShows().size();

    ASSERT_NO_FATAL_FAILURE(command.run(*this, left, otter));
    EXPECT_EQ(ui->pendingBoxes(), 0);

    EXPECT_EQ(RowsOf(left), QString::fromLatin1(kKept)) << "the scenario stays";
    EXPECT_EQ(Intake(left, 3, "AdjustedRate"), kRate);
    EXPECT_EQ(Intake(left, 3, "Comments"), kComment);
    EXPECT_EQ(RestOf(left), rest) << "nothing else of the scenario changes";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Scenario_FileName FROM tblScenario WHERE ScenarioID = %1").arg(left)), file);
    const bool opensDialog = QByteArray(command.name).startsWith("FileOpen") || QByteArray(command.name).startsWith("ToolbarOpen");
    EXPECT_EQ(ui->modalShows().size(), dialogs + (opensDialog ? 1 : 0)) << "no file name asked";
    EXPECT_EQ(IntakeRows(otter), otterRows);
    EXPECT_EQ(IntakeRows(mink == left ? otter : mink), minkRows);
    EXPECT_EQ(IntakeRows(neighbour), neighbourRows);

    if (command.leadsTo == LeadsTo::Closed) {
        EXPECT_FALSE(Editor().isLoaded());
        return;
    }
    ASSERT_TRUE(Editor().isVisible());
    const int next = gScenario->ScenarioID;
    ASSERT_NE(next, left);
    EXPECT_EQ(Editor().boundScenarioID(), next);
    if (command.leadsTo == LeadsTo::Other) {
        EXPECT_EQ(next, otter);
    }
    EXPECT_NE(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabFood), kRate) << "the next scenario holds none of it";
    EXPECT_NE(Text(QStringLiteral("txtNotes"), frmTOV::NoteFood), kComment);
    EXPECT_NE(Intake(next, 3, "AdjustedRate"), kRate);
    EXPECT_NE(Intake(next, 3, "Comments"), kComment);
    // Left again untouched, the next one is stored as it was (or, added, goes).
    ui->closeWindow(Editor());
    EXPECT_EQ(Intake(left, 3, "AdjustedRate"), kRate);
    EXPECT_EQ(ui->pendingBoxes(), 0);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, bool>>& info)
{
    return std::string(kCommands[std::get<0>(info.param)].name) + (std::get<1>(info.param) ? "_Added" : "_Saved");
}

INSTANTIATE_TEST_SUITE_P(Commands, TypedRateLeftByCommandTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(kCommands.size())), ::testing::Bool()),
                         CaseName);

// A typed rate that is no number is refused as the close refuses it, whichever of the editor's
// commands would leave the scenario: the command stops, the scenario stays shown with what was
// typed, and nothing of it is stored.
TEST_F(TypedRateLeftTest, ARateThatIsNoNumberStopsTheCommand)
{
    const struct {
        const char* name;
        std::function<void()> run;
    } commands[] = {
        {"toolbar Close", [this] { EditorButton(QStringLiteral("Close")); }},
        {"toolbar New", [this] { EditorButton(QStringLiteral("New")); }},
        {"File > New", [this] { EditorMenu(frmTOV::MnuNew); }},
        {"toolbar Open", [this] { EditorButton(QStringLiteral("Open")); }},
        {"File > Open", [this] { EditorMenu(frmTOV::MnuOpen); }},
    };
    for (const bool added : {true, false}) {
        for (const auto& c : commands) {
            SCOPED_TRACE(std::string(c.name) + (added ? ", added" : ", saved"));
            const int left = StartOn(added);
            ASSERT_NO_FATAL_FAILURE(TypeFood(QStringLiteral("3 g")));
            const QString stored = Intake(left, 3, "AdjustedRate") + QLatin1Char('|') + Intake(left, 3, "Comments");
            const QString rest = RestOf(left);
            const size_t dialogs = ui->modalShows().size();
            const int scenarios = Count(QStringLiteral("SELECT count(*) FROM tblScenario"));
            ui->expectBox(QStringLiteral("Diet Intake Rate must be a number."), forms::vbExclamation);
            ASSERT_NO_FATAL_FAILURE(c.run());
            EXPECT_EQ(ui->pendingBoxes(), 0);
            EXPECT_EQ(ui->modalShows().size(), dialogs) << "no file dialog";
            EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblScenario")), scenarios) << "nothing added";
            ASSERT_TRUE(Editor().isVisible());
            EXPECT_EQ(Editor().boundScenarioID(), left);
            EXPECT_EQ(gScenario->ScenarioID, left);
            EXPECT_EQ(Text(QStringLiteral("txtIntakeRate"), frmTOV::TabFood), QStringLiteral("3 g"));
            EXPECT_EQ(Intake(left, 3, "AdjustedRate") + QLatin1Char('|') + Intake(left, 3, "Comments"), stored);
            EXPECT_EQ(RestOf(left), rest);
            // The user mends the rate; the close stores it.
            Type(QStringLiteral("txtIntakeRate"), frmTOV::TabFood, kRate);
            ui->closeWindow(Editor());
            EXPECT_EQ(Intake(left, 3, "AdjustedRate"), kRate);
            EXPECT_EQ(RowsOf(left), QString::fromLatin1(kKept));
            EXPECT_EQ(ui->pendingBoxes(), 0);
        }
    }
}

// A comment typed alone, no rate beside it, is what leaving its box stores too: the added scenario
// left by New or Close keeps it and stays; the rates stay empty.
TEST_F(TypedRateLeftTest, ACommentTypedAloneKeepsAnAddedScenario)
{
    const struct {
        const char* name;
        std::function<void()> run;
    } commands[] = {
        {"toolbar New", [this] { EditorButton(QStringLiteral("New")); }},
        {"File > New", [this] { EditorMenu(frmTOV::MnuNew); }},
        {"toolbar Close", [this] { EditorButton(QStringLiteral("Close")); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        const int left = StartOn(true);
        ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));
        ASSERT_TRUE(ui->selectTab(Editor(), QStringLiteral("ssTabIntake"), frmTOV::TabSoil));
        Type(QStringLiteral("txtNotes"), frmTOV::NoteSoil, kComment);
        const QString rates = Scalar(QStringLiteral("SELECT group_concat(ifnull(AdjustedRate, 'null'), '/') FROM tblIntakeTOV"
                                                    " WHERE ScenarioID = %1").arg(left));
        c.run();
        EXPECT_EQ(ui->pendingBoxes(), 0);
        EXPECT_EQ(RowsOf(left), QString::fromLatin1(kKept));
        EXPECT_EQ(Intake(left, 4, "Comments"), kComment);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT group_concat(ifnull(AdjustedRate, 'null'), '/') FROM tblIntakeTOV"
                                        " WHERE ScenarioID = %1").arg(left)),
                  rates);
        if (Editor().isLoaded())
            ui->closeWindow(Editor());
    }
}

} // namespace
} // namespace editortest
