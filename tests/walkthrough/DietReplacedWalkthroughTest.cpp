// The robin's diet replaced after the user deleted its items one by one, in the program started
// on the sample database: another reference diet, or a hypothetical diet typed item by item, and
// Sum Proportions over a typed item whose water content nobody gave.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmDE_DietItem.h"
#include "editor/frmSelect_Diet.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"

#include <QTableView>
#include <QTest>

namespace {

using namespace walktest;

const QString kDiet4Notes = QStringLiteral("Scats from birds at winter roosts, orchards and hedgerows, 112 samples.");

class DietReplacedWalkthrough : public ScenarioSteps {
protected:
    // The robin's scenario with reference diet 1 picked, its four items then deleted with the
    // Delete key; `id` is the scenario's key.
    void RobinWithDiet1ItemsDeleted(int& id)
    {
        StartAsKnownUser(QStringLiteral("ann"));
        ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Robin diets"), QStringLiteral("RobinDiets")));
        id = gScenario->ScenarioID;
        NameScenarioFile(QStringLiteral("RobinDiet"));
        ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("American Robin")));
        ASSERT_NO_FATAL_FAILURE(PickDiet([](frmSelect_Diet& picker) { ShowDiet(picker, 1); }));
        ASSERT_EQ(gScenario->DietID, 1);

        ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("SSTab1"), frmTOV::TabDietItems));
        auto* items = static_cast<forms::Grid*>(ui.control(Scenario(), QStringLiteral("ssGrdDietItems")));
        for (int left = 4; left > 0; --left) {
            ASSERT_EQ(items->Rows(), left);
            items->setCurrentRow(0);
            ui.expectBox(QStringLiteral("Are you sure you want to delete this record ?"), forms::vbQuestion, forms::vbYes);
            QTest::keyClick(items->view(), Qt::Key_Delete);
        }
        ASSERT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(id)), 0);
    }
    // The diet picker shows reference diet `diet`.
    static void ShowDiet(frmSelect_Diet& picker, int diet)
    {
        auto* diets = qobject_cast<forms::DataControl*>(forms::FindControl(picker.widget(), QStringLiteral("dcDiet")));
        ASSERT_NE(diets, nullptr);
        forms::DataRecordset rs = diets->Recordset();
        rs.FindFirst(QStringLiteral("DietID = %1").arg(diet));
        ASSERT_FALSE(rs.NoMatch());
    }
    QString DietRows(int id)
    {
        return Scalar(QStringLiteral("SELECT ifnull(group_concat(DietID || ':' || DataSourceID), '') FROM tblWildlifeDiet"
                                     " WHERE ScenarioID = %1")
                          .arg(id));
    }
    QString DietSource(int id)
    {
        return Scalar(QStringLiteral("SELECT DietDataSourceID FROM tblWildlife WHERE ScenarioID = %1").arg(id));
    }
    // The diet-item editor on the current item (Modify) or a new one (Add): `name` typed, Save.
    void EditItem(int button, const QString& name, const QString& wet = QString())
    {
        ui.onModal(QStringLiteral("frmDE_DietItem"), [&, this](forms::Form& editor) {
            ui.typeInto(editor, QStringLiteral("txtDI"), frmDE_DietItem::TxtName, name);
            if (!wet.isEmpty())
                ui.typeInto(editor, QStringLiteral("txtDI"), frmDE_DietItem::TxtWet, wet);
            ui.clickToolbarKey(editor, QStringLiteral("Save"));
        });
        ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdEdit"), button));
    }
};

