// The exposure-factor lists over 100,000 rows each and the classification picker and search
// over a taxonomy of 100,000 families: opening each window, a filter change and a sort click,
// beside the raw SQLite statements of the same lists stepped through every row. Goal: open
// <= 100 ms, a filter change <= 100 ms, within 2x of the raw query.
#include "app/Globals.h"
#include "bench/BenchSupport.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/GridCombo.h"
#include "refdata/frmFind_Classification.h"
#include "refdata/frmSelect_AE.h"
#include "refdata/frmSelect_Classification.h"
#include "refdata/frmSelect_GE.h"
#include "refdata/frmSelect_IntakeModel.h"
#include "refdata/frmSelect_TrophicLevel.h"
#include "refdata/frmSelect_WaterConversion.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 100000;

using benchsupport::Exec;
using benchsupport::RawStatement;

std::string Numbers() { return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kRows) + ") "; }

// 100,000 rows in each exposure-factor table, spread over 1,000 families of a taxonomy of
// 100,000 families (10 kingdoms, 100 subkingdoms, 1,000 phyla, 10,000 classes and orders); a
// scenario item classified to family 7.
void FillDatabase(sqlite3* db)
{
    const std::string taxon = " 1 + i % 10, 1 + i % 100, 1 + i % 1000, 1 + i % 10000, 1 + i % 10000, 1 + i % 1000 ";
    Exec(db,
         "BEGIN;"
         "INSERT INTO tblLifeStage (LifeStageID, Description) VALUES (7, 'Adult'), (8, 'Larva');"
         "INSERT INTO tblComponent (ComponentID, Description) VALUES (3, 'Seed'), (4, 'Muscle');"
         "INSERT INTO tblHabitatType (HabitatTypeID, Type, Description) VALUES (1, 'Marine', 'Marine'), (2, 'Fresh', 'Fresh');"
         "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title) VALUES"
         " (1, 'Smith, J.', '1990', 'Food habits'), (2, 'Jones, K.', '2004', 'Energy of foods');"
         "INSERT INTO tblIntakeType (IntakeTypeID, Description, IsModel) VALUES (1, 'Inhalation', 1), (3, 'Food', 1);"
         "INSERT INTO tblCategory (CategoryID, Description) VALUES (1, 'Passerines'), (2, 'Rodents'), (3, 'Ducks');"
         "INSERT INTO tblTaxon (TaxonID, Description) VALUES (1, 'Birds'), (2, 'Mammals');"
         "INSERT INTO tblUnits (UnitsID, Description, Factor) VALUES (3, 'kcal/day', NULL), (11, 'g', 1), (13, 'kg', 0.001);"
         + Numbers() + "INSERT INTO tblKingdom (KingdomID, Name) SELECT i, 'Kingdom ' || i FROM n WHERE i <= 10;"
         + Numbers() + "INSERT INTO tblSubkingdom (SubkingdomID, KingdomID, Name) SELECT i, 1 + i % 10, 'Sub ' || i FROM n WHERE i <= 100;"
         + Numbers() + "INSERT INTO tblPhylum (PhylumID, SubkingdomID, Name) SELECT i, 1 + i % 100, 'Phylum ' || i FROM n WHERE i <= 1000;"
         + Numbers() + "INSERT INTO tblClass (ClassID, PhylumID, Name) SELECT i, 1 + i % 1000, 'Class ' || i FROM n WHERE i <= 10000;"
         + Numbers() + "INSERT INTO tblOrder (OrderID, ClassID, Name) SELECT i, i, 'Order ' || i FROM n WHERE i <= 10000;"
         + Numbers() + "INSERT INTO tblFamily (FamilyID, OrderID, Name, Description) SELECT i, 1 + i % 10000,"
           " 'Family ' || ((i * 7919) % 100003), 'idae ' || i FROM n;"
         "INSERT INTO jKingdomLifestage (KingdomID, LifeStageID) VALUES (8, 7), (8, 8);"
         "INSERT INTO jtblKingdomComponent (KingdomID, ComponentID) VALUES (8, 4);"
         + Numbers() + "INSERT INTO tblAE (AEID, ConsumerName, FoodName, Mean, Min, Max, LifestageID, ComponentID, ReferenceID,"
           " KingdomID, SubkingdomID, PhylumID, ClassID, OrderID, FamilyID) SELECT i, 'Consumer ' || ((i * 7919) % 100003),"
           " 'Food ' || i % 977, 40 + i % 50, 30, 90, 7 + i % 2, 3 + i % 2, 1 + i % 3," + taxon + " FROM n;"
         + Numbers() + "INSERT INTO tblGrossEnergy (GrossEnergyID, Item, WET_WT_KCALG, Min_W, Max_W, DRY_WT_KCALG, Min_D, Max_D,"
           " LifestageID, ComponentID, ReferenceID, KingdomID, SubkingdomID, PhylumID, ClassID, OrderID, FamilyID)"
           " SELECT i, 'Item ' || ((i * 7919) % 100003), 1.2, 1.0, 1.5, 4.5, 4.0, 5.0, 7, 3 + i % 2, 1 + i % 3," + taxon + " FROM n;"
         + Numbers() + "INSERT INTO tblWaterConversion (WaterConversionID, Item, Genus, Species, Mean, Min, Max, DataSourceID,"
           " LifestageID, ComponentID, ReferenceID, KingdomID, SubkingdomID, PhylumID, ClassID, OrderID, FamilyID)"
           " SELECT i, 'Item ' || ((i * 7919) % 100003), 'Genus', 'species', 50 + i % 40, 40, 95, 4, 7, 4, 1 + i % 3," + taxon + " FROM n;"
         + Numbers() + "INSERT INTO tblTrophicLevel (TrophicLevelID, Item, Genus, Species, TrophicLevel, HabitatTypeID, ReferenceID,"
           " KingdomID, SubkingdomID, PhylumID, ClassID, OrderID, FamilyID)"
           " SELECT i, 'Item ' || ((i * 7919) % 100003), 'Genus', 'species', 1 + (i % 40) / 10.0, 1 + i % 2, 1 + i % 3," + taxon + " FROM n;"
         + Numbers() + "INSERT INTO tblIntakeModel (IntakeModelID, IntakeTypeID, CategoryID, TaxonID, WtUnitsID, EqnUnitsID,"
           " FinalUnitsID, a, b, MMF, UCF, ReferenceID) SELECT i, CASE WHEN i % 2 = 0 THEN 3 ELSE 1 END, 1 + i % 3, 1 + i % 2,"
           " 11 + 2 * (i % 2), 3, 3, 0.05 + (i % 100) / 1000.0, 0.6 + (i % 30) / 100.0, 1, 1, 1 + i % 3 FROM n;"
         "INSERT INTO tblScenario (ScenarioID, Scenario_Type, Scenario_FileName) VALUES (1, 'Wildlife', 'Bench.TOV');"
         "INSERT INTO tblWildlifeDietItems (DietItemID, ScenarioID, Name, AEID, GrossEnergyID, WaterConversionID,"
         " TrophicLevelID, KingdomID, SubkingdomID, PhylumID, ClassID, OrderID, FamilyID, LifestageID, ComponentID)"
         " VALUES (5, 1, 'Beetles', 50007, 50007, 50007, 50007, 8, 8, 8, 8, 7, 7, 7, 4);"
         "COMMIT;");
}

