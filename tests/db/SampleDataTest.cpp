// The sample reference data loads into the schema, carries every code row the program relies
// on, and hangs together: every key it stores finds its row.
#include "DbTestSupport.h"
#include "support/TestDatabase.h"
#include "support/QtPrinters.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using tovtest::TestDatabase;

class SampleDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { db_ = std::make_unique<TestDatabase>(TestDatabase::Content::WithSample); }
    static void TearDownTestSuite() { db_.reset(); }

    static QString scalar(const QString& sql) { return db_->scalar(sql); }
    // The tables that have a column of the given name.
    static QStringList tablesWith(const QString& column)
    {
        dbtest::RawDb raw(db_->dbPath());
        return raw.column(QStringLiteral("SELECT m.name FROM sqlite_schema m, pragma_table_info(m.name) p"
                                         " WHERE m.type = 'table' AND p.name = '%1' COLLATE NOCASE")
                              .arg(column));
    }

    static inline std::unique_ptr<TestDatabase> db_;
};

struct CodeRows {
    const char* what;
    const char* sql;
    const char* expected;
};

const CodeRows kCodeRows[] = {
    {"intake types", "SELECT group_concat(IntakeTypeID || ':' || Description || ':' || IsModel, '|') FROM"
                     " (SELECT * FROM tblIntakeType ORDER BY IntakeTypeID)",
     "1:Air:1|2:Drinking Water:1|3:Assimilated Food Requirement:1|4:Soil:0|5:Sediment:0"},
    {"units", "SELECT group_concat(UnitsID || ':' || Description || ':' || ifnull(Factor, ''), '|') FROM"
              " (SELECT * FROM tblUnits ORDER BY UnitsID)",
     "1:m3/day:|2:L/day:|3:kcal/day:|4:% dry diet:|5:g/day:|11:g:1.0|13:kg:0.001"},
    {"estimators", "SELECT group_concat(EstimatorID || ':' || Description, '|') FROM"
                   " (SELECT * FROM tblEstimator ORDER BY EstimatorID)",
     "1:Mean|2:Max|3:Min|4:Mean + Variance|5:Mean - Variance|6:User entered"},
    {"taxa", "SELECT group_concat(TaxonID || ':' || Description, '|') FROM (SELECT * FROM tblTaxon ORDER BY TaxonID)",
     "1:Birds|2:Mammals|3:Amphibians|4:Reptiles"},
    {"statuses", "SELECT group_concat(StatusID, ',') FROM tblStatus WHERE StatusID IN (1, 2)", "1,2"},
    {"genders", "SELECT group_concat(GenderID || ':' || Description, '|') FROM"
                " (SELECT * FROM tblGender WHERE GenderID IN (1, 4, 5, 6) ORDER BY GenderID)",
     "1:Both|4:Male|5:Female|6:Unknown"},
    {"adult", "SELECT LifeStageID FROM tblLifeStage WHERE Description = 'adult'", "7"},
    {"variance types written when empty", "SELECT count(*) FROM tblVarianceType WHERE VarianceTypeID IN (1, 7)", "2"},
    {"diet bases", "SELECT group_concat(DietTypeID || ':' || Description, '|') FROM"
                   " (SELECT * FROM tblDietType ORDER BY DietTypeID)",
     "0:Dry weight|1:Wet weight"},
    {"months", "SELECT count(*) || ':' || min(MonthID) || '-' || max(MonthID) FROM tblMonth", "12:1-12"},
    {"factors", "SELECT group_concat(FactorID) FROM (SELECT FactorID FROM tblFactor ORDER BY FactorID)",
     "2,3,4,5,6,7,8,10,11"},
    {"population classes", "SELECT group_concat(DISTINCT POPSIZE_class) FROM"
                           " (SELECT POPSIZE_class FROM tblPOPSIZEselect ORDER BY POPSIZE_class)",
     "POPDYN,RANGE"},
    {"activity classes", "SELECT group_concat(DISTINCT Acitivity_class) FROM"
                         " (SELECT Acitivity_class FROM tblActivity ORDER BY Acitivity_class)",
     "dispersal,reproduction,tempreg/develop"},
    // The hypothetical-data label is compared with "Data Source: User entered  " word for word.
    {"user-entered source", "SELECT Description || ':' || IsLocked FROM tblDataSource WHERE DataSourceID = 2",
     "User entered:0"},
    {"user-modified source is typeable", "SELECT IsLocked FROM tblDataSource WHERE DataSourceID = 6", "0"},
    {"vetted sources", "SELECT group_concat(IsLocked) FROM tblDataSource WHERE DataSourceID IN (4, 7)", "1,1"},
};

