#pragma once
// The statements run on a connection and on the readers its lists read on, as their text, while
// an instance lives: for tests that check what a step asks of SQLite, not only what it shows.
#include "platform/dao/Connection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sqlite3.h>

namespace tovtest {

class StatementsRun {
public:
    explicit StatementsRun(sqlite3* db) : db_(db)
    {
        dao::Connection::TraceWithReaders(db_, SQLITE_TRACE_STMT, &StatementsRun::onEvent, this);
    }
    ~StatementsRun() { dao::Connection::TraceWithReaders(db_, 0, nullptr, nullptr); }
    StatementsRun(const StatementsRun&) = delete;
    StatementsRun& operator=(const StatementsRun&) = delete;

    // How many statements run contain `part`.
    int count(const QString& part, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        int n = 0;
        for (const QString& sql : run_)
            n += sql.contains(part, cs) ? 1 : 0;
        return n;
    }
    QString all() const { return run_.join(QStringLiteral("\n")); }
    // Each statement run, in the order they ran.
    const QStringList& statements() const { return run_; }
    void reset() { run_.clear(); }

private:
    static int onEvent(unsigned event, void* self, void*, void* detail)
    {
        const char* sql = static_cast<const char*>(detail);
        // A trigger's statements come as comments ("-- ..."): the statement that fired it counts.
        if (event == SQLITE_TRACE_STMT && sql && !QByteArray(sql).startsWith("--"))
            static_cast<StatementsRun*>(self)->run_ << QString::fromUtf8(sql);
        return 0;
    }
    sqlite3* db_;
    QStringList run_;
};

} // namespace tovtest
