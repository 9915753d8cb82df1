// The exposure-factor lists: browse from the menu, pick for a diet item of the current
// scenario, the taxonomy filter, sorting, and the return from a data-entry window.
#include "RefdataFixture.h"

#include "platform/forms/DataControl.h"
#include "ListedKeys.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"
#include "refdata/frmSelect_AE.h"
#include "refdata/frmSelect_GE.h"
#include "refdata/frmSelect_IntakeModel.h"
#include "refdata/frmSelect_TrophicLevel.h"
#include "refdata/frmSelect_WaterConversion.h"

#include <QGroupBox>
#include <QRadioButton>
#include <functional>

using namespace refdatatest;

namespace {

// Two scenarios hold a copy of reference item 5; scenario 1 is current. Both diets are marked
// as the reference's (data source 2).
const char* const kTwoScenarios =
    "INSERT INTO tblWildlife (ScenarioID, DietDataSourceID) VALUES (1, 2), (2, 2);"
    "INSERT INTO tblWildlifeDiet (DietID, ScenarioID, DataSourceID) VALUES (9, 1, 2), (9, 2, 2);"
    "INSERT INTO tblWildlifeDietItems (DietItemID, DietID, ScenarioID, Name, AEID, GrossEnergyID, WaterConversionID,"
    " WaterPercent, WaterPercentDS, TrophicLevelID, TrophicLevel, TrophiclevelDS, FamilyID)"
    " VALUES (5, 9, 2, 'Beetles', 17, 3, 2, 60.0, 4, 1, 2.0, 4, 51), (5, 9, 1, 'Beetles', 17, 3, 2, 60.0, 4, 1, 2.0, 4, 51);";

const char* const kAERows =
    "INSERT INTO tblAE (AEID, ConsumerName, FoodName, Mean, LifestageID, FamilyID) VALUES"
    " (17, 'b', 'Beetles', 80, 8, 51), (23, 'A', 'Seeds', 45, 7, 53), (24, 'a', 'Worms', 70, NULL, 51);";


} // namespace

class SelectListsTest : public RefdataTest {
protected:
    void SetUp() override
    {
        RefdataTest::SetUp();
        db.exec(QString::fromUtf8(kTwoScenarios));
    }

    // The list's keys in the order shown.
    static QList<int> listed(RefListBase& list) { return refdatatest::ListedKeys(list); }

    void openForItem(RefListBase& list, int32_t assigned)
    {
        list.SelectMode = true;
        list.Filter(5, "ReadOnly", "tblWildlifeDietItems", "DietItemID", assigned);
        list.Show(forms::vbModeless);
    }

    // Makes the row of `key` the list's current row, as a click on it does.
    void clickRow(RefListBase& list, int key)
    {
        const QList<int> keys = listed(list);
        ASSERT_TRUE(keys.contains(key)) << key;
        list.listGrid()->setCurrentRow(keys.indexOf(key));
    }

    QString item(int scenario, const char* columns)
    {
        return value(QStringLiteral("SELECT %1 FROM tblWildlifeDietItems WHERE DietItemID = 5 AND ScenarioID = %2")
                         .arg(QString::fromLatin1(columns))
                         .arg(scenario));
    }
};

