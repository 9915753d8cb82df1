// Reading the rows of a recordset: the first page when it opens, the rest as far as a call
// needs (a move past the rows in memory, a count, a find that has not matched yet), or all of
// it before the connection writes. A list on a reader whose own sort SQLite does itself (no index
// gives its order) reads its first page by the statement with a LIMIT, and the rest by the whole
// statement in the same read.
#include "platform/dao/DaoErrors.h"
#include "platform/dao/RecordsetData.h"

#include <algorithm>
#include <functional>
#include <sqlite3.h>

namespace dao {

namespace {

// Rows read when a recordset opens: a screenful of any list, and the whole of most of them.
constexpr int kFirstRows = 256;
// Rows read at a time when a call needs rows beyond those in memory.
constexpr int kMoreRows = 2048;
// Rows read at a time backward from the rows read apart.
constexpr int kBackRows = 256;

// The rows read backward are let go (their statement with them): the rows read apart start at
// their own first row again.
void DropBehind(RecordsetData& d)
{
    if (d.backward && d.readConn && !d.readConn->db())
        d.backward->abandon();
    d.backward.reset();
    d.backwardNulls = false;
    d.aheadAt += d.behind.rowCount();
    d.behind.clear();
    d.behindRows.clear();
    d.behindIds.clear();
    d.behindSort.clear();
    d.behindTies = 0;
}

void Release(RecordsetData& d)
{
    // The rows read apart and backward read on the same reader: their statements go first.
    DropBehind(d);
    d.ahead.reset();
    if (!d.readConn)
        return;
    // A connection closed at the program's end has finalized the statements of its cache.
    if (d.reading && !d.readConn->db())
        d.reading->abandon();
    d.reading.reset();
    d.restToRun = false;
    d.pageRead.reset();
    // Rows read apart on another list's reader: that list gives the reader back.
    if (d.borrowedReader) {
        d.readConn.reset();
        return;
    }
    d.counted.reset();
    d.reservedForCount = false;
    d.later.reset();
    if (d.readConn == d.conn) {
        d.conn->removeOpenRead(&d);
    } else {
        d.conn->removeListRead(&d);
        d.conn->releaseReader(std::move(d.readConn));   // its read ends there
    }
    d.readConn.reset();
}

// The rows have all come: the list lets go of its connection, and the next read of the same
// statement is sized after this one.
void Finish(RecordsetData& d)
{
    Release(d);
    d.shape->lastRowCount.store(d.ids.size(), std::memory_order_relaxed);
    d.shape->lastTextBytes.store(d.rows.textBytes(), std::memory_order_relaxed);
}

void RaiseReadError(RecordsetData& d)
{
    if (d.readError)
        throw *d.readError;
}

} // namespace

// Where the statement's own ORDER BY starts (outside parentheses, quotes and comments), when
// leaving it out cannot change which rows come: nothing but the sort keys follows it (no LIMIT,
// no bound value); -1 otherwise.
qsizetype TrailingOrderBy(const QString& sql)
{
    qsizetype order = -1;
    bool keep = false;       // something after the last ORDER BY depends on the order
    int depth = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        const auto skipTo = [&](QChar close) {
            const qsizetype end = sql.indexOf(close, i + 1);
            i = end < 0 ? sql.size() : end;
        };
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            skipTo(c);       // a doubled quote reopens at once: the scan goes on the same
        } else if (c == QLatin1Char('[')) {
            skipTo(QLatin1Char(']'));
        } else if (c == QLatin1Char('-') && i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char('-')) {
            skipTo(QLatin1Char('\n'));
        } else if (c == QLatin1Char('/') && i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? sql.size() : end + 1;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (order >= 0 && (c == QLatin1Char('?') || c == QLatin1Char(':') || c == QLatin1Char('@'))) {
            keep = true;
        } else if (depth == 0 && WordAt(sql, i, QLatin1StringView("ORDER"))) {
            qsizetype by = i + 5;
            while (by < sql.size() && sql.at(by).isSpace())
                ++by;
            if (WordAt(sql, by, QLatin1StringView("BY"))) {
                order = i;
                keep = false;
            }
        } else if (depth == 0 && order >= 0 && WordAt(sql, i, QLatin1StringView("LIMIT"))) {
            keep = true;
        }
    }
    return keep ? -1 : order;
}

