// Dietary figures of a scenario with 1,000 diet items (MEavg, H2Oavg, TDI and the calculation
// query), Sum Proportions over 1,000 and 10,000 items, the copy of a 1,000-item reference diet and
// the calculations window over 10,000 items, each beside the raw SQLite statements doing the same
// work on the same connection. Goal: every figure, and the window, under 50 ms.
#include "app/Globals.h"
#include "bench/BenchSupport.h"
#include "editor/frmTOVCalculations.h"
#include "model/Calculations.h"
#include "model/Diet.h"
#include "model/Wildlife.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kItems = 1000;
constexpr int kScenario = 1;       // holds the 1,000 items the figures are computed for
constexpr int kCopyTarget = 2;     // receives the copied diet
constexpr int kProportions = 3;    // 1,000 items whose proportions are summed to 1 again and again
constexpr int kManyProportions = 4; // the same with 10,000 items
constexpr int kManyItems = 10000;
constexpr int kWindowScenario = 5; // 10,000 items with AE and GE rows, for the calculations window
constexpr int kDiet = 1;           // the 1,000-item reference diet

using benchsupport::Exec;
using benchsupport::RawStatement;

// Reference rows (50 of each kind, shared by the items), the scenarios, and 1,000 items in
// both the scenario and the reference diet.
void FillDatabase(sqlite3* db)
{
    std::string sql = "BEGIN;"
                      "INSERT INTO tblDataSource VALUES (1, 'Reference', 0, 0), (6, 'User modified', 0, 0);"
                      "INSERT INTO tblScenario (ScenarioID, Scenario_Type) VALUES (1, 'Wildlife'), (2, 'Wildlife'),"
                      " (3, 'Wildlife'), (4, 'Wildlife');"
                      "INSERT INTO tblWildlife (ScenarioID, DietType) VALUES (1, 1), (2, 1), (3, 1), (4, 1);"
                      "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, AdjustedRate) VALUES (1, 3, 277.0685);"
                      "INSERT INTO tblDiet (DietID, SpeciesID, DataSourceID) VALUES (1, 1, 1);";
    for (int i = 1; i <= 50; ++i) {
        const std::string n = std::to_string(i);
        sql += "INSERT INTO tblAE (AEID, Mean) VALUES (" + n + ", " + std::to_string(50 + i % 40) + ".5);"
               "INSERT INTO tblGrossEnergy (GrossEnergyID, WET_WT_KCALG, DRY_WT_KCALG) VALUES (" + n + ", 1." + n +
               ", 5." + n + ");"
               "INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean, DataSourceID) VALUES (" + n +
               ", 'w', " + std::to_string(40 + i % 50) + ".0, 1);"
               "INSERT INTO tblTrophicLevel (TrophicLevelID, TrophicLevel, DataSourceID) VALUES (" + n + ", 2." + n +
               ", 1);";
    }
    for (int i = 1; i <= kItems; ++i) {
        const std::string n = std::to_string(i);
        const std::string ref = std::to_string(1 + i % 50);
        const std::string p = "0.001";
        sql += "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion,"
               " WaterConversionID, WaterPercent, AEID, GrossEnergyID, TrophicLevel, DataSourceID) VALUES (1, " + n +
               ", 1, 'Item " + n + "', " + p + ", " + p + ", " + ref + ", 70.0, " + ref + ", " + ref + ", 2.5, 1);"
               "INSERT INTO tblDietItem (DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion, WaterConversionID,"
               " TrophicLevelID, AEID, GrossEnergyID, DataSourceID) VALUES (" + n + ", 1, 'Item " + n + "', " + p +
               ", " + p + ", " + ref + ", " + ref + ", " + ref + ", " + ref + ", 1);";
    }
    sql += "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID, Name, WaterConversionID, WaterPercent)"
           " SELECT 3, DietItemID, DietID, Name, WaterConversionID, WaterPercent FROM tblWildlifeDietItems"
           " WHERE ScenarioID = 1;";
    sql += "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID, Name, WaterConversionID, WaterPercent)"
           " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kManyItems) +
           ") SELECT 4, i, 1, 'Item ' || i, 1 + i % 50, 70.0 FROM n;";
    sql += "INSERT INTO tblIntakeType (IntakeTypeID, Description) VALUES (1, 'Inhalation'), (2, 'Drinking Water'),"
           " (3, 'Assimilated Food Requirement'), (4, 'Soil'), (5, 'Sediment');"
           "INSERT INTO tblScenario (ScenarioID, Scenario_Type, Scenario_FileName) VALUES (5, 'Wildlife', 'Bench.TOV');"
           "INSERT INTO tblWildlife (ScenarioID, Common, Weight, WtSex, DietType) VALUES (5, 'Mink', 850.5, 'Male', 1);"
           "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, AdjustedRate, BaseRate, Units, Derivation, Measured_CF)"
           " VALUES (5, 1, 0.35, 0.35, 'm3/day', 'Model', 1), (5, 2, 0.08, 0.08, 'L/day', 'Model', 1),"
           " (5, 3, 2770.685, 2500, 'kcal/day', 'Model', 1), (5, 4, 2.5, 2.5, '% dry wt', 'Measured', 1),"
           " (5, 5, 1.2, 1.2, 'g/day', 'Estimated', 1);";
    sql += "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion,"
           " WaterConversionID, WaterPercent, AEID, GrossEnergyID, TrophicLevel, DataSourceID) WITH RECURSIVE n(i) AS"
           " (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kManyItems) +
           ") SELECT 5, i, 1, 'Item ' || i, 0.0001, 0.0001, 1 + i % 50, 70.0, 1 + i % 50, 1 + i % 50, 2.5, 1 FROM n;";
    Exec(db, sql + "COMMIT;");
}

