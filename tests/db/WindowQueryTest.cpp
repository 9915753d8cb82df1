// The statements the windows, pickers, calculations and reports send, word for word, run through
// the data layer against a new database and return rows: every table, column and view they name
// exists, and the sample data gives each of them something real to show. A small scenario built
// from the sample rows (as the program copies them) serves the scenario and report statements.
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using tovtest::TestDatabase;

// Scenario 1: the American robin with its first reference diet, five intake rows, in project 1.
const char* const kRobinScenario = R"(
INSERT INTO tblUser (UserID, User, Name) VALUES (1, 'jdoe', 'Jane Doe');
INSERT INTO tblProject (ProjectID, Name, Author, LastSaved) VALUES (1, 'Maple Creek', 'Jane Doe', '2024-03-05 14:07:09');
INSERT INTO tblScenario (ScenarioID, Scenario_Added, Scenario_LastSaved, Scenario_Type, Scenario_CreatedBy,
                         Scenario_ModifiedBy, Scenario_Identifier_1, Scenario_FilePath, Scenario_FileName, Comments)
    VALUES (1, '2024-03-05', '2024-03-05', 'Wildlife', 'jdoe', 'jdoe', 'American Robin', '/home/jdoe/tov',
            'Robin.TOV', 'Robins feeding on treated turf');
INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) VALUES (1, 1);
INSERT INTO tblWildlife (ScenarioID, SpeciesID, SpeciesDataSourceID, Common, Taxon, Latin, WeightID, Weight, WtStatus,
                         WtSex, WtEstimator, WtDataSourceID, DietID, DietType, DietDataSourceID)
    VALUES (1, 1, 4, 'American Robin', 'Birds', 'Turdus migratorius', 1, 78.5, 2, 'Male', 1, 4, 1, 1, 4);
INSERT INTO tblWildlifeDiet (DietID, fldDiet_ID, SpeciesID, DataTypeID, ReferenceID, MeasureTermID, MaterialAnalyzedID,
                             AnalysisNotes, CollectionNotes, GenderID, LifestageID, HabitatTypeID, BegMonthID, EndMonthID,
                             Latitude, Longitude, Location, DataSourceID, DietTypeID, StateProvinceID, Region, ScenarioID)
    SELECT DietID, fldDiet_ID, SpeciesID, DataTypeID, ReferenceID, MeasureTermID, MaterialAnalyzedID, AnalysisNotes,
           CollectionNotes, GenderID, LifestageID, HabitatTypeID, BegMonthID, EndMonthID, Latitude, Longitude, Location,
           DataSourceID, DietTypeID, StateProvinceID, Region, 1
    FROM tblDiet WHERE DietID = 1;
INSERT INTO tblWildlifeDietItems (DietItemID, DietID, Name, WetValue, DryValue, Dry_Proportion, Wet_Proportion, Sample,
                                  WaterConversionID, WaterPercent, WaterPercentDS, TrophicLevelID, TrophicLevel,
                                  TrophiclevelDS, AEID, GrossEnergyID, KingdomID, SubkingdomID, PhylumID, ClassID,
                                  OrderID, FamilyID, DataSourceID, ComponentID, LifestageID, Genus, Species, N_Unit,
                                  Comments, Bio_Availability, ScenarioID)
    SELECT i.DietItemID, i.DietID, i.Name, i.WetValue, i.DryValue, i.Dry_Proportion, i.Wet_Proportion, i.Sample,
           i.WaterConversionID, w.Mean, w.DataSourceID, i.TrophicLevelID, i.TrophicLevel, i.TrophiclevelDS, i.AEID,
           i.GrossEnergyID, i.KingdomID, i.SubkingdomID, i.PhylumID, i.ClassID, i.OrderID, i.FamilyID, i.DataSourceID,
           i.ComponentID, i.LifestageID, i.Genus, i.Species, i.N_Unit, i.Comments, i.Bio_Availability, 1
    FROM tblDietItem i INNER JOIN tblWaterConversion w ON i.WaterConversionID = w.WaterConversionID
    WHERE i.DietID = 1;
INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, Units, Derivation, DataSourceID, IntakeModelID, CategoryID,
                          EstimatorID, SoilIngestionID, AssignedSpecies, BaseRate, AdjustedRate, IntakeEquation)
    VALUES (1, 1, 'm3/day', 'Model', 7, 1, 1, 1, 0, NULL, 0.0585, 0.0585, 'Air = 0.431 * (0.001 * Wt(g))^0.78'),
           (1, 2, 'L/day', 'Model', 7, 3, 1, 1, 0, NULL, 0.0108, 0.0108, 'Water = 0.063 * (0.001 * Wt(g))^0.69'),
           (1, 3, 'kcal/day', 'Model', 7, 5, 2, 1, 0, NULL, 49.5, 49.5, 'FMR = 2.45 * Wt(g)^0.69'),
           (1, 4, '% dry wt', 'Measured', 4, 0, 0, 1, 1, 'American Robin', 10.4, 10.4, NULL),
           (1, 5, 'g/day', 'Estimated', 6, 0, 0, 0, 0, NULL, 0, 0, NULL);
)";

// Pairs one statement with the label and row count it is checked against. The two tables below are
// arrays of these, brace-initialized in declaration order, and each test walks its table through
// expectRows. That helper uses all three fields: it sends sql to the data layer as a snapshot,
// compares the final RecordCount with rows, and attaches where to any failure. Adding a statement
// means adding one entry with a count worked out from the sample data and the robin scenario
// script; no other code changes.
struct WindowQuery {
    // Used only as the label on failure messages, both for a wrong count and for an error thrown
    // by the data layer; it is never sent to the database. Because every entry in a table runs
    // inside one test, this label is what tells a maintainer which of the dozens of statements
    // failed. Two entries with the same label would both still run, but a failure could not be
    // traced to one of them.
    const char* where;  // the window or procedure that sends it
    const char* sql;
    // Compared with RecordCount after the recordset has been moved to its end. The count follows
    // from the rows inserted above. For example, the scenario editor joins the one tblWildlife row
    // to the five tblIntakeTOV rows of scenario 1, giving 5. An aggregate with no GROUP BY, such
    // as the water sum, gives 1 row even when nothing matches. A GROUP BY with HAVING, as in the
    // metabolizable energy query, gives 1 only when scenario 1 has joined items, and 0 otherwise.
    // Changing the sample data or the scenario script means recounting these values.
    int rows;           // rows it gives on the sample data and the robin scenario
};