// The statement without what may follow its end (blanks, semicolons).
QString WithoutEnd(const QString& sql)
{
    QString body = sql;
    while (!body.isEmpty() && (body.back().isSpace() || body.back() == QLatin1Char(';')))
        body.chop(1);
    return body;
}

namespace {

// A statement whose cells can differ from one run to the next: the rows of a first page read by
// one run would not be known again in the next.
bool RowsVaryBetweenRuns(const QString& sql)
{
    return CallsAny(sql, {QLatin1StringView("random"), QLatin1StringView("randomblob")})
           || sql.contains(QLatin1StringView("'now'"), Qt::CaseInsensitive)
           || HasWord(sql, {QLatin1StringView("current_date"), QLatin1StringView("current_time"),
                            QLatin1StringView("current_timestamp")});
}

// True when a list's first page is read apart by the statement with a LIMIT after its own sort:
// SQLite sorts the rows for that order itself, and with the LIMIT it keeps the first rows of the
// order only (its sort of every row comes before the first row otherwise). A statement whose
// rows come in the order of an index gives its first rows at once and is read as it is: a LIMIT
// could only change its plan (SQLite 3.40 then sorts every row of a join it walked by index).
// Worked out once per statement text on the connection (a window shown again opens the same
// statement again), with the plan asked of `reader`.
bool PageApart(Connection& conn, Connection& reader, const QString& sql)
{
    const QString key = QStringLiteral("page:") + sql;
    if (const auto cached = conn.cached(key))
        return *std::static_pointer_cast<const bool>(cached);
    const QString body = WithoutEnd(sql);
    const bool apart = TrailingOrderBy(body) >= 0 && !RowsVaryBetweenRuns(body) && PlanOf(reader, body).sortsForOrder;
    conn.store(key, std::make_shared<const bool>(apart));
    return apart;
}

// The statement that reads the first `rows` rows of a list apart; "" when the list's own reads them.
QString PageStatement(RecordsetData& d, const QString& sql, int rows)
{
    if (!PageApart(*d.conn, *d.readConn, sql))
        return QString();
    // On a line of its own: a comment at the end of the sort keys ends with the line.
    return WithoutEnd(sql) + QStringLiteral("\nLIMIT ") + QString::number(rows);
}

// The first page is in and the list goes on: the rows of the page as they were read, for the
// whole statement to pass over when it reads them again.
void KeepPageForTheRest(RecordsetData& d)
{
    d.reading.reset();
    d.restToRun = true;
    auto page = std::make_unique<PageRead>();
    page->rows = d.rows;
    page->byHash.reserve(size_t(page->rows.rowCount()));
    for (int r = 0; r < page->rows.rowCount(); ++r)
        page->byHash.emplace(page->rows.rowHash(r), r);
    d.pageRead = std::move(page);
}

// Runs the whole statement of a list whose first page was read apart, in the read of the page.
void RunTheRest(RecordsetData& d)
{
    d.restToRun = false;
    try {
        d.reading.emplace(d.readConn->prepare(d.shape->sql, d.source));
        d.reading->bind(d.params);
    } catch (const vb::Error& e) {
        Release(d);
        d.readError = e;
        throw;
    }
}

// True when the row read last is a row of the first page read again: it is taken back.
bool PassedOver(RecordsetData& d)
{
    PageRead& page = *d.pageRead;
    const int last = d.rows.rowCount() - 1;
    const auto [first, end] = page.byHash.equal_range(d.rows.rowHash(last));
    for (auto it = first; it != end; ++it) {
        if (!d.rows.sameRow(last, page.rows, it->second))
            continue;
        page.byHash.erase(it);
        if (page.byHash.empty())
            d.pageRead.reset();   // every row after this one is new
        d.rows.dropLastRow();
        return true;
    }
    return false;
}

// The rows read apart join those read from the top, which reached them: the list reads on where
// the rows read apart stopped (passing over the rows of their first page, as a list does after
// its own first page).
void JoinAhead(RecordsetData& d)
{
    // Rows read backward join only where their last row has sort values of its own: rows that a
    // join repeats come in an order of their own in each statement, and the rows read from the
    // top would hold some of them twice and others not. They are read from the top then.
    if (d.behind.rowCount() > 0 && !(d.readConn && d.readConn->db() && SortValuesAlone(d, d.behindSort))) {
        DropBehind(d);
        d.backwardOff = true;
        if (d.rowCount() < d.aheadAt && (d.reading || d.restToRun))
            return;
    }
    d.backward.reset();
    d.backwardNulls = false;
    RecordsetData& a = *d.ahead;
    if (a.restToRun)
        RunTheRest(a);
    for (int k = d.behind.rowCount() - 1; k >= 0; --k)
        d.rows.appendRow(d.behind.row(d.behindRows[size_t(k)]));
    d.ids.insert(d.ids.end(), d.behindIds.rbegin(), d.behindIds.rend());
    d.behind.clear();
    d.behindRows.clear();
    d.behindIds.clear();
    d.behindSort.clear();
    d.behindTies = 0;
    for (int r = 0; r < a.rowCount(); ++r)
        d.rows.appendRow(a.rows.row(r));
    d.ids.insert(d.ids.end(), a.ids.begin(), a.ids.end());
    d.nextId = a.nextId;
    d.findIndex.reset();
    d.reading.reset();
    d.restToRun = false;
    d.pageRead = std::move(a.pageRead);
    if (a.reading) {
        d.reading.emplace(std::move(*a.reading));
        a.reading.reset();
    }
    if (a.readError)
        d.readError = a.readError;
    a.readConn.reset();
    d.ahead.reset();
    if (!d.reading && !d.readError)
        Finish(d);
}

} // namespace