void SetUpDatabase()
{
    benchsupport::OpenDatabase(FillDatabase, {.connect = false, .user = false, .dietItem = false});
    gScenario->ScenarioID = kScenario;
    gScenario->DietType = 1;
    // The calculations window's basis question is answered "wet" at once.
    forms::setModalHook([](forms::Form& form) {
        if (form.name() == QLatin1String("frmSelect_DryWetWeight"))
            qobject_cast<QPushButton*>(forms::FindControl(form.widget(), QStringLiteral("cmdOK"), 0))->click();
    });
}

void BM_MEavg(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Wildlife::GetMEAvg());
}
BENCHMARK(BM_MEavg)->Unit(benchmark::kMillisecond);

void BM_MEavg_RawSql(benchmark::State& state)
{
    Wildlife::GetMEAvg();
    RawStatement raw(gSQL);
    for (auto _ : state)
        benchmark::DoNotOptimize(raw.RunNumbers());
}
BENCHMARK(BM_MEavg_RawSql)->Unit(benchmark::kMillisecond);

void BM_H2Oavg(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Wildlife::GetH2OAvg());
}
BENCHMARK(BM_H2Oavg)->Unit(benchmark::kMillisecond);

void BM_H2Oavg_RawSql(benchmark::State& state)
{
    Wildlife::GetH2OAvg();
    RawStatement raw(gSQL);
    for (auto _ : state)
        benchmark::DoNotOptimize(raw.RunNumbers());
}
BENCHMARK(BM_H2Oavg_RawSql)->Unit(benchmark::kMillisecond);

// The TDI reads the FMR and computes MEavg.
void BM_TDI(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Wildlife::GetFMR_TDI(QStringLiteral("TDI")));
}
BENCHMARK(BM_TDI)->Unit(benchmark::kMillisecond);

void BM_TDI_RawSql(benchmark::State& state)
{
    Wildlife::GetMEAvg();
    RawStatement me(gSQL);
    RawStatement fmr(QStringLiteral("SELECT AdjustedRate FROM tblIntakeTOV WHERE ScenarioID = 1 AND IntakeTypeID = 3"));
    for (auto _ : state)
        benchmark::DoNotOptimize(fmr.RunNumbers() / me.RunNumbers());
}
BENCHMARK(BM_TDI_RawSql)->Unit(benchmark::kMillisecond);