// Reference data: lists, pickers and the life-history browser (species 1, the robin).
const WindowQuery kReferenceQueries[] = {
    {"reference list",
     "SELECT tblReferences.ReferenceID, tblReferences.fldRef_Author, tblReferences.fldRef_Title, qryReference.Reference"
     " FROM tblReferences INNER JOIN qryReference ON tblReferences.ReferenceID = qryReference.ReferenceID"
     " Order By fldRef_Author",
     19},
    {"sources linked to a species",
     "SELECT jtblSpeciesReference.ReferenceID, qryReference.Reference, jtblSpeciesReference.IsDistribution,"
     " jtblSpeciesReference.IsHabitat, jtblSpeciesReference.IsDiet, jtblSpeciesReference.IsRelated"
     " FROM qryReference INNER JOIN jtblSpeciesReference ON qryReference.ReferenceID = jtblSpeciesReference.ReferenceID"
     " Where jtblSpeciesReference.SpeciesID = 1 ORDER BY qryReference.Reference;",
     3},
    {"sources of a species flagged for its diet",
     "SELECT jtblSpeciesReference.ReferenceID FROM jtblSpeciesReference"
     " WHERE jtblSpeciesReference.SpeciesID = 1 AND jtblSpeciesReference.IsDiet = True",
     1},
    {"intake model with its units",
     "SELECT tblIntakeModel.*, tblUnits.Description AS WtUnits, tblUnits.Factor, tblUnits_1.Description AS FinalUnits,"
     " tblUnits_2.Description AS EqnUnits"
     " FROM tblUnits AS tblUnits_2 RIGHT JOIN (tblUnits AS tblUnits_1 RIGHT JOIN (tblUnits RIGHT JOIN tblIntakeModel"
     " ON tblUnits.UnitsID = tblIntakeModel.WtUnitsID) ON tblUnits_1.UnitsID = tblIntakeModel.FinalUnitsID)"
     " ON tblUnits_2.UnitsID = tblIntakeModel.EqnUnitsID WHERE tblIntakeModel.IntakeModelID = 5",
     1},
    {"reference diet items (Perm)",
     "SELECT tblDietItem.DietID, tblDietItem.DietItemID, tblDietItem.Name, tblDietItem.Comments,"
     " tblDietItem.Wet_Proportion, tblDietItem.Dry_Proportion, tblDietItem.DataSourceID, tblGrossEnergy.WET_WT_KCALG,"
     " tblGrossEnergy.DRY_WT_KCALG, tblFoodGroup_1.Description AS GEFoodGroup, tblAE.Mean, tblAE.FoodName AS PredatorType,"
     " tblFoodGroup.Description AS AEFoodGroup, tblLifeStage.Description AS Lifestage, tblComponent.Description AS CompDesc,"
     " qryReference_1.Reference AS AEReference, qryReference.Reference AS GEReference, tblWaterConversion.Mean AS WaterPercent"
     " FROM tblLifeStage RIGHT JOIN (tblComponent RIGHT JOIN (qryReference RIGHT JOIN (qryReference AS qryReference_1"
     " RIGHT JOIN (tblWaterConversion RIGHT JOIN (tblFoodGroup AS tblFoodGroup_1 RIGHT JOIN (((tblGrossEnergy RIGHT JOIN"
     " tblDietItem ON tblGrossEnergy.GrossEnergyID = tblDietItem.GrossEnergyID) LEFT JOIN tblAE ON tblDietItem.AEID ="
     " tblAE.AEID) LEFT JOIN tblFoodGroup ON tblAE.FoodGroupID = tblFoodGroup.FoodGroupID) ON tblFoodGroup_1.FoodGroupID ="
     " tblGrossEnergy.FoodGroupID) ON tblWaterConversion.WaterConversionID = tblDietItem.WaterConversionID) ON"
     " qryReference_1.ReferenceID = tblAE.ReferenceID) ON qryReference.ReferenceID = tblGrossEnergy.ReferenceID) ON"
     " tblComponent.ComponentID = tblDietItem.ComponentID) ON tblLifeStage.LifeStageID = tblDietItem.LifeStageID"
     " WHERE ([tblDietItem].[DietID]= 1) Order By tblDietItem.Name",
     4},
    {"diet copy source",
     "SELECT tblDietItem.*, tblWaterConversion.Mean, tblWaterConversion.DataSourceID AS WaterDS"
     " FROM tblDietItem INNER JOIN tblWaterConversion ON tblDietItem.WaterConversionID = tblWaterConversion.WaterConversionID"
     " WHERE tblDietItem.DietID =4",
     3},
    {"average trophic level of a reference diet",
     "SELECT Avg(tblTrophicLevel.TROPHICLEVEL) AS ReturnValue FROM tblDietItem  INNER JOIN tblTrophicLevel ON"
     " tblDietItem.TrophicLevelID = tblTrophicLevel.TrophicLevelID Where tblDietItem.DietID = 2",
     1},
    {"weight picker",
     "SELECT tblWeight.WeightID, tblStatus.Description AS Status, tblGender.Description AS Gender,"
     " tblWeight.Mean, tblWeight.Min, tblWeight.Max, tblWeight.Sample, tblVarianceType.Description AS VT,"
     " tblWeight.VarValue, tblHabitatType.Description AS Habitat, qryReference.Reference"
     " FROM ((((qryReference INNER JOIN tblWeight ON qryReference.ReferenceID = tblWeight.ReferenceID)"
     " LEFT JOIN tblGender ON tblWeight.GenderID = tblGender.GenderID) LEFT JOIN tblVarianceType ON"
     " tblWeight.VarianceTypeID = tblVarianceType.VarianceTypeID) LEFT JOIN tblStatus ON tblWeight.StatusID ="
     " tblStatus.StatusID) LEFT JOIN tblHabitatType ON tblWeight.HabitatTypeID = tblHabitatType.HabitatTypeID"
     " WHERE tblWeight.SpeciesID = 1",
     2},
    {"weight entry",
     "SELECT tblWeight.*, [qryReference].[Reference] FROM qryReference RIGHT JOIN tblWeight ON [qryReference].[ReferenceID]="
     " [tblWeight].[ReferenceID] WHERE tblWeight.SpeciesID = 2",
     2},
    {"intake picker: species groups",
     "SELECT tblCategory.CategoryID, tblCategory.Description FROM tblCategory INNER JOIN tblIntakeModel ON"
     " tblCategory.CategoryID = tblIntakeModel.CategoryID Where (tblIntakeModel.IntakeTypeID = 3) And"
     " ((tblIntakeModel.TaxonID) = 1) ORDER BY tblCategory.Description",
     4},
    {"intake picker: models",
     "SELECT tblIntakeModel.*, qryReference.Reference FROM qryReference INNER JOIN tblIntakeModel ON"
     " qryReference.ReferenceID = tblIntakeModel.ReferenceID WHERE (tblIntakeModel.IntakeTypeID = 3) AND"
     " (tblIntakeModel.TaxonID = 1 ) AND (tblIntakeModel.CategoryID = 3)",
     2},
    {"intake picker: measured intakes",
     "SELECT tblIntakeMeasured.IntakeMeasuredID, tblIntakeMeasured.Mean, tblIntakeMeasured.Min, tblIntakeMeasured.Max,"
     " tblIntakeMeasured.VarValue, tblUnits.Description AS Units, tblStatus.Description AS Status, tblGender.Description"
     " AS Gender, tblIntakeMeasured.Sample, tblIntakeMeasured.Note, tblIntakeMeasured.DataSourceID"
     " FROM ((tblIntakeMeasured LEFT JOIN tblGender ON tblIntakeMeasured.GenderID = tblGender.GenderID) LEFT JOIN"
     " tblStatus ON tblIntakeMeasured.StatusID = tblStatus.StatusID) LEFT JOIN tblUnits ON tblIntakeMeasured.UnitsID ="
     " tblUnits.UnitsID WHERE (IntakeTypeID = 1) AND (tblIntakeMeasured.SpeciesID = 5)",
     1},
    {"diet picker",
     "SELECT tblDiet.*, tblMeasureTerm.Description AS Term, tblMaterialAnalyzed.Means, tblMaterialAnalyzed.Description"
     " AS Analyzed, qryReference.Reference FROM qryReference RIGHT JOIN ((tblDiet LEFT JOIN tblMaterialAnalyzed"
     " ON tblDiet.MaterialAnalyzedID = tblMaterialAnalyzed.MaterialAnalyzedID) LEFT JOIN tblMeasureTerm ON"
     " tblDiet.MeasureTermID = tblMeasureTerm.MeasureTermID) ON qryReference.ReferenceID = tblDiet.ReferenceID"
     " WHERE tblDiet.SpeciesID = 1",
     2},
    {"species picker",
     "SELECT tblSpecies.SpeciesID, tblSpecies.TaxonID, tblTaxon.Description AS Taxon, tblSpecies.Common, tblSpecies.Latin,"
     " tblSpecies.DataSourceID FROM tblTaxon INNER JOIN tblSpecies ON tblTaxon.TaxonID = tblSpecies.TaxonID Order by Common",
     10},
    {"soil-ingestion picker",
     "SELECT tblSoilIngestion.*, tblTaxon.Description AS Taxon, tblUnits.Description AS Units, tblStateProvince.Description"
     " AS State, qryReference.Reference FROM qryReference RIGHT JOIN ((((tblSoilIngestion LEFT JOIN tblTaxon ON"
     " tblSoilIngestion.TaxonID = tblTaxon.TaxonID) LEFT JOIN tblUnits ON tblSoilIngestion.UnitsID = tblUnits.UnitsID)"
     " LEFT JOIN tblVarianceType ON tblSoilIngestion.VarianceTypeID = tblVarianceType.VarianceTypeID) LEFT JOIN"
     " tblStateProvince ON tblSoilIngestion.StateProvinceID = tblStateProvince.StateProvinceID) ON"
     " qryReference.ReferenceID = tblSoilIngestion.ReferenceID ORDER BY IntakeMean",
     8},
    {"assimilation-efficiency list",
     "SELECT tblAE.AEID, tblAE.ConsumerName, tblAE.FoodName, tblLifeStage.Description AS Lifestage,"
     " tblComponent.Description AS Component, tblAE.Mean, tblAE.Min, tblAE.Max, qryReference.Reference"
     " FROM qryReference RIGHT JOIN ((tblAE LEFT JOIN tblComponent ON tblAE.ComponentID = tblComponent.ComponentID)"
     " LEFT JOIN tblLifeStage ON tblAE.LifestageID = tblLifeStage.LifeStageID) ON qryReference.ReferenceID = tblAE.ReferenceID"
     " ORDER BY tblAE!ConsumerName",
     13},
    {"gross-energy list",
     "SELECT tblGrossEnergy.GrossEnergyID, tblGrossEnergy.Item, tblLifeStage.Description AS Lifestage, tblComponent.Description"
     " AS Component, tblGrossEnergy.Min_W, tblGrossEnergy.Max_W,tblGrossEnergy.Min_D, tblGrossEnergy.Max_D, tblGrossEnergy.DRY_WT_KCALG,"
     " tblGrossEnergy.WET_WT_KCALG, qryReference.Reference"
     " FROM ((qryReference RIGHT JOIN tblGrossEnergy ON qryReference.ReferenceID = tblGrossEnergy.ReferenceID) LEFT JOIN tblComponent ON"
     " tblGrossEnergy.ComponentID = tblComponent.ComponentID) LEFT JOIN tblLifeStage ON tblGrossEnergy.LifestageID = tblLifeStage.LifeStageID"
     " ORDER BY tblGrossEnergy!Item",
     12},
    {"moisture list",
     "SELECT tblWaterConversion.*, tblComponent.Description AS Component, tblLifeStage.Description AS Lifestage,"
     " qryReference.Reference FROM ((qryReference RIGHT JOIN tblWaterConversion ON qryReference.ReferenceID = tblWaterConversion.ReferenceID)"
     " LEFT JOIN tblComponent ON tblWaterConversion.ComponentID = tblComponent.ComponentID) LEFT JOIN tblLifeStage ON"
     " tblWaterConversion.LifestageID = tblLifeStage.LifeStageID ORDER BY tblWaterConversion!Item",
     12},
    {"trophic-level list",
     "SELECT tblTrophicLevel.*, qryReference.Reference, tblHabitatType.Description AS Habitat"
     " FROM (qryReference RIGHT JOIN tblTrophicLevel ON qryReference.ReferenceID = tblTrophicLevel.ReferenceID)"
     " LEFT JOIN tblHabitatType ON tblTrophicLevel.HabitatTypeID = tblHabitatType.HabitatTypeID ORDER BY tblTrophicLevel!Item",
     12},
    {"intake-model list",
     "SELECT tblIntakeModel.IntakeModelID, tblTaxon.Description AS Taxon, tblCategory.Description AS Category,"
     " tblIntakeType.Description AS IntakeType, tblIntakeModel.a, tblIntakeModel.b, tblUnits.Description AS WtUnits,"
     " tblUnits_1.Description AS FinalUnits, tblUnits_2.Description AS EqnUnits, tblIntakeModel.MMF, tblIntakeModel.UCF,"
     " qryReference.Reference FROM qryReference RIGHT JOIN (tblUnits AS tblUnits_2 RIGHT JOIN (tblUnits AS tblUnits_1"
     " RIGHT JOIN (tblUnits RIGHT JOIN (((tblIntakeModel LEFT JOIN tblIntakeType ON tblIntakeModel.IntakeTypeID ="
     " tblIntakeType.IntakeTypeID) LEFT JOIN tblCategory ON tblIntakeModel.CategoryID = tblCategory.CategoryID) LEFT JOIN"
     " tblTaxon ON tblIntakeModel.TaxonID = tblTaxon.TaxonID) ON tblUnits.UnitsID = tblIntakeModel.WtUnitsID) ON"
     " tblUnits_1.UnitsID = tblIntakeModel.FinalUnitsID) ON tblUnits_2.UnitsID = tblIntakeModel.EqnUnitsID) ON"
     " qryReference.ReferenceID = tblIntakeModel.ReferenceID ORDER BY IntakeModelID",
     12},
    {"intake-model editor: types with models", "Select * From tblIntakeType WHERE IsModel = True", 3},
    {"intake-model editor: weight units", "Select * From tblUnits WHERE UNITSID IN (11, 13) Order By Description", 2},
    {"intake-model editor: measures", "Select * From tblModelDescription Where IntakeTypeID = 3", 3},
    {"classification picker: a family's chain",
     "SELECT tblKingdom.KingdomID, tblKingdom.Name, tblSubkingdom.SubKingdomID, tblSubkingdom.Name, tblPhylum.PhylumID,"
     " tblPhylum.Name, tblClass.ClassID, tblClass.Name, tblOrder.OrderID, tblOrder.Name, tblFamily.FamilyID, tblFamily.Name"
     " FROM tblKingdom INNER JOIN (tblSubkingdom INNER JOIN (((tblOrder INNER JOIN tblFamily ON tblOrder.OrderID ="
     " tblFamily.OrderID) INNER JOIN tblClass ON tblOrder.ClassID = tblClass.ClassID) INNER JOIN tblPhylum ON"
     " tblClass.PhylumID = tblPhylum.PhylumID) ON tblSubkingdom.SubKingdomID = tblPhylum.SubkingdomID) ON"
     " tblKingdom.KingdomID = tblSubkingdom.KingdomID WHERE tblClass.ClassID = 6",
     3},
    {"classification picker: families of an order", "Select * from tblFamily where OrderId = 6", 2},
    {"classification picker: life stages",
     "SELECT tblLifeStage.LifestageID, tblLifeStage.Description FROM jKingdomLifestage INNER JOIN tblLifeStage ON"
     " jKingdomLifestage.LifeStageID = tblLifeStage.LifeStageID ORDER BY tblLifeStage.Description",
     9},
    {"classification picker: components",
     "SELECT tblComponent.ComponentID, tblComponent.Description FROM jtblKingdomComponent INNER JOIN tblComponent ON"
     " jtblKingdomComponent.ComponentID = tblComponent.ComponentID ORDER BY tblComponent.Description",
     9},
    {"classification search",
     "SELECT tblKingdom.KingdomID, tblKingdom.Name As Kingdom, tblSubkingdom.SubkingdomID, tblSubkingdom.Name As Subkingdom,"
     " tblPhylum.PhylumID, tblPhylum.Description As PhylumDesc, tblPhylum.Name As Phylum, tblClass.ClassID, tblClass.Description"
     " As ClassDesc, tblClass.Name As Class, tblOrder.OrderID, tblOrder.Description As OrderDesc, tblOrder.Name As OrderName,"
     " tblFamily.FamilyID, tblFamily.Name As Family, tblFamily.Description As FamilyDesc FROM (tblKingdom INNER JOIN tblSubkingdom"
     " ON tblKingdom.KingdomID = tblSubkingdom.KingdomID) INNER JOIN (tblPhylum INNER JOIN ((tblClass INNER JOIN tblOrder ON"
     " tblClass.ClassID = tblOrder.ClassID) INNER JOIN tblFamily ON tblOrder.OrderID = tblFamily.OrderID) ON tblPhylum.PhylumID ="
     " tblClass.PhylumID) ON tblSubkingdom.SubkingdomID = tblPhylum.SubkingdomID ORDER BY Family",
     19},
    {"life-history search: habitats offered",
     "Select tblHabitatType.List From tblHabitatType Where ((Not (tblHabitatType.List) Is Null)) ORDER BY tblHabitatType.List",
     7},
    {"life-history search: name, habitat and diet item",
     "SELECT tblSpecies.SpeciesID, tblTaxon.Description AS Taxon, tblSpecies.Common, tblSpecies.Latin, tblSpecies.DataSourceID"
     " FROM tblSpecies INNER JOIN tblTaxon ON tblSpecies.TaxonID = tblTaxon.TaxonID Where (tblSpecies.Common like '*robin*' "
     " OR tblSpecies.Latin like '*robin*') AND (tblSpecies.Habitat like '*forest*') AND tblSpecies.SpeciesID In ("
     " SELECT tblDiet.SpeciesID FROM tblDietItem INNER JOIN tblDiet ON tblDietItem.DietID = tblDiet.DietID WHERE"
     " (tblDietItem.Name Like '*berr*')) ORDER BY tblTaxon.Description, tblSpecies.Common",
     1},
    {"life-history search: trophic-level range",
     "SELECT tblDiet.SpeciesID FROM (tblDiet INNER JOIN tblDietItem ON tblDiet.DietID = tblDietItem.DietID)"
     " INNER JOIN tblTrophicLevel ON tblDietItem.TrophicLevelID = tblTrophicLevel.TrophicLevelID GROUP BY tblDiet.SpeciesID"
     " HAVING Avg(tblTrophicLevel.TrophicLevel) Between 2.5 And 3",
     1},
    {"life history: texts of a topic",
     "Select * FROM tblLIFEHISTORYTEXT WHERE SpeciesID = 1 AND LifeText_Type  IN ('tempreg/daily activities', 'tempreg/molt')",
     2},
    {"life history: sources of a text", "Select * from tblReferences where ReferenceID IN (1, 2, 9) order by fldRef_Author", 3},
    {"life history: specific weights of adults",
     "SELECT tblGender.Description AS Gender, tblStatus.Description AS Status, tblMonth.Description AS BegMonth,"
     " tblMonth_1.Description AS EndMonth, tblWeight.Mean, tblWeight.Min, tblWeight.Max, tblWeight.Location, tblHabitatType.Type,"
     " tblWeight.Sample, tblVarianceType.Description AS Variance, qryReference.Reference"
     " FROM (qryReference RIGHT JOIN (((tblMonth AS tblMonth_1 INNER JOIN (tblMonth INNER JOIN ((tblWeight INNER JOIN"
     " tblGender ON tblWeight.GenderID = tblGender.GenderID) INNER JOIN tblStatus ON tblWeight.StatusID = tblStatus.StatusID) ON"
     " tblMonth.MonthID = tblWeight.BegMonthID) ON tblMonth_1.MonthID = tblWeight.EndMonthID) INNER JOIN tblHabitatType ON"
     " tblWeight.HabitatTypeID = tblHabitatType.HabitatTypeID) INNER JOIN tblVarianceType ON tblWeight.VarianceTypeID = tblVarianceType.VarianceTypeID)"
     " ON qryReference.ReferenceID = tblWeight.ReferenceID) INNER JOIN tblLifeStage ON tblWeight.LifeStageID = tblLifeStage.LifeStageID"
     " WHERE tblWeight.SpeciesID = 9 AND tblLifeStage.Description = 'adult'",
     1},
    {"life history: growth rates",
     "SELECT tblPOPDENS.*, tblFactor.description AS Factor, tblLifeStage.Description AS Lifestage, tblGender.Description AS Gender,"
     " tblVarianceType.Description AS VarianceType, qryReference.Reference"
     " FROM qryReference RIGHT JOIN (tblGender RIGHT JOIN (tblVarianceType RIGHT JOIN (tblLifeStage RIGHT JOIN"
     " (tblFactor RIGHT JOIN tblPOPDENS ON tblFactor.FactorID = tblPOPDENS.FactorID) ON"
     " tblLifeStage.LifeStageID = tblPOPDENS.LifestageID) ON tblVarianceType.VarianceTypeID = tblPOPDENS.VarianceTypeID) ON"
     " tblGender.GenderID = tblPOPDENS.GenderID) ON qryReference.ReferenceID = tblPOPDENS.ReferenceID"
     " WHERE tblPOPDENS.SpeciesID = 1 AND tblPOPDENS.FactorID = 8",
     1},
    {"life history: metabolic rates",
     "SELECT tblPOPDENS.*, tblFactor.description AS Factor, tblLifeStage.Description AS Lifestage, tblGender.Description AS Gender,"
     " tblVarianceType.Description AS VarianceType, qryReference.Reference"
     " FROM qryReference RIGHT JOIN (tblGender RIGHT JOIN (tblVarianceType RIGHT JOIN"
     " (tblLifeStage INNER JOIN (tblFactor INNER JOIN tblPOPDENS ON tblFactor.FactorID = tblPOPDENS.FactorID) ON"
     " tblLifeStage.LifeStageID = tblPOPDENS.LifestageID) ON tblVarianceType.VarianceTypeID = tblPOPDENS.VarianceTypeID) ON"
     " tblGender.GenderID = tblPOPDENS.GenderID) ON qryReference.ReferenceID = tblPOPDENS.ReferenceID"
     " WHERE tblPOPDENS.SpeciesID = 1 AND tblPOPDENS.FactorID = 2",
     1},
    {"life history: range and territory",
     "SELECT tblPOPDENS.*, tblPOPSIZEselect.POPSIZE_Type, tblFactor.description AS Factor,"
     " tblLifeStage.Description AS Lifestage, tblGender.Description AS Gender, qryReference.Reference,"
     " tblPOPDENS.SpeciesID, tblPOPSIZEselect.POPSIZE_ID"
     " FROM qryReference RIGHT JOIN ((tblLifeStage RIGHT JOIN (tblGender RIGHT JOIN"
     " (tblPOPDENS LEFT JOIN tblPOPSIZEselect ON tblPOPDENS.Popsize_id = tblPOPSIZEselect.POPSIZE_ID)"
     " ON tblGender.GenderID = tblPOPDENS.GenderID) ON tblLifeStage.LifeStageID = tblPOPDENS.LifestageID)"
     " LEFT JOIN tblFactor ON tblPOPDENS.FactorID = tblFactor.FactorID) ON qryReference.ReferenceID = tblPOPDENS.ReferenceID"
     " WHERE (tblPOPDENS.SpeciesID = 5) AND (tblPOPSIZEselect.POPSIZE_class = 'RANGE')",
     2},
    {"life history: seasonal activities",
     "SELECT tblSEASON.*, tblActivity.Activity_type, qryReference.Reference"
     " FROM (qryReference RIGHT JOIN tblSEASON ON qryReference.ReferenceID = tblSEASON.ReferenceID) LEFT JOIN"
     " tblActivity ON tblSEASON.Activity_ID = tblActivity.ACTIVITY_ID"
     " WHERE (tblSEASON.SpeciesID = 1) AND (tblActivity.Acitivity_class = 'reproduction')",
     3},
    {"life history: specific diets of adults",
     "SELECT tblMonth.Description AS BegMonth, tblMonth_1.Description AS EndMonth, tblStateProvince.Description AS State,"
     " tblMaterialAnalyzed.Description AS Analysis, tblLifeStage.Description AS Lifestage, tblGender.Description AS Gender,"
     " tblMaterialAnalyzed.Means AS Method, tblMeasureTerm.Term, tblDiet.DietID, qryReference.Reference"
     " FROM qryReference RIGHT JOIN ((tblMonth AS tblMonth_1 RIGHT JOIN (tblMonth RIGHT JOIN"
     " ((((tblDiet LEFT JOIN tblMeasureTerm ON tblDiet.MeasureTermID = tblMeasureTerm.MeasureTermID) LEFT JOIN tblMaterialAnalyzed ON"
     " tblDiet.MaterialAnalyzedID = tblMaterialAnalyzed.MaterialAnalyzedID) LEFT JOIN tblGender ON tblDiet.GenderID = tblGender.GenderID)"
     " LEFT JOIN tblLifeStage ON tblDiet.LifestageID = tblLifeStage.LifeStageID) ON tblMonth.MonthID = tblDiet.BegMonthID) ON tblMonth_1.MonthID = tblDiet.EndMonthID)"
     " LEFT JOIN tblStateProvince ON tblDiet.StateProvinceID = tblStateProvince.StateProvinceID) ON qryReference.ReferenceID = tblDiet.ReferenceID"
     " WHERE tblDiet.SpeciesID = 1 AND tblLifeStage.LifestageID = 7 AND tblDiet.GenderID =  1",
     2},
};

