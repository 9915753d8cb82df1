// The life-history search over 100,000 species (the whole list, and a name found in a tenth of
// them) and the life-history browser opened on a species with 1,000 rows on each of its tabs,
// beside raw SQLite running the same statements on the same connection and reading every row.
// Goal: <= 100 ms each, within 2x of the raw statements.
#include "app/Globals.h"
#include "bench/BenchSupport.h"
#include "model/Diet.h"
#include "platform/dao/Database.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TabControl.h"
#include "species/frmLifeHistory.h"
#include "species/frmSearch_LifeHistory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Species IDs run 1 to kSpecies; kRows is the count each tab of the browsed species gets.
constexpr int kSpecies = 100000;
constexpr int kRows = 1000;
constexpr int kBrowsed = 7;   // the species with 1,000 rows per tab

using benchsupport::Exec;
using benchsupport::RawStatement;

// Fills the lookups and 2,000 references in one transaction, the 100,000 species in a second, and
// the rows of species 7 and 8 plus the diets of every tenth species in a third.
void FillDatabase(sqlite3* db)
{
    std::string sql =
        "BEGIN;"
        "INSERT INTO tblTaxon (TaxonID, Description) VALUES (1, 'Birds'), (2, 'Mammals'), (3, 'Reptiles'),"
        " (4, 'Amphibians'), (5, 'Fish');"
        "INSERT INTO tblGender (GenderID, Description) VALUES (1, 'Both'), (4, 'Male'), (5, 'Female');"
        "INSERT INTO tblStatus (StatusID, Description) VALUES (1, 'Captive'), (2, 'Wild');"
        "INSERT INTO tblLifeStage (LifeStageID, Description) VALUES (7, 'adult'), (2, 'juvenile');"
        "INSERT INTO tblMonth (MonthID, Description) VALUES (1, 'January'), (6, 'June');"
        "INSERT INTO tblHabitatType (HabitatTypeID, Type, List) VALUES (1, 'Wetland', 'wetland');"
        "INSERT INTO tblVarianceType (VarianceTypeID, Description) VALUES (1, 'SD');"
        "INSERT INTO tblFactor (FactorID, description) VALUES (3, 'Food Ingestion Rate'), (8, 'Growth Rate');"
        "INSERT INTO tblPOPSIZEselect VALUES (1, 'Density', 'POPDYN');"
        "INSERT INTO tblActivity VALUES (1, 'Breeding', 'reproduction');"
        "INSERT INTO tblTrophicLevel (TrophicLevelID, TrophicLevel) VALUES (1, 2.0), (2, 3.0);";
    // Referenced later as 1 + i % 2000 and 1 + (i + 7) % 2000, which for i up to 1,000 stay within
    // 2 to 1,001 and 9 to 1,008.
    for (int r = 1; r <= 2000; ++r)
        sql += "INSERT INTO tblReferences (fldRef_Author, fldRef_Year, fldRef_Title, fldRef_Source) VALUES ('Author "
               + std::to_string(r) + "', '1999', 'Title', 'Journal');";
    Exec(db, sql + "COMMIT;");
    Exec(db, "BEGIN;");
    // The species go through one prepared statement, bound, stepped and reset for each row,
    // instead of a SQL string of 100,000 inserts.
    sqlite3_stmt* species = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID, Habitat)"
                           " VALUES (?, ?, ?, ?, 6, 'wetland and forest')", -1, &species, nullptr);
    for (int i = 1; i <= kSpecies; ++i) {
        // 7919 shares no factor with 100,000, so i * 7919 % kSpecies gives each number from 0 to
        // 99,999 once and the common names come in an order unlike the IDs: species 1 is Species
        // 7919, species 2 is Species 15838.
        const std::string common = "Species " + std::to_string(i * 7919 % kSpecies);
        const std::string latin = "Latinus " + std::to_string(i);
        sqlite3_bind_int(species, 1, i);
        sqlite3_bind_text(species, 2, common.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(species, 3, latin.c_str(), -1, SQLITE_TRANSIENT);
        // TaxonID cycles 1 to 5, so each of the five taxa gets a fifth of the species.
        sqlite3_bind_int(species, 4, 1 + i % 5);
        sqlite3_step(species);
        sqlite3_reset(species);
    }
    sqlite3_finalize(species);
    Exec(db, "COMMIT;");

    const std::string s = std::to_string(kBrowsed);
    sql = "BEGIN;";
    // Each pass adds one row to each tab's table for species 7, except tblPOPDENS, which gets
    // three (a growth row, a food row and a population-size row); the 1,000 diet items all go to
    // DietID 1 with Wet_Proportion 0.001, summing to 1.
    for (int i = 1; i <= kRows; ++i) {
        const std::string n = std::to_string(i);
        const std::string ref = std::to_string(1 + i % 2000);
        sql += "INSERT INTO tblWeight (SpeciesID, GenderID, StatusID, BegMonthID, EndMonthID, HabitatTypeID, VarianceTypeID,"
               " LifestageID, Mean, Location, ReferenceID) VALUES (" + s + ", 4, 2, 1, 6, 1, 1, 7, " + n + ".5, 'Site "
               + n + "', " + ref + ");"
               "INSERT INTO tblPOPDENS (SpeciesID, FactorID, GenderID, LifestageID, VarianceTypeID, ReferenceID, mean, notes)"
               " VALUES (" + s + ", 8, 4, 7, 1, " + ref + ", " + n + ", 'growth " + n + "'), (" + s + ", 3, 4, 7, 1, " + ref
               + ", " + n + ", 'food " + n + "');"
               "INSERT INTO tblPOPDENS (SpeciesID, Popsize_id, GenderID, LifestageID, ReferenceID, mean) VALUES (" + s
               + ", 1, 5, 7, " + ref + ", " + n + ");"
               "INSERT INTO tblSEASON (SpeciesID, Activity_ID, ReferenceID, begmonth_code, notes) VALUES (" + s + ", 1, "
               + ref + ", 'March', 'season " + n + "');"
               "INSERT INTO tblLIFEHISTORYTEXT (SpeciesID, LifeText_Type, LIFEHIST_TEXT, Ref1, Ref2, GenRef1) VALUES (" + s
               + ", 'order/family', 'Text " + n + "', " + ref + ", " + std::to_string(1 + (i + 7) % 2000) + ", 5);"
               "INSERT INTO tblDiet (SpeciesID, GenderID, LifestageID, BegMonthID, ReferenceID) VALUES (" + s + ", 4, 7, 1, "
               + ref + ");"
               "INSERT INTO tblDietItem (DietID, Name, Wet_Proportion, TrophicLevelID) VALUES (1, 'Item " + n + "', 0.001, "
               + std::to_string(1 + i % 2) + ");";
    }
    // Species 8 has the same rows, so that stepping between 7 and 8 reloads 1,000 rows each time.
    const std::pair<const char*, const char*> tables[] = {
        {"tblWeight", "WeightID"}, {"tblPOPDENS", "PopDensID"}, {"tblSEASON", "SeasonID"},
        {"tblLIFEHISTORYTEXT", "LifeHistoryTextID"}};
    // Each table's rows of species 7 go through a temporary copy with SpeciesID 8 and the key set
    // to NULL, so the copies don't repeat the originals' keys; dropping the copy lets the next
    // table reuse the name.
    for (const auto& [table, key] : tables) {
        sql += std::string("CREATE TEMP TABLE copy AS SELECT * FROM ") + table + " WHERE SpeciesID = " + s + ";"
               "UPDATE copy SET SpeciesID = 8, " + key + " = NULL;"
               "INSERT INTO " + table + " SELECT * FROM copy; DROP TABLE copy;";
    }
    // tblDiet is copied by its columns instead, without its key; the diet items are not copied.
    sql += "INSERT INTO tblDiet (SpeciesID, GenderID, LifestageID, BegMonthID, ReferenceID) SELECT 8, GenderID, LifestageID,"
           " BegMonthID, ReferenceID FROM tblDiet WHERE SpeciesID = " + s + ";";
    // Every tenth species has a diet too (the trophic-level search has averages to compare).
    for (int i = 10; i <= kSpecies; i += 10)
        sql += "INSERT INTO tblDiet (SpeciesID) VALUES (" + std::to_string(i) + ");"
               "INSERT INTO tblDietItem (DietID, Name, TrophicLevelID) VALUES (last_insert_rowid(), 'Fish', 2);";
    // Commits the rows of species 7 and 8 and the 10,000 diets; each of those diet items takes as
    // DietID the last_insert_rowid() of the diet inserted just before it.
    Exec(db, sql + "COMMIT;");
}

