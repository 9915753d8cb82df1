/*
 * Builds the data shared by the diet-window tests. SetUp extends the editor fixture with reference
 * rows: months, genders, habitats, measure terms, intake types, assimilation efficiencies, gross
 * energies, water and trophic levels, and three reference diets. FoodScenario stores a scenario of
 * species 12 with five intake rows and a pointer file. AddItem then inserts that scenario's own
 * copies of diet items, always under diet 31. WorkedExample and OpenCopiedDiet combine these,
 * while Open, CloseEditor and Item wrap editor and database steps so tests compare stored text.
 */
#include "DietFixture.h"

#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/forms/Grid.h"
#include "platform/dao/Database.h"

namespace editortest {

namespace {

// Writes the value with 17 significant digits so a double keeps its exact value in the SQL text.
// An empty optional becomes SQL NULL.
QString Num(std::optional<double> v)
{
    return v ? QString::number(*v, 'g', 17) : QStringLiteral("NULL");
}

} // namespace

// The base SetUp runs first, so the database exists before these reference rows are inserted.
void DietTest::SetUp()
{
    EditorTest::SetUp();
    // Diet 31's wet proportions .6 + .3 + .1 and dry proportions .4 + .4 + .2 each sum to 1. Diet
    // 32 uses measure term 2 (dry mass), and diet 33 leaves every optional key NULL.
    db.exec(QStringLiteral(
        "INSERT INTO tblMonth (MonthID, Description) VALUES (1, 'January'), (2, 'February'), (3, 'March'), (4, 'April'),"
        " (5, 'May'), (6, 'June'), (7, 'July'), (8, 'August'), (9, 'September'), (10, 'October'), (11, 'November'),"
        " (12, 'December');"
        "INSERT INTO tblGender (GenderID, Description) VALUES (1, 'Male'), (2, 'Female'), (3, 'Both');"
        "INSERT INTO tblHabitatType (HabitatTypeID, Type, Description) VALUES (1, 'Marsh', 'Wet meadow'), (2, 'River', 'Stream banks');"
        "INSERT INTO tblMeasureTerm (MeasureTermID, Term, Description, WeightIsWet) VALUES"
        " (1, 'Wet mass', 'Percent wet mass', 1), (2, 'Dry mass', 'Percent dry mass', 0);"
        "INSERT INTO tblMaterialAnalyzed (MaterialAnalyzedID, Means, Description) VALUES (1, 'Stomach', 'Stomach contents'),"
        " (2, 'Scat', 'Faeces');"
        "INSERT INTO tblDietType (DietTypeID, Description) VALUES (1, 'Annual'), (2, 'Seasonal');"
        "INSERT INTO tblDataType (DataTypeID, Description) VALUES (1, 'Field study'), (2, 'Lab study');"
        "INSERT INTO tblIntakeType (IntakeTypeID, Description) VALUES (1, 'Inhalation'), (2, 'Drinking Water'),"
        " (3, 'Assimilated Food Requirement'), (4, 'Soil'), (5, 'Sediment');"
        "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title) VALUES (1, 'Smith', '1990', 'Worms'),"
        " (2, 'Jones', '2004', 'Otter food');"
        "INSERT INTO tblAE (AEID, ConsumerName, FoodName, Mean, ReferenceID) VALUES (1, 'Shrew', 'Earthworm', 80, 1),"
        " (2, 'Shrew', 'Grasshopper', 70, NULL);"
        "INSERT INTO tblGrossEnergy (GrossEnergyID, Item, WET_WT_KCALG, DRY_WT_KCALG, ReferenceID) VALUES"
        " (1, 'Earthworm', 0.9, 4.5, 1), (2, 'Grasshopper', 1.6, 5.0, NULL);"
        "INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean, DataSourceID) VALUES (1, 'Earthworm', 75, 3),"
        " (2, 'Grasshopper', 50, 3), (3, 'Snail', 80, 3);"
        "INSERT INTO tblTrophicLevel (TrophicLevelID, Item, TrophicLevel, DataSourceID) VALUES (1, 'Earthworm', 2, 3),"
        " (2, 'Grasshopper', 3, 3), (3, 'Beetle', 3, 3), (4, 'Fly', 4, 3);"
        "INSERT INTO tblDiet (DietID, SpeciesID, DataSourceID, MeasureTermID, MaterialAnalyzedID, BegMonthID, EndMonthID,"
        " GenderID, HabitatTypeID, CollectionNotes, Region, ReferenceID, DietTypeID, DataTypeID) VALUES"
        " (31, 12, 3, 1, 1, 3, 6, 2, 1, 'Stomach contents', 'Great Lakes', 1, 1, 1),"
        " (32, 12, 3, 2, NULL, 7, 8, 1, NULL, NULL, NULL, NULL, NULL, NULL),"
        " (33, 12, 3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO tblDietItem (DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion, AEID, GrossEnergyID,"
        " WaterConversionID, TrophicLevelID, DataSourceID, Comments) VALUES"
        " (101, 31, 'Earthworm', 0.6, 0.4, 1, 1, 1, 1, 3, 'Whole worms'),"
        " (102, 31, 'Grasshopper', 0.3, 0.4, 2, 2, 2, 2, 3, NULL),"
        " (103, 31, 'Snail', 0.1, 0.2, NULL, NULL, 3, NULL, 3, NULL),"
        " (201, 32, 'Beetle', 0.5, 0.5, NULL, NULL, 2, 3, 3, NULL),"
        " (202, 32, 'Fly', 0.5, 0.5, NULL, NULL, 2, 4, 3, NULL),"
        " (301, 33, 'Worm', 1.0, 1.0, 1, 1, 1, 1, 3, NULL);"));
}

int DietTest::OpenCopiedDiet()
{
    const int id = FoodScenario(100.0);
    // The diet row has data source 3, so edits that mark the diet are seen as the change to 6.
    db.exec(QStringLiteral("INSERT INTO tblWildlifeDiet (ScenarioID, DietID, DataSourceID) VALUES (%1, 31, 3)").arg(id));
    AddItem(id, QStringLiteral("Earthworm"), 101, 0.6, 0.4, 1, 1, 75.0, 2.0, 1);
    Open(id);
    // Set after Open, so the scenario held in memory names diet 31 as its diet.
    gScenario->DietID = 31;
    return id;
}

forms::Grid* DietTest::DietGrid()
{
    return qobject_cast<forms::Grid*>(Control(QStringLiteral("ssGrdDietItems")));
}

// The static counter is shared by every test in the process, giving unique names DIET1.TOV,
// DIET2.TOV and so on, so no two scenarios share a pointer file.
int DietTest::FoodScenario(double fmr, const QString& file)
{
    // Every scenario has its pointer file: closing the editor saves without asking for a name.
    static int files = 0;
    const QString name = file.isEmpty() ? QStringLiteral("DIET%1.TOV").arg(++files) : file;
    // The first value of each entry is an intake type from tblIntakeType. Type 3, "Assimilated
    // Food Requirement", carries the fmr.
    const int id = StoredScenario(QStringLiteral("Mink"), 12,
                                  {{1, 0.5, 3}, {2, 0.25, 3}, {3, fmr, 6}, {4, 2.5, 6}, {5, 1.0, 6}}, name);
    // Weight 250 and sex Male feed the calculations window header, and diet source 3 is the value
    // the tests expect to stay or become 6.
    db.exec(QStringLiteral("UPDATE tblWildlife SET Weight = 250, WtSex = 'Male', DietDataSourceID = 3 WHERE ScenarioID = %1")
                .arg(id));
    return id;
}

void DietTest::AddItem(int scenario, const QString& name, int dietItemID, std::optional<double> wet,
                       std::optional<double> dry, int ae, int ge, std::optional<double> water,
                       std::optional<double> level, int waterConversionID)
{
    // A key of 0 stores NULL, so an item can lack an AE, a GE or a water conversion row.
    const auto key = [](int k) { return k ? QString::number(k) : QStringLiteral("NULL"); };
    db.exec(QStringLiteral("INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID, Name, Wet_Proportion,"
                           " Dry_Proportion, AEID, GrossEnergyID, WaterPercent, TrophicLevel, WaterConversionID) VALUES"
                           " (%1, %2, 31, %3, %4, %5, %6, %7, %8, %9, %10)")
                .arg(scenario)
                .arg(dietItemID)
                .arg(dao::Quote(name), Num(wet), Num(dry), key(ae), key(ge), Num(water), Num(level), key(waterConversionID)));
}

int DietTest::WorkedExample(const QString& file)
{
    // 250.456 is the FMR that CalculationsWindowTest's worked figures (.77 and 325.27) are
    // computed from.
    const int id = FoodScenario(250.456, file);
    AddItem(id, QStringLiteral("Earthworm"), 101, 0.6, 0.6, 1, 1, 75.0, 2.0);
    AddItem(id, QStringLiteral("Grasshopper"), 102, 0.3, 0.3, 2, 2, 50.0, 3.0);
    // The snail has no AE or GE row, so it is dropped from the calculation while its .1 stays out
    // of the others' proportions.
    AddItem(id, QStringLiteral("Snail"), 103, 0.1, 0.1, 0, 0, 80.0);
    return id;
}

frmTOV& DietTest::Open(int scenarioID, const QString& file)
{
    // Read even when `file` is given, and used only when `file` is empty.
    const QString stored =
        Scalar(QStringLiteral("SELECT Scenario_FileName FROM tblScenario WHERE ScenarioID = %1").arg(scenarioID));
    return EditorTest::Open(scenarioID, file.isEmpty() ? stored : file);
}

void DietTest::CloseEditor()
{
    // Queued before Unload, because unloading the editor opens the dialog that this answer
    // cancels.
    DialogCancels();
    Editor().Unload();
}

QString DietTest::Item(int scenario, int dietItemID, const char* column) const
{
    // The column name is put into the SQL text as given, and the value comes back as text, empty
    // for NULL.
    return Scalar(QStringLiteral("SELECT %1 FROM tblWildlifeDietItems WHERE ScenarioID = %2 AND DietItemID = %3")
                      .arg(QLatin1String(column))
                      .arg(scenario)
                      .arg(dietItemID));
}

} // namespace editortest