// The robin scenario: editor, calculations and reports.
const WindowQuery kScenarioQueries[] = {
    {"scenario editor", "SELECT tblWildlife.*, tblIntakeTOV.* FROM tblWildlife INNER JOIN tblIntakeTOV ON"
                        " tblWildlife.ScenarioID = tblIntakeTOV.ScenarioID WHERE tblIntakeTOV.ScenarioID = 1",
     5},
    {"linked scenarios of a project",
     "SELECT tblScenario.ScenarioID, tblScenario.Scenario_Type, tblScenario.Scenario_FilePath, tblScenario.Scenario_FileName,"
     " tblScenario.Scenario_LastSaved, tblScenario.Scenario_Identifier_1 FROM tblScenario INNER JOIN jtblProjectScenario ON"
     " tblScenario.ScenarioID = jtblProjectScenario.ScenarioID WHERE jtblProjectScenario.ProjectID = 1",
     1},
    {"water in the diet",
     "SELECT SUM(tblWildlifeDietItems.WaterPercent * [tblWildlifeDietItems]![Wet_Proportion]/100) AS Water"
     " FROM tblWildlifeDietItems WHERE tblWildlifeDietItems.ScenarioID = 1",
     1},
    {"metabolizable energy",
     "SELECT Sum([tblAE]![Mean]*0.01*[tblGrossEnergy]![Wet_Wt_KCALG] * [tblWildlifeDietItems]![Wet_Proportion]) AS ME"
     " FROM tblGrossEnergy INNER JOIN (tblWildlifeDietItems INNER JOIN tblAE ON tblWildlifeDietItems.AEID = tblAE.AEID)"
     " ON tblGrossEnergy.GrossEnergyID = tblWildlifeDietItems.GrossEnergyID GROUP BY tblWildlifeDietItems.ScenarioID"
     " HAVING tblWildlifeDietItems.ScenarioID = 1",
     1},
    {"FMR of the scenario", "SELECT AdjustedRate FROM tblIntakeTOV WHERE ScenarioID = 1 AND IntakeTypeID = 3", 1},
    {"calculations",
     "SELECT  tblScenario.*, tblWildlifeDietItems.Name, tblLifeStage.Description AS LifeStage,"
     " tblComponent.Description AS Component, tblAE.Mean, tblWildlifeDietItems.Wet_Proportion AS DietProportion,"
     " tblGrossEnergy.WET_WT_KCALG AS GE, [tblAE]![Mean]*0.01*[tblGrossEnergy]![WET_Wt_KCALG] AS ME,"
     " tblWildlifeDietItems.Wet_Proportion * [tblAE]![Mean]*0.01*[tblGrossEnergy]![Wet_Wt_KCALG] AS ME_Wt,"
     "52.38*[tblWildlifeDietItems]![Wet_Proportion] AS Daily_Intake, tblDataSource.Description AS DataSource"
     " FROM (tblComponent RIGHT JOIN (tblLifeStage RIGHT JOIN ((tblGrossEnergy INNER JOIN (tblWildlifeDietItems INNER JOIN"
     " tblAE ON tblWildlifeDietItems.AEID = tblAE.AEID) ON tblGrossEnergy.GrossEnergyID = tblWildlifeDietItems.GrossEnergyID)"
     " LEFT JOIN tblDataSource ON tblWildlifeDietItems.DataSourceID = tblDataSource.DataSourceID) ON"
     " tblLifeStage.LifeStageID = tblWildlifeDietItems.LifeStageID) ON tblComponent.ComponentID = tblWildlifeDietItems.ComponentID)"
     "  INNER JOIN tblScenario ON tblWildlifeDietItems.ScenarioID = tblScenario.ScenarioID"
     " Where tblWildlifeDietItems.ScenarioID = 1 ORDER BY tblWildlifeDietItems.Name",
     4},
    {"scenario overview report",
     "SELECT tblScenario.Scenario_FileName AS File, tblScenario.Scenario_CreatedBy, tblScenario.Scenario_ModifiedBy,"
     " tblScenario.Scenario_LastSaved, tblScenario.Comments AS ScenarioDescription FROM tblScenario WHERE tblScenario.ScenarioID  = 1",
     1},
    {"species report",
     "SELECT [Scenario_FilePath] & '/' & [Scenario_FileName] AS File, tblUser_1.Name AS CreatedBy, tblUser.Name AS ModifiedBy,"
     " tblScenario.Scenario_LastSaved, tblSpecies.Common, tblSpecies.Latin, tblWildlife.SpeciesComments,"
     " tblWildlife.SpeciesDataSourceID, tblSpecies.Distribution, tblSpecies.Habitat, tblSpecies.GenDiet, tblSpecies.Related,"
     " qryReference.Reference, tblWildlife.ScenarioID FROM ((tblScenario LEFT JOIN tblUser ON tblScenario.Scenario_ModifiedBy ="
     " tblUser.User) LEFT JOIN tblUser AS tblUser_1 ON tblScenario.Scenario_CreatedBy = tblUser_1.User) INNER JOIN (qryReference"
     " RIGHT JOIN ((tblSpecies RIGHT JOIN tblWildlife ON tblSpecies.SpeciesID = tblWildlife.SpeciesID) LEFT JOIN"
     " jtblSpeciesReference ON tblSpecies.SpeciesID = jtblSpeciesReference.SpeciesID) ON qryReference.ReferenceID ="
     " jtblSpeciesReference.ReferenceID) ON tblScenario.ScenarioID = tblWildlife.ScenarioID Where tblWildlife.ScenarioID = 1"
     " ORDER BY qryReference.Reference;",
     3},
    {"weight report",
     "SELECT tblScenario.*, tblWildlife.Common, tblWildlife.Weight, tblWildlife.WtComments, tblStatus.Description AS Status,"
     " tblWildlife.WtSex, tblEstimator.Description AS Estimator, tblDataSource.Description AS DataSource, tblWeight.Location,"
     " tblWeight.Region, tblWeight.Sample, tblVarianceType.Description AS VarianceType, tblWeight.VarValue, tblHabitatType.Description AS Habitat,"
     " tblLifeStage.Description AS Lifestage, [tblMonth].[Description] & ' ' & [tblMonth_1].[Description] AS Season, qryReference.Reference"
     " FROM tblStatus RIGHT JOIN (tblEstimator RIGHT JOIN (tblMonth AS tblMonth_1 RIGHT JOIN (tblMonth RIGHT JOIN"
     " ((((tblDataSource RIGHT JOIN (qryReference RIGHT JOIN ((tblScenario INNER JOIN tblWildlife ON tblScenario.ScenarioID = tblWildlife.ScenarioID)"
     " LEFT JOIN tblWeight ON tblWildlife.WeightID = tblWeight.WeightID) ON qryReference.ReferenceID = tblWeight.ReferenceID) ON"
     " tblDataSource.DataSourceID = tblWildlife.WtDataSourceID) LEFT JOIN tblVarianceType ON tblWeight.VarianceTypeID = tblVarianceType.VarianceTypeID)"
     " LEFT JOIN tblLifeStage ON tblWeight.LifeStageID = tblLifeStage.LifestageID) LEFT JOIN tblHabitatType ON"
     " tblWeight.HabitatTypeID = tblHabitatType.HabitatTypeID) ON tblMonth.MonthID = tblWeight.BegMonthID) ON"
     " tblMonth_1.MonthID = tblWeight.EndMonthID) ON tblEstimator.EstimatorID = tblWildlife.WtEstimator) ON tblStatus.StatusID = tblWildlife.WtStatus"
     " WHERE tblScenario.ScenarioID = 1 ORDER BY qryReference.Reference",
     1},
    {"diet report",
     "SELECT tblScenario.*, tblWildlife.*, tblDietType.Description AS DIType, tblGender.Description AS Gender,"
     " tblHabitatType.Type, tblWildlifeDiet.CollectionNotes, tblWildlifeDiet.Location, tblWildlifeDiet.Region, tblWildlifeDiet.StateProvinceID, tblMeasureTerm.Term,"
     " tblMeasureTerm.Description AS TermDesc, tblWildlifeDiet.AnalysisNotes, tblDataSource.Description AS DataSource, qryReference.Reference"
     " FROM ((tblScenario INNER JOIN (qryReference RIGHT JOIN (tblDietType RIGHT JOIN"
     " (tblMeasureTerm RIGHT JOIN (tblDataSource RIGHT JOIN (tblWildlifeDiet RIGHT JOIN tblWildlife ON"
     " tblWildlifeDiet.DietID = tblWildlife.DietID) ON tblDataSource.DataSourceID = tblWildlife.DietDataSourceID) ON"
     " tblMeasureTerm.MeasureTermID = tblWildlifeDiet.MeasureTermID) ON tblDietType.DietTypeID = tblWildlife.DietType) ON"
     " qryReference.ReferenceID = tblWildlifeDiet.ReferenceID) ON tblScenario.ScenarioID = tblWildlife.ScenarioID) LEFT JOIN"
     " tblGender ON tblWildlifeDiet.GenderID = tblGender.GenderID) LEFT JOIN tblHabitatType ON tblWildlifeDiet.HabitatTypeID = tblHabitatType.HabitatTypeID"
     " WHERE tblScenario.ScenarioID = 1 AND tblDietType.Description = 'Wet weight'",
     1},
    {"diet report: items",
     "SELECT tblWildlifeDietItems.Name, tblWildlifeDietItems.Wet_Proportion, tblTrophicLevel.TrophicLevel, tblComponent.Description"
     " AS Component, tblLifeStage.Description AS Lifestage, tblWildlifeDietItems.Comments, tblWildlifeDietItems.WaterPercent,"
     " tblFoodGroup_1.Description AS H2OFoodGroup, tblDataSource_2.Description AS H2ODS, qryReference_2.Reference AS H2ORef,"
     " tblGrossEnergy.WET_WT_KCALG AS GE, tblFoodGroup.Description AS GEFoodGroup, tblDataSource.Description AS GEDS,"
     " qryReference_1.Reference AS GERef, tblAE.Mean AS AE, tblAE.ConsumerName, tblAE.FoodName,"
     " tblFoodGroup.Description AS AEFoodGroup, tblDataSource_1.Description AS AEDS, qryReference.Reference AS AERef, tblKingdom.Name AS Kingdom,"
     " tblSubkingdom.Name AS Subkingdom, tblPhylum.Name AS Phylum, tblClass.Name AS Class, tblOrder.Name AS [Order], tblFamily.Name AS Family"
     " FROM tblFoodGroup AS tblFoodGroup_1 RIGHT JOIN (tblDataSource AS tblDataSource_2 RIGHT JOIN (qryReference AS qryReference_2"
     " RIGHT JOIN (((((((tblDataSource AS tblDataSource_1 RIGHT JOIN (qryReference AS qryReference_1 RIGHT JOIN (qryReference RIGHT"
     " JOIN (tblDataSource RIGHT JOIN (((((((tblWildlifeDietItems LEFT JOIN tblAE ON tblWildlifeDietItems.AEID = tblAE.AEID) LEFT JOIN"
     " tblGrossEnergy ON tblWildlifeDietItems.GrossEnergyID = tblGrossEnergy.GrossEnergyID) LEFT JOIN tblTrophicLevel ON"
     " tblWildlifeDietItems.TrophicLevelID = tblTrophicLevel.TrophicLevelID) LEFT JOIN tblComponent ON tblWildlifeDietItems.ComponentID ="
     " tblComponent.ComponentID) LEFT JOIN tblLifeStage ON tblWildlifeDietItems.LifeStageID = tblLifeStage.LifestageID) LEFT JOIN"
     " tblWaterConversion ON tblWildlifeDietItems.WaterConversionID = tblWaterConversion.WaterConversionID) LEFT JOIN tblFoodGroup ON"
     " tblAE.FoodGroupID = tblFoodGroup.FoodGroupID) ON tblDataSource.DataSourceID = tblGrossEnergy.DataSourceID) ON"
     " qryReference.ReferenceID = tblAE.ReferenceID) ON qryReference_1.ReferenceID = tblGrossEnergy.ReferenceID) ON"
     " tblDataSource_1.DataSourceID = tblAE.DataSourceID) LEFT JOIN tblKingdom ON tblWildlifeDietItems.KingdomID = tblKingdom.KingdomID)"
     " LEFT JOIN tblPhylum ON tblWildlifeDietItems.PhylumID = tblPhylum.PhylumID) LEFT JOIN tblClass ON tblWildlifeDietItems.ClassID ="
     " tblClass.ClassID) LEFT JOIN tblFamily ON tblWildlifeDietItems.FamilyID = tblFamily.FamilyID) LEFT JOIN tblSubkingdom ON"
     " tblWildlifeDietItems.SubkingdomID = tblSubkingdom.SubkingdomID) LEFT JOIN tblOrder ON tblWildlifeDietItems.OrderID ="
     " tblOrder.OrderID) ON qryReference_2.ReferenceID = tblWaterConversion.ReferenceID) ON tblDataSource_2.DataSourceID ="
     " tblWildlifeDietItems.WaterPercentDS) ON tblFoodGroup_1.FoodGroupID = tblWaterConversion.FoodGroupID\r\n"
     " WHERE tblWildlifeDietItems.ScenarioID = 1 ORDER BY tblWildlifeDietItems.Name",
     4},
    {"intake report: rates",
     "SELECT tblIntakeTOV.ScenarioID, tblIntakeType.Description AS IntakeType, tblIntakeTOV.Units,"
     " tblIntakeTOV.BaseRate, tblIntakeTOV.AdjustedRate, tblIntakeTOV.Derivation, tblIntakeTOV.Measured_CF, tblDataSource.Description"
     " AS DataSource, tblIntakeTOV.Comments, tblEstimator.Description AS Estimator"
     " FROM ((tblIntakeTOV INNER JOIN tblIntakeType ON tblIntakeTOV.IntakeTypeID ="
     " tblIntakeType.IntakeTypeID) INNER JOIN tblDataSource ON tblIntakeTOV.DataSourceID ="
     " tblDataSource.DataSourceID) INNER JOIN tblEstimator ON tblIntakeTOV.EstimatorID ="
     " tblEstimator.EstimatorID WHERE tblIntakeTOV.ScenarioID = 1",
     4},  // the row with estimator 0 has no estimator row
    {"intake report: equations",
     "SELECT tblIntakeTOV.IntakeModelID, tblIntakeTOV.IntakeTypeID, tblIntakeTOV.IntakeEquation, tblCategory.Description,"
     " tblIntakeTOV.Units_CF, tblIntakeTOV.Measured_CF, tblUnits.Factor, tblIntakeModel.r2, tblIntakeModel.c, tblIntakeModel.d,"
     " tblIntakeModel.e, tblIntakeModel.Mean_log_X, tblIntakeModel.Sample, qryReference.Reference"
     " FROM (qryReference RIGHT JOIN ((tblIntakeTOV LEFT JOIN tblCategory ON tblIntakeTOV.CategoryID = tblCategory.CategoryID)"
     " LEFT JOIN tblIntakeModel ON tblIntakeTOV.IntakeModelID = tblIntakeModel.IntakeModelID) ON qryReference.ReferenceID ="
     " tblIntakeModel.ReferenceID) LEFT JOIN tblUnits ON tblIntakeModel.WtUnitsID = tblUnits.UnitsID"
     " WHERE tblIntakeTOV.ScenarioID = 1 ORDER BY tblIntakeTOV.IntakeTypeID",
     5},
    {"intake report: soil",
     "SELECT tblIntakeTOV.BaseRate, tblSoilIngestion.Species, tblEstimator.Description, tblSoilIngestion.Sample, qryReference.Reference"
     " FROM ((tblEstimator RIGHT JOIN tblIntakeTOV ON tblEstimator.EstimatorID = tblIntakeTOV.EstimatorID) INNER JOIN tblSoilIngestion"
     " ON tblIntakeTOV.SoilIngestionID = tblSoilIngestion.SoilIngestionID) LEFT JOIN qryReference ON tblSoilIngestion.ReferenceID ="
     " qryReference.ReferenceID WHERE (((tblIntakeTOV.ScenarioID)=1) AND ((tblIntakeTOV.IntakeTypeID)=4));",
     1},
    {"intake report: confidence width",
     "SELECT tblIntakeModel.Mean_log_X, tblIntakeModel.c, tblIntakeModel.d, tblIntakeModel.e From tblIntakeModel"
     " WHERE (((tblIntakeModel.IntakeModelID)=5));",
     1},
};

