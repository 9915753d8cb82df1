#include "support/TestDatabase.h"

#include "platform/dao/Connection.h"

#include <QFile>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace tovtest {

namespace {

[[noreturn]] void fail(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

QByteArray readScript(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

// One connection for one call: opened on an existing file only (a test must never create a
// database by accident), closed on every path.
class Connection {
public:
    Connection(const QString& path, int flags)
    {
        const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) {
            const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
            sqlite3_close(db_);
            fail(QStringLiteral("cannot open %1: %2").arg(path, msg));
        }
        sqlite3_extended_result_codes(db_, 1);
        // The code under test may hold the write lock for a moment.
        sqlite3_busy_timeout(db_, 5000);
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* get() const { return db_; }

    // Runs the statements; returns the extended result code and fills `message` on failure.
    int run(const QByteArray& sql, QString* message) const
    {
        char* err = nullptr;
        const int rc = sqlite3_exec(db_, sql.constData(), nullptr, nullptr, &err);
        if (rc != SQLITE_OK && message)
            *message = QString::fromUtf8(err ? err : sqlite3_errmsg(db_));
        sqlite3_free(err);
        return rc == SQLITE_OK ? SQLITE_OK : sqlite3_extended_errcode(db_);
    }

    void runOrThrow(const QByteArray& sql, const QString& context) const
    {
        QString message;
        if (run(sql, &message) != SQLITE_OK)
            fail(QStringLiteral("%1: %2").arg(context, message));
    }

private:
    sqlite3* db_ = nullptr;
};

int NoDiskSyncs(sqlite3* db, const char** error, const void* api)
{
    (void)error;
    (void)api;
    // A connection opened for reading only is left alone: the pragma would open the database's
    // log, which leaves -wal and -shm files beside a file the program must not touch.
    if (sqlite3_db_readonly(db, "main") == 1)
        return SQLITE_OK;
    return sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
}

} // namespace

void SkipDiskSyncs()
{
    // SQLite calls the entry point with the connection at the end of every open.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&NoDiskSyncs));
}

RowsRead::RowsRead(sqlite3* db) : db_(db)
{
    dao::Connection::TraceWithReaders(db_, SQLITE_TRACE_ROW, &RowsRead::onEvent, this);
}

RowsRead::~RowsRead()
{
    dao::Connection::TraceWithReaders(db_, 0, nullptr, nullptr);
}

int RowsRead::onEvent(unsigned event, void* self, void* statement, void* detail)
{
    (void)statement;
    (void)detail;
    if (event == SQLITE_TRACE_ROW)
        ++static_cast<RowsRead*>(self)->count_;
    return 0;
}

TestDatabase::TestDatabase(Content content)
{
    if (!dir_.isValid())
        fail(QStringLiteral("cannot make a temporary folder: %1").arg(dir_.errorString()));
    {
        Connection db(dbPath(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // WAL is a property of the file; set before any table exists, it stays.
        db.runOrThrow("PRAGMA journal_mode=WAL;", QStringLiteral("journal mode"));
    }
    runScript(dbPath(), QStringLiteral(TOV_SCHEMA_SQL));
    if (content == Content::WithSample)
        runScript(dbPath(), QStringLiteral(TOV_SAMPLE_SQL));
}

QString TestDatabase::folder() const
{
    return dir_.path();
}

QString TestDatabase::dbPath() const
{
    return dir_.filePath(QStringLiteral("TOV.mdb"));
}

void TestDatabase::exec(const QString& sql) const
{
    Connection db(dbPath(), SQLITE_OPEN_READWRITE);
    db.runOrThrow(sql.toUtf8(), sql);
}

int TestDatabase::tryExec(const QString& sql, QString* message) const
{
    Connection db(dbPath(), SQLITE_OPEN_READWRITE);
    return db.run(sql.toUtf8(), message);
}

QString TestDatabase::scalar(const QString& sql) const
{
    Connection db(dbPath(), SQLITE_OPEN_READWRITE);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        fail(QStringLiteral("%1: %2").arg(sql, QString::fromUtf8(sqlite3_errmsg(db.get()))));
    QString value;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    const QString error = QString::fromUtf8(sqlite3_errmsg(db.get()));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        fail(QStringLiteral("%1: %2").arg(sql, error));
    return value;
}

void TestDatabase::runScript(const QString& dbPath, const QString& scriptPath)
{
    Connection db(dbPath, SQLITE_OPEN_READWRITE);
    const QByteArray sql = "BEGIN;\n" + readScript(scriptPath) + "\n;COMMIT;";
    QString message;
    if (db.run(sql, &message) != SQLITE_OK) {
        db.run("ROLLBACK;", nullptr);
        fail(QStringLiteral("%1: %2").arg(scriptPath, message));
    }
}

} // namespace tovtest
