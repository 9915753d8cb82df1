#pragma once
// The one SQLite connection per database file: opened read-write without create, in WAL mode,
// shared by every Database::Open of the same file, with its prepared-statement cache, the
// user functions the translated statements call, and the schema facts the recordsets need.
#include "platform/dao/Database.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Variant.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;
struct sqlite3_context;

namespace dao {

// How a column's values are read: by storage class, or as Date / Boolean when the column is
// declared so (dates are ISO text, Booleans 0/1 in the file).
enum class ColumnKind { Plain, Date, Boolean };
ColumnKind KindOfDeclaredType(const QString& declared);

// What a column accepts on a typed write, from its declared type.
enum class ColumnAffinity { Integer, Real, Boolean, Date, Text, Any };
ColumnAffinity AffinityOfDeclaredType(const QString& declared);

// A table or column name as an SQLite identifier ("name", inner quotes doubled).
QString QuoteName(const QString& name);

vb::Variant ReadColumn(sqlite3_stmt* stmt, int column, ColumnKind kind);
vb::Variant ReadValue(sqlite3_value* value);
void BindVariant(sqlite3_stmt* stmt, int index, const vb::Variant& v);
void ResultVariant(sqlite3_context* ctx, const vb::Variant& v);
// ISO "yyyy-MM-dd[ HH:mm:ss]" text of a date, the form dates are stored in.
QString DateToIso(const QDateTime& d);
// The date of an ISO text; invalid when the text is none.
QDateTime IsoToDate(const QString& text);
// How many texts IsoToDate has turned into local time since the program started; a text it
// converted a moment ago is remembered and not counted again.
std::uint64_t LocalTimeConversions();

struct TableInfo {
    QString name;          // as the schema spells it
    bool isView = false;
    QString keyColumn;     // the INTEGER PRIMARY KEY column; "" when the rowid has no name
    QHash<QString, QString> declaredTypes; // lower-case column name -> declared type
};

class Connection;

// What a Lookup of one field of one table under one criteria text runs (prepared once).
struct LookupKey {
    QString table, field, criteria;
    bool operator==(const LookupKey& o) const
    {
        return table == o.table && field == o.field && criteria == o.criteria;
    }
};
inline size_t qHash(const LookupKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.table, k.field, k.criteria);
}
struct LookupPlan {
    QString sql;
    ColumnKind kind = ColumnKind::Plain;
};

// A prepared statement kept by the cache.
struct CachedStatement {
    sqlite3_stmt* stmt = nullptr;
    quint64 lastUse = 0;
    bool lent = false;      // a Statement holds it (it may not have stepped yet): never finalized
};

// A prepared statement lent out by the cache; reset and unbound when it goes out of scope, so
// that no statement keeps a read open between calls.
class Statement {
public:
    // `entry` is the cache entry lent out, or nullptr for a statement of its own (finalized).
    Statement(Connection* c, sqlite3_stmt* s, CachedStatement* entry) : conn_(c), stmt_(s), entry_(entry) {}
    Statement(Statement&& o) noexcept : conn_(o.conn_), stmt_(o.stmt_), entry_(o.entry_) { o.stmt_ = nullptr; }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;
    ~Statement();
    sqlite3_stmt* get() const { return stmt_; }

    void bind(const std::vector<vb::Variant>& params);
    // Steps once; true while a row is there. Raises the mapped error on failure.
    bool step(const QString& shownText);
    // Lets go of the statement without touching it once its connection has been closed (which
    // finalized the statements of its cache); a statement of its own is finalized.
    void abandon() noexcept;

private:

    Connection* conn_;
    sqlite3_stmt* stmt_;
    CachedStatement* entry_;
};

// A read left open on the connection: a recordset reading a long list as far as its callers
// need, on the program's connection itself (a list opened inside a transaction). Before a
// statement that writes, and before every transaction statement, each open read reads its rows
// to the end, so that a recordset holds the rows as they were when it opened.
class OpenRead {
public:
    virtual void readToEnd() noexcept = 0;
    // A list reading on a reader lets go of its read, to read on later from its last row held in
    // a read of that later moment; false when it cannot (it keeps its read then).
    virtual bool letGoOfRead() noexcept { return false; }

protected:
    ~OpenRead() = default;
};

