// Replacing a scenario's diet whose items the user deleted: the diet row goes with them, on the
// way to another reference diet as on the way to a hypothetical one.
#include "ModelFixture.h"

#include "app/Globals.h"
#include "model/Diet.h"
#include "model/clsScenario.h"

using namespace modeltest;

namespace {

class DietReplaceTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Two reference diets of one species: 12 with two items, 13 with one.
        db.exec(QStringLiteral(
            "INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean, DataSourceID) VALUES (1, 'Crayfish', 78, 4);"
            "INSERT INTO tblDiet (DietID, SpeciesID, CollectionNotes, DataSourceID) VALUES (12, 3, 'collected', 1),"
            " (13, 3, 'scats', 1);"
            "INSERT INTO tblDietItem (DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion, WaterConversionID,"
            " DataSourceID) VALUES (101, 12, 'Crayfish', 0.5, 0.4, 1, 4), (102, 12, 'Minnows', 0.5, 0.6, 1, 4),"
            " (201, 13, 'Seeds', 1, 1, 1, 4)"));
    }
    int ItemCount(int scenario) const
    {
        return Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(scenario));
    }
};

} // namespace

// A diet whose items the user deleted one by one leaves no question behind, but its row must go
// when the next diet comes: the scenario holds one diet row, whose notes are shown and whose
// data source a change of an item marks.
TEST_F(DietReplaceTest, ADietWithoutItemsIsReplacedRowAndAll)
{
    enum class Next { AnotherDiet, Hypothetical };
    struct Case {
        const char* what;
        bool changedBefore;     // an item of diet 12 was changed (its row marked 6) before the deletes
        Next next;
        const char* dietRows;   // the scenario's tblWildlifeDiet rows afterwards
        const char* notes;      // the record notes the Diet tab shows
        bool marked;            // a changed item of the new diet marks it as the user's (6)
        int dietSource;         // the scenario's DietDataSourceID after that change
    };
    const Case cases[] = {
        {"another diet", true, Next::AnotherDiet, "13", "scats", true, 6},
        {"another diet, the deleted one unchanged", false, Next::AnotherDiet, "13", "scats", true, 6},
        {"a hypothetical diet", false, Next::Hypothetical, "", "", false, 2},
        {"a hypothetical diet, the deleted one changed", true, Next::Hypothetical, "", "", false, 2},
    };
    const int other = AddScenario(100);
    ASSERT_TRUE(Diet::CopyWildlifeDiet(12));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int scenario = AddScenario(100);
        ASSERT_TRUE(Diet::CopyWildlifeDiet(12));
        db.exec(QStringLiteral("UPDATE tblWildlife SET DietSeason = 'Summer', DietComments = 'my notes'"
                               " WHERE ScenarioID = %1").arg(scenario));
        if (c.changedBefore) {
            ASSERT_TRUE(Diet::UpdateDS(vb::Variant(true), QStringLiteral("tblWildlifeDietItems"), 101));
        }
        db.exec(QStringLiteral("DELETE FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(scenario));

        int32_t changedItem = 201;
        if (c.next == Next::AnotherDiet) {
            ASSERT_TRUE(Diet::CopyWildlifeDiet(13));
        } else {
            // The editor's hypothetical diet: the diet cleared, the source user-entered, an item typed.
            ASSERT_TRUE(Diet::ReplaceWildlifeDietItems());
            db.exec(QStringLiteral("UPDATE tblWildlife SET DietDataSourceID = 2 WHERE ScenarioID = %1").arg(scenario));
            gScenario->DietDataSourceID = 2;
            changedItem = AddItem(scenario, {QStringLiteral("Typed"), 1, 1, 70, {}, {}, {}, {}});
        }
        EXPECT_TRUE(ui->boxes().empty()) << "no items: nothing to ask";
        EXPECT_EQ(Scalar(QStringLiteral("SELECT ifnull(group_concat(DietID), '') FROM tblWildlifeDiet WHERE ScenarioID = %1")
                             .arg(scenario)),
                  QString::fromLatin1(c.dietRows));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT ifnull((SELECT CollectionNotes FROM tblWildlifeDiet WHERE ScenarioID = %1),"
                                        " '')").arg(scenario)),
                  QString::fromLatin1(c.notes));

        EXPECT_EQ(Diet::UpdateDS(vb::Variant(true), QStringLiteral("tblWildlifeDietItems"), changedItem), c.marked);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT DietDataSourceID FROM tblWildlife WHERE ScenarioID = %1").arg(scenario)),
                  QString::number(c.dietSource));
        EXPECT_EQ(gScenario->DietDataSourceID, c.dietSource);
        // What the user wrote about the diet stays; the old diet's descriptors go with it.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT DietComments || '|' || DietSeason FROM tblWildlife WHERE ScenarioID = %1")
                             .arg(scenario)),
                  QStringLiteral("my notes|"));
    }
    // Another scenario's copy of diet 12 is not touched.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT group_concat(DietID) FROM tblWildlifeDiet WHERE ScenarioID = %1").arg(other)),
              QStringLiteral("12"));
    EXPECT_EQ(ItemCount(other), 2);
}