// Diet 4 picked after diet 1's items were deleted: asked nothing, it is the scenario's one diet,
// its notes are shown when the scenario opens again, and renaming one of its items marks it as
// the user's.
TEST_F(DietReplacedWalkthrough, AnotherDietAfterTheItemsWereDeletedIsTheOnlyDiet)
{
    int id = 0;
    ASSERT_NO_FATAL_FAILURE(RobinWithDiet1ItemsDeleted(id));
    ASSERT_NO_FATAL_FAILURE(PickDiet([](frmSelect_Diet& picker) { ShowDiet(picker, 4); }));
    EXPECT_EQ(DietRows(id), QStringLiteral("4:4"));
    EXPECT_EQ(DietSource(id), QStringLiteral("4"));
    EXPECT_EQ(Box("txtNotes", frmTOV::NoteDietRecord), kDiet4Notes);

    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("SSTab1"), frmTOV::TabDietItems));
    ASSERT_NO_FATAL_FAILURE(ChooseDietItem(QStringLiteral("Earthworms")));
    ASSERT_NO_FATAL_FAILURE(EditItem(frmTOV::ModifyDietItem, QStringLiteral("Earthworms (wet days)")));
    EXPECT_EQ(DietRows(id), QStringLiteral("4:6"));
    EXPECT_EQ(DietSource(id), QStringLiteral("6"));

    // Opened again from the project: the notes and the data source of the diet it holds.
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Save")));
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Close")));
    auto* linked = static_cast<forms::Grid*>(ui.control(Editor(), QStringLiteral("ssGrdProjectScenarios")));
    ASSERT_EQ(linked->Rows(), 1);
    linked->setCurrentRow(0);
    ASSERT_TRUE(ui.click(Editor(), QStringLiteral("cmdScenario"), frmProject::CmdEdit));
    ASSERT_TRUE(Scenario().isVisible());
    EXPECT_EQ(Box("txtNotes", frmTOV::NoteDietRecord), kDiet4Notes);
    EXPECT_EQ(gScenario->DietDataSourceID, 6);
}

// A hypothetical diet after the deletes: the reference diet's row goes with it, so a typed item
// leaves the diet user-entered (2). Sum Proportions then names the typed item that has no water
// content and changes nothing.
TEST_F(DietReplacedWalkthrough, AHypotheticalDietAfterTheItemsWereDeletedStaysTheUsers)
{
    int id = 0;
    ASSERT_NO_FATAL_FAILURE(RobinWithDiet1ItemsDeleted(id));
    ui.expectBox(QStringLiteral("Is this diet wet weight basis?  "), 0, forms::vbYes);
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::HypotheticalDiet));
    EXPECT_EQ(DietRows(id), QString());

    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("SSTab1"), frmTOV::TabDietItems));
    ASSERT_NO_FATAL_FAILURE(EditItem(frmTOV::AddDietItem, QStringLiteral("Beetles"), QStringLiteral("0.6")));
    ASSERT_NO_FATAL_FAILURE(EditItem(frmTOV::AddDietItem, QStringLiteral("Berries"), QStringLiteral("0.6")));
    EXPECT_EQ(gScenario->DietDataSourceID, 2);
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Save")));
    EXPECT_EQ(DietSource(id), QStringLiteral("2"));
    EXPECT_EQ(DietRows(id), QString());

    const QString before = Scalar(QStringLiteral("SELECT group_concat(ifnull(Wet_Proportion, '-') || '/'"
                                                 " || ifnull(Dry_Proportion, '-')) FROM tblWildlifeDietItems"
                                                 " WHERE ScenarioID = %1")
                                      .arg(id));
    ui.onModal(QStringLiteral("frmSelect_DryWetWeight"), [this](forms::Form& dialog) {
        ui.click(dialog, QStringLiteral("optDryWeight"), 1);
        ui.click(dialog, QStringLiteral("cmdOK"), 0);
    });
    ui.expectBox(QStringLiteral("The diet item \"Beetles\" has no water content. Give it one in the diet-item editor,"
                                " then sum the proportions again."),
                 forms::vbExclamation);
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSumProportions")));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT group_concat(ifnull(Wet_Proportion, '-') || '/' || ifnull(Dry_Proportion, '-'))"
                                    " FROM tblWildlifeDietItems WHERE ScenarioID = %1")
                         .arg(id)),
              before);
}

} // namespace
