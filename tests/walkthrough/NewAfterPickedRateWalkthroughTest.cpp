// The user's path where a rate typed into a new scenario was once lost, in the program started on
// the sample database: a soil study picked for a scenario (its soil rate then comes from reviewed
// literature, locked), the scenario saved, then New on the editor's toolbar; the soil rate of the
// new scenario typed, its box left and the editor closed. The new scenario stays in the project
// with the rate typed, and the first one keeps its study.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "projects/frmProject.h"

namespace {

using namespace walktest;

class NewAfterPickedRateWalkthrough : public ScenarioSteps {};

TEST_F(NewAfterPickedRateWalkthrough, ARateTypedIntoTheNextNewScenarioIsStoredAndTheScenarioStays)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Old field study"), QStringLiteral("OldField")));
    const int studied = gScenario->ScenarioID;
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabIntake"), frmTOV::TabSoil));
    ASSERT_NO_FATAL_FAILURE(PickSoilStudy(QStringLiteral("Deer Mouse")));
    ASSERT_EQ(IntakeRow(studied, 4, "AdjustedRate || '|' || DataSourceID"), QStringLiteral("2.3|4"));
    ASSERT_NO_FATAL_FAILURE(SaveScenario(QStringLiteral("DeerMouse")));

    // New on the toolbar: the Soil tab of the new scenario takes the rate the user types.
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("New")));
    const int added = gScenario->ScenarioID;
    ASSERT_NE(added, studied);
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabIntake));
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabIntake"), frmTOV::TabSoil));
    ui.typeInto(Scenario(), QStringLiteral("txtIntakeRate"), QStringLiteral("1.5"), frmTOV::TabSoil);
    ui.focusOut(ui.control(Scenario(), QStringLiteral("txtIntakeRate"), frmTOV::TabSoil));
    EXPECT_EQ(IntakeRow(added, 4, "AdjustedRate || '|' || DataSourceID"), QStringLiteral("1.5|6"));

    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Close")));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_FALSE(Scenario().isLoaded());
    EXPECT_EQ(IntakeRow(added, 4, "AdjustedRate || '|' || DataSourceID"), QStringLiteral("1.5|6"));
    EXPECT_EQ(IntakeRow(studied, 4, "AdjustedRate || '|' || DataSourceID"), QStringLiteral("2.3|4"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM tblScenario WHERE ScenarioID = %1").arg(added)), QStringLiteral("1"));
}

} // namespace
