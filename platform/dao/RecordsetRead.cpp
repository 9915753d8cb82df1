// Reading the rows of a recordset: the first page when it opens, the rest as far as a call
// needs (a move past the rows in memory, a count, a find that has not matched yet), or all of
// it before the connection writes.
#include "platform/dao/DaoErrors.h"
#include "platform/dao/RecordsetData.h"

#include <sqlite3.h>

namespace dao {

namespace {

// Rows read when a recordset opens: a screenful of any list, and the whole of most of them.
constexpr int kFirstRows = 256;
// Rows read at a time when a call needs rows beyond those in memory.
constexpr int kMoreRows = 2048;

void Release(RecordsetData& d)
{
    if (!d.reading)
        return;
    // A connection closed at the program's end has finalized the statements of its cache.
    if (!d.readConn->db())
        d.reading->abandon();
    d.reading.reset();
    d.counted.reset();
    d.reservedForCount = false;
    if (d.readConn == d.conn)
        d.conn->removeOpenRead(&d);
    else
        d.conn->releaseReader(std::move(d.readConn));
    d.readConn.reset();
}

void RaiseReadError(RecordsetData& d)
{
    if (d.readError)
        throw *d.readError;
}

bool WordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// True when the word `word` (ASCII, upper case) starts at `at` in `sql` and ends there too.
bool WordAt(const QString& sql, qsizetype at, QLatin1StringView word)
{
    if (at > 0 && WordChar(sql.at(at - 1)))
        return false;
    if (at + word.size() > sql.size() || QStringView(sql).mid(at, word.size()).compare(word, Qt::CaseInsensitive) != 0)
        return false;
    return at + word.size() == sql.size() || !WordChar(sql.at(at + word.size()));
}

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

} // namespace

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

void LoadRows(RecordsetData& d)
{
    StopReading(d);
    d.readConn = d.conn->readerForList(d.shape->sql);
    if (d.readConn == d.conn)
        d.conn->finishOpenReads();
    const RecordsetShape& shape = *d.shape;
    d.rows.clear();
    d.ids.clear();
    d.findIndex.reset();
    d.rows.setWidth(shape.width);
    const size_t expected = shape.lastRowCount.load(std::memory_order_relaxed);
    d.rows.reserve(expected, shape.lastTextBytes.load(std::memory_order_relaxed));
    d.ids.reserve(expected);
    try {
        d.reading.emplace(d.readConn->prepare(shape.sql, d.source));
        d.reading->bind(d.params);
    } catch (...) {
        if (d.reading)
            Release(d);
        else
            d.conn->releaseReader(std::move(d.readConn));
        d.readConn.reset();
        throw;
    }
    if (d.readConn == d.conn)
        d.conn->addOpenRead(&d);
    FetchRows(d, kFirstRows);
}

int FetchRows(RecordsetData& d, int count)
{
    RaiseReadError(d);
    if (!d.reading)
        return 0;
    if (!d.readConn->db()) {
        Release(d);
        RaiseDao(errObjectClosed);
    }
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
                Release(d);
                d.shape->lastRowCount.store(d.ids.size(), std::memory_order_relaxed);
                d.shape->lastTextBytes.store(d.rows.textBytes(), std::memory_order_relaxed);
                break;
            }
            d.rows.appendRow(stmt, kinds);
            d.ids.push_back(d.nextId++);
            ++read;
        }
    } catch (const vb::Error& e) {
        // The rows in memory stay; every later call that needs the others fails alike.
        Release(d);
        d.readError = e;
        throw;
    }
    return read;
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
    QString body = sql;
    while (!body.isEmpty() && (body.back().isSpace() || body.back() == QLatin1Char(';')))
        body.chop(1);
    // The order costs a sort, or a walk of an index that visits the rows out of their place in
    // the file, and changes nothing in the count.
    const qsizetype order = TrailingOrderBy(body);
    if (order > 0)
        body.truncate(order);
    return QStringLiteral("SELECT count(*) FROM (") + body + QStringLiteral("\n)");
}

// While the statement of a list is still being read it holds its connection's read transaction,
// so another statement on the same connection sees the same rows: the count is that of the rows
// as of opening, and the rows themselves need not be read. A list that reads on the program's
// connection is read to its end before anything writes there; one that reads on a connection of
// its own sees nothing written since it opened.
int CountRows(RecordsetData& d)
{
    if (!d.reading) {
        FetchAll(d);    // raises a read that failed
        return d.rowCount();
    }
    if (d.counted)
        return *d.counted;
    try {
        Statement count = d.readConn->prepare(CountStatement(d.shape->sql), d.source);
        // Preparing may have written (a started row removed at last), which reads every open
        // list to its end: the rows in memory are then the count.
        if (d.reading) {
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
