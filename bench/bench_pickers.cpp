// The species picker over 100,000 species and the body-weight picker over 100,000 weights of the
// scenario's species: opening each picker, a filter click and a sort click, beside the raw
// SQLite statements of the same lists stepped through every row. Goal: open <= 100 ms, a filter
// or sort click <= 100 ms, within 2x of the raw query.
#include "app/Globals.h"
#include "bench/BenchSupport.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "model/clsDietItem.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"

#include <QCoreApplication>
#include <QEvent>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// BENCH_ROWS sets another size (the time a picker takes beside its list's size).
const int kRows = qEnvironmentVariableIsSet("BENCH_ROWS") ? qEnvironmentVariableIntValue("BENCH_ROWS") : 100000;

using benchsupport::Exec;
using benchsupport::RawStatement;

// 100,000 species in four taxa (a quarter of them birds), and 100,000 weights of species 1 with
// every status and gender, each with a reference.
void FillDatabase(sqlite3* db)
{
    Exec(db,
         "BEGIN;"
         "INSERT INTO tblTaxon (TaxonID, Description) VALUES (1, 'Birds'), (2, 'Mammals'), (3, 'Amphibians'), (4, 'Reptiles');"
         "INSERT INTO tblStatus (StatusID, Description) VALUES (1, 'Captive'), (2, 'Wild');"
         "INSERT INTO tblGender (GenderID, Description) VALUES (4, 'Male'), (5, 'Female'), (6, 'Unknown');"
         "INSERT INTO tblVarianceType (VarianceTypeID, Description) VALUES (1, 'SD');"
         "INSERT INTO tblHabitatType (HabitatTypeID, Description) VALUES (1, 'Marsh'), (2, 'Forest');"
         "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title) VALUES"
         " (1, 'Smith, J.', '1990', 'Weights of birds'), (2, 'Jones, K.', '2004', 'Weights of mammals');"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kRows) + ")"
         " INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID)"
         " SELECT i, 'Species ' || ((i * 7919) % 100003), 'Genus ' || ((i * 104729) % 100019) || ' species', 1 + i % 4, 4 FROM n;"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kRows) + ")"
         " INSERT INTO tblWeight (WeightID, SpeciesID, Mean, Min, Max, Sample, VarianceTypeID, VarValue, StatusID, GenderID,"
         " HabitatTypeID, DataSourceID, ReferenceID)"
         " SELECT i, 1, 100.0 + (i * 37) % 900, 90.0 + (i * 37) % 900, 120.0 + (i * 37) % 900, 1 + i % 50, 1,"
         " 1.0 + i % 9, 1 + i % 2, 4 + i % 3, 1 + i % 2, 4, 1 + i % 2 FROM n;"
         "INSERT INTO tblScenario (ScenarioID, Scenario_Type, Scenario_FileName) VALUES (1, 'Wildlife', 'Bench.TOV');"
         "INSERT INTO tblWildlife (ScenarioID, SpeciesID, SpeciesDataSourceID) VALUES (1, 1, 4);"
         "COMMIT;");
}

void SetUpDatabase()
{
    benchsupport::OpenDatabase(FillDatabase);
    gScenario->ScenarioID = 1;
    gScenario->SpeciesID = 1;
    gScenario->Mode = QStringLiteral("Edit");
}

// Closes the pickers as the program does between two openings: the windows go and, once the
// event loop has run, so do their lists (a list still open would be read to its end by the
// next one that opens).
void ClosePickers()
{
    forms::DiscardAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

frmSelect_Species& SpeciesPicker()
{
    return forms::Default<frmSelect_Species>();
}

frmSelect_Weight& WeightPicker()
{
    return forms::Default<frmSelect_Weight>();
}

void ShowSpeciesPicker()
{
    SpeciesPicker().Caller = QStringLiteral("TOV");
    SpeciesPicker().Filter(1, QStringLiteral("ReadOnly"), QStringLiteral("tblWildlife"), QStringLiteral("ScenarioID"));
    SpeciesPicker().Show(forms::vbModeless);
}

void ShowWeightPicker()
{
    WeightPicker().Filter(QStringLiteral("Read"));
    WeightPicker().Show(forms::vbModeless);
}

// ---------------------------------------------------------------------------------------------
// Species picker

void BM_SpeciesPicker_Open(benchmark::State& state)
{
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        ShowSpeciesPicker();
        state.PauseTiming();
        ClosePickers();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpeciesPicker_Open)->Unit(benchmark::kMillisecond);

void BM_SpeciesPicker_TaxonClick(benchmark::State& state)
{
    ShowSpeciesPicker();
    int option = frmSelect_Species::OptBirds;
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        SpeciesPicker().optSpec_Click(option);
        option = (option + 1) % 4;
    }
    ClosePickers();
}
BENCHMARK(BM_SpeciesPicker_TaxonClick)->Unit(benchmark::kMillisecond);

void BM_SpeciesPicker_SortClick(benchmark::State& state)
{
    ShowSpeciesPicker();
    int column = frmSelect_Species::ColLatin;
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        SpeciesPicker().List_HeadClick(column);
        column = column == frmSelect_Species::ColLatin ? frmSelect_Species::ColTaxon : frmSelect_Species::ColLatin;
    }
    ClosePickers();
}
BENCHMARK(BM_SpeciesPicker_SortClick)->Unit(benchmark::kMillisecond);

void BM_SpeciesPicker_Open_RawSql(benchmark::State& state)
{
    RawStatement list(frmSelect_Species::LoadSpeciesSQL(QStringLiteral("Common")));
    for (auto _ : state)
        benchmark::DoNotOptimize(list.Run());
}
BENCHMARK(BM_SpeciesPicker_Open_RawSql)->Unit(benchmark::kMillisecond);

