// The first list opened after start with 100,000 projects, and a write with the project list
// open: the project list shows its first rows as at start-up (its statement still being read),
// then the exposure-factor list opens from the menu, or one row is written. Beside them, the raw
// SQLite statements of the same work on the same connection: the list's statement read whole (it
// has a handful of rows in the sample data) and the same UPDATE. Memory is the growth of the
// resident set over the timed step, the largest of the repetitions.
//
//   bench_firstlist --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include "app/Globals.h"
#include "bench/BenchSupport.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "projects/frmProjectList.h"
#include "refdata/frmSelect_AE.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <string>

namespace {

constexpr int kProjects = 100000;

using benchsupport::Exec;
using benchsupport::RawStatement;
using benchsupport::ResidentMiB;

// The sample data and 100,000 projects as the start-up bench makes them.
void Fill(sqlite3* db)
{
    Exec(db, benchsupport::ReadFile(TOV_SAMPLE_SQL));
    benchsupport::InsertProjects(db, kProjects);
}

// Windows closed and deleted, and every posted event delivered, as the event loop does.
void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The project list shown with its first rows read, its statement open, as after a start.
void ShowProjectListAsAtStart()
{
    auto& list = forms::Default<frmProjectList>();
    if (!list.isLoaded()) {
        list.Show();
    } else if (auto* dc = qobject_cast<forms::DataControl*>(forms::FindControl(list.widget(), QStringLiteral("dcMain")))) {
        dc->Refresh();
    }
    Settle();
}

void CloseOthers()
{
    if (auto& ae = forms::Default<frmSelect_AE>(); ae.isLoaded())
        ae.Unload();
    Settle();
}

void BM_FirstList_ExposureFactorList(benchmark::State& state)
{
    double growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CloseOthers();
        ShowProjectListAsAtStart();
        const double before = ResidentMiB();
        state.ResumeTiming();
        forms::Default<frmSelect_AE>().ShowForBrowsing();
        state.PauseTiming();
        growth = std::max(growth, ResidentMiB() - before);
        state.ResumeTiming();
    }
    CloseOthers();
    state.counters["rss_growth_MiB"] = growth;
}
BENCHMARK(BM_FirstList_ExposureFactorList)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_FirstList_ExposureFactorList_RawSql(benchmark::State& state)
{
    RawStatement raw("SELECT * FROM tblAE ORDER BY ConsumerName");
    for (auto _ : state)
        benchmark::DoNotOptimize(raw.Run());
}
BENCHMARK(BM_FirstList_ExposureFactorList_RawSql)->Unit(benchmark::kMillisecond);

void BM_WriteBesideProjectList(benchmark::State& state)
{
    double growth = 0;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ShowProjectListAsAtStart();
        const double before = ResidentMiB();
        state.ResumeTiming();
        gDB->Execute(QStringLiteral("UPDATE tblUser SET PathProject = ? WHERE UserID = 1"),
                     {vb::Variant(QStringLiteral("/tmp/p%1").arg(++n))});
        state.PauseTiming();
        growth = std::max(growth, ResidentMiB() - before);
        state.ResumeTiming();
    }
    state.counters["rss_growth_MiB"] = growth;
}
BENCHMARK(BM_WriteBesideProjectList)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_WriteBesideProjectList_RawSql(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state) {
        const std::string sql = "UPDATE tblUser SET PathProject = '/tmp/r" + std::to_string(++n) + "' WHERE UserID = 1";
        Exec(gDB->handle(), sql);
    }
}
BENCHMARK(BM_WriteBesideProjectList_RawSql)->Iterations(20)->Unit(benchmark::kMillisecond);

// What the project list reads at start: its first page.
void BM_ProjectList_FirstPage_RawSql(benchmark::State& state)
{
    RawStatement raw("SELECT * FROM tblProject ORDER BY Name");
    for (auto _ : state)
        benchmark::DoNotOptimize(raw.Run(256));
}
BENCHMARK(BM_ProjectList_FirstPage_RawSql)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunHeadless(
        "bench_firstlist", argc, argv,
        [] {
            benchsupport::OpenDatabase(Fill, {.connect = true, .user = true, .scenario = true, .project = true});
            Exec(gDB->handle(), "INSERT INTO tblUser (UserID, User) SELECT 1, 'bench' WHERE NOT EXISTS "
                                "(SELECT 1 FROM tblUser WHERE UserID = 1)");
        },
        benchsupport::CloseDatabase);
}
