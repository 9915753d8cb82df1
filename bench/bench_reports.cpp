// Laying out the reports of large scenarios and projects: the calculations and diet reports of a
// scenario with 1,000 and with 10,000 diet items, and the project summary of a project with 1,000
// and with 10,000 linked scenarios. For each: the run (start code and rows), the first page (run,
// page 1 laid out and drawn), the first page shown in Qt's preview (the same with the preview
// window built and page 1 drawn into it), the whole report (every page laid out and drawn, as the
// preview draws them once the last page is known), beside the raw SQL of the report's own query.
// Goal: first page <= 200 ms and the whole calculations report <= 1 s at 10,000 items, growing
// linearly from 1,000.
#include "app/Globals.h"
#include "bench/BenchSupport.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/Form.h"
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
#include <QPointer>
#include <QPrintPreviewDialog>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 1000;
constexpr int kLinks = 1000;
constexpr int kManyItems = 10000;   // of scenario 2
constexpr int kManyLinks = 10000;   // of project 2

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
    // Scenario 2 with 10,000 items like scenario 1's; scenarios up to 10,000, all linked to project 2.
    const std::string many = std::to_string(kManyItems);
    const std::string links = std::to_string(kManyLinks);
    sql += "INSERT INTO tblScenario (ScenarioID, Scenario_Type, Scenario_FileName, Scenario_LastSaved, Scenario_Identifier_1,"
           " Comments) WITH RECURSIVE n(i) AS (SELECT " + std::to_string(kLinks + 1) + " UNION ALL SELECT i + 1 FROM n WHERE i < " +
           links + ") SELECT i, 'Wildlife', 'S' || i || '.TOV', '2024-03-05', 'American Robin', 'Robins of field ' || i ||"
           " ' in spring and summer' FROM n;"
           "INSERT INTO tblProject (ProjectID, Name, FileName, LastSaved) VALUES (2, 'Bigger', 'Bigger.PEV', '2024-03-05');"
           "INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) SELECT 2, ScenarioID FROM tblScenario;"
           "INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, AdjustedRate) VALUES (2, 3, 2770.685);"
           "INSERT INTO tblWildlife (ScenarioID, DietType, DietID, Common, DietDataSourceID) VALUES (2, 1, 2, 'Robin', 1);"
           "INSERT INTO tblWildlifeDiet (DietID, ScenarioID, ReferenceID, CollectionNotes) VALUES (2, 2, 1, 'Stomachs');"
           "INSERT INTO tblWildlifeDietItems (ScenarioID, DietItemID, DietID, Name, Wet_Proportion, Dry_Proportion,"
           " WaterConversionID, WaterPercent, WaterPercentDS, AEID, GrossEnergyID, TrophicLevel, KingdomID, FamilyID,"
           " Comments, DataSourceID) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + many +
           ") SELECT 2, i, 2, 'Item ' || i, 0.0001, 0.0001, 1 + i % 50, 70.0, 1, 1 + i % 50, 1 + i % 50, 2.5, 1 + i % 50,"
           " 1 + i % 50, 'Collected in the field', 1 FROM n;";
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

// The scenario (1: 1,000 items, 2: 10,000) or project (1: 1,000 links, 2: 10,000) of the size asked.
void UseSize(const benchmark::State& state)
{
    const bool many = state.range(0) > kItems;
    gScenario->ScenarioID = many ? 2 : 1;
    gProject->ProjectID = many ? 2 : 1;
}

template <class Layout>
void Run(benchmark::State& state)
{
    UseSize(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(report::Instance<Layout>().Run());
}

// What a preview waits for before it can draw page 1: the run, page 1 laid out (the bands after
// it not yet), page 1 drawn.
template <class Layout>
void FirstPage(benchmark::State& state)
{
    UseSize(state);
    for (auto _ : state) {
        auto run = report::Instance<Layout>().Run();
        report::Pagination pages(run, report::PageGeometry::Letter(run->landscape));
        pages.layOutTo(0);
        QImage page = report::RenderPage(pages.document(), 0, 96);
        benchmark::DoNotOptimize(page.bits());
    }
}

// The report shown in Qt's preview without waiting: the preview window built and shown with page
// 1 drawn into it; the rest is laid out later, while the program is idle.
template <class Layout>
void FirstPageInPreview(benchmark::State& state)
{
    UseSize(state);
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        report::Show(report::Instance<Layout>(), forms::vbModeless);
        state.PauseTiming();
        std::vector<QPointer<QWidget>> previews;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog*>(w))
                previews.emplace_back(w);
        for (const QPointer<QWidget>& w : previews)
            delete w.data();
        state.ResumeTiming();
    }
}

