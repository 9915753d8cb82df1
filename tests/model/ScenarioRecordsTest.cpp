// A new scenario's rows, the reset of the current scenario object and new diet items.
#include "ModelFixture.h"

#include "app/Globals.h"
#include "model/clsDietItem.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/runtime/Error.h"

#include <QDate>

using namespace modeltest;

namespace {

// The four comment rows seeded for user 1, each heading followed by two CR LF pairs.
const QString DefaultComments =
    QStringLiteral("Rationale: \r\n\r\nQuality: \r\n\r\nAssumptions: \r\n\r\nUncertainty: \r\n\r\n");

} // namespace

// For a Wildlife scenario under project 7, AddNew writes eight rows: the scenario, its wildlife
// row, five intake rows and the project link. It also opens the editor once.
TEST_F(ModelTest, NewScenarioFromAProjectWritesItsEightRows)
{
    gProject->ProjectID = 7;
    int shown = 0;
    clsScenario::ShowEditor() = [&] { ++shown; };
    gScenario->AddNew(QStringLiteral("Wildlife"));

    const int id = gScenario->ScenarioID;
    ASSERT_GT(id, 0);
    EXPECT_EQ(gScenario->Mode, QStringLiteral("Add"));
    EXPECT_EQ(gScenario->ScenarioType, QStringLiteral("Wildlife"));
    EXPECT_EQ(shown, 1);

    // Added and LastSaved both hold today's date in ISO form.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // Exactly one scenario besides the neighbour.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblScenario WHERE ScenarioID <> %1").arg(neighbour)), 1);
    // Both author stamps hold the user's display name, not the logon tester.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Scenario_Type || '|' || Scenario_Added || '|' || Scenario_LastSaved || '|'"
                                    " || Scenario_CreatedBy || '|' || Scenario_ModifiedBy FROM tblScenario WHERE ScenarioID = %1")
                         .arg(id)),
              QStringLiteral("Wildlife|%1|%1|Terry Tester|Terry Tester").arg(today));

    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlife WHERE ScenarioID = %1").arg(id)), 1);
    // Each comment column of the new wildlife row starts out as the user's headings.
    for (const char* column : {"SpeciesComments", "WtComments", "DietComments"})
        EXPECT_EQ(Scalar(QStringLiteral("SELECT %1 FROM tblWildlife WHERE ScenarioID = %2").arg(QLatin1String(column)).arg(id)),
                  DefaultComments)
            << column;

    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblIntakeTOV WHERE ScenarioID = %1").arg(id)), 5);
    // Units in IntakeTypeID order 1 to 5: air, water, food, soil and sediment, the same pairing as
    // the neighbour's rows.
    const char* units[] = {"m3/day", "L/day", "kcal/day", "% dry wt", "g/day"};
    // Each intake row has category 0, derivation Estimated and data source 6.
    for (int type = 1; type <= 5; ++type)
        EXPECT_EQ(Scalar(QStringLiteral("SELECT CategoryID || '|' || Derivation || '|' || DataSourceID || '|' || Units"
                                        " FROM tblIntakeTOV WHERE ScenarioID = %1 AND IntakeTypeID = %2")
                             .arg(id)
                             .arg(type)),
                  QStringLiteral("0|Estimated|6|") + QLatin1String(units[type - 1]))
            << "intake type " << type;

    // The columns the new rows do not name keep the database's defaults: the rows equal a row
    // inserted with only the written columns.
    db.exec(QStringLiteral("INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, CategoryID, Derivation, DataSourceID, Units)"
                           " VALUES (999, 3, 0, 'Estimated', 6, 'kcal/day')"));
    // quote() renders NULL as NULL and text in quotes, so one string compares every unwritten
    // column, nulls included. The comparison is against row 999, which was built from the written
    // columns only.
    const QString unwritten = QStringLiteral(
        "SELECT quote(TOV_SpeciesID) || quote(AssignedSpecies) || quote(IntakeModelID) || quote(SoilIngestionID) ||"
        " quote(IntakeMeasuredID) || quote(EstimatorID) || quote(BaseRate) || quote(AdjustedRate) || quote(Units_CF) ||"
        " quote(Measured_CF) || quote(IntakeEquation) || quote(Comments) FROM tblIntakeTOV WHERE ScenarioID = %1"
        " AND IntakeTypeID = 3");
    EXPECT_EQ(Scalar(unwritten.arg(id)), Scalar(unwritten.arg(999)));
    // The identifier is an empty string, while file path, file name and comments stay NULL.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT quote(Scenario_Identifier_1) || quote(Scenario_FilePath) ||"
                                    " quote(Scenario_FileName) || quote(Comments) FROM tblScenario WHERE ScenarioID = %1")
                         .arg(id)),
              QStringLiteral("''NULLNULLNULL"));

    // The link table holds only one row, linking project 7 to the new scenario.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ProjectID || '|' || ScenarioID FROM jtblProjectScenario")),
              QStringLiteral("7|%1").arg(id));
}

