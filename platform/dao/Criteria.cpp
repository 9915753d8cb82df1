/*
 * Parses a Find criteria text into a flat vector of nodes and evaluates it over one row with
 * three-valued logic, where Null gives Unknown and Unknown never matches. CriteriaParser reads the
 * tokens by recursive descent and appends each node after its children, so the root is the last
 * node added and is stored in root_. matches, isEquality and cells read that finished tree.
 * CriteriaCondition is the SQLite user function behind dao_criteria: it wraps its arguments as a
 * RowValues row and runs the same evaluation inside a statement.
 */
#include "platform/dao/Criteria.h"

#include "platform/dao/Connection.h"
#include "platform/dao/DaoErrors.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/RowStore.h"

#include <algorithm>
#include <sqlite3.h>

namespace dao {

using jet::IsKeyword;
using jet::Tok;
using jet::Token;

// Lives only for the Criteria constructor; it fills the Criteria's nodes_ and root_ directly, as a
// friend.
class CriteriaParser {
public:
    CriteriaParser(Criteria& c, const QString& text, const std::function<int(const QString&)>& resolve)
        : c_(c), resolve_(resolve)
    {
        // Whitespace tokens are dropped here, so every later peek and take sees only meaningful
        // tokens.
        for (Token& t : jet::Tokenize(text))
            if (t.kind != Tok::Space)
                toks_.push_back(std::move(t));
    }

    void run()
    {
        c_.root_ = expr();
        // Tokens left after a full expression are a syntax error, e.g. "a = 1 b" stops after "a =
        // 1" and fails.
        if (pos_ != toks_.size())
            fail();
    }

private:
    [[noreturn]] static void fail() { RaiseDao(errCriteriaSyntax); }

    const Token* peek() const { return pos_ < toks_.size() ? &toks_[pos_] : nullptr; }
    bool acceptWord(const char* word)
    {
        if (peek() && IsKeyword(*peek(), word)) {
            ++pos_;
            return true;
        }
        return false;
    }
    // Running out of tokens where one is required raises the syntax error instead of reading past
    // the end.
    const Token& take()
    {
        if (!peek())
            fail();
        return toks_[pos_++];
    }

    // Returns the new node's index, which parent nodes store in left and right.
    int add(Criteria::Node n)
    {
        c_.nodes_.push_back(std::move(n));
        return int(c_.nodes_.size()) - 1;
    }

    int binary(Criteria::Kind kind, int left, int right)
    {
        Criteria::Node n;
        n.kind = kind;
        n.left = left;
        n.right = right;
        return add(std::move(n));
    }

    // OR binds loosest and groups to the left: "a OR b OR c" becomes Or(Or(a, b), c).
    int expr()
    {
        int left = term();
        while (acceptWord("OR"))
            left = binary(Criteria::Kind::Or, left, term());
        return left;
    }

    int term()
    {
        int left = factor();
        while (acceptWord("AND"))
            left = binary(Criteria::Kind::And, left, factor());
        return left;
    }

    // NOT binds tighter than AND, so "NOT a AND b" is And(Not(a), b); a Not node keeps its child
    // in left with right -1. Parentheses add no node of their own and return the index of the
    // inner expression.
    int factor()
    {
        if (acceptWord("NOT"))
            return binary(Criteria::Kind::Not, factor(), -1);
        if (peek() && peek()->kind == Tok::LParen) {
            ++pos_;
            const int inner = expr();
            if (take().kind != Tok::RParen)
                fail();
            return inner;
        }
        return comparison();
    }

