// The intake-rate picker opened on the food tab for a taxon with 1,000 allometric models (in one
// species group, so the group's model list holds all of them) and a species with 1,000 measured
// food intakes, beside the raw SQLite statements of the same lists stepped through every row
// plus the evaluation of every model for the scenario's weight. Goal: open <= 100 ms, within 2x
// of the raw work.
#include "app/Globals.h"
#include "bench/BenchSupport.h"
#include "editor/frmSelect_Intake.h"
#include "model/clsDietItem.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Each generated list gets this many rows; the generated model IDs run 1 to kRows, so the extra
// model takes ID kRows + 1 (1001) to stay clear of them.
constexpr int kRows = 1000;
constexpr int kFoodTab = frmSelect_Intake::TabFood;
// All 1,000 generated models have TaxonID 2 and CategoryID 4, and all 1,000 measured intakes have
// SpeciesID 1, so these constants open the picker on the full lists.
constexpr int kTaxon = 2;
constexpr int kSpecies = 1;

using benchsupport::Exec;
using benchsupport::RawStatement;

// Each recursive CTE counts i from 1 to kRows and derives its row from i: model 10 gets a = 0.05 +
// 10 * 0.01 = 0.15, b = 0.6 + 10 * 0.01 = 0.70, WtUnitsID 1 (g, Factor 1.0), UCF 1.0 because 10 is
// no multiple of 3, and MMF 2.0 because it is a multiple of 5.
void FillDatabase(sqlite3* db)
{
    const std::string rows = std::to_string(kRows);
    // The extra model has TaxonID 1 and CategoryID 5, so it is the only model of the taxon the
    // one-model bench uses; the scenario, wildlife and stored intake rows all use ScenarioID 1,
    // with weight 250 and category 4.
    Exec(db,
         "BEGIN;"
         "INSERT INTO tblDataSource (DataSourceID, Description, ForeColor, IsLocked) VALUES (3, 'Reference', 0, 1),"
         " (4, 'Vetted', 0, 1), (6, 'User modified', 255, 0);"
         "INSERT INTO tblTaxon (TaxonID, Description) VALUES (1, 'Birds'), (2, 'Mammals');"
         "INSERT INTO tblUnits (UnitsID, Description, Factor) VALUES (1, 'g', 1.0), (2, 'kg', 0.001), (3, 'kcal/day', NULL);"
         "INSERT INTO tblCategory (CategoryID, Description) VALUES (4, 'All mammals'), (5, 'Rodents');"
         "INSERT INTO tblGender (GenderID, Description) VALUES (1, 'Male'), (2, 'Female');"
         "INSERT INTO tblStatus (StatusID, Description) VALUES (1, 'Captive'), (2, 'Wild');"
         "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title) VALUES"
         " (1, 'Nagy, K. A.', '1987', 'Field metabolic rate and food requirement scaling');"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + rows + ")"
         " INSERT INTO tblIntakeModel (IntakeModelID, IntakeTypeID, TaxonID, CategoryID, WtUnitsID, FinalUnitsID, EqnUnitsID,"
         " DataSourceID, ReferenceID, a, b, UCF, MMF, r2, Sample)"
         " SELECT i, 3, 2, 4, 1 + i % 2, 3, 3, 4, 1, 0.05 + (i % 97) * 0.01, 0.6 + (i % 31) * 0.01,"
         " CASE WHEN i % 3 = 0 THEN NULL ELSE 1.0 END, CASE WHEN i % 5 = 0 THEN 2.0 ELSE NULL END, 0.9, 10 + i % 40 FROM n;"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + rows + ")"
         " INSERT INTO tblIntakeMeasured (IntakeMeasuredID, SpeciesID, IntakeTypeID, UnitsID, GenderID, StatusID, Mean, Min,"
         " Max, VarValue, Sample, Note, DataSourceID)"
         " SELECT i, 1, 3, 3, 1 + i % 2, 1 + i % 2, 100.0 + i % 50, 80.0 + i % 50, 130.0 + i % 50, 5.0 + i % 7, 3 + i % 20,"
         " 'Measured in study ' || i, 4 FROM n;"
         "INSERT INTO tblIntakeModel (IntakeModelID, IntakeTypeID, TaxonID, CategoryID, WtUnitsID, FinalUnitsID, EqnUnitsID,"
         " DataSourceID, ReferenceID, a, b) VALUES (" + std::to_string(kRows + 1) + ", 3, 1, 5, 1, 3, 3, 4, 1, 0.5, 0.7);"
         "INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID) VALUES (1, 'Mink', 'Mustela vison', 2, 4);"
         "INSERT INTO tblScenario (ScenarioID, Scenario_Type, Scenario_FileName) VALUES (1, 'Wildlife', 'Bench.TOV');"
         "INSERT INTO tblWildlife (ScenarioID, SpeciesID, SpeciesDataSourceID, Weight) VALUES (1, 1, 4, 250);"
         "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, CategoryID, Units) VALUES (1, 3, 4, 'kcal/day');"
         "COMMIT;");
}

void SetUpDatabase()
{
    // The scenario fields repeat the inserted rows: ScenarioID 1 and Weight 250 as in tblWildlife,
    // and SpeciesID kSpecies, the owner of the measured intakes.
    benchsupport::OpenDatabase(FillDatabase);
    gScenario->ScenarioID = 1;
    gScenario->SpeciesID = kSpecies;
    gScenario->Weight = 250.0f;
    gScenario->Mode = QStringLiteral("Edit");
}

