// The connections lists read on beside the program's own (see Connection::readerForList).
//
// A list reads its first page when it opens and the rest as its callers need it. While it reads,
// its statement holds a read of the file; on the program's own connection that read would have to
// end before anything else could run there with the rows of its own moment, so every other list
// and every write read the open lists to their end first. A reader of its own keeps the list's
// read apart: in WAL mode the list goes on seeing the rows of its opening while the program
// writes and opens other lists, and no write waits for it.
#include "platform/dao/Connection.h"

#include "platform/dao/Database.h"
#include "platform/dao/SqlWords.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <sqlite3.h>

namespace dao {

std::shared_ptr<Connection> Connection::openReader()
{
    // A name that no longer leads to the file opened (moved, deleted or replaced) would open
    // another file or none: the lists go on reading the file through this connection.
    if (!fileInPlace())
        return nullptr;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path_).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    std::shared_ptr<Connection> reader(new Connection(db, path_));
    if (reader->fileIdentity_ != fileIdentity_)
        return nullptr;   // replaced between the check and the open: closed as it goes
    reader->readerOf_ = this;
    reader->schemaGeneration_ = schemaGeneration_;
    // SQLite's default page cache: a list's first page, its count and a sort SQLite does itself
    // read each page once. A list read on takes the program connection's (widenPageCache).
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeout());
    // A reader only reads: whatever reaches it by mistake cannot change the file.
    sqlite3_exec(db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    reader->registerFunctions();
    for (const auto& [key, f] : programFunctions_)
        reader->defineFunction(f->name, f->args, f->body);
    if (trace_.mask != 0)
        sqlite3_trace_v2(db, trace_.mask, trace_.callback, trace_.context);
    std::erase_if(readers_, [](const std::weak_ptr<Connection>& r) { return r.expired(); });
    readers_.push_back(reader);
    return reader;
}

namespace {

// The functions whose answer is this connection's own state: another connection has its own.
bool AsksTheConnection(const QString& sql)
{
    return CallsAny(sql, {QLatin1StringView("last_insert_rowid"), QLatin1StringView("changes"),
                          QLatin1StringView("total_changes")});
}

} // namespace

std::shared_ptr<Connection> Connection::readerForList(const QString& sql)
{
    // Inside a transaction only this connection sees its own writes.
    if (isReader() || !db_ || depth_ > 0 || sqlite3_get_autocommit(db_) == 0 || AsksTheConnection(sql))
        return shared_from_this();
    while (!idleReaders_.empty()) {
        std::shared_ptr<Connection> kept = std::move(idleReaders_.back());
        idleReaders_.pop_back();
        if (kept->db_ && kept->schemaGeneration_ == schemaGeneration_)
            return kept;
    }
    std::shared_ptr<Connection> reader = openReader();
    return reader ? reader : shared_from_this();
}

// Runs a statement of no rows kept prepared in `kept` (prepared at its first use); the result
// code as sqlite3_exec gives it.
int Connection::runKept(sqlite3_stmt*& kept, const char* sql) noexcept
{
    if (!kept) {
        const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &kept, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(kept);
            kept = nullptr;
            return rc;
        }
    }
    const int rc = sqlite3_step(kept);
    sqlite3_reset(kept);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

void Connection::holdRead()
{
    // Deferred: the read begins with the list's first statement, at the rows of that moment.
    if (isReader() && db_ && sqlite3_get_autocommit(db_) != 0) {
        const int rc = runKept(beginRead_, "BEGIN");
        if (rc != SQLITE_OK)
            raise(rc, QStringLiteral("BEGIN"));
    }
}

void Connection::endRead() noexcept
{
    if (isReader() && db_ && sqlite3_get_autocommit(db_) == 0)
        runKept(rollbackRead_, "ROLLBACK");
}

