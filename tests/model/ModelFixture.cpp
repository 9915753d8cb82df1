/*
 * Builds the world each model test runs in. SetUp seeds a fresh database with data sources, a user
 * with logon tester and four comment rows, and stores the neighbour scenario. It then opens the
 * global connection on the same file and gives the global scenario, project and diet item fresh
 * objects, which TearDown drops again. The builders insert rows through the fixture database and
 * read each new key back as the table's largest key, so they rely on keys that grow. Sql turns an
 * optional number or string into an SQL literal, and Column reads item columns back in Name order.
 */
#include "ModelFixture.h"

#include "app/Globals.h"
#include "model/clsDietItem.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Error.h"

namespace modeltest {

// Seventeen significant digits let a double come back from SQL text as the same double; 0.1 is
// written as 0.10000000000000001 and reads back equal. An empty optional becomes NULL.
QString Sql(Num v)
{
    return v ? QString::number(*v, 'g', 17) : QStringLiteral("NULL");
}

// Only a null QString, such as QString(), becomes NULL. An empty but non-null string goes through
// dao::Quote like any other text, so a test can tell an absent name from an empty one.
QString Sql(const QString& v)
{
    return v.isNull() ? QStringLiteral("NULL") : dao::Quote(v);
}

void ModelTest::SetUp()
{
    ui = std::make_unique<tovtest::FormsHarness>(db.folder());
    // User 1 with logon tester matches gUserName and gUserID below, and its Name is what a new
    // scenario's author stamp shows. The four comment rows of that user are the headings new
    // wildlife rows receive as comments.
    db.exec(QStringLiteral(
        "INSERT INTO tblDataSource (DataSourceID, Description, ForeColor, IsLocked) VALUES"
        " (1, 'Reference', 0, 0), (2, 'Hypothetical', 255, 0), (4, 'Vetted', 0, 1), (6, 'User modified', 16711680, 0);"
        "INSERT INTO tblUser (UserID, User, Name) VALUES (1, 'tester', 'Terry Tester');"
        "INSERT INTO tblComments (UserID, Comment) VALUES (1, 'Rationale'), (1, 'Quality'),"
        " (1, 'Assumptions'), (1, 'Uncertainty');"));
    // Stored before any row of the test, so tests can leave the neighbour out by its key.
    StoreNeighbour();
    // The model reaches the database through gDB, which opens the file db writes, so rows from the
    // tests and from the model are seen by both.
    gDB = dao::Database::Open(db.dbPath());
    gDBPath = db.dbPath();
    gUserName = QStringLiteral("tester");
    gUserID = 1;
    gScenario = std::make_shared<clsScenario>();
    gProject = std::make_shared<clsProject>();
    gDietItem = std::make_shared<clsDietItem>();
    // Cleared so a hook left by an earlier test never runs; tests that count editor calls install
    // their own.
    clsScenario::ShowEditor() = nullptr;
}

void ModelTest::StoreNeighbour()
{
    db.exec(QStringLiteral(
        "INSERT INTO tblUser (UserID, User, Name) VALUES (2, 'nell', 'Nell Neighbour');"
        "INSERT INTO tblScenario (Scenario_Type, Scenario_Identifier_1, Scenario_CreatedBy, Comments)"
        " VALUES ('Wildlife', 'Neighbour otter', 'nell', 'neighbour notes');"));
    // Read as the largest ScenarioID, which holds because the neighbour is the only scenario at
    // this point.
    neighbour = Scalar(QStringLiteral("SELECT max(ScenarioID) FROM tblScenario")).toInt();
    // The neighbour's columns get distinct, non-default values, so a write meant for the test's
    // scenario that lands here shows as a changed value.
    db.exec(QStringLiteral(
                "INSERT INTO tblWildlife (ScenarioID, SpeciesID, SpeciesDataSourceID, Common, Latin, WeightID, Weight,"
                " WtDataSourceID, WtSex, DietID, DietType, DietSeason, DietDataSourceID, DietComments) VALUES"
                " (%1, 15, 6, 'Otter', 'Lontra canadensis', 77, 8.8, 6, 'Female', 88, 2, 'Winter', 1, 'neighbour diet');"
                "INSERT INTO tblWildlifeDiet (ScenarioID, DietID, SpeciesID, DataSourceID, MeasureTermID, CollectionNotes)"
                " VALUES (%1, 88, 15, 1, 2, 'neighbour scats');"
                "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion,"
                " WaterConversionID, WaterPercent, AEID, GrossEnergyID, TrophicLevel) VALUES"
                " (%1, 801, 88, 'Crayfish', 0.7, 0.6, 901, 70, 901, 901, 2.5),"
                " (%1, 802, 88, 'Trout', 0.3, 0.4, 902, 75, 902, 902, 3.5);"
                "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, AdjustedRate, BaseRate, DataSourceID, CategoryID, Units,"
                " Comments, Derivation) VALUES (%1, 1, 0.11, 0.1, 6, 1, 'm3/day', 'neighbour air', 'Estimated'),"
                " (%1, 2, 0.22, 0.2, 6, 2, 'L/day', 'neighbour water', 'Estimated'),"
                " (%1, 3, 333, 300, 6, 3, 'kcal/day', 'neighbour food', 'Estimated'),"
                " (%1, 4, 4.4, 4, 6, 4, '% dry wt', 'neighbour soil', 'Estimated'),"
                " (%1, 5, 5.5, 5, 6, 5, 'g/day', 'neighbour sediment', 'Estimated');")
                .arg(neighbour));
}

void ModelTest::TearDown()
{
    // The editor hook is cleared here too because test lambdas capture local counters by reference
    // and must not outlive the test.
    ui.reset();
    clsScenario::ShowEditor() = nullptr;
    gScenario.reset();
    gProject.reset();
    gDietItem.reset();
    // gDB is checked because SetUp may have thrown before opening it. The model objects are
    // released before the connection closes.
    if (gDB)
        gDB->Close();
    gDB.reset();
}

// For routine "Save" and number 5 the result is "Error in routine Save", a blank line,
// vb::ErrorText(5), a line break and "5", with CR LF line ends.
QString ModelTest::ErrorBox(const QString& routine, int number)
{
    return QStringLiteral("Error in routine ") + routine + QStringLiteral("\r\n\r\n") + vb::ErrorText(number)
           + QStringLiteral("\r\n") + QString::number(number);
}

int ModelTest::currentScenario() const
{
    return gScenario->ScenarioID;
}

// Unlike clsScenario::AddNew, this writes only three kinds of row: the scenario row, a wildlife
// row with the diet type, and the type-3 food intake row when fmr is given. It then points
// gScenario at the new key and diet type, so model code reading the globals works on it.
int ModelTest::AddScenario(Num fmr, int dietType)
{
    db.exec(QStringLiteral("INSERT INTO tblScenario (Scenario_Type) VALUES ('Wildlife')"));
    const int id = Scalar(QStringLiteral("SELECT max(ScenarioID) FROM tblScenario")).toInt();
    db.exec(QStringLiteral("INSERT INTO tblWildlife (ScenarioID, DietType) VALUES (%1, %2)").arg(id).arg(dietType));
    if (fmr)
        db.exec(QStringLiteral("INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, AdjustedRate) VALUES (%1, 3, %2)")
                    .arg(id)
                    .arg(Sql(fmr)));
    gScenario->ScenarioID = id;
    gScenario->DietType = static_cast<int16_t>(dietType);
    return id;
}

int ModelTest::AddWater(double mean, const QString& item, Num dataSource)
{
    db.exec(QStringLiteral("INSERT INTO tblWaterConversion (Item, Mean, DataSourceID) VALUES (%1, %2, %3)")
                .arg(Sql(item), Sql(Num(mean)), Sql(dataSource)));
    return Scalar(QStringLiteral("SELECT max(WaterConversionID) FROM tblWaterConversion")).toInt();
}

int ModelTest::AddGrossEnergy(Num wet, Num dry)
{
    db.exec(QStringLiteral("INSERT INTO tblGrossEnergy (WET_WT_KCALG, DRY_WT_KCALG) VALUES (%1, %2)")
                .arg(Sql(wet), Sql(dry)));
    return Scalar(QStringLiteral("SELECT max(GrossEnergyID) FROM tblGrossEnergy")).toInt();
}

int ModelTest::AddAE(double mean)
{
    db.exec(QStringLiteral("INSERT INTO tblAE (Mean) VALUES (%1)").arg(Sql(Num(mean))));
    return Scalar(QStringLiteral("SELECT max(AEID) FROM tblAE")).toInt();
}

// The reference rows go in first so their keys can fill the item. item.water serves twice, as the
// conversion row's Mean and as the item's WaterPercent. Keys come from nextItemID_ and count 1, 2,
// 3 within a test, and every item gets DietID 0.
int ModelTest::AddItem(int scenario, const Item& item)
{
    const Num waterID = item.water ? Num(AddWater(*item.water)) : Num();
    const Num geID = (item.geWet || item.geDry) ? Num(AddGrossEnergy(item.geWet, item.geDry)) : Num();
    const Num aeID = item.ae ? Num(AddAE(*item.ae)) : Num();
    const int id = nextItemID_++;
    db.exec(QStringLiteral("INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID, Name, Wet_Proportion,"
                           " Dry_Proportion, WaterConversionID, WaterPercent, AEID, GrossEnergyID, TrophicLevel)"
                           " VALUES (%1, %2, 0, %3, %4, %5, %6, %7, %8, %9, %10)")
                .arg(scenario)
                .arg(id)
                .arg(Sql(item.name), Sql(item.wet), Sql(item.dry), Sql(waterID), Sql(item.water), Sql(aeID), Sql(geID),
                     Sql(item.tl)));
    return id;
}

// A scenario of 0 means the current one. The row count comes first, then one query per row with
// OFFSET i in Name order. For items Trout and Crayfish the result is Crayfish's value, then
// Trout's, and a NULL column gives an empty Num. The column name is pasted into the SQL as given.
std::vector<Num> ModelTest::Column(const QString& column, int scenario) const
{
    const int key = scenario ? scenario : currentScenario();
    std::vector<Num> values;
    const int n = Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(key));
    for (int i = 0; i < n; ++i) {
        const QString v = Scalar(QStringLiteral("SELECT %1 FROM tblWildlifeDietItems WHERE ScenarioID = %2"
                                                " ORDER BY Name LIMIT 1 OFFSET %3")
                                     .arg(column)
                                     .arg(key)
                                     .arg(i));
        values.push_back(v.isNull() ? Num() : Num(v.toDouble()));
    }
    return values;
}

} // namespace modeltest
