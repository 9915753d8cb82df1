#include "platform/dao/Recordset.h"

#include "platform/dao/DaoErrors.h"
#include "platform/dao/RecordsetData.h"

#include <algorithm>
#include <sqlite3.h>

namespace dao {

namespace {

QString KeyName(const BaseTable& b) { return b.keyColumn.isEmpty() ? QStringLiteral("rowid") : QuoteName(b.keyColumn); }

void CheckOpen(const RecordsetData& d)
{
    if (d.closed)
        RaiseDao(errObjectClosed);
}

bool HasCurrent(const RecordsetData& d)
{
    return !d.currentDeleted && d.cur >= 0 && d.cur < ListedRows(d);
}

void CheckCurrent(const RecordsetData& d)
{
    CheckOpen(d);
    if (d.currentDeleted)
        RaiseDao(errRecordDeleted);
    if (!HasCurrent(d))
        RaiseDao(errNoCurrentRecord);
}

void CheckUpdatable(const RecordsetData& d)
{
    CheckOpen(d);
    if (d.type == RecordsetType::Snapshot || d.shape->bases.empty())
        RaiseDao(errReadOnly);
}

vb::Variant Cell(const RecordsetData& d, int cell)
{
    if (d.mode != EditMode::None)
        return d.buffer[size_t(cell)];
    CheckCurrent(d);
    return ValueAt(d, d.cur, cell);
}

// A move, a Find or a Close drops the pending edit. A pending AddNew has stored nothing, so
// nothing is left behind.
void CancelPending(RecordsetData& d)
{
    d.mode = EditMode::None;
    d.buffer.clear();
    d.dirty.clear();
    d.provisional = false;
    d.addKey = 0;
}

void SetFieldValue(RecordsetData& d, int index, const vb::Variant& v)
{
    CheckOpen(d);
    if (d.mode == EditMode::None)
        RaiseDao(d.type == RecordsetType::Snapshot ? errReadOnly : errUpdateWithoutEdit);
    const ColumnInfo& col = d.shape->columns[size_t(index)];
    if (col.base < 0 || col.isKey || (d.mode == EditMode::Add && col.base != 0))
        RaiseDao(errFieldReadOnly);
    const BaseTable& base = d.shape->bases[size_t(col.base)];
    if (d.mode == EditMode::InProgress && d.buffer[size_t(base.keyCell)].isNull()) // no outer-joined row
        RaiseDao(errFieldReadOnly);
    const vb::Variant stored = ConvertForColumn(v, col.declaredType);
    // A column selected twice (t.*, t.x) is one value.
    for (const ColumnInfo& other : d.shape->columns) {
        if (other.base == col.base && other.origin.compare(col.origin, Qt::CaseInsensitive) == 0) {
            d.buffer[size_t(other.cell)] = stored;
            d.dirty[size_t(other.cell)] = 1;
        }
    }
}

// The value bound for a cell: a DATETIME column always gets the date-and-time form.
vb::Variant StoredForm(const vb::Variant& v, const ColumnInfo& c)
{
    if (v.isDate() && c.declaredType.contains(QLatin1String("TIME"), Qt::CaseInsensitive))
        return vb::Variant(v.rawDate().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    return v;
}

// The changed columns of base `b` in the buffer (indexes into the shape's columns), each once:
// a column selected twice (t.*, t.x) is one value.
std::vector<int> ChangedColumns(const RecordsetData& d, int b)
{
    const std::vector<ColumnInfo>& cols = d.shape->columns;
    std::vector<int> chosen;
    for (size_t i = 0; i < cols.size(); ++i) {
        const ColumnInfo& c = cols[i];
        if (c.base != b || !d.dirty[size_t(c.cell)])
            continue;
        const auto sameColumn = [&](int j) { return cols[size_t(j)].origin.compare(c.origin, Qt::CaseInsensitive) == 0; };
        if (std::none_of(chosen.begin(), chosen.end(), sameColumn))
            chosen.push_back(int(i));
    }
    return chosen;
}

QStringList QuotedNames(const RecordsetData& d, const std::vector<int>& columns)
{
    QStringList names;
    for (int i : columns)
        names << QuoteName(d.shape->columns[size_t(i)].origin);
    return names;
}

std::vector<vb::Variant> StoredValues(const RecordsetData& d, const std::vector<int>& columns)
{
    std::vector<vb::Variant> values;
    values.reserve(columns.size() + 1);
    for (int i : columns) {
        const ColumnInfo& c = d.shape->columns[size_t(i)];
        values.push_back(StoredForm(d.buffer[size_t(c.cell)], c));
    }
    return values;
}

// The UPDATE of base `b` setting `columns`. A pass that edits row after row changes the same
// columns each time, so the text is built once per recordset, not once per row.
const QString& UpdateText(RecordsetData& d, int b, const std::vector<int>& columns)
{
    for (const RecordsetData::UpdateText& u : d.updateTexts)
        if (u.base == b && u.columns == columns)
            return u.sql;
    if (d.updateTexts.size() >= 16) // a caller that keeps changing other columns: keep the list short
        d.updateTexts.clear();
    const BaseTable& base = d.shape->bases[size_t(b)];
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                            .arg(QuoteName(base.name), QuotedNames(d, columns).join(QStringLiteral(" = ?, ")), KeyName(base));
    d.updateTexts.push_back({b, columns, sql});
    return d.updateTexts.back().sql;
}

// Writes the changed cells of base `b` of the buffer to its table.
void WriteBase(RecordsetData& d, int b, const vb::Variant& key)
{
    const std::vector<int> columns = ChangedColumns(d, b);
    if (columns.empty())
        return;
    std::vector<vb::Variant> params = StoredValues(d, columns);
    params.push_back(key);
    const int changed = d.conn->run(UpdateText(d, b, columns), params, d.source);
    // The row went away since it was read (another program or window deleted it): the edit is
    // not saved.
    if (changed == 0)
        RaiseRowDeleted();
}

// The one INSERT of an AddNew, made at Update with the assigned columns and the key AddNew
// showed (none when the table refused a row of defaults there: SQLite gives it at once).
void InsertNewRow(RecordsetData& d)
{
    const BaseTable& base = d.shape->bases.front();
    const std::vector<int> columns = ChangedColumns(d, 0);
    QStringList names = QuotedNames(d, columns);
    std::vector<vb::Variant> params = StoredValues(d, columns);
    if (d.provisional) {
        names.prepend(KeyName(base));
        params.insert(params.begin(), vb::Variant(int64_t(d.addKey)));
    }
    QString sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteName(base.name));
    if (!names.isEmpty())
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(QuoteName(base.name), names.join(QStringLiteral(", ")),
                       QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    d.conn->run(sql, params, d.source);
    d.addKey = sqlite3_last_insert_rowid(d.conn->db());
}

// The number of base tables the buffer changes.
int ChangedBases(const RecordsetData& d)
{
    int count = 0;
    for (size_t b = 0; b < d.shape->bases.size(); ++b)
        count += ChangedColumns(d, int(b)).empty() ? 0 : 1;
    return count;
}

void WriteEdit(RecordsetData& d)
{
    // Writes to two tables succeed or fail together; a single UPDATE needs no savepoint.
    const bool several = ChangedBases(d) > 1;
    if (several)
        d.conn->beginTrans();
    try {
        for (size_t b = 0; b < d.shape->bases.size(); ++b)
            WriteBase(d, int(b), d.buffer[size_t(d.shape->bases[b].keyCell)]);
    } catch (...) {
        if (several)
            d.conn->rollback();
        throw;
    }
    if (several)
        d.conn->commitTrans();
}

// The row of a new record as its table holds it after the INSERT (defaults filled in).
void ReadInsertedRow(RecordsetData& d)
{
    const BaseTable& b = d.shape->bases.front();
    Statement st = d.conn->prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(QuoteName(b.name), KeyName(b)), d.source);
    st.bind({vb::Variant(int64_t(d.addKey))});
    d.buffer[size_t(b.keyCell)] = vb::Variant(int64_t(d.addKey));
    if (!st.step(d.source))
        return;
    const int n = sqlite3_column_count(st.get());
    for (int i = 0; i < n; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(st.get(), i));
        for (const ColumnInfo& c : d.shape->columns)
            if (c.base == 0 && c.origin.compare(name, Qt::CaseInsensitive) == 0)
                d.buffer[size_t(c.cell)] = ReadColumn(st.get(), i, c.kind);
    }
}

// AddNew shows the row as the table makes it (its AutoNumber key, the column defaults, what the
// table's triggers fill in) without storing it: the row is inserted under a savepoint, read and
// taken back at once, so that an abandoned AddNew or a crash before Update leaves nothing in the
// file and Update stores the whole row, with the key shown, in one statement. A key shown but
// never stored names no row and is shown again by the next AddNew. A table that refuses a row of
// defaults shows Nulls; SQLite gives its key at Update.
void ShowNewRow(RecordsetData& d)
{
    const BaseTable& b = d.shape->bases.front();
    static const QString kMark = QStringLiteral("tov_new_row");
    d.conn->run(QStringLiteral("SAVEPOINT ") + kMark, {}, d.source);
    try {
        bool inserted = false;
        {
            Statement st = d.conn->prepare(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteName(b.name)), d.source);
            const int rc = sqlite3_step(st.get());
            if (rc != SQLITE_DONE && (rc & 0xff) != SQLITE_CONSTRAINT)
                d.conn->raise(rc, d.source);
            inserted = rc == SQLITE_DONE;
        }
        if (inserted) {
            d.addKey = sqlite3_last_insert_rowid(d.conn->db());
            d.provisional = true;
            ReadInsertedRow(d);
        }
        d.conn->run(QStringLiteral("ROLLBACK TO ") + kMark, {}, d.source);
        d.conn->run(QStringLiteral("RELEASE ") + kMark, {}, d.source);
    } catch (...) {
        d.provisional = false;
        d.addKey = 0;
        try {
            d.conn->run(QStringLiteral("ROLLBACK TO ") + kMark, {}, d.source);
            d.conn->run(QStringLiteral("RELEASE ") + kMark, {}, d.source);
        } catch (...) {
            // the first error is the one to report
        }
        throw;
    }
}

