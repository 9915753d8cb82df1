// Description texts: trophic level, water content, classification, measurement statistics and
// the user's default comments, with their exact separators.
#include "ModelFixture.h"

#include "app/Globals.h"
#include "model/Diet.h"
#include "model/Wildlife.h"
#include "model/clsScenario.h"

using namespace modeltest;

namespace {

class TextsTest : public ModelTest {
protected:
    // Seeds three trophic levels (one without a data source), two water rows, and one kingdom,
    // phylum and variance type that the texts below name.
    void SetUp() override
    {
        ModelTest::SetUp();
        db.exec(QStringLiteral(
            "INSERT INTO tblTrophicLevel (TrophicLevelID, Item, TrophicLevel, DataSourceID) VALUES"
            " (1, 'Crayfish (Astacidae)', 2.4, 1), (2, 'Minnow', 3, NULL), (3, 'Snail', 3.256, 4);"
            "INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean, DataSourceID) VALUES"
            " (1, 'Crayfish, whole', 78, 1), (2, 'Duckweed', 8.5, 1);"
            "INSERT INTO tblKingdom (KingdomID, Name) VALUES (1, 'Animalia');"
            "INSERT INTO tblPhylum (PhylumID, Name) VALUES (3, 'Arthropoda');"
            "INSERT INTO tblVarianceType (VarianceTypeID, Description) VALUES (1, 'SD')"));
    }
    // The table defaults to the scenario item table; other calls pass tblDietItem or
    // tblGrossEnergy.
    QString TrophicText(int key, const char* table = "tblWildlifeDietItems")
    {
        return Diet::GetTrophicLevelText(key, QString::fromLatin1(table));
    }
    QString WaterText(int key, const char* table = "tblWildlifeDietItems")
    {
        return Diet::GetWaterConversionText(key, QString::fromLatin1(table)).text();
    }
};

} // namespace

TEST_F(TextsTest, TrophicLevelText)
{
    // Items in tblWildlifeDietItems are read for this scenario, so the rows below go under
    // ScenarioID 5.
    gScenario->ScenarioID = 5;
    // Item 13 names trophic level 0. The reference row 10 names level 2, so the same key reads
    // differently per table.
    db.exec(QStringLiteral("INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, TrophicLevelID) VALUES"
                           " (5, 10, 1), (5, 11, 2), (5, 12, 3), (5, 13, 0);"
                           "INSERT INTO tblDietItem (DietItemID, TrophicLevelID) VALUES (10, 2)"));
    // Data source 1 reads Reference, and 2.4 prints as it is.
    EXPECT_EQ(TrophicText(10), QStringLiteral("Item: Crayfish (Astacidae) Trophic Level:  2.4 - Data Source: Reference"));
    // "#.##" keeps the point of a whole number; an empty data source counts as 6.
    EXPECT_EQ(TrophicText(11), QStringLiteral("Item: Minnow Trophic Level:  3. - Data Source: User modified"));
    // 3.256 prints rounded to 3.26, and data source 4 reads Vetted.
    EXPECT_EQ(TrophicText(12), QStringLiteral("Item: Snail Trophic Level:  3.26 - Data Source: Vetted"));
    // Level 0 and an item with no row give the same text.
    EXPECT_EQ(TrophicText(13), QStringLiteral("No record selected"));
    EXPECT_EQ(TrophicText(99), QStringLiteral("No record selected"));
    // Key 0 gives an empty text.
    EXPECT_EQ(TrophicText(0), QString());
    EXPECT_EQ(TrophicText(10, "tblDietItem"), QStringLiteral("Item: Minnow Trophic Level:  3. - Data Source: User modified"));
}

TEST_F(TextsTest, TrophicLevelTextWithoutKeyOrRowIsReported)
{
    gScenario->ScenarioID = 5;
    // A null TrophicLevelID reports error 94, and level 77, which has no row, reports 3021; both
    // calls return an empty text.
    db.exec(QStringLiteral("INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, TrophicLevelID) VALUES"
                           " (5, 10, NULL), (5, 11, 77)"));
    ui->expectBox(ErrorBox(QStringLiteral("GetTrophicLevelText"), 94), forms::vbCritical);
    EXPECT_EQ(TrophicText(10), QString());
    ui->expectBox(ErrorBox(QStringLiteral("GetTrophicLevelText"), 3021), forms::vbCritical);
    EXPECT_EQ(TrophicText(11), QString());
}

