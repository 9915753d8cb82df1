#include "platform/dao/Connection.h"

#include "platform/dao/Criteria.h"
#include "platform/dao/DaoErrors.h"
#include "platform/dao/Database.h"
#include "platform/dao/JetSql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dao {

// ---------------------------------------------------------------------------------------------
// Values between SQLite and Variants

ColumnKind KindOfDeclaredType(const QString& declared)
{
    const QString d = declared.toUpper();
    if (d.contains(QLatin1String("DATE")) || d.contains(QLatin1String("TIME")))
        return ColumnKind::Date;
    if (d.contains(QLatin1String("BOOL")))
        return ColumnKind::Boolean;
    return ColumnKind::Plain;
}

ColumnAffinity AffinityOfDeclaredType(const QString& declared)
{
    const QString d = declared.toUpper();
    if (d.isEmpty() || d == QLatin1String("ANY"))
        return ColumnAffinity::Any;
    if (d.contains(QLatin1String("BOOL")))
        return ColumnAffinity::Boolean;
    if (d.contains(QLatin1String("DATE")) || d.contains(QLatin1String("TIME")))
        return ColumnAffinity::Date;
    if (d.contains(QLatin1String("INT")))
        return ColumnAffinity::Integer;
    if (d.contains(QLatin1String("CHAR")) || d.contains(QLatin1String("CLOB")) || d.contains(QLatin1String("TEXT")))
        return ColumnAffinity::Text;
    if (d.contains(QLatin1String("REAL")) || d.contains(QLatin1String("FLOA")) || d.contains(QLatin1String("DOUB"))
        || d.contains(QLatin1String("NUM")) || d.contains(QLatin1String("DEC")))
        return ColumnAffinity::Real;
    return ColumnAffinity::Any;
}

QString QuoteName(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString DateToIso(const QDateTime& d)
{
    if (d.time() == QTime(0, 0))
        return d.date().toString(QStringLiteral("yyyy-MM-dd"));
    return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

namespace {

int Digits(const QChar* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const ushort c = p[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// A Long when the integer fits, else a Double (the original has no wider integer).
vb::Variant IntegerVariant(sqlite3_int64 v)
{
    if (v >= INT32_MIN && v <= INT32_MAX)
        return vb::Variant(int32_t(v));
    return vb::Variant(double(v));
}

QString Utf8Text(const unsigned char* text, int bytes)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text), bytes);
}

} // namespace

namespace {

std::atomic<std::uint64_t> gLocalTimeConversions{0};

// Turning a date and time into local time asks the C library for the zone's offset, and with no
// TZ set the library looks at the zone file again on every call. A list or a report reads the
// same saved dates over and over (every item row of a scenario carries the scenario's own), so
// the texts converted last are remembered, per thread, and forgotten when TZ changes.
class LocalTimeMemo {
public:
    template <typename Convert>
    QDateTime get(const QString& text, Convert&& convert)
    {
        const char* tz = std::getenv("TZ");
        if ((tz == nullptr) != !tzSet_ || (tz && tz_ != tz)) {
            known_.clear();
            tzSet_ = tz != nullptr;
            tz_ = tz ? QByteArray(tz) : QByteArray();
        }
        if (const auto it = known_.constFind(text); it != known_.constEnd())
            return *it;
        if (known_.size() >= kLimit)
            known_.clear();
        ++gLocalTimeConversions;
        return *known_.insert(text, convert());
    }

private:
    static constexpr qsizetype kLimit = 1024;
    QHash<QString, QDateTime> known_;
    QByteArray tz_;
    bool tzSet_ = false;
};

thread_local LocalTimeMemo tLocalTimes;

} // namespace

std::uint64_t LocalTimeConversions()
{
    return gLocalTimeConversions.load();
}

QDateTime IsoToDate(const QString& t)
{
    // yyyy-MM-dd, optionally followed by " HH:mm[:ss]" or "THH:mm[:ss]"
    if (t.size() < 10 || t[4] != u'-' || t[7] != u'-')
        return QDateTime();
    const QChar* p = t.constData();
    const QDate date(Digits(p, 4), Digits(p + 5, 2), Digits(p + 8, 2));
    if (!date.isValid())
        return QDateTime();
    if (t.size() == 10)
        return tLocalTimes.get(t, [&] { return date.startOfDay(); });
    if ((t[10] != u' ' && t[10] != u'T') || t.size() < 16 || t[13] != u':')
        return QDateTime();
    int seconds = 0;
    if (t.size() >= 19 && t[16] == u':')
        seconds = Digits(p + 17, 2);
    const QTime time(Digits(p + 11, 2), Digits(p + 14, 2), seconds);
    if (!time.isValid())
        return QDateTime();
    return tLocalTimes.get(t, [&] { return QDateTime(date, time); });
}

vb::Variant ReadColumn(sqlite3_stmt* stmt, int column, ColumnKind kind)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL: return vb::Variant(vb::Null);
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, column);
        if (kind == ColumnKind::Boolean)
            return vb::Variant(v != 0);
        return IntegerVariant(v);
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(stmt, column);
        if (kind == ColumnKind::Boolean)
            return vb::Variant(v != 0.0);
        return vb::Variant(v);
    }
    default: {
        const unsigned char* text = sqlite3_column_text(stmt, column);
        QString s = Utf8Text(text, sqlite3_column_bytes(stmt, column));
        if (kind == ColumnKind::Date) {
            const QDateTime d = IsoToDate(s);
            if (d.isValid())
                return vb::Variant(d);
        }
        return vb::Variant(s);
    }
    }
}