// With no project set, no link row is written, yet the wildlife row and the five intake rows still
// are.
TEST_F(ModelTest, NewScenarioWithoutProjectHasNoLink)
{
    gScenario->AddNew(QStringLiteral("Wildlife"));
    EXPECT_GT(gScenario->ScenarioID, 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM jtblProjectScenario")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblIntakeTOV WHERE ScenarioID <> %1").arg(neighbour)), 5);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlife WHERE ScenarioID <> %1").arg(neighbour)), 1);
}

// Only the exact type Wildlife gets wildlife and intake rows. Lowercase wildlife and Other get
// just the scenario row, with the type as given, and the project link.
TEST_F(ModelTest, ScenarioOfAnotherTypeHasOnlyItsScenarioRowAndLink)
{
    gProject->ProjectID = 7;
    int shown = 0;
    clsScenario::ShowEditor() = [&] { ++shown; };
    for (const char* type : {"wildlife", "Other"}) {
        gScenario->AddNew(QString::fromLatin1(type));
        const int id = gScenario->ScenarioID;
        EXPECT_EQ(gScenario->Mode, QStringLiteral("Add"));
        EXPECT_EQ(gScenario->ScenarioType, QString::fromLatin1(type));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Scenario_Type FROM tblScenario WHERE ScenarioID = %1").arg(id)),
                  QString::fromLatin1(type));
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlife WHERE ScenarioID = %1").arg(id)), 0) << type;
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblIntakeTOV WHERE ScenarioID = %1").arg(id)), 0) << type;
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM jtblProjectScenario WHERE ProjectID = 7 AND ScenarioID = %1")
                            .arg(id)),
                  1)
            << type;
    }
    // The editor is for wildlife scenarios only, the type compared exactly.
    EXPECT_EQ(shown, 0);
}

// The author stamp uses the user's Name when it is non-empty, and the logon when Name is NULL or
// empty. Apostrophes in either come through intact.
TEST_F(ModelTest, AuthorStampFallsBackToTheLogonName)
{
    struct Case {
        QString logon;
        QString storedName;   // null: no display name
        QString expected;
    } cases[] = {
        {QStringLiteral("tester"), QStringLiteral("Terry Tester"), QStringLiteral("Terry Tester")},
        {QStringLiteral("tester"), QString(), QStringLiteral("tester")},
        {QStringLiteral("tester"), QStringLiteral(""), QStringLiteral("tester")},
        {QStringLiteral("o'hara"), QStringLiteral("Ann O'Hara"), QStringLiteral("Ann O'Hara")},
        {QStringLiteral("o'brien"), QString(), QStringLiteral("o'brien")},
    };
    // Two extra users whose logons hold an apostrophe, doubled inside the SQL literal.
    db.exec(QStringLiteral("INSERT INTO tblUser (User) VALUES ('o''hara'), ('o''brien')"));
    for (const auto& c : cases) {
        // A null storedName writes NULL through Sql, while the empty one writes an empty string.
        // Each case then creates another scenario and reads back its stamps.
        db.exec(QStringLiteral("UPDATE tblUser SET Name = %1 WHERE User = %2").arg(Sql(c.storedName), Sql(c.logon)));
        gUserName = c.logon;
        gScenario->AddNew(QStringLiteral("Wildlife"));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Scenario_CreatedBy || '|' || Scenario_ModifiedBy FROM tblScenario"
                                        " WHERE ScenarioID = %1")
                             .arg(gScenario->ScenarioID)),
                  c.expected + QStringLiteral("|") + c.expected)
            << c.logon.toStdString();
    }
}

