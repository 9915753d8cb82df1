// The user's path through the exposure-factor lists and pickers, in the program started on the
// sample database: the moisture list browsed from the Data Entry menu, then a scenario for the
// deer mouse with its reference diet, whose seed item gets a typed water content through the
// diet-item editor's moisture picker; the scenario's average water content follows.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmDE_DietItem.h"
#include "editor/frmSelect_Diet.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmTOV.h"
#include "model/Wildlife.h"
#include "model/clsScenario.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"
#include "refdata/frmSelect_AE.h"
#include "refdata/frmSelect_WaterConversion.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

using namespace walktest;

class RefdataWalkthrough : public ScenarioSteps {};

TEST_F(RefdataWalkthrough, BrowseTheMoistureListThenTypeAnItemsWaterContent)
{
    StartAsKnownUser(QStringLiteral("ann"));

    // Data Entry > Generic Data Entry > Moisture: every moisture row, no filter, no Select.
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuWaterConversion")));
    auto& moisture = forms::Default<frmSelect_WaterConversion>();
    ASSERT_TRUE(moisture.isVisible());
    EXPECT_FALSE(moisture.isModal());
    EXPECT_EQ(moisture.listGrid()->Rows(), Count(QStringLiteral("SELECT count(*) FROM tblWaterConversion")));
    EXPECT_FALSE(forms::toolbarKeyVisible(moisture.toolbar(), QStringLiteral("Select")));
    EXPECT_FALSE(moisture.fraAssigned->isVisibleTo(moisture.widget()));
    ui.screenshot(moisture, QStringLiteral("17_moisture_list.png"));
    ASSERT_TRUE(ui.clickToolbarKey(moisture, QStringLiteral("Close")));
    // A second menu click while the AE list is open brings the same list back.
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuAE")));
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuAE")));
    EXPECT_TRUE(forms::Default<frmSelect_AE>().isVisible());
    forms::Default<frmSelect_AE>().Unload();

    // A project and a wildlife scenario for the deer mouse.
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Hadley field"), QStringLiteral("Hadley")));
    const int id = gScenario->ScenarioID;
    ASSERT_GT(id, 0);
    NameScenarioFile(QStringLiteral("DeerMouse"));
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Deer Mouse")));

    // Its reference diet, copied by the diet picker.
    ASSERT_NO_FATAL_FAILURE(PickDiet());
    ASSERT_EQ(DietItemRow(id, "Grass and forb seeds", "WaterPercent || '|' || WaterPercentDS"), QStringLiteral("11.0|1"));
    const float before = Wildlife::GetH2OAvg();

    // The seed item's water content typed in the moisture picker of the diet-item editor.
    ASSERT_NO_FATAL_FAILURE(ChooseDietItem(QStringLiteral("Grass and forb seeds")));
    QString waterText;
    ui.onModal(QStringLiteral("frmDE_DietItem"), [this, &waterText](forms::Form& editor) {
        ui.onModal(QStringLiteral("frmSelect_WaterConversion"), [this](forms::Form& f) {
            auto& picker = static_cast<frmSelect_WaterConversion&>(f);
            EXPECT_TRUE(picker.fraAssigned->isVisible());
            ui.typeInto(picker.txtWaterRatio(frmSelect_WaterConversion::TxtWaterPercent), QStringLiteral("40"));
            EXPECT_EQ(picker.txtWaterRatio(frmSelect_WaterConversion::TxtWaterRatio)->text(), QStringLiteral(".600"));
            ui.screenshot(picker, QStringLiteral("17_moisture_picker.png"));
            ui.clickToolbarKey(picker, QStringLiteral("Select"));
        });
        ui.click(editor, QStringLiteral("cmdSelectDD"), frmDE_DietItem::CmdMoisture);
        waterText = forms::ControlText(ui.control(editor, QStringLiteral("txtDI"), frmDE_DietItem::TxtWater));
        ui.clickToolbarKey(editor, QStringLiteral("Save"));
    });
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdEdit"), frmTOV::ModifyDietItem));
    EXPECT_TRUE(waterText.contains(QStringLiteral("Percent Water:  40"))) << waterText.toStdString();
    EXPECT_EQ(DietItemRow(id, "Grass and forb seeds", "WaterConversionID || '|' || WaterPercent || '|' || WaterPercentDS"),
              QStringLiteral("0|40.0|6"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DietDataSourceID FROM tblWildlife WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("6"));
    // The reference diet keeps its value.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT WaterPercent FROM tblDietItem WHERE Name = 'Grass and forb seeds'")),
              QStringLiteral("11.0"));
    EXPECT_GT(Wildlife::GetH2OAvg(), before);
}

} // namespace