vb::Variant ReadValue(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: return vb::Variant(vb::Null);
    case SQLITE_INTEGER: return IntegerVariant(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return vb::Variant(sqlite3_value_double(value));
    default: return vb::Variant(Utf8Text(sqlite3_value_text(value), sqlite3_value_bytes(value)));
    }
}

void BindVariant(sqlite3_stmt* stmt, int index, const vb::Variant& v)
{
    switch (v.type()) {
    case vb::VarType::Empty:
    case vb::VarType::Null: sqlite3_bind_null(stmt, index); break;
    case vb::VarType::Integer:
    case vb::VarType::Long: sqlite3_bind_int64(stmt, index, v.rawInt()); break;
    case vb::VarType::Boolean: sqlite3_bind_int(stmt, index, v.rawInt() != 0 ? 1 : 0); break;
    case vb::VarType::Single: sqlite3_bind_double(stmt, index, vb::SingleToStored(float(v.rawDouble()))); break;
    case vb::VarType::Double: sqlite3_bind_double(stmt, index, v.rawDouble()); break;
    case vb::VarType::String: {
        const QByteArray utf8 = v.rawString().toUtf8();
        sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    case vb::VarType::Date: {
        const QByteArray utf8 = DateToIso(v.rawDate()).toUtf8();
        sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

void ResultVariant(sqlite3_context* ctx, const vb::Variant& v)
{
    switch (v.type()) {
    case vb::VarType::Empty:
    case vb::VarType::Null: sqlite3_result_null(ctx); break;
    case vb::VarType::Integer:
    case vb::VarType::Long: sqlite3_result_int64(ctx, v.rawInt()); break;
    case vb::VarType::Boolean: sqlite3_result_int(ctx, v.rawInt() != 0 ? 1 : 0); break;
    case vb::VarType::Single: sqlite3_result_double(ctx, vb::SingleToStored(float(v.rawDouble()))); break;
    case vb::VarType::Double: sqlite3_result_double(ctx, v.rawDouble()); break;
    case vb::VarType::String:
    case vb::VarType::Date: {
        const QByteArray utf8 = (v.isDate() ? DateToIso(v.rawDate()) : v.rawString()).toUtf8();
        sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

// ---------------------------------------------------------------------------------------------
// User functions called by translated statements

namespace {

Connection* ConnectionOf(sqlite3_context* ctx) { return static_cast<Connection*>(sqlite3_user_data(ctx)); }

// A runtime error inside a function fails the statement; the connection keeps the error so
// that the caller sees its number, not SQLite's generic one.
template <typename F>
void GuardedOn(Connection* conn, sqlite3_context* ctx, F&& body)
{
    try {
        body();
    } catch (const vb::Error& e) {
        conn->functionError = e;
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

template <typename F>
void Guarded(sqlite3_context* ctx, F&& body)
{
    GuardedOn(ConnectionOf(ctx), ctx, std::forward<F>(body));
}

// Text of a value as the original's "&" writes it: numbers by CStr rules.
QString TextOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return vb::DoubleText(sqlite3_value_double(v));
    case SQLITE_NULL: return QString();
    default: return Utf8Text(sqlite3_value_text(v), sqlite3_value_bytes(v));
    }
}

void ResultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

bool IsNullValue(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

// a & b & c: Null counts as "", but all-Null gives Null.
void FnVbCat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    QString s;
    bool any = false;
    for (int i = 0; i < argc; ++i) {
        if (IsNullValue(argv[i]))
            continue;
        any = true;
        s += TextOf(argv[i]);
    }
    if (any)
        ResultText(ctx, s);
    else
        sqlite3_result_null(ctx);
}

// An "&" operand read from a BOOLEAN column: "True"/"False" as the original prints it.
void FnVbBool(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        ResultText(ctx, sqlite3_value_double(argv[0]) != 0.0 ? QStringLiteral("True") : QStringLiteral("False"));
    else
        sqlite3_result_value(ctx, argv[0]);
}

// An "&" operand read from a DATE column: the general date text ("3/5/2024 2:07:09 PM").
void FnVbDate(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const QDateTime d = sqlite3_value_type(argv[0]) == SQLITE_TEXT ? IsoToDate(TextOf(argv[0])) : QDateTime();
    if (d.isValid())
        ResultText(ctx, vb::GeneralDate(d));
    else
        sqlite3_result_value(ctx, argv[0]);
}

void FnIIf(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    Guarded(ctx, [&] {
        const vb::Variant c = ReadValue(argv[0]);
        const bool truth = !c.isNull() && vb::CBool(c);
        sqlite3_result_value(ctx, argv[truth ? 1 : 2]);
    });
}

void FnNz(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!IsNullValue(argv[0]))
        sqlite3_result_value(ctx, argv[0]);
    else if (argc > 1)
        sqlite3_result_value(ctx, argv[1]);
    else
        ResultText(ctx, QString());
}

void FnFormat(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    Guarded(ctx, [&] {
        vb::Variant v = ReadValue(argv[0]);
        if (v.isString()) {
            // Dates are stored as ISO text; a date pattern must see a date.
            const QDateTime d = IsoToDate(v.rawString());
            if (d.isValid())
                v = vb::Variant(d);
        }
        ResultVariant(ctx, vb::Format(v, TextOf(argv[1])));
    });
}

void FnTrim(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (IsNullValue(argv[0]))
        sqlite3_result_null(ctx);
    else
        ResultText(ctx, vb::Trim(TextOf(argv[0])));
}

void FnUCase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (IsNullValue(argv[0]))
        sqlite3_result_null(ctx);
    else
        ResultText(ctx, vb::UCase(TextOf(argv[0])));
}

void FnVal(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (IsNullValue(argv[0]))
        sqlite3_result_null(ctx);
    else
        sqlite3_result_double(ctx, vb::Val(TextOf(argv[0])));
}

// "x LIKE p" calls like(p, x): the original's wildcards (* ? # [..]) instead of % and _.
void FnLike(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (IsNullValue(argv[0]) || IsNullValue(argv[1]))
        sqlite3_result_null(ctx);
    else
        sqlite3_result_int(ctx, jet::LikeMatch(TextOf(argv[1]), TextOf(argv[0])) ? 1 : 0);
}

using Fn = void (*)(sqlite3_context*, int, sqlite3_value**);
struct FunctionDef {
    const char* name;
    int args;
    Fn fn;
};

const FunctionDef kFunctions[] = {
    {"vbcat", -1, FnVbCat}, {"vbbool", 1, FnVbBool}, {"vbdate", 1, FnVbDate}, {"iif", 3, FnIIf},     {"nz", 1, FnNz},       {"nz", 2, FnNz},
    {"format", 2, FnFormat}, {"trim", 1, FnTrim}, {"ucase", 1, FnUCase}, {"val", 1, FnVal},
    {"like", 2, FnLike}, {"dao_criteria", -1, CriteriaCondition},
};

// ---------------------------------------------------------------------------------------------
// Opening

// The file named by `path`: the exact name, else the one name in its folder that differs only
// in letter case ("TOV.MDB" names "TOV.mdb").
QString ResolveExisting(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return path;
    const QDir folder = info.absoluteDir();
    if (!folder.exists())
        RaiseDao(errInvalidPath, path);
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
    QString found;
    for (const QString& name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) != 0)
            continue;
        if (!found.isEmpty())
            RaiseDao(errFileNotFound, path);
        found = folder.filePath(name);
    }
    if (found.isEmpty())
        RaiseDao(errFileNotFound, path);
    return found;
}

std::mutex gRegistryMutex;
std::map<QString, std::weak_ptr<Connection>> gRegistry;

// The connections of the registry still in use; gRegistryMutex is held.
std::vector<std::shared_ptr<Connection>> LiveConnectionsLocked()
{
    std::vector<std::shared_ptr<Connection>> open;
    for (const auto& [key, weak] : gRegistry)
        if (auto conn = weak.lock())
            open.push_back(std::move(conn));
    return open;
}

std::atomic<int> gBusyTimeout{5000};
bool gSimulateReadOnly = false;

// The write-ahead log lives beside the file: its folder must take new files, unless the log is
// already there (then SQLite reuses it).
bool CanMakeSideFiles(const QString& file)
{
    const QFileInfo info(file);
    if (QFileInfo::exists(file + QStringLiteral("-wal")) && QFileInfo::exists(file + QStringLiteral("-shm")))
        return true;
    return ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK | X_OK) == 0;
}

// Whether the file's header says that it is in WAL mode: SQLite's file format gives the write
// and read versions at offsets 18 and 19, 2 for WAL.
bool InWalMode(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(20);
    return head.size() == 20 && std::memcmp(head.constData(), "SQLite format 3", 16) == 0 && head.at(18) == 2
           && head.at(19) == 2;
}

} // namespace

std::shared_ptr<Connection> Connection::Open(const QString& path)
{
    if (!SqliteVersionSupported())
        throw vb::Error(3000 + SQLITE_CANTOPEN,
                        QStringLiteral("This program needs SQLite 3.39.0 or later; this system has %1.")
                            .arg(QString::fromUtf8(sqlite3_libversion())));
    QString resolved;
    try {
        resolved = ResolveExisting(path);
    } catch (const vb::Error&) {
        // The file open under this name was moved or deleted while the program runs: its
        // connection still reads it and refuses writes with the lost-database error, as for
        // every window that reads through it, instead of a "Could not find file" at each use.
        std::lock_guard<std::mutex> lock(gRegistryMutex);
        const QString wanted = QFileInfo(path).absoluteFilePath();
        for (const auto& entry : gRegistry)
            if (auto open = entry.second.lock(); open && QFileInfo(open->path_).absoluteFilePath() == wanted)
                return open;
        throw;
    }
    const QString key = QFileInfo(resolved).canonicalFilePath();
    std::lock_guard<std::mutex> lock(gRegistryMutex);
    auto it = gRegistry.find(key);
    if (it != gRegistry.end()) {
        if (auto existing = it->second.lock())
            return existing;
    }
    sqlite3* db = nullptr;
    // Read-write and never create: a missing file must fail, not become an empty database.
    // The connection serves the UI thread only, so SQLite's own locking is not needed.
    const int rc = sqlite3_open_v2(QFile::encodeName(resolved).constData(), &db,
                                   (gSimulateReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        // A file whose pages cannot be read as a database: damaged, whatever opening it met first.
        if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB)
            RaiseDao(errDatabaseDamaged, resolved);
        throw vb::Error(3000 + (rc & 0xff), message);
    }
    // A file the system opened for reading only, or a folder where the write-ahead log cannot
    // be made, is refused before anything reads it: SQLite would otherwise create -wal and
    // -shm files that keep the database unwritable once its mode is mended.
    if (sqlite3_db_readonly(db, "main") == 1 || !CanMakeSideFiles(resolved)) {
        sqlite3_close_v2(db);
        throw vb::Error(errReadOnly, QStringLiteral("The database '%1' is read-only: the file or its folder cannot "
                                                    "be written. Nothing could be saved.")
                                         .arg(resolved));
    }
    std::shared_ptr<Connection> conn(new Connection(db, resolved));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, gBusyTimeout.load());
    // WAL lets a writer go on while another connection to the file holds a read. Setting it makes
    // SQLite read the schema; a file already in WAL mode (every file this program has opened once)
    // needs no setting, and this connection reads the schema when a statement first needs it.
    // The lists read on readers of their own and learn the schema there (see table), so that at
    // start-up the schema is read once before the first list is drawn, not once per connection.
    if (!InWalMode(resolved)) {
        char* error = nullptr;
        const int walRc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, &error);
        sqlite3_free(error);
        if (walRc != SQLITE_OK && walRc != SQLITE_READONLY)
            conn->raise(walRc, resolved);
    }
    conn->settingsPending_ = true;
    conn->registerFunctions();
    for (auto e = gRegistry.begin(); e != gRegistry.end();)
        e = e->second.expired() ? gRegistry.erase(e) : std::next(e);
    gRegistry[key] = conn;
    return conn;
}