// Building the query (which computes the TDI) and reading all its rows through the data layer.
void BM_CalculationQuery(benchmark::State& state)
{
    for (auto _ : state) {
        auto rs = gDB->OpenRecordset(Wildlife::CalculationSQL(), dao::RecordsetType::Snapshot);
        double sum = 0;
        for (; !rs->EOF_(); rs->MoveNext())
            sum += vb::CDbl(rs->Fields(QStringLiteral("Daily_Intake")).Value());
        if (rs->RecordCount() != kItems)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CalculationQuery)->Unit(benchmark::kMillisecond);

void BM_CalculationQuery_RawSql(benchmark::State& state)
{
    RawStatement raw(Wildlife::CalculationSQL());
    for (auto _ : state)
        benchmark::DoNotOptimize(raw.RunNumbers());
}
BENCHMARK(BM_CalculationQuery_RawSql)->Unit(benchmark::kMillisecond);

// Proportions as the user typed them: small wet values with one large one in every 50 items, so
// that every pass rewrites every row and, at 10,000 items too, some rescaled proportions stay
// above the three-decimal rounding (were every one of them 0.000, the dry total would be 0 and the
// dry rescale would stop with "Division by zero").
void TypeProportions(int scenario)
{
    gDB->Execute(QStringLiteral("UPDATE tblWildlifeDietItems SET Wet_Proportion = CASE WHEN DietItemID % 50 = 0"
                                " THEN 1.0 ELSE 0.002 * (1 + DietItemID % 3) END, Dry_Proportion = NULL"
                                " WHERE ScenarioID = ")
                 + QString::number(scenario));
}

int ProportionScenario(const benchmark::State& state)
{
    return state.range(0) == kManyItems ? kManyProportions : kProportions;
}

// Sum Proportions on the wet basis: rescale the wet column, convert it to dry with each item's
// moisture row, rescale the dry column.
void BM_SumProportions(benchmark::State& state)
{
    const int scenario = ProportionScenario(state);
    gScenario->ScenarioID = scenario;
    for (auto _ : state) {
        state.PauseTiming();
        TypeProportions(scenario);
        state.ResumeTiming();
        if (!Calculations::CalculateDietPorportion(1))
            state.SkipWithError("wet rescale failed");
        Calculations::ConvertDietProportion(1, QStringLiteral("User"));
        if (!Calculations::CalculateDietPorportion(0))
            state.SkipWithError("dry rescale failed");
    }
    gScenario->ScenarioID = kScenario;
}
BENCHMARK(BM_SumProportions)->Arg(kItems)->Arg(kManyItems)->Unit(benchmark::kMillisecond);

void BM_SumProportions_RawSql(benchmark::State& state)
{
    const int scenario = ProportionScenario(state);
    RawStatement wet(QStringLiteral(
        "UPDATE tblWildlifeDietItems SET Wet_Proportion = round(Wet_Proportion * (SELECT 1.0 / sum(Wet_Proportion)"
        " FROM tblWildlifeDietItems WHERE ScenarioID = ?1), 3) WHERE ScenarioID = ?1"));
    RawStatement convert(QStringLiteral(
        "UPDATE tblWildlifeDietItems SET Dry_Proportion = round(Wet_Proportion * (1 - (SELECT Mean FROM"
        " tblWaterConversion w WHERE w.WaterConversionID = tblWildlifeDietItems.WaterConversionID) / 100.0), 3)"
        " WHERE ScenarioID = ?1"));
    RawStatement dry(QStringLiteral(
        "UPDATE tblWildlifeDietItems SET Dry_Proportion = round(Dry_Proportion * (SELECT 1.0 / sum(Dry_Proportion)"
        " FROM tblWildlifeDietItems WHERE ScenarioID = ?1), 3) WHERE ScenarioID = ?1"));
    wet.Bind(1, scenario);
    convert.Bind(1, scenario);
    dry.Bind(1, scenario);
    for (auto _ : state) {
        state.PauseTiming();
        TypeProportions(scenario);
        state.ResumeTiming();
        sqlite3_exec(gDB->handle(), "BEGIN", nullptr, nullptr, nullptr);
        wet.RunNumbers();
        convert.RunNumbers();
        dry.RunNumbers();
        sqlite3_exec(gDB->handle(), "COMMIT", nullptr, nullptr, nullptr);
    }
}
BENCHMARK(BM_SumProportions_RawSql)->Arg(kItems)->Arg(kManyItems)->Unit(benchmark::kMillisecond);

void EmptyCopyTarget()
{
    gDB->Execute(QStringLiteral("DELETE FROM tblWildlifeDietItems WHERE ScenarioID = 2"));
    gDB->Execute(QStringLiteral("DELETE FROM tblWildlifeDiet WHERE ScenarioID = 2"));
}

// The diet picker's copy into a scenario without a diet: replace (nothing to ask), the diet row
// and the 1,000 items, in one transaction.
void BM_DietCopy(benchmark::State& state)
{
    gScenario->ScenarioID = kCopyTarget;
    for (auto _ : state) {
        state.PauseTiming();
        EmptyCopyTarget();
        state.ResumeTiming();
        if (!Diet::CopyWildlifeDiet(kDiet))
            state.SkipWithError("copy failed");
    }
    gScenario->ScenarioID = kScenario;
}
BENCHMARK(BM_DietCopy)->Unit(benchmark::kMillisecond);

void BM_DietCopy_RawSql(benchmark::State& state)
{
    gScenario->ScenarioID = kCopyTarget;
    EmptyCopyTarget();
    Diet::AddWildlifeDietItems(kDiet);
    const QString itemCopy = gSQL;
    gScenario->ScenarioID = kScenario;
    RawStatement copy(itemCopy);
    for (auto _ : state) {
        state.PauseTiming();
        EmptyCopyTarget();
        state.ResumeTiming();
        sqlite3_exec(gDB->handle(), "BEGIN", nullptr, nullptr, nullptr);
        copy.Bind(1, kCopyTarget);
        copy.Bind(2, kDiet);
        copy.RunNumbers();
        sqlite3_exec(gDB->handle(), "COMMIT", nullptr, nullptr, nullptr);
    }
}
BENCHMARK(BM_DietCopy_RawSql)->Unit(benchmark::kMillisecond);

// The calculations window over 10,000 items as the Calculations command opens it (without the
// modal wait): widgets, header, basis, figures, the item grid's first rows and the intake rates.
void BM_CalculationsWindow(benchmark::State& state)
{
    gScenario->ScenarioID = kWindowScenario;
    auto& calc = forms::Default<frmTOVCalculations>();
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        if (!calc.TOVCalculationsValid())
            state.SkipWithError("no items");
        state.PauseTiming();
        forms::DiscardAllForms();
        // The closed window's widgets (and the list its grid held) go when the program is
        // back in its event loop, before the user can ask for the window again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    gScenario->ScenarioID = kScenario;
}
BENCHMARK(BM_CalculationsWindow)->Unit(benchmark::kMillisecond);

// The same window bound again: its reads alone, without building the widgets.
void BM_CalculationsWindow_BindOnly(benchmark::State& state)
{
    gScenario->ScenarioID = kWindowScenario;
    auto& calc = forms::Default<frmTOVCalculations>();
    calc.Load();
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        benchmark::DoNotOptimize(calc.TOVCalculationsValid());
    }
    forms::DiscardAllForms();
    gScenario->ScenarioID = kScenario;
}
BENCHMARK(BM_CalculationsWindow_BindOnly)->Unit(benchmark::kMillisecond);