void SetUpDatabase()
{
    benchsupport::OpenDatabase(FillDatabase, {.connect = false, .project = false, .dietItem = false});
    gScenario->ScenarioID = 1;
}

// Every window closed and its widgets (with their record sets) deleted, as the event loop does
// after a window closes; a list still open would be read to its end by the next statement.
void Discard()
{
    forms::DiscardAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The list's statement at load, and with the family condition of the bench's item.
QString LoadSQL(const RefListBase& list)
{
    return list.listDesign().selectText + QStringLiteral(" ORDER BY ") + list.MapSortKey(list.listDesign().loadSortKey);
}

QString FamilySQL(const RefListBase& list)
{
    return list.listDesign().selectText + QStringLiteral(" WHERE ") + list.listDesign().filterTable
           + QStringLiteral(".FamilyID=7 ORDER BY ") + list.MapSortKey(list.listDesign().loadSortKey);
}

template <class List>
void ShowForItem(int32_t assigned = 50007)
{
    auto& list = forms::Default<List>();
    list.SelectMode = true;
    list.Filter(5, QStringLiteral("ReadOnly"), QStringLiteral("tblWildlifeDietItems"), QStringLiteral("DietItemID"), assigned);
    list.Show(forms::vbModeless);
}

// The key of the row at `position` of the list in its load order.
template <class List>
int32_t KeyAt(int position)
{
    const RefListBase& list = forms::Default<List>();
    const QString sql = QStringLiteral("SELECT ") + list.design().keyField + QStringLiteral(" FROM (") + LoadSQL(list)
                        + QStringLiteral(") LIMIT 1 OFFSET ") + QString::number(position);
    int32_t key = 0;
    RawStatement(sql).Run([&](sqlite3_stmt* st) { key = sqlite3_column_int(st, 0); });
    return key;
}

// For the item, whose value (key 50007) sits at 93 % of the AE, GE, moisture and trophic-level
// lists in their load order; with a
// non-negative argument, for a value at that position of the list instead.
template <class List>
void BM_List_Open(benchmark::State& state)
{
    const int32_t assigned = state.range(0) < 0 ? 50007 : KeyAt<List>(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        ShowForItem<List>(assigned);
        state.PauseTiming();
        Discard();
        state.ResumeTiming();
    }
}

// From the menu: browse mode, no position caption and no preselection.
template <class List>
void BM_List_OpenBrowse(benchmark::State& state)
{
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        forms::Default<List>().ShowForBrowsing();
        state.PauseTiming();
        Discard();
        state.ResumeTiming();
    }
}

