// The data grid over 50 and over 50,000 rows, ordered by a text column as the windows order their
// lists: binding a refreshed data control and painting the first screen (should not grow with the
// number of rows), the whole open with the query beside raw SQLite reading the same rows in the
// same order, paging and jumping through the list, and moving the current row.
#include "platform/forms/DataControl.h"
#include "bench/BenchSupport.h"
#include "platform/forms/Grid.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// The list as a window orders it: by a text column.
const char* const kOrdered = "Select * from tstSpecies Order By Common";

// One database file per row count, made once with SQLite itself.
QString databaseWithRows(int rows)
{
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    auto it = made.find(rows);
    if (it != made.end())
        return it->second;
    const QString path = dir.filePath(QStringLiteral("grid%1.db").arg(rows));
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot create the bench database");
    const QString sql = QStringLiteral(
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE tstSpecies (SpeciesID INTEGER PRIMARY KEY AUTOINCREMENT, Common TEXT COLLATE NOCASE,"
        " Latin TEXT COLLATE NOCASE, Weight REAL, TaxonID INTEGER DEFAULT 0) STRICT;"
        "CREATE INDEX idxSpecies_Common ON tstSpecies (Common);"     // as the program's schema has
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
        " INSERT INTO tstSpecies (Common, Latin, Weight, TaxonID)"
        " SELECT 'Species ' || ((i * 7919) % 100003), 'Genus species' || i, i / 7.0, i % 3 FROM n;").arg(rows);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("cannot fill the bench database");
    return made.emplace(rows, path).first->second;
}

std::unique_ptr<forms::DataControl> refreshedControl(int rows)
{
    auto dc = std::make_unique<forms::DataControl>();
    dc->setDatabaseName(databaseWithRows(rows));
    dc->setRecordSource(QString::fromLatin1(kOrdered));
    dc->Refresh();
    return dc;
}

void addColumns(forms::Grid& grid)
{
    grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"), 2000);
    grid.AddColumn(QStringLiteral("Scientific Name"), QStringLiteral("Latin"), 2400);
    grid.AddColumn(QStringLiteral("Weight"), QStringLiteral("Weight"), 1200, QStringLiteral("#,##0.000"));
}

// Binding and the first paint: the grid's own cost of opening a list.
void BM_GridOpen(benchmark::State& state)
{
    auto dc = refreshedControl(int(state.range(0)));
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        forms::Grid grid;
        grid.resize(700, 400);
        addColumns(grid);
        grid.setDataSource(dc.get());
        benchmark::DoNotOptimize(grid.grab());
    }
}
BENCHMARK(BM_GridOpen)->Arg(50)->Arg(50000)->Unit(benchmark::kMillisecond);

// The whole open as a window does it: run the query, bind, paint.
void BM_GridOpenWithQuery(benchmark::State& state)
{
    databaseWithRows(int(state.range(0)));
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        auto dc = refreshedControl(int(state.range(0)));
        forms::Grid grid;
        grid.resize(700, 400);
        addColumns(grid);
        grid.setDataSource(dc.get());
        benchmark::DoNotOptimize(grid.grab());
    }
}
BENCHMARK(BM_GridOpenWithQuery)->Arg(50)->Arg(50000)->Unit(benchmark::kMillisecond);

// The same, then every row of the list read (the grid reads the rest while the program is idle;
// here at once).
void BM_GridOpenWholeList(benchmark::State& state)
{
    databaseWithRows(int(state.range(0)));
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        auto dc = refreshedControl(int(state.range(0)));
        forms::Grid grid;
        grid.resize(700, 400);
        addColumns(grid);
        grid.setDataSource(dc.get());
        benchmark::DoNotOptimize(grid.grab());
        benchmark::DoNotOptimize(grid.Rows());
    }
}
BENCHMARK(BM_GridOpenWholeList)->Arg(50)->Arg(50000)->Unit(benchmark::kMillisecond);

// Raw SQLite on the same statement: `limit` rows (the first page the grid opens with: 256) or
// every row, each read into the program's own types (texts as QString).
void RawOrderedRead(benchmark::State& state, int limit)
{
    const QByteArray path = databaseWithRows(int(state.range(0))).toUtf8();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);   // as the layer's
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM tstSpecies ORDER BY Common", -1, &st, nullptr);
        qsizetype chars = 0;
        double sum = 0;
        for (int row = 0; row < limit && sqlite3_step(st) == SQLITE_ROW; ++row) {
            sum += double(sqlite3_column_int64(st, 0)) + sqlite3_column_double(st, 3) + sqlite3_column_int(st, 4);
            for (int c : {1, 2})
                chars += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                           sqlite3_column_bytes(st, c)).size();
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
    sqlite3_close(db);
}
void BM_RawFirstPage(benchmark::State& state) { RawOrderedRead(state, 256); }
void BM_RawWholeList(benchmark::State& state) { RawOrderedRead(state, 1 << 30); }
BENCHMARK(BM_RawFirstPage)->Arg(50)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWholeList)->Arg(50)->Arg(50000)->Unit(benchmark::kMillisecond);

// A grid bound to `dc` with the usual columns, laid out as a window shows it.
std::unique_ptr<forms::Grid> shownGrid(forms::DataControl& dc)
{
    auto grid = std::make_unique<forms::Grid>();
    grid->resize(700, 400);
    addColumns(*grid);
    grid->setDataSource(&dc);
    benchmark::DoNotOptimize(grid->grab());
    return grid;
}

// Paging down the list as the user does, a page at a time and painting each; at the end of
// the list it starts again at the top. Fifty pages per iteration.
void BM_GridScrollPages(benchmark::State& state)
{
    auto dc = refreshedControl(int(state.range(0)));
    auto grid = shownGrid(*dc);
    QScrollBar* bar = grid->view()->verticalScrollBar();
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        for (int page = 0; page < 50; ++page) {
            bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
            benchmark::DoNotOptimize(grid->grab());
        }
    }
    state.counters["pages"] = benchmark::Counter(50.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GridScrollPages)->Arg(50)->Arg(50000)->Unit(benchmark::kMillisecond);

// Dragging the scroll box from the top to the bottom of the list in fifty jumps, painting the
// rows shown at each: every jump lands on rows never read before.
void BM_GridScrollThrough(benchmark::State& state)
{
    auto dc = refreshedControl(int(state.range(0)));
    auto grid = shownGrid(*dc);
    QScrollBar* bar = grid->view()->verticalScrollBar();
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        for (int step = 0; step < 50; ++step) {
            bar->setValue(int(qint64(bar->maximum()) * step / 49));
            benchmark::DoNotOptimize(grid->grab());
        }
    }
}
BENCHMARK(BM_GridScrollThrough)->Arg(50)->Arg(50000)->Unit(benchmark::kMillisecond);

// Moving the current row (a click on a row, as the user picks one): the data control moves
// and the grid shows it.
void BM_GridMoveCurrentRow(benchmark::State& state)
{
    auto dc = refreshedControl(int(state.range(0)));
    auto grid = shownGrid(*dc);
    const int rows = grid->Rows();
    int row = 0;
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        row = (row + 97) % rows;
        grid->setCurrentRow(row);
        benchmark::DoNotOptimize(grid->grab());
    }
}
BENCHMARK(BM_GridMoveCurrentRow)->Arg(50)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
