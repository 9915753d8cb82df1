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
    if (!d.conn->db())
        d.reading->abandon();
    d.reading.reset();
    d.conn->removeOpenRead(&d);
}

void RaiseReadError(RecordsetData& d)
{
    if (d.readError)
        throw *d.readError;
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
    d.conn->finishOpenReads();
    const RecordsetShape& shape = *d.shape;
    d.rows.clear();
    d.ids.clear();
    d.findIndex.reset();
    d.rows.setWidth(shape.width);
    const size_t expected = shape.lastRowCount.load(std::memory_order_relaxed);
    d.rows.reserve(expected, shape.lastTextBytes.load(std::memory_order_relaxed));
    d.ids.reserve(expected);
    d.reading.emplace(d.conn->prepare(shape.sql, d.source));
    try {
        d.reading->bind(d.params);
    } catch (...) {
        Release(d);
        throw;
    }
    d.conn->addOpenRead(&d);
    FetchRows(d, kFirstRows);
}

int FetchRows(RecordsetData& d, int count)
{
    RaiseReadError(d);
    if (!d.reading)
        return 0;
    if (!d.conn->db()) {
        Release(d);
        RaiseDao(errObjectClosed);
    }
    // Rows come in after those in memory: an index over them no longer covers every row.
    d.findIndex.reset();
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

} // namespace dao