// The field of a name read before by these same words; -1 when it is new. A loop reads the same
// fields in the same order row after row, so the name after the last one found is looked at first.
int RememberedName(RecordsetData& d, const QString& name)
{
    const size_t filled = std::min(d.nextNameHit, d.nameHits.size());
    size_t at = d.lastNameHit;
    for (size_t k = 0; k < filled; ++k) {
        at = at + 1 < filled ? at + 1 : 0;
        const RecordsetData::NameHit& hit = d.nameHits[at];
        if (hit.name.size() == name.size() && (hit.name.constData() == name.constData() || hit.name == name)) {
            d.lastNameHit = at;
            return hit.index;
        }
    }
    return -1;
}

// The field of a name, remembered for the next calls in place of the one remembered longest ago;
// 3265 when there is no such field. Kept out of line so that the usual hit stays short.
[[gnu::noinline]] int NameIndex(RecordsetData& d, const QString& name)
{
    const int remembered = RememberedName(d, name);
    if (remembered >= 0)
        return remembered;
    const int index = ColumnIndex(d, name);
    if (index < 0)
        RaiseDao(errItemNotFound);
    d.lastNameHit = d.nextNameHit++ % d.nameHits.size();
    d.nameHits[d.lastNameHit] = {name, index};
    return index;
}

