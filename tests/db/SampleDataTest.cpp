// The sample reference data loads into the schema, carries every code row the program relies
// on, and hangs together: every key it stores finds its row.
#include "DbTestSupport.h"
#include "support/TestDatabase.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <memory>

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

TEST_F(SampleDataTest, DietProportionsAddUpToOneOnBothBases)
{
    EXPECT_EQ(scalar("SELECT count(*) FROM (SELECT DietID FROM tblDietItem GROUP BY DietID"
                     " HAVING abs(sum(Wet_Proportion) - 1) > 0.0005 OR abs(sum(Dry_Proportion) - 1) > 0.0005)"),
              "0");
}

TEST_F(SampleDataTest, LifeHistoryTextsUseTheTopicCodes)
{
    EXPECT_EQ(scalar("SELECT count(*) FROM tblLIFEHISTORYTEXT WHERE LifeText_Type NOT IN ('order/family', 'general',"
                     " 'simspecies', 'food habit', 'metabolism', 'popdyn', 'popdens', 'habitat', 'home range', 'molt',"
                     " 'migration', 'breed/social', 'tempreg/daily activities', 'tempreg/molt', 'body size')"),
              "0");
}

} // namespace
