// The user's way through scenarios added and left, in the program started on the sample
// database: the project editor's Edit Scenario and double click on the scenario just created bring
// its editor forward; the editor's New (toolbar and File menu) leaves the scenario shown, which goes
// when nothing was stored into it, and the project editor's list drops it at once; the scenario
// the user worked on stays and opens again.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"

#include <algorithm>

namespace {

using namespace walktest;

class ScenarioLifecycleWalkthrough : public ScenarioSteps {
protected:
    static constexpr int kEdit = 6;         // "&Edit Scenario" (cmdScenario)
    static constexpr int kKeyColumn = 4;    // the list's ScenarioID column

    forms::Grid* ScenarioList() { return static_cast<forms::Grid*>(ui.control(Editor(), QStringLiteral("ssGrdProjectScenarios"))); }
    std::vector<int> Listed()
    {
        std::vector<int> keys;
        for (int row = 0; row < ScenarioList()->Rows(); ++row)
            keys.push_back(static_cast<int>(ScenarioList()->CellValue(row, kKeyColumn).toLong()));
        return keys;
    }
    bool IsListed(int id)
    {
        const std::vector<int> keys = Listed();
        return std::find(keys.begin(), keys.end(), id) != keys.end();
    }
    void ChooseRow(int id)
    {
        ui.activate(Editor());
        for (int row = 0; row < ScenarioList()->Rows(); ++row)
            if (ScenarioList()->CellValue(row, kKeyColumn).toLong() == id) {
                ScenarioList()->setCurrentRow(row);
                emit ScenarioList()->Click();
                return;
            }
        ADD_FAILURE() << "not listed: " << id;
    }
    int Stored(int id) { return Count(QStringLiteral("SELECT count(*) FROM tblScenario WHERE ScenarioID = %1").arg(id)); }
};

TEST_F(ScenarioLifecycleWalkthrough, AddedScenariosGoWhenLeftUntouchedAndTheWorkedOneStays)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Old field"), QStringLiteral("OldField")));
    const int first = gScenario->ScenarioID;

    // Back in the project editor, Edit Scenario and a double click on the new row: the editor
    // comes forward on it, and the scenario stays.
    ChooseRow(first);
    ASSERT_TRUE(ui.click(Editor(), QStringLiteral("cmdScenario"), kEdit));
    EXPECT_EQ(Scenario().boundScenarioID(), first);
    EXPECT_EQ(forms::ActiveForm(), &Scenario());
    ChooseRow(first);
    ScenarioList()->doubleClick();
    EXPECT_EQ(Scenario().boundScenarioID(), first);
    EXPECT_EQ(Stored(first), 1);
    EXPECT_EQ(gScenario->Mode, QStringLiteral("Add"));

    // New on the toolbar, then in the File menu: each scenario left untouched goes, and the list
    // behind drops it at once.
    ui.activate(Scenario());
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("New")));
    const int second = gScenario->ScenarioID;
    EXPECT_EQ(Stored(first), 0);
    EXPECT_FALSE(IsListed(first));
    ASSERT_TRUE(ui.clickMenu(Scenario(), QStringLiteral("mnuFileOptions"), frmTOV::MnuNew));
    const int third = gScenario->ScenarioID;
    EXPECT_EQ(Stored(second), 0);
    EXPECT_FALSE(IsListed(second));
    Shot(Main(), QStringLiteral("scenario_lifecycle_new_new"));

    // The third is worked on (its species picked, its file named): it stays when New leaves it,
    // and the untouched fourth goes with the editor's Close.
    NameScenarioFile(QStringLiteral("DeerMouse"));
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Deer Mouse")));
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("New")));
    const int fourth = gScenario->ScenarioID;
    EXPECT_EQ(Stored(third), 1);
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Close")));
    EXPECT_EQ(Stored(fourth), 0);
    EXPECT_EQ(Listed(), std::vector<int>{third});
    EXPECT_EQ(ScenarioList()->CellText(0, 1), QStringLiteral("Deer Mouse"));

    // Every row the list offers opens, with what was stored.
    ChooseRow(third);
    ASSERT_TRUE(ui.click(Editor(), QStringLiteral("cmdScenario"), kEdit));
    EXPECT_EQ(Scenario().boundScenarioID(), third);
    EXPECT_EQ(Box("txtCommonName"), QStringLiteral("Deer Mouse"));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    Shot(Main(), QStringLiteral("scenario_lifecycle_reopened"));
}

} // namespace