TEST_F(TextsTest, ScenarioItemTextsComeFromThatScenariosRow)
{
    // Two scenarios holding copies of one reference item with different values.
    db.exec(QStringLiteral(
        "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, TrophicLevelID, WaterConversionID, WaterPercent,"
        " WaterPercentDS, KingdomID, PhylumID) VALUES (1, 10, 1, 1, 78, 1, 1, NULL), (2, 10, 2, 2, 8.5, 4, NULL, 3)"));
    // Scenario 2's copy of item 10 names level 2 and water 2 with WaterPercentDS 4. Its source
    // therefore reads Vetted even though tblWaterConversion row 2 has data source 1, and its null
    // KingdomID leaves Kingdom blank.
    gScenario->ScenarioID = 2;
    EXPECT_EQ(TrophicText(10), QStringLiteral("Item: Minnow Trophic Level:  3. - Data Source: User modified"));
    EXPECT_EQ(WaterText(10), QStringLiteral("Item:  Duckweed Percent Water:  8.5 - Data Source: Vetted"));
    EXPECT_EQ(Wildlife::GetClassificationText(10, QStringLiteral("tblWildlifeDietItems"), QStringLiteral("DietItemID")).text(),
              QStringLiteral("Kingdom:  , Subkingdom:  , Phylum:  Arthropoda,  Class:  ,  Order:  ,  Family:  "));
    // Switching to scenario 1 reads that scenario's copy of the same item.
    gScenario->ScenarioID = 1;
    EXPECT_EQ(TrophicText(10), QStringLiteral("Item: Crayfish (Astacidae) Trophic Level:  2.4 - Data Source: Reference"));
    EXPECT_EQ(WaterText(10), QStringLiteral("Item:  Crayfish, whole Percent Water:  78. - Data Source: Reference"));
}

TEST_F(TextsTest, WaterContentText)
{
    gScenario->ScenarioID = 5;
    // Each table supplies its own source column: WaterPercentDS on scenario items and on
    // tblGrossEnergy, DataSourceID on tblDietItem.
    db.exec(QStringLiteral(
        "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, WaterConversionID, WaterPercent, WaterPercentDS)"
        " VALUES (5, 10, 1, 78, 4), (5, 11, 0, 75, NULL);"
        "INSERT INTO tblDietItem (DietItemID, WaterConversionID, WaterPercent, DataSourceID) VALUES (20, 2, 8.5, 1);"
        "INSERT INTO tblGrossEnergy (GrossEnergyID, WaterConversionID, WaterPercent, WaterPercentDS) VALUES (30, 1, 78, 6)"));
    // Whole numbers keep their point: 78 prints as 78.
    EXPECT_EQ(WaterText(10), QStringLiteral("Item:  Crayfish, whole Percent Water:  78. - Data Source: Vetted"));
    // A typed value has no listed row, and an empty data source counts as 0, which has no row.
    EXPECT_EQ(WaterText(11), QStringLiteral("Item:  not found Percent Water:  75. - Data Source: not found"));
    // tblDietItem's DataSourceID 1 reads Reference, and tblGrossEnergy's WaterPercentDS 6 reads
    // User modified.
    EXPECT_EQ(WaterText(20, "tblDietItem"), QStringLiteral("Item:  Duckweed Percent Water:  8.5 - Data Source: Reference"));
    EXPECT_EQ(WaterText(30, "tblGrossEnergy"),
              QStringLiteral("Item:  Crayfish, whole Percent Water:  78. - Data Source: User modified"));
    // A key with no row gives this sentence, trailing space included.
    EXPECT_EQ(WaterText(99), QStringLiteral("Water content not found. "));
    // Key 0 gives an empty result.
    EXPECT_TRUE(Diet::GetWaterConversionText(0, QStringLiteral("tblWildlifeDietItems")).isEmpty());
}

TEST_F(TextsTest, WaterContentTextOfAReferenceItemWithoutDataSourceIsReported)
{
    // Unlike a scenario item's empty source, a reference item's null DataSourceID is reported as
    // error 94 and yields an empty text.
    db.exec(QStringLiteral("INSERT INTO tblDietItem (DietItemID, WaterConversionID, WaterPercent, DataSourceID)"
                           " VALUES (20, 2, 8.5, NULL)"));
    ui->expectBox(ErrorBox(QStringLiteral("GetWaterConversionText"), 94), forms::vbCritical);
    EXPECT_EQ(WaterText(20, "tblDietItem"), QString());
}

