// The database that tov-newdb writes holds every table, column and saved query the program
// names, with the declared types, collations and keys the data layer relies on.
#include "DbTestSupport.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sqlite3.h>

namespace {

using dbtest::RawDb;

// Every table and its columns, as the program's statements name them.
const std::map<QString, QStringList> kExpectedColumns = {
    {"jKingdomLifestage", {"KingdomID", "LifeStageID"}},
    {"jtblKingdomComponent", {"KingdomID", "ComponentID"}},
    {"jtblProjectScenario", {"ProjectID", "ScenarioID"}},
    {"jtblSpeciesReference", {"SpeciesID", "ReferenceID", "IsDistribution", "IsHabitat", "IsDiet", "IsRelated"}},
    {"tblActivity", {"ACTIVITY_ID", "Activity_type", "Acitivity_class"}},
    {"tblAE", {"AEID", "ConsumerName", "ConsumerGenus", "ConsumerSpecies", "TaxonID", "FoodName",
         "FoodGenus", "FoodSpecies", "FoodGroupID", "Comments", "DataSourceID", "ReferenceID", "Mean", "Min",
         "Max", "VarValue", "Sample", "VarianceTypeID", "KingdomID", "SubkingdomID", "PhylumID", "ClassID",
         "OrderID", "FamilyID", "LifestageID", "ComponentID"}},
    {"tblCategory", {"CategoryID", "Description"}},
    {"tblClass", {"ClassID", "PhylumID", "Name", "Description"}},
    {"tblComments", {"CommentID", "UserID", "Comment"}},
    {"tblComponent", {"ComponentID", "Description"}},
    {"tblDataSource", {"DataSourceID", "Description", "ForeColor", "IsLocked"}},
    {"tblDataType", {"DataTypeID", "Description"}},
    {"tblDescriptor", {"DescriptorID", "fldDescriptor", "fldUnits"}},
    {"tblDiet", {"DietID", "fldDiet_ID", "SpeciesID", "DataTypeID", "DietTypeID", "DataSourceID",
         "MeasureTermID", "MaterialAnalyzedID", "AnalysisNotes", "CollectionNotes", "StateProvinceID",
         "Region", "Location", "Latitude", "Longitude", "BegMonthID", "EndMonthID", "LifestageID",
         "GenderID", "HabitatTypeID", "ReferenceID"}},
    {"tblDietItem", {"DietItemID", "DietID", "ScenarioID", "Name", "WetValue", "DryValue", "Dry_Proportion",
         "Wet_Proportion", "Sample", "WaterConversionID", "WaterPercent", "WaterPercentDS", "TrophicLevelID",
         "TrophicLevel", "TrophiclevelDS", "AEID", "GrossEnergyID", "KingdomID", "SubkingdomID", "PhylumID",
         "ClassID", "OrderID", "FamilyID", "DataSourceID", "ComponentID", "LifestageID", "Genus", "Species",
         "N_Unit", "Comments", "Bio_Availability"}},
    {"tblDietType", {"DietTypeID", "Description"}},
    {"tblEstimator", {"EstimatorID", "Description"}},
    {"tblFactor", {"FactorID", "description"}},
    {"tblFamily", {"FamilyID", "OrderID", "Name", "Description"}},
    {"tblFoodGroup", {"FoodGroupID", "Description"}},
    {"tblGender", {"GenderID", "Description"}},
    {"tblGrossEnergy", {"GrossEnergyID", "Item", "Comments", "DataSourceID", "ReferenceID", "WET_WT_KCALG",
         "Min_W", "Max_W", "Variance_ww", "DRY_WT_KCALG", "Min_D", "Max_D", "Variance_dw", "Sample",
         "VarianceTypeID", "WaterConversionID", "WaterPercent", "WaterPercentDS", "FoodGroupID", "KingdomID",
         "SubkingdomID", "PhylumID", "ClassID", "OrderID", "FamilyID", "LifestageID", "ComponentID"}},
    {"tblHabitatType", {"HabitatTypeID", "Type", "Description", "List"}},
    {"tblIntakeMeasured", {"IntakeMeasuredID", "SpeciesID", "IntakeTypeID", "UnitsID", "GenderID",
         "StatusID", "Mean", "Min", "Max", "Sample", "VarianceTypeID", "VarValue", "Note", "DataSourceID",
         "ReferenceID"}},
    {"tblIntakeModel", {"IntakeModelID", "IntakeTypeID", "TaxonID", "CategoryID", "WtUnitsID",
         "FinalUnitsID", "EqnUnitsID", "ModelDescriptionID", "DataSourceID", "ReferenceID", "a", "b", "MMF",
         "UCF", "r2", "Sample", "c", "d", "e", "Mean_log_X"}},
    {"tblIntakeTOV", {"IntakeTOVID", "ScenarioID", "IntakeTypeID", "CategoryID", "Derivation",
         "DataSourceID", "Units", "TOV_SpeciesID", "AssignedSpecies", "IntakeModelID", "SoilIngestionID",
         "IntakeMeasuredID", "EstimatorID", "BaseRate", "AdjustedRate", "Units_CF", "Measured_CF",
         "IntakeEquation", "Comments"}},
    {"tblIntakeType", {"IntakeTypeID", "Description", "IsModel"}},
    {"tblKingdom", {"KingdomID", "Name", "Description"}},
    {"tblLIFEHISTORYTEXT", {"LifeHistoryTextID", "SpeciesID", "LifeText_Type", "LIFEHIST_TEXT", "Ref1",
         "Ref2", "Ref3", "Ref4", "Ref5", "Ref6", "Ref7", "Ref8", "Ref9", "Ref10", "Ref11", "Ref12", "Ref13",
         "Ref14", "Ref15", "GenRef1", "GenRef2", "GenRef3", "GenRef4", "GenRef5", "GenRef6", "GenRef7"}},
    {"tblLocation", {"LocationID", "Location", "USERID"}},
    {"tblLifeStage", {"LifeStageID", "Description"}},
    {"tblMaterialAnalyzed", {"MaterialAnalyzedID", "Means", "Description"}},
    {"tblMeasureTerm", {"MeasureTermID", "Term", "Description", "WeightIsWet"}},
    {"tblModelDescription", {"ModelDescriptionID", "IntakeTypeID", "Description"}},
    {"tblMonth", {"MonthID", "Description"}},
    {"tblOrder", {"OrderID", "ClassID", "Name", "Description"}},
    {"tblPhylum", {"PhylumID", "SubkingdomID", "Name", "Description"}},
    {"tblPOPDENS", {"PopDensID", "SpeciesID", "FactorID", "GenderID", "LifestageID", "VarianceTypeID",
         "ReferenceID", "Popsize_id", "fldMonthSeason", "fldHabitat", "location", "units", "mean", "min",
         "max", "sd_se", "minmaxtype", "notes", "condition_id"}},
    {"tblPOPSIZEselect", {"POPSIZE_ID", "POPSIZE_Type", "POPSIZE_class"}},
    {"tblProject", {"ProjectID", "Name", "Purpose", "Author", "Location", "StateProvinceID", "Latitude",
         "Longitude", "Comments", "LastSaved", "Path", "FileName"}},
    {"tblReferences", {"ReferenceID", "fldRef_Author", "fldRef_Year", "fldRef_Title", "fldRef_Source",
         "DataSourceID"}},
    {"tblScenario", {"ScenarioID", "Scenario_Added", "Scenario_LastSaved", "Scenario_Type",
         "Scenario_CreatedBy", "Scenario_ModifiedBy", "Scenario_Identifier_1", "Scenario_FilePath",
         "Scenario_FileName", "Comments"}},
    {"tblSEASON", {"SeasonID", "SpeciesID", "Activity_ID", "ReferenceID", "begmonth_code", "peakmonth_code",
         "endmonth_code", "location", "notes"}},
    {"tblSoilIngestion", {"SoilIngestionID", "Species", "TaxonID", "IntakeMean", "UnitsID", "Sample",
         "Ash_Scat_Mean", "Ash_Scat_Min", "Ash_Scat_Max", "Ash_Scat_VarValue", "VarianceTypeID", "a_Digest",
         "b_Ash_Food", "c_Ash_Soil", "Comments", "StateProvinceID", "DataSourceID", "ReferenceID"}},
    {"tblSpecies", {"SpeciesID", "Common", "Latin", "TaxonID", "DataSourceID", "Distribution", "Habitat",
         "GenDiet", "Related", "KingdomID", "SubkingdomID", "PhylumID", "ClassID", "OrderID", "FamilyID"}},
    {"tblStateProvince", {"StateProvinceID", "Type", "Description"}},
    {"tblStatus", {"StatusID", "Description"}},
    {"tblSubkingdom", {"SubkingdomID", "KingdomID", "Name", "Description"}},
    {"tblTableList", {"TableListID", "Name", "ActualTableName", "Field1", "Field2", "Field3", "Label1",
         "Label2", "Label3", "L1IsVisible", "L2IsVisible", "L3IsVisible", "F1IsVisible", "F2IsVisible",
         "F3IsVisible"}},
    {"tblTaxon", {"TaxonID", "Description"}},
    {"tblTrophicLevel", {"TrophicLevelID", "Item", "Genus", "Species", "Notes", "TrophicLevel", "Min", "Max",
         "VarValue", "Sample", "VarianceTypeID", "HabitatTypeID", "DataSourceID", "ReferenceID", "KingdomID",
         "SubkingdomID", "PhylumID", "ClassID", "OrderID", "FamilyID", "LifestageID", "ComponentID"}},
    {"tblUnits", {"UnitsID", "Description", "Factor"}},
    {"tblUser", {"UserID", "User", "PathDatabase", "PathExport", "PathProject", "PathScenario", "PathReport",
         "Name", "Department", "Address", "City", "PostalCode", "Province", "Country", "EMail", "Phone",
         "Fax", "ReportHeader1", "ReportHeader2"}},
    {"tblVarianceType", {"VarianceTypeID", "Description"}},
    {"tblWaterConversion", {"WaterConversionID", "Item", "Genus", "Species", "Comments", "FoodGroupID",
         "HabitatTypeID", "DataSourceID", "ReferenceID", "Mean", "Min", "Max", "VarValue", "Sample",
         "VarianceTypeID", "KingdomID", "SubkingdomID", "PhylumID", "ClassID", "OrderID", "FamilyID",
         "LifestageID", "ComponentID"}},
    {"tblWeight", {"WeightID", "SpeciesID", "Mean", "Min", "Max", "Sample", "VarianceTypeID", "VarValue",
         "StatusID", "GenderID", "LifestageID", "HabitatTypeID", "BegMonthID", "EndMonthID", "Location",
         "Region", "Latitude", "Longitude", "Notes", "DataSourceID", "ReferenceID"}},
    {"tblWildlife", {"ScenarioID", "SpeciesID", "SpeciesDataSourceID", "SpeciesComments", "ScenarioComments",
         "Common", "Taxon", "Latin", "WeightID", "Weight", "WtStatus", "WtSex", "WtEstimator", "WtComments",
         "WtDataSourceID", "DietID", "DietType", "DietSeason", "DietHabitat", "DietSex", "DietComments",
         "DietDataSourceID"}},
    {"tblWildlifeDiet", {"WildlifeDietID", "DietID", "fldDiet_ID", "SpeciesID", "DataTypeID", "ReferenceID",
         "MeasureTermID", "MaterialAnalyzedID", "AnalysisNotes", "CollectionNotes", "GenderID",
         "LifestageID", "HabitatTypeID", "BegMonthID", "EndMonthID", "Latitude", "Longitude", "Location",
         "DataSourceID", "DietTypeID", "StateProvinceID", "Region", "ScenarioID"}},
    {"tblWildlifeDietItems", {"WildlifeDietItemID", "DietItemID", "DietID", "Name", "WetValue", "DryValue",
         "Dry_Proportion", "Wet_Proportion", "Sample", "WaterConversionID", "WaterPercent", "WaterPercentDS",
         "TrophicLevelID", "TrophicLevel", "TrophiclevelDS", "AEID", "GrossEnergyID", "KingdomID",
         "SubkingdomID", "PhylumID", "ClassID", "OrderID", "FamilyID", "DataSourceID", "ComponentID",
         "LifestageID", "Genus", "Species", "N_Unit", "Comments", "Bio_Availability", "ScenarioID"}},
};

// Code tables keep fixed keys the program tests, and a wildlife row takes its scenario's key;
// every other single-column key is generated and never handed out twice.
const QSet<QString> kKeysWithoutAutoincrement = {
    "tblActivity", "tblDataSource", "tblDietType", "tblEstimator", "tblFactor",
    "tblIntakeType", "tblMonth", "tblPOPSIZEselect", "tblWildlife",
};

// Link tables keyed by their pair of columns.
const QSet<QString> kCompositeKeyTables = {
    "jKingdomLifestage", "jtblKingdomComponent", "jtblProjectScenario", "jtblSpeciesReference",
};

// The columns the data layer must read back as Booleans and dates (by declared type).
const std::map<QString, QString> kSpecialTypes = {
    {"jtblSpeciesReference.IsDistribution", "BOOLEAN"}, {"jtblSpeciesReference.IsHabitat", "BOOLEAN"},
    {"jtblSpeciesReference.IsDiet", "BOOLEAN"},         {"jtblSpeciesReference.IsRelated", "BOOLEAN"},
    {"tblDataSource.IsLocked", "BOOLEAN"},              {"tblIntakeType.IsModel", "BOOLEAN"},
    {"tblMeasureTerm.WeightIsWet", "BOOLEAN"},
    {"tblTableList.L1IsVisible", "BOOLEAN"}, {"tblTableList.L2IsVisible", "BOOLEAN"},
    {"tblTableList.L3IsVisible", "BOOLEAN"}, {"tblTableList.F1IsVisible", "BOOLEAN"},
    {"tblTableList.F2IsVisible", "BOOLEAN"}, {"tblTableList.F3IsVisible", "BOOLEAN"},
    {"tblScenario.Scenario_Added", "DATE"},  {"tblScenario.Scenario_LastSaved", "DATE"},
    {"tblProject.LastSaved", "DATETIME"},
};

// Holds what sqlite3_table_column_metadata reports for one column. A default-constructed value
// (empty type and collation, both flags false) stands for a failed lookup, so a missing table or
// column shows up as a wrong type instead of an error.
struct ColumnInfo {
    // Holds the type exactly as written in the table's definition, compared case-sensitively by
    // the tests, and is empty when no type was declared.
    QString declaredType;
    // SQLite reports its default collation name when a column declares none, so an undeclared
    // collation does not read as "NOCASE".
    QString collation;
    bool primaryKey = false;
    // Set only for an integer primary key declared AUTOINCREMENT, whose values are never reused
    // after deletion.
    bool autoincrement = false;
};

// Looks the column up in the "main" schema of the given connection and copies SQLite's answer into
// Qt strings before returning.
ColumnInfo columnInfo(sqlite3* db, const QString& table, const QString& column)
{
    const char* type = nullptr;
    const char* coll = nullptr;
    int notNull = 0, pk = 0, autoinc = 0;
    // The UTF-8 arrays are kept in named locals so the pointers passed below stay valid for the
    // whole call.
    const QByteArray t = table.toUtf8(), c = column.toUtf8();
    if (sqlite3_table_column_metadata(db, "main", t.constData(), c.constData(), &type, &coll, &notNull, &pk,
                                      &autoinc) != SQLITE_OK)
        return {};
    // Null pointers from SQLite become empty strings, and the integer flags become Booleans.
    return {QString::fromUtf8(type ? type : ""), QString::fromUtf8(coll ? coll : ""), pk != 0, autoinc != 0};
}

// Runs the tool once for the whole suite and gives each test its own connection to the file it
// wrote, so tests can read the schema without sharing a handle.
class SchemaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder is kept in a static member so the database outlives every test in the suite;
        // it is removed in TearDownTestSuite.
        folder_ = std::make_unique<QTemporaryDir>();
        // The result is stored here and checked in SetUp, so a failed run makes each test fail
        // with the tool's output instead of failing later on a missing file.
        result_ = dbtest::runTool({dbPath()});
    }
    // Resetting the pointer deletes the temporary folder and the database inside it.
    static void TearDownTestSuite() { folder_.reset(); }

    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body; without it, RawDb would throw, because it
        // opens the file read-write without creating it.
        ASSERT_EQ(result_.exitCode, 0) << result_.output.toStdString();
        // A new connection is opened for each test and closed when the fixture is destroyed.
        db_ = std::make_unique<RawDb>(dbPath());
    }

    static QString dbPath() { return QDir(folder_->path()).filePath(QStringLiteral("TOV.mdb")); }
    QStringList columnsOf(const QString& table) const
    {
        return db_->column(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
    }

    static inline std::unique_ptr<QTemporaryDir> folder_;
    static inline dbtest::ToolResult result_;
    std::unique_ptr<RawDb> db_;
};

