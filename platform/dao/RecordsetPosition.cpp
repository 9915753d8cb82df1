// A list opened on a row far down: the row found, its place counted and the rows from it on read
// by SQLite in the list's own read, instead of every row before it read to get there.
#include "platform/dao/DaoErrors.h"
#include "platform/dao/RecordsetData.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace dao {

namespace {

// Rows of the list read from the row found on, at first (the rest come as the list's do).
constexpr int kAheadRows = 256;
// Rows before the row found read with it, so that a view showing the row shows rows held above
// it, and a step up from it reads nothing.
constexpr int kRowsAbove = 128;
// A row this close after the rows read is reached by reading on.
constexpr int kNearRows = 512;
// Rows of the list's end read apart when its last row is asked for.
constexpr int kLastRows = 256;

// The top-level words of a statement (outside parentheses, quotes and brackets) at which its
// clauses start; `ok` false for a comment or a clause the statements here cannot restate.
struct Clauses {
    bool ok = true;
    qsizetype from = -1, where = -1;
    std::vector<qsizetype> commas;     // top-level commas after ORDER BY
};

Clauses TopLevel(const QString& sql, qsizetype orderBy)
{
    Clauses c;
    int depth = 0;
    bool first = true;
    for (qsizetype i = 0; i < sql.size() && c.ok; ++i) {
        const QChar ch = sql.at(i);
        const auto skipTo = [&](QChar close) {
            const qsizetype end = sql.indexOf(close, i + 1);
            i = end < 0 ? sql.size() : end;
        };
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"') || ch == QLatin1Char('`')) {
            skipTo(ch);
            first = false;
        } else if (ch == QLatin1Char('[')) {
            skipTo(QLatin1Char(']'));
        } else if ((ch == QLatin1Char('-') && i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char('-'))
                   || (ch == QLatin1Char('/') && i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char('*'))) {
            c.ok = false;
        } else if (ch == QLatin1Char('(')) {
            ++depth;
        } else if (ch == QLatin1Char(')')) {
            --depth;
        } else if (depth == 0 && ch == QLatin1Char(',') && i > orderBy) {
            c.commas.push_back(i);
        } else if (depth == 0 && WordChar(ch) && (i == 0 || !WordChar(sql.at(i - 1)))) {
            if (first) {
                c.ok = WordAt(sql, i, QLatin1StringView("SELECT"));
                first = false;
                continue;
            }
            for (const char* w : {"DISTINCT", "GROUP", "HAVING", "WINDOW", "UNION", "INTERSECT", "EXCEPT", "VALUES",
                                  "LIMIT", "WITH", "NULLS"})
                if (WordAt(sql, i, QLatin1StringView(w)))
                    c.ok = false;
            if (c.from < 0 && WordAt(sql, i, QLatin1StringView("FROM")))
                c.from = i;
            else if (c.from >= 0 && i < orderBy && WordAt(sql, i, QLatin1StringView("WHERE")))
                c.ok = c.where < 0 && (c.where = i, true);
        } else if (!ch.isSpace()) {
            first = false;
        }
    }
    if (depth != 0 || c.from < 0)
        c.ok = false;
    return c;
}

// A sort term by number, or by a name the statement gives a computed value or another column:
// restated in a WHERE, it would not mean the value the order sorts by.
bool RestatedAlike(const QString& expr, const std::vector<ColumnInfo>& columns)
{
    static const QRegularExpression kNumber(QStringLiteral("^[+-]?\\d+$"));
    static const QRegularExpression kName(QStringLiteral("^(\\w+|\"[^\"]*\"|\\[[^\\]]*\\]|`[^`]*`)$"));
    if (expr.isEmpty() || kNumber.match(expr).hasMatch())
        return false;
    if (!kName.match(expr).hasMatch())
        return true;
    const QString name = expr.front().isLetterOrNumber() || expr.front() == u'_' ? expr : expr.mid(1, expr.size() - 2);
    for (const ColumnInfo& c : columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0
            && (c.table.isEmpty() || c.origin.compare(name, Qt::CaseInsensitive) != 0))
            return false;
    return true;
}

} // namespace

