// The shape of a recordset's statement: field names, the base table and key of every column,
// and the hidden key columns added so that rows can be written back.
#include "platform/dao/DaoErrors.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/RecordsetData.h"
#include "platform/dao/StatementTables.h"

#include <algorithm>
#include <cstddef>
#include <sqlite3.h>

namespace dao {

namespace {

QString Utf8(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// SQLite renames a repeated column inside a nested join "Mean:1"; the original keeps "Mean".
QString FieldName(const char* sqliteName)
{
    QString name = Utf8(sqliteName);
    qsizetype digits = name.size();
    while (digits > 0 && name.at(digits - 1).isDigit())
        --digits;
    if (digits > 0 && digits < name.size() && name.at(digits - 1) == u':')
        name.truncate(digits - 1);
    return name;
}

std::vector<ColumnInfo> ReadColumns(sqlite3_stmt* stmt, int firstCell)
{
    std::vector<ColumnInfo> cols;
    const int n = sqlite3_column_count(stmt);
    for (int i = firstCell; i < n; ++i) {
        ColumnInfo c;
        c.name = FieldName(sqlite3_column_name(stmt, i));
        c.table = Utf8(sqlite3_column_table_name(stmt, i));
        c.origin = Utf8(sqlite3_column_origin_name(stmt, i));
        c.declaredType = Utf8(sqlite3_column_decltype(stmt, i));
        c.kind = KindOfDeclaredType(c.declaredType);
        c.cell = i;
        cols.push_back(std::move(c));
    }
    return cols;
}

// A hidden key may be added only where one row of the result is one row of the table.
bool AcceptsHiddenKey(const QString& sql)
{
    const auto toks = jet::Tokenize(sql);
    bool first = true;
    for (const jet::Token& t : toks) {
        if (t.kind == jet::Tok::Space)
            continue;
        if (first && !jet::IsKeyword(t, "SELECT"))
            return false;
        first = false;
        for (const char* w : {"DISTINCT", "GROUP", "UNION", "INTERSECT", "EXCEPT"})
            if (jet::IsKeyword(t, w))
                return false;
    }
    return !first;
}

// The name the statement uses for `table` ("tblX AS x" -> "x"); the table name itself otherwise.
QString QualifierOf(const QString& sql, const QString& table)
{
    std::vector<jet::Token> toks;
    for (jet::Token& t : jet::Tokenize(sql))
        if (t.kind != jet::Tok::Space)
            toks.push_back(std::move(t));
    auto isName = [](const jet::Token& t) { return t.kind == jet::Tok::Word || t.kind == jet::Tok::Bracket; };
    auto isClauseWord = [](const jet::Token& t) {
        for (const char* w : {"ON", "WHERE", "INNER", "LEFT", "RIGHT", "JOIN", "ORDER", "GROUP", "CROSS"})
            if (jet::IsKeyword(t, w))
                return true;
        return false;
    };
    for (size_t i = 0; i + 1 < toks.size(); ++i) {
        if (!isName(toks[i]) || !Same(jet::NameValue(toks[i]), table))
            continue;
        size_t k = i + 1;
        if (jet::IsKeyword(toks[k], "AS") && k + 1 < toks.size())
            ++k;
        if (isName(toks[k]) && !isClauseWord(toks[k]))
            return jet::NameValue(toks[k]);
    }
    return table;
}

// "SELECT ..." -> "SELECT <qualifier>.rowid AS __tov_key, ..."; "" when it does not prepare.
QString WithHiddenKey(Connection& conn, const QString& sql, const QString& table)
{
    const int at = sql.indexOf(QLatin1String("SELECT"), 0, Qt::CaseInsensitive) + 6;
    for (const QString& qualifier : {table, QualifierOf(sql, table)}) {
        const QString candidate = sql.left(at) + u' ' + QuoteName(qualifier) + QStringLiteral(".rowid AS __tov_key,")
                                  + sql.mid(at);
        sqlite3_stmt* stmt = nullptr;
        const QByteArray utf8 = candidate.toUtf8();
        const int rc = sqlite3_prepare_v2(conn.db(), utf8.constData(), int(utf8.size()), &stmt, nullptr);
        sqlite3_finalize(stmt);
        if (rc == SQLITE_OK)
            return candidate;
    }
    return QString();
}

void FindBases(Connection& conn, RecordsetShape& shape, QStringList& keyless)
{
    QStringList seen;
    for (const ColumnInfo& c : shape.columns) {
        if (c.table.isEmpty() || seen.contains(c.table, Qt::CaseInsensitive))
            continue;
        seen << c.table;
        const auto info = conn.table(c.table);
        const QString key = info ? info->keyColumn : QString();
        int keyCell = -1;
        for (const ColumnInfo& k : shape.columns)
            if (!key.isEmpty() && Same(k.table, c.table) && Same(k.origin, key) && keyCell < 0)
                keyCell = k.cell;
        if (keyCell >= 0)
            shape.bases.push_back(BaseTable{c.table, key, keyCell});
        else
            keyless << c.table;
    }
}

void LinkColumnsToBases(RecordsetShape& shape)
{
    for (ColumnInfo& c : shape.columns) {
        for (size_t b = 0; b < shape.bases.size(); ++b) {
            if (!Same(c.table, shape.bases[b].name))
                continue;
            c.base = int(b);
            c.isKey = shape.bases[b].keyColumn.isEmpty() ? false : Same(c.origin, shape.bases[b].keyColumn);
        }
    }
}

// True when SQLite reads the rows of `sql` in its order from an index (no sort of its own).
bool WalksAnIndex(Connection& conn, const QString& sql)
{
    return !PlanOf(conn, sql).sorts;
}

// A list sorted by its own ORDER BY is sorted by the key of its first base table last: rows tied
// in the sort otherwise come in an order of SQLite's choosing, and a row's place in the order
// could not be counted nor the rows after it read apart. An order that was already determined
// stays as it was; an index that serves the sort serves the key after it too (the key being the
// rowid, which every index holds in its order).
void OrderByKeyLast(Connection& conn, RecordsetShape& shape)
{
    if (shape.bases.empty() || shape.bases.front().keyColumn.isEmpty() || !AcceptsHiddenKey(shape.sql))
        return;
    const BaseTable& base = shape.bases.front();
    const QString body = WithoutEnd(shape.sql);
    if (TrailingOrderBy(body) < 0)
        return;
    // The statement's names of the tables of the columns (an alias where it gives one). A
    // column without one is named by its table's name in the statement, unless another column
    // comes from the same column of that table (the table joined twice, or "t.*, t.x"): which
    // of them it is would be a guess.
    std::vector<QString> qualifiers(size_t(shape.width));
    for (const ColumnInfo& c : shape.columns) {
        if (c.table.isEmpty())
            continue;
        const auto twice = [&c](const ColumnInfo& o) {
            return o.cell != c.cell && Same(o.table, c.table) && Same(o.origin, c.origin);
        };
        if (!c.qualifier.isEmpty())
            qualifiers[size_t(c.cell)] = c.qualifier;
        else if (std::none_of(shape.columns.begin(), shape.columns.end(), twice))
            qualifiers[size_t(c.cell)] = QualifierOf(body, c.table);
    }
    const QString& key = qualifiers[size_t(base.keyCell)];
    if (key.isEmpty())
        return;
    // The key goes the way of the last sort term: an index walked backward for a descending
    // order gives its rows tied in the sort by descending key. An order SQLite sorts itself gets
    // the key as a value ("+key"), so that the key does not lead SQLite to read the table through
    // an index of the key's table in the hope of an order it sorts anyway.
    const QString direction = EndsWithWord(body, QLatin1StringView("DESC")) ? QStringLiteral(" DESC") : QString();
    const QString value = WalksAnIndex(conn, body) ? QString() : QStringLiteral("+");
    // On a line of its own: a comment at the end of the sort keys ends with the line.
    const QString sql = body + QStringLiteral("\n, ") + value + QuoteName(key) + u'.' + QuoteName(base.keyColumn) + direction;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(conn.db(), utf8.constData(), int(utf8.size()), &stmt, nullptr);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK)
        return;
    shape.sql = sql;
    shape.keyLastQualifiers = std::move(qualifiers);
}

std::shared_ptr<RecordsetShape> BuildShape(Connection& conn, const QString& sql, const QString& shownText)
{
    auto shape = std::make_shared<RecordsetShape>();
    shape->sql = sql;
    {
        Statement st = conn.prepare(sql, shownText);
        shape->columns = ReadColumns(st.get(), 0);
        shape->width = sqlite3_column_count(st.get());
    }
    if (shape->columns.empty())
        RaiseDao(errInvalidOperation); // an action statement has no rows to open
    QStringList keyless;
    FindBases(conn, *shape, keyless);
    // "SELECT Comment FROM tblComments WHERE ...": one table without its key selected; read the
    // key as a hidden first column so that the rows can still be written back.
    if (shape->bases.empty() && keyless.size() == 1 && AcceptsHiddenKey(sql)) {
        const QString withKey = WithHiddenKey(conn, sql, keyless.first());
        if (!withKey.isEmpty()) {
            Statement st = conn.prepare(withKey, shownText);
            shape->sql = withKey;
            shape->columns = ReadColumns(st.get(), 1);
            shape->width = sqlite3_column_count(st.get());
            const auto info = conn.table(keyless.first());
            shape->bases.push_back(BaseTable{keyless.first(), info ? info->keyColumn : QString(), 0});
        }
    }
    LinkColumnsToBases(*shape);
    // A table joined twice (tblMonth, tblMonth AS tblMonth_1) is one base table; the statement's
    // own name for it tells its columns apart.
    const std::vector<QString> qualifiers = SelectQualifiers(conn, shape->sql, shape->width);
    if (!qualifiers.empty())
        for (ColumnInfo& c : shape->columns)
            c.qualifier = qualifiers[size_t(c.cell)];
    OrderByKeyLast(conn, *shape);
    shape->cellKinds.assign(size_t(shape->width), ColumnKind::Plain);
    for (const ColumnInfo& c : shape->columns)
        shape->cellKinds[size_t(c.cell)] = c.kind;
    // A repeated name keeps its first field.
    for (size_t i = 0; i < shape->columns.size(); ++i) {
        const QString& name = shape->columns[i].name;
        const auto same = [&name](const ColumnInfo& c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; };
        if (std::none_of(shape->columns.begin(), shape->columns.begin() + std::ptrdiff_t(i), same))
            shape->byName.insert(CaselessName{name}, int(i));
    }
    return shape;
}

} // namespace

QueryPlan PlanOf(Connection& conn, const QString& sql)
{
    QueryPlan plan;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = (QStringLiteral("EXPLAIN QUERY PLAN ") + sql).toUtf8();
    if (sqlite3_prepare_v2(conn.db(), utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return QueryPlan{true, true};
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const QString detail = Utf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
        if (!detail.contains(QLatin1String("TEMP B-TREE FOR")))
            continue;
        plan.sorts = true;
        plan.sortsForOrder = plan.sortsForOrder || detail.contains(QLatin1String("ORDER BY"));
    }
    sqlite3_finalize(stmt);
    return plan;
}

std::shared_ptr<const ListOrder> OrderOf(Connection& conn, const RecordsetShape& shape)
{
    if (shape.orderWorkedOut)
        return shape.order;
    shape.orderWorkedOut = true;
    if (shape.keyLastQualifiers.empty())
        return nullptr;
    auto order = ParseListOrder(shape.sql, shape.columns);
    if (order && !RestatedOrderPrepares(conn, *order))
        order.reset();
    if (order) {
        order->qualifiers = shape.keyLastQualifiers;
        order->indexWalk = WalksAnIndex(conn, shape.sql);
    }
    shape.order = std::move(order);
    return shape.order;
}

std::shared_ptr<const RecordsetShape> ShapeOf(Connection& conn, const QString& sql, const QString& shownText)
{
    const QString key = QStringLiteral("shape:") + sql;
    if (auto cached = conn.cached(key))
        return std::static_pointer_cast<const RecordsetShape>(cached);
    std::shared_ptr<const RecordsetShape> shape = BuildShape(conn, sql, shownText);
    conn.store(key, shape);
    return shape;
}

int ColumnIndex(const RecordsetData& d, const QString& rawName)
{
    QString name = rawName;
    if (name.startsWith(u'[') && name.endsWith(u']'))
        name = name.mid(1, name.size() - 2);
    const auto& cols = d.shape->columns;
    if (const auto hit = d.shape->byName.constFind(CaselessName{name}); hit != d.shape->byName.cend())
        return *hit;
    // Letters outside the basic plane fold as pairs only in the comparison: those names are
    // looked for one by one.
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    // "table.column" names a column by the name the statement gives its table (an alias such as
    // tblUnits_2), else by its base table, when two tables share a column name.
    const int dot = name.lastIndexOf(u'.');
    if (dot > 0) {
        QString table = name.left(dot), column = name.mid(dot + 1);
        table.remove(u'[').remove(u']');
        column.remove(u'[').remove(u']');
        for (size_t i = 0; i < cols.size(); ++i)
            if (!cols[i].qualifier.isEmpty() && Same(cols[i].qualifier, table)
                && (Same(cols[i].origin, column) || Same(cols[i].name, column)))
                return int(i);
        for (size_t i = 0; i < cols.size(); ++i)
            if (cols[i].table.compare(table, Qt::CaseInsensitive) == 0
                && (cols[i].origin.compare(column, Qt::CaseInsensitive) == 0
                    || cols[i].name.compare(column, Qt::CaseInsensitive) == 0))
                return int(i);
    }
    return -1;
}

} // namespace dao