// With no comment rows, SpeciesComments comes out empty or NULL; ifnull folds both to the empty
// string.
TEST_F(ModelTest, UserWithoutCommentRowsGetsEmptyComments)
{
    db.exec(QStringLiteral("DELETE FROM tblComments"));
    gScenario->AddNew(QStringLiteral("Wildlife"));
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT ifnull(SpeciesComments, '') FROM tblWildlife WHERE ScenarioID = %1")
                           .arg(gScenario->ScenarioID))
                    .isEmpty());
}

// When the soil intake row fails, AddNew throws vb::Error and leaves no scenario, wildlife, intake
// or link row behind. ScenarioID is back at 0 and the editor never opens.
TEST_F(ModelTest, FailedIntakeRowLeavesNoScenarioRows)
{
    gProject->ProjectID = 7;
    // The soil row is refused however it is written (a row may be added first and filled after).
    db.exec(QStringLiteral("CREATE TRIGGER refuse_soil BEFORE INSERT ON tblIntakeTOV WHEN NEW.IntakeTypeID = 4"
                           " BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                           "CREATE TRIGGER refuse_soil_update BEFORE UPDATE ON tblIntakeTOV WHEN NEW.IntakeTypeID = 4"
                           " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    int shown = 0;
    clsScenario::ShowEditor() = [&] { ++shown; };
    EXPECT_THROW(gScenario->AddNew(QStringLiteral("Wildlife")), vb::Error);
    // IS NOT also counts rows whose ScenarioID is NULL, which an equality test would miss.
    for (const char* table : {"tblScenario", "tblWildlife", "tblIntakeTOV", "jtblProjectScenario"})
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM %1 WHERE ScenarioID IS NOT %2").arg(QLatin1String(table)).arg(neighbour)), 0)
            << table;
    EXPECT_EQ(gScenario->ScenarioID, 0);
    EXPECT_EQ(shown, 0);
}

// Clear returns the fields to their start values, mostly zero or empty, but WtSex becomes "5" and
// WtStatus 2.
TEST_F(ModelTest, NewScenarioInheritsNothingFromThePreviousOne)
{
    clsScenario& s = *gScenario;
    // Every field first gets a non-zero or non-empty value, so a field that Clear skipped would
    // show.
    s.AirDataSourceID = s.WaterDataSourceID = s.FoodDataSourceID = s.SoilDataSourceID = s.SedimentDataSourceID = 2;
    s.ScenarioID = s.SpeciesID = s.SpeciesDataSourceID = s.WeightID = s.WtDataSourceID = s.DietID = 9;
    s.DietDataSourceID = s.SoilIngestionID = s.AirCategoryID = s.WaterCategoryID = s.FoodCategoryID = 9;
    s.SoilCategoryID = 9;
    s.Mode = s.ScenarioType = s.FileName = s.FilePath = s.Identifier = QStringLiteral("x");
    s.DietSeason = s.DietSex = s.DietHabitat = QStringLiteral("x");
    s.WtSex = QStringLiteral("Male");
    s.Weight = 1200.5f;
    s.WtEstimator = s.WtStatus = s.DietType = s.DataChanged = 1;
    s.SpeciesChanged = vb::Variant(true);

    s.Clear();

    EXPECT_EQ(s.WtSex, QStringLiteral("5"));
    EXPECT_EQ(s.WtStatus, 2);
    for (int32_t v : {s.AirDataSourceID, s.WaterDataSourceID, s.FoodDataSourceID, s.SoilDataSourceID,
                      s.SedimentDataSourceID, s.ScenarioID, s.SpeciesID, s.SpeciesDataSourceID, s.WeightID,
                      s.WtDataSourceID, s.DietID, s.DietDataSourceID, s.SoilIngestionID, s.AirCategoryID,
                      s.WaterCategoryID, s.FoodCategoryID, s.SoilCategoryID})
        EXPECT_EQ(v, 0);
    for (const QString& t : {s.Mode, s.ScenarioType, s.FileName, s.FilePath, s.Identifier, s.DietSeason, s.DietSex,
                             s.DietHabitat})
        EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(s.Weight, 0.0f);
    EXPECT_EQ(s.WtEstimator + s.DietType + s.DataChanged, 0);
    EXPECT_FALSE(vb::IsTrue(s.SpeciesChanged));

    // A scenario created next on the same object stores none of the old species' data source.
    s.SpeciesDataSourceID = 2;
    // AddNew stores 0 as the species data source even though the object holds 2.
    s.AddNew(QStringLiteral("Wildlife"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SpeciesDataSourceID FROM tblWildlife WHERE ScenarioID = %1").arg(s.ScenarioID)),
              QStringLiteral("0"));
}

// ---------------------------------------------------------------------------------------------
// New diet items.

TEST_F(ModelTest, NewScenarioItemCarriesTheScenarioAndItsOwnKey)
{
    // AddNew on the scenario items table with diet 12 stamps the current ScenarioID 42 and returns
    // the item's DietItemID.
    gScenario->ScenarioID = 42;
    const int key = gDietItem->AddNew(QStringLiteral("tblWildlifeDietItems"), 12);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID IS NOT %1").arg(neighbour)), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DietID || '|' || ScenarioID || '|' || DietItemID FROM tblWildlifeDietItems"
                                    " WHERE ScenarioID IS NOT %1").arg(neighbour)),
              QStringLiteral("12|42|%1").arg(key));
}