TEST_F(TextsTest, ClassificationText)
{
    // AEID 2 names phylum 42, which has no row.
    db.exec(QStringLiteral("INSERT INTO tblAE (AEID, KingdomID, PhylumID) VALUES (1, 1, 3), (2, 1, 42)"));
    // Only kingdom and phylum are filled here; every other rank stays blank, and the separators
    // stay the same.
    EXPECT_EQ(Wildlife::GetClassificationText(1, QStringLiteral("tblAE"), QStringLiteral("AEID")).text(),
              QStringLiteral("Kingdom:  Animalia, Subkingdom:  , Phylum:  Arthropoda,  Class:  ,  Order:  ,  Family:  "));
    EXPECT_EQ(Wildlife::GetClassificationText(2, QStringLiteral("tblAE"), QStringLiteral("AEID")).text(),
              QStringLiteral("Kingdom:  Animalia, Subkingdom:  , Phylum:  not found,  Class:  ,  Order:  ,  Family:  "));
    // A key with no row reports 3021 under a procedure name with a leading space, and gives an
    // empty text.
    ui->expectBox(ErrorBox(QStringLiteral(" GetClassificationText"), 3021), forms::vbCritical);
    EXPECT_EQ(Wildlife::GetClassificationText(3, QStringLiteral("tblAE"), QStringLiteral("AEID")).text(), QString());
}

TEST_F(TextsTest, MeasurementText)
{
    // Row 1 leaves variance type and data source null. Row 2 fills the dry columns only partly, so
    // its maximum and variance print blank.
    db.exec(QStringLiteral(
        "INSERT INTO tblGrossEnergy (GrossEnergyID, WET_WT_KCALG, Min_W, Max_W, Variance_ww, DRY_WT_KCALG, Min_D,"
        " VarianceTypeID, DataSourceID) VALUES (1, 1.5, 1.2, 1.9, 0.04, 4.5, NULL, NULL, NULL), (2, 1, 1, 1, 1, 5.25, 5,"
        " 1, 4);"
        "INSERT INTO tblAE (AEID, Mean, Min, Max, VarValue) VALUES (1, 82, 70, 90, 12.5)"));
    // The ending printed when variance type and data source are empty: two spaces before Variance
    // Type but one before Data Source.
    const QString tail = QStringLiteral(",  Variance Type:  , Data Source:  ");
    // WW reads the wet-weight columns WET_WT_KCALG, Min_W, Max_W and Variance_ww.
    EXPECT_EQ(Wildlife::GetMeasurementText(1, QStringLiteral("tblGrossEnergy"), QStringLiteral("GrossEnergyID"),
                                           QStringLiteral("WW"))
                  .text(),
              QStringLiteral("Mean:  1.5, Min:  1.2, Max:  1.9, Variance:  0.04") + tail);
    // DW reads the dry columns; variance type 1 reads SD and data source 4 reads Vetted.
    EXPECT_EQ(Wildlife::GetMeasurementText(2, QStringLiteral("tblGrossEnergy"), QStringLiteral("GrossEnergyID"),
                                           QStringLiteral("DW"))
                  .text(),
              QStringLiteral("Mean:  5.25, Min:  5, Max:  , Variance:  ,  Variance Type:  SD, Data Source:  Vetted"));
    EXPECT_EQ(Wildlife::GetMeasurementText(1, QStringLiteral("tblAE"), QStringLiteral("AEID"), QStringLiteral("AE")).text(),
              QStringLiteral("Mean:  82, Min:  70, Max:  90, Variance:  12.5") + tail);
    // An unrecognised kind reads no values and leaves only the ending.
    EXPECT_EQ(Wildlife::GetMeasurementText(1, QStringLiteral("tblAE"), QStringLiteral("AEID"), QStringLiteral("XX")).text(),
              tail);
    db.exec(QStringLiteral("INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean, Min, Max, VarValue, VarianceTypeID,"
                           " DataSourceID) VALUES (7, 'Snail', 80.5, 75, 86, 2.25, 1, 1)"));
    // H2O reads Mean, Min, Max and VarValue of tblWaterConversion, as AE does of tblAE.
    EXPECT_EQ(Wildlife::GetMeasurementText(7, QStringLiteral("tblWaterConversion"), QStringLiteral("WaterConversionID"),
                                           QStringLiteral("H2O"))
                  .text(),
              QStringLiteral("Mean:  80.5, Min:  75, Max:  86, Variance:  2.25,  Variance Type:  SD, Data Source:  Reference"));
    // An AEID with no row reports 3021 and returns an empty text.
    ui->expectBox(ErrorBox(QStringLiteral(" GetMeasurementText"), 3021), forms::vbCritical);
    EXPECT_EQ(Wildlife::GetMeasurementText(9, QStringLiteral("tblAE"), QStringLiteral("AEID"), QStringLiteral("AE")).text(),
              QString());
}

TEST_F(TextsTest, UserComments)
{
    // The fixture's user gets four headings, each followed by two CRLF pairs; user 2 gets an empty
    // text.
    EXPECT_EQ(Wildlife::GetUserComments(),
              QStringLiteral("Rationale: \r\n\r\nQuality: \r\n\r\nAssumptions: \r\n\r\nUncertainty: \r\n\r\n"));
    gUserID = 2;
    EXPECT_EQ(Wildlife::GetUserComments(), QString());
}
