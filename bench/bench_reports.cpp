// Laying out the reports of large scenarios and projects: the calculations and diet reports of a
// scenario with 1,000 diet items, and the project summary of a project with 1,000 linked
// scenarios. For each: the run (start code and rows), the first page shown (run, layout of every
// page for "Page n of m", page 1 drawn), the whole report drawn (every page, as the preview draws
// them), beside the raw SQL of the report's own query. Goal: first page <= 200 ms, whole <= 1 s.
#include "app/Globals.h"
#include "bench/BenchSupport.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/MsgBox.h"
#include "platform/report/Pages.h"
#include "platform/report/Preview.h"
#include "reports/ProjectSummary.h"
#include "reports/yk_Diet.h"
#include "reports/yk_calc.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kItems = 1000;
constexpr int kLinks = 1000;

using benchsupport::Exec;

// Scenario 1 with its diet record and 1,000 items (each with AE, GE, moisture, taxonomy and
// references); project 1 linked to scenario 1 and 999 more scenarios.
void FillDatabase(sqlite3* db)
{
    std::string sql = "BEGIN;"
                      "INSERT INTO tblDataSource VALUES (1, 'Reference', 0, 0), (6, 'User modified', 0, 0);"
                      "INSERT INTO tblDietType VALUES (0, 'Dry weight'), (1, 'Wet weight');"
                      "INSERT INTO tblProject (ProjectID, Name, FileName, LastSaved) VALUES (1, 'Big', 'Big.PEV', '2024-03-05');"
                      "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, AdjustedRate) VALUES (1, 3, 277.0685);";
    for (int i = 1; i <= 50; ++i) {
        const std::string n = std::to_string(i);
        sql += "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title, fldRef_Source) VALUES (" + n +
               ", 'Author " + n + "', '1990', 'A study of the diet of birds number " + n + "', 'Journal 12:1-20');"
               "INSERT INTO tblFoodGroup (FoodGroupID, Description) VALUES (" + n + ", 'Group " + n + "');"
               "INSERT INTO tblAE (AEID, Mean, ConsumerName, FoodName, FoodGroupID, DataSourceID, ReferenceID) VALUES (" + n +
               ", " + std::to_string(50 + i % 40) + ".5, 'Birds', 'Insects', " + n + ", 1, " + n + ");"
               "INSERT INTO tblGrossEnergy (GrossEnergyID, WET_WT_KCALG, DRY_WT_KCALG, FoodGroupID, DataSourceID, ReferenceID)"
               " VALUES (" + n + ", 1." + n + ", 5." + n + ", " + n + ", 1, " + n + ");"
               "INSERT INTO tblWaterConversion (WaterConversionID, Item, Mean, FoodGroupID, DataSourceID, ReferenceID) VALUES (" +
               n + ", 'w', " + std::to_string(40 + i % 50) + ".0, " + n + ", 1, " + n + ");"
               "INSERT INTO tblKingdom (KingdomID, Name) VALUES (" + n + ", 'Kingdom " + n + "');"
               "INSERT INTO tblFamily (FamilyID, Name) VALUES (" + n + ", 'Family " + n + "');";
    }
    for (int s = 1; s <= kLinks; ++s) {
        const std::string n = std::to_string(s);
        sql += "INSERT INTO tblScenario (ScenarioID, Scenario_Type, Scenario_FileName, Scenario_LastSaved, Scenario_Identifier_1,"
               " Comments) VALUES (" + n + ", 'Wildlife', 'S" + n + ".TOV', '2024-03-05', 'American Robin',"
               " 'Robins of field " + n + " in spring and summer');"
               "INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) VALUES (1, " + n + ");";
    }
    sql += "INSERT INTO tblWildlife (ScenarioID, DietType, DietID, Common, DietDataSourceID) VALUES (1, 1, 1, 'Robin', 1);"
           "INSERT INTO tblWildlifeDiet (DietID, ScenarioID, ReferenceID, CollectionNotes) VALUES (1, 1, 1, 'Stomachs');";
    for (int i = 1; i <= kItems; ++i) {
        const std::string n = std::to_string(i);
        const std::string ref = std::to_string(1 + i % 50);
        sql += "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion,"
               " WaterConversionID, WaterPercent, WaterPercentDS, AEID, GrossEnergyID, TrophicLevel, KingdomID, FamilyID,"
               " Comments, DataSourceID) VALUES (1, " + n + ", 1, 'Item " + n + "', 0.001, 0.001, " + ref + ", 70.0, 1, " +
               ref + ", " + ref + ", 2.5, " + ref + ", " + ref + ", 'Collected in the field', 1);";
    }
    Exec(db, sql + "COMMIT;");
}