template <class List>
void BM_List_FamilyFilter(benchmark::State& state)
{
    ShowForItem<List>();
    auto& list = forms::Default<List>();
    bool family = true;
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        list.optFilter(family ? RefListBase::OptFamily : RefListBase::OptNoFilter)->setChecked(true);
        family = !family;
    }
    Discard();
}

template <class List>
void BM_List_SortClick(benchmark::State& state)
{
    ShowForItem<List>();
    auto& list = forms::Default<List>();
    int column = 0;
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        list.List_HeadClick(column);
        column = column == 0 ? 1 : 0;
    }
    Discard();
}

// The CPU time of this thread so far, in ms.
double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A window's step and its raw yardstick timed in turn in each iteration (thread CPU), so that
// both meet the same load of the machine; reported in ms per iteration under the step's name and
// "raw", with their ratio.
struct BesideRaw {
    double step = 0;
    double raw = 0;

    template <class Step, class Raw>
    void time(Step windowStep, Raw rawStep)
    {
        const double start = ThreadCpuMs();
        windowStep();
        const double done = ThreadCpuMs();
        rawStep();
        raw += ThreadCpuMs() - done;
        step += done - start;
    }
    void report(benchmark::State& state, const char* name) const
    {
        const double n = double(state.iterations());
        state.counters[name] = step / n;
        state.counters["raw"] = raw / n;
        state.counters["ratio"] = raw > 0 ? step / raw : 0;
    }
};

// The first heading click after a start: the program's connection and its readers new, the list
// opened from the menu with its first page, then sorted by its second column, which no index
// orders. Beside it, on a plain connection opened alike and after the same first page, the raw
// first page of that order by its LIMIT; and the largest growth of the resident memory over a
// click.
template <class List>
void BM_List_FirstSortClick(benchmark::State& state)
{
    BesideRaw timing;
    double grown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Discard();
        gDB->Close();
        gDB = dao::Database::Open(gDBPath);
        auto& list = forms::Default<List>();
        list.ShowForBrowsing();
        const QByteArray sorted = (list.listDesign().selectText + QStringLiteral(" ORDER BY ")
                                   + list.MapSortKey(list.listGrid()->Columns(1).DataField()) + QStringLiteral(" LIMIT 256"))
                                      .toUtf8();
        sqlite3* raw = nullptr;
        sqlite3_open_v2(gDBPath.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        const QByteArray first = LoadSQL(list).toUtf8();
        const auto run = [raw](const QByteArray& sql) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(raw, sql.constData(), -1, &st, nullptr);
            size_t chars = 0;
            for (int row = 0; row < 256 && sqlite3_step(st) == SQLITE_ROW; ++row)
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    if (const unsigned char* text = sqlite3_column_text(st, c))
                        chars += QString::fromUtf8(reinterpret_cast<const char*>(text)).size();
            sqlite3_finalize(st);
            return chars;
        };
        benchmark::DoNotOptimize(run(first));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        double before = 0, after = 0;
        timing.time(
            [&] {
                before = benchsupport::ResidentMiB();
                list.List_HeadClick(1);
                after = benchsupport::ResidentMiB();
            },
            [&] { benchmark::DoNotOptimize(run(sorted)); });
        state.PauseTiming();
        grown = std::max(grown, after - before);
        sqlite3_close(raw);
        state.ResumeTiming();
    }
    Discard();
    timing.report(state, "click");
    state.counters["grown_MiB"] = grown;
}

template <class List>
void BM_List_Open_RawSql(benchmark::State& state)
{
    RawStatement raw(LoadSQL(forms::Default<List>()));
    for (auto _ : state)
        benchmark::DoNotOptimize(raw.Run());
}

