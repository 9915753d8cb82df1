// The Diet tab bound to a scenario of 1,000 diet items (the grid's rows, the average trophic
// level, the data source) and the calculations window opened for them (header, basis, figures,
// the calculation query and the intake rates), each beside the raw SQLite statements that read
// the same rows on the same connection. Goal: each <= 50 ms and within 2x of the raw reads.
#include "app/Globals.h"
#include "bench/BenchSupport.h"
#include "editor/frmTOV.h"
#include "editor/frmTOVCalculations.h"
#include "model/Diet.h"
#include "model/Wildlife.h"
#include "model/clsDietItem.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPushButton>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kItems = 1000;

using benchsupport::Exec;
using benchsupport::RawStatement;

// Scenario 1 with its wildlife row, five intake rows and 1,000 items, each with an
// assimilation-efficiency, gross-energy and moisture row.
void FillDatabase(sqlite3* db)
{
    std::string sql =
        "BEGIN;"
        "INSERT INTO tblUser (UserID, User, Name) VALUES (1, 'bench', 'Bench User');"
        "INSERT INTO tblDataSource VALUES (2, 'User entered', 16711680, 0), (3, 'Reference', 32768, 1),"
        " (6, 'User modified', 255, 0);"
        "INSERT INTO tblTaxon (TaxonID, Description) VALUES (2, 'Mammals');"
        "INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID) VALUES (12, 'Mink', 'Mustela vison', 2, 3);"
        "INSERT INTO tblIntakeType (IntakeTypeID, Description) VALUES (1, 'Inhalation'), (2, 'Drinking Water'),"
        " (3, 'Assimilated Food Requirement'), (4, 'Soil'), (5, 'Sediment');"
        "INSERT INTO tblScenario (ScenarioID, Scenario_Type, Scenario_FileName, Scenario_FilePath)"
        " VALUES (1, 'Wildlife', 'Bench.TOV', '/tmp');"
        "INSERT INTO tblWildlife (ScenarioID, SpeciesID, SpeciesDataSourceID, Common, Latin, Taxon, Weight, WtSex,"
        " DietID, DietType, DietSeason, DietSex, DietHabitat, DietDataSourceID) VALUES (1, 12, 3, 'Mink',"
        " 'Mustela vison', 'Mammals', 850.5, 'Male', 3, 1, 'Summer', 'Both', 'Marsh', 3);"
        "INSERT INTO tblWildlifeDiet (ScenarioID, DietID, DataSourceID, CollectionNotes) VALUES (1, 3, 3, 'Scats');"
        "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, AdjustedRate, BaseRate, DataSourceID, Units, Derivation,"
        " Measured_CF) VALUES (1, 1, 0.35, 0.35, 3, 'm3/day', 'Model', 1), (1, 2, 0.08, 0.08, 3, 'L/day', 'Model', 1),"
        " (1, 3, 277.0685, 250, 6, 'kcal/day', 'Model', 1), (1, 4, 2.5, 2.5, 6, '% dry wt', 'Measured', 1),"
        " (1, 5, 1.2, 1.2, 2, 'g/day', 'Estimated', 1);";
    for (int i = 1; i <= kItems; ++i) {
        const std::string n = std::to_string(i);
        sql += "INSERT INTO tblAE (AEID, ConsumerName, FoodName, Mean) VALUES (" + n + ", 'Mink', 'Prey " + n + "', " +
               std::to_string(60 + i % 30) + ");"
               "INSERT INTO tblGrossEnergy (GrossEnergyID, Item, WET_WT_KCALG, DRY_WT_KCALG) VALUES (" + n + ", 'Prey " +
               n + "', 1.2, 4.8);"
               "INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean) VALUES (" + n + ", 'Prey " + n + "', 75);"
               "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion,"
               " TrophicLevel, DataSourceID, AEID, GrossEnergyID, WaterConversionID) VALUES (1, " + n + ", 3, 'Item " +
               n + "', 0.001, 0.001, " + std::to_string(2 + i % 3) + ".0, 3, " + n + ", " + n + ", " + n + ");";
    }
    Exec(db, sql + "COMMIT;");
}

void SetUpDatabase()
{
    benchsupport::OpenDatabase(FillDatabase, {.editor = true});
    gScenario->ScenarioID = 1;
    gScenario->FileName = QStringLiteral("Bench.TOV");
    gScenario->FilePath = QStringLiteral("/tmp");
    gScenario->Mode = QStringLiteral("Edit");
    gScenario->ScenarioType = QStringLiteral("Wildlife");
    // The basis question is answered "wet" at once.
    forms::setModalHook([](forms::Form& form) {
        if (form.name() == QLatin1String("frmSelect_DryWetWeight"))
            qobject_cast<QPushButton*>(forms::FindControl(form.widget(), QStringLiteral("cmdOK"), 0))->click();
    });
}

