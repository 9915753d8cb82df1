// A diet copied into one scenario, first or over an earlier one, changes that scenario's rows
// only: the neighbour scenario's wildlife row (its diet key, basis and data source), its copied
// diet and its items stay as they were, and so does every reference row.
#include "ModelFixture.h"

#include "app/Globals.h"
#include "model/Diet.h"
#include "model/clsScenario.h"
#include "support/RowsBefore.h"

using namespace modeltest;

namespace {

class DietCopyNeighboursTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Two reference diets of a species: 12 on the wet basis (source 1), 13 on the dry one
        // (source 4), each with its items.
        db.exec(QStringLiteral(
            "INSERT INTO tblMeasureTerm (MeasureTermID, Term, Description, WeightIsWet) VALUES"
            " (1, 'Wet mass', 'Percent wet mass', 1), (2, 'Dry mass', 'Percent dry mass', 0);"
            "INSERT INTO tblDiet (DietID, SpeciesID, DataSourceID, MeasureTermID, Region) VALUES (12, 3, 1, 1, 'North'),"
            " (13, 3, 4, 2, 'South');"
            "INSERT INTO tblDietItem (DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion, DataSourceID) VALUES"
            " (101, 12, 'Crayfish', 0.6, 0.5, 1), (102, 12, 'Minnows', 0.4, 0.5, 1), (201, 13, 'Seeds', 1, 1, 4);"));
    }
    std::vector<tovtest::RowsBefore::Written> ScenarioRows(int scenario) const
    {
        const QString mine = QStringLiteral("ScenarioID = %1").arg(scenario);
        return {{"tblWildlife", mine}, {"tblWildlifeDiet", mine}, {"tblWildlifeDietItems", mine}};
    }
};

TEST_F(DietCopyNeighboursTest, ACopyChangesTheRowsOfItsOwnScenarioOnly)
{
    const int scenario = AddScenario(100);
    {
        SCOPED_TRACE("the first diet");
        tovtest::RowsBefore before(db);
        ASSERT_TRUE(Diet::CopyWildlifeDiet(12));
        EXPECT_TRUE(before.UnchangedBut(ScenarioRows(scenario)));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT DietID || '|' || DietType || '|' || DietDataSourceID FROM tblWildlife"
                                        " WHERE ScenarioID = %1").arg(scenario)),
                  QStringLiteral("12|1|1"));
    }
    {
        SCOPED_TRACE("another diet over it");
        tovtest::RowsBefore before(db);
        ui->expectBox(QStringLiteral("Do you want to overwrite existing Diet ?"), forms::vbQuestion, forms::vbYes);
        ASSERT_TRUE(Diet::CopyWildlifeDiet(13));
        EXPECT_TRUE(before.UnchangedBut(ScenarioRows(scenario)));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT DietID || '|' || DietType || '|' || DietDataSourceID FROM tblWildlife"
                                        " WHERE ScenarioID = %1").arg(scenario)),
                  QStringLiteral("13|0|4"));
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(scenario)), 1);
    }
}

// The helper itself: a write beside the one allowed is found, with the row it changed.
TEST_F(DietCopyNeighboursTest, TheCheckFindsAWriteIntoTheNeighbour)
{
    const int scenario = AddScenario(100);
    tovtest::RowsBefore before(db);
    db.exec(QStringLiteral("UPDATE tblWildlife SET DietID = 12"));
    const ::testing::AssertionResult result = before.UnchangedBut(ScenarioRows(scenario));
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("tblWildlife before: " + QString::number(neighbour).toStdString()),
              std::string::npos)
        << result.message();
    EXPECT_TRUE(before.UnchangedBut({{"tblWildlife", "1"}}));
}

} // namespace