template <class Layout>
void WholeReport(benchmark::State& state)
{
    UseSize(state);
    int pages = 0;
    for (auto _ : state) {
        const report::Document doc = report::Paginate(report::Instance<Layout>().Run());
        // Each page recorded into a picture of its own and every picture kept, as Qt's preview
        // records the pages it is given.
        std::vector<QPicture> pictures(static_cast<size_t>(doc.pageCount()));
        for (int p = 0; p < doc.pageCount(); ++p) {
            QPainter painter(&pictures[static_cast<size_t>(p)]);
            report::PaintPage(doc, p, painter, 1.0);
        }
        benchmark::DoNotOptimize(pictures.back().size());
        pages = doc.pageCount();
    }
    state.counters["pages"] = pages;
}

template <class Layout>
void RawSql(benchmark::State& state, const QString& dataControl, bool sub = false)
{
    UseSize(state);
    Layout& layout = report::Instance<Layout>();
    layout.Run();
    QString source = layout.DataControlNamed(dataControl).RecordSource();
    if (sub)
        source = layout.Controls(QStringLiteral("srptDietItems")).subReport->DataControlNamed(QStringLiteral("dcDI")).RecordSource();
    for (auto _ : state)
        benchmark::DoNotOptimize(RawRun(source));
}

#define REPORT_BENCH(name) BENCHMARK(name)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)

void BM_Calc_Run(benchmark::State& s) { Run<yk_calc>(s); }
void BM_Calc_FirstPage(benchmark::State& s) { FirstPage<yk_calc>(s); }
void BM_Calc_FirstPageInPreview(benchmark::State& s) { FirstPageInPreview<yk_calc>(s); }
void BM_Calc_Whole(benchmark::State& s) { WholeReport<yk_calc>(s); }
void BM_Calc_RawSql(benchmark::State& s) { RawSql<yk_calc>(s, QStringLiteral("dcScenario")); }
REPORT_BENCH(BM_Calc_Run);
REPORT_BENCH(BM_Calc_FirstPage);
REPORT_BENCH(BM_Calc_FirstPageInPreview);
REPORT_BENCH(BM_Calc_Whole);
REPORT_BENCH(BM_Calc_RawSql);

void BM_Diet_Run(benchmark::State& s) { Run<yk_Diet>(s); }
void BM_Diet_FirstPage(benchmark::State& s) { FirstPage<yk_Diet>(s); }
void BM_Diet_FirstPageInPreview(benchmark::State& s) { FirstPageInPreview<yk_Diet>(s); }
void BM_Diet_Whole(benchmark::State& s) { WholeReport<yk_Diet>(s); }
void BM_Diet_RawSql_Items(benchmark::State& s) { RawSql<yk_Diet>(s, QStringLiteral("dcScenario"), true); }
REPORT_BENCH(BM_Diet_Run);
REPORT_BENCH(BM_Diet_FirstPage);
REPORT_BENCH(BM_Diet_FirstPageInPreview);
REPORT_BENCH(BM_Diet_Whole);
REPORT_BENCH(BM_Diet_RawSql_Items);

void BM_Summary_Run(benchmark::State& s) { Run<ProjectSummary>(s); }
void BM_Summary_FirstPage(benchmark::State& s) { FirstPage<ProjectSummary>(s); }
void BM_Summary_FirstPageInPreview(benchmark::State& s) { FirstPageInPreview<ProjectSummary>(s); }
void BM_Summary_Whole(benchmark::State& s) { WholeReport<ProjectSummary>(s); }
void BM_Summary_RawSql(benchmark::State& s) { RawSql<ProjectSummary>(s, QStringLiteral("dcProjectSummary")); }
REPORT_BENCH(BM_Summary_Run);
REPORT_BENCH(BM_Summary_FirstPage);
REPORT_BENCH(BM_Summary_FirstPageInPreview);
REPORT_BENCH(BM_Summary_Whole);
REPORT_BENCH(BM_Summary_RawSql);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunHeadless("bench_reports", argc, argv, SetUpDatabase, benchsupport::CloseDatabase);
}