template <class List>
void BM_List_FirstPage_RawSql(benchmark::State& state)
{
    RawStatement raw(LoadSQL(forms::Default<List>()));
    for (auto _ : state)
        benchmark::DoNotOptimize(raw.Run(256));
}

// The yardstick of a sorted list's first page: its statement with a LIMIT of the page, so that
// SQLite keeps the first rows of the order only (without it SQLite sorts every row first).
template <class List>
void BM_List_FirstPageLimit_RawSql(benchmark::State& state)
{
    RawStatement raw(LoadSQL(forms::Default<List>()) + QStringLiteral(" LIMIT 256"));
    for (auto _ : state)
        benchmark::DoNotOptimize(raw.Run());
}

// The family condition's list and the whole list again, as the filter bench alternates them:
// every row (argument -1) or the first page (256).
template <class List>
void BM_List_FamilyFilter_RawSql(benchmark::State& state)
{
    RawStatement family(FamilySQL(forms::Default<List>()));
    RawStatement whole(LoadSQL(forms::Default<List>()));
    const int limit = static_cast<int>(state.range(0));
    bool isFamily = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize((isFamily ? family : whole).Run(limit));
        isFamily = !isFamily;
    }
}

// The statements of the sort click's two columns, alternated as the click bench does: every row
// (argument -1) or the first page (256); an order without an index sorts every row either way,
// unless the statement has a LIMIT of the page (argument -2), as a sorted list's first page does.
template <class List>
void BM_List_SortClick_RawSql(benchmark::State& state)
{
    ShowForItem<List>();
    auto& list = forms::Default<List>();
    const int limit = static_cast<int>(state.range(0));
    const auto sorted = [&](int column) {
        return list.listDesign().selectText + QStringLiteral(" ORDER BY ")
               + list.MapSortKey(list.listGrid()->Columns(column).DataField())
               + (limit == -2 ? QStringLiteral(" LIMIT 256") : QString());
    };
    RawStatement first(sorted(0));
    RawStatement second(sorted(1));
    Discard();
    bool one = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize((one ? first : second).Run(limit));
        one = !one;
    }
}

// The count of the whole list the select-mode caption shows.
template <class List>
void BM_List_Count_RawSql(benchmark::State& state)
{
    RawStatement raw(QStringLiteral("SELECT count(*) FROM (") + forms::Default<List>().listDesign().selectText
                     + QStringLiteral(")"));
    for (auto _ : state)
        benchmark::DoNotOptimize(raw.Run());
}