void SetUpDatabase()
{
    benchsupport::OpenDatabase(FillDatabase, {.connect = false, .user = false, .dietItem = false});
    gScenario->ScenarioID = 1;
    gScenario->DietType = 1;
    gProject->ProjectID = 1;
}

// The report's own query, prepared once, every row stepped and every column read.
double RawRun(const QString& jetSql)
{
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = dao::TranslateJetSql(jetSql).toUtf8();
    if (sqlite3_prepare_v2(gDB->handle(), sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(gDB->handle()));
    double sum = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            sum += sqlite3_column_bytes(stmt, c);
    sqlite3_finalize(stmt);
    return sum;
}

template <class Layout>
void Run(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(report::Instance<Layout>().Run());
}

template <class Layout>
void FirstPage(benchmark::State& state)
{
    int pages = 0;
    for (auto _ : state) {
        const report::Document doc = report::Paginate(report::Instance<Layout>().Run());
        QImage page = report::RenderPage(doc, 0, 96);
        benchmark::DoNotOptimize(page.bits());
        pages = doc.pageCount();
    }
    state.counters["pages"] = pages;
}

template <class Layout>
void WholeReport(benchmark::State& state)
{
    for (auto _ : state) {
        const report::Document doc = report::Paginate(report::Instance<Layout>().Run());
        QPicture picture;
        QPainter painter(&picture);
        for (int p = 0; p < doc.pageCount(); ++p)
            report::PaintPage(doc, p, painter, 1.0);
        painter.end();
        benchmark::DoNotOptimize(picture.size());
    }
}

template <class Layout>
void RawSql(benchmark::State& state, const QString& dataControl, bool sub = false)
{
    Layout& layout = report::Instance<Layout>();
    layout.Run();
    QString source = layout.DataControlNamed(dataControl).RecordSource();
    if (sub)
        source = layout.Controls(QStringLiteral("srptDietItems")).subReport->DataControlNamed(QStringLiteral("dcDI")).RecordSource();
    for (auto _ : state)
        benchmark::DoNotOptimize(RawRun(source));
}

void BM_Calc_Run(benchmark::State& s) { Run<yk_calc>(s); }
void BM_Calc_FirstPage(benchmark::State& s) { FirstPage<yk_calc>(s); }
void BM_Calc_Whole(benchmark::State& s) { WholeReport<yk_calc>(s); }
void BM_Calc_RawSql(benchmark::State& s) { RawSql<yk_calc>(s, QStringLiteral("dcScenario")); }
BENCHMARK(BM_Calc_Run)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calc_FirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calc_Whole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calc_RawSql)->Unit(benchmark::kMillisecond);

void BM_Diet_Run(benchmark::State& s) { Run<yk_Diet>(s); }
void BM_Diet_FirstPage(benchmark::State& s) { FirstPage<yk_Diet>(s); }
void BM_Diet_Whole(benchmark::State& s) { WholeReport<yk_Diet>(s); }
void BM_Diet_RawSql_Items(benchmark::State& s) { RawSql<yk_Diet>(s, QStringLiteral("dcScenario"), true); }
BENCHMARK(BM_Diet_Run)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Diet_FirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Diet_Whole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Diet_RawSql_Items)->Unit(benchmark::kMillisecond);

void BM_Summary_Run(benchmark::State& s) { Run<ProjectSummary>(s); }
void BM_Summary_FirstPage(benchmark::State& s) { FirstPage<ProjectSummary>(s); }
void BM_Summary_Whole(benchmark::State& s) { WholeReport<ProjectSummary>(s); }
void BM_Summary_RawSql(benchmark::State& s) { RawSql<ProjectSummary>(s, QStringLiteral("dcProjectSummary")); }
BENCHMARK(BM_Summary_Run)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Summary_FirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Summary_Whole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Summary_RawSql)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunHeadless("bench_reports", argc, argv, SetUpDatabase, benchsupport::CloseDatabase);
}