void SetUpDatabase()
{
    // Opens with all four options false, and sets no gScenario fields.
    benchsupport::OpenDatabase(FillDatabase, {.user = false, .scenario = false, .project = false, .dietItem = false});
}

// Filters and shows the search window only when it is not loaded yet, so the first call opens it
// and later calls return it as it is.
frmSearch_LifeHistory& SearchWindow()
{
    auto& w = forms::Default<frmSearch_LifeHistory>();
    if (!w.isLoaded()) {
        w.Filter(0, frmSearch_LifeHistory::BrowseTable, frmSearch_LifeHistory::BrowseTable);
        w.Show();
    }
    return w;
}

void TypeName(const QString& text)
{
    // Finds the txtSearch control at index SearchName in the window; the benches set its text
    // before calling Search.
    qobject_cast<QLineEdit*>(forms::FindControl(SearchWindow().widget(), QStringLiteral("txtSearch"),
                                                frmSearch_LifeHistory::SearchName))
        ->setText(text);
}

// ---- Search

void BM_SearchAll(benchmark::State& state)
{
    // An empty name, matching the empty criteria of the raw statement below.
    TypeName(QString());
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        SearchWindow().Search();
    }
}
BENCHMARK(BM_SearchAll)->Unit(benchmark::kMillisecond);