void Find(RecordsetData& d, const QString& criteria, int start, int step)
{
    CheckOpen(d);
    CancelPending(d);
    const int row = FindRow(d, criteria, start, step);
    d.noMatch = row < 0;
    if (row >= 0) {
        d.cur = row;
        d.currentDeleted = false;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Field

QString Field::Name() const
{
    return rs_->FieldName(index_);
}

vb::Variant Field::Value() const
{
    const RecordsetData& d = rs_->data();
    CheckOpen(d);
    return Cell(d, d.shape->columns[size_t(index_)].cell);
}

void Field::setValue(const vb::Variant& v)
{
    SetFieldValue(rs_->data(), index_, v);
}

QString Field::SourceTable() const
{
    CheckOpen(rs_->data());
    return rs_->data().shape->columns[size_t(index_)].table;
}

// ---------------------------------------------------------------------------------------------
// Recordset

Recordset::Recordset(std::shared_ptr<RecordsetData> d) : d_(std::move(d)) {}

Recordset::~Recordset()
{
    try {
        if (!d_->closed)
            CancelPending(*d_);
    } catch (...) {
        // a destructor must not throw; a pending AddNew has stored nothing
    }
}

bool Recordset::BOF() const
{
    CheckOpen(*d_);
    return !d_->currentDeleted && (d_->rowCount() == 0 || d_->cur < 0);
}

bool Recordset::EOF_() const
{
    CheckOpen(*d_);
    // The current row is in memory, and so is the row after it whenever there is one: past the
    // last row read means past the last row.
    return !d_->currentDeleted && (d_->rowCount() == 0 || d_->cur >= ListedRows(*d_));
}

void Recordset::MoveFirst()
{
    CheckOpen(*d_);
    CancelPending(*d_);
    if (d_->rowCount() == 0)
        RaiseDao(errNoCurrentRecord);
    d_->cur = 0;
    d_->currentDeleted = false;
}

void Recordset::MoveLast()
{
    CheckOpen(*d_);
    CancelPending(*d_);
    FetchAll(*d_);
    if (d_->rowCount() == 0)
        RaiseDao(errNoCurrentRecord);
    d_->cur = d_->rowCount() - 1;
    d_->currentDeleted = false;
}

void Recordset::MoveNext()
{
    CheckOpen(*d_);
    CancelPending(*d_);
    if (d_->currentDeleted) { // the row after the deleted one now sits at its index
        d_->currentDeleted = false;
        d_->cur = std::min(d_->cur, d_->rowCount());
        return;
    }
    if (d_->rowCount() == 0 || d_->cur >= ListedRows(*d_))
        RaiseDao(errNoCurrentRecord);
    ++d_->cur;
    ReachRow(*d_, d_->cur);
}

void Recordset::MovePrevious()
{
    CheckOpen(*d_);
    CancelPending(*d_);
    if (d_->currentDeleted) {
        d_->currentDeleted = false;
        d_->cur = std::max(d_->cur - 1, -1);
        return;
    }
    if (d_->rowCount() == 0 || d_->cur < 0)
        RaiseDao(errNoCurrentRecord);
    --d_->cur;
    // Back from the first row read apart: the rows before it are read backward from it.
    if (d_->cur >= 0)
        ReachRow(*d_, d_->cur);
}

int Recordset::RecordCount() const
{
    CheckOpen(*d_);
    return CountRows(*d_);
}

bool Recordset::IsEmpty() const
{
    CheckOpen(*d_);
    // A row in memory answers at once; a list still being read has rows after those.
    return d_->rowCount() == 0 && CountRows(*d_) == 0;
}

int Recordset::AbsolutePosition() const
{
    CheckOpen(*d_);
    return HasCurrent(*d_) ? d_->cur : -1;
}

void Recordset::setAbsolutePosition(int pos)
{
    CheckOpen(*d_);
    CancelPending(*d_);
    if (pos < 0 || !ReachRow(*d_, pos))
        RaiseDao(errInvalidArgument);
    d_->cur = pos;
    d_->currentDeleted = false;
}

Bookmark Recordset::bookmark() const
{
    CheckCurrent(*d_);
    return IdAt(*d_, d_->cur);
}

void Recordset::setBookmark(Bookmark b)
{
    CheckOpen(*d_);
    CancelPending(*d_);
    const int row = PositionOf(*d_, b);
    if (row < 0)
        RaiseDao(errNotABookmark);
    d_->cur = row;
    d_->currentDeleted = false;
}

Bookmark Recordset::LastModified() const
{
    CheckOpen(*d_);
    return d_->lastModified;
}

// A row far down a list still being read is found and counted by SQLite, and the rows from it
// on are read apart, instead of reading every row before it.
void Recordset::FindFirst(const QString& criteria)
{
    CheckOpen(*d_);
    CancelPending(*d_);
    int row = -1;
    if (PositionedFind(*d_, criteria, row)) {
        d_->noMatch = row < 0;
        if (row >= 0) {
            d_->cur = row;
            d_->currentDeleted = false;
        }
        return;
    }
    Find(*d_, criteria, 0, 1);
}

// Finds from the current row read only the rows they pass over (see FindRow).
void Recordset::FindNext(const QString& criteria)
{
    CheckOpen(*d_);
    const int start = d_->currentDeleted ? d_->cur : std::max(d_->cur + 1, 0);
    Find(*d_, criteria, start, 1);
}

void Recordset::FindPrevious(const QString& criteria)
{
    CheckOpen(*d_);
    const int start = std::min(d_->cur - 1, ListedRows(*d_) - 1);
    Find(*d_, criteria, start, -1);
}

void Recordset::FindLast(const QString& criteria)
{
    CheckOpen(*d_);
    FetchAll(*d_);
    Find(*d_, criteria, d_->rowCount() - 1, -1);
}

bool Recordset::NoMatch() const
{
    CheckOpen(*d_);
    return d_->noMatch;
}

int Recordset::FieldCount() const
{
    CheckOpen(*d_);
    return int(d_->shape->columns.size());
}

Field Recordset::Fields(const QString& name)
{
    CheckOpen(*d_);
    RecordsetData& d = *d_;
    // The loop's next name, spelled by the same literal as last time: one comparison of
    // pointers. Anything else looks through every remembered name.
    const size_t next = d.lastNameHit + 1 < std::min(d.nextNameHit, d.nameHits.size()) ? d.lastNameHit + 1 : 0;
    const RecordsetData::NameHit& hit = d.nameHits[next];
    if (hit.name.constData() == name.constData() && hit.name.size() == name.size() && hit.index >= 0) {
        d.lastNameHit = next;
        return Field(this, hit.index);
    }
    return Field(this, NameIndex(d, name));
}

Field Recordset::Fields(int index)
{
    CheckOpen(*d_);
    if (index < 0 || index >= FieldCount())
        RaiseDao(errItemNotFound);
    return Field(this, index);
}

QString Recordset::FieldName(int index) const
{
    CheckOpen(*d_);
    if (index < 0 || index >= FieldCount())
        RaiseDao(errItemNotFound);
    return d_->shape->columns[size_t(index)].name;
}

void Recordset::AddNew()
{
    CheckUpdatable(*d_);
    CancelPending(*d_);
    RecordsetData& d = *d_;
    // The new row goes after the last: the rows still to come are read first (a list reading
    // on a connection of its own would not see the new row there).
    FetchAll(d);
    d.buffer.assign(size_t(d.width()), vb::Variant(vb::Null));
    d.dirty.assign(size_t(d.width()), 0);
    d.mode = EditMode::Add;
    ShowNewRow(d);
}

void Recordset::Edit()
{
    CheckUpdatable(*d_);
    CancelPending(*d_);
    CheckCurrent(*d_);
    RecordsetData& d = *d_;
    CloseGap(d);   // the rows held are the first ones again before one changes
    d.buffer = d.rows.row(d.cur);
    d.dirty.assign(size_t(d.width()), 0);
    d.mode = EditMode::InProgress;
}

void Recordset::Update()
{
    CheckOpen(*d_);
    RecordsetData& d = *d_;
    if (d.mode == EditMode::None)
        RaiseDao(errUpdateWithoutEdit);
    try {
        if (d.mode == EditMode::Add)
            InsertNewRow(d);
        else
            WriteEdit(d);
    } catch (...) {
        CancelPending(d); // a failed Update leaves no partial row and no pending edit
        throw;
    }
    if (d.mode == EditMode::Add) {
        ReadInsertedRow(d);
        const int oldCount = d.rowCount();
        d.rows.appendRow(d.buffer);
        d.ids.push_back(d.nextId++);
        d.lastModified = d.ids.back();
        if (d.cur >= oldCount)
            d.cur = d.rowCount();
    } else {
        d.rows.setCells(d.cur, d.buffer, d.dirty);
        d.lastModified = d.ids[size_t(d.cur)];
    }
    d.mode = EditMode::None;
    d.buffer.clear();
    d.dirty.clear();
    d.provisional = false;
    d.addKey = 0;
    d.findIndex.reset();
}

void Recordset::CancelUpdate()
{
    CheckOpen(*d_);
    if (d_->mode == EditMode::None)
        RaiseDao(errUpdateWithoutEdit);
    CancelPending(*d_);
}

EditMode Recordset::editMode() const
{
    CheckOpen(*d_);
    return d_->mode;
}

void Recordset::Delete()
{
    CheckUpdatable(*d_);
    CancelPending(*d_);
    CheckCurrent(*d_);
    RecordsetData& d = *d_;
    CloseGap(d);
    const BaseTable& b = d.shape->bases.front();
    const vb::Variant key = d.value(d.cur, b.keyCell);
    if (key.isNull())
        RaiseDao(errFieldReadOnly);
    d.conn->run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QuoteName(b.name), KeyName(b)), {key}, d.source);
    d.rows.eraseRow(d.cur);
    d.findIndex.reset();
    d.ids.erase(d.ids.begin() + d.cur);
    ++d.removedRows;
    if (d.counted)
        --*d.counted;   // the rows still to come are those of the count less this one
    d.currentDeleted = true;
}