void Connection::applySettings()
{
    settingsPending_ = false;
    // A page cache sized for a desktop database (SQLite's default is 2 MB): a long list read on
    // this connection (inside a transaction) does not read each of its pages again and again.
    // Memory-mapped reads stay off: they brought no measurable gain and, whatever happens to the
    // file under the program, an I/O error would end it instead of raising an error. The setting
    // makes SQLite read the schema: it waits for this connection's first statement.
    widenPageCache();
}

void Connection::widenPageCache()
{
    if (widePageCache_ || !db_)
        return;
    widePageCache_ = true;
    sqlite3_exec(db_, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);
}

void Connection::SetBusyTimeout(int milliseconds)
{
    gBusyTimeout.store(std::max(0, milliseconds));
}

int Connection::BusyTimeout()
{
    return gBusyTimeout.load();
}

namespace {

// The device and inode of a file: the file itself, whatever name it is reached by.
std::optional<std::pair<quint64, quint64>> FileIdentity(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return std::make_pair(quint64(st.st_dev), quint64(st.st_ino));
}

// Savepoints are begun, released and rolled back whatever happened to the file: a rollback of
// a command that began before must still run.
bool IsTransactionControl(const QString& sql)
{
    return sql.startsWith(QLatin1String("SAVEPOINT ")) || sql.startsWith(QLatin1String("RELEASE "))
           || sql.startsWith(QLatin1String("ROLLBACK "));
}

} // namespace