TEST_F(SampleDataTest, CarriesTheCodeRowsTheProgramReliesOn)
{
    for (const CodeRows& c : kCodeRows)
        EXPECT_EQ(scalar(c.sql), c.expected) << c.what;
}

TEST_F(SampleDataTest, EveryDataSourceCodeStoredHasItsRow)
{
    // A code without a row makes the editor's colouring fail and the reports warn.
    for (const char* column : {"DataSourceID", "WaterPercentDS", "TrophiclevelDS"}) {
        for (const QString& table : tablesWith(column)) {
            EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 NOT IN"
                                            " (SELECT DataSourceID FROM tblDataSource)")
                                 .arg(table, column)),
                      "0")
                << table.toStdString() << "." << column;
        }
    }
}

struct Link {
    const char* column;
    const char* parent;  // table whose key the column holds
    const char* key;
};

const Link kLinks[] = {
    {"ReferenceID", "tblReferences", "ReferenceID"}, {"SpeciesID", "tblSpecies", "SpeciesID"},
    {"TaxonID", "tblTaxon", "TaxonID"},              {"DietID", "tblDiet", "DietID"},
    {"AEID", "tblAE", "AEID"},                       {"GrossEnergyID", "tblGrossEnergy", "GrossEnergyID"},
    {"WaterConversionID", "tblWaterConversion", "WaterConversionID"},
    {"TrophicLevelID", "tblTrophicLevel", "TrophicLevelID"},
    {"KingdomID", "tblKingdom", "KingdomID"},        {"SubkingdomID", "tblSubkingdom", "SubkingdomID"},
    {"PhylumID", "tblPhylum", "PhylumID"},           {"ClassID", "tblClass", "ClassID"},
    {"OrderID", "tblOrder", "OrderID"},              {"FamilyID", "tblFamily", "FamilyID"},
    {"LifestageID", "tblLifeStage", "LifeStageID"},  {"ComponentID", "tblComponent", "ComponentID"},
    {"GenderID", "tblGender", "GenderID"},           {"StatusID", "tblStatus", "StatusID"},
    {"VarianceTypeID", "tblVarianceType", "VarianceTypeID"},
    {"HabitatTypeID", "tblHabitatType", "HabitatTypeID"},
    {"FoodGroupID", "tblFoodGroup", "FoodGroupID"},  {"UnitsID", "tblUnits", "UnitsID"},
    {"StateProvinceID", "tblStateProvince", "StateProvinceID"},
    {"IntakeTypeID", "tblIntakeType", "IntakeTypeID"}, {"CategoryID", "tblCategory", "CategoryID"},
    {"ModelDescriptionID", "tblModelDescription", "ModelDescriptionID"},
    {"MeasureTermID", "tblMeasureTerm", "MeasureTermID"}, {"DataTypeID", "tblDataType", "DataTypeID"},
    {"MaterialAnalyzedID", "tblMaterialAnalyzed", "MaterialAnalyzedID"},
    {"DietTypeID", "tblDietType", "DietTypeID"},     {"BegMonthID", "tblMonth", "MonthID"},
    {"EndMonthID", "tblMonth", "MonthID"},           {"WtUnitsID", "tblUnits", "UnitsID"},
    {"FinalUnitsID", "tblUnits", "UnitsID"},         {"EqnUnitsID", "tblUnits", "UnitsID"},
    {"FactorID", "tblFactor", "FactorID"},           {"Popsize_id", "tblPOPSIZEselect", "POPSIZE_ID"},
    {"Activity_ID", "tblActivity", "ACTIVITY_ID"},
};

TEST_F(SampleDataTest, EveryStoredKeyFindsItsRow)
{
    for (const Link& link : kLinks) {
        for (const QString& table : tablesWith(link.column)) {
            if (table.compare(QLatin1String(link.parent), Qt::CaseInsensitive) == 0)
                continue;
            EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IS NOT NULL AND %2 <> 0"
                                            " AND %2 NOT IN (SELECT %4 FROM %3)")
                                 .arg(table, link.column, link.parent, link.key)),
                      "0")
                << table.toStdString() << "." << link.column;
        }
    }
}