// The Diet tab shows the scenario's items again: grid, average trophic level, data source.
void BM_DietTab(benchmark::State& state)
{
    auto& editor = forms::Default<frmTOV>();
    editor.ShowScenario();
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        editor.UpdateDietItems();
    }
    forms::DiscardAllForms();
}
BENCHMARK(BM_DietTab)->Unit(benchmark::kMillisecond);

void BM_DietTab_RawSql(benchmark::State& state)
{
    RawStatement items(Diet::GetDietItemsSQL(QStringLiteral("User"), 1));
    RawStatement level(QStringLiteral("SELECT Avg(TrophicLevel) FROM tblWildlifeDietItems WHERE ScenarioID = 1"));
    RawStatement source(QStringLiteral("SELECT ForeColor, IsLocked, Description FROM tblDataSource WHERE DataSourceID = 3"));
    for (auto _ : state)
        benchmark::DoNotOptimize(items.Run() + level.Run() + source.Run());
}
BENCHMARK(BM_DietTab_RawSql)->Unit(benchmark::kMillisecond);

// The calculations window as the Calculations command opens it (without the modal wait).
void BM_CalculationsWindow(benchmark::State& state)
{
    auto& calc = forms::Default<frmTOVCalculations>();
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        benchmark::DoNotOptimize(calc.TOVCalculationsValid());
        state.PauseTiming();
        forms::DiscardAllForms();
        // The closed window's widgets (and the list its grid held) go when the program is
        // back in its event loop, before the user can ask for the window again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CalculationsWindow)->Unit(benchmark::kMillisecond);

// The window loaded (its widgets built, the basis asked and the figures shown) and bound again,
// to tell the building of the window from the reading of its rows.
void BM_CalculationsWindow_BindOnly(benchmark::State& state)
{
    auto& calc = forms::Default<frmTOVCalculations>();
    calc.Load();
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        benchmark::DoNotOptimize(calc.TOVCalculationsValid());
    }
    forms::DiscardAllForms();
}
BENCHMARK(BM_CalculationsWindow_BindOnly)->Unit(benchmark::kMillisecond);

// The same reads: header, food rate, MEavg (three times, as the figures ask), the calculation
// query and the intake rates.
void BM_CalculationsWindow_RawSql(benchmark::State& state)
{
    gScenario->DietType = 1;
    RawStatement header(QStringLiteral("SELECT tblScenario.Scenario_FileName, tblWildlife.* FROM tblScenario INNER JOIN"
                                       " tblWildlife ON tblScenario.ScenarioID = tblWildlife.ScenarioID"
                                       " WHERE tblWildlife.ScenarioID = 1"));
    RawStatement fmr(QStringLiteral("SELECT AdjustedRate FROM tblIntakeTOV WHERE ScenarioID = 1 AND IntakeTypeID = 3"));
    RawStatement me(QStringLiteral("SELECT Sum(tblAE.Mean*0.01*tblGrossEnergy.WET_WT_KCALG * tblWildlifeDietItems.Wet_Proportion)"
                                   " FROM tblWildlifeDietItems INNER JOIN tblAE ON tblWildlifeDietItems.AEID = tblAE.AEID"
                                   " INNER JOIN tblGrossEnergy ON tblGrossEnergy.GrossEnergyID = tblWildlifeDietItems.GrossEnergyID"
                                   " WHERE tblWildlifeDietItems.ScenarioID = 1 GROUP BY tblWildlifeDietItems.ScenarioID"));
    RawStatement items(Wildlife::CalculationSQL());
    RawStatement intake(QStringLiteral("SELECT tblIntakeType.Description, tblIntakeTOV.BaseRate, tblIntakeTOV.Units,"
                                       " tblIntakeTOV.Derivation, tblIntakeTOV.Measured_CF, tblIntakeTOV.ADJUSTEDRate FROM"
                                       " tblIntakeTOV INNER JOIN tblIntakeType ON tblIntakeTOV.IntakeTypeID ="
                                       " tblIntakeType.IntakeTypeID WHERE tblIntakeTOV.ScenarioID = 1 ORDER BY"
                                       " tblIntakeTOV.IntakeTypeID"));
    for (auto _ : state) {
        size_t bytes = header.Run() + items.Run() + intake.Run();
        for (int i = 0; i < 4; ++i)
            bytes += fmr.Run() + me.Run();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_CalculationsWindow_RawSql)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunHeadless("bench_diet", argc, argv, SetUpDatabase, benchsupport::CloseDatabase);
}