Connection::Connection(sqlite3* db, QString path) : db_(db), path_(std::move(path))
{
    if (const auto id = FileIdentity(path_))
        fileIdentity_ = *id;
}

bool Connection::fileInPlace()
{
    if (!lost_) {
        const auto id = FileIdentity(path_);
        lost_ = !id || *id != fileIdentity_;
    }
    return !lost_;
}

void Connection::ensureFileInPlace()
{
    if (!fileInPlace())
        throw vb::Error(errFileNotFound, DatabaseLostText(path_));
}

void Connection::closeFile()
{
    if (!db_)
        return;
    retryStartedRowRemovals();   // never throws: a removal still refused is given up
    closeReaders();
    for (const auto& c : statements_)
        sqlite3_finalize(c->stmt);
    statements_.clear();
    for (sqlite3_stmt** kept : {&beginRead_, &rollbackRead_, &dataVersion_}) {
        sqlite3_finalize(*kept);
        *kept = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::vector<std::shared_ptr<Connection>> Connection::OpenConnections()
{
    std::lock_guard<std::mutex> lock(gRegistryMutex);
    return LiveConnectionsLocked();
}

void Connection::CloseAll()
{
    std::vector<std::shared_ptr<Connection>> open;
    {
        std::lock_guard<std::mutex> lock(gRegistryMutex);
        open = LiveConnectionsLocked();
        gRegistry.clear();
    }
    for (const auto& conn : open)
        conn->closeFile();
}

void Connection::SimulateReadOnlyFiles(bool on) { gSimulateReadOnly = on; }

Connection::~Connection()
{
    closeFile();
}

void Connection::registerFunctions()
{
    for (const FunctionDef& f : kFunctions)
        sqlite3_create_function_v2(db_, f.name, f.args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, this, f.fn, nullptr,
                                   nullptr, nullptr);
}

void Connection::defineFunction(const QString& name, int args, SqlFunction body)
{
    const QString key = name.toLower() + u'/' + QString::number(args);
    if (programFunctions_.count(key) != 0)
        return;
    for (const auto& weak : readers_)
        if (const auto reader = weak.lock(); reader && reader->db_)
            reader->defineFunction(name, args, body);
    auto def = std::make_unique<ProgramFunction>(ProgramFunction{this, std::move(body), name, args});
    auto call = [](sqlite3_context* ctx, int argc, sqlite3_value** argv) {
        const auto* f = static_cast<const ProgramFunction*>(sqlite3_user_data(ctx));
        GuardedOn(f->conn, ctx, [&] {
            std::vector<vb::Variant> values;
            values.reserve(size_t(argc));
            for (int i = 0; i < argc; ++i)
                values.push_back(ReadValue(argv[i]));
            ResultVariant(ctx, f->body(values));
        });
    };
    const QByteArray utf8 = name.toUtf8();
    const int rc = sqlite3_create_function_v2(db_, utf8.constData(), args, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                              def.get(), call, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        RaiseSqlite(db_, rc, name);
    programFunctions_.emplace(key, std::move(def));
}

void Connection::raise(int rc, const QString& shownText)
{
    if (functionError) {
        vb::Error e = *functionError;
        functionError.reset();
        throw e;
    }
    // A damaged page met by any statement, a list's reader included: the file takes no write
    // from now on (see refuseWritesIfDamaged).
    if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB) {
        factsHolder().damaged_ = true;
        throw vb::Error(errDatabaseDamaged, DatabaseDamagedText(factsHolder().path_));
    }
    RaiseSqlite(db_, rc, shownText);
}

void Connection::refuseWritesIfDamaged(const QString& sql) const
{
    if (!factsHolder().damaged_)
        return;
    // A statement that writes, or ends a transaction by storing it, would write into a file whose
    // pages are not all sound: it is refused. Beginning a transaction and taking one back still run,
    // so that a command that began before the damage was met ends with nothing stored.
    static const char* const kAllowed[] = {"SAVEPOINT ", "RELEASE ", "ROLLBACK", "BEGIN", "PRAGMA "};
    for (const char* allowed : kAllowed)
        if (sql.startsWith(QLatin1String(allowed), Qt::CaseInsensitive))
            return;
    throw vb::Error(errDatabaseDamaged, DatabaseDamagedText(factsHolder().path_));
}

bool Connection::damaged() const
{
    return factsHolder().damaged_;
}

// ---------------------------------------------------------------------------------------------
// Statements

Statement::~Statement()
{
    if (!stmt_)
        return;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (entry_)
        entry_->lent = false;
    else
        sqlite3_finalize(stmt_);
}

void Statement::bind(const std::vector<vb::Variant>& params)
{
    const int expected = sqlite3_bind_parameter_count(stmt_);
    if (int(params.size()) < expected)
        RaiseDao(errTooFewParameters, QString::number(expected - int(params.size())));
    if (int(params.size()) > expected)
        RaiseDao(errInvalidArgument);
    for (int i = 0; i < expected; ++i)
        BindVariant(stmt_, i + 1, params[size_t(i)]);
}

void Statement::abandon() noexcept
{
    if (stmt_ && !entry_)
        sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    entry_ = nullptr;
}

bool Statement::step(const QString& shownText)
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    conn_->raise(rc, shownText);
}

namespace {

bool OnlyBlanksAndSemicolons(const char* tail)
{
    for (; tail && *tail; ++tail)
        if (*tail != ';' && !QChar::isSpace(uchar(*tail)))
            return false;
    return true;
}

// A statement that only reads rows: anything else may change what an open read would read.
bool OnlyReads(const QString& sql)
{
    qsizetype start = 0;
    while (start < sql.size() && sql.at(start).isSpace())
        ++start;
    return QStringView(sql).mid(start).startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
}

} // namespace

void Connection::addOpenRead(OpenRead* read)
{
    if (std::find(openReads_.begin(), openReads_.end(), read) == openReads_.end())
        openReads_.push_back(read);
}

void Connection::removeOpenRead(OpenRead* read)
{
    std::erase(openReads_, read);
}

void Connection::finishOpenReads()
{
    // Each read removes itself once its rows are in.
    const std::vector<OpenRead*> reads = openReads_;
    for (OpenRead* read : reads)
        read->readToEnd();
    openReads_.clear();
}

Statement Connection::prepare(const QString& sql, const QString& shownText)
{
    if (!db_)
        RaiseDao(errObjectClosed);   // closed at the program's end
    if (settingsPending_)
        applySettings();
    retryStartedRowRemovals();
    if (!OnlyReads(sql)) {
        refuseWritesIfDamaged(sql);
        // A write reaches the file the program opened only while its name still leads to it.
        if (!IsTransactionControl(sql))
            ensureFileInPlace();
        if (!openReads_.empty())
            finishOpenReads();
    }
    auto it = statements_.constFind(sql);
    if (it != statements_.constEnd() && !(*it)->lent) {
        CachedStatement* entry = it->get();
        entry->lastUse = ++useCounter_;
        entry->lent = true;
        return Statement(this, entry->stmt, entry);
    }
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
    if (rc != SQLITE_OK)
        raise(rc, shownText);
    if (!stmt)
        RaiseDao(errQuerySyntax, shownText);
    if (!OnlyBlanksAndSemicolons(tail)) {
        // One statement per call, as the original runs them: never run the first and drop the rest.
        sqlite3_finalize(stmt);
        RaiseDao(errTrailingCharacters);
    }
    if (it != statements_.constEnd())
        return Statement(this, stmt, nullptr); // the cached one is in use further up the stack
    if (statements_.size() >= 256)
        dropStatements(false);
    auto entry = std::make_shared<CachedStatement>(CachedStatement{stmt, ++useCounter_, true});
    statements_.insert(sql, entry);
    return Statement(this, stmt, entry.get());
}

// Finalizes the cached statements not lent out: all of them, or the less recently used half.
void Connection::dropStatements(bool all)
{
    quint64 limit = ~quint64(0);
    if (!all) {
        std::vector<quint64> uses;
        for (const auto& c : statements_)
            uses.push_back(c->lastUse);
        std::nth_element(uses.begin(), uses.begin() + std::ptrdiff_t(uses.size() / 2), uses.end());
        limit = uses[uses.size() / 2];
    }
    for (auto it = statements_.begin(); it != statements_.end();) {
        if ((*it)->lastUse < limit && !(*it)->lent) {
            sqlite3_finalize((*it)->stmt);
            it = statements_.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {

// Looked at for every statement run, so it reads the text in place instead of copying it.
bool IsSchemaChange(const QString& sql)
{
    qsizetype start = 0;
    while (start < sql.size() && sql.at(start).isSpace())
        ++start;
    const QStringView head = QStringView(sql).mid(start);
    return head.startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive)
           || head.startsWith(QLatin1String("DROP"), Qt::CaseInsensitive)
           || head.startsWith(QLatin1String("ALTER"), Qt::CaseInsensitive);
}

} // namespace

int Connection::run(const QString& sql, const std::vector<vb::Variant>& params, const QString& shownText)
{
    if (IsSchemaChange(sql)) {
        // Column lists, keys and recordset shapes read from the schema are stale afterwards, and
        // so are the column counts of statements prepared before ("SELECT *"). A reader opened
        // before knows the old schema until it reads again, and lists learn their shapes on
        // their reader: later lists read on readers opened after the change.
        tables_.clear();
        derived_.clear();
        lookups_.clear();
        dropStatements(true);
        ++schemaGeneration_;
        idleReaders_.clear();
    }
    Statement st = prepare(sql, shownText);
    st.bind(params);
    const sqlite3_int64 before = sqlite3_total_changes64(db_);
    while (st.step(shownText)) {
    }
    // sqlite3_changes() keeps the count of the last data statement; a statement that changed
    // nothing (a CREATE, a SAVEPOINT) must report 0, not that older count.
    return sqlite3_total_changes64(db_) != before ? sqlite3_changes(db_) : 0;
}

void Connection::removeStartedRow(const QString& deleteSql, long long key, const QString& shownText)
{
    try {
        run(deleteSql, {vb::Variant(int64_t(key))}, shownText);
    } catch (const vb::Error&) {
        startedRows_.push_back({deleteSql, key});
    }
}

void Connection::retryStartedRowRemovals()
{
    if (startedRows_.empty() || retrying_)
        return;
    retrying_ = true;
    std::vector<StartedRow> refused;
    for (const StartedRow& row : startedRows_) {
        try {
            run(row.deleteSql, {vb::Variant(int64_t(row.key))}, row.deleteSql);
        } catch (const vb::Error&) {
            refused.push_back(row);
        }
    }
    startedRows_ = std::move(refused);
    retrying_ = false;
}

std::shared_ptr<const TableInfo> Connection::table(const QString& name)
{
    const QString key = name.toLower();
    QHash<QString, std::shared_ptr<const TableInfo>>& tables = factsHolder().tables_;
    auto it = tables.constFind(key);
    if (it != tables.constEnd())
        return *it;
    auto made = std::make_shared<TableInfo>();
    TableInfo& info = *made;
    {
        Statement st = prepare(QStringLiteral("SELECT type, name FROM sqlite_schema WHERE type IN ('table', 'view') "
                                              "AND name = ?1 COLLATE NOCASE"),
                               name);
        st.bind({vb::Variant(name)});
        if (!st.step(name))
            return nullptr;
        info.isView = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0))) == u"view";
        info.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)));
    }
    Statement cols = prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?1)"), name);
    cols.bind({vb::Variant(info.name)});
    int keyCount = 0;
    QString keyName, keyType;
    while (cols.step(name)) {
        const QString col = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(cols.get(), 0)));
        const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(cols.get(), 1)));
        info.declaredTypes.insert(col.toLower(), type);
        if (sqlite3_column_int(cols.get(), 2) > 0) {
            ++keyCount;
            keyName = col;
            keyType = type;
        }
    }
    // Only an INTEGER PRIMARY KEY is the rowid itself; any other key leaves the rowid unnamed.
    if (!info.isView && keyCount == 1 && keyType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
        info.keyColumn = keyName;
    tables.insert(key, made);
    return made;
}

