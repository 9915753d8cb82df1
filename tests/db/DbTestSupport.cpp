/*
 * Gives the database tests a SQLite connection to an existing file that reads a query's first
 * column as text, and a runner that starts the tov-newdb executable, waits up to a minute and
 * returns its exit code together with its merged output.
 */
#include "DbTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <sqlite3.h>
#include <stdexcept>

namespace dbtest {

RawDb::RawDb(const QString& path)
{
    // Without SQLITE_OPEN_CREATE, a missing file fails here instead of becoming a new empty
    // database.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // The message is copied first, since closing the handle frees the text it points at.
        const std::string msg = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + path.toStdString() + ": " + msg);
    }
}

RawDb::~RawDb()
{
    sqlite3_close(db_);
}

QStringList RawDb::column(const QString& sql) const
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql.toStdString() + ": " + sqlite3_errmsg(db_));
    QStringList values;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return values;
}

QString toolPath()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../tov-newdb"));
}

ToolResult runTool(const QStringList& args, const QString& tool)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, args);
    ToolResult result;
    // A start failure, a timeout or a crash leaves exitCode at -1 and puts the reason in output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        result.output = QStringLiteral("%1 did not run: %2").arg(tool, process.errorString());
        return result;
    }
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

} // namespace dbtest