void StartPageRead(RecordsetData& d, int rows)
{
    const QString page = PageStatement(d, d.shape->sql, rows);
    d.reading.emplace(d.readConn->prepare(page.isEmpty() ? d.shape->sql : page, d.source));
    d.reading->bind(d.params);
    if (FetchRows(d, rows) == rows && !page.isEmpty() && d.reading)
        KeepPageForTheRest(d);
}

RecordsetData::~RecordsetData()
{
    Release(*this);
}

void RecordsetData::readToEnd() noexcept
{
    try {
        FetchAll(*this);
    } catch (const vb::Error& e) {
        readError = e;     // raised by the next call that needs the rows
    } catch (...) {
        readError = vb::Error(3000 + SQLITE_ERROR, source);
    }
    Release(*this);
}

void LoadRows(RecordsetData& d, std::shared_ptr<Connection> reader)
{
    StopReading(d);
    d.readConn = reader ? std::move(reader) : d.conn->readerForList(d.shape->sql);
    const bool ownReader = d.readConn != d.conn;
    if (!ownReader)
        d.conn->finishOpenReads();
    const RecordsetShape& shape = *d.shape;
    d.rows.clear();
    d.ids.clear();
    d.findIndex.reset();
    d.removedRows = 0;
    d.rows.setWidth(shape.width);
    const size_t expected = shape.lastRowCount.load(std::memory_order_relaxed);
    d.rows.reserve(expected, shape.lastTextBytes.load(std::memory_order_relaxed));
    d.ids.reserve(expected);
    // On the program's connection (inside a transaction) the statement is read to its end
    // before anything else runs there: its first page is not read apart.
    const QString page = ownReader ? PageStatement(d, shape.sql, kFirstRows) : QString();
    try {
        if (ownReader)
            d.readConn->holdRead();
        d.reading.emplace(d.readConn->prepare(page.isEmpty() ? shape.sql : page, d.source));
        d.reading->bind(d.params);
    } catch (...) {
        Release(d);
        throw;
    }
    if (!ownReader)
        d.conn->addOpenRead(&d);
    // A page that came whole may have rows after it; a shorter one is the whole list.
    if (FetchRows(d, kFirstRows) == kFirstRows && !page.isEmpty() && d.reading)
        KeepPageForTheRest(d);
    if (ownReader && (d.reading || d.restToRun))
        d.conn->addListRead(&d);
}

