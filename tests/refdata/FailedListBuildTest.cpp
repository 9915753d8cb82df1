// An exposure-factor list whose new build cannot be made keeps the list it shows: a filter level
// read from a diet item that was deleted meanwhile, and a heading click whose statement fails.
#include "RefdataFixture.h"

#include "ListedKeys.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "refdata/frmSelect_AE.h"

#include <QGroupBox>
#include <QRadioButton>

using namespace refdatatest;

namespace {

class FailedListBuildTest : public RefdataTest {
protected:
    void SetUp() override
    {
        RefdataTest::SetUp();
        // Item 5 of the current scenario (1), of the thrushes, holding efficiency 17.
        db.exec("INSERT INTO tblWildlife (ScenarioID, DietDataSourceID) VALUES (1, 2);"
                "INSERT INTO tblWildlifeDiet (DietID, ScenarioID, DataSourceID) VALUES (9, 1, 2);"
                "INSERT INTO tblWildlifeDietItems (DietItemID, DietID, ScenarioID, Name, AEID, FamilyID)"
                " VALUES (5, 9, 1, 'Beetles', 17, 51);"
                "INSERT INTO tblAE (AEID, ConsumerName, FoodName, Mean, FamilyID) VALUES"
                " (17, 'b', 'Beetles', 80, 51), (23, 'A', 'Seeds', 45, 53), (24, 'a', 'Worms', 70, 51);");
    }

    // The list's keys in the order shown.
    static QList<int> listed(RefListBase& list) { return refdatatest::ListedKeys(list); }
};

TEST_F(FailedListBuildTest, AListThatCannotBeBuiltLeavesTheListShown)
{
    auto& list = forms::Default<frmSelect_AE>();
    list.SelectMode = true;
    list.Filter(5, "ReadOnly", "tblWildlifeDietItems", "DietItemID", 17);
    list.Show(forms::vbModeless);
    const QList<int> shown = listed(list);
    ASSERT_EQ(shown.size(), 3);
    const QString position = list.fraFilter->title();
    ASSERT_EQ(position, QStringLiteral("Filter  - Record: %1 / 3").arg(shown.indexOf(17) + 1));

    // The item deleted meanwhile: the family level cannot be read from it.
    db.exec("DELETE FROM tblWildlifeDietItems WHERE ScenarioID = 1");
    ui.expectBoxStartingWith("Error in routine frmSelect_AE.LoadData\r\n\r\nNo current record.", forms::vbCritical);
    ui.click(list.optFilter(RefListBase::OptFamily));
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_EQ(listed(list), shown);
    EXPECT_EQ(list.listGrid()->CurrentRow(), shown.indexOf(17));
    EXPECT_EQ(list.fraFilter->title(), position);
    EXPECT_TRUE(list.optFilter(RefListBase::OptNoFilter)->isChecked()) << "the level of the list shown";
    EXPECT_FALSE(list.optFilter(RefListBase::OptFamily)->isChecked());

    // The efficiency table gone for a moment while the user sorts.
    db.exec("ALTER TABLE tblAE RENAME TO tblAE_away");
    ui.expectBoxStartingWith("Error in routine frmSelect_AE.LoadData", forms::vbCritical);
    list.listGrid()->clickHeader(5);
    db.exec("ALTER TABLE tblAE_away RENAME TO tblAE");
    EXPECT_EQ(ui.pendingBoxes(), 0);
    EXPECT_EQ(listed(list), shown);
    EXPECT_EQ(list.fraFilter->title(), position);

    // A level that can be built replaces the list.
    db.exec("INSERT INTO tblWildlifeDietItems (DietItemID, DietID, ScenarioID, Name, AEID, FamilyID)"
            " VALUES (5, 9, 1, 'Beetles', 17, 51)");
    ui.click(list.optFilter(RefListBase::OptFamily));
    EXPECT_EQ(listed(list).size(), 2);
}

} // namespace