void BM_SpeciesPicker_TaxonClick_RawSql(benchmark::State& state)
{
    RawStatement list(frmSelect_Species::FilterSpeciesSQL(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(list.Run());
}
BENCHMARK(BM_SpeciesPicker_TaxonClick_RawSql)->Unit(benchmark::kMillisecond);

void BM_SpeciesPicker_SortClick_RawSql(benchmark::State& state)
{
    RawStatement list(frmSelect_Species::LoadSpeciesSQL(QStringLiteral("Latin")));
    for (auto _ : state)
        benchmark::DoNotOptimize(list.Run());
}
BENCHMARK(BM_SpeciesPicker_SortClick_RawSql)->Unit(benchmark::kMillisecond);

// The two orders the sort bench alternates, their first page only: SQLite sorts every row
// before it gives the first one.
void BM_SpeciesPicker_SortClick_FirstPage_RawSql(benchmark::State& state)
{
    RawStatement byLatin(frmSelect_Species::LoadSpeciesSQL(QStringLiteral("Latin")));
    RawStatement byTaxon(frmSelect_Species::LoadSpeciesSQL(QStringLiteral("Taxon")));
    bool latin = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize((latin ? byLatin : byTaxon).Run(256));
        latin = !latin;
    }
}
BENCHMARK(BM_SpeciesPicker_SortClick_FirstPage_RawSql)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------
// Weight picker

const QString kWeights = QStringLiteral(
    "SELECT tblWeight.WeightID, tblStatus.Description AS Status, tblGender.Description AS Gender,"
    " tblWeight.Mean, tblWeight.Min, tblWeight.Max, tblWeight.Sample, tblVarianceType.Description AS VT,"
    " tblWeight.VarValue, tblHabitatType.Description AS Habitat, qryReference.Reference"
    " FROM ((((qryReference INNER JOIN tblWeight ON qryReference.ReferenceID = tblWeight.ReferenceID)"
    " LEFT JOIN tblGender ON tblWeight.GenderID = tblGender.GenderID) LEFT JOIN tblVarianceType ON"
    " tblWeight.VarianceTypeID = tblVarianceType.VarianceTypeID) LEFT JOIN tblStatus ON tblWeight.StatusID ="
    " tblStatus.StatusID) LEFT JOIN tblHabitatType ON tblWeight.HabitatTypeID = tblHabitatType.HabitatTypeID"
    " Where tblWeight.SpeciesID = 1");

void BM_WeightPicker_Open(benchmark::State& state)
{
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        ShowWeightPicker();
        state.PauseTiming();
        ClosePickers();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WeightPicker_Open)->Unit(benchmark::kMillisecond);

void BM_WeightPicker_StatusClick(benchmark::State& state)
{
    ShowWeightPicker();
    int option = frmSelect_Weight::OptCaptive;
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        WeightPicker().optStatus_Click(option);
        option = option == frmSelect_Weight::OptCaptive ? frmSelect_Weight::OptWild : frmSelect_Weight::OptCaptive;
    }
    ClosePickers();
}
BENCHMARK(BM_WeightPicker_StatusClick)->Unit(benchmark::kMillisecond);

void BM_WeightPicker_SortClick(benchmark::State& state)
{
    ShowWeightPicker();
    int column = frmSelect_Weight::ColMean;
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        WeightPicker().List_HeadClick(column);
        column = column == frmSelect_Weight::ColMean ? frmSelect_Weight::ColSample : frmSelect_Weight::ColMean;
    }
    ClosePickers();
}
BENCHMARK(BM_WeightPicker_SortClick)->Unit(benchmark::kMillisecond);

void BM_WeightPicker_Open_RawSql(benchmark::State& state)
{
    RawStatement list(kWeights + QStringLiteral(" Order By tblStatus.Description"));
    for (auto _ : state)
        benchmark::DoNotOptimize(list.Run());
}
BENCHMARK(BM_WeightPicker_Open_RawSql)->Unit(benchmark::kMillisecond);

void BM_WeightPicker_SortClick_RawSql(benchmark::State& state)
{
    RawStatement list(kWeights + QStringLiteral(" Order By tblWeight.Mean"));
    for (auto _ : state)
        benchmark::DoNotOptimize(list.Run());
}
BENCHMARK(BM_WeightPicker_SortClick_RawSql)->Unit(benchmark::kMillisecond);

// The yardstick of a sorted list's first page: its statement with a LIMIT of the page, so that
// SQLite keeps the first rows of the order only, as the picker's list reads it. Argument 0: the
// opening's order (status); 1: the two orders the sort bench alternates.
void BM_WeightPicker_FirstPage_RawSql(benchmark::State& state)
{
    RawStatement byStatus(kWeights + QStringLiteral(" Order By tblStatus.Description LIMIT 256"));
    RawStatement byMean(kWeights + QStringLiteral(" Order By tblWeight.Mean LIMIT 256"));
    RawStatement bySample(kWeights + QStringLiteral(" Order By tblWeight.Sample LIMIT 256"));
    bool mean = true;
    for (auto _ : state) {
        RawStatement& list = state.range(0) == 0 ? byStatus : (mean ? byMean : bySample);
        benchmark::DoNotOptimize(list.Run());
        mean = !mean;
    }
}
BENCHMARK(BM_WeightPicker_FirstPage_RawSql)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunHeadless("bench_pickers", argc, argv, SetUpDatabase, benchsupport::CloseDatabase);
}