// All three tests share one database file and one data-layer connection. Both are created once for
// the whole suite and kept in static members. The shown tests only issue SELECT statements,
// through the data layer or through TestDatabase::scalar. As a result, no test changes what
// another sees, and the tests can run in any order or alone. A test that wrote rows would shift
// the expected counts for the tests after it.
class WindowQueryTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, in a fixed order. First it creates the
    // database with sample content. Then it runs the robin script directly through TestDatabase.
    // Last it opens the data-layer connection on the same path. Because of this order, the
    // scenario rows are already in the file when the connection is opened. The statements sent
    // later through db_ therefore see both the sample rows and scenario 1.
    static void SetUpTestSuite()
    {
        // The sample content is required, not just convenient. The scenario script copies the diet
        // and its items with INSERT ... SELECT from tblDiet, tblDietItem and tblWaterConversion.
        // It also refers to species, weight and reference keys that exist only in the sample. On
        // an empty database the copies would insert nothing, and every scenario statement that
        // reads tblWildlifeDietItems would count no rows.
        file_ = std::make_unique<TestDatabase>(TestDatabase::Content::WithSample);
        // Runs the multi-statement script as one call. The diet copy appends the literal
        // ScenarioID 1 to each copied row. The item copy takes WaterPercent and WaterPercentDS
        // from the joined tblWaterConversion row, not from tblDietItem. Because that join is an
        // inner join, a diet item whose WaterConversionID had no conversion row would not be
        // copied at all. The raw literal is read as UTF-8, so non-ASCII text added to the script
        // keeps its characters.
        file_->exec(QString::fromUtf8(kRobinScenario));
        // Opens the data layer on the file TestDatabase created. The shared pointer is kept for
        // the whole suite, and expectRows and the last test open their recordsets through it.
        db_ = dao::Database::Open(file_->dbPath());
    }
    // Runs once after the last test of the suite. It releases what SetUpTestSuite created, in the
    // reverse order.
    static void TearDownTestSuite()
    {
        // The connection is released first, because it was opened on the path that file_ provides.
        // Dropping it before the TestDatabase object goes away means the file is never released
        // while the data layer still holds it open.
        db_.reset();
        // Releases the TestDatabase object last, after nothing refers to its path any more.
        file_.reset();
    }

    // Checks one table entry and records any mismatch or error as a non-fatal failure, then
    // returns normally. The calling loop therefore goes on to the next entry, and one run reports
    // every broken statement rather than stopping at the first. Only vb::Error is caught here. Any
    // other exception type leaves this function, and with it the rest of that test's loop.
    static void expectRows(const WindowQuery& q)
    {
        // The try block covers opening the recordset as well as counting it. A statement that
        // names a table, column or view the database lacks, or uses syntax the data layer cannot
        // handle, raises a vb::Error during OpenRecordset. That error is reported below instead of
        // ending the test.
        try {
            // The statement is sent exactly as written in the table, as a read-only snapshot. The
            // data layer must accept the bracketed names, the ! separators, the * wildcards in
            // LIKE, and True as written.
            auto rs = db_->OpenRecordset(QString::fromUtf8(q.sql), dao::RecordsetType::Snapshot);
            // Moves to the last record before reading RecordCount, following the DAO recordset
            // convention this API mirrors: the count covers only the records reached so far.
            // Without the move, a count read right after opening could be lower than the real
            // number of rows. The EOF_ check skips the move on an empty result, which has no last
            // record. In that case the count is compared as it stands, so an entry expecting rows
            // fails with a count of 0 and not with an error.
            if (!rs->EOF_())
                rs->MoveLast();
            // EXPECT_EQ is non-fatal, so a wrong count is recorded and the loop keeps going. The
            // label is streamed after the comparison so the failure message names the statement.
            EXPECT_EQ(rs->RecordCount(), q.rows) << q.where;
        } catch (const vb::Error& e) {
            // Records the failure with the statement's label and the error number and description
            // the data layer reported. ADD_FAILURE does not return from the test, so the remaining
            // entries are still checked.
            ADD_FAILURE() << q.where << ": " << e.Number() << " " << e.Description().toStdString();
        }
    }

    // A C++17 inline static member, so no definition outside the class is needed. It owns the
    // database file for the lifetime of the suite and is set in SetUpTestSuite. The last test
    // reads it directly to query the file without going through the data layer.
    static inline std::unique_ptr<TestDatabase> file_;
    // Holds the connection that Database::Open returns. It is shared by expectRows and the last
    // test, and reset before file_ in TearDownTestSuite.
    static inline std::shared_ptr<dao::Database> db_;
};