class Connection : public std::enable_shared_from_this<Connection> {
public:
    // The shared connection of the file at `path` (resolved without regard to the letter case
    // of its name); raises 3024 for a missing file and 3044 for a missing folder, except for a
    // file open here that was moved or deleted since: its connection is given.
    static std::shared_ptr<Connection> Open(const QString& path);
    // How long a statement waits for a file another program holds before it is refused, in
    // milliseconds (5000 unless changed); a connection takes the value current when it opens.
    static void SetBusyTimeout(int milliseconds);
    static int BusyTimeout();
    ~Connection();
    // Closes the file now, even while recordsets still hold the connection (they then fail with
    // the closed-object error): SQLite checkpoints the write-ahead log into the file and removes
    // the -wal and -shm files. Every connection open in the process, at the program's end.
    static void CloseAll();
    // Test hook: files are opened as the system opens a file it may not write (the layer then
    // refuses them as read-only), for tests that run with rights that ignore a file's mode.
    static void SimulateReadOnlyFiles(bool on);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* db() const { return db_; }
    const QString& path() const { return path_; }

    // A statement of SQLite SQL from the cache (prepared on first use). `shownText` is what an
    // error message names (the statement as the caller wrote it).
    Statement prepare(const QString& sql, const QString& shownText);
    // Runs a statement with no result rows; returns the rows it changed.
    int run(const QString& sql, const std::vector<vb::Variant>& params, const QString& shownText);
    // Removes the row a new record began with (inserted at once so that its key is readable).
    // When the removal is refused (the file held by another program), it is kept and tried again
    // before every later statement, so that no empty row stays behind once the file is free.
    void removeStartedRow(const QString& deleteSql, long long key, const QString& shownText);

    // The reads left open on this connection (see OpenRead). A new read finishes them first: a
    // read open on the connection would keep it on the rows of its own moment, and a list
    // opened now must see what other programs saved since.
    void addOpenRead(OpenRead* read);
    void removeOpenRead(OpenRead* read);
    void finishOpenReads();

    // The connection a list reads its rows on. Outside a transaction it is a connection of its
    // own to the same file, which the list keeps while it reads: in WAL mode its read holds the
    // rows of the list's moment while this connection writes and opens other lists, and no write
    // waits for it. Inside a transaction (whose writes only this connection sees), for a
    // statement that asks the connection about itself (last_insert_rowid(), changes()), or once
    // the file's name no longer leads to the file opened, it is this connection. A list gives its
    // reader back with releaseReader when it has read its last row, is read again or is closed;
    // a reader given back holds no read and is kept for the next lists (two at most: a window
    // shown again opens its new list before it lets the old one go), the others are closed. All
    // of them close with this connection.
    std::shared_ptr<Connection> readerForList(const QString& sql);
    void releaseReader(std::shared_ptr<Connection> reader);
    // A reader holds one read of the file from its list's first statement until the list gives
    // it back (an explicit read transaction): every statement of the list (its first page, the
    // rest, its count) sees the rows of that one moment. Given back, it ends the read, so that
    // an idle reader holds up neither a write nor the restart of the write-ahead log.
    void holdRead();
    void endRead() noexcept;
    // The page cache the program's connection reads with (16 MiB). A reader starts with SQLite's
    // default (2 MB): a list's first page, its count and a first page that SQLite sorts itself
    // read each page once, and a larger cache only took fresh memory for each of them (a first
    // sort of 100,000 rows cost 4x its raw statement). A list that reads on past its first page
    // (the whole list, in an index's order that visits the table's pages again and again; the
    // rest of a sort, which SQLite keeps in memory up to the cache's size) gives its reader this
    // cache, which the reader keeps for its next lists.
    void widenPageCache();
    // The lists holding a read on a reader of this connection. While one does, SQLite cannot
    // start the write-ahead log over, and every write (another program's too) makes it longer:
    // once the log passes kLogBound bytes, each list lets go of its read (see OpenRead). While a
    // list holds a read, the logs are checked each time a log file changes (a write of this
    // program or another), never on a timer, and by BoundLogs.
    static constexpr qint64 kLogBound = 8 << 20;
    void addListRead(OpenRead* read);
    void removeListRead(OpenRead* read);
    // Checks the log of every open file now; true while a list still holds a read on a reader.
    static bool BoundLogs();
    // True for a connection that lists read on beside the program's own.
    bool isReader() const { return readerOf_ != nullptr; }
    // The readers of this connection open now, the one kept for the next list included.
    int readersOpen() const;
    // Test hook: SQLite's trace (sqlite3_trace_v2 with `mask`, `callback` and `context`) on the
    // connection of `db` and on every reader of it, open now or opened later; mask 0 removes it.
    static void TraceWithReaders(sqlite3* db, unsigned mask, int (*callback)(unsigned, void*, void*, void*),
                                 void* context);