void BM_SearchAll_RawSql(benchmark::State& state)
{
    // The statement SearchStatement builds for default criteria, the raw counterpart of the
    // empty-name search.
    RawStatement raw(frmSearch_LifeHistory::SearchStatement({}).sql.toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(raw.Run());
}
BENCHMARK(BM_SearchAll_RawSql)->Unit(benchmark::kMillisecond);

// "Species 12" is part of about a tenth of the names.
void BM_SearchName(benchmark::State& state)
{
    // The name is cleared after the loop so benches that run later do not search with it.
    TypeName(QStringLiteral("cies 12"));
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        SearchWindow().Search();
    }
    TypeName(QString());
}
BENCHMARK(BM_SearchName)->Unit(benchmark::kMillisecond);

void BM_SearchName_RawSql(benchmark::State& state)
{
    RawStatement raw("SELECT tblSpecies.SpeciesID, tblTaxon.Description AS Taxon, tblSpecies.Common, tblSpecies.Latin,"
                     " tblSpecies.DataSourceID FROM tblSpecies INNER JOIN tblTaxon ON tblSpecies.TaxonID = tblTaxon.TaxonID"
                     " WHERE (tblSpecies.Common LIKE '%cies 12%' OR tblSpecies.Latin LIKE '%cies 12%')"
                     " ORDER BY tblTaxon.Description, tblSpecies.Common");
    for (auto _ : state)
        benchmark::DoNotOptimize(raw.Run());
}
BENCHMARK(BM_SearchName_RawSql)->Unit(benchmark::kMillisecond);

void BM_SearchTrophicLevel(benchmark::State& state)
{
    // 2.5 lies between the two trophic levels, 2.0 and 3.0; the box is cleared after the loop.
    auto* from = qobject_cast<QLineEdit*>(forms::FindControl(SearchWindow().widget(), QStringLiteral("txtSearch"),
                                                             frmSearch_LifeHistory::SearchTrophicFrom));
    from->setText(QStringLiteral("2.5"));
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        SearchWindow().Search();
    }
    from->clear();
}
BENCHMARK(BM_SearchTrophicLevel)->Unit(benchmark::kMillisecond);