// Covers only reference and sample data: lists, pickers, editors, the classification browser and
// the life-history browser. It does not depend on scenario 1, except where a sample row happens to
// be included.
TEST_F(WindowQueryTest, ReferenceDataWindowsShowTheSampleRows)
{
    // Each entry is checked on its own. A failing entry records its label and does not stop the
    // entries after it.
    for (const WindowQuery& q : kReferenceQueries)
        expectRows(q);
}

// Depends on everything the robin script inserted: the user, the project, scenario 1, its wildlife
// row, the copied diet and items, and the five intake rows. A count here changes whenever that
// script changes.
TEST_F(WindowQueryTest, ScenarioBuiltFromTheSampleReachesEveryReport)
{
    // Runs the editor, calculation and report statements in table order. Each one is checked
    // independently through expectRows.
    for (const WindowQuery& q : kScenarioQueries)
        expectRows(q);
}

// The scenario's diet basis is printed through tblDietType; the copied items keep their reference
// keys; the calculation figures come out of the sample's exposure factors.
TEST_F(WindowQueryTest, CopiedDietCalculatesFromTheSampleFactors)
{
    // Reads the copied items straight from the file through TestDatabase, not through the data
    // layer. Sorted by Name, their keys come out as 3,1,2,4. This shows two things: the copy kept
    // the DietItemID values of diet 1 instead of assigning new ones, and all four items of diet 1
    // survived the join on tblWaterConversion. Those same four items are what the calculations and
    // diet-item report entries count.
    EXPECT_EQ(file_->scalar("SELECT group_concat(DietItemID) FROM (SELECT DietItemID FROM tblWildlifeDietItems"
                            " WHERE ScenarioID = 1 ORDER BY Name)"),
              "3,1,2,4");
    // ME = sum(AE% * 0.01 * GE wet * wet proportion) = 0.76*0.79*0.38 + 0.70*2.04*0.22 + 0.70*1.09*0.15 + 0.66*0.73*0.25
    auto rs = db_->OpenRecordset(QString::fromUtf8(kScenarioQueries[3].sql), dao::RecordsetType::Snapshot);
    // Reuses the fourth scenario entry, the metabolizable energy sum, by index, so reordering
    // kScenarioQueries would point this check at a different statement. That query groups by
    // ScenarioID with a HAVING on 1 and inner-joins tblAE and tblGrossEnergy. It yields its single
    // row only because all four copied items match both tables. Each AE percent is scaled by 0.01,
    // so 76 becomes 0.76. The four terms are 0.228152 + 0.31416 + 0.11445 + 0.12045 = 0.777212.
    // The 1e-9 tolerance absorbs floating-point rounding in the sum.
    EXPECT_NEAR(vb::CDbl(rs->Fields(QStringLiteral("ME")).Value()), 0.777212, 1e-9);
}

} // namespace
