#pragma once
// What a recordset holds: the shape of its statement (columns, their base tables and keys) and
// its rows in memory, with the current position and the pending edit.
#include "platform/dao/CaselessName.h"
#include "platform/dao/Connection.h"
#include "platform/dao/Criteria.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RowStore.h"
#include "platform/dao/SqlWords.h"

#include <QHash>
#include <QString>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace dao {

struct ColumnInfo {
    QString name;           // the field name as the original names it
    QString table;          // base table of the column ("" for a computed column)
    QString origin;         // column name in that table
    QString qualifier;      // the table's name in the statement ("tblUnits_2"); "" when unknown
    QString declaredType;
    ColumnKind kind = ColumnKind::Plain;
    int cell = 0;           // index in a row
    int base = -1;          // index into RecordsetShape::bases; -1 when read-only
    bool isKey = false;     // the key of its base table (never written)
};

// A table that rows can be written back to: its key is in every row.
struct BaseTable {
    QString name;
    QString keyColumn;      // "" when the key is the unnamed rowid
    int keyCell = 0;
};

// A statement ordered by its own sort with the key of its first base table as the last sort
// term, so that every row has one place in the order: its parts as the statement spells them,
// for statements that read from a row of the order on or count the rows before it.
struct SortTerm {
    QString expr;                      // as the ORDER BY spells it (a COLLATE with it)
    bool desc = false;
};
struct ListOrder {
    QString from;                      // "FROM ..." up to its WHERE or ORDER BY
    QString where;                     // the condition of its WHERE; "" when it has none
    QString select;                    // "SELECT ..." up to its FROM
    QString orderBy;                   // "ORDER BY ..." to the end
    std::vector<SortTerm> terms;       // the key last
    std::vector<QString> qualifiers;   // per cell, the statement's name of the column's table
    bool indexWalk = false;            // SQLite reads the rows in order from an index
};

struct RecordsetShape {
    QString sql;                       // the SQLite statement that reads the rows
    int width = 0;                     // cells per row, hidden key cells included
    std::vector<ColumnInfo> columns;   // the visible fields
    std::vector<BaseTable> bases;
    std::vector<ColumnKind> cellKinds; // per cell
    // Each field name to the first field of that name: a row read field by field by name finds
    // each in one look instead of comparing every name of a wide join.
    QHash<CaselessName, int> byName;
    // Size of the last complete read, to size the next one (lists are refreshed again and again).
    mutable std::atomic<size_t> lastRowCount{0};
    mutable std::atomic<size_t> lastTextBytes{0};
    // For a statement given its key as the last sort term: the statement's name of each cell's
    // table (see ListOrder::qualifiers); empty otherwise.
    std::vector<QString> keyLastQualifiers;
    // Set when the rows can be read from a row of the order on (see ListOrder). Worked out by
    // OrderOf when a find first needs it: most lists are never found far down, and their
    // opening (the first list at start-up among them) need not pay for its statements.
    mutable std::shared_ptr<const ListOrder> order;
    mutable bool orderWorkedOut = false;
};

// The rows of one field by value, for finds of "field = value": each key's first row, and
// for every row the next one with the same key.
struct FindIndex {
    int cell = -1;
    bool text = false;                 // keyed by folded text, else by number
    bool usable = true;                // false when the field mixes texts and numbers
    QHash<QString, int> textHeads;
    std::unordered_map<double, int> numberHeads;
    std::vector<int> next;
};

// The first page of a list as its limited statement read it, while the whole statement reads
// those rows again: each row that holds the very cells of a page row not passed yet is passed
// over (rows tied in the sort may come in another order; equal rows are counted, not merged).
struct PageRead {
    RowStore rows;
    std::unordered_multimap<size_t, int> byHash;   // row hash -> page row not passed yet
};

// A list that let go of its read while the write-ahead log grew (RecordsetData::letGoOfRead)
// reads on in a read of a later moment: the rows at and after its last row held, in its order,
// less the rows whose key it holds (its last row, and a row the program or another program moved
// further down since), so that each row of the file comes once.
struct ReadOnLater {
    QString sql;
    std::vector<vb::Variant> values;
    std::unordered_set<long long> keys;
};

struct RecordsetData : OpenRead {
    RecordsetData() = default;
    RecordsetData(const RecordsetData&) = delete;
    RecordsetData& operator=(const RecordsetData&) = delete;
    ~RecordsetData();
    void readToEnd() noexcept override;
    bool letGoOfRead() noexcept override;

