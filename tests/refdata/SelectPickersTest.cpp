// The moisture and trophic-level pickers: the typed value or the listed row into the diet item
// of the current scenario, the water ratio display.
#include "RefdataFixture.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"
#include "refdata/frmSelect_TrophicLevel.h"
#include "refdata/frmSelect_WaterConversion.h"

#include <QGroupBox>
#include <QLineEdit>

using namespace refdatatest;

// Picker tests over two scenarios that each hold a diet item 5 with the same values; the tests
// expect scenario 1 to receive every write and scenario 2's copy to stay as seeded.
class SelectPickersTest : public RefdataTest {
protected:
    void SetUp() override
    {
        RefdataTest::SetUp();
        // The water means are picked for the one-decimal rounding: 71.26 and 71.25 both give 71.3,
        // 3.46 gives 3.5 and 0.5 stays 0.5; the seeded source 4 differs from the 6 that a typed
        // value stores.
        db.exec("INSERT INTO tblWildlife (ScenarioID, DietDataSourceID) VALUES (1, 2), (2, 2);"
                "INSERT INTO tblWildlifeDietItems (DietItemID, ScenarioID, Name, WaterConversionID, WaterPercent,"
                " WaterPercentDS, TrophicLevelID, TrophicLevel, TrophiclevelDS)"
                " VALUES (5, 2, 'Beetles', 2, 60.0, 4, 1, 2.0, 4), (5, 1, 'Beetles', 2, 60.0, 4, 1, 2.0, 4);"
                "INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean, DataSourceID) VALUES"
                " (2, 'Apple', 71.26, 4), (3, 'Beetle', 3.46, 2), (4, 'Cress', 0.5, 7), (6, 'Dates', 71.25, 4);"
                "INSERT INTO tblTrophicLevel (TrophicLevelID, Item, TrophicLevel) VALUES (1, 'Algae', 1.0), (8, 'Fish', 3.7);");
    }

    template <class List>
    List& openForItem()
    {
        // Each call returns the same default instance, so a second call reopens the picker the
        // caller already holds.
        auto& list = forms::Default<List>();
        list.SelectMode = true;
        list.Filter(5, "ReadOnly", "tblWildlifeDietItems", "DietItemID", 0);
        list.Show(forms::vbModeless);
        return list;
    }

    // Rows count from 0 in the grid's order; with the seeded data, moisture rows 0 to 3 are keys
    // 2, 3, 4 and 6, and trophic row 1 is key 8.
    void clickRow(RefListBase& list, int row) { list.listGrid()->setCurrentRow(row); }

    // The text in `columns` is pasted into the SQL as is, so callers join several with || '|' ||
    // to get one string they can compare.
    QString item(int scenario, const char* columns)
    {
        return value(QStringLiteral("SELECT %1 FROM tblWildlifeDietItems WHERE DietItemID = 5 AND ScenarioID = %2")
                         .arg(QString::fromLatin1(columns))
                         .arg(scenario));
    }
};

TEST_F(SelectPickersTest, WaterRatioFollowsTheTypedPercent)
{
    auto& list = openForItem<frmSelect_WaterConversion>();
    QLineEdit* percent = list.txtWaterRatio(frmSelect_WaterConversion::TxtWaterPercent);
    QLineEdit* ratio = list.txtWaterRatio(frmSelect_WaterConversion::TxtWaterRatio);
    EXPECT_TRUE(ratio->isReadOnly());
    EXPECT_EQ(ratio->focusPolicy(), Qt::NoFocus);
    // The ratio is (100 - percent) / 100 with three decimals and no leading zero: 62.5 gives 37.5
    // / 100 = .375, -10 gives 1.100, and text that is no number counts as 0, which gives 1.000.
    const std::pair<const char*, const char*> cases[] = {
        {"75", ".250"}, {"100", ".000"}, {"-10", "1.100"}, {"62.5", ".375"}, {"abc", "1.000"}, {"", "1.000"}};
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        percent->setText(QString::fromLatin1(typed));
        EXPECT_EQ(ratio->text(), QString::fromLatin1(shown));
    }
    // Key by key: 1, 12, then 120 is above 100.
    percent->clear();
    // Set before typing because the box comes up during the typing; a pendingBoxes() of 0
    // afterwards shows it was raised.
    ui.expectBox("Water content cannot be greater than 100 %.", forms::vbExclamation);
    ui.typeInto(percent, "120");
    // Above 100 the ratio shows 0 rather than a negative value, and the typed 120 stays in the
    // box.
    EXPECT_EQ(ratio->text(), "0");
    EXPECT_EQ(percent->text(), "120");
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

