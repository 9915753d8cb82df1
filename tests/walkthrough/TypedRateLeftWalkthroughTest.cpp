// The user's way out of a scenario with a rate typed on the Intake tab and its box not left, in
// the program started on the sample database: the editor's New keeps the scenario just created
// with the typed water rate and comment; a rate that is no number stops File > New; Close keeps
// the second scenario with its mended rate; both open again from the project's list with what
// was typed.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"

namespace {

using namespace walktest;

class TypedRateLeftWalkthrough : public ScenarioSteps {
protected:
    static constexpr int kEdit = 6;         // "&Edit Scenario" (cmdScenario)
    static constexpr int kKeyColumn = 4;    // the list's ScenarioID column

    forms::Grid* ScenarioList() { return static_cast<forms::Grid*>(ui.control(Editor(), QStringLiteral("ssGrdProjectScenarios"))); }
    void EditFromList(int id)
    {
        ui.activate(Editor());
        for (int row = 0; row < ScenarioList()->Rows(); ++row)
            if (ScenarioList()->CellValue(row, kKeyColumn).toLong() == id) {
                ScenarioList()->setCurrentRow(row);
                emit ScenarioList()->Click();
                ASSERT_TRUE(ui.click(Editor(), QStringLiteral("cmdScenario"), kEdit));
                return;
            }
        ADD_FAILURE() << "not listed: " << id;
    }
    // The water rate and its comment typed; the keyboard stays in the rate box.
    void TypeWater(const QString& rate, const QString& comment)
    {
        ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));
        ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabIntake"), frmTOV::TabWater));
        ui.typeInto(Scenario(), QStringLiteral("txtNotes"), frmTOV::NoteWater, comment);
        ui.typeInto(Scenario(), QStringLiteral("txtIntakeRate"), frmTOV::TabWater, rate);
    }
    int Stored(int id) { return Count(QStringLiteral("SELECT count(*) FROM tblScenario WHERE ScenarioID = %1").arg(id)); }
};

TEST_F(TypedRateLeftWalkthrough, ARateTypedAndNotLeftStaysWithItsScenario)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Pond edge"), QStringLiteral("PondEdge")));
    const int first = gScenario->ScenarioID;
    ASSERT_NO_FATAL_FAILURE(TypeWater(QStringLiteral("0.05"), QStringLiteral("from the pond survey")));

    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("New")));
    const int second = gScenario->ScenarioID;
    ASSERT_NE(second, first);
    EXPECT_EQ(Stored(first), 1);
    EXPECT_EQ(IntakeRow(first, 2, "AdjustedRate || '|' || Comments"), QStringLiteral("0.05|from the pond survey"));
    EXPECT_EQ(Box("txtIntakeRate", frmTOV::TabWater), QString()) << "the new scenario's rate box";

    // A rate with a unit in it: File > New says so and the second scenario stays shown.
    ASSERT_NO_FATAL_FAILURE(TypeWater(QStringLiteral("0.1 L"), QStringLiteral("guessed")));
    ui.expectBox(QStringLiteral("Water Intake Rate must be a number."), forms::vbExclamation);
    ASSERT_TRUE(ui.clickMenu(Scenario(), QStringLiteral("mnuFileOptions"), frmTOV::MnuNew));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_EQ(gScenario->ScenarioID, second);
    EXPECT_EQ(Scenario().boundScenarioID(), second);
    EXPECT_EQ(Box("txtIntakeRate", frmTOV::TabWater), QStringLiteral("0.1 L"));

    // Mended, then Close: the second stays too, with no file name asked.
    ui.typeInto(Scenario(), QStringLiteral("txtIntakeRate"), frmTOV::TabWater, QStringLiteral("0.1"));
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Close")));
    EXPECT_FALSE(Scenario().isLoaded());
    EXPECT_EQ(Stored(second), 1);
    EXPECT_EQ(IntakeRow(second, 2, "AdjustedRate || '|' || Comments"), QStringLiteral("0.1|guessed"));
    EXPECT_EQ(ui.pendingBoxes(), 0);

    // Both open again from the list with what was typed.
    ASSERT_NO_FATAL_FAILURE(EditFromList(first));
    EXPECT_EQ(Scenario().boundScenarioID(), first);
    EXPECT_EQ(Box("txtIntakeRate", frmTOV::TabWater), QStringLiteral("0.0500"));
    EXPECT_EQ(Box("txtNotes", frmTOV::NoteWater), QStringLiteral("from the pond survey"));
    // Opened, it is saved as it is left: its file is named then.
    NameScenarioFile(QStringLiteral("PondEdgeWater"));
    ASSERT_NO_FATAL_FAILURE(EditFromList(second));
    EXPECT_EQ(Scenario().boundScenarioID(), second);
    EXPECT_EQ(Box("txtIntakeRate", frmTOV::TabWater), QStringLiteral("0.1000"));
    EXPECT_EQ(IntakeRow(first, 2, "AdjustedRate"), QStringLiteral("0.05"));
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

} // namespace