TEST_F(ModelTest, NewItemWithoutScenarioWritesOnlyTheDiet)
{
    // With ScenarioID 0, the item's ScenarioID stays NULL and only DietID is written.
    gScenario->ScenarioID = 0;
    gDietItem->AddNew(QStringLiteral("tblWildlifeDietItems"), 12);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DietID || '|' || ifnull(ScenarioID, 'null') FROM tblWildlifeDietItems"
                                    " WHERE ScenarioID IS NOT %1").arg(neighbour)),
              QStringLiteral("12|null"));
}

TEST_F(ModelTest, NewScenarioItemKeyMeetsNoCopiedItem)
{
    gScenario->ScenarioID = 42;
    // Scenario items 101 to 105, each copied from a reference item with the same key, take those
    // keys. The two new keys must be non-zero, distinct and outside that range.
    for (int id = 101; id <= 105; ++id)
        db.exec(QStringLiteral("INSERT INTO tblDietItem (DietItemID, DietID) VALUES (%1, 12);"
                               "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID) VALUES (42, %1, 12)")
                    .arg(id));
    const int first = gDietItem->AddNew(QStringLiteral("tblWildlifeDietItems"), 12);
    const int second = gDietItem->AddNew(QStringLiteral("tblWildlifeDietItems"), 12);
    EXPECT_NE(first, 0);
    EXPECT_NE(first, second);
    for (int key : {first, second}) {
        EXPECT_TRUE(key < 101 || key > 105) << key;
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = 42 AND DietItemID = %1")
                            .arg(key)),
                  1);
    }
    // A reference item added later never takes the scenario item's key.
    db.exec(QStringLiteral("INSERT INTO tblDietItem (DietID) VALUES (12)"));
    // Neither new scenario item key turns up in tblDietItem after another reference item is added.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblDietItem WHERE DietItemID IN (%1, %2)").arg(first).arg(second)), 0);
}

TEST_F(ModelTest, NewReferenceItemDoesNotTakeTheOpenScenario)
{
    // A reference item added in tblDietItem gets a positive key and no ScenarioID, even while
    // scenario 42 is open.
    gScenario->ScenarioID = 42;
    const int key = gDietItem->AddNew(QStringLiteral("tblDietItem"), 12);
    EXPECT_GT(key, 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DietID || '|' || ifnull(ScenarioID, 'null') FROM tblDietItem WHERE DietItemID = %1")
                         .arg(key)),
              QStringLiteral("12|null"));
}