bool RecordsetData::letGoOfRead() noexcept
{
    // A list holding the first rows of its order on a reader of its own (its first page read apart
    // or not), with no bound values (the statement of the rows after a row binds values of its own).
    if (!(reading || restToRun) || ahead || readError || borrowedReader || !readConn
        || readConn == conn || !readConn->db() || !params.empty() || rowCount() == 0)
        return false;
    try {
        const std::shared_ptr<const ListOrder> order = OrderOf(*readConn, *shape);
        if (!order)
            return false;
        auto on = std::make_unique<ReadOnLater>();
        // Each row held has a key of its own, so that the rows read on are told apart by it.
        const int keyCell = shape->bases.front().keyCell;
        for (int r = 0; r < rowCount(); ++r) {
            const vb::Variant key = value(r, keyCell);
            if (!key.isNumber() || !on->keys.insert(static_cast<long long>(key.toDouble())).second)
                return false;
        }
        // The last row's sort values as the list's read has them: its place in the order.
        const std::vector<vb::Variant> last = SortValuesOfRow(*this, rowCount() - 1);
        if (last.empty() || !SortValuesAlone(*this, last))
            return false;
        on->sql = RowsFromStatement(*order, last, on->values);
        Release(*this);
        later = std::move(on);
        return true;
    } catch (...) {
        return false;
    }
}

namespace {

// A list that let go of its read reads on in a read of this moment (see ReadOnLater).
void StartReadingOn(RecordsetData& d)
{
    d.readConn = d.conn->readerForList(d.later->sql);
    const bool ownReader = d.readConn != d.conn;
    if (!ownReader)
        d.conn->finishOpenReads();
    try {
        if (ownReader)
            d.readConn->holdRead();
        d.reading.emplace(d.readConn->prepare(d.later->sql, d.source));
        d.reading->bind(d.later->values);
    } catch (const vb::Error& e) {
        Release(d);
        d.readError = e;
        throw;
    }
    if (ownReader)
        d.conn->addListRead(&d);
    else
        d.conn->addOpenRead(&d);
}

// True when the row a list reading on later is on is a row it holds already.
bool HeldAlready(const RecordsetData& d, sqlite3_stmt* stmt)
{
    const int keyCell = d.shape->bases.front().keyCell;
    return sqlite3_column_type(stmt, keyCell) == SQLITE_INTEGER && d.later->keys.contains(sqlite3_column_int64(stmt, keyCell));
}

} // namespace

int FetchRows(RecordsetData& d, int count)
{
    RaiseReadError(d);
    // Rows read apart further on: the rows from the top are read up to them, then joined.
    if (d.ahead) {
        if (d.rowCount() >= d.aheadAt || (!d.reading && !d.restToRun)) {
            const int before = ListedRows(d);
            JoinAhead(d);
            if (d.ahead)   // rows read backward let go: the rows from the top read on
                return 0;
            return ListedRows(d) - before;
        }
        count = std::min(count, d.aheadAt - d.rowCount());
    }
    if (d.later && !d.reading)
        StartReadingOn(d);
    if (!d.reading && !d.restToRun)
        return 0;
    if (!d.readConn->db()) {
        Release(d);
        RaiseDao(errObjectClosed);
    }
    // Past its first page a list on a reader of its own reads with the larger page cache (see
    // Connection::widenPageCache); the rest of a sort SQLite does itself too.
    if (d.rowCount() >= kFirstRows && !d.borrowedReader && d.readConn != d.conn)
        d.readConn->widenPageCache();
    if (d.restToRun)
        RunTheRest(d);
    // Rows come in after those in memory: an index over them no longer covers every row.
    d.findIndex.reset();
    // Reading on past the first page of a list whose rows were counted: room for all of them
    // at once, so that the rows are not copied again and again as the store grows (memory
    // reserved and not yet written costs no resident memory).
    if (d.counted && !d.reservedForCount && d.rowCount() > 0) {
        d.reservedForCount = true;
        const size_t rows = size_t(*d.counted);
        const size_t textPerRow = d.rows.textBytes() / size_t(d.rowCount()) + 1;
        d.rows.reserve(rows, rows * textPerRow + rows * textPerRow / 4);
        d.ids.reserve(rows);
    }
    sqlite3_stmt* stmt = d.reading->get();
    const ColumnKind* kinds = d.shape->cellKinds.data();
    int read = 0;
    try {
        while (read < count) {
            if (!d.reading->step(d.source)) {
                Finish(d);
                break;
            }
            if (d.later && HeldAlready(d, stmt))
                continue;
            d.rows.appendRow(stmt, kinds);
            if (d.pageRead && PassedOver(d))
                continue;
            d.ids.push_back(d.nextId++);
            ++read;
        }
    } catch (const vb::Error& e) {
        // The rows in memory stay; every later call that needs the others fails alike.
        Release(d);
        d.readError = e;
        throw;
    }
    if (d.ahead && d.rowCount() >= d.aheadAt)
        JoinAhead(d);
    return read;
}