void BM_SearchTrophicLevel_RawSql(benchmark::State& state)
{
    frmSearch_LifeHistory::Criteria criteria;
    criteria.TrophicFrom = 2.5;
    QString sql = frmSearch_LifeHistory::SearchStatement(criteria).sql;
    // Every ? in the statement becomes the literal 2.5, so the raw statement carries the same
    // criterion with nothing to bind.
    sql.replace(QStringLiteral("?"), QStringLiteral("2.5"));
    RawStatement raw(sql.toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(raw.Run());
}
BENCHMARK(BM_SearchTrophicLevel_RawSql)->Unit(benchmark::kMillisecond);

// ---- Browser: opened on the species at each main tab and inner tab (1,000 rows each)

struct Page {
    // Main tab passed to PuS_SetTab.
    int tab;
    // Object name of the inner tab strip, or nullptr when the page has no inner tab.
    const char* strip;
    // Inner tab index set on that strip; unused when strip is nullptr.
    int inner;
};
// Seven pages, indexed 0 to 6 by the DenseRange(0, 6) argument of each browser bench; the diet and
// body-size tabs appear twice, once per inner tab.
const Page kPages[] = {
    {frmLifeHistory::TabGeneral, nullptr, 0},
    {frmLifeHistory::TabDietIntake, "ssTabDietIntake", frmLifeHistory::DietIntakeSpecificDiets},
    {frmLifeHistory::TabDietIntake, "ssTabDietIntake", frmLifeHistory::DietIntakeRates},
    {frmLifeHistory::TabPopulationHabitat, "ssTabPopulationHabitat", frmLifeHistory::PopulationHabitatSpecific},
    {frmLifeHistory::TabSeasonal, "ssTabSeasonalActivities", frmLifeHistory::SeasonalSpecific},
    {frmLifeHistory::TabBodySize, "ssTabBodySizeAndGrowth", frmLifeHistory::BodySizeSpecificWeights},
    {frmLifeHistory::TabBodySize, "ssTabBodySizeAndGrowth", frmLifeHistory::BodySizeGrowthRate},
};

// The data control whose recordset the browser is given; each browser bench creates it and resets
// it when done.
std::unique_ptr<forms::DataControl> gSpecies;

// The windows go as in the program, whose event loop deletes their widgets afterwards.
void Discard()
{
    forms::DiscardAllForms();
    // Delivers the deferred deletes at once, so the widgets of the discarded windows are destroyed
    // before the next iteration.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void OpenBrowser(const Page& page)
{
    auto& b = forms::Default<frmLifeHistory>();
    // Load comes first so the inner tab strip exists before it is looked up and set.
    b.Load();
    if (page.strip)   // the inner tab shown when the species arrives
        qobject_cast<forms::TabControl*>(forms::FindControl(b.widget(), QString::fromLatin1(page.strip)))->setTab(page.inner);
    b.SetSpecies(gSpecies->Recordset());
    b.PuS_SetTab(page.tab);
    b.Show();
}

void BM_OpenBrowser(benchmark::State& state)
{
    const Page& page = kPages[state.range(0)];
    gSpecies = std::make_unique<forms::DataControl>();
    gSpecies->setDatabaseName(gDBPath);
    // One row, species kBrowsed; Refresh runs its query before the loop, so only opening the
    // browser is timed.
    gSpecies->setRecordSource(QStringLiteral("SELECT SpeciesID, Common FROM tblSpecies WHERE SpeciesID = ")
                              + QString::number(kBrowsed));
    gSpecies->Refresh();
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        OpenBrowser(page);
        state.PauseTiming();
        Discard();
        state.ResumeTiming();
    }
    gSpecies.reset();
}
BENCHMARK(BM_OpenBrowser)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The browser open at a page, stepping from one species to the other (each with 1,000 rows).
void BM_ChangeSpecies(benchmark::State& state)
{
    const Page& page = kPages[state.range(0)];
    gSpecies = std::make_unique<forms::DataControl>();
    gSpecies->setDatabaseName(gDBPath);
    // Two rows, species 7 and 8, which have the same rows on every tab.
    gSpecies->setRecordSource(QStringLiteral("SELECT SpeciesID, Common FROM tblSpecies WHERE SpeciesID IN (7, 8)"));
    gSpecies->Refresh();
    // The browser opens once, outside the timed loop; each iteration only moves the recordset.
    OpenBrowser(page);
    forms::DataRecordset species = gSpecies->Recordset();
    bool first = true;
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        // Alternates MoveNext and MovePrevious, so the position swings between the two rows and
        // never passes either end.
        if (first)
            species.MoveNext();
        else
            species.MovePrevious();
        first = !first;
    }
    // Discarded once after the loop, before the data control goes.
    Discard();
    gSpecies.reset();
}
BENCHMARK(BM_ChangeSpecies)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The window alone: its widgets built and shown, no species (the part no statement explains).
void BM_BrowserWindowOnly(benchmark::State& state)
{
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        // Shown without SetSpecies or a tab, so only building and showing the widgets is timed.
        forms::Default<frmLifeHistory>().Show();
        state.PauseTiming();
        Discard();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BrowserWindowOnly)->Unit(benchmark::kMillisecond);