TEST_F(SelectPickersTest, MoistureSelectWritesTypedPercentIntoTheCurrentScenarioOnly)
{
    auto& list = openForItem<frmSelect_WaterConversion>();
    ui.typeInto(list.txtWaterRatio(frmSelect_WaterConversion::TxtWaterPercent), "62.5");
    ui.clickToolbarKey(list, "Select");
    EXPECT_FALSE(list.isLoaded());
    EXPECT_EQ(item(1, "WaterConversionID || '|' || WaterPercent || '|' || WaterPercentDS"), "0|62.5|6");
    EXPECT_EQ(item(2, "WaterConversionID || '|' || WaterPercent || '|' || WaterPercentDS"), "2|60.0|4");
}

// A listed row gives its key, its mean with one decimal (half away from zero) and its source.
TEST_F(SelectPickersTest, MoistureSelectOfListedRowRoundsTheMean)
{
    // Each case reopens the picker and empties the percent box, so Select stores the listed row;
    // 71.25 in row 3 is the tie that goes up to 71.3.
    const struct {
        int row;
        const char* written;
    } cases[] = {{0, "2|71.3|4"}, {1, "3|3.5|2"}, {2, "4|0.5|7"}, {3, "6|71.3|4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto& list = openForItem<frmSelect_WaterConversion>();
        ui.typeInto(list.txtWaterRatio(frmSelect_WaterConversion::TxtWaterPercent), "");   // no typed value
        clickRow(list, c.row);
        ui.clickToolbarKey(list, "Select");
        EXPECT_EQ(item(1, "WaterConversionID || '|' || WaterPercent || '|' || WaterPercentDS"), c.written);
    }
    // After four selects into scenario 1, scenario 2's percent is still the seeded 60.0.
    EXPECT_EQ(item(2, "WaterPercent"), "60.0");
}

TEST_F(SelectPickersTest, MissingCallerRowStopsMoistureSilentlyAndTrophicWithAnErrorBox)
{
    // No diet item row exists for scenario 3, so neither picker finds a row to write into.
    gScenario->ScenarioID = 3;
    auto& moisture = openForItem<frmSelect_WaterConversion>();
    ui.clickToolbarKey(moisture, "Select");
    EXPECT_TRUE(moisture.isVisible());
    EXPECT_TRUE(ui.boxes().empty());

    auto& trophic = openForItem<frmSelect_TrophicLevel>();
    // Trophic level reports the same case with a critical box and, like moisture, stays open.
    ui.expectBoxStartingWith("Error in routine", forms::vbCritical);
    ui.clickToolbarKey(trophic, "Select");
    EXPECT_TRUE(trophic.isVisible());
    EXPECT_EQ(ui.pendingBoxes(), 0);
    // The seeded trophic values, key 1 and level 2.0, are unchanged in both copies the query
    // returns.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(TrophicLevelID || '/' || TrophicLevel) FROM tblWildlifeDietItems"
                                   " WHERE ScenarioID <> %1").arg(kNeighbour)),
              "1/2.0,1/2.0");
}

// A typed level wins; a listed row later changes only the key, the typed level and its source
// stay; the other scenario's copy never changes.
TEST_F(SelectPickersTest, TrophicSelectTypedThenListed)
{
    auto& list = openForItem<frmSelect_TrophicLevel>();
    ui.typeInto(list.txtTL, "3.2");
    ui.clickToolbarKey(list, "Select");
    EXPECT_EQ(item(1, "TrophicLevelID || '|' || TrophicLevel || '|' || TrophiclevelDS"), "0|3.2|6");

    // The return value is not used: the instance `list` already refers to is the one reopened.
    openForItem<frmSelect_TrophicLevel>();
    clickRow(list, 1);
    ui.clickToolbarKey(list, "Select");
    EXPECT_EQ(item(1, "TrophicLevelID || '|' || TrophicLevel || '|' || TrophiclevelDS"), "8|3.2|6");
    EXPECT_EQ(item(2, "TrophicLevelID || '|' || TrophicLevel || '|' || TrophiclevelDS"), "1|2.0|4");
}