TEST_F(SchemaTest, EveryTableHasExactlyTheNamedColumns)
{
    for (const auto& [table, expected] : kExpectedColumns) {
        const QStringList actual = columnsOf(table);
        // Sets drop order, so the column order may differ; the size check beside them still
        // catches a count that differs, and the names compare case-sensitively.
        const QSet<QString> want(expected.begin(), expected.end()), have(actual.begin(), actual.end());
        EXPECT_EQ(actual.size(), expected.size()) << table.toStdString();
        // The message lists wanted-but-absent names as missing and present-but-unwanted ones as
        // extra: wanting {A, B} and finding {A, C} reports missing B and extra C.
        EXPECT_TRUE(have == want) << table.toStdString() << ": missing "
                                  << QStringList((want - have).values()).join(",").toStdString() << "; extra "
                                  << QStringList((have - want).values()).join(",").toStdString();
    }
}

TEST_F(SchemaTest, HoldsNoOtherTablesAndOneView)
{
    QStringList expected;
    // The expected tables are exactly the keys of kExpectedColumns.
    for (const auto& entry : kExpectedColumns)
        expected << entry.first;
    // The escaped underscore matches literally, so only SQLite's own internal tables, such as the
    // sqlite_sequence table that AUTOINCREMENT creates, are left out.
    QStringList tables = db_->column(
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    // Both lists are sorted the same way because sqlite_schema lists tables in creation order
    // while the map sorts case-sensitively: "tblPOPDENS" sorts before "tblPhylum" case-sensitively
    // but after it here.
    tables.sort(Qt::CaseInsensitive);
    expected.sort(Qt::CaseInsensitive);
    EXPECT_EQ(tables, expected);
    // Exactly one view may exist, and it must be the reference list.
    EXPECT_EQ(db_->column("SELECT name FROM sqlite_schema WHERE type = 'view'"), QStringList{"qryReference"});
    // The view must expose exactly these two columns, in this order.
    EXPECT_EQ(columnsOf("qryReference"), (QStringList{"ReferenceID", "Reference"}));
}

TEST_F(SchemaTest, DeclaredTypesTellTheDataLayerWhatEachColumnHolds)
{
    // The empty string admits a column declared without any type; the comparison is exact, so a
    // type written as "integer" would fail.
    const QSet<QString> plain = {"INTEGER", "REAL", "TEXT", ""};
    for (const auto& [table, columns] : kExpectedColumns) {
        for (const QString& column : columns) {
            const QString name = table + "." + column;
            const QString type = columnInfo(db_->get(), table, column).declaredType;
            // Special columns are looked up by "table.column"; for example "tblProject.LastSaved"
            // must be declared DATETIME, while any column absent from kSpecialTypes must use one
            // of the plain types.
            const auto special = kSpecialTypes.find(name);
            if (special != kSpecialTypes.end())
                EXPECT_EQ(type, special->second) << name.toStdString();
            else
                EXPECT_TRUE(plain.contains(type)) << name.toStdString() << " is " << type.toStdString();
        }
    }
}

TEST_F(SchemaTest, EveryTextColumnComparesWithoutRegardToCase)
{
    // The counter keeps the test from passing when no column reads as TEXT, for example if every
    // metadata lookup failed and returned an empty type.
    int textColumns = 0;
    for (const auto& [table, columns] : kExpectedColumns) {
        for (const QString& column : columns) {
            const ColumnInfo info = columnInfo(db_->get(), table, column);
            // Only columns declared exactly "TEXT" are checked; all others are skipped.
            if (info.declaredType != "TEXT")
                continue;
            ++textColumns;
            // The collation must be SQLite's built-in NOCASE, as reported for the column.
            EXPECT_EQ(info.collation, "NOCASE") << (table + "." + column).toStdString();
        }
    }
    EXPECT_GT(textColumns, 0);
}

TEST_F(SchemaTest, KeysAreGeneratedWithoutReuseExceptFixedCodes)
{
    for (const auto& [table, columns] : kExpectedColumns) {
        QStringList keyColumns;
        // Tracks whether any column of the table is AUTOINCREMENT; SQLite allows at most one, the
        // integer primary key.
        bool autoinc = false;
        for (const QString& column : columns) {
            const ColumnInfo info = columnInfo(db_->get(), table, column);
            // Collects every column flagged as part of the primary key, in declaration order.
            if (info.primaryKey)
                keyColumns << column;
            autoinc = autoinc || info.autoincrement;
        }
        // A link table must have a two-column key; its key type and AUTOINCREMENT are not checked.
        if (kCompositeKeyTables.contains(table)) {
            EXPECT_EQ(keyColumns.size(), 2) << table.toStdString();
            continue;
        }
        // A fatal assertion stops the test at the first table without exactly one key column,
        // before first() below is called on a list that might be empty.
        ASSERT_EQ(keyColumns.size(), 1) << table.toStdString();
        // An INTEGER single-column key is what lets SQLite generate the key values.
        EXPECT_EQ(columnInfo(db_->get(), table, keyColumns.first()).declaredType, "INTEGER") << table.toStdString();
        // AUTOINCREMENT is required exactly when the table is not in kKeysWithoutAutoincrement:
        // tblSpecies must have it, while tblMonth and tblWildlife must not.
        EXPECT_EQ(autoinc, !kKeysWithoutAutoincrement.contains(table)) << table.toStdString();
    }
}

TEST_F(SchemaTest, FileIsInWalJournalMode)
{
    // The WAL journal mode is stored in the file itself, so a fresh connection opened by SetUp
    // reports it.
    EXPECT_EQ(db_->column("PRAGMA journal_mode"), QStringList{"wal"});
}

} // namespace