// Each list from the menu: browse mode, no filter frame, no Select; in select mode both show.
TEST_F(SelectListsTest, MenuOpensBrowseModeAndCallerOpensSelectMode)
{
    struct Case {
        const char* name;
        std::function<RefListBase&()> list;
        const char* table;
        const char* key;
    };
    const Case cases[] = {
        {"AE", [] () -> RefListBase& { return forms::Default<frmSelect_AE>(); }, "tblAE", "AEID"},
        {"GE", [] () -> RefListBase& { return forms::Default<frmSelect_GE>(); }, "tblGrossEnergy", "GrossEnergyID"},
        {"Moisture", [] () -> RefListBase& { return forms::Default<frmSelect_WaterConversion>(); }, "tblWaterConversion",
         "WaterConversionID"},
        {"Trophic", [] () -> RefListBase& { return forms::Default<frmSelect_TrophicLevel>(); }, "tblTrophicLevel",
         "TrophicLevelID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefListBase& list = c.list();
        list.SelectMode = false;
        list.Filter(0, "Write", c.table, c.key, 0);
        list.Show(forms::vbModeless);
        EXPECT_FALSE(list.fraFilter->isVisibleTo(list.widget()));
        EXPECT_FALSE(forms::toolbarKeyVisible(list.toolbar(), "Select"));
        list.Unload();

        openForItem(list, 0);
        EXPECT_TRUE(list.fraFilter->isVisibleTo(list.widget()));
        EXPECT_TRUE(forms::toolbarKeyVisible(list.toolbar(), "Select"));
        EXPECT_TRUE(list.optFilter(RefListBase::OptNoFilter)->isChecked());
        list.Unload();
    }
}

TEST_F(SelectListsTest, BrowseListSortsWithoutRegardToCaseAndHighlightsNothing)
{
    db.exec(QString::fromUtf8(kAERows));
    auto& list = forms::Default<frmSelect_AE>();
    list.SelectMode = false;
    list.Filter(0, "Write", "tblAE", "AEID", 0);
    list.Show(forms::vbModeless);
    const QList<int> keys = listed(list);
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(keys.last(), 17);   // "b" after "A" and "a"
    EXPECT_EQ(list.listGrid()->SelBookmarks().Count(), 0);
    EXPECT_EQ(list.listGrid()->GroupCount(), 2);
    EXPECT_EQ(list.listGrid()->GroupCaption(1), "Assimilation Efficiency Value (kcal/g)");
}

// The item's AE is highlighted; Select writes only AEID of the current scenario's copy and
// leaves the other scenario's copy and both diets as they were (no diet-item editor is open).
TEST_F(SelectListsTest, SelectWritesOnlyTheCurrentScenariosItem)
{
    db.exec(QString::fromUtf8(kAERows));
    auto& list = forms::Default<frmSelect_AE>();
    openForItem(list, 17);
    ASSERT_EQ(list.listGrid()->SelBookmarks().Count(), 1);
    EXPECT_EQ(list.listData()->Recordset().Fields("AEID").Value().toLong(), 17);
    const QString before1 = item(1, "Name || '|' || GrossEnergyID || '|' || WaterPercent || '|' || FamilyID");

    clickRow(list, 23);
    ui.clickToolbarKey(list, "Select");
    EXPECT_FALSE(list.isLoaded());
    EXPECT_EQ(item(1, "AEID"), "23");
    EXPECT_EQ(item(2, "AEID"), "17");
    EXPECT_EQ(item(1, "Name || '|' || GrossEnergyID || '|' || WaterPercent || '|' || FamilyID"), before1);
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(DietDataSourceID) FROM tblWildlife WHERE ScenarioID <> %1").arg(kNeighbour)), "2,2");
}

TEST_F(SelectListsTest, SelectOnEmptyListOrMissingCallerWritesNothingAndStays)
{
    auto& list = forms::Default<frmSelect_AE>();
    openForItem(list, 0);
    ui.expectBoxStartingWith("Error in routine", forms::vbCritical);
    ui.clickToolbarKey(list, "Select");
    EXPECT_TRUE(list.isLoaded());
    EXPECT_EQ(item(1, "AEID"), "17");
    list.Unload();

    db.exec(QString::fromUtf8(kAERows));
    gScenario->ScenarioID = 3;   // no copy of the item in this scenario
    openForItem(list, 0);
    ui.expectBoxStartingWith("Error in routine", forms::vbCritical);
    ui.clickToolbarKey(list, "Select");
    EXPECT_TRUE(list.isLoaded());
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(AEID) FROM tblWildlifeDietItems WHERE ScenarioID <> %1").arg(kNeighbour)), "17,17");
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

// The filter reads the current scenario's copy; a level without a key lists every row; a
// filter change sorts by the default key again.
TEST_F(SelectListsTest, TaxonomyFilterFollowsTheCurrentScenariosItem)
{
    db.exec(QString::fromUtf8(kAERows));
    db.exec("UPDATE tblWildlifeDietItems SET FamilyID = 53, OrderID = NULL WHERE ScenarioID = 2");
    auto& list = forms::Default<frmSelect_AE>();
    openForItem(list, 0);
    list.List_HeadClick(5);   // by Mean
    EXPECT_EQ(listed(list), (QList<int>{23, 24, 17}));

    ui.click(list.optFilter(RefListBase::OptFamily));
    EXPECT_EQ(listed(list), (QList<int>{24, 17}));   // FamilyID 51, by consumer name
    EXPECT_EQ(list.fraFilter->title(), "Filter  - Record: 1 / 2");

    ui.click(list.optFilter(RefListBase::OptOrder));   // the item has no order: every row
    EXPECT_EQ(listed(list).size(), 3);

    db.exec("UPDATE tblWildlifeDietItems SET KingdomID = 9 WHERE ScenarioID = 1");
    ui.click(list.optFilter(RefListBase::OptKingdom));
    EXPECT_TRUE(listed(list).isEmpty());
    EXPECT_EQ(list.fraFilter->title(), "Filter - No records found");
}

TEST_F(SelectListsTest, RecordPositionAndHeadingSort)
{
    for (int i = 1; i <= 40; ++i)
        db.exec(QStringLiteral("INSERT INTO tblAE (ConsumerName, Mean) VALUES ('c%1', %2)")
                    .arg(i, 2, 10, QChar('0'))
                    .arg(100 - i));
    db.exec("INSERT INTO tblLifeStage (LifeStageID, Description) VALUES (9, 'Egg');"
            "UPDATE tblAE SET LifestageID = 9 WHERE ConsumerName = 'c40'; UPDATE tblAE SET LifestageID = 7 WHERE "
            "ConsumerName = 'c01'");
    auto& list = forms::Default<frmSelect_AE>();
    openForItem(list, 0);
    list.listGrid()->setCurrentRow(2);
    EXPECT_EQ(list.fraFilter->title(), "Filter  - Record: 3 / 40");

    list.List_HeadClick(2);   // "Lifestage": by the description, rows without one first
    const QList<int> keys = listed(list);
    ASSERT_EQ(keys.size(), 40);
    EXPECT_EQ(list.listGrid()->CellText(38, 2), "Adult");
    EXPECT_EQ(list.listGrid()->CellText(39, 2), "Egg");
    list.List_HeadClick(5);   // "Mean" ascending, twice the same
    const QList<int> once = listed(list);
    list.List_HeadClick(5);
    EXPECT_EQ(listed(list), once);
    EXPECT_EQ(list.listGrid()->CellText(0, 0), "c40");
}

// A data-entry window handing back the list's own table turns select mode off, so that no
// Select can rewrite a reference row's key; a real caller context keeps it.
TEST_F(SelectListsTest, ReturnFromEditorKeepsSelectModeOnlyForARealCaller)
{
    db.exec(QString::fromUtf8(kAERows));
    auto& list = forms::Default<frmSelect_AE>();
    list.SelectMode = true;
    list.ShowFromEditor(23, "Write", "tblAE", "AEID", 23);
    EXPECT_FALSE(list.SelectMode);
    EXPECT_FALSE(forms::toolbarKeyVisible(list.toolbar(), "Select"));
    EXPECT_FALSE(list.isModal());
    list.Unload();

    auto& moisture = forms::Default<frmSelect_WaterConversion>();
    moisture.SelectMode = true;
    moisture.ShowFromEditor(5, "Write", "tblWildlifeDietItems", "DietItemID", 2);
    EXPECT_TRUE(moisture.SelectMode);
    EXPECT_TRUE(forms::toolbarKeyVisible(moisture.toolbar(), "Select"));
}

// A data-entry window that hands back a caller table without a caller row (key 0): no row to
// write into, so no Select; any other key names a row (a diet item added in a scenario has a
// negative one) and keeps it.
TEST_F(SelectListsTest, ReturnFromEditorWithoutACallerRowHidesSelect)
{
    const struct {
        int32_t record;
        bool selecting;
    } cases[] = {{0, false}, {-1, true}, {1, true}, {5, true}};
    auto& moisture = forms::Default<frmSelect_WaterConversion>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        moisture.SelectMode = true;
        moisture.ShowFromEditor(c.record, "Write", "tblWildlifeDietItems", "DietItemID", 2);
        EXPECT_EQ(moisture.SelectMode, c.selecting);
        EXPECT_EQ(forms::toolbarKeyVisible(moisture.toolbar(), "Select"), c.selecting);
        moisture.Unload();
    }
}

// A diet item added in the scenario (negative key): the moisture picker's round trip through its
// data-entry window comes back as the item's picker, its filter reads that item, and Select
// writes that item and no other.
TEST_F(SelectListsTest, MoisturePickerComesBackSelectingForAnItemAddedInTheScenario)
{
    db.exec("INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean, DataSourceID, FamilyID) VALUES"
            " (2, 'Worms', 60.0, 4, 51), (5, 'Ants', 70.0, 2, 51), (6, 'Seeds', 10.0, 2, 53);"
            "INSERT INTO tblWildlifeDietItems (DietItemID, DietID, ScenarioID, Name, WaterConversionID, WaterPercent,"
            " FamilyID) VALUES (-7, 9, 1, 'Snails', 2, 60.0, 53);");
    const QString before = item(1, "WaterConversionID || '|' || WaterPercent");
    auto& list = forms::Default<frmSelect_WaterConversion>();
    ui.onModal("frmSelect_WaterConversion", [&](forms::Form&) {
        clickRow(list, 5);
        list.listGrid()->doubleClick();
    });
    ui.onModal("frmDE_WaterConversion", [&](forms::Form& editor) { ui.clickToolbarKey(editor, "Close"); });
    ui.onModal("frmSelect_WaterConversion", [&](forms::Form& f) {
        EXPECT_EQ(list.RecordID, -7);
        EXPECT_TRUE(list.SelectMode);
        EXPECT_TRUE(forms::toolbarKeyVisible(list.toolbar(), "Select"));
        ui.click(list.optFilter(RefListBase::OptFamily));
        EXPECT_EQ(listed(list), (QList<int>{6})) << "the item's family";
        clickRow(list, 6);
        ui.clickToolbarKey(f, "Select");
    });
    list.SelectMode = true;
    list.Filter(-7, "ReadOnly", "tblWildlifeDietItems", "DietItemID", 2);
    list.Show(forms::vbModal);
    EXPECT_EQ(ui.modalShows(),
              (std::vector<QString>{"frmSelect_WaterConversion", "frmDE_WaterConversion", "frmSelect_WaterConversion"}));
    EXPECT_EQ(value("SELECT WaterConversionID || '|' || WaterPercent FROM tblWildlifeDietItems WHERE DietItemID = -7"),
              "6|10.0");
    EXPECT_EQ(item(1, "WaterConversionID || '|' || WaterPercent"), before) << "the copied item stays";
}

// The browse list of intake models: outer joins keep models without lookups, Select hidden.
TEST_F(SelectListsTest, IntakeModelListOrdersByTypeCategoryTaxon)
{
    db.exec("INSERT INTO tblIntakeType (IntakeTypeID, Description, IsModel) VALUES (1, 'Inhalation', 1), (3, 'Food', 1);"
            "INSERT INTO tblCategory (CategoryID, Description) VALUES (1, 'Passerines'), (2, 'Ducks');"
            "INSERT INTO tblUnits (UnitsID, Description, Factor) VALUES (11, 'g', 1), (13, 'kg', 0.001);"
            "INSERT INTO tblIntakeModel (IntakeModelID, IntakeTypeID, CategoryID, WtUnitsID, a, b) VALUES"
            " (1, 3, 1, 13, 0.5, 0.7), (2, 3, 2, 11, 0.2, 0.6), (3, 1, 1, 11, 0.9, 0.8), (4, NULL, NULL, NULL, NULL, NULL);");
    auto& list = forms::Default<frmSelect_IntakeModel>();
    list.SelectMode = false;
    list.Filter(0, "Write", "tblIntakeModel", "IntakeModelID", 0);
    list.Show(forms::vbModeless);
    EXPECT_FALSE(forms::toolbarKeyVisible(list.toolbar(), "Select"));
    EXPECT_EQ(listed(list), (QList<int>{4, 2, 1, 3}));   // Null type first, then Food (Ducks, Passerines), Inhalation

    list.List_HeadClick(1);   // "Species Category"
    EXPECT_EQ(list.listGrid()->CellText(3, 1), "Passerines");
    list.List_HeadClick(3);   // "a"
    EXPECT_EQ(listed(list), (QList<int>{4, 2, 1, 3}));
    list.List_HeadClick(5);   // "WtUnit": by the unit's description
    EXPECT_EQ(list.listGrid()->CellText(3, 5), "kg");
}

TEST_F(SelectListsTest, IntakeModelDoubleClickOnEmptyListOpensNothing)
{
    auto& list = forms::Default<frmSelect_IntakeModel>();
    list.Filter(0, "Write", "tblIntakeModel", "IntakeModelID", 0);
    list.Show(forms::vbModeless);
    ui.expectBoxStartingWith("Error in routine", forms::vbCritical);
    list.listGrid()->doubleClick();   // as the user does on the empty grid
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(ui.pendingBoxes(), 0);
}

// A list picking for a diet item (modal) hands a row to its data-entry window; that window's
// Close brings the list back modal again, in browse mode: the row it hands back is the list's own.
TEST_F(SelectListsTest, ListReopenedByItsDataEntryWindowKeepsItsModality)
{
    db.exec("INSERT INTO tblTrophicLevel (TrophicLevelID, Item, TrophicLevel) VALUES (4, 'Snails', 2.5)");
    auto& list = forms::Default<frmSelect_TrophicLevel>();
    bool reopenedModal = false;
    bool reopenedSelecting = true;
    ui.onModal("frmSelect_TrophicLevel", [&](forms::Form&) {
        list.listGrid()->setCurrentRow(0);
        list.listGrid()->doubleClick();
    });
    ui.onModal("frmDE_TrophicLevel", [&](forms::Form& editor) { ui.clickToolbarKey(editor, "Close"); });
    ui.onModal("frmSelect_TrophicLevel", [&](forms::Form& f) {
        reopenedModal = f.isModal();
        reopenedSelecting = list.SelectMode || forms::toolbarKeyVisible(list.toolbar(), "Select");
        EXPECT_EQ(list.RecordID, 4);
        EXPECT_EQ(list.Table, "tblTrophicLevel");
        ui.clickToolbarKey(f, "Close");
    });
    list.SelectMode = true;
    list.Filter(5, "ReadOnly", "tblWildlifeDietItems", "DietItemID", 0);
    list.Show(forms::vbModal);
    EXPECT_TRUE(reopenedModal);
    EXPECT_FALSE(reopenedSelecting);
    EXPECT_EQ(ui.modalShows(), (std::vector<QString>{"frmSelect_TrophicLevel", "frmDE_TrophicLevel", "frmSelect_TrophicLevel"}));
    EXPECT_EQ(item(1, "TrophicLevelID"), "1");   // nothing was picked
}

namespace {

// The four lists that pick for a diet item, each with its rows: the item's own row (key
// `assigned`, family 51, listed last by the default sort), another row of family 51 listed
// before it and one of family 53.
struct FilteredList {
    const char* name;
    std::function<RefListBase&()> list;
    const char* rows;
    const char* itemColumn;   // the item's column Select writes
    int assigned;
};

const FilteredList kFilteredLists[] = {
    {"AE", [] () -> RefListBase& { return forms::Default<frmSelect_AE>(); }, kAERows, "AEID", 17},
    {"GE", [] () -> RefListBase& { return forms::Default<frmSelect_GE>(); },
     "INSERT INTO tblGrossEnergy (GrossEnergyID, Item, WET_WT_KCALG, FamilyID) VALUES"
     " (3, 'Worms', 1.1, 51), (5, 'Ants', 1.9, 51), (6, 'Seeds', 0.4, 53);",
     "GrossEnergyID", 3},
    {"Moisture", [] () -> RefListBase& { return forms::Default<frmSelect_WaterConversion>(); },
     "INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean, DataSourceID, FamilyID) VALUES"
     " (2, 'Worms', 60.0, 4, 51), (5, 'Ants', 70.0, 2, 51), (6, 'Seeds', 10.0, 2, 53);",
     "WaterConversionID", 2},
    {"Trophic", [] () -> RefListBase& { return forms::Default<frmSelect_TrophicLevel>(); },
     "INSERT INTO tblTrophicLevel (TrophicLevelID, Item, TrophicLevel, FamilyID) VALUES"
     " (1, 'Worms', 2.0, 51), (5, 'Ants', 2.5, 51), (6, 'Seeds', 1.0, 53);",
     "TrophicLevelID", 1},
};

} // namespace

// Every build of the list (a filter level, a heading click) makes the item's row current and
// highlighted again, so that Select with nothing clicked writes the row the item holds, never
// the first row listed.
TEST_F(SelectListsTest, EveryRebuildFindsTheItemsRowAgain)
{
    for (const FilteredList& c : kFilteredLists) {
        SCOPED_TRACE(c.name);
        db.exec(QString::fromUtf8(c.rows));
        RefListBase& list = c.list();
        openForItem(list, c.assigned);
        const auto chosen = [&] {
            forms::Grid* grid = list.listGrid();
            const QList<int> keys = listed(list);
            EXPECT_EQ(grid->SelBookmarks().Count(), 1);
            if (grid->SelBookmarks().Count() == 1) {
                EXPECT_EQ(keys.value(grid->RowOfBookmark(grid->SelBookmarks()(0))), c.assigned);
            }
            return keys.value(grid->CurrentRow());
        };
        EXPECT_EQ(chosen(), c.assigned);

        ui.click(list.optFilter(RefListBase::OptFamily));
        ASSERT_EQ(listed(list).size(), 2);
        EXPECT_NE(listed(list).first(), c.assigned);
        EXPECT_EQ(chosen(), c.assigned);

        list.listGrid()->clickHeader(0);
        EXPECT_EQ(chosen(), c.assigned);

        // A level that does not list the item's row highlights nothing.
        db.exec("UPDATE tblWildlifeDietItems SET FamilyID = 53 WHERE ScenarioID = 1");
        ui.click(list.optFilter(RefListBase::OptNoFilter));
        ui.click(list.optFilter(RefListBase::OptFamily));
        EXPECT_FALSE(listed(list).contains(c.assigned));
        EXPECT_EQ(list.listGrid()->SelBookmarks().Count(), 0);
        db.exec("UPDATE tblWildlifeDietItems SET FamilyID = 51 WHERE ScenarioID = 1");
        ui.click(list.optFilter(RefListBase::OptOrder));   // the item has no order: every row

        EXPECT_TRUE(ui.clickToolbarKey(list, "Select"));
        EXPECT_FALSE(list.isLoaded());
        EXPECT_EQ(item(1, c.itemColumn), QString::number(c.assigned));
    }
}

// A list open from the menu that the diet-item editor then asks for as its picker (modal)
// becomes that picker: Select, the filter frame at "No filter", the item's row chosen; a pick
// writes the item.
TEST_F(SelectListsTest, AListOpenFromTheMenuBecomesThePickerAskedFor)
{
    for (const FilteredList& c : kFilteredLists) {
        SCOPED_TRACE(c.name);
        db.exec(QString::fromUtf8(c.rows));
        RefListBase& list = c.list();
        list.ShowForBrowsing();
        ASSERT_FALSE(forms::toolbarKeyVisible(list.toolbar(), "Select"));
        list.listGrid()->clickHeader(0);

        const QString name = list.design().formName;
        const int other = listed(list).first() == c.assigned ? listed(list).last() : listed(list).first();
        bool picking = false;
        ui.onModal(name, [&list, &picking, this, c, other](forms::Form& f) {
            picking = forms::toolbarKeyVisible(list.toolbar(), "Select") && list.fraFilter->isVisibleTo(f.widget())
                      && list.optFilter(RefListBase::OptNoFilter)->isChecked();
            EXPECT_EQ(list.listData()->Recordset().Fields(list.design().keyField).Value().toLong(), c.assigned);
            clickRow(list, other);
            ui.clickToolbarKey(f, "Select");
        });
        list.SelectMode = true;
        list.Filter(5, "ReadOnly", "tblWildlifeDietItems", "DietItemID", c.assigned);
        list.Show(forms::vbModal);
        EXPECT_TRUE(picking);
        EXPECT_FALSE(list.isLoaded());
        EXPECT_EQ(item(1, c.itemColumn), QString::number(other));
    }
}

// Each list's grid handlers report under the window's name.
TEST_F(SelectListsTest, GridHandlersReportUnderTheWindowsName)
{
    const std::function<RefListBase&()> lists[] = {
        [] () -> RefListBase& { return forms::Default<frmSelect_AE>(); },
        [] () -> RefListBase& { return forms::Default<frmSelect_GE>(); },
        [] () -> RefListBase& { return forms::Default<frmSelect_WaterConversion>(); },
        [] () -> RefListBase& { return forms::Default<frmSelect_TrophicLevel>(); },
        [] () -> RefListBase& { return forms::Default<frmSelect_IntakeModel>(); },
    };
    for (const auto& open : lists) {
        RefListBase& list = open();
        list.ShowForBrowsing();
        const QString name = list.design().formName + "." + list.design().gridName;
        SCOPED_TRACE(name.toStdString());
        ui.expectBoxStartingWith("Error in routine " + name + "_DblClick\r\n\r\n", forms::vbCritical);
        list.listGrid()->doubleClick();   // the empty list has no row to open
        EXPECT_EQ(ui.pendingBoxes(), 0);
        list.Unload();
    }
}
