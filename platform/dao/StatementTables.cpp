/*
 * Reads a statement's tokens to map the tables it names, and their aliases, to the connection's
 * tables, then answers two questions from their declared column types. SelectQualifiers gives the
 * qualifier written for each column of the outermost select list, or nothing when the list cannot
 * be matched column for column. TypeConcatOperands wraps vbcat operands that are bare Boolean or
 * Date columns in vbbool(...) or vbdate(...), caching each rewrite on the connection under the
 * statement's text.
 */
#include "platform/dao/StatementTables.h"

#include "platform/dao/JetSql.h"

namespace dao {

using jet::IsKeyword;
using jet::Tok;
using jet::Token;

namespace {

std::vector<Token> Significant(const QString& sql)
{
    std::vector<Token> out;
    for (Token& t : jet::Tokenize(sql))
        if (t.kind != Tok::Space)
            out.push_back(std::move(t));
    return out;
}

bool IsName(const Token& t) { return t.kind == Tok::Word || t.kind == Tok::Bracket; }
bool IsDot(const Token& t) { return t.kind == Tok::Op && t.text == u"."; }

bool IsClauseWord(const Token& t)
{
    for (const char* w : {"ON", "WHERE", "INNER", "LEFT", "RIGHT", "FULL", "OUTER", "JOIN", "CROSS", "NATURAL",
                          "ORDER", "GROUP", "HAVING", "LIMIT", "UNION", "SET", "USING"})
        if (IsKeyword(t, w))
            return true;
    return false;
}

// A table name stands after FROM, JOIN, UPDATE or INTO, after "(" of a nested join, or after
// "," of a FROM list.
bool StartsTableName(const Token& previous)
{
    return IsKeyword(previous, "FROM") || IsKeyword(previous, "JOIN") || IsKeyword(previous, "UPDATE")
           || IsKeyword(previous, "INTO") || previous.kind == Tok::LParen || previous.kind == Tok::Comma;
}

QHash<QString, QString> AliasesOf(Connection& conn, const std::vector<Token>& toks)
{
    QHash<QString, QString> aliases;
    for (size_t i = 1; i < toks.size(); ++i) {
        // A name after a table-starting token and not followed by "." is looked up; one that is no
        // table of the connection, such as an argument after "(" of a call, is passed over.
        if (!IsName(toks[i]) || !StartsTableName(toks[i - 1]) || (i + 1 < toks.size() && IsDot(toks[i + 1])))
            continue;
        const auto info = conn.table(jet::NameValue(toks[i]));
        if (!info)
            continue;
        // The table's name and its alias both map, lower-cased as keys, to the name as the
        // connection spells it: "FROM Orders o JOIN Items AS i" gives orders, o, items and i.
        aliases.insert(info->name.toLower(), info->name);
        size_t k = i + 1;
        if (k < toks.size() && IsKeyword(toks[k], "AS"))
            ++k;
        // A clause word right after the table, as in "FROM t WHERE", is not taken for an alias.
        if (k < toks.size() && IsName(toks[k]) && !IsClauseWord(toks[k]))
            aliases.insert(jet::NameValue(toks[k]).toLower(), info->name);
    }
    return aliases;
}

// The items of the outermost select list, each as its tokens.
std::vector<std::vector<Token>> SelectItems(const std::vector<Token>& toks)
{
    std::vector<std::vector<Token>> items;
    size_t i = 0;
    if (toks.empty() || !IsKeyword(toks[0], "SELECT"))
        return items;
    for (i = 1; i < toks.size() && (IsKeyword(toks[i], "DISTINCT") || IsKeyword(toks[i], "ALL"));)
        ++i;
    int depth = 0;
    // An item is opened up front and at each top-level comma: "SELECT a, f(b, c) FROM t" gives the
    // items a and f(b, c); without FROM the list runs to the end.
    items.emplace_back();
    for (; i < toks.size(); ++i) {
        const Token& t = toks[i];
        if (depth == 0 && IsKeyword(t, "FROM"))
            break;
        if (t.kind == Tok::LParen)
            ++depth;
        else if (t.kind == Tok::RParen)
            --depth;
        if (depth == 0 && t.kind == Tok::Comma)
            items.emplace_back();
        else
            items.back().push_back(t);
    }
    return items;
}

// The declared type of `column` of the table named `qualifier` (an alias or a name), or of the
// one table among the statement's that has such a column when no qualifier is written.
QString DeclaredType(Connection& conn, const QHash<QString, QString>& aliases, const QString& qualifier,
                     const QString& column)
{
    const QString col = column.toLower();
    if (!qualifier.isEmpty()) {
        // A qualifier not found among the aliases is tried as a table name as written.
        const auto info = conn.table(aliases.value(qualifier.toLower(), qualifier));
        return info ? info->declaredTypes.value(col) : QString();
    }
    QString found;
    QStringList seen;
    // The map holds a table once per name it is known by, so seen keeps a table with both a name
    // and an alias from counting twice.
    for (const QString& table : aliases) {
        if (seen.contains(table))
            continue;
        seen << table;
        const auto info = conn.table(table);
        if (!info || !info->declaredTypes.contains(col))
            continue;
        if (!found.isEmpty())
            return QString(); // ambiguous: SQLite refuses the statement anyway
        found = info->declaredTypes.value(col);
    }
    return found;
}

// The wrapper that prints an "&" operand of tokens [b, e) as the original does; "" for none.
QString ConcatWrapper(Connection& conn, const QHash<QString, QString>& aliases, const std::vector<Token>& toks,
                      size_t b, size_t e)
{
    QString qualifier, column;
    // Only an operand of one name or qualifier.name is typed; any other expression gets no
    // wrapper.
    if (e - b == 1 && IsName(toks[b]))
        column = jet::NameValue(toks[b]);
    else if (e - b == 3 && IsName(toks[b]) && IsDot(toks[b + 1]) && IsName(toks[b + 2])) {
        qualifier = jet::NameValue(toks[b]);
        column = jet::NameValue(toks[b + 2]);
    } else {
        return QString();
    }
    switch (KindOfDeclaredType(DeclaredType(conn, aliases, qualifier, column))) {
    case ColumnKind::Boolean: return QStringLiteral("vbbool");
    case ColumnKind::Date: return QStringLiteral("vbdate");
    case ColumnKind::Plain: break;
    }
    return QString();
}

QString Rewrite(Connection& conn, const QString& sql)
{
    const std::vector<Token> all = jet::Tokenize(sql);
    std::vector<Token> toks;
    // Spaces stay in all so the rewrite keeps the statement's own spacing; the checks run over the
    // significant tokens.
    std::vector<size_t> at; // index in `all` of each significant token
    for (size_t k = 0; k < all.size(); ++k)
        if (all[k].kind != Tok::Space) {
            toks.push_back(all[k]);
            at.push_back(k);
        }
    const QHash<QString, QString> aliases = AliasesOf(conn, toks);
    QHash<size_t, QString> before; // index in `all` -> text put before it
    QHash<size_t, int> closers;    // index in `all` -> ")" put after it
    for (size_t i = 0; i + 1 < toks.size(); ++i) {
        if (!IsKeyword(toks[i], "vbcat") || toks[i + 1].kind != Tok::LParen)
            continue;
        int depth = 0;
        size_t start = i + 2;
        // The first "(" opens the call at depth 1; an argument ends at a comma at depth 1 or at
        // the ")" where depth drops to 0.
        for (size_t k = i + 1; k < toks.size(); ++k) {
            if (toks[k].kind == Tok::LParen && ++depth == 1)
                continue;
            if (toks[k].kind == Tok::RParen)
                --depth;
            const bool argEnd = (depth == 1 && toks[k].kind == Tok::Comma) || depth == 0;
            if (!argEnd)
                continue;
            const QString wrapper = k > start ? ConcatWrapper(conn, aliases, toks, start, k) : QString();
            if (!wrapper.isEmpty()) {
                // The wrapper goes before the operand's first token and its ")" after the last:
                // with t.flag a Boolean column, "vbcat(t.flag, name)" becomes
                // "vbcat(vbbool(t.flag), name)". An empty argument, where k equals start, is
                // skipped.
                before[at[start]] += wrapper + u'(';
                closers[at[k - 1]] += 1;
            }
            start = k + 1;
            if (depth == 0)
                break;
        }
    }
    if (before.isEmpty())
        return sql;
    QString out;
    for (size_t k = 0; k < all.size(); ++k) {
        out += before.value(k) + all[k].text;
        out += QString(closers.value(k), u')');
    }
    return out;
}

} // namespace

std::vector<QString> SelectQualifiers(Connection& conn, const QString& sqliteSql, int width)
{
    const std::vector<Token> toks = Significant(sqliteSql);
    const QHash<QString, QString> aliases = AliasesOf(conn, toks);
    std::vector<QString> qualifiers;
    for (const std::vector<Token>& item : SelectItems(toks)) {
        // A bare "*" or an empty item cannot be matched to columns, and an empty result means no
        // qualifiers at all.
        if (item.empty() || item.front().text == u"*")
            return {};
        const bool qualified = item.size() >= 3 && IsName(item[0]) && IsDot(item[1]);
        if (qualified && item[2].text == u"*") {
            const QString q = jet::NameValue(item[0]);
            const auto info = conn.table(aliases.value(q.toLower(), q));
            if (!info)
                return {};
            // q.* stands for as many columns as the table has declared types, each given the
            // qualifier as written.
            qualifiers.insert(qualifiers.end(), size_t(info->declaredTypes.size()), q);
            continue;
        }
        // "q.c", "q.c AS x", "q.c x": a column of q; anything else is an expression.
        const bool column = qualified && IsName(item[2])
                            && (item.size() == 3 || (item.size() == 4 && IsName(item[3]))
                                || (item.size() == 5 && IsKeyword(item[3], "AS")));
        qualifiers.push_back(column ? jet::NameValue(item[0]) : QString());
    }
    // A count that differs from the result's width means the list was not read column for column,
    // so no qualifiers are given.
    if (int(qualifiers.size()) != width)
        return {};
    return qualifiers;
}

QString TypeConcatOperands(Connection& conn, const QString& sqliteSql)
{
    // Only the literal "vbcat(" is looked for, so statements without it skip tokenizing.
    if (!sqliteSql.contains(QLatin1String("vbcat(")))
        return sqliteSql;
    const QString key = QStringLiteral("cat:") + sqliteSql;
    if (auto cached = conn.cached(key))
        return *std::static_pointer_cast<const QString>(cached);
    auto typed = std::make_shared<const QString>(Rewrite(conn, sqliteSql));
    conn.store(key, typed);
    return *typed;
}

} // namespace dao
