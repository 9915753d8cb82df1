// The user's path through the exposure-factor lists and pickers, in the program started on the
// sample database: the moisture list browsed from the Data Entry menu, then a scenario for the
// deer mouse with its reference diet, whose seed item gets a typed water content through the
// diet-item editor's moisture picker; the scenario's average water content follows.
#include "ProgramFixture.h"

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

// The project editor's "Create &Wildlife Scenario" button (cmdScenario).
constexpr int kCreate = 3;

class RefdataWalkthrough : public ProgramTest {
protected:
    static frmTOV& Scenario() { return forms::Default<frmTOV>(); }
    static int RowShowing(forms::Grid* grid, int column, const QString& text)
    {
        for (int row = 0; row < grid->Rows(); ++row)
            if (grid->CellText(row, column) == text)
                return row;
        return -1;
    }
    QString Item(int id, const char* name, const char* columns)
    {
        return Scalar(QStringLiteral("SELECT %1 FROM tblWildlifeDietItems WHERE ScenarioID = %2 AND Name = '%3'")
                          .arg(QString::fromLatin1(columns))
                          .arg(id)
                          .arg(QString::fromLatin1(name)));
    }
};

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
    ASSERT_TRUE(ui.clickToolbar(List(), 2));
    ui.typeInto(Editor(), QStringLiteral("txtProject"), 0, QStringLiteral("Hadley field"));
    ui.onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) {
        ui.typeInto(dialog, QStringLiteral("txtSelectedFile"), QStringLiteral("Hadley"));
        ui.click(dialog, QStringLiteral("cmdControl"), 0);
    });
    ui.expectBox(kSaved, forms::vbInformation);
    ASSERT_TRUE(ui.clickToolbarKey(Editor(), QStringLiteral("Save")));
    ASSERT_TRUE(ui.click(Editor(), QStringLiteral("cmdScenario"), kCreate));
    const int id = gScenario->ScenarioID;
    ASSERT_GT(id, 0);
    ui.onModal(QStringLiteral("frmSelect_Species"), [this](forms::Form& f) {
        auto* list = static_cast<forms::Grid*>(ui.control(f, QStringLiteral("ssGrdMain")));
        list->setCurrentRow(RowShowing(list, frmSelect_Species::ColCommon, QStringLiteral("Deer Mouse")));
        ui.clickToolbar(f, 4);
    });
    ui.onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) {
        ui.typeInto(dialog, QStringLiteral("txtSelectedFile"), QStringLiteral("DeerMouse"));
        ui.click(dialog, QStringLiteral("cmdControl"), 0);
    });
    ui.expectBox(QStringLiteral("Please enter a file name for the scenario file."), forms::vbInformation);
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectSpecies));

    // Its reference diet, copied by the diet picker.
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabDiet));
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectDiet));
    auto& diets = forms::Default<frmSelect_Diet>();
    ASSERT_TRUE(diets.isVisible());
    ASSERT_TRUE(ui.clickToolbarKey(diets, QStringLiteral("Select")));
    ASSERT_EQ(Item(id, "Grass and forb seeds", "WaterPercent || '|' || WaterPercentDS"), QStringLiteral("11.0|1"));
    const float before = Wildlife::GetH2OAvg();

    // The seed item's water content typed in the moisture picker of the diet-item editor.
    auto* items = static_cast<forms::Grid*>(ui.control(Scenario(), QStringLiteral("ssGrdDietItems")));
    ASSERT_NE(items, nullptr);
    int seeds = -1;
    for (int col = 0; col < items->ColumnCount() && seeds < 0; ++col)
        seeds = RowShowing(items, col, QStringLiteral("Grass and forb seeds"));
    ASSERT_GE(seeds, 0);
    items->setCurrentRow(seeds);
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
    EXPECT_EQ(Item(id, "Grass and forb seeds", "WaterConversionID || '|' || WaterPercent || '|' || WaterPercentDS"),
              QStringLiteral("0|40.0|6"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DietDataSourceID FROM tblWildlife WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("6"));
    // The reference diet keeps its value.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT WaterPercent FROM tblDietItem WHERE Name = 'Grass and forb seeds'")),
              QStringLiteral("11.0"));
    EXPECT_GT(Wildlife::GetH2OAvg(), before);
}

} // namespace
