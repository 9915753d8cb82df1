// The database layer against the raw SQLite C API on the same file, in the same run:
// reading 50,000 rows through a dynaset and a snapshot, positioning on a key with FindFirst (in
// rows already read, and the whole open-and-find path),
// single-value lookups, and the cost of a repeated statement text.
#include "platform/dao/Database.h"
#include "platform/runtime/Variant.h"

#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kRows = 50000;
const char* const kSelect = "SELECT ID, Name, Value, Code FROM tblBench";

// One database for the whole run: 50,000 rows of a key, a text, a REAL and an INTEGER.
struct BenchDatabase {
    QTemporaryDir dir;
    QString path;
    std::shared_ptr<dao::Database> db;

    BenchDatabase()
    {
        path = dir.filePath(QStringLiteral("bench.db"));
        sqlite3* raw = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_exec(raw,
                     "PRAGMA journal_mode=WAL;"
                     "CREATE TABLE tblBench (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE,"
                     " Value REAL, Code INTEGER);"
                     "BEGIN;",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(raw, "INSERT INTO tblBench (Name, Value, Code) VALUES (?, ?, ?)", -1, &insert, nullptr);
        for (int i = 1; i <= kRows; ++i) {
            const QByteArray name = QStringLiteral("Species number %1").arg(i).toUtf8();
            sqlite3_bind_text(insert, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 2, i * 0.25);
            sqlite3_bind_int(insert, 3, i % 97);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        db = dao::Database::Open(path);
    }
};

BenchDatabase& Bench()
{
    static BenchDatabase b;
    return b;
}

// A key spread over the table, different on every call.
int NextKey(int& k)
{
    k = (k * 7919 + 13) % kRows;
    return k + 1;
}

// Raw: every row read into the program's own types (a key, a QString, a double, an int).
void RawRead(benchmark::State& state)
{
    sqlite3* h = Bench().db->handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, kSelect, -1, &st, nullptr);
    for (auto _ : state) {
        double sum = 0;
        qsizetype chars = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            sum += double(sqlite3_column_int64(st, 0));
            const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                                   sqlite3_column_bytes(st, 1));
            chars += name.size();
            sum += sqlite3_column_double(st, 2) + sqlite3_column_int(st, 3);
        }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
    sqlite3_finalize(st);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The layer: open the recordset, walk it with MoveNext, read every field of every row.
void DaoRead(benchmark::State& state, dao::RecordsetType type, bool byName)
{
    auto& db = *Bench().db;
    for (auto _ : state) {
        auto rs = db.OpenRecordset(kSelect, type);
        double sum = 0;
        qsizetype chars = 0;
        while (!rs->EOF_()) {
            if (byName) {
                sum += rs->Fields(QStringLiteral("ID")).Value().rawInt();
                chars += rs->Fields(QStringLiteral("Name")).Value().rawString().size();
                sum += rs->Fields(QStringLiteral("Value")).Value().rawDouble();
                sum += rs->Fields(QStringLiteral("Code")).Value().rawInt();
            } else {
                sum += rs->Fields(0).Value().rawInt();
                chars += rs->Fields(1).Value().rawString().size();
                sum += rs->Fields(2).Value().rawDouble() + rs->Fields(3).Value().rawInt();
            }
            rs->MoveNext();
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_Read_Raw(benchmark::State& state) { RawRead(state); }
void BM_Read_Dynaset(benchmark::State& state) { DaoRead(state, dao::RecordsetType::Dynaset, false); }
void BM_Read_Snapshot(benchmark::State& state) { DaoRead(state, dao::RecordsetType::Snapshot, false); }
void BM_Read_DynasetByName(benchmark::State& state) { DaoRead(state, dao::RecordsetType::Dynaset, true); }

// Positioning on a key in rows already read: raw looks the key up in a hash of the rows it read
// into its own types; the layer finds it in the open list (FindFirst "ID = n").
void BM_FindKey_RawInMemory(benchmark::State& state)
{
    struct Row {
        int id;
        QString name;
        double value;
        int code;
    };
    std::vector<Row> rows;
    QHash<int, int> byKey;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(Bench().db->handle(), kSelect, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        byKey.insert(sqlite3_column_int(st, 0), int(rows.size()));
        rows.push_back({sqlite3_column_int(st, 0),
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))),
                        sqlite3_column_double(st, 2), sqlite3_column_int(st, 3)});
    }
    sqlite3_finalize(st);
    int k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rows[size_t(byKey.value(NextKey(k)))].code);
}