frmSelect_Intake& Picker()
{
    // Looked up through forms::Default on every call rather than held, since DiscardAllForms runs
    // between iterations.
    return forms::Default<frmSelect_Intake>();
}

void BM_IntakePicker_Open(benchmark::State& state)
{
    // The timed part of an iteration is Filter then Show; discarding the forms is paused out, so
    // closing the window is not counted.
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        Picker().Filter(kFoodTab, kTaxon, QStringLiteral("Read"));
        Picker().Show(forms::vbModeless);
        state.PauseTiming();
        forms::DiscardAllForms();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_IntakePicker_Open)->Unit(benchmark::kMillisecond);

// The same window for a taxon with one model and a species without measured intakes: what
// building and showing the window costs without the long lists.
void BM_IntakePicker_Open_OneModel(benchmark::State& state)
{
    // SpeciesID 2 has no tblSpecies row and no measured intakes; gScenario is shared by every
    // bench, so the species is set back to kSpecies after the loop.
    gScenario->SpeciesID = 2;
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        Picker().Filter(kFoodTab, 1, QStringLiteral("Read"));
        Picker().Show(forms::vbModeless);
        state.PauseTiming();
        forms::DiscardAllForms();
        state.ResumeTiming();
    }
    gScenario->SpeciesID = kSpecies;
}
BENCHMARK(BM_IntakePicker_Open_OneModel)->Unit(benchmark::kMillisecond);

// The lists of the picker (lookups, groups, models, measured intakes) read whole, and every
// model of the group evaluated for the weight: a * (Factor * weight)^b * UCF, times MMF.
void BM_IntakePicker_Open_RawSqlAndEvaluation(benchmark::State& state)
{
    // Every statement is prepared once before the loop, so the loop times only running them over
    // their rows.
    RawStatement taxa(QStringLiteral("Select * From tblTaxon"));
    RawStatement sources(QStringLiteral("SELECT DataSourceID, Description From tblDataSource ORDER BY Description"));
    RawStatement units(QStringLiteral("Select * From tblUnits Order By Description"));
    RawStatement groups(frmSelect_Intake::CategorySQL(3, kTaxon));
    RawStatement stored(QStringLiteral("SELECT CategoryID FROM tblIntakeTOV WHERE ScenarioID = 1 AND IntakeTypeID = 3"));
    // Hard-coded to intake type 3, taxon 2 and category 4, the group of the 1,000 models; the LEFT
    // JOIN on the weight units keeps a model whose units have no row, with a NULL Factor.
    RawStatement models(QStringLiteral(
        "SELECT tblIntakeModel.*, qryReference.Reference, tblUnits.Factor FROM qryReference INNER JOIN tblIntakeModel"
        " ON qryReference.ReferenceID = tblIntakeModel.ReferenceID LEFT JOIN tblUnits ON tblUnits.UnitsID ="
        " tblIntakeModel.WtUnitsID WHERE tblIntakeModel.IntakeTypeID = 3 AND tblIntakeModel.TaxonID = 2"
        " AND tblIntakeModel.CategoryID = 4"));
    RawStatement measured(frmSelect_Intake::MeasuredSQL(3, kSpecies));
    const float weight = 250.0f;
    for (auto _ : state) {
        // The results of every Run are summed only so DoNotOptimize has a value that depends on
        // each statement.
        size_t bytes = taxa.Run() + sources.Run() + units.Run() + groups.Run() + stored.Run() + measured.Run();
        double total = 0;
        bytes += models.Run([&](sqlite3_stmt* row) {
            const int columns = sqlite3_column_count(row);
            // UCF and MMF stay 1 when their column is NULL; a, b and Factor are taken as read, and
            // sqlite3_column_double gives 0.0 for a NULL.
            double a = 0, b = 0, ucf = 1, mmf = 1, factor = 1;
            for (int c = 0; c < columns; ++c) {
                // Columns are matched by name on every row, since tblIntakeModel.* gives its
                // columns in table order and Factor comes after them.
                const std::string name = sqlite3_column_name(row, c);
                const bool empty = sqlite3_column_type(row, c) == SQLITE_NULL;
                const double v = sqlite3_column_double(row, c);
                if (name == "a")
                    a = v;
                else if (name == "b")
                    b = v;
                else if (name == "UCF" && !empty)
                    ucf = v;
                else if (name == "MMF" && !empty)
                    mmf = v;
                else if (name == "Factor")
                    factor = v;
            }
            // For model 10 at weight 250: x = 1.0 * 250, base = 0.15 * 250^0.70 * 1.0, about 0.15
            // * 47.7 = 7.2, and MMF 2.0 makes it about 14.3. Odd IDs have WtUnitsID 2, so their x
            // is 0.001 * 250 = 0.25.
            const float x = static_cast<float>(factor * weight);
            const float base = static_cast<float>(a * std::pow(static_cast<double>(x), b) * ucf);
            total += static_cast<float>(base * mmf);
        });
        // Keeps bytes and total observable so the work producing them is not optimized away.
        benchmark::DoNotOptimize(bytes);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_IntakePicker_Open_RawSqlAndEvaluation)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunHeadless("bench_intake_picker", argc, argv, SetUpDatabase, benchsupport::CloseDatabase);
}