// A statement of our own on the program's connection, stepped with the raw API.
class OwnStatement {
public:
    explicit OwnStatement(const QString& sql)
    {
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(gDB->handle(), utf8.constData(), -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(gDB->handle()));
    }
    ~OwnStatement() { sqlite3_finalize(stmt_); }
    OwnStatement(const OwnStatement&) = delete;
    OwnStatement& operator=(const OwnStatement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Steps a statement to its end, each cell's text converted as a window would show it; the number
// of characters, so that the work is not optimised away.
size_t TextsOfEveryRow(sqlite3_stmt* statement)
{
    size_t read = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            if (const unsigned char* text = sqlite3_column_text(statement, c))
                read += QString::fromUtf8(reinterpret_cast<const char*>(text)).size();
    return read;
}

// The parts of a list's statement that the raw reads around one of its rows restate, and that
// row's value of the sort, read by its key.
struct KeyedRow {
    KeyedRow(const RefListBase& list, const QString& sort, int32_t key)
        : select(list.listDesign().selectText),
          from(select.mid(select.indexOf(QStringLiteral(" FROM "), 0, Qt::CaseInsensitive))),
          keyColumn((list.listDesign().filterTable.isEmpty() ? list.design().listTable : list.listDesign().filterTable)
                    + QStringLiteral(".") + list.design().keyField),
          value(QStringLiteral("SELECT ") + sort + from + QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = ?"))
    {
        sqlite3_bind_int(value.get(), 1, key);
        if (sqlite3_step(value.get()) != SQLITE_ROW)
            throw std::runtime_error("no row of that key");
    }
    sqlite3_value* sortValue() const { return sqlite3_column_value(value.get(), 0); }

    const QString select;
    const QString from;
    const QString keyColumn;
    OwnStatement value;
};

// The raw positioned read of a list at the row of key `key`, as sorted by `sort`: the row's sort
// value by its key, the count of the rows before it (with the count of all rows, in one pass),
// and the first page read from the row on by the range of the sort value and the key. The
// yardstick of a list opened on a row far down, and of a select-mode heading click.
size_t RawPositionedRead(const RefListBase& list, const QString& sort, int32_t key)
{
    const KeyedRow row(list, sort, key);
    const QString& select = row.select;
    const QString& from = row.from;
    const QString& keyColumn = row.keyColumn;
    sqlite3_value* v = row.sortValue();
    OwnStatement count(QStringLiteral("SELECT count(*), count(CASE WHEN ") + sort + QStringLiteral(" < ?1 OR ") + sort
                       + QStringLiteral(" IS NULL OR (") + sort + QStringLiteral(" = ?1 AND ") + keyColumn
                       + QStringLiteral(" < ?2) THEN 1 END)") + from);
    sqlite3_bind_value(count.get(), 1, v);
    sqlite3_bind_int(count.get(), 2, key);
    size_t read = sqlite3_step(count.get()) == SQLITE_ROW ? size_t(sqlite3_column_int(count.get(), 1)) : 0;
    OwnStatement page(select + QStringLiteral(" WHERE (") + sort + QStringLiteral(" > ?1 OR (") + sort
                      + QStringLiteral(" = ?1 AND ") + keyColumn + QStringLiteral(" >= ?2)) AND ") + sort
                      + QStringLiteral(" >= ?1 ORDER BY ") + sort + QStringLiteral(", ") + keyColumn
                      + QStringLiteral(" LIMIT 256"));
    sqlite3_bind_value(page.get(), 1, v);
    sqlite3_bind_int(page.get(), 2, key);
    return read + TextsOfEveryRow(page.get());
}

// The list's open for the item (as BM_List_Open) and the raw positioned read of its statement,
// each iteration one of each, so that both meet the same load: the CPU time of each (counters
// "list" and "raw", ms per iteration) and their ratio. Argument as BM_List_Open's.
template <class List>
void BM_List_OpenBesidePositionedRead(benchmark::State& state)
{
    const int32_t assigned = state.range(0) < 0 ? 50007 : KeyAt<List>(static_cast<int>(state.range(0)));
    const RefListBase& design = forms::Default<List>();
    const QString sort = design.MapSortKey(design.listDesign().loadSortKey);
    BesideRaw timed;
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        timed.time([&] { ShowForItem<List>(assigned); },
                   [&] { benchmark::DoNotOptimize(RawPositionedRead(design, sort, assigned)); });
        state.PauseTiming();
        Discard();
        state.ResumeTiming();
    }
    timed.report(state, "list");
}

// The select-mode heading click (as BM_List_SortClick: the two first columns in turn, the
// caller's row found again) beside the raw positioned read of the sorted statement.
template <class List>
void BM_List_SortClickBesidePositionedRead(benchmark::State& state)
{
    ShowForItem<List>();
    auto& list = forms::Default<List>();
    const QString sorts[2] = {list.MapSortKey(list.listGrid()->Columns(0).DataField()),
                              list.MapSortKey(list.listGrid()->Columns(1).DataField())};
    int column = 0;
    BesideRaw timed;
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        timed.time([&] { list.List_HeadClick(column); },
                   [&] { benchmark::DoNotOptimize(RawPositionedRead(list, sorts[column], 50007)); });
        column = column == 0 ? 1 : 0;
    }
    Discard();
    timed.report(state, "click");
}

// The raw read of the `rows` rows before the row of key `key` in the order of `sort`, nearest
// first: the row's sort value by its key, then the rows before it by the range of the sort value
// and the key in the order reversed. The yardstick of a list found far down scrolled up.
size_t RawReversedRead(const RefListBase& list, const QString& sort, int32_t key, int rows)
{
    const KeyedRow row(list, sort, key);
    const QString& select = row.select;
    const QString& keyColumn = row.keyColumn;
    sqlite3_value* v = row.sortValue();
    OwnStatement back(select + QStringLiteral(" WHERE (") + sort + QStringLiteral(" < ?1 OR ") + sort + QStringLiteral(" IS NULL OR (")
                      + sort + QStringLiteral(" = ?1 AND ") + keyColumn + QStringLiteral(" < ?2)) AND (") + sort
                      + QStringLiteral(" <= ?1 OR ") + sort + QStringLiteral(" IS NULL) ORDER BY ") + sort + QStringLiteral(" DESC, ")
                      + keyColumn + QStringLiteral(" DESC LIMIT ") + QString::number(rows));
    sqlite3_bind_value(back.get(), 1, v);
    sqlite3_bind_int(back.get(), 2, key);
    return TextsOfEveryRow(back.get());
}

// The list opened for the item (not timed), its grid then scrolled 1,000 rows above the item's
// row and that row shown, beside the raw reversed read of those rows: the CPU time of each
// (counters "scroll" and "raw", ms per iteration) and their ratio.
template <class List>
void BM_List_ScrollUpBesideReversedRead(benchmark::State& state)
{
    const RefListBase& design = forms::Default<List>();
    const QString sort = design.MapSortKey(design.listDesign().loadSortKey);
    BesideRaw timed;
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        state.PauseTiming();
        ShowForItem<List>();
        forms::Grid* grid = forms::Default<List>().listGrid();
        const int at = grid->CurrentRow() - 1000;
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QString shown;
        timed.time(
            [&] {
                grid->view()->scrollTo(grid->view()->model()->index(at, 0), QAbstractItemView::PositionAtTop);
                QCoreApplication::processEvents();
                shown = grid->CellText(at, 0);
            },
            [&] { benchmark::DoNotOptimize(RawReversedRead(design, sort, 50007, 1000)); });
        state.PauseTiming();
        if (shown.isEmpty() || at < 50000)
            state.SkipWithError("the row 1,000 up was not shown");
        Discard();
        state.ResumeTiming();
    }
    timed.report(state, "scroll");
}