int FetchAtEnd(RecordsetData& d, int count)
{
    return d.ahead ? FetchRows(*d.ahead, count) : FetchRows(d, count);
}

bool MoreAtEnd(const RecordsetData& d)
{
    return d.ahead ? StillReading(*d.ahead) : StillReading(d);
}

namespace {

// The same sort value as read twice from one column (an order's ties).
bool SameValue(const vb::Variant& a, const vb::Variant& b)
{
    if (a.type() != b.type())
        return false;
    if (a.isNull())
        return true;
    if (a.isNumber())
        return a.toDouble() == b.toDouble();
    return a.text() == b.text();
}

// The sort values of the row a backward statement is on (after its cells); empty when one is a
// blob, which no condition restates.
std::vector<vb::Variant> SortValuesRead(sqlite3_stmt* stmt, int width, size_t terms)
{
    std::vector<vb::Variant> values;
    for (int i = 0; i < int(terms); ++i) {
        if (sqlite3_column_type(stmt, width + i) == SQLITE_BLOB)
            return {};
        values.push_back(ReadColumn(stmt, width + i, ColumnKind::Plain));
    }
    return values;
}

// Prepares the statement that reads backward: the rows before the first row read apart; once
// those are read, when the order puts Nulls first, the rows with a Null first sort value (which
// the bound of the first statement leaves out so that an index serves it from the row on).
void StartBackward(RecordsetData& d)
{
    const ListOrder& order = *d.shape->order;
    std::vector<vb::Variant> values;
    d.backward.emplace(d.readConn->prepare(BackwardStatement(order, d.aheadSort, values, d.backwardNulls), d.source));
    d.backward->bind(values);
}

// Reads up to `count` rows backward from the first row held apart; the rows join the others
// when they reach the rows read from the top. Rows tied in every sort value (a row a join
// repeats) keep among themselves the order the statement gives them, as the list's own does.
void ReadBackward(RecordsetData& d, int count)
{
    RaiseReadError(d);
    if (!d.readConn->db()) {
        Release(d);
        RaiseDao(errObjectClosed);
    }
    const ListOrder& order = *d.shape->order;
    const int width = d.width();
    try {
        if (!d.backward) {
            d.behind.setWidth(width);
            StartBackward(d);
        }
        const ColumnKind* kinds = d.shape->cellKinds.data();
        int read = 0;
        while (read < count && d.aheadAt > d.rowCount()) {
            if (!d.backward->step(d.source)) {
                const SortTerm& first = order.terms.front();
                if (!d.backwardNulls && !first.desc && !d.aheadSort.front().isNull()) {
                    d.backwardNulls = true;
                    d.backward.reset();
                    StartBackward(d);
                    continue;
                }
                // Fewer rows before the rows read apart than their place says: read from the top.
                DropBehind(d);
                d.backwardOff = true;
                return;
            }
            sqlite3_stmt* stmt = d.backward->get();
            d.behind.appendRow(stmt, kinds);
            std::vector<vb::Variant> sort = SortValuesRead(stmt, width, order.terms.size());
            const int k = int(d.behindRows.size());
            bool tied = !sort.empty() && sort.size() == d.behindSort.size();
            for (size_t i = 0; tied && i < sort.size(); ++i)
                tied = SameValue(sort[i], d.behindSort[i]);
            if (tied)   // before the rows it ties with, which came nearer
                d.behindRows.insert(d.behindRows.begin() + d.behindTies, k);
            else
                d.behindRows.push_back(k), d.behindTies = k;
            d.behindSort = std::move(sort);   // empty for a blob: never alone, joined from the top
            d.behindIds.push_back((d.behindIds.empty() ? d.ahead->ids.front() : d.behindIds.back()) - 1);
            --d.aheadAt;
            ++read;
        }
    } catch (const vb::Error&) {
        DropBehind(d);
        d.backwardOff = true;
        throw;
    }
    if (d.aheadAt <= d.rowCount())
        JoinAhead(d);
}

} // namespace