    std::shared_ptr<Connection> conn;
    std::shared_ptr<const RecordsetShape> shape;
    QString source;
    RecordsetType type = RecordsetType::Dynaset;
    std::vector<vb::Variant> params;

    RowStore rows;
    std::vector<Bookmark, RowAllocator<Bookmark>> ids;   // one per row, increasing (kept as the cells)
    // A long list is read a page at a time, as far as the calls on it need: the statement that
    // reads the rows after those in memory stays open until the last row is in, on a connection
    // of the list's own (Connection::readerForList), so the rows are those of the moment of
    // opening whatever the program writes meanwhile. A list opened inside a transaction reads on
    // the program's connection, and every row is read before anything else runs there.
    std::shared_ptr<Connection> readConn;   // while reading
    std::optional<Statement> reading;
    std::optional<vb::Error> readError; // a read that failed where no caller could be told
    // A list on a reader whose statement ends in its own sort, which SQLite does itself (no index
    // gives the order), opens with a first page read by the statement with a LIMIT, so that
    // SQLite keeps the best rows only instead of sorting every row first. The whole statement runs once a call needs rows past that page, in the
    // same read, and passes over the rows of the page as they come again.
    bool restToRun = false;            // the page is in, the whole statement has not run yet
    std::unique_ptr<PageRead> pageRead;       // the page as read, while its rows are to be passed over
    std::unique_ptr<ReadOnLater> later;       // after letting go of its read, until the last row is in
    // The number of rows of the statement while it is still being read, once a count asked for it.
    std::optional<int> counted;
    bool reservedForCount = false;     // memory for the counted rows is reserved
    Bookmark nextId = 1;
    // A find of a row far down a list still being read reads the rows from that row on apart
    // (`ahead`, whose first row is row `aheadAt` of the list), in the list's read, and leaves
    // the rows between those read from the top and that row unread. The rows held are then
    // those before rowCount() and those from aheadAt to ListedRows(). The rows between are
    // read from the top when a call needs one of them (or needs every row, or changes a row);
    // reaching aheadAt joins the rows read apart to the others, and the list reads on where
    // `ahead` stopped. The bookmarks of `ahead` are those its rows get once joined.
    std::unique_ptr<RecordsetData> ahead;
    int aheadAt = 0;
    int aheadFound = 0;                // the row the find that read them found
    // A row of the gap nearer the rows read apart than those read from the top is reached by
    // reading backward from the first row read apart, a page at a time, in the list's read: the
    // statement of the rows before that row in the order reversed. Its rows come nearest first
    // (place k of behindRows is list row aheadAt + behind.rowCount() - 1 - k), so aheadAt moves up as
    // they come; they join the others with the rows read apart. `aheadSort` holds the sort values
    // of the first row of `ahead`, `behindSort` those of the last row read backward.
    std::vector<vb::Variant> aheadSort;
    std::optional<Statement> backward;
    bool backwardNulls = false;        // reading the rows whose first sort value is Null
    RowStore behind;                   // as read
    std::vector<int> behindRows;       // nearest first: the row of `behind` at each place
    int behindTies = 0;                // the place in behindRows of the first row tied with the last read
    std::vector<Bookmark> behindIds;   // nearest first, decreasing
    std::vector<vb::Variant> behindSort;
    bool backwardOff = false;          // the rows between are read from the top only
    bool borrowedReader = false;       // reads on another list's reader (its rows read apart)
    int removedRows = 0;               // rows deleted since the statement ran
    int cur = -1;                      // -1 before the first row, rowCount() after the last
    bool currentDeleted = false;       // the current row was deleted and no move followed
    bool closed = false;
    bool noMatch = false;

    EditMode mode = EditMode::None;
    std::vector<vb::Variant> buffer;   // the row being edited or added
    std::vector<char> dirty;
    long long addKey = 0;              // the key AddNew showed for the new row
    bool provisional = false;          // AddNew has a key for Update to insert with (else SQLite gives it)
    Bookmark lastModified = 0;

    QString criteriaText;              // the last Find criteria, compiled
    std::shared_ptr<const Criteria> criteria;
    std::shared_ptr<struct FindIndex> findIndex; // dropped whenever the rows change

    // Field names as callers last spelled them, so that reading Fields("Name") row after row
    // compares one text instead of every column name.
    struct NameHit {
        QString name;
        int index = -1;
    };
    // As many as a window reads of one row (its remembered columns and the values it shows), so
    // that the second row read the same way finds every name here.
    std::array<NameHit, 32> nameHits;
    size_t nextNameHit = 0;            // names remembered so far (the oldest is replaced when full)
    size_t lastNameHit = 0;            // the slot of the name found last