void Connection::releaseReader(std::shared_ptr<Connection> reader)
{
    if (!reader || reader.get() == this)
        return;
    reader->endRead();
    // Kept for the next list: a list opens in the time of a prepared statement, not of a new
    // connection that reads the schema first. It holds no read (its statements are reset).
    constexpr size_t kKept = 2;
    if (db_ && reader->db_ && reader->schemaGeneration_ == schemaGeneration_ && idleReaders_.size() < kKept)
        idleReaders_.push_back(std::move(reader));
}

namespace {

// The logs are looked at when one of them changes, and only while a list holds a read: a list's
// read lets the log grow only through writes (the program's own or another program's), each of
// which changes the log file. While nothing is written nothing runs, however long the lists.
void WatchLog(const QString& logPath)
{
    static QPointer<QFileSystemWatcher> watcher;
    if (!QCoreApplication::instance())
        return;
    if (!watcher) {
        watcher = new QFileSystemWatcher(QCoreApplication::instance());
        QObject::connect(watcher, &QFileSystemWatcher::fileChanged, [] {
            if (!Connection::BoundLogs() && watcher && !watcher->files().isEmpty())
                watcher->removePaths(watcher->files());
        });
    }
    // The list's read opened the log (every read in WAL mode does), so it is there to watch.
    if (!watcher->files().contains(logPath) && QFileInfo::exists(logPath))
        watcher->addPath(logPath);
}

} // namespace

void Connection::addListRead(OpenRead* read)
{
    listReads_.push_back(read);
    WatchLog(path_ + QStringLiteral("-wal"));
}

void Connection::removeListRead(OpenRead* read)
{
    std::erase(listReads_, read);
}

namespace {

// The bytes of the write-ahead log in use. The file keeps its largest size when SQLite starts the
// log over, so its size only says when to ask: SQLite's checkpoint (one that waits for nobody)
// tells the frames in the log, and copies into the file those no read holds.
qint64 LogInUse(sqlite3* db, const QString& path)
{
    const qint64 fileSize = QFileInfo(path + QStringLiteral("-wal")).size();
    if (fileSize <= Connection::kLogBound)
        return fileSize;
    int frames = -1, copied = -1;
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied) != SQLITE_OK || frames < 0)
        return fileSize;
    sqlite3_stmt* stmt = nullptr;
    qint64 pageSize = 4096;
    if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        pageSize = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    constexpr qint64 kFrameHeader = 24;
    return qint64(frames) * (pageSize + kFrameHeader);
}

} // namespace

bool Connection::boundLog()
{
    if (listReads_.empty() || !db_)
        return !listReads_.empty();
    if (LogInUse(db_, path_) <= kLogBound)
        return true;
    const std::vector<OpenRead*> reads = listReads_;   // each one that lets go leaves the list
    for (OpenRead* read : reads)
        read->letGoOfRead();
    // The frames no read holds now are copied into the file, so that the next write starts the
    // log over.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return !listReads_.empty();
}

bool Connection::BoundLogs()
{
    bool holding = false;
    for (const auto& conn : OpenConnections())
        holding = conn->boundLog() || holding;
    return holding;
}

int Connection::readersOpen() const
{
    int open = 0;
    for (const auto& weak : readers_)
        if (const auto reader = weak.lock(); reader && reader->db_)
            ++open;
    return open;
}

void Connection::closeReaders()
{
    idleReaders_.clear();
    for (const auto& weak : readers_)
        if (const auto reader = weak.lock()) {
            reader->closeFile();
            reader->readerOf_ = nullptr;   // a list may keep its reader past this connection
        }
    readers_.clear();
}

void Connection::TraceWithReaders(sqlite3* db, unsigned mask, int (*callback)(unsigned, void*, void*, void*),
                                  void* context)
{
    sqlite3_trace_v2(db, mask, callback, context);
    for (const auto& conn : OpenConnections()) {
        if (conn->db_ != db)
            continue;
        conn->trace_ = {mask, callback, context};
        for (const auto& weak : conn->readers_)
            if (const auto reader = weak.lock(); reader && reader->db_)
                sqlite3_trace_v2(reader->db_, mask, callback, context);
    }
}

} // namespace dao
