#pragma once
// Another program on the same database file, able to hold a write transaction so that the
// program's own writes are refused until it lets go.
#include <QByteArray>
#include <QString>
#include <sqlite3.h>

namespace tovtest {

class OtherProgram {
public:
    // `writes`: statements the other program runs in its transaction once it holds it (none by
    // default).
    explicit OtherProgram(const QString& path, const QByteArray& writes = QByteArray()) : writes_(writes)
    {
        sqlite3_open(path.toUtf8().constData(), &db_);
    }
    ~OtherProgram()
    {
        release();
        sqlite3_close(db_);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool hold()
    {
        const QByteArray statements = QByteArrayLiteral("BEGIN IMMEDIATE;") + writes_;
        return sqlite3_exec(db_, statements.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    void release()
    {
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
    }
    // The other program stores `statements` at once (its own save, committed).
    bool save(const QByteArray& statements)
    {
        return sqlite3_exec(db_, statements.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* db_ = nullptr;
    QByteArray writes_;
};

} // namespace tovtest
