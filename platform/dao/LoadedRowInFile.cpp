// The columns a save is about to write that someone else stored since the row was read: the
// save compares the row as the file holds it now with the row as it was read.
#include "platform/dao/LoadedRow.h"

#include "platform/dao/RecordsetData.h"

#include <sqlite3.h>

#include <algorithm>

namespace dao {

namespace {

bool HasCurrentRow(const RecordsetData& d)
{
    return !d.closed && !d.currentDeleted && d.cur >= 0 && d.cur < d.rowCount();
}

// The columns of base `b` set in the edit of `d`, each once (a column selected twice is one).
std::vector<int> SetColumns(const RecordsetData& d, int b)
{
    const std::vector<ColumnInfo>& cols = d.shape->columns;
    std::vector<int> set;
    for (size_t i = 0; i < cols.size(); ++i) {
        const ColumnInfo& c = cols[i];
        if (c.base != b || c.isKey || !d.dirty[size_t(c.cell)])
            continue;
        const auto sameColumn = [&](int j) { return cols[size_t(j)].origin.compare(c.origin, Qt::CaseInsensitive) == 0; };
        if (std::none_of(set.begin(), set.end(), sameColumn))
            set.push_back(int(i));
    }
    return set;
}

// The values `columns` of base `b` have in the file now, in the row the edit names by its key;
// nothing when the row is gone (the update then says so).
std::vector<vb::Variant> StoredNow(RecordsetData& d, int b, const std::vector<int>& columns)
{
    const BaseTable& base = d.shape->bases[size_t(b)];
    QStringList names;
    for (int i : columns)
        names << QuoteName(d.shape->columns[size_t(i)].origin);
    const QString key = base.keyColumn.isEmpty() ? QStringLiteral("rowid") : QuoteName(base.keyColumn);
    Statement st = d.conn->prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                       .arg(names.join(QStringLiteral(", ")), QuoteName(base.name), key),
                                   d.source);
    st.bind({d.buffer[size_t(base.keyCell)]});
    std::vector<vb::Variant> now;
    if (!st.step(d.source))
        return now;
    for (size_t n = 0; n < columns.size(); ++n)
        now.push_back(ReadColumn(st.get(), int(n), d.shape->columns[size_t(columns[n])].kind));
    return now;
}

// Someone else stored `now` over what was read, and this save would write another value still.
bool Conflicts(const vb::Variant& read, const vb::Variant& now, const vb::Variant& yours)
{
    return !SameStoredValue(now, read) && !SameStoredValue(now, yours) && !SameStoredValue(yours, read);
}

} // namespace

std::vector<StoredChange> LoadedRow::ChangedInFile(Recordset& stored, const ColumnValues& values) const
{
    std::vector<StoredChange> changes;
    RecordsetData& d = stored.data();
    if (!HasCurrentRow(d))
        return changes;
    for (const auto& [column, yours] : values) {
        const auto read = loaded_.constFind(Key(column));
        const int index = ColumnIndex(d, column);
        if (read == loaded_.cend() || index < 0)
            continue;
        // The row as read from the file, not an edit the caller may have begun on it.
        const vb::Variant now = d.value(d.cur, d.shape->columns[size_t(index)].cell);
        if (Conflicts(*read, now, yours))
            changes.push_back({column, now, yours});
    }
    return changes;
}

std::vector<StoredChange> LoadedRow::EditChangedInFile(Recordset& rs)
{
    std::vector<StoredChange> changes;
    RecordsetData& d = rs.data();
    if (d.mode != EditMode::InProgress || !HasCurrentRow(d))
        return changes;
    for (size_t b = 0; b < d.shape->bases.size(); ++b) {
        const std::vector<int> columns = SetColumns(d, int(b));
        if (columns.empty())
            continue;
        const std::vector<vb::Variant> now = StoredNow(d, int(b), columns);
        for (size_t n = 0; n < now.size(); ++n) {
            const ColumnInfo& c = d.shape->columns[size_t(columns[n])];
            const vb::Variant read = d.value(d.cur, c.cell);
            if (Conflicts(read, now[n], d.buffer[size_t(c.cell)]))
                changes.push_back({c.name, now[n], d.buffer[size_t(c.cell)]});
        }
    }
    return changes;
}