bool ReachRow(RecordsetData& d, int pos)
{
    if (pos < 0)
        return false;
    // A row at or past the first row read apart is one of theirs or none: the rows between are
    // not read to learn that the list ends (a walk to the end steps past its last row).
    if (d.ahead && pos >= d.aheadAt) {
        while (pos >= ListedRows(d) && StillReading(*d.ahead))
            FetchRows(*d.ahead, std::max(kMoreRows, pos + 1 - ListedRows(d)));
        return pos < ListedRows(d);
    }
    // A row of the gap nearer the rows read apart than the rows read from the top: read
    // backward from the rows read apart, a page at a time.
    while (d.ahead && !d.backwardOff && pos >= d.rowCount() && pos < d.aheadAt && d.aheadAt - pos <= pos - d.rowCount()
           && !d.aheadSort.empty())
        ReadBackward(d, std::max(kBackRows, d.aheadAt - pos));
    if (RowHeld(d, pos))
        return true;
    return FetchUntil(d, pos);
}

void CloseGap(RecordsetData& d)
{
    while (d.ahead)
        FetchRows(d, std::max(1, d.aheadAt - d.rowCount()));
}

int PositionOf(const RecordsetData& d, Bookmark b)
{
    const auto it = std::lower_bound(d.ids.begin(), d.ids.end(), b);
    if (it != d.ids.end() && *it == b)
        return int(it - d.ids.begin());
    if (!d.ahead)
        return -1;
    const int back = d.behind.rowCount();
    const auto behind = std::lower_bound(d.behindIds.begin(), d.behindIds.end(), b, std::greater<>());
    if (behind != d.behindIds.end() && *behind == b)
        return d.aheadAt + back - 1 - int(behind - d.behindIds.begin());
    const auto& ids = d.ahead->ids;
    const auto at = std::lower_bound(ids.begin(), ids.end(), b);
    return at != ids.end() && *at == b ? d.aheadAt + back + int(at - ids.begin()) : -1;
}

bool FetchUntil(RecordsetData& d, int row)
{
    while (row >= d.rowCount() && StillReading(d))
        FetchRows(d, std::max(kMoreRows, row + 1 - d.rowCount()));
    return row < d.rowCount();
}

void FetchAll(RecordsetData& d)
{
    while (StillReading(d))
        FetchRows(d, 1 << 20);
}

void StopReading(RecordsetData& d)
{
    Release(d);
    d.readError.reset();
}

QString CountStatement(const QString& sql)
{
    QString body = WithoutEnd(sql);
    // The order costs a sort, or a walk of an index that visits the rows out of their place in
    // the file, and changes nothing in the count.
    const qsizetype order = TrailingOrderBy(body);
    if (order > 0)
        body.truncate(order);
    return QStringLiteral("SELECT count(*) FROM (") + body + QStringLiteral("\n)");
}

// While a list is still being read its connection holds the list's read (the open statement on
// the program's connection, the read a reader holds for its list), so another statement on the
// same connection sees the same rows: the count is that of the rows as of opening, and the rows
// themselves need not be read. A list that reads on the program's
// connection is read to its end before anything writes there; one that reads on a connection of
// its own sees nothing written since it opened.
int CountRows(RecordsetData& d)
{
    // A list reading on later holds rows of two moments: only its rows tell their number.
    if ((!d.reading && !d.restToRun) || d.later) {
        FetchAll(d);    // raises a read that failed
        return d.rowCount();
    }
    if (d.counted)
        return *d.counted;
    try {
        Statement count = d.readConn->prepare(CountStatement(d.shape->sql), d.source);
        // Preparing may have written (a started row removed at last), which reads every open
        // list to its end: the rows in memory are then the count.
        if (d.reading || d.restToRun) {
            count.bind(d.params);
            if (count.step(d.source)) {
                d.counted = int(sqlite3_column_int64(count.get(), 0));
                return *d.counted;
            }
        }
    } catch (const vb::Error&) {
        // A statement SQLite cannot count in a subquery: the rows are counted as they are read.
    }
    FetchAll(d);
    return d.rowCount();
}

} // namespace dao
