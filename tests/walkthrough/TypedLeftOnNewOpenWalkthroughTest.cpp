// The user's way from a saved scenario to the next one with the scenario's description typed and
// its box not left, in the program started on the sample database: the editor's New stores the
// description into the scenario left, the new scenario shows none of it, and the first scenario
// opens again from the project's list with it.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"

namespace {

using namespace walktest;

class TypedLeftOnNewOpenWalkthrough : public ScenarioSteps {
protected:
    static constexpr int kEditScenario = 6;   // "&Edit Scenario" (cmdScenario)
    static constexpr int kScenarioKey = 4;    // the list's ScenarioID column

    void EditFromProjectList(int id)
    {
        ui.activate(Editor());
        auto* list = static_cast<forms::Grid*>(ui.control(Editor(), QStringLiteral("ssGrdProjectScenarios")));
        for (int row = 0; row < list->Rows(); ++row)
            if (list->CellValue(row, kScenarioKey).toLong() == id) {
                list->setCurrentRow(row);
                emit list->Click();
                ASSERT_TRUE(ui.click(Editor(), QStringLiteral("cmdScenario"), kEditScenario));
                return;
            }
        ADD_FAILURE() << "not listed: " << id;
    }
    QString Description(int id) { return Scalar(QStringLiteral("SELECT Comments FROM tblScenario WHERE ScenarioID = %1").arg(id)); }
};

TEST_F(TypedLeftOnNewOpenWalkthrough, ADescriptionTypedAndNotLeftStaysWithTheSavedScenario)
{
    const QString typed = QStringLiteral("otters seen upstream");
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Marsh"), QStringLiteral("Marsh")));
    ASSERT_NO_FATAL_FAILURE(SaveScenario(QStringLiteral("MarshOtter")));
    const int first = gScenario->ScenarioID;
    ASSERT_EQ(gScenario->Mode, QStringLiteral("Edit"));

    ui.typeInto(Scenario(), QStringLiteral("txtNotes"), frmTOV::NoteScenario, typed);
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("New")));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    const int second = gScenario->ScenarioID;
    ASSERT_NE(second, first);
    EXPECT_EQ(Description(first), typed);
    EXPECT_EQ(Box("txtNotes", frmTOV::NoteScenario), QString()) << "the new scenario's description";

    // Left untouched, the new scenario goes; the first opens again with its description.
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Close")));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblScenario WHERE ScenarioID = %1").arg(second)), 0);
    ASSERT_NO_FATAL_FAILURE(EditFromProjectList(first));
    EXPECT_EQ(Scenario().boundScenarioID(), first);
    EXPECT_EQ(Box("txtNotes", frmTOV::NoteScenario), typed);
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

} // namespace