// A typed value the picker cannot use (no number, a decimal comma, 0 or below) is said and
// nothing is written; the picker stays open for a correction.
TEST_F(SelectPickersTest, ATypedValueThePickerCannotUseIsSaidAndWritesNothing)
{
    // A snapshot of both pickers' columns that every refused text must leave as it is.
    const QString before = item(1, "WaterConversionID || '|' || WaterPercent || '|' || TrophicLevelID || '|' || TrophicLevel");
    // 7x5 starts with a digit but is no number as a whole; 1,5 is refused, while 1,000 below
    // passes.
    for (const char* typed : {"abc", "-2", "0", "1,5", "7x5"}) {
        SCOPED_TRACE(typed);
        auto& moisture = openForItem<frmSelect_WaterConversion>();
        ui.typeInto(moisture.txtWaterRatio(frmSelect_WaterConversion::TxtWaterPercent), QString::fromLatin1(typed));
        ui.expectBox("Water Content % must be a number greater than 0.", forms::vbExclamation);
        ui.clickToolbarKey(moisture, "Select");
        EXPECT_TRUE(moisture.isLoaded());
        // Closed before the next text, so each text starts from a fresh open.
        ui.clickToolbarKey(moisture, "Close");

        auto& trophic = openForItem<frmSelect_TrophicLevel>();
        ui.typeInto(trophic.txtTL, QString::fromLatin1(typed));
        ui.expectBox("Trophic Level must be a number greater than 0.", forms::vbExclamation);
        ui.clickToolbarKey(trophic, "Select");
        EXPECT_TRUE(trophic.isLoaded());
        ui.clickToolbarKey(trophic, "Close");
        EXPECT_EQ(ui.pendingBoxes(), 0);
        EXPECT_EQ(item(1, "WaterConversionID || '|' || WaterPercent || '|' || TrophicLevelID || '|' || TrophicLevel"), before);
    }
    // A thousands separator in its place is a number ("1,000" percent is written as typed).
    auto& moisture = openForItem<frmSelect_WaterConversion>();
    // The warning over 100 comes while typing but does not stop Select: 1000.0 is stored with key
    // 0 and source 6.
    ui.expectBox("Water content cannot be greater than 100 %.", forms::vbExclamation);
    ui.typeInto(moisture.txtWaterRatio(frmSelect_WaterConversion::TxtWaterPercent), "1,000");
    ui.clickToolbarKey(moisture, "Select");
    EXPECT_EQ(item(1, "WaterConversionID || '|' || WaterPercent || '|' || WaterPercentDS"), "0|1000.0|6");
}

TEST_F(SelectPickersTest, BrowseModeHidesAssignFrame)
{
    auto& moisture = forms::Default<frmSelect_WaterConversion>();
    // Browse mode: SelectMode is off and the list opens in Write mode on its own table instead of
    // on a diet item.
    moisture.SelectMode = false;
    moisture.Filter(0, "Write", "tblWaterConversion", "WaterConversionID", 0);
    moisture.Show(forms::vbModeless);
    // isVisibleTo asks whether the frame would show together with the form, whether or not the
    // form's window is on screen.
    EXPECT_FALSE(moisture.fraAssigned->isVisibleTo(moisture.widget()));
    auto& trophic = forms::Default<frmSelect_TrophicLevel>();
    trophic.SelectMode = false;
    trophic.Filter(0, "Write", "tblTrophicLevel", "TrophicLevelID", 0);
    trophic.Show(forms::vbModeless);
    EXPECT_FALSE(trophic.fraAssigned->isVisibleTo(trophic.widget()));
}
