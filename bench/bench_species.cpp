// Species data entry on a species with 1,000 diets of 10 items each, 1,000 body weights and
// 1,000 measured intakes: opening the window (lookups, the species, its references, weights,
// diets, the first diet's items and the measured intakes), a round through the tabs, and a move
// to the next diet (its items read again), each beside the raw SQLite statements of the same
// reads on the same connection. Goal: opening and each tab change <= 100 ms, within 2x of raw.
#include "app/Globals.h"
#include "bench/BenchSupport.h"
#include "model/Diet.h"
#include "model/clsDietItem.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/TabControl.h"
#include "species/frmDE_Species.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Each of the 1,000 diets gets 10 items, so tblDietItem holds 10,000 rows, all under species 12's
// diets.
constexpr int kDiets = 1000;
constexpr int kItemsPerDiet = 10;
constexpr int kWeights = 1000;
constexpr int kIntakes = 1000;

using benchsupport::Exec;
using benchsupport::RawStatement;

// Builds one SQL script, opened with BEGIN and closed with COMMIT, and runs it with a single Exec
// so every insert lands in one transaction. Species 12 gets all the weights, diets and intakes;
// species 13 gets none, which BM_OpenEmptySpecies relies on.
void FillDatabase(sqlite3* db)
{
    std::string sql =
        "BEGIN;"
        "INSERT INTO tblUser (UserID, User, Name) VALUES (1, 'bench', 'Bench User');"
        "INSERT INTO tblDataSource VALUES (1, 'Published', 0, 1), (2, 'User entered', 16711680, 0),"
        " (4, 'Reference', 32768, 1), (6, 'User modified', 255, 0), (7, 'Verified', 32768, 1);"
        "INSERT INTO tblTaxon (TaxonID, Description) VALUES (1, 'Birds'), (2, 'Mammals');"
        "INSERT INTO tblStatus VALUES (1, 'Captive'), (2, 'Wild');"
        "INSERT INTO tblVarianceType VALUES (1, 'SD');"
        "INSERT INTO tblGender VALUES (1, 'Both'), (4, 'Male'), (5, 'Female');"
        "INSERT INTO tblLifeStage VALUES (7, 'adult');"
        "INSERT INTO tblMonth VALUES (1, 'January'), (6, 'June');"
        "INSERT INTO tblHabitatType (HabitatTypeID, Type, Description) VALUES (1, 'Marsh', 'Wet land');"
        "INSERT INTO tblIntakeType (IntakeTypeID, Description) VALUES (1, 'Air'), (2, 'Water'), (3, 'Food');"
        "INSERT INTO tblUnits (UnitsID, Description) VALUES (1, 'g/day');"
        "INSERT INTO tblAE (AEID, Mean, FoodName) VALUES (1, 85.0, 'Fish eaters');"
        "INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean) VALUES (1, 'Fish', 72.5);"
        "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title, fldRef_Source) VALUES"
        " (1, 'Adams', '1990', 'Mink range', 'J. Mamm.'), (2, 'Brown', '1995', 'Mink habitat', 'Auk');"
        "INSERT INTO jtblSpeciesReference (SpeciesID, ReferenceID, IsDistribution) VALUES (12, 1, 1), (12, 2, 0);"
        "INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID, Distribution) VALUES"
        " (12, 'Mink', 'Mustela vison', 2, 6, 'North America'), (13, 'Vole', 'Microtus', 2, 6, NULL);";
    // Weight means vary as 500 + w % 300, so w = 1 gives 501.0 and w = 300 gives 500.0;
    // ReferenceID alternates as 1 + w % 2, so w = 1 gives 2 and w = 2 gives 1.
    for (int w = 1; w <= kWeights; ++w)
        sql += "INSERT INTO tblWeight (SpeciesID, Mean, Min, Max, Sample, StatusID, GenderID, DataSourceID, ReferenceID)"
               " VALUES (12, " + std::to_string(500 + w % 300) + ".0, 400.0, 900.0, 5, 2, 4, 6, " + std::to_string(1 + w % 2) + ");";
    // DietIDs are written out as 1 to 1,000, so the raw reads that ask for the items of diets 1 to
    // 50 find 10 rows each.
    for (int d = 1; d <= kDiets; ++d) {
        sql += "INSERT INTO tblDiet (DietID, SpeciesID, DataSourceID, Region, ReferenceID) VALUES (" + std::to_string(d) +
               ", 12, 6, 'Region " + std::to_string(d) + "', 1);";
        for (int i = 1; i <= kItemsPerDiet; ++i)
            sql += "INSERT INTO tblDietItem (DietID, Name, Wet_Proportion, Dry_Proportion, DataSourceID, AEID,"
                   " WaterConversionID) VALUES (" + std::to_string(d) + ", 'Item " + std::to_string(i) + "', 0.1, 0.1, 6, 1, 1);";
    }
    // IntakeTypeID runs 1 + m % 3, so m = 1, 2, 3 give 2, 3, 1 in turn, covering all three intake
    // types inserted above.
    for (int m = 1; m <= kIntakes; ++m)
        sql += "INSERT INTO tblIntakeMeasured (SpeciesID, IntakeTypeID, UnitsID, GenderID, StatusID, Mean, DataSourceID)"
               " VALUES (12, " + std::to_string(1 + m % 3) + ", 1, 4, 2, 1.5, 6);";
    // Gives reads that filter the 10,000 item rows by DietID an index to look up by.
    sql += "CREATE INDEX IF NOT EXISTS ixBenchDietItemDiet ON tblDietItem (DietID);";
    Exec(db, sql + "COMMIT;");
}