std::shared_ptr<ListOrder> ParseListOrder(const QString& sql, const std::vector<ColumnInfo>& columns)
{
    const qsizetype order = TrailingOrderBy(sql);
    if (order < 0)
        return nullptr;
    const Clauses c = TopLevel(sql, order);
    if (!c.ok)
        return nullptr;
    auto list = std::make_shared<ListOrder>();
    list->select = sql.left(c.from);
    const qsizetype fromEnd = c.where >= 0 ? c.where : order;
    list->from = sql.mid(c.from, fromEnd - c.from);
    if (c.where >= 0)
        list->where = sql.mid(c.where + 5, order - c.where - 5).trimmed();
    list->orderBy = sql.mid(order);
    qsizetype by = order + 5;
    while (by < sql.size() && sql.at(by).isSpace())
        ++by;
    qsizetype start = by + 2;
    std::vector<qsizetype> ends = c.commas;
    ends.push_back(sql.size());
    static const QRegularExpression kDirection(QStringLiteral("\\s+(ASC|DESC)$"), QRegularExpression::CaseInsensitiveOption);
    for (const qsizetype end : ends) {
        SortTerm term;
        term.expr = sql.mid(start, end - start).trimmed();
        const QRegularExpressionMatch m = kDirection.match(term.expr);
        if (m.hasMatch()) {
            term.desc = m.captured(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
            term.expr.chop(m.capturedLength());
            term.expr = term.expr.trimmed();
        }
        if (!RestatedAlike(term.expr, columns))
            return nullptr;
        list->terms.push_back(std::move(term));
        start = end + 1;
    }
    return list;
}

namespace {

// A condition and the values it binds, in order.
struct Condition {
    QString text;
    std::vector<vb::Variant> values;
};

QString Term(const SortTerm& t) { return QLatin1Char('(') + t.expr + QLatin1Char(')'); }

// A row's value of term `t` sorts before `v` (SQLite puts Nulls first ascending, last descending).
// Comparing the term's own expression keeps its collation.
void Before(Condition& c, const SortTerm& t, const vb::Variant& v)
{
    if (v.isNull())
        c.text += t.desc ? Term(t) + QStringLiteral(" IS NOT NULL") : QStringLiteral("0");
    else if (t.desc)
        c.text += Term(t) + QStringLiteral(" > ?");
    else
        c.text += QLatin1Char('(') + Term(t) + QStringLiteral(" < ? OR ") + Term(t) + QStringLiteral(" IS NULL)");
    if (!v.isNull())
        c.values.push_back(v);
}

void After(Condition& c, const SortTerm& t, const vb::Variant& v)
{
    if (v.isNull())
        c.text += t.desc ? QStringLiteral("0") : Term(t) + QStringLiteral(" IS NOT NULL");
    else if (t.desc)
        c.text += QLatin1Char('(') + Term(t) + QStringLiteral(" < ? OR ") + Term(t) + QStringLiteral(" IS NULL)");
    else
        c.text += Term(t) + QStringLiteral(" > ?");
    if (!v.isNull())
        c.values.push_back(v);
}

// The rows that come before the row of sort values `v` (before = true), or that come at or
// after it, in the total order of the list.
Condition Placed(const ListOrder& order, const std::vector<vb::Variant>& v, bool before)
{
    Condition c;
    for (size_t i = 0; i < order.terms.size(); ++i) {
        if (i > 0)
            c.text += QStringLiteral("\n OR ");
        c.text += QLatin1Char('(');
        for (size_t j = 0; j < i; ++j) {
            c.text += Term(order.terms[j]) + QStringLiteral(" IS ? AND ");
            c.values.push_back(v[j]);
        }
        (before ? Before : After)(c, order.terms[i], v[i]);
        c.text += QLatin1Char(')');
    }
    if (!before) {
        c.text += QStringLiteral("\n OR (");
        for (size_t j = 0; j < order.terms.size(); ++j) {
            c.text += (j > 0 ? QStringLiteral(" AND ") : QString()) + Term(order.terms[j]) + QStringLiteral(" IS ?");
            c.values.push_back(v[j]);
        }
        c.text += QLatin1Char(')');
    }
    return c;
}

// `c` and a bound of the first sort value, so that an index that serves the order starts its
// walk at the row instead of at an end: `v`'s first value and beyond (the rows after it,
// ascending, are none of them Null; the rows before it, descending, neither), or, for the rows
// before it ascending, the Nulls left out (the rows nearest it, read backward, come first). The
// rows after it descending include the Nulls: no bound.
Condition Bounded(const ListOrder& order, const std::vector<vb::Variant>& v, Condition c, bool atOrAfter)
{
    const SortTerm& first = order.terms.front();
    if (v.front().isNull() || (atOrAfter && first.desc))
        return c;
    c.text = QLatin1Char('(') + c.text + QStringLiteral(")\n AND ") + Term(first)
             + (atOrAfter == !first.desc ? QStringLiteral(" >= ?") : QStringLiteral(" <= ?"));
    c.values.push_back(v.front());
    return c;
}

// The order reversed: each term the other way (which puts Nulls last ascending, first
// descending: the order read backward).
QString ReversedOrder(const ListOrder& order)
{
    QStringList terms;
    for (const SortTerm& t : order.terms)
        terms << Term(t) + (t.desc ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    return QStringLiteral("ORDER BY ") + terms.join(QStringLiteral(", "));
}

// The rows whose sort values are `v`, all of them.
Condition Same(const ListOrder& order, const std::vector<vb::Variant>& v)
{
    Condition c;
    for (size_t j = 0; j < order.terms.size(); ++j) {
        c.text += (j > 0 ? QStringLiteral(" AND ") : QString()) + Term(order.terms[j]) + QStringLiteral(" IS ?");
        c.values.push_back(v[j]);
    }
    return c;
}

// "FROM ... WHERE <the statement's own condition> AND <cond>".
QString FromWhere(const ListOrder& order, const QString& cond)
{
    if (order.where.isEmpty())
        return order.from + QStringLiteral("\nWHERE ") + cond;
    return order.from + QStringLiteral("\nWHERE (") + order.where + QStringLiteral("\n) AND (") + cond + QLatin1Char(')');
}

QString SortValues(const ListOrder& order)
{
    QStringList terms;
    for (const SortTerm& t : order.terms)
        terms << Term(t);
    return QStringLiteral("SELECT ") + terms.join(QStringLiteral(", ")) + QLatin1Char(' ');
}

} // namespace

// The statements that find and count a row name the sort terms in a select list and a WHERE,
// where a name resolves among the tables' columns (in the ORDER BY a name the select list gives
// its value comes first): a name that two tables have fails there though the list reads. Such an
// order is read from the top.
bool RestatedOrderPrepares(Connection& conn, const ListOrder& order)
{
    const QByteArray utf8 = (SortValues(order) + FromWhere(order, QStringLiteral("0")) + u'\n' + order.orderBy).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(conn.db(), utf8.constData(), int(utf8.size()), &stmt, nullptr);
    sqlite3_finalize(stmt);
    return rc == SQLITE_OK;
}

QString BackwardStatement(const ListOrder& order, const std::vector<vb::Variant>& v, std::vector<vb::Variant>& values, bool nulls)
{
    Condition before = Bounded(order, v, Placed(order, v, true), false);
    if (nulls)
        before = Condition{Term(order.terms.front()) + QStringLiteral(" IS NULL"), {}};
    values = before.values;
    QStringList terms;
    for (const SortTerm& t : order.terms)
        terms << Term(t);
    return order.select.trimmed() + QStringLiteral(", ") + terms.join(QStringLiteral(", ")) + u'\n'
           + FromWhere(order, before.text) + u'\n' + ReversedOrder(order);
}

QString RowsFromStatement(const ListOrder& order, const std::vector<vb::Variant>& v, std::vector<vb::Variant>& values)
{
    const Condition from = Bounded(order, v, Placed(order, v, false), true);
    values = from.values;
    return order.select + FromWhere(order, from.text) + u'\n' + order.orderBy;
}

std::vector<vb::Variant> SortValuesOfRow(RecordsetData& d, int row)
{
    const ListOrder& order = *d.shape->order;
    const BaseTable& base = d.shape->bases.front();
    const size_t cell = size_t(base.keyCell);
    const vb::Variant key = d.value(row, base.keyCell);
    if (key.isNull() || cell >= order.qualifiers.size() || order.qualifiers[cell].isEmpty())
        return {};
    const QString keyCondition = QuoteName(order.qualifiers[cell]) + u'.' + QuoteName(base.keyColumn) + QStringLiteral(" = ?");
    Statement first = d.readConn->prepare(SortValues(order) + FromWhere(order, keyCondition), d.source);
    first.bind({key});
    if (!first.step(d.source))
        return {};
    std::vector<vb::Variant> values;
    for (int i = 0; i < int(order.terms.size()); ++i) {
        if (sqlite3_column_type(first.get(), i) == SQLITE_BLOB)
            return {};
        values.push_back(ReadColumn(first.get(), i, ColumnKind::Plain));
    }
    return values;
}

bool SortValuesAlone(RecordsetData& d, const std::vector<vb::Variant>& v)
{
    const ListOrder& order = *d.shape->order;
    if (v.size() != order.terms.size())
        return false;
    const Condition same = Same(order, v);
    Statement alone = d.readConn->prepare(QStringLiteral("SELECT count(*) ") + FromWhere(order, same.text), d.source);
    alone.bind(same.values);
    return alone.step(d.source) && sqlite3_column_int64(alone.get(), 0) == 1;
}

namespace {

// The rows the criteria match, as a condition of the list's statement: "key = number" by the
// key column, which SQLite finds by its index; any other criteria evaluated by SQLite over the
// columns they read (see CriteriaCall), so that the first row they match is found in the file
// instead of by reading every row before it. Empty when a column the criteria read is not a
// column of a table of the statement (a computed value, which no condition restates).
struct MatchCondition {
    QString text;
    vb::Variant literal;                  // the key's number
    std::unique_ptr<CriteriaCall> call;   // the criteria themselves

    bool isEmpty() const { return text.isEmpty(); }
    void bind(Statement& st) const
    {
        if (call)
            sqlite3_bind_pointer(st.get(), 1, call.get(), kCriteriaCall, nullptr);
        else
            st.bind({literal});
    }
};

// The statement's name of a cell's column ("table"."column"); "" for a computed one.
QString ColumnOfCell(const RecordsetData& d, const ListOrder& order, int cell)
{
    if (size_t(cell) >= order.qualifiers.size() || order.qualifiers[size_t(cell)].isEmpty())
        return QString();
    for (const ColumnInfo& c : d.shape->columns)
        if (c.cell == cell && !c.table.isEmpty() && !c.origin.isEmpty())
            return QuoteName(order.qualifiers[size_t(cell)]) + u'.' + QuoteName(c.origin);
    return QString();
}

MatchCondition MatchConditionOf(const RecordsetData& d, const Criteria& criteria, const ListOrder& order)
{
    MatchCondition match;
    int cell = -1;
    if (criteria.isEquality(cell, match.literal) && match.literal.isNumber())
        for (const ColumnInfo& c : d.shape->columns)
            if (c.cell == cell && c.isKey && !ColumnOfCell(d, order, cell).isEmpty()) {
                match.text = ColumnOfCell(d, order, cell) + QStringLiteral(" = ?");
                return match;
            }
    auto call = std::make_unique<CriteriaCall>();
    call->criteria = &criteria;
    call->argOf.assign(size_t(d.width()), -1);
    QString args;
    for (const int read : criteria.cells()) {
        const QString column = ColumnOfCell(d, order, read);
        if (column.isEmpty())
            return match;
        call->argOf[size_t(read)] = int(call->kinds.size());
        call->kinds.push_back(d.shape->cellKinds[size_t(read)]);
        args += QStringLiteral(", ") + column;
    }
    match.text = QStringLiteral("dao_criteria(?") + args + QLatin1Char(')');
    match.call = std::move(call);
    return match;
}

// The rows of the list at and after the row of sort values `start`, to be read apart on the
// list's reader (see RecordsetData::ahead); nothing read yet.
std::unique_ptr<RecordsetData> RowsApart(const RecordsetData& d, const ListOrder& order, const std::vector<vb::Variant>& start)
{
    auto ahead = std::make_unique<RecordsetData>();
    auto shape = std::make_shared<RecordsetShape>();
    shape->sql = RowsFromStatement(order, start, ahead->params);
    shape->width = d.shape->width;
    shape->columns = d.shape->columns;
    shape->bases = d.shape->bases;
    shape->cellKinds = d.shape->cellKinds;
    ahead->conn = d.conn;
    ahead->shape = shape;
    ahead->source = d.source;
    ahead->type = d.type;
    ahead->readConn = d.readConn;
    ahead->borrowedReader = true;
    ahead->rows.setWidth(shape->width);
    return ahead;
}

// True when the list's rows after those read may be read apart in its read: a list still being
// read on a reader of its own, by a statement of no bound values, nothing deleted since it ran.
bool MayReadApart(const RecordsetData& d)
{
    return !d.ahead && !d.later && (d.reading.has_value() || d.restToRun) && !d.readError && d.readConn
           && d.readConn != d.conn && d.params.empty() && d.removedRows == 0;
}

// The statement's own rows: "FROM ... [WHERE ...]".
QString FromOwnWhere(const ListOrder& order)
{
    return order.from + (order.where.isEmpty() ? QString() : QStringLiteral("\nWHERE ") + order.where);
}

} // namespace

bool PositionedFind(RecordsetData& d, const QString& criteriaText, int& row)
{
    const Criteria& criteria = CriteriaFor(d, criteriaText);
    // The same find again while the rows read apart are held: their first row (rows read apart
    // for the list's end were found by no criteria).
    if (d.ahead && !d.ahead->criteriaText.isEmpty() && d.ahead->criteriaText == criteriaText) {
        row = d.aheadFound;
        return true;
    }
    if (!MayReadApart(d))
        return false;
    const std::shared_ptr<const ListOrder> order = OrderOf(*d.readConn, *d.shape);
    if (!order)
        return false;
    const MatchCondition match = MatchConditionOf(d, criteria, *order);
    if (match.isEmpty())
        return false;
    for (int r = 0; r < d.rowCount(); ++r) {
        if (criteria.matches(StoredRow(d, r))) {
            row = r;
            return true;
        }
    }
    // The first row that matches, in the order, and its sort values.
    std::vector<vb::Variant> values;
    {
        Statement first = d.readConn->prepare(SortValues(*order) + FromWhere(*order, match.text) + u'\n'
                                                  + order->orderBy + QStringLiteral("\nLIMIT 1"),
                                              d.source);
        match.bind(first);
        if (!first.step(d.source)) {
            row = -1;
            return true;
        }
        for (int i = 0; i < int(order->terms.size()); ++i) {
            if (sqlite3_column_type(first.get(), i) == SQLITE_BLOB)
                return false;
            values.push_back(ReadColumn(first.get(), i, ColumnKind::Plain));
        }
    }
    // Its place: the rows before it; and the rows of the list, in the same pass.
    int total = 0, place = 0;
    {
        const Condition before = Placed(*order, values, true);
        Statement count = d.readConn->prepare(QStringLiteral("SELECT count(*), count(CASE WHEN ") + before.text
                                                  + QStringLiteral(" THEN 1 END) ") + FromOwnWhere(*order),
                                              d.source);
        count.bind(before.values);
        if (!count.step(d.source))
            return false;
        total = int(sqlite3_column_int64(count.get(), 0));
        place = int(sqlite3_column_int64(count.get(), 1));
    }
    d.counted = total;
    // Among the rows read (one changed there since), or soon after them: read on as before.
    if (place < d.rowCount() + kNearRows)
        return false;
    // The rows from a few rows before it on, read apart in the list's read: the row that many
    // rows up (read backward), when no other row has its sort values (a join that repeats a row
    // of the first table would make its place uncertain); else the row itself. An order that
    // SQLite sorts itself would cost another sort of the rows before the row: the rows read
    // apart start at the row then.
    std::vector<vb::Variant> start = values;
    int startAt = place;
    if (order->indexWalk) {
        const Condition before = Bounded(*order, values, Placed(*order, values, true), false);
        Statement up = d.readConn->prepare(SortValues(*order) + FromWhere(*order, before.text) + u'\n'
                                               + ReversedOrder(*order) + QStringLiteral("\nLIMIT 1 OFFSET ")
                                               + QString::number(kRowsAbove - 1),
                                           d.source);
        up.bind(before.values);
        std::vector<vb::Variant> above;
        if (up.step(d.source))
            for (int i = 0; i < int(order->terms.size()); ++i)
                if (sqlite3_column_type(up.get(), i) != SQLITE_BLOB)
                    above.push_back(ReadColumn(up.get(), i, ColumnKind::Plain));
        if (above.size() == order->terms.size() && SortValuesAlone(d, above)) {
            start = std::move(above);
            startAt = place - kRowsAbove;
        }
    }
    std::unique_ptr<RecordsetData> ahead = RowsApart(d, *order, start);
    // The bookmarks the rows between will take come before those of the rows read apart.
    ahead->nextId = d.nextId + (startAt - d.rowCount());
    const int first = place - startAt + kAheadRows;
    StartPageRead(*ahead, first);
    if (ahead->rowCount() <= place - startAt || !criteria.matches(StoredRow(*ahead, place - startAt)))
        return false;
    ahead->criteriaText = criteriaText;
    d.ahead = std::move(ahead);
    d.aheadSort = std::move(start);
    d.backwardOff = false;
    d.aheadAt = startAt;
    d.aheadFound = place;
    row = place;
    return true;
}

bool PositionedLast(RecordsetData& d)
{
    if (!MayReadApart(d))
        return false;
    const std::shared_ptr<const ListOrder> order = OrderOf(*d.readConn, *d.shape);
    if (!order)
        return false;
    // The rows of the list, counted in its read (a statement SQLite cannot count is read whole).
    const int total = CountRows(d);
    if (!MayReadApart(d) || total - d.rowCount() < kNearRows + kLastRows)
        return false;
    // The first row of the last page: the statement's order reversed, that many rows on.
    std::vector<vb::Variant> start;
    {
        Statement first = d.readConn->prepare(SortValues(*order) + FromOwnWhere(*order) + u'\n' + ReversedOrder(*order)
                                                  + QStringLiteral("\nLIMIT 1 OFFSET ") + QString::number(kLastRows - 1),
                                              d.source);
        if (!first.step(d.source))
            return false;
        for (int i = 0; i < int(order->terms.size()); ++i) {
            if (sqlite3_column_type(first.get(), i) == SQLITE_BLOB)
                return false;
            start.push_back(ReadColumn(first.get(), i, ColumnKind::Plain));
        }
    }
    // The rows from it to the end, all of them: their number places them (rows that a join
    // repeats, tied with it, come with it, so that the rows before them are those before it).
    std::unique_ptr<RecordsetData> ahead = RowsApart(d, *order, start);
    ahead->reading.emplace(d.readConn->prepare(ahead->shape->sql, d.source));
    ahead->reading->bind(ahead->params);
    FetchAll(*ahead);
    const int startAt = total - ahead->rowCount();
    if (ahead->rowCount() == 0 || startAt < d.rowCount() + kNearRows)
        return false;
    // The rows come from the row found on, each with a key: a sort value that no bound value holds
    // exactly (a whole number past those a double holds) would start them elsewhere, and rows of a
    // joined table without a key have no one place among their ties. Such a list is read on.
    const int keyCell = d.shape->bases.front().keyCell;
    const vb::Variant firstKey = ahead->value(0, keyCell);
    if (!firstKey.isNumber() || !start.back().isNumber() || firstKey.toDouble() != start.back().toDouble())
        return false;
    for (int r = 0; r < ahead->rowCount(); ++r)
        if (ahead->value(r, keyCell).isNull())
            return false;
    // The bookmarks the rows between will take come before those of the rows read apart.
    Bookmark id = d.nextId + (startAt - d.rowCount());
    for (Bookmark& b : ahead->ids)
        b = id++;
    ahead->nextId = id;
    d.ahead = std::move(ahead);
    d.aheadSort = std::move(start);
    d.backwardOff = false;
    d.aheadAt = startAt;
    d.aheadFound = total - 1;
    return true;
}

} // namespace dao