namespace {

// The row as the record set holds it shows `value` in every cell of the column of `index` (a
// column selected twice is one value); `taken`: the column leaves the edit with that value too.
void HoldInRow(RecordsetData& d, int index, const vb::Variant& value, bool taken)
{
    const ColumnInfo& held = d.shape->columns[size_t(index)];
    std::vector<vb::Variant> cells(size_t(d.width()));
    std::vector<char> marked(size_t(d.width()), 0);
    for (const ColumnInfo& c : d.shape->columns) {
        if (c.base != held.base || c.origin.compare(held.origin, Qt::CaseInsensitive) != 0)
            continue;
        if (taken) {
            d.buffer[size_t(c.cell)] = value;
            d.dirty[size_t(c.cell)] = 0;
        }
        cells[size_t(c.cell)] = value;
        marked[size_t(c.cell)] = 1;
    }
    d.rows.setCells(d.cur, cells, marked);
    d.findIndex.reset();
}

// The column of an edit a question was about; -1 when there is no edit of a current row.
int EditedColumn(const RecordsetData& d, const QString& column)
{
    const int index = ColumnIndex(d, column);
    return d.mode != EditMode::InProgress || !HasCurrentRow(d) || index < 0 || d.shape->columns[size_t(index)].base < 0
               ? -1
               : index;
}

} // namespace

void LoadedRow::TakeStoredInEdit(Recordset& rs, const StoredChange& change)
{
    RecordsetData& d = rs.data();
    const int index = EditedColumn(d, change.column);
    if (index < 0)
        return;
    // The answer may come long after the question: the value taken is the one stored by then.
    const std::vector<vb::Variant> now = StoredNow(d, d.shape->columns[size_t(index)].base, {index});
    // The row read is now the row as stored: the boxes show it, and the next save compares with it.
    HoldInRow(d, index, now.empty() ? change.stored : now.front(), true);
}

void LoadedRow::KeepYoursInEdit(Recordset& rs, const StoredChange& change)
{
    RecordsetData& d = rs.data();
    const int index = EditedColumn(d, change.column);
    if (index >= 0)
        HoldInRow(d, index, change.stored, false);
}

void LoadedRow::LeaveUnchangedOutOfEdit(Recordset& rs)
{
    RecordsetData& d = rs.data();
    if (d.mode != EditMode::InProgress || !HasCurrentRow(d))
        return;
    // A text is the same only to the character: a box that stores its line breaks as CR LF over
    // a text read with LF writes it.
    const auto unchanged = [](const vb::Variant& read, const vb::Variant& set) {
        return read.isString() && set.isString() ? read.rawString() == set.rawString() : SameStoredValue(read, set);
    };
    for (const ColumnInfo& c : d.shape->columns) {
        const vb::Variant read = d.value(d.cur, c.cell);
        if (d.dirty[size_t(c.cell)] && unchanged(read, d.buffer[size_t(c.cell)])) {
            d.buffer[size_t(c.cell)] = read;
            d.dirty[size_t(c.cell)] = 0;
        }
    }
}

std::vector<StoredChange> LoadedRow::UpdateUnlessChangedInFile(Recordset& rs)
{
    RecordsetData& d = rs.data();
    // A new row, or an edit that sets nothing: nothing in the file to check, and no lock to wait
    // for (a window closed while another program holds the file writes nothing).
    const bool sets = d.mode == EditMode::InProgress && HasCurrentRow(d)
                      && std::any_of(d.dirty.begin(), d.dirty.end(), [](char c) { return c != 0; });
    if (!sets) {
        rs.Update();
        return {};
    }
    WriteLock lock(*d.conn);
    std::vector<StoredChange> changes = EditChangedInFile(rs);
    if (!changes.empty())
        return changes;
    const std::vector<vb::Variant> before = d.rows.row(d.cur);
    const int row = d.cur;
    rs.Update();
    try {
        lock.Commit();
    } catch (...) {
        // The file kept the row as it was: so does the record set, and the next save writes again.
        d.rows.setCells(row, before, std::vector<char>(before.size(), 1));
        throw;
    }
    return changes;
}

// ---------------------------------------------------------------------------------------------
// WriteLock

WriteLock::WriteLock(Database& db) : WriteLock(db.conn()) {}

WriteLock::WriteLock(Connection& conn) : conn_(&conn)
{
    outermost_ = conn.transactionDepth() == 0 && sqlite3_get_autocommit(conn.db()) != 0;
    if (outermost_)
        conn.run(QStringLiteral("BEGIN IMMEDIATE"), {}, QStringLiteral("BeginTrans"));
    else
        conn.beginTrans();
    open_ = true;
}

WriteLock::~WriteLock()
{
    if (!open_)
        return;
    try {
        if (outermost_)
            conn_->run(QStringLiteral("ROLLBACK TRANSACTION"), {}, QStringLiteral("Rollback"));
        else
            conn_->rollback();
    } catch (...) {
        // Nothing more can be undone (the file was closed): the error that led here is reported.
    }
}

void WriteLock::Commit()
{
    if (!open_)
        return;
    if (outermost_)
        conn_->run(QStringLiteral("COMMIT"), {}, QStringLiteral("CommitTrans"));
    else
        conn_->commitTrans();
    open_ = false;
}

} // namespace dao
