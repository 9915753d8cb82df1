#pragma once
// A temporary application folder holding a fresh "TOV.mdb" built from db/schema.sql (and, when
// asked, db/sample.sql), in WAL mode, as the program finds it on a user's machine. The folder and
// everything in it are removed when the object goes.
//
// exec() and scalar() talk to the file through their own short-lived SQLite connection, so they
// work beside whatever connection the code under test holds open, and see its committed writes.
#include <QString>
#include <QTemporaryDir>

struct sqlite3;

namespace tovtest {

// Every SQLite connection the test program opens from now on, the program's own included,
// hands its writes to the system without waiting for the disk (PRAGMA synchronous=OFF). A test
// database is thrown away at the test's end, so nothing is lost if the machine stops, and a test
// that stores many times no longer waits for the disk at each commit. Called once, at the start.
void SkipDiskSyncs();

// Counts the result rows SQLite produces on one connection while it lives, and on the
// connections the program's lists read on beside it (every statement's rows: the lists' and the
// lookups' alike), so that a test can tell how much of a list was read.
class RowsRead {
public:
    explicit RowsRead(sqlite3* db);
    ~RowsRead();
    RowsRead(const RowsRead&) = delete;
    RowsRead& operator=(const RowsRead&) = delete;

    long long count() const { return count_; }
    void reset() { count_ = 0; }

private:
    static int onEvent(unsigned event, void* self, void* statement, void* detail);
    sqlite3* db_;
    long long count_ = 0;
};

class TestDatabase {
public:
    enum class Content { SchemaOnly, WithSample };

    // Builds the database; a failure (missing script, SQL error) throws std::runtime_error.
    explicit TestDatabase(Content content = Content::SchemaOnly);

    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    QString folder() const;  // the application folder (no trailing "/")
    QString dbPath() const;  // folder() + "/TOV.mdb"

    // Runs one or more statements; an error throws std::runtime_error with SQLite's message.
    void exec(const QString& sql) const;
    // Runs the statements and returns SQLite's extended result code (0 = SQLITE_OK) instead of
    // throwing, for tests that expect a refusal; `message` receives SQLite's text when given.
    int tryExec(const QString& sql, QString* message = nullptr) const;
    // The first column of the first row as text; a null QString for NULL or no row.
    // An SQL error throws std::runtime_error.
    QString scalar(const QString& sql) const;

    // Runs a whole script file (statements separated by ";") inside one transaction.
    static void runScript(const QString& dbPath, const QString& scriptPath);

private:
    QTemporaryDir dir_;
};

} // namespace tovtest