    // NOT is accepted only before LIKE: in "x NOT = 1" the negate flag makes the check below fail.
    int comparison()
    {
        Criteria::Node n;
        n.a = operand();
        if (acceptWord("IS")) {
            n.kind = Criteria::Kind::IsNull;
            n.negate = acceptWord("NOT");
            if (!acceptWord("NULL"))
                fail();
            return add(std::move(n));
        }
        n.negate = acceptWord("NOT");
        if (acceptWord("LIKE")) {
            n.kind = Criteria::Kind::Like;
        } else {
            const Token& op = take();
            static const QStringList ops = {QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("<"),
                                            QStringLiteral(">"),  QStringLiteral("<="), QStringLiteral(">=")};
            if (n.negate || op.kind != Tok::Op || !ops.contains(op.text))
                fail();
            n.op = op.text;
        }
        n.b = operand();
        return add(std::move(n));
    }

    Criteria::Operand literal(vb::Variant v, bool isBoolean = false)
    {
        Criteria::Operand o;
        o.literal = std::move(v);
        o.booleanLiteral = isBoolean;
        return o;
    }

    // Text with no point or exponent whose value round-trips through Int32 becomes an Integer,
    // e.g. "-5" becomes Int32 -5, while "5.0" and "5e0" stay Double.
    static vb::Variant Number(const QString& text, bool negative)
    {
        bool ok = false;
        const double d = text.toDouble(&ok);
        if (!ok)
            fail();
        const double v = negative ? -d : d;
        if (v == double(int32_t(v)) && !text.contains(u'.') && !text.contains(u'e', Qt::CaseInsensitive))
            return vb::Variant(int32_t(v));
        return vb::Variant(v);
    }

    Criteria::Operand operand()
    {
        const Token& t = take();
        // A token the tokenizer did not mark closed is refused before its kind is looked at.
        if (!t.closed)
            fail();
        switch (t.kind) {
        case Tok::String: return literal(vb::Variant(jet::StringValue(t)));
        case Tok::Number: return literal(Number(t.text, false));
        case Tok::Date: {
            const QDateTime d = IsoToDate(jet::DateLiteralIso(t));
            if (!d.isValid())
                fail();
            return literal(vb::Variant(d));
        }
        // A sign is taken only directly before a number, as in "-5"; any other operator in operand
        // position fails.
        case Tok::Op:
            if ((t.text == u"-" || t.text == u"+") && peek() && peek()->kind == Tok::Number)
                return literal(Number(take().text, t.text == u"-"));
            fail();
        // TRUE and FALSE become Boolean literals flagged for truth comparison; NULL becomes a Null
        // literal; any other word is a field name.
        case Tok::Word:
            if (IsKeyword(t, "TRUE") || IsKeyword(t, "FALSE"))
                return literal(vb::Variant(IsKeyword(t, "TRUE")), true);
            if (IsKeyword(t, "NULL"))
                return literal(vb::Variant(vb::Null));
            [[fallthrough]];
        case Tok::Bracket: return field(t);
        default: fail();
        }
    }

    // name, [name], table.name, [table]![name]
    Criteria::Operand field(const Token& first)
    {
        // Both "t.n" and "[t]![n]" come out as "t.n" for resolve_, which gives -1 for an unknown
        // name and so raises the unknown-field error.
        QString name = jet::NameValue(first);
        if (peek() && peek()->kind == Tok::Op && (peek()->text == u"." || peek()->text == u"!")) {
            ++pos_;
            const Token& second = take();
            if (second.kind != Tok::Word && second.kind != Tok::Bracket)
                fail();
            name += u'.' + jet::NameValue(second);
        }
        Criteria::Operand o;
        o.cell = resolve_(name);
        if (o.cell < 0)
            RaiseDao(errUnknownFindField, name);
        return o;
    }