#define LIST_BENCHMARKS(List)                                                                                    \
    BENCHMARK_TEMPLATE(BM_List_OpenBrowse, List)->Unit(benchmark::kMillisecond);                                  \
    BENCHMARK_TEMPLATE(BM_List_Open, List)->Arg(-1)->Arg(100)->Unit(benchmark::kMillisecond);                                    \
    BENCHMARK_TEMPLATE(BM_List_Open_RawSql, List)->Unit(benchmark::kMillisecond);                                 \
    BENCHMARK_TEMPLATE(BM_List_FirstPage_RawSql, List)->Unit(benchmark::kMillisecond);                            \
    BENCHMARK_TEMPLATE(BM_List_FirstPageLimit_RawSql, List)->Unit(benchmark::kMillisecond);                       \
    BENCHMARK_TEMPLATE(BM_List_Count_RawSql, List)->Unit(benchmark::kMillisecond);                                \
    BENCHMARK_TEMPLATE(BM_List_SortClick, List)->Unit(benchmark::kMillisecond);                                   \
    BENCHMARK_TEMPLATE(BM_List_FirstSortClick, List)->Unit(benchmark::kMillisecond);                              \
    BENCHMARK_TEMPLATE(BM_List_SortClick_RawSql, List)->Arg(-1)->Arg(256)->Arg(-2)->Unit(benchmark::kMillisecond);

LIST_BENCHMARKS(frmSelect_AE)
LIST_BENCHMARKS(frmSelect_GE)
LIST_BENCHMARKS(frmSelect_WaterConversion)
LIST_BENCHMARKS(frmSelect_TrophicLevel)
LIST_BENCHMARKS(frmSelect_IntakeModel)

// The lists that find the caller's row (the intake-model list in select mode does not), beside
// the raw positioned read of their statements.
#define POSITIONED_BENCHMARKS(List)                                                                                \
    BENCHMARK_TEMPLATE(BM_List_OpenBesidePositionedRead, List)->Arg(-1)->Arg(100)->Unit(benchmark::kMillisecond); \
    BENCHMARK_TEMPLATE(BM_List_SortClickBesidePositionedRead, List)->Unit(benchmark::kMillisecond);

POSITIONED_BENCHMARKS(frmSelect_AE)
BENCHMARK_TEMPLATE(BM_List_ScrollUpBesideReversedRead, frmSelect_AE)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_List_ScrollUpBesideReversedRead, frmSelect_TrophicLevel)->Unit(benchmark::kMillisecond);
POSITIONED_BENCHMARKS(frmSelect_GE)
POSITIONED_BENCHMARKS(frmSelect_WaterConversion)
POSITIONED_BENCHMARKS(frmSelect_TrophicLevel)
BENCHMARK_TEMPLATE(BM_List_FamilyFilter, frmSelect_AE)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_List_FamilyFilter_RawSql, frmSelect_AE)->Arg(-1)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_List_FamilyFilter, frmSelect_TrophicLevel)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_List_FamilyFilter_RawSql, frmSelect_TrophicLevel)->Arg(-1)->Arg(256)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------
// Classification picker and search