// The statements the same page runs: the species' classification, then its rows (a species
// change runs the same).
void BM_OpenBrowser_RawSql(benchmark::State& state)
{
    const Page& page = kPages[state.range(0)];
    const int32_t s = kBrowsed;
    std::string rows;
    // Picks the statement the page's tab and inner tab run; the default branch is the body-size
    // tab.
    switch (page.tab) {
    case frmLifeHistory::TabGeneral:
        rows = "Select * FROM tblLIFEHISTORYTEXT WHERE SpeciesID = " + std::to_string(s)
               + " AND LifeText_Type = 'order/family' ORDER BY LifeHistoryTextID";
        break;
    case frmLifeHistory::TabDietIntake:
        rows = page.inner == frmLifeHistory::DietIntakeRates
                   ? frmLifeHistory::MeasuredSQL(frmLifeHistory::MeasuredIntake, s, {0}).toStdString()
                   : frmLifeHistory::MeasuredSQL(frmLifeHistory::MeasuredDiets, s, {6, 2}).toStdString();
        break;
    case frmLifeHistory::TabPopulationHabitat:
        rows = frmLifeHistory::MeasuredSQL(frmLifeHistory::MeasuredPopulation, s, {0}).toStdString();
        break;
    case frmLifeHistory::TabSeasonal:
        rows = frmLifeHistory::MeasuredSQL(frmLifeHistory::MeasuredSeasonal, s, {0}).toStdString();
        break;
    default:
        rows = page.inner == frmLifeHistory::BodySizeSpecificWeights
                   ? frmLifeHistory::MeasuredSQL(frmLifeHistory::MeasuredWeights, s, {3, 2, 2}).toStdString()
                   : frmLifeHistory::MeasuredSQL(frmLifeHistory::MeasuredGrowth, s, {0}).toStdString();
        break;
    }
    RawStatement list(rows);
    // The diet items of DietID 1, where all 1,000 items of species 7 were put; run only on the
    // specific-diets page.
    RawStatement items(Diet::GetDietItemsSQL(QStringLiteral("Perm"), 1).toStdString());
    RawStatement species("SELECT * FROM tblSpecies WHERE SpeciesID = " + std::to_string(s));
    const bool diets = page.inner == frmLifeHistory::DietIntakeSpecificDiets && page.tab == frmLifeHistory::TabDietIntake;
    // Each iteration runs the species row and the page's list, plus the diet items on the
    // specific-diets page; all three are prepared before the loop.
    for (auto _ : state) {
        size_t bytes = species.Run() + list.Run();
        if (diets)
            bytes += items.Run();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_OpenBrowser_RawSql)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunHeadless("bench_lifehistory", argc, argv, SetUpDatabase, benchsupport::CloseDatabase);
}