    Criteria& c_;
    // Held by reference, so the std::function must outlive the parser; that holds because the
    // parser exists only within the Criteria constructor.
    const std::function<int(const QString&)>& resolve_;
    std::vector<Token> toks_;
    size_t pos_ = 0;
};

Criteria::Criteria(const QString& text, const std::function<int(const QString&)>& resolve)
{
    CriteriaParser(*this, text, resolve).run();
}

bool Criteria::matches(const RowValues& row) const
{
    // Unknown counts as no match, so a row with a Null in a compared field is never found.
    return eval(root_, row) == Truth::True;
}

// Only a root node of the form "field = number" or "field = 'text'" qualifies: "Id = 7" gives Id's
// cell and 7, while "7 = Id", "Flag = True" and date literals return false.
bool Criteria::isEquality(int& cell, vb::Variant& literal) const
{
    const Node& n = nodes_[size_t(root_)];
    if (n.kind != Kind::Compare || n.op != u"=" || n.a.cell < 0 || n.b.cell >= 0 || n.b.booleanLiteral)
        return false;
    if (!n.b.literal.isNumber() && !n.b.literal.isString())
        return false;
    cell = n.a.cell;
    literal = n.b.literal;
    return true;
}

// Nodes are stored children first, so "b = 1 OR a = b" yields the cells of b and then a.
std::vector<int> Criteria::cells() const
{
    std::vector<int> read;
    for (const Node& n : nodes_)
        for (const Operand* o : {&n.a, &n.b})
            if (o->cell >= 0 && std::find(read.begin(), read.end(), o->cell) == read.end())
                read.push_back(o->cell);
    return read;
}

namespace {

// Types other than Single and Double, Boolean included, are read as integers.
double NumberOf(const vb::Variant& v)
{
    switch (v.type()) {
    case vb::VarType::Single:
    case vb::VarType::Double: return v.rawDouble();
    default: return v.rawInt();
    }
}

QString TextOf(const vb::Variant& v)
{
    switch (v.type()) {
    case vb::VarType::String: return v.rawString();
    case vb::VarType::Date: return DateToIso(v.rawDate());
    case vb::VarType::Boolean: return v.rawInt() ? QStringLiteral("True") : QStringLiteral("False");
    // 15 significant digits, so a Double turned into text for LIKE or a text comparison keeps its
    // full precision.
    default: return QString::number(NumberOf(v), 'g', 15);
    }
}

int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// -1, 0, 1: numbers as numbers, dates as dates, anything else as text without regard to case;
// a numeric text against a number compares as a number.
int CompareValues(const vb::Variant& a, const vb::Variant& b)
{
    if (a.isNumber() && b.isNumber())
        return Sign(NumberOf(a) - NumberOf(b));
    if (a.isDate() && b.isDate())
        return a.rawDate() < b.rawDate() ? -1 : (b.rawDate() < a.rawDate() ? 1 : 0);
    // A number against numeric text compares as numbers, so "10" > 9 holds; non-numeric text falls
    // through to a case-insensitive text comparison.
    if (a.isNumber() != b.isNumber()) {
        const vb::Variant& text = a.isNumber() ? b : a;
        bool ok = false;
        const double d = TextOf(text).trimmed().toDouble(&ok);
        if (ok)
            return a.isNumber() ? Sign(NumberOf(a) - d) : Sign(d - NumberOf(b));
    }
    return jet::CompareNoCase(TextOf(a), TextOf(b));
}

// A Boolean literal compares by truth: "= True" holds for any nonzero value, as stored Booleans
// are 1 while the original's True is -1.
vb::Variant AsTruth(const vb::Variant& v)
{
    // Any nonzero number becomes -1, so a stored 1 equals the True literal's -1.
    if (v.isNumber())
        return vb::Variant(int32_t(NumberOf(v) != 0 ? -1 : 0));
    return v;
}

} // namespace

Criteria::Truth Criteria::compare(const Node& n, const RowValues& row) const
{
    vb::Variant a = n.a.cell >= 0 ? row.value(n.a.cell) : n.a.literal;
    vb::Variant b = n.b.cell >= 0 ? row.value(n.b.cell) : n.b.literal;
    // Null or Empty on either side yields Unknown, so "x <> 1" does not hold for a Null x.
    if (a.isNull() || a.isEmpty() || b.isNull() || b.isEmpty())
        return Truth::Unknown;
    if (n.kind == Kind::Like) {
        const bool m = jet::LikeMatch(TextOf(a), TextOf(b));
        // NOT LIKE inverts the match result; Unknown was already returned above.
        return (m != n.negate) ? Truth::True : Truth::False;
    }
    if (n.a.booleanLiteral || n.b.booleanLiteral) {
        a = AsTruth(a);
        b = AsTruth(b);
    }
    const int c = CompareValues(a, b);
    bool r = false;
    if (n.op == u"=")
        r = c == 0;
    else if (n.op == u"<>")
        r = c != 0;
    else if (n.op == u"<")
        r = c < 0;
    else if (n.op == u">")
        r = c > 0;
    else if (n.op == u"<=")
        r = c <= 0;
    else
        r = c >= 0;
    return r ? Truth::True : Truth::False;
}

// Kleene logic: Or stops at the first True, And at the first False, and NOT leaves Unknown as
// Unknown, so "NOT (x = 1)" with a Null x still does not match.
Criteria::Truth Criteria::eval(int node, const RowValues& row) const
{
    const Node& n = nodes_[size_t(node)];
    switch (n.kind) {
    case Kind::Or: {
        const Truth l = eval(n.left, row);
        if (l == Truth::True)
            return l;
        const Truth r = eval(n.right, row);
        if (r == Truth::True)
            return r;
        return (l == Truth::Unknown || r == Truth::Unknown) ? Truth::Unknown : Truth::False;
    }
    case Kind::And: {
        const Truth l = eval(n.left, row);
        if (l == Truth::False)
            return l;
        const Truth r = eval(n.right, row);
        if (r == Truth::False)
            return r;
        return (l == Truth::Unknown || r == Truth::Unknown) ? Truth::Unknown : Truth::True;
    }
    case Kind::Not: {
        const Truth t = eval(n.left, row);
        return t == Truth::Unknown ? t : (t == Truth::True ? Truth::False : Truth::True);
    }
    case Kind::IsNull: {
        // Only Null counts here; an Empty value is not Null for IS NULL, though it is Unknown in a
        // comparison.
        const vb::Variant v = n.a.cell >= 0 ? row.value(n.a.cell) : n.a.literal;
        return (v.isNull() != n.negate) ? Truth::True : Truth::False;
    }
    default: return compare(n, row);
    }
}

namespace {

// The arguments of a dao_criteria call as the cells of the row, each read as its column reads it.
class ArgumentRow : public RowValues {
public:
    ArgumentRow(const CriteriaCall& call, sqlite3_value** args) : call_(call), args_(args) {}
    vb::Variant value(int cell) const override
    {
        // argOf maps a cell to its argument after the call pointer; kinds is indexed by that same
        // argument number, and args_ already starts after the pointer.
        const int arg = call_.argOf[size_t(cell)];
        return RowStore::ValueOf(args_[arg], call_.kinds[size_t(arg)]);
    }

private:
    const CriteriaCall& call_;
    sqlite3_value** args_;
};

} // namespace

void CriteriaCondition(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // The criteria call is read as a pointer of type kCriteriaCall, which SQLite returns as null
    // when the argument is any other value; the number of arguments must equal kinds plus one for
    // the call itself.
    const auto* call = argc > 0 ? static_cast<const CriteriaCall*>(sqlite3_value_pointer(argv[0], kCriteriaCall)) : nullptr;
    if (!call || !call->criteria || argc - 1 != int(call->kinds.size())) {
        sqlite3_result_error(ctx, "dao_criteria: no criteria bound", -1);
        return;
    }
    // Exceptions raised while matching are turned into SQLite errors here so that they do not
    // propagate through SQLite's C code.
    try {
        sqlite3_result_int(ctx, call->criteria->matches(ArgumentRow(*call, argv + 1)) ? 1 : 0);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

} // namespace dao