void ShowPicker(int32_t record)
{
    auto& picker = forms::Default<frmSelect_Classification>();
    picker.Filter(record, QStringLiteral("ReadOnly"), QStringLiteral("tblWildlifeDietItems"), QStringLiteral("DietItemID"), true);
    picker.Show(forms::vbModeless);
}

// A fresh picker (every level lists all its rows) and one preset from the item.
void BM_ClassificationPicker_Open(benchmark::State& state)
{
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        ShowPicker(static_cast<int32_t>(state.range(0)));
        state.PauseTiming();
        Discard();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClassificationPicker_Open)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

// A kingdom choice narrows the subkingdoms and clears the levels below.
void BM_ClassificationPicker_KingdomChoice(benchmark::State& state)
{
    ShowPicker(5);
    auto& picker = forms::Default<frmSelect_Classification>();
    int kingdom = 1;
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        picker.ssCmbKingdom->setValue(QString::number(kingdom));
        picker.ssCmbKingdom_Click();
        kingdom = kingdom % 10 + 1;
    }
    Discard();
}
BENCHMARK(BM_ClassificationPicker_KingdomChoice)->Unit(benchmark::kMillisecond);

void BM_ClassificationPicker_FullLists_RawSql(benchmark::State& state)
{
    RawStatement kingdoms(QStringLiteral("Select * from tblKingdom order by Name"));
    RawStatement subkingdoms(QStringLiteral("Select * from tblSubkingdom order by Name"));
    RawStatement phyla(QStringLiteral("Select * from tblPhylum order by Name"));
    RawStatement classes(QStringLiteral("Select * from tblClass order by Name"));
    RawStatement orders(QStringLiteral("Select * from tblOrder order by Name"));
    RawStatement families(QStringLiteral("Select * from tblFamily order by Name"));
    for (auto _ : state)
        benchmark::DoNotOptimize(kingdoms.Run() + subkingdoms.Run() + phyla.Run() + classes.Run() + orders.Run()
                                 + families.Run());
}
BENCHMARK(BM_ClassificationPicker_FullLists_RawSql)->Unit(benchmark::kMillisecond);

// The eight lists a fresh picker opens, in its order: the kingdoms, the two collection lists and
// the five levels below the kingdom.
const char* const kPickerLists[] = {
    "Select * from tblKingdom order by Name",
    "SELECT tblLifeStage.LifestageID, tblLifeStage.Description FROM jKingdomLifestage INNER JOIN tblLifeStage ON"
    " jKingdomLifestage.LifeStageID = tblLifeStage.LifeStageID ORDER BY tblLifeStage.Description",
    "SELECT tblComponent.ComponentID, tblComponent.Description FROM jtblKingdomComponent INNER JOIN tblComponent ON"
    " jtblKingdomComponent.ComponentID = tblComponent.ComponentID ORDER BY tblComponent.Description",
    "Select * from tblSubkingdom order by Name",
    "Select * from tblPhylum order by Name",
    "Select * from tblClass order by Name",
    "Select * from tblOrder order by Name",
    "Select * from tblFamily order by Name",
};

// What a fresh picker reads at opening: the first page (256 rows) of each of its eight lists,
// each statement with the LIMIT of the page as the picker's lists read their first page (SQLite
// keeps the first rows of the order only).
void BM_ClassificationPicker_FirstPages_RawSql(benchmark::State& state)
{
    std::vector<std::unique_ptr<RawStatement>> lists;
    for (const char* sql : kPickerLists)
        lists.push_back(std::make_unique<RawStatement>(QString::fromLatin1(sql) + QStringLiteral("\nLIMIT 256")));
    for (auto _ : state) {
        size_t chars = 0;
        for (auto& list : lists)
            chars += list->Run();
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_ClassificationPicker_FirstPages_RawSql)->Unit(benchmark::kMillisecond);

// The fresh picker and the raw read of its first pages taken in turn, each iteration one of each,
// so that both meet the same load of the machine: the CPU time of each (counters "picker" and
// "raw", in ms per iteration) and their ratio.

void BM_ClassificationPicker_OpenBesideFirstPages(benchmark::State& state)
{
    std::vector<std::unique_ptr<RawStatement>> lists;
    for (const char* sql : kPickerLists)
        lists.push_back(std::make_unique<RawStatement>(QString::fromLatin1(sql) + QStringLiteral("\nLIMIT 256")));
    BesideRaw timed;
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        timed.time([] { ShowPicker(0); },
                   [&] {
                       size_t chars = 0;
                       for (auto& list : lists)
                           chars += list->Run();
                       benchmark::DoNotOptimize(chars);
                   });
        state.PauseTiming();
        Discard();
        state.ResumeTiming();
    }
    timed.report(state, "picker");
}
BENCHMARK(BM_ClassificationPicker_OpenBesideFirstPages)->Unit(benchmark::kMillisecond);