// The whole open-and-find path: raw is an indexed SELECT of that row; the layer opens the list
// and finds the row in it (the rows before the match are read: its position is known).
void BM_OpenAndFind_Layer(benchmark::State& state)
{
    auto& db = *Bench().db;
    int k = 0;
    for (auto _ : state) {
        auto rs = db.OpenRecordset(kSelect);
        rs->FindFirst(QStringLiteral("ID = %1").arg(NextKey(k)));
        benchmark::DoNotOptimize(rs->Fields(3).Value().rawInt());
    }
}

void BM_FindKey_Raw(benchmark::State& state)
{
    sqlite3* h = Bench().db->handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT ID, Name, Value, Code FROM tblBench WHERE ID = ?", -1, &st, nullptr);
    int k = 0;
    for (auto _ : state) {
        sqlite3_bind_int(st, 1, NextKey(k));
        if (sqlite3_step(st) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_int(st, 3));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

void BM_FindKey_FindFirst(benchmark::State& state)
{
    auto rs = Bench().db->OpenRecordset(kSelect);
    int k = 0;
    for (auto _ : state) {
        rs->FindFirst(QStringLiteral("ID = %1").arg(NextKey(k)));
        benchmark::DoNotOptimize(rs->Fields(3).Value().rawInt());
    }
}

// One value by key, the shape of every Lookup call.
void BM_Lookup_Raw(benchmark::State& state)
{
    sqlite3* h = Bench().db->handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT Name FROM tblBench WHERE ID = ? ORDER BY ID LIMIT 1", -1, &st, nullptr);
    int k = 0;
    for (auto _ : state) {
        sqlite3_bind_int(st, 1, NextKey(k));
        QString name;
        if (sqlite3_step(st) == SQLITE_ROW)
            name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0));
        sqlite3_reset(st);
        benchmark::DoNotOptimize(name);
    }
    sqlite3_finalize(st);
}

void BM_Lookup_Bound(benchmark::State& state)
{
    auto& db = *Bench().db;
    int k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            db.LookupValue(QStringLiteral("tblBench"), QStringLiteral("Name"), QStringLiteral("ID = ?"),
                           {vb::Variant(int32_t(NextKey(k)))}));
}

// A key spliced into the text: a new statement every call, for SQLite as for the layer.
void BM_Lookup_RawSpliced(benchmark::State& state)
{
    sqlite3* h = Bench().db->handle();
    int k = 0;
    for (auto _ : state) {
        const QByteArray sql =
            QStringLiteral("SELECT Name FROM tblBench WHERE ID = %1 ORDER BY ID LIMIT 1").arg(NextKey(k)).toUtf8();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &st, nullptr);
        QString name;
        if (sqlite3_step(st) == SQLITE_ROW)
            name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0));
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(name);
    }
}

void BM_Lookup_Spliced(benchmark::State& state)
{
    auto& db = *Bench().db;
    int k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(db.LookupValue(QStringLiteral("tblBench"), QStringLiteral("Name"),
                                                QStringLiteral("ID = %1").arg(NextKey(k))));
}

// A repeated statement text is translated once: the second and later calls are a cache hit.
void BM_Translate_Repeated(benchmark::State& state)
{
    const QString sql = QStringLiteral(
        "SELECT DISTINCTROW tblAE.ConsumerName & ' eating ' & tblAE.Mean AS Label FROM tblAE "
        "WHERE tblAE!IsModel = True AND tblAE.Name LIKE '*duck*' ORDER BY tblAE!ConsumerName");
    for (auto _ : state)
        benchmark::DoNotOptimize(dao::TranslateJetSql(sql));
}

void BM_Translate_New(benchmark::State& state)
{
    int k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(dao::TranslateJetSql(
            QStringLiteral("SELECT DISTINCTROW tblAE.ConsumerName & ' eating ' & tblAE.Mean AS Label FROM tblAE "
                           "WHERE tblAE!IsModel = True AND tblAE.AEID = %1 ORDER BY tblAE!ConsumerName")
                .arg(++k)));
}

} // namespace

BENCHMARK(BM_Read_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read_Dynaset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read_Snapshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read_DynasetByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindKey_RawInMemory);
BENCHMARK(BM_FindKey_FindFirst);
BENCHMARK(BM_FindKey_Raw);
BENCHMARK(BM_OpenAndFind_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lookup_Raw);
BENCHMARK(BM_Lookup_Bound);
BENCHMARK(BM_Lookup_RawSpliced);
BENCHMARK(BM_Lookup_Spliced);
BENCHMARK(BM_Translate_Repeated);
BENCHMARK(BM_Translate_New);

BENCHMARK_MAIN();
