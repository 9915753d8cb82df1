// The data grid over 50 and over 50,000 rows, ordered by a text column as the windows order their
// lists: binding a refreshed data control and painting the first screen (should not grow with the
// number of rows), the whole open with the query beside raw SQLite reading the same rows in the
// same order, paging and jumping through the list, moving the current row, and Ctrl+End in a
// list of 100,000 rows beside the raw statements of its last page.
#include "platform/forms/DataControl.h"
#include "bench/BenchSupport.h"
#include "platform/forms/Grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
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
BENCHMARK(BM_GridOpenWithQuery)->Arg(50)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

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


// The end of a long list: Ctrl+End in a grid over a list of `rows` rows just opened (its first
// page shown), which shows the list's last row and makes it current, the paint included. Beside
// it, in the same iteration, the raw statements a plain program would run for the same screen:
// the last page (the order reversed, 256 rows, into QStrings) and the count that places it in
// the scroll bar; and the raw first page, as the list's opening reads it. Argument 2: the list
// in the order of its index (1) or in an order SQLite sorts itself (0, by the Latin name).
// Reported under "end", "last_page", "count" and "first_page" (thread CPU, ms per iteration),
// with the ratio of the key to the raw last page and count; "key" is the key without the paint,
// "open" the grid's opening (its first page read and painted) and "ratio_open" the key, painted,
// to the opening. Both paint into one picture kept for the run, as the screen's is.
const char* const kUnindexed = "Select * from tstSpecies Order By Latin";

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// `sql` stepped for at most `limit` rows, each read into the program's own types.
size_t RawRows(sqlite3* db, const char* sql, int limit)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    size_t chars = 0;
    for (int row = 0; row < limit && sqlite3_step(st) == SQLITE_ROW; ++row)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            chars += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                       sqlite3_column_bytes(st, c)).size();
    sqlite3_finalize(st);
    return chars;
}

void BM_GridCtrlEnd(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const bool indexed = state.range(1) != 0;
    const QString sql = QString::fromLatin1(indexed ? kOrdered : kUnindexed);
    const QString order = indexed ? QStringLiteral("Common") : QStringLiteral("Latin");
    const QByteArray lastPage = QStringLiteral("SELECT * FROM tstSpecies ORDER BY %1 DESC, SpeciesID DESC LIMIT 256").arg(order).toUtf8();
    const QByteArray firstPage = QStringLiteral("SELECT * FROM tstSpecies ORDER BY %1, SpeciesID LIMIT 256").arg(order).toUtf8();
    const QByteArray path = databaseWithRows(rows).toUtf8();
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Painted as on the screen, into a picture kept from one paint to the next: a new one for each
    // paint (grab) cost more in its first writes than the grid's drawing.
    QPixmap canvas(700, 400);
    canvas.fill(Qt::white);
    double open = 0, end = 0, key = 0, last = 0, count = 0, first = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto dc = std::make_unique<forms::DataControl>();
        dc->setDatabaseName(databaseWithRows(rows));
        dc->setRecordSource(sql);
        const double opening = ThreadCpuMs();
        dc->Refresh();
        auto grid = std::make_unique<forms::Grid>();
        grid->resize(canvas.size());
        addColumns(*grid);
        grid->setDataSource(dc.get());
        grid->render(&canvas);
        open += ThreadCpuMs() - opening;
        state.ResumeTiming();
        const double start = ThreadCpuMs();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::sendEvent(grid->view(), &press);
        const double moved = ThreadCpuMs();
        grid->render(&canvas);
        const double shown = ThreadCpuMs();
        key += moved - start;
        benchmark::DoNotOptimize(RawRows(raw, lastPage.constData(), 256));
        const double lastRead = ThreadCpuMs();
        benchmark::DoNotOptimize(RawRows(raw, "SELECT count(*) FROM tstSpecies", 1));
        const double counted = ThreadCpuMs();
        benchmark::DoNotOptimize(RawRows(raw, firstPage.constData(), 256));
        first += ThreadCpuMs() - counted;
        count += counted - lastRead;
        last += lastRead - shown;
        end += shown - start;
        if (grid->CurrentRow() != rows - 1)
            state.SkipWithError("Ctrl+End did not reach the last row");
        state.PauseTiming();
        grid.reset();
        dc.reset();
        state.ResumeTiming();
    }
    sqlite3_close(raw);
    const double n = double(state.iterations());
    state.counters["open"] = open / n;
    state.counters["end"] = end / n;
    state.counters["key"] = key / n;
    state.counters["last_page"] = last / n;
    state.counters["count"] = count / n;
    state.counters["first_page"] = first / n;
    state.counters["ratio_last_page"] = last > 0 ? end / last : 0;
    state.counters["ratio_last_page_and_count"] = last + count > 0 ? end / (last + count) : 0;
    state.counters["ratio_open"] = open > 0 ? end / open : 0;
}
BENCHMARK(BM_GridCtrlEnd)->Args({100000, 1})->Args({100000, 0})->Unit(benchmark::kMillisecond);

// The data layer's part of the same: the list just opened reads its last row (apart), beside the
// raw last page and count as above.
void BM_ListReadLastRow(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const bool indexed = state.range(1) != 0;
    const QString order = indexed ? QStringLiteral("Common") : QStringLiteral("Latin");
    const QByteArray lastPage = QStringLiteral("SELECT * FROM tstSpecies ORDER BY %1 DESC, SpeciesID DESC LIMIT 256").arg(order).toUtf8();
    const QByteArray path = databaseWithRows(rows).toUtf8();
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    auto dc = std::make_unique<forms::DataControl>();
    dc->setDatabaseName(databaseWithRows(rows));
    dc->setRecordSource(QString::fromLatin1(indexed ? kOrdered : kUnindexed));
    double read = 0, last = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dc->Refresh();
        state.ResumeTiming();
        const double start = ThreadCpuMs();
        benchmark::DoNotOptimize(dc->Recordset().dao()->ReadLastRow());
        const double done = ThreadCpuMs();
        benchmark::DoNotOptimize(RawRows(raw, lastPage.constData(), 256));
        benchmark::DoNotOptimize(RawRows(raw, "SELECT count(*) FROM tstSpecies", 1));
        last += ThreadCpuMs() - done;
        read += done - start;
    }
    sqlite3_close(raw);
    const double n = double(state.iterations());
    state.counters["read_last_row"] = read / n;
    state.counters["last_page_and_count"] = last / n;
    state.counters["ratio"] = last > 0 ? read / last : 0;
}
BENCHMARK(BM_ListReadLastRow)->Args({100000, 1})->Args({100000, 0})->Unit(benchmark::kMillisecond);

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
