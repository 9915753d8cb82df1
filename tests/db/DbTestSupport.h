#pragma once
// Helpers of the database tests: a raw SQLite connection for reading a file's catalogue, and a
// runner for the tov-newdb tool built beside the test programs.
#include <QString>
#include <QStringList>

struct sqlite3;

namespace dbtest {

// A read-write connection to an existing file, closed when it goes.
class RawDb {
public:
    explicit RawDb(const QString& path);
    ~RawDb();
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    sqlite3* get() const { return db_; }
    // The first column of every row, as text ("" for NULL).
    QStringList column(const QString& sql) const;

private:
    sqlite3* db_ = nullptr;
};

struct ToolResult {
    int exitCode = -1;
    QString output;  // standard output and error together
};

// The tov-newdb executable of this build (the folder above the test programs).
QString toolPath();
// Runs a tov-newdb executable with the given arguments and waits for it.
ToolResult runTool(const QStringList& args, const QString& tool = toolPath());

} // namespace dbtest