// The same eight first pages through the data layer, as the picker's data controls open them:
// each list a record set of its own, all held open until the picker would close (the closing is
// not timed, as it is not in the picker's bench). The part of the picker's opening that is the
// data layer's.
void BM_ClassificationPicker_FirstPages_Recordsets(benchmark::State& state)
{
    std::vector<std::unique_ptr<dao::Recordset>> lists;
    for (auto _ : state) {
        for (const char* sql : kPickerLists)
            lists.push_back(gDB->OpenRecordset(QString::fromLatin1(sql)));
        state.PauseTiming();
        lists.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClassificationPicker_FirstPages_Recordsets)->Unit(benchmark::kMillisecond);

// A fresh picker, then its family list read to its end (Rows), as when the user scrolls the
// drop-down to its last family: the cost the opening no longer pays, paid once the whole list
// is wanted.
void BM_ClassificationPicker_FamilyListReadWhole(benchmark::State& state)
{
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        ShowPicker(0);
        benchmark::DoNotOptimize(forms::Default<frmSelect_Classification>().ssCmbFamily->Rows());
        state.PauseTiming();
        Discard();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClassificationPicker_FamilyListReadWhole)->Unit(benchmark::kMillisecond);

void ShowSearch()
{
    auto& search = forms::Default<frmFind_Classification>();
    search.Filter(5, QStringLiteral("ReadOnly"), QStringLiteral("tblWildlifeDietItems"), QStringLiteral("DietItemID"));
    search.Show(forms::vbModeless);
}

void BM_ClassificationSearch_Open(benchmark::State& state)
{
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        ShowSearch();
        state.PauseTiming();
        Discard();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClassificationSearch_Open)->Unit(benchmark::kMillisecond);

// A find whose match is the last row of the list (every row read and tested).
void BM_ClassificationSearch_FindLast(benchmark::State& state)
{
    ShowSearch();
    auto& search = forms::Default<frmFind_Classification>();
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        search.txtSearch->setText(QStringLiteral("Family 99999"));
        search.cmdFind_Click(frmFind_Classification::CmdFind);
    }
    Discard();
}
BENCHMARK(BM_ClassificationSearch_FindLast)->Unit(benchmark::kMillisecond);

// The search's list statement with the find's expression as its condition and a LIMIT of one:
// the raw statement that finds the first matching row in the list's order.
QString FirstMatchSQL(const QString& list, const QString& expression)
{
    const qsizetype order = list.lastIndexOf(QStringLiteral(" ORDER BY "));
    return list.left(order) + QStringLiteral(" WHERE ") + expression + list.mid(order) + QStringLiteral(" LIMIT 1");
}

// The first find in a search just opened, of a family far down the list (a row of the list's
// last fifth), beside the raw statement finding the first matching row (not the whole list),
// taken in turn. The opening is not timed.
void BM_ClassificationSearch_FirstFindBesideFirstMatch(benchmark::State& state)
{
    const QString text = QStringLiteral("Family 99999");
    ShowSearch();
    auto& search = forms::Default<frmFind_Classification>();
    RawStatement raw(FirstMatchSQL(search.dcClassification->RecordSource(),
                                   frmFind_Classification::FindExpression(text, frmFind_Classification::FindAnywhere)));
    Discard();
    BesideRaw timed;
    for (auto _ : state) {
        benchsupport::DeliverPostedEvents(state);
        state.PauseTiming();
        ShowSearch();
        forms::Default<frmFind_Classification>().txtSearch->setText(text);
        state.ResumeTiming();
        timed.time([] { forms::Default<frmFind_Classification>().cmdFind_Click(frmFind_Classification::CmdFind); },
                   [&] { benchmark::DoNotOptimize(raw.Run()); });
        state.PauseTiming();
        if (forms::Default<frmFind_Classification>().dcClassification->Recordset().Fields(QStringLiteral("Family")).Value().text() != text)
            state.SkipWithError("the find did not land on the family");
        Discard();
        state.ResumeTiming();
    }
    timed.report(state, "find");
}
BENCHMARK(BM_ClassificationSearch_FirstFindBesideFirstMatch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunHeadless("bench_refdata", argc, argv, SetUpDatabase, benchsupport::CloseDatabase);
}