    // Schema facts of a table or view; nullptr when there is none of that name.
    std::shared_ptr<const TableInfo> table(const QString& name);
    // SQLite's data version of the file on this connection (PRAGMA data_version): it changes when
    // another connection or program has written to the file since this connection last read it.
    long long dataVersion();

    void beginTrans();
    void commitTrans();
    void rollback();
    int transactionDepth() const { return depth_; }

    // Makes `body` callable from statements as `name` with `args` arguments; a name already
    // defined on this connection keeps its first body (statements prepared with it stay valid).
    void defineFunction(const QString& name, int args, SqlFunction body);

    // An error raised inside a user function, carried out of SQLite to the caller.
    std::optional<vb::Error> functionError;
    // Raises the error of SQLite's failure `rc`. A damaged page (SQLITE_CORRUPT, SQLITE_NOTADB),
    // met on this connection or on a reader of it, raises the damaged-file error naming the file
    // and how to restore a backup, and marks the file damaged: from then on every statement that
    // writes, and every commit, is refused with that error, so that nothing more is written into it.
    [[noreturn]] void raise(int rc, const QString& shownText);
    bool damaged() const;

    // Cache of results derived from a statement text (the recordset shapes). Like the schema
    // facts (table), they are the file's: a reader keeps them with the connection it reads
    // beside, so that what a list learns on its reader serves every connection of the file.
    std::shared_ptr<const void> cached(const QString& key) const;
    void store(const QString& key, std::shared_ptr<const void> value);
    // The statements of Lookup calls, so that a repeated lookup builds no text at all.
    QHash<LookupKey, LookupPlan>& lookups() { return lookups_; }

private:
    void closeFile();
    // False once the path no longer names the file opened (and from then on).
    bool fileInPlace();
    // Raises the lost-database error when the path no longer names the file opened.
    void ensureFileInPlace();
    std::pair<quint64, quint64> fileIdentity_{};
    bool lost_ = false;
    bool damaged_ = false;   // kept by the file's own connection (factsHolder)
    void refuseWritesIfDamaged(const QString& sql) const;
    void retryStartedRowRemovals();
    struct StartedRow {
        QString deleteSql;
        long long key;
    };
    std::vector<StartedRow> startedRows_;   // removals refused so far, oldest first
    std::vector<OpenRead*> openReads_;
    std::vector<OpenRead*> listReads_;
    // True while a list still holds a read on a reader of this connection.
    bool boundLog();
    // Readers (see readerForList): every one alive, and those kept for the next lists.
    Connection* readerOf_ = nullptr;
    std::vector<std::weak_ptr<Connection>> readers_;
    std::vector<std::shared_ptr<Connection>> idleReaders_;
    // A reader's BEGIN and ROLLBACK, prepared once: a list begins and ends a read at each opening.
    sqlite3_stmt* beginRead_ = nullptr;
    sqlite3_stmt* rollbackRead_ = nullptr;
    sqlite3_stmt* dataVersion_ = nullptr;
    int runKept(sqlite3_stmt*& kept, const char* sql) noexcept;
    struct Trace {
        unsigned mask = 0;
        int (*callback)(unsigned, void*, void*, void*) = nullptr;
        void* context = nullptr;
    } trace_;
    std::shared_ptr<Connection> openReader();
    static std::vector<std::shared_ptr<Connection>> OpenConnections();
    void closeReaders();
    bool retrying_ = false;
    Connection(sqlite3* db, QString path);
    void registerFunctions();
    // The connection that keeps the schema facts and derived results this one learns.
    Connection& factsHolder() { return readerOf_ ? *readerOf_ : *this; }
    const Connection& factsHolder() const { return readerOf_ ? *readerOf_ : *this; }
    // Counts this connection's schema changes; a reader keeps the count it was opened at and is
    // not given to a list once the schema has changed since (its schema would be the old one).
    int schemaGeneration_ = 0;
    // The page cache's size waits for the first statement (see Open).
    bool settingsPending_ = false;
    void applySettings();
    bool widePageCache_ = false;

    void dropStatements(bool all);
    sqlite3* db_ = nullptr;
    QString path_;
    QHash<QString, std::shared_ptr<CachedStatement>> statements_;
    QHash<QString, std::shared_ptr<const TableInfo>> tables_;
    QHash<QString, std::shared_ptr<const void>> derived_;
    QHash<LookupKey, LookupPlan> lookups_;
    struct ProgramFunction {
        Connection* conn;
        SqlFunction body;
        QString name;
        int args = 0;
    };
    std::map<QString, std::unique_ptr<ProgramFunction>> programFunctions_;
    quint64 useCounter_ = 0;
    int depth_ = 0;
};

} // namespace dao
