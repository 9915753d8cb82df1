/*
 * Snapshots the test database into a temporary folder with VACUUM INTO at construction, and later
 * compares the live file against that snapshot. Each check opens a fresh Connection on the live
 * file and attaches the snapshot as schema before. Values are read through quote(), so NULLs,
 * numbers, text and blobs compare as SQL literals. UnchangedBut lists, table by table and in both
 * directions, the rows that differ outside the ones the test declared written. ChangedColumns
 * names the columns of one row that differ.
 */
#include "support/RowsBefore.h"

#include <QStringList>
#include <sqlite3.h>
#include <stdexcept>
#include <utility>

namespace tovtest {

namespace {

// Makes an SQL string literal by doubling each single quote: O'Hare becomes 'O''Hare'.
QString Quoted(const QString& text)
{
    QString q = text;
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

// One connection on the test's file for one check, closed on every path.
class Connection {
public:
    explicit Connection(const QString& path)
    {
        // Without SQLITE_OPEN_CREATE, a missing file fails here instead of being created empty.
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            fail(QStringLiteral("cannot open ") + path);
        // Waits up to five seconds for locks held by other connections instead of failing at once
        // as busy.
        sqlite3_busy_timeout(db_, 5000);
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void exec(const QString& sql) const
    {
        char* err = nullptr;
        const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
        const QString message = QString::fromUtf8(err ? err : "");
        // The message is copied before the buffer is freed, so the exception carries it and the
        // buffer is released on both paths.
        sqlite3_free(err);
        if (rc != SQLITE_OK)
            fail(sql + QStringLiteral(": ") + message);
    }

    // The first column of every result row, as text.
    QStringList column(const QString& sql) const
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            fail(sql + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db_)));
        QStringList values;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        const QString error = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            fail(sql + QStringLiteral(": ") + error);
        return values;
    }

private:
    [[noreturn]] static void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }
    sqlite3* db_ = nullptr;
};

// The rows of `table` in schema `from` that the other schema does not hold, each as one text,
// leaving out the rows `kept` is false for.
QStringList RowsOnlyIn(const Connection& db, const QString& table, const QString& kept, const QString& from,
                       const QString& other)
{
    const QStringList names = db.column(
        QStringLiteral("SELECT name FROM pragma_table_info(%1) ORDER BY cid").arg(Quoted(table)));
    // Columns are taken in declaration order, each wrapped in quote() and joined with ' | '. A row
    // (1, 'Mallard', NULL) therefore reads 1 | 'Mallard' | NULL.
    QStringList quoted;
    for (const QString& name : names)
        quoted << QStringLiteral("quote(\"%1\")").arg(name);
    // EXCEPT compares whole rows as sets. LIMIT caps each direction of the report at 20 rows.
    return db.column(QStringLiteral("SELECT %1 FROM (SELECT * FROM %2.\"%3\" WHERE %4 EXCEPT"
                                    " SELECT * FROM %5.\"%3\" WHERE %4) LIMIT 20")
                         .arg(quoted.join(QStringLiteral(" || ' | ' || ")), from, table, kept, other));
}

} // namespace

RowsBefore::RowsBefore(const TestDatabase& db) : path_(db.dbPath())
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    copy_ = dir_.filePath(QStringLiteral("before.db"));
    // The copy holds the file's committed content as of construction, and it lives in dir_ as long
    // as this object does.
    Connection(path_).exec(QStringLiteral("VACUUM INTO %1").arg(Quoted(copy_)));
}

::testing::AssertionResult RowsBefore::UnchangedBut(const std::vector<Written>& written) const
{
    Connection db(path_);
    db.exec(QStringLiteral("ATTACH DATABASE %1 AS before").arg(Quoted(copy_)));
    const QString tablesOf = QStringLiteral(
        "SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name");
    // Internal tables whose names start with sqlite, such as sqlite_sequence, are left out.
    const QStringList tablesBefore = db.column(tablesOf.arg(QStringLiteral("before")));
    QStringList tables = db.column(tablesOf.arg(QStringLiteral("main")));
    QStringList differences;
    for (const QString& table : tablesBefore)
        if (!tables.contains(table))
            differences << QStringLiteral("%1 before: the whole table").arg(table);
    for (const QString& table : std::as_const(tables))
        if (!tablesBefore.contains(table))
            differences << QStringLiteral("%1 now:    the whole table").arg(table);
    // Only tables present in both schemas are compared row by row; the others were already
    // reported whole above.
    tables.removeIf([&](const QString& table) { return !tablesBefore.contains(table); });
    for (const QString& table : tables) {
        QStringList conditions;
        for (const Written& w : written)
            if (w.first.compare(table, Qt::CaseInsensitive) == 0)
                conditions << QStringLiteral("(%1)").arg(w.second);
        // The written conditions for this table, matched case-insensitively, are ORed together,
        // and coalesce makes a condition that yields NULL count as not written. For written
        // {Project, ProjectID = 7}, kept is NOT coalesce((ProjectID = 7), 0), so rows with
        // ProjectID 7 are skipped in both schemas. With no condition, every row is kept.
        const QString kept = conditions.isEmpty()
                                 ? QStringLiteral("1")
                                 : QStringLiteral("NOT coalesce(%1, 0)").arg(conditions.join(QStringLiteral(" OR ")));
        for (const QString& row : RowsOnlyIn(db, table, kept, QStringLiteral("before"), QStringLiteral("main")))
            differences << QStringLiteral("%1 before: %2").arg(table, row);
        for (const QString& row : RowsOnlyIn(db, table, kept, QStringLiteral("main"), QStringLiteral("before")))
            differences << QStringLiteral("%1 now:    %2").arg(table, row);
    }
    if (differences.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rows changed beside the ones written:\n"
                                         << differences.join(QLatin1Char('\n')).toStdString();
}

QStringList RowsBefore::ChangedColumns(const QString& table, const QString& where) const
{
    Connection db(path_);
    db.exec(QStringLiteral("ATTACH DATABASE %1 AS before").arg(Quoted(copy_)));
    const QStringList names = db.column(
        QStringLiteral("SELECT name FROM pragma_table_info(%1) ORDER BY cid").arg(Quoted(table)));
    const auto row = [&](const QString& schema) {
        const QString sql = QStringLiteral("SELECT count(*) FROM %1.\"%2\" WHERE %3").arg(schema, table, where);
        // A row is read only when where matches exactly one row; no match or several matches give
        // an empty list.
        if (db.column(sql).value(0) != QLatin1String("1"))
            return QStringList();
        QStringList values;
        for (const QString& name : names)
            values << db.column(QStringLiteral("SELECT quote(\"%1\") FROM %2.\"%3\" WHERE %4").arg(name, schema, table, where));
        return values;
    };
    const QStringList was = row(QStringLiteral("before"));
    const QStringList now = row(QStringLiteral("main"));
    // When the row is missing or not unique in either schema, every column counts as changed.
    if (was.isEmpty() || now.isEmpty())
        return names;
    QStringList changed;
    // Values are compared as quoted literals, so NULL and an empty string differ.
    for (int i = 0; i < names.size(); ++i)
        if (was[i] != now[i])
            changed << names[i];
    return changed;
}

} // namespace tovtest