// The window's reads with the raw API: the header, the food rate and MEavg for each figure that
// needs them (FMR, MEavg, TDI, and the TDI of the item query), the item query's first rows (as
// many as the data layer reads when a list opens) and the intake rates.
void BM_CalculationsWindow_RawSql(benchmark::State& state)
{
    gScenario->ScenarioID = kWindowScenario;
    RawStatement header(QStringLiteral("SELECT tblScenario.Scenario_FileName, tblWildlife.* FROM tblScenario INNER JOIN"
                                       " tblWildlife ON tblScenario.ScenarioID = tblWildlife.ScenarioID"
                                       " WHERE tblWildlife.ScenarioID = 5"));
    RawStatement fmr(QStringLiteral("SELECT AdjustedRate FROM tblIntakeTOV WHERE ScenarioID = 5 AND IntakeTypeID = 3"));
    Wildlife::GetMEAvg();
    RawStatement me(gSQL);
    RawStatement items(Wildlife::CalculationSQL());
    RawStatement intake(QStringLiteral("SELECT tblIntakeType.Description, tblIntakeTOV.BaseRate, tblIntakeTOV.Units,"
                                       " tblIntakeTOV.Derivation, tblIntakeTOV.Measured_CF, tblIntakeTOV.ADJUSTEDRate FROM"
                                       " tblIntakeTOV INNER JOIN tblIntakeType ON tblIntakeTOV.IntakeTypeID ="
                                       " tblIntakeType.IntakeTypeID WHERE tblIntakeTOV.ScenarioID = 5 ORDER BY"
                                       " tblIntakeTOV.IntakeTypeID"));
    for (auto _ : state) {
        size_t bytes = header.Run() + items.Run(256) + intake.Run();
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<size_t>(fmr.RunNumbers() + me.RunNumbers());
        benchmark::DoNotOptimize(bytes);
    }
    gScenario->ScenarioID = kScenario;
}
BENCHMARK(BM_CalculationsWindow_RawSql)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunHeadless("bench_calc", argc, argv, SetUpDatabase, benchsupport::CloseDatabase);
}