TEST_F(SampleDataTest, EveryWindowHasRowsToShow)
{
    const char* nonEmpty[] = {
        "tblSpecies", "tblWeight", "tblDiet", "tblDietItem", "tblAE", "tblGrossEnergy", "tblWaterConversion",
        "tblTrophicLevel", "tblIntakeModel", "tblSoilIngestion", "tblIntakeMeasured", "tblReferences",
        "jtblSpeciesReference", "tblLIFEHISTORYTEXT", "tblPOPDENS", "tblSEASON", "tblKingdom", "tblSubkingdom",
        "tblPhylum", "tblClass", "tblOrder", "tblFamily", "jKingdomLifestage", "jtblKingdomComponent",
        "tblCategory", "tblModelDescription", "tblStateProvince", "tblHabitatType", "tblFoodGroup",
        "tblDataType", "tblMeasureTerm", "tblMaterialAnalyzed", "tblDescriptor", "tblTableList",
    };
    for (const char* table : nonEmpty)
        EXPECT_NE(scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)), "0") << table;
    // The user's own rows come from using the program.
    for (const char* table : {"tblUser", "tblComments", "tblScenario", "tblWildlife", "tblIntakeTOV", "tblProject",
                              "jtblProjectScenario", "tblWildlifeDiet", "tblWildlifeDietItems"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)), "0") << table;
}

TEST_F(SampleDataTest, IntakePickerOffersAModelForBirdsAndMammals)
{
    // Per intake type 1-3 and taxon, at least one model with a citation (the picker drops others).
    EXPECT_EQ(scalar("SELECT count(*) FROM (SELECT DISTINCT m.IntakeTypeID, m.TaxonID FROM tblIntakeModel m"
                     " INNER JOIN qryReference q ON q.ReferenceID = m.ReferenceID"
                     " INNER JOIN tblUnits u ON u.UnitsID = m.WtUnitsID WHERE m.TaxonID IN (1, 2))"),
              "6");
}

// A copied diet is rescaled unless its proportions add up to exactly 1.0, and the copy may add the
// items in another order than the reference diet lists them: every order must give exactly 1.
TEST_F(SampleDataTest, DietProportionsAddUpToExactlyOneOnBothBasesInAnyOrder)
{
    dbtest::RawDb raw(db_->dbPath());
    const QStringList diets = raw.column(QStringLiteral("SELECT DISTINCT DietID FROM tblDietItem"));
    ASSERT_GE(diets.size(), 3);
    for (const QString& diet : diets) {
        for (const char* column : {"Wet_Proportion", "Dry_Proportion"}) {
            std::vector<double> values;
            for (const QString& v : raw.column(QStringLiteral("SELECT %1 FROM tblDietItem WHERE DietID = %2")
                                                   .arg(QLatin1String(column), diet)))
                values.push_back(v.toDouble());
            std::sort(values.begin(), values.end());
            do {
                double sum = 0.0;
                for (double v : values)
                    sum += v;
                ASSERT_EQ(sum, 1.0) << "diet " << diet.toStdString() << " " << column;
            } while (std::next_permutation(values.begin(), values.end()));
        }
    }
}

// The figures of a diet item agree with the exposure-factor rows it names and with the basis of its
// study: water content and trophic level as in their rows, the other basis' proportion derived from
// the study's basis and the item's water content (to within the last decimal), the diet's basis code
// as its measure term says, and gross energy on a wet basis as the dry value times the dry fraction.
TEST_F(SampleDataTest, DietItemsAgreeWithTheirFactorRowsAndTheirStudysBasis)
{
    EXPECT_EQ(scalar("SELECT count(*) FROM tblDietItem i LEFT JOIN tblWaterConversion w"
                     " ON w.WaterConversionID = i.WaterConversionID LEFT JOIN tblTrophicLevel t"
                     " ON t.TrophicLevelID = i.TrophicLevelID WHERE w.Mean IS NOT i.WaterPercent"
                     " OR w.DataSourceID IS NOT i.WaterPercentDS OR t.TrophicLevel IS NOT i.TrophicLevel"
                     " OR t.DataSourceID IS NOT i.TrophiclevelDS"),
              "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM tblDiet d INNER JOIN tblMeasureTerm m ON m.MeasureTermID = d.MeasureTermID"
                     " WHERE d.DietTypeID <> m.WeightIsWet"),
              "0");
    // Dry mass of each item relative to the diet's total, on the study's own basis.
    EXPECT_EQ(scalar("SELECT count(*) FROM (SELECT i.DietItemID, i.Wet_Proportion, i.Dry_Proportion, d.DietTypeID,"
                     "   i.Wet_Proportion * (1 - i.WaterPercent / 100) AS DryPart, i.Dry_Proportion / (1 - i.WaterPercent / 100) AS WetPart,"
                     "   sum(i.Wet_Proportion * (1 - i.WaterPercent / 100)) OVER (PARTITION BY i.DietID) AS DryTotal,"
                     "   sum(i.Dry_Proportion / (1 - i.WaterPercent / 100)) OVER (PARTITION BY i.DietID) AS WetTotal"
                     " FROM tblDietItem i INNER JOIN tblDiet d ON d.DietID = i.DietID)"
                     " WHERE (DietTypeID <> 0 AND abs(Dry_Proportion - DryPart / DryTotal) > 0.0015)"
                     "    OR (DietTypeID = 0 AND abs(Wet_Proportion - WetPart / WetTotal) > 0.0015)"),
              "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM tblGrossEnergy WHERE abs(WET_WT_KCALG - DRY_WT_KCALG * (1 - WaterPercent / 100)) > 0.01"
                     " OR Min_W > WET_WT_KCALG OR Max_W < WET_WT_KCALG OR Min_D > DRY_WT_KCALG OR Max_D < DRY_WT_KCALG"),
              "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM tblGrossEnergy g INNER JOIN tblWaterConversion w"
                     " ON w.WaterConversionID = g.WaterConversionID WHERE w.Mean IS NOT g.WaterPercent"),
              "0");
}