    // UPDATE texts built by this recordset: its base (index into the shape's bases), the columns
    // it sets (indexes into the shape's columns) and the text.
    struct UpdateText {
        int base = 0;
        std::vector<int> columns;
        QString sql;
    };
    std::vector<UpdateText> updateTexts;

    int rowCount() const { return int(ids.size()); }
    int width() const { return shape->width; }
    vb::Variant value(int row, int cell) const { return rows.value(row, cell); }
};

// A row in memory read field by field, as criteria read it.
class StoredRow : public RowValues {
public:
    StoredRow(const RecordsetData& d, int row) : d_(d), row_(row) {}
    vb::Variant value(int cell) const override { return d_.value(row_, cell); }

private:
    const RecordsetData& d_;
    int row_;
};

// The field of a name: case-insensitive, "[name]", or "table.column" by base table; -1 if none.
int ColumnIndex(const RecordsetData& d, const QString& name);
// The first row from `start` in direction `step` (1 or -1) that meets `criteria`; -1 if none.
int FindRow(RecordsetData& d, const QString& criteria, int start, int step);
// The value a column of `declared` type stores for `v` (3421 when it cannot hold it).
vb::Variant ConvertForColumn(const vb::Variant& v, const QString& declared);

// The order of a shape's statement restated for reads from a row on, worked out on `conn` at the
// first call; null when the statement cannot be restated.
std::shared_ptr<const ListOrder> OrderOf(Connection& conn, const RecordsetShape& shape);
// Builds the shape of a statement of SQLite SQL (cached per file and statement, see Connection::cached).
std::shared_ptr<const RecordsetShape> ShapeOf(Connection& conn, const QString& sql, const QString& shownText);
// Runs the statement of `d` anew and reads its first rows; the others follow as calls need them.
// They are read on `reader` when given (Connection::readerForList of the statement, taken by the
// caller), else on the connection readerForList gives.
void LoadRows(RecordsetData& d, std::shared_ptr<Connection> reader = nullptr);
// Reads the first `rows` rows of the statement of `d` on its reader: apart, by the statement with
// a LIMIT of `rows`, when SQLite sorts its rows itself (the whole statement then reads the others
// when they are needed), else by the statement itself, which reads on from there.
void StartPageRead(RecordsetData& d, int rows);
// Reads up to `count` more rows; returns how many came. Raises a failed read.
int FetchRows(RecordsetData& d, int count);
// Reads on until row `row` (0-based) is in memory; false when the rows end before it.
bool FetchUntil(RecordsetData& d, int row);
void FetchAll(RecordsetData& d);
// The number of rows of the list: counted by SQLite while the rows are still being read, else
// the rows in memory.
int CountRows(RecordsetData& d);
// The statement that counts the rows of `sql` (its last ORDER BY left out when nothing depends
// on it).
QString CountStatement(const QString& sql);
// True while rows remain to be read.
inline bool StillReading(const RecordsetData& d)
{
    return d.reading.has_value() || d.restToRun || d.readError.has_value() || d.ahead != nullptr || d.later != nullptr;
}
// The rows of the list up to the last one held (the unread rows before `ahead` counted).
inline int ListedRows(const RecordsetData& d)
{
    return d.ahead ? d.aheadAt + d.behind.rowCount() + d.ahead->rowCount() : d.rowCount();
}
// True when row `pos` of the list is held in memory.
inline bool RowHeld(const RecordsetData& d, int pos)
{
    return pos >= 0 && (pos < d.rowCount() || (d.ahead && pos >= d.aheadAt && pos < ListedRows(d)));
}
// The cell of a held row of the list.
inline vb::Variant ValueAt(const RecordsetData& d, int pos, int cell)
{
    if (!d.ahead || pos < d.aheadAt)
        return d.value(pos, cell);
    const int back = d.behind.rowCount(), at = pos - d.aheadAt;
    return at < back ? d.behind.value(d.behindRows[size_t(back - 1 - at)], cell) : d.ahead->value(at - back, cell);
}
inline Bookmark IdAt(const RecordsetData& d, int pos)
{
    if (!d.ahead || pos < d.aheadAt)
        return d.ids[size_t(pos)];
    const int back = d.behind.rowCount(), at = pos - d.aheadAt;
    return at < back ? d.behindIds[size_t(back - 1 - at)] : d.ahead->ids[size_t(at - back)];
}
// A held row of the list (RowHeld), the rows read apart of a list opened far down included.
class ListedRow : public RowValues {
public:
    ListedRow(const RecordsetData& d, int pos) : d_(d), pos_(pos) {}
    vb::Variant value(int cell) const override { return ValueAt(d_, pos_, cell); }

private:
    const RecordsetData& d_;
    int pos_;
};
// The row of a bookmark among the rows held; -1 when none has it.
int PositionOf(const RecordsetData& d, Bookmark b);
// Reads as little as row `pos` needs (the rows read apart on, the rows before them backward when
// it is nearer them than the rows read from the top, else from the top); false when the list
// ends before it.
bool ReachRow(RecordsetData& d, int pos);
// Reads the rows between those read from the top and those read apart: the rows held are the
// first rows of the list again, with nothing left out.
void CloseGap(RecordsetData& d);
// Reads up to `count` more rows after the last one held; returns how many came.
int FetchAtEnd(RecordsetData& d, int count);
// True while rows after the last one held remain to be read.
bool MoreAtEnd(const RecordsetData& d);
// Where the statement's own trailing ORDER BY starts when nothing after it depends on the
// order; -1 otherwise. The statement without blanks and semicolons at its end.
qsizetype TrailingOrderBy(const QString& sql);
QString WithoutEnd(const QString& sql);
// What SQLite's plan of a statement sorts with a temporary b-tree: anything at all (a grouping,
// DISTINCT, the order), and the rows for the statement's ORDER BY. Both when the plan cannot be
// asked for.
struct QueryPlan {
    bool sorts = false;
    bool sortsForOrder = false;
};
QueryPlan PlanOf(Connection& conn, const QString& sql);
// The parts of a statement ordered totally (its key the last sort term); null when a part
// cannot be restated (GROUP BY, DISTINCT, a compound, a comment, a sort term by number or by
// a name that the statement gives another value).
std::shared_ptr<ListOrder> ParseListOrder(const QString& sql, const std::vector<ColumnInfo>& columns);
// True when the statements that find a row of `order` and count the rows before it prepare on
// `conn` (the sort terms mean there what they mean in the ORDER BY).
bool RestatedOrderPrepares(Connection& conn, const ListOrder& order);
// The criteria compiled for the fields of `d` (kept for the next find with the same text).
const Criteria& CriteriaFor(RecordsetData& d, const QString& criteria);
// A FindFirst in a list still being read, when no row among those read matches: the first row
// the criteria match in the list's order ("key = number" by the key's index, other criteria over
// the columns they read) is found and counted by SQLite in the list's read and the rows from it
// on are read apart. True when it answered (`row` the row, or -1 when no row matches); false
// when the find must read on from the top (a statement or a column it cannot restate, a match
// soon after the rows read).
bool PositionedFind(RecordsetData& d, const QString& criteria, int& row);
// The last rows of a long list still being read, read apart in the list's read as the rows found
// by PositionedFind are: the list's rows counted by SQLite, the first row of its last page found
// by the order reversed, and the rows from it on read, so that the last row is held without the
// rows before it. False when the list cannot be read so (see PositionedFind) or its end is soon
// after the rows read: it is read on then.
bool PositionedLast(RecordsetData& d);
// Stops reading: the rows not read yet are dropped with the statement (Close, Requery).
void StopReading(RecordsetData& d);
// The statement of the rows before the row of sort values `v` in the order of `order` read
// backward (nearest first), with the sort values after the cells; its bound values in `values`.
// Bounded by the first sort value from `v` on, which leaves out the rows whose first sort value
// is Null; `nulls`: those rows alone.
QString BackwardStatement(const ListOrder& order, const std::vector<vb::Variant>& v, std::vector<vb::Variant>& values, bool nulls);
// True when no other row of the list has the sort values `v` (a row a join repeats has a place
// among its copies that no statement but the list's own tells).
bool SortValuesAlone(RecordsetData& d, const std::vector<vb::Variant>& v);
// The statement of the rows of `order` at and after the row of sort values `v`, and its values.
QString RowsFromStatement(const ListOrder& order, const std::vector<vb::Variant>& v, std::vector<vb::Variant>& values);
// The sort values of row `row` of a list with an order (see OrderOf), read by its key in the
// list's read; empty when the row has no key, is not there or sorts by a blob.
std::vector<vb::Variant> SortValuesOfRow(RecordsetData& d, int row);

} // namespace dao