long long Connection::dataVersion()
{
    if (!db_)
        RaiseDao(errObjectClosed);
    // The pragma, not its table ("FROM pragma_data_version"): a statement that names a table
    // makes SQLite read the schema first, the pragma alone does not.
    if (!dataVersion_) {
        const int rc = sqlite3_prepare_v3(db_, "PRAGMA data_version", -1, SQLITE_PREPARE_PERSISTENT, &dataVersion_, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(dataVersion_);
            dataVersion_ = nullptr;
            raise(rc, QStringLiteral("data_version"));
        }
    }
    const int rc = sqlite3_step(dataVersion_);
    const long long version = rc == SQLITE_ROW ? sqlite3_column_int64(dataVersion_, 0) : 0;
    sqlite3_reset(dataVersion_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        raise(rc, QStringLiteral("data_version"));
    return version;
}

// ---------------------------------------------------------------------------------------------
// Transactions: each level is a savepoint, so that they nest.

void Connection::beginTrans()
{
    run(QStringLiteral("SAVEPOINT tov_%1").arg(depth_ + 1), {}, QStringLiteral("BeginTrans"));
    ++depth_;
}

void Connection::commitTrans()
{
    if (depth_ == 0)
        RaiseDao(errNoTransaction);
    // The outermost release stores the transaction: in a file found damaged meanwhile it is
    // taken back instead, and the caller told so.
    if (depth_ == 1 && damaged()) {
        rollback();
        refuseWritesIfDamaged(QStringLiteral("COMMIT"));
    }
    run(QStringLiteral("RELEASE tov_%1").arg(depth_), {}, QStringLiteral("CommitTrans"));
    --depth_;
}

void Connection::rollback()
{
    if (depth_ == 0)
        RaiseDao(errNoTransaction);
    // In a file found damaged SQLite refuses to release the outermost savepoint even once it is
    // rolled back: the whole transaction is taken back at once.
    if (depth_ == 1 && damaged()) {
        if (sqlite3_get_autocommit(db_) == 0)
            run(QStringLiteral("ROLLBACK TRANSACTION"), {}, QStringLiteral("Rollback"));
        --depth_;
        return;
    }
    run(QStringLiteral("ROLLBACK TO tov_%1").arg(depth_), {}, QStringLiteral("Rollback"));
    run(QStringLiteral("RELEASE tov_%1").arg(depth_), {}, QStringLiteral("Rollback"));
    --depth_;
}

std::shared_ptr<const void> Connection::cached(const QString& key) const
{
    return factsHolder().derived_.value(key);
}

void Connection::store(const QString& key, std::shared_ptr<const void> value)
{
    auto& derived = factsHolder().derived_;
    if (derived.size() >= 1024)
        derived.clear();
    derived.insert(key, std::move(value));
}

} // namespace dao