// Units follow the intake type everywhere: a model's result unit and a measured intake's unit are
// the type's own unit (keys 1-5), a model's weight unit is grams or kilograms, soil is % dry diet.
TEST_F(SampleDataTest, UnitsMatchTheirIntakeTypes)
{
    EXPECT_EQ(scalar("SELECT count(*) FROM tblIntakeModel WHERE FinalUnitsID IS NOT IntakeTypeID"
                     " OR EqnUnitsID IS NOT IntakeTypeID OR WtUnitsID NOT IN (11, 13)"),
              "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM tblIntakeMeasured WHERE UnitsID IS NOT IntakeTypeID"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM tblSoilIngestion WHERE UnitsID IS NOT 4"), "0");
    // Statistics hang together: minimum <= mean <= maximum wherever all three are given.
    for (const char* table : {"tblWeight", "tblAE", "tblWaterConversion", "tblIntakeMeasured"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Min > Mean OR Mean > Max").arg(QLatin1String(table))),
                  "0")
            << table;
    EXPECT_EQ(scalar("SELECT count(*) FROM tblTrophicLevel WHERE Min > TrophicLevel OR TrophicLevel > Max"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM tblSoilIngestion WHERE Ash_Scat_Min > Ash_Scat_Mean OR Ash_Scat_Mean > Ash_Scat_Max"), "0");
}

// A measured intake and the allometric model of its intake type and taxon give rates of the same
// size for the species' adult weight, so the two kinds of intake a scenario can take tell one story.
TEST_F(SampleDataTest, MeasuredIntakesAgreeWithTheModelsForTheSameSpecies)
{
    dbtest::RawDb raw(db_->dbPath());
    const QStringList rows = raw.column(QStringLiteral(
        "SELECT im.IntakeMeasuredID || '|' || im.Mean || '|' || m.a || '|' || m.b || '|' || u.Factor || '|' ||"
        "       w.Grams || '|' || ifnull(m.UCF, 1)"
        " FROM tblIntakeMeasured im INNER JOIN tblSpecies s ON s.SpeciesID = im.SpeciesID"
        " INNER JOIN (SELECT SpeciesID, avg(Mean) AS Grams FROM tblWeight WHERE LifestageID = 7 GROUP BY SpeciesID) w"
        "   ON w.SpeciesID = im.SpeciesID"
        " INNER JOIN tblIntakeModel m ON m.IntakeTypeID = im.IntakeTypeID AND m.TaxonID = s.TaxonID"
        "   AND m.CategoryID IN (1, 4)"  // all birds, all mammals
        " INNER JOIN tblUnits u ON u.UnitsID = m.WtUnitsID WHERE im.Mean IS NOT NULL"));
    EXPECT_GE(rows.size(), 5);
    for (const QString& row : rows) {
        const QStringList f = row.split(QLatin1Char('|'));
        const double predicted = f[2].toDouble() * std::pow(f[4].toDouble() * f[5].toDouble(), f[3].toDouble()) * f[6].toDouble();
        const double ratio = f[1].toDouble() / predicted;
        EXPECT_TRUE(ratio > 0.33 && ratio < 3.0) << "measured intake " << f[0].toStdString() << ": " << ratio;
    }
}

TEST_F(SampleDataTest, LifeHistoryTextsUseTheTopicCodes)
{
    EXPECT_EQ(scalar("SELECT count(*) FROM tblLIFEHISTORYTEXT WHERE LifeText_Type NOT IN ('order/family', 'general',"
                     " 'simspecies', 'food habit', 'metabolism', 'popdyn', 'popdens', 'habitat', 'home range', 'molt',"
                     " 'migration', 'breed/social', 'tempreg/daily activities', 'tempreg/molt', 'body size')"),
              "0");
}

} // namespace