void SetUpDatabase()
{
    // FillDatabase is handed to benchsupport::OpenDatabase, which runs it when the database is
    // opened.
    benchsupport::OpenDatabase(FillDatabase);
}

// Filter is called before Show so the window loads the asked species when it is shown; the default
// of 12 is the species that carries all the rows.
frmDE_Species& OpenSpecies(int species = 12)
{
    auto& w = forms::Default<frmDE_Species>();
    w.Filter(species, QStringLiteral("Write"), QStringLiteral("tblSpecies"), QStringLiteral("SpeciesID"));
    w.Show();
    return w;
}

// Closed without the write-back of unload (nothing was typed).
void Discard() { forms::DiscardAllForms(); }

// Times opening the window on the full species; closing it is left out of the timing.
void BM_OpenSpecies(benchmark::State& state)
{
    for (auto _ : state) {
        // Runs at the start of each iteration, so events the previous iteration left posted are
        // delivered before the next open.
        benchsupport::DeliverPostedEvents(state);
        OpenSpecies();
        // Timing is paused around Discard so that only opening is measured.
        state.PauseTiming();
        Discard();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSpecies)->Unit(benchmark::kMillisecond);

// The same window on a species without weights, diets or intakes: what building the window and
// its lookup lists costs by itself.
void BM_OpenEmptySpecies(benchmark::State& state)
{
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        OpenSpecies(13);
        state.PauseTiming();
        Discard();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenEmptySpecies)->Unit(benchmark::kMillisecond);

// The reads of the window's load, each list read to its end.
void BM_OpenSpecies_RawSql(benchmark::State& state)
{
    // Statements are built once before the timed loop, so each iteration measures only their runs.
    std::vector<std::unique_ptr<RawStatement>> reads;
    // Ten lookup tables are read ordered by Description; the three after them are ordered by their
    // own columns.
    for (const char* table : {"tblTaxon", "tblStatus", "tblVarianceType", "tblDataSource", "tblDietType", "tblDataType",
                              "tblStateProvince", "tblMonth", "tblLifeStage", "tblGender"})
        reads.push_back(std::make_unique<RawStatement>(std::string("SELECT * FROM ") + table + " ORDER BY Description"));
    reads.push_back(std::make_unique<RawStatement>("SELECT * FROM tblHabitatType ORDER BY Type"));
    reads.push_back(std::make_unique<RawStatement>("SELECT * FROM tblMeasureTerm ORDER BY Term"));
    reads.push_back(std::make_unique<RawStatement>("SELECT * FROM tblMaterialAnalyzed ORDER BY Means"));
    reads.push_back(std::make_unique<RawStatement>("SELECT * FROM tblSpecies WHERE SpeciesID = 12"));
    reads.push_back(std::make_unique<RawStatement>(
        "SELECT jtblSpeciesReference.SpeciesID, qryReference.ReferenceID, qryReference.Reference FROM qryReference"
        " INNER JOIN jtblSpeciesReference ON qryReference.ReferenceID = jtblSpeciesReference.ReferenceID"
        " WHERE jtblSpeciesReference.SpeciesID = 12 ORDER BY Reference"));
    reads.push_back(std::make_unique<RawStatement>(
        "SELECT tblWeight.*, qryReference.Reference FROM tblWeight LEFT JOIN qryReference ON"
        " qryReference.ReferenceID = tblWeight.ReferenceID WHERE tblWeight.SpeciesID = 12"));
    reads.push_back(std::make_unique<RawStatement>(
        "SELECT tblDiet.*, qryReference.Reference FROM tblDiet LEFT JOIN qryReference ON"
        " qryReference.ReferenceID = tblDiet.ReferenceID WHERE tblDiet.SpeciesID = 12"));
    // The items of diet 1, the first diet, which the window shows on opening.
    reads.push_back(std::make_unique<RawStatement>(Diet::GetDietItemsSQL(QStringLiteral("Perm"), 1).toStdString()));
    reads.push_back(std::make_unique<RawStatement>(
        "SELECT tblIntakeMeasured.IntakeMeasuredID, tblIntakeType.Description, tblGender.Description, tblStatus.Description,"
        " tblUnits.Description, tblIntakeMeasured.Mean FROM tblIntakeMeasured LEFT JOIN tblIntakeType ON"
        " tblIntakeMeasured.IntakeTypeID = tblIntakeType.IntakeTypeID LEFT JOIN tblGender ON tblIntakeMeasured.GenderID ="
        " tblGender.GenderID LEFT JOIN tblStatus ON tblIntakeMeasured.StatusID = tblStatus.StatusID LEFT JOIN tblUnits ON"
        " tblIntakeMeasured.UnitsID = tblUnits.UnitsID WHERE tblIntakeMeasured.SpeciesID = 12"
        " ORDER BY tblIntakeType.Description, tblGender.Description"));
    // Each iteration runs all the reads in turn, in the order they were added.
    for (auto _ : state) {
        size_t bytes = 0;
        for (auto& r : reads)
            bytes += r->Run();
        // The byte total is passed to DoNotOptimize so the reads cannot be optimized away.
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_OpenSpecies_RawSql)->Unit(benchmark::kMillisecond);

// One round through the tabs and the diet's two sub-tabs: seven changes.
void BM_TabChanges(benchmark::State& state)
{
    // The window is opened once, outside the timing; every iteration switches tabs on that same
    // window, and it is discarded after the loop.
    auto& w = OpenSpecies();
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        // Two changes on the main tab control: to weights, then to diet.
        for (int tab : {frmDE_Species::TabWeight, frmDE_Species::TabDiet})
            w.ssTabSB->setTab(tab);
        // Two changes on the diet's own tabs, to its items and back to the diet; with the three
        // that follow, one iteration makes seven changes.
        w.ssTabDiet->setTab(frmDE_Species::DietTabItems);
        w.ssTabDiet->setTab(frmDE_Species::DietTabDiet);
        // Moves back to the species tab through the diet tab, ending where the window opened, so
        // every iteration starts from the same tab.
        for (int tab : {frmDE_Species::TabSpecies, frmDE_Species::TabDiet, frmDE_Species::TabSpecies})
            w.ssTabSB->setTab(tab);
    }
    Discard();
}
BENCHMARK(BM_TabChanges)->Unit(benchmark::kMillisecond);

// The next diet shown: its items read again (and the last diet back to the first).
void BM_NextDiet(benchmark::State& state)
{
    // The diet tab is selected before the loop, so each move below changes the diet that is
    // showing.
    auto& w = OpenSpecies();
    w.ssTabSB->setTab(frmDE_Species::TabDiet);
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        // The recordset is taken fresh from dcDiet each iteration, and moving it advances the
        // window's current diet.
        forms::DataRecordset rs = w.dcDiet->Recordset();
        rs.MoveNext();
        // After diet 1,000 the move reaches EOF, and MoveFirst wraps back to diet 1, so the loop
        // can run any number of iterations.
        if (rs.EOF_())
            rs.MoveFirst();
    }
    Discard();
}
BENCHMARK(BM_NextDiet)->Unit(benchmark::kMillisecond);

// The raw counterpart of BM_NextDiet: one item read per iteration, cycling through the reads of
// diets 1 to 50.
void BM_NextDiet_RawSql(benchmark::State& state)
{
    std::vector<std::unique_ptr<RawStatement>> items;
    for (int d = 1; d <= 50; ++d)
        items.push_back(std::make_unique<RawStatement>(Diet::GetDietItemsSQL(QStringLiteral("Perm"), d).toStdString()));
    // Wraps with a modulo over the 50 reads, so after index 49 the next is 0 and then diet 1's
    // read again.
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(items[next]->Run());
        next = (next + 1) % items.size();
    }
}
BENCHMARK(BM_NextDiet_RawSql)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // RunHeadless is given SetUpDatabase to run before the benchmarks and CloseDatabase to run
    // after them.
    return benchsupport::RunHeadless("bench_species", argc, argv, SetUpDatabase, benchsupport::CloseDatabase);
}