void Recordset::Requery()
{
    CheckOpen(*d_);
    CancelPending(*d_);
    LoadRows(*d_);   // the rows not read yet of the last run are dropped with it
    d_->cur = d_->rowCount() > 0 ? 0 : -1;
    d_->currentDeleted = false;
}

std::unique_ptr<Recordset> Recordset::Clone() const
{
    CheckOpen(*d_);
    FetchAll(*d_);   // a clone shares the bookmarks of every row
    auto copy = std::make_shared<RecordsetData>();
    copy->conn = d_->conn;
    copy->shape = d_->shape;
    copy->source = d_->source;
    copy->type = d_->type;
    copy->params = d_->params;
    copy->rows = d_->rows;
    copy->ids = d_->ids;
    copy->nextId = d_->nextId;
    copy->cur = copy->rowCount() > 0 ? 0 : -1;
    return std::make_unique<Recordset>(copy);
}

void Recordset::Close()
{
    if (d_->closed)
        return;
    CancelPending(*d_);
    StopReading(*d_);
    d_->closed = true;
    d_->rows.clear();
    d_->findIndex.reset();
    d_->ids.clear();
    d_->criteria.reset();
}

bool Recordset::Updatable() const
{
    return !d_->closed && d_->type != RecordsetType::Snapshot && !d_->shape->bases.empty();
}

