// Every picker's Select writes the caller's row and nothing else: the current scenario's copy of
// a diet item changes, the neighbour scenario's copy of the same reference item (and its
// wildlife row, diet and intake rows), the other items and every reference row stay as they were.
#include "RefdataFixture.h"

#include "platform/forms/DataControl.h"
#include "ListedKeys.h"
#include "platform/forms/Grid.h"
#include "platform/forms/GridCombo.h"
#include "refdata/frmSelect_AE.h"
#include "refdata/frmSelect_Classification.h"
#include "refdata/frmSelect_GE.h"
#include "refdata/frmSelect_TrophicLevel.h"
#include "refdata/frmSelect_WaterConversion.h"
#include "support/RowsBefore.h"

#include <QLineEdit>
#include <functional>

using namespace refdatatest;
using tovtest::RowsBefore;

namespace {

// Scenario 1 is current and holds a copy of reference item 5 beside the neighbour's, and an item
// 6 of its own; one reference row of each list besides the one its item names.
const char* const kScenarioAndLists =
    "INSERT INTO tblWildlife (ScenarioID, DietDataSourceID) VALUES (1, 2);"
    "INSERT INTO tblWildlifeDiet (DietID, ScenarioID, DataSourceID) VALUES (9, 1, 2);"
    "INSERT INTO tblWildlifeDietItems (DietItemID, DietID, ScenarioID, Name, AEID, GrossEnergyID, WaterConversionID,"
    " WaterPercent, WaterPercentDS, TrophicLevelID, TrophicLevel, TrophiclevelDS, FamilyID) VALUES"
    " (5, 9, 1, 'Beetles', 17, 3, 2, 60.0, 4, 1, 2.0, 4, 51), (6, 9, 1, 'Seeds', 17, 3, 2, 60.0, 4, 1, 2.0, 4, 53);"
    "INSERT INTO tblAE (AEID, ConsumerName, FoodName, Mean) VALUES (17, 'Robin', 'Beetles', 80), (23, 'Robin', 'Seeds', 45);"
    "INSERT INTO tblGrossEnergy (GrossEnergyID, Item, WET_WT_KCALG, DRY_WT_KCALG) VALUES (3, 'Beetle', 1.5, 5.5),"
    " (4, 'Seed', 2.5, 4.5);"
    "INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean, DataSourceID) VALUES (2, 'Apple', 71.26, 4),"
    " (3, 'Beetle', 3.46, 2);"
    "INSERT INTO tblTrophicLevel (TrophicLevelID, Item, TrophicLevel) VALUES (1, 'Algae', 1.0), (8, 'Fish', 3.7);";

const QString kItemOfScenario = QStringLiteral("ScenarioID = 1 AND DietItemID = 5");

struct ListCase {
    const char* name;
    std::function<RefListBase&()> list;
    int pick;   // the key of the listed row chosen
    const char* written;   // the item's column that takes it
};

class PickerNeighboursTest : public RefdataTest {
protected:
    void SetUp() override
    {
        RefdataTest::SetUp();
        db.exec(QString::fromUtf8(kScenarioAndLists));
    }
    void clickRow(RefListBase& list, int key)
    {
        forms::Grid* grid = list.listGrid();
        const int column = refdatatest::KeyColumn(list);
        for (int row = 0; row < grid->Rows(); ++row)
            if (grid->CellText(row, column).toInt() == key) {
                grid->setCurrentRow(row);
                return;
            }
        ADD_FAILURE() << "not listed: " << key;
    }
};

TEST_F(PickerNeighboursTest, EachListsSelectWritesTheCurrentScenariosItemOnly)
{
    const ListCase cases[] = {
        {"AE", [] () -> RefListBase& { return forms::Default<frmSelect_AE>(); }, 23, "AEID"},
        {"GE", [] () -> RefListBase& { return forms::Default<frmSelect_GE>(); }, 4, "GrossEnergyID"},
        {"moisture", [] () -> RefListBase& { return forms::Default<frmSelect_WaterConversion>(); }, 3, "WaterConversionID"},
        {"trophic level", [] () -> RefListBase& { return forms::Default<frmSelect_TrophicLevel>(); }, 8, "TrophicLevelID"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        RefListBase& list = c.list();
        list.SelectMode = true;
        list.Filter(5, "ReadOnly", "tblWildlifeDietItems", "DietItemID", 0);
        list.Show(forms::vbModeless);
        if (auto* moisture = dynamic_cast<frmSelect_WaterConversion*>(&list))   // the listed row, not a typed value
            ui.typeInto(moisture->txtWaterRatio(frmSelect_WaterConversion::TxtWaterPercent), QString());
        clickRow(list, c.pick);
        RowsBefore before(db);
        ASSERT_TRUE(ui.clickToolbarKey(list, "Select"));
        EXPECT_FALSE(list.isLoaded());
        EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM tblWildlifeDietItems WHERE %2").arg(QLatin1String(c.written), kItemOfScenario)),
                  QString::number(c.pick));
        EXPECT_TRUE(before.UnchangedBut({{"tblWildlifeDietItems", kItemOfScenario}}));
    }
}

TEST_F(PickerNeighboursTest, TheClassificationPickersSelectWritesTheCallersRowOnly)
{
    db.exec("INSERT INTO tblTrophicLevel (TrophicLevelID, Item, FamilyID) VALUES (3, 'Snails', 51), (4, 'Slugs', 51);");
    const struct {
        const char* table;
        const char* key;
        int record;
        QString row;
    } cases[] = {
        {"tblWildlifeDietItems", "DietItemID", 5, kItemOfScenario},
        {"tblTrophicLevel", "TrophicLevelID", 3, QStringLiteral("TrophicLevelID = 3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        auto& picker = forms::Default<frmSelect_Classification>();
        picker.Filter(c.record, "Write", c.table, c.key, true);
        picker.Show(forms::vbModeless);
        ASSERT_TRUE(ui.choose(picker.combo(frmSelect_Classification::LvFamily), QStringLiteral("Rosaceae")));
        RowsBefore before(db);
        ASSERT_TRUE(ui.clickToolbarKey(picker, "Select"));
        EXPECT_EQ(value(QStringLiteral("SELECT FamilyID FROM %1 WHERE %2").arg(QLatin1String(c.table), c.row)), "53");
        EXPECT_TRUE(before.UnchangedBut({{c.table, c.row}}));
    }
}

} // namespace