QString Recordset::Source() const
{
    return d_->source;
}

int Recordset::StoredRowCount() const
{
    return d_->closed ? 0 : d_->rowCount();
}

bool Recordset::StillReading() const
{
    return !d_->closed && dao::StillReading(*d_);
}

int Recordset::ReadMoreRows(int count)
{
    CheckOpen(*d_);
    return FetchRows(*d_, count);
}

void Recordset::ReadAllRows()
{
    CheckOpen(*d_);
    FetchAll(*d_);
}

vb::Variant Recordset::StoredValue(int row, int field) const
{
    if (d_->closed || !RowHeld(*d_, row) || field < 0 || field >= int(d_->shape->columns.size()))
        return vb::Variant();
    return ValueAt(*d_, row, d_->shape->columns[size_t(field)].cell);
}

Bookmark Recordset::StoredBookmark(int row) const
{
    return RowHeld(*d_, row) ? IdAt(*d_, row) : Bookmark(0);
}

int Recordset::StoredRowOf(Bookmark b) const
{
    return PositionOf(*d_, b);
}

int Recordset::ListedRowCount() const
{
    return d_->closed ? 0 : ListedRows(*d_);
}

bool Recordset::RowRead(int row) const
{
    return !d_->closed && RowHeld(*d_, row);
}

bool Recordset::MoreRowsAtEnd() const
{
    return !d_->closed && MoreAtEnd(*d_);
}

int Recordset::ReadMoreAtEnd(int count)
{
    CheckOpen(*d_);
    return FetchAtEnd(*d_, count);
}

bool Recordset::ReadRow(int row)
{
    CheckOpen(*d_);
    return ReachRow(*d_, row);
}

int Recordset::ReadLastRow()
{
    CheckOpen(*d_);
    if (MoreAtEnd(*d_) && !PositionedLast(*d_))
        while (MoreAtEnd(*d_))
            FetchAtEnd(*d_, 1 << 20);
    return ListedRows(*d_) - 1;
}

bool Recordset::FieldWritable(const QString& field) const
{
    if (d_->closed || d_->type == RecordsetType::Snapshot)
        return false;
    const int index = ColumnIndex(*d_, field);
    if (index < 0)
        return false;
    const ColumnInfo& c = d_->shape->columns[size_t(index)];
    return c.base == 0 && !c.isKey;
}

} // namespace dao
