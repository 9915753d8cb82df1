// Tokenizer and statement translation of the original SQL dialect onto SQLite.
#include "platform/dao/JetSql.h"

#include "platform/dao/Database.h"

#include <QDate>
#include <QHash>
#include <QTime>
#include <map>
#include <mutex>

namespace dao::jet {

namespace {

// Only ASCII digits count, so digits of other scripts are never read as part of a number.
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Index just past a quoted run starting at `i` (the opening quote); a doubled quote is part of
// the text. Sets `closed` false when the text ends first.
int QuotedEnd(const QString& s, int i, QChar quote, bool& closed)
{
    // Scanning starts after the opening quote; in 'It''s' the doubled quote is stepped over as a
    // pair, and the index returned is one past the final quote.
    int j = i + 1;
    while (j < s.size()) {
        if (s[j] == quote) {
            if (j + 1 < s.size() && s[j + 1] == quote) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    // An unclosed quote takes the rest of the text as its content.
    closed = false;
    return j;
}

int NumberEnd(const QString& s, int i)
{
    // Digits, an optional fraction, then an exponent only when a digit follows it: "2.5E-3" is one
    // token, while in "1e" the number stops before the "e".
    int j = i;
    while (j < s.size() && IsDigit(s[j]))
        ++j;
    if (j < s.size() && s[j] == u'.') {
        ++j;
        while (j < s.size() && IsDigit(s[j]))
            ++j;
    }
    if (j < s.size() && (s[j] == u'e' || s[j] == u'E')) {
        int k = j + 1;
        if (k < s.size() && (s[k] == u'+' || s[k] == u'-'))
            ++k;
        if (k < s.size() && IsDigit(s[k])) {
            while (k < s.size() && IsDigit(s[k]))
                ++k;
            j = k;
        }
    }
    return j;
}

// A #...# run is a date literal only when its content is made of date and time characters.
int DateEnd(const QString& s, int i)
{
    int j = i + 1;
    while (j < s.size() && s[j] != u'#') {
        const QChar c = s[j];
        if (!(IsDigit(c) || c == u'/' || c == u'-' || c == u':' || c == u' ' || c == u'.' || c == u'A'
              || c == u'P' || c == u'M' || c == u'a' || c == u'p' || c == u'm'))
            return -1;
        ++j;
    }
    // "##" and an unclosed run give -1; "#1/2/2020#" gives the index just past its second '#'.
    return j < s.size() && j > i + 1 ? j + 1 : -1;
}

int OperatorEnd(const QString& s, int i)
{
    // Two-character operators are tried first; any other character is a one-character operator.
    static const char* const pairs[] = {"<>", "<=", ">=", "!=", "==", "||"};
    if (i + 1 < s.size()) {
        for (const char* p : pairs)
            if (s[i] == QLatin1Char(p[0]) && s[i + 1] == QLatin1Char(p[1]))
                return i + 2;
    }
    return i + 1;
}

} // namespace

// Each character starts exactly one token, and runs of spaces are kept as Space tokens, so joining
// all texts gives back `s`. An unclosed string or bracket runs to the end with closed false.
// `maxTokens` stops early: two tokens are enough to tell a bare name.
std::vector<Token> Tokenize(const QString& s, size_t maxTokens)
{
    std::vector<Token> out;
    int i = 0;
    while (i < s.size() && out.size() < maxTokens) {
        const QChar c = s[i];
        Token t{Tok::Op, QString()};
        int j = i + 1;
        if (c.isSpace()) {
            t.kind = Tok::Space;
            while (j < s.size() && s[j].isSpace())
                ++j;
        } else if (c == u'\'' || c == u'"') {
            t.kind = Tok::String;
            j = QuotedEnd(s, i, c, t.closed);
        } else if (c == u'[') {
            t.kind = Tok::Bracket;
            // A bracketed name has no escape: the first ']' ends it.
            j = s.indexOf(u']', i + 1);
            if (j < 0) {
                t.closed = false;
                j = s.size();
            } else {
                ++j;
            }
        } else if (IsDigit(c) || (c == u'.' && i + 1 < s.size() && IsDigit(s[i + 1]))) {
            t.kind = Tok::Number;
            j = NumberEnd(s, i);
        } else if (IsNameStartChar(c)) {
            t.kind = Tok::Word;
            while (j < s.size() && IsNameChar(s[j]))
                ++j;
        } else if (c == u'#' && DateEnd(s, i) > 0) {
            t.kind = Tok::Date;
            j = DateEnd(s, i);
        } else if (c == u'?') {
            t.kind = Tok::Param;
        } else if (c == u'(') {
            t.kind = Tok::LParen;
        } else if (c == u')') {
            t.kind = Tok::RParen;
        } else if (c == u',') {
            t.kind = Tok::Comma;
        } else if (c == u';') {
            t.kind = Tok::Semi;
        } else {
            j = OperatorEnd(s, i);
        }
        t.text = s.mid(i, j - i);
        out.push_back(std::move(t));
        i = j;
    }
    return out;
}

QString StringValue(const Token& t)
{
    if (t.text.isEmpty())
        return QString();
    const QChar quote = t.text[0];
    // Removes both quotes, or only the opening one when unclosed, then undoubles: 'It''s' gives
    // It's.
    QString inner = t.text.mid(1, t.text.size() - (t.closed ? 2 : 1));
    inner.replace(QString(2, quote), QString(quote));
    return inner;
}

QString NameValue(const Token& t)
{
    if (t.kind == Tok::Bracket)
        return t.text.mid(1, t.text.size() - (t.closed ? 2 : 1));
    return t.text;
}

QString DateLiteralIso(const Token& t)
{
    // Example: #1/2/2020 3:04 PM# splits at the blank, the date matches "M/d/yyyy" and the time
    // matches "h:mm AP", which gives "2020-01-02 15:04:00".
    const QString inner = t.text.mid(1, t.text.size() - 2).trimmed();
    static const char* const dateForms[] = {"M/d/yyyy", "M/d/yy", "yyyy-M-d", "yyyy/M/d"};
    static const char* const timeForms[] = {"h:mm:ss AP", "h:mm AP", "H:mm:ss", "H:mm", "h AP"};
    QString datePart = inner, timePart;
    const int blank = inner.indexOf(u' ');
    // The text is split at its first blank only when it contains '/' or '-'; "3:04 PM" alone stays
    // whole.
    if (blank > 0 && inner.contains(u'/') + inner.contains(u'-') > 0) {
        datePart = inner.left(blank);
        timePart = inner.mid(blank + 1).trimmed().toUpper();
    }
    QDate date;
    for (const char* f : dateForms) {
        date = QDate::fromString(datePart, QLatin1String(f));
        if (date.isValid())
            break;
    }
    // #3:04 PM# thus becomes "1899-12-30 15:04:00".
    if (!date.isValid()) {
        // A time alone is a time on the base date of the original (30 Dec 1899).
        timePart = inner.toUpper();
        date = QDate(1899, 12, 30);
    }
    if (timePart.isEmpty())
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    for (const char* f : timeForms) {
        const QTime time = QTime::fromString(timePart, QLatin1String(f));
        if (time.isValid())
            return date.toString(QStringLiteral("yyyy-MM-dd ")) + time.toString(QStringLiteral("HH:mm:ss"));
    }
    // An empty result means no form fitted; the caller then keeps the literal unchanged.
    return QString();
}

bool IsKeyword(const Token& t, const char* word)
{
    return t.kind == Tok::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

namespace {

// Folds only ASCII letters; any other character must match exactly.
inline ushort FoldAscii(ushort c) { return (c >= 'A' && c <= 'Z') ? ushort(c + 32) : c; }

// Matches one character against the class starting at pattern[p] == '['; returns the index
// after the class, or -1 when the class is not closed (then '[' is a literal character).
int MatchClass(const QString& pattern, int p, ushort c, bool& matched)
{
    // Range ends are folded too, so "[A-Z]" also matches 'q'. A '-' with no character after it
    // before ']' is literal ("[a-]" holds 'a' and '-'). With "[!0-9]", 'x' gives matched true.
    int q = p + 1;
    bool negate = false;
    if (q < pattern.size() && pattern[q] == u'!') {
        negate = true;
        ++q;
    }
    const int close = pattern.indexOf(u']', q);
    if (close < 0)
        return -1;
    bool in = false;
    const ushort fc = FoldAscii(c);
    for (int k = q; k < close; ++k) {
        const ushort lo = FoldAscii(pattern[k].unicode());
        if (k + 2 < close && pattern[k + 1] == u'-') {
            const ushort hi = FoldAscii(pattern[k + 2].unicode());
            if (fc >= lo && fc <= hi)
                in = true;
            k += 2;
        } else if (fc == lo) {
            in = true;
        }
    }
    matched = in != negate;
    return close + 1;
}

} // namespace

// Backtracks only to the last '*': starP is the pattern position after it and starV the value
// position it began absorbing. On a mismatch the star swallows one more character and matching
// restarts after it. For "a*c" against "abc", 'b' fails against 'c', the star absorbs 'b', then
// 'c' matches.
bool LikeMatch(const QString& value, const QString& pattern)
{
    int v = 0, p = 0;
    int starP = -1, starV = 0;
    while (v < value.size()) {
        bool advanced = false;
        if (p < pattern.size()) {
            const QChar pc = pattern[p];
            const ushort vc = value[v].unicode();
            if (pc == u'*') {
                starP = ++p;
                starV = v;
                continue;
            }
            if (pc == u'?') {
                advanced = true;
                ++p;
            } else if (pc == u'#') {
                if (IsDigit(value[v])) {
                    advanced = true;
                    ++p;
                }
            } else if (pc == u'[') {
                bool matched = false;
                const int next = MatchClass(pattern, p, vc, matched);
                // When the class is unclosed, the '[' matches only a literal '['.
                if (next < 0 ? FoldAscii(vc) == u'[' : matched) {
                    advanced = true;
                    p = next < 0 ? p + 1 : next;
                }
            } else if (FoldAscii(pc.unicode()) == FoldAscii(vc)) {
                advanced = true;
                ++p;
            }
        }
        if (advanced) {
            ++v;
        } else if (starP >= 0) {
            p = starP;
            v = ++starV;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "abc" matches "abc*".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

// Compares ASCII-folded code units; at equal prefixes the shorter text sorts first, so "ab"
// against "ABC" gives -1.
int CompareNoCase(const QString& a, const QString& b)
{
    const int n = std::min(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        const ushort x = FoldAscii(a[i].unicode()), y = FoldAscii(b[i].unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace dao::jet

namespace dao {

using jet::IsKeyword;
using jet::Tok;
using jet::Token;

namespace {

bool IsSignificant(const Token& t) { return t.kind != Tok::Space; }

// Looks back across Space tokens to the last token already emitted; null when nothing but spaces
// was emitted.
const Token* PrevSignificant(const std::vector<Token>& out)
{
    for (auto it = out.rbegin(); it != out.rend(); ++it)
        if (IsSignificant(*it))
            return &*it;
    return nullptr;
}

Token* PrevSignificantMutable(std::vector<Token>& out)
{
    for (auto it = out.rbegin(); it != out.rend(); ++it)
        if (IsSignificant(*it))
            return &*it;
    return nullptr;
}

// Returns in.size() when only spaces follow.
size_t NextSignificant(const std::vector<Token>& in, size_t i)
{
    ++i;
    while (i < in.size() && !IsSignificant(in[i]))
        ++i;
    return i;
}

bool IsName(const Token& t) { return t.kind == Tok::Word || t.kind == Tok::Bracket; }
bool IsEqOrNe(const Token* t) { return t && t->kind == Tok::Op && (t->text == u"=" || t->text == u"<>"); }

Token Make(Tok kind, const QString& text) { return Token{kind, text}; }

// The first pass: local rewrites of single tokens and of the statement frame
// (DELETE targets, DISTINCTROW, TOP n, True/False, !, /, #date#, "text").
class FrameRewriter {
public:
    // Only a reference to the tokens is kept, so they must outlive run(); in TranslateUncached the
    // temporary lasts through the whole expression.
    explicit FrameRewriter(const std::vector<Token>& in) : in_(in) {}

    // Meant to be called once: out_ is moved out at its end.
    std::vector<Token> run()
    {
        for (i_ = 0; i_ < in_.size(); ++i_)
            step(in_[i_]);
        // A TOP of the outermost SELECT gets its LIMIT here, after all tokens.
        closeLimit(0, true);
        return std::move(out_);
    }

private:
    void step(const Token& t)
    {
        if (t.kind == Tok::LParen) {
            ++depth_;
        } else if (t.kind == Tok::RParen) {
            // A ')' first closes a LIMIT pending for its own depth, so "(SELECT TOP 1 x FROM t)"
            // becomes "(SELECT x FROM t LIMIT 1)".
            closeLimit(depth_, false);
            if (depth_ > 0)
                --depth_;
        }
        if (t.kind == Tok::Word)
            word(t);
        else if (t.kind == Tok::Op)
            op(t);
        else if (t.kind == Tok::Date)
            date(t);
        else if (t.kind == Tok::String && t.text.startsWith(u'"') && t.closed)
            out_.push_back(Make(Tok::String, Quote(jet::StringValue(t))));
        else
            out_.push_back(t);
    }

    void word(const Token& t)
    {
        // Tracks the assignments of a top-level SET clause, so that "SET x = True" stays an
        // assignment of 1 instead of becoming a test.
        if (depth_ == 0 && IsKeyword(t, "SET"))
            inSet_ = true;
        else if (depth_ == 0 && IsKeyword(t, "WHERE"))
            inSet_ = false;
        if (IsKeyword(t, "DISTINCTROW")) {
            dropFollowingSpace();
            return;
        }
        if (IsKeyword(t, "DELETE")) {
            out_.push_back(t);
            skipDeleteTargets();
            return;
        }
        // A TOP not directly after SELECT, DISTINCT or ALL, or not followed by a number, is kept
        // as an ordinary word.
        if (IsKeyword(t, "TOP") && afterSelect() && topCount())
            return;
        if (IsKeyword(t, "TRUE") || IsKeyword(t, "FALSE")) {
            boolean(IsKeyword(t, "TRUE"));
            return;
        }
        out_.push_back(t);
    }

    void op(const Token& t)
    {
        // Looks at the very next raw token, so "t!Name" becomes "t.Name" while "t ! Name" with
        // spaces is left alone.
        if (t.text == u"!" && !out_.empty() && IsName(out_.back()) && i_ + 1 < in_.size() && IsName(in_[i_ + 1])) {
            out_.push_back(Make(Tok::Op, QStringLiteral(".")));
            return;
        }
        if (t.text == u"/") {
            // The original divides in floating point whatever the operand types.
            out_.push_back(Make(Tok::Op, QStringLiteral("*")));
            out_.push_back(Make(Tok::Space, QStringLiteral(" ")));
            out_.push_back(Make(Tok::Number, QStringLiteral("1.0")));
            out_.push_back(Make(Tok::Space, QStringLiteral(" ")));
        }
        out_.push_back(t);
    }

    void date(const Token& t)
    {
        const QString iso = jet::DateLiteralIso(t);
        out_.push_back(iso.isEmpty() ? t : Make(Tok::String, Quote(iso)));
    }

    // True/False become 1/0; a comparison with them tests "nonzero", since stored Booleans
    // are 1 and the original's True is -1.
    void boolean(bool value)
    {
        // With "=" or "<>" before it, the operator is flipped as needed: "x = True" gives "x <>
        // 0", "x = False" gives "x = 0" and "x <> True" gives "x = 0".
        Token* prev = PrevSignificantMutable(out_);
        if (!inSet_ && IsEqOrNe(prev)) {
            const bool equal = prev->text == u"=";
            prev->text = (equal == value) ? QStringLiteral("<>") : QStringLiteral("=");
            out_.push_back(Make(Tok::Number, QStringLiteral("0")));
            return;
        }
        // With the operator after it, "True = x" gives "0 <> x". The spaces between are copied and
        // i_ jumps to the operator, so it is not emitted twice.
        const size_t next = NextSignificant(in_, i_);
        if (!inSet_ && next < in_.size() && IsEqOrNe(&in_[next])) {
            const bool equal = in_[next].text == u"=";
            out_.push_back(Make(Tok::Number, QStringLiteral("0")));
            for (size_t k = i_ + 1; k < next; ++k)
                out_.push_back(in_[k]);
            out_.push_back(Make(Tok::Op, (equal == value) ? QStringLiteral("<>") : QStringLiteral("=")));
            i_ = next;
            return;
        }
        out_.push_back(Make(Tok::Number, value ? QStringLiteral("1") : QStringLiteral("0")));
    }

    void dropFollowingSpace()
    {
        if (i_ + 1 < in_.size() && in_[i_ + 1].kind == Tok::Space)
            ++i_;
    }

    // "DELETE * FROM t" and "DELETE t.* FROM t": SQLite names no target before FROM.
    void skipDeleteTargets()
    {
        // The search stops at '(' or ';'. Index 0 cannot be FROM, since DELETE comes before it, so
        // 0 means no FROM was found.
        const size_t from = [&] {
            for (size_t k = i_ + 1; k < in_.size(); ++k) {
                if (IsKeyword(in_[k], "FROM"))
                    return k;
                if (in_[k].kind == Tok::LParen || in_[k].kind == Tok::Semi)
                    break;
            }
            return size_t(0);
        }();
        if (from == 0)
            return;
        out_.push_back(Make(Tok::Space, QStringLiteral(" ")));
        // Jumps to just before FROM, because the loop's increment lands on it; "DELETE t.* FROM t"
        // becomes "DELETE FROM t".
        i_ = from - 1;
    }

    bool afterSelect() const
    {
        const Token* prev = PrevSignificant(out_);
        return prev && (IsKeyword(*prev, "SELECT") || IsKeyword(*prev, "DISTINCT") || IsKeyword(*prev, "ALL"));
    }

    // "TOP n" becomes "LIMIT n" at the end of the same SELECT.
    bool topCount()
    {
        const size_t next = NextSignificant(in_, i_);
        if (next >= in_.size() || in_[next].kind != Tok::Number)
            return false;
        // One pending count per parenthesis depth, consumed by closeLimit at that depth.
        limits_[depth_] = in_[next].text;
        i_ = next;
        dropFollowingSpace();
        return true;
    }

    void closeLimit(int depth, bool atEnd)
    {
        auto it = limits_.find(depth);
        if (it == limits_.end())
            return;
        std::vector<Token> tail;
        if (atEnd) {
            // At the end, trailing ';' and spaces move after the LIMIT: "SELECT TOP 5 * FROM t;"
            // becomes "SELECT * FROM t LIMIT 5;".
            while (!out_.empty() && (out_.back().kind == Tok::Semi || out_.back().kind == Tok::Space)) {
                tail.insert(tail.begin(), out_.back());
                out_.pop_back();
            }
        }
        out_.push_back(Make(Tok::Space, QStringLiteral(" ")));
        out_.push_back(Make(Tok::Word, QStringLiteral("LIMIT")));
        out_.push_back(Make(Tok::Space, QStringLiteral(" ")));
        out_.push_back(Make(Tok::Number, it->second));
        out_.insert(out_.end(), tail.begin(), tail.end());
        limits_.erase(it);
    }

    const std::vector<Token>& in_;
    std::vector<Token> out_;
    size_t i_ = 0;
    int depth_ = 0;
    bool inSet_ = false;
    std::map<int, QString> limits_;
};

// The second pass: "a & b & c" becomes vbcat(a, b, c). `&` binds looser than arithmetic and
// tighter than comparisons, so an operand runs to the nearest comparison, logical operator,
// comma or clause keyword at its own parenthesis level.
enum class ItemKind { Space, Boundary, Amp, Operator, Primary, Group };
// For a Group, `text` holds the parentheses with their content already translated.
struct Item {
    ItemKind kind;
    QString text;
};

bool IsBoundaryWord(const Token& t)
{
    static const char* const words[] = {
        "SELECT", "FROM",   "WHERE", "AND",    "OR",     "NOT",    "LIKE",    "IS",       "IN",
        "BETWEEN", "AS",    "ORDER", "GROUP",  "BY",     "HAVING", "ON",      "JOIN",     "INNER",
        "LEFT",   "RIGHT",  "OUTER", "FULL",   "CROSS",  "UNION",  "ALL",     "DISTINCT", "SET",
        "VALUES", "INTO",   "UPDATE", "DELETE", "INSERT", "CASE",  "WHEN",    "THEN",     "ELSE",
        "END",    "ASC",    "DESC",  "LIMIT",  "ESCAPE", "EXISTS", "COLLATE"};
    // A cheap reject: no listed word is longer than eight letters.
    if (t.kind != Tok::Word || t.text.size() > 8)
        return false;
    for (const char* w : words)
        if (IsKeyword(t, w))
            return true;
    return false;
}

ItemKind Classify(const Token& t)
{
    switch (t.kind) {
    case Tok::Space: return ItemKind::Space;
    case Tok::Comma:
    case Tok::Semi: return ItemKind::Boundary;
    case Tok::Op:
        if (t.text == u"&")
            return ItemKind::Amp;
        // Comparisons end an operand; every other operator, arithmetic and "||" among them, stays
        // inside it.
        if (t.text == u"=" || t.text == u"<>" || t.text == u"<" || t.text == u">" || t.text == u"<="
            || t.text == u">=" || t.text == u"!=" || t.text == u"==")
            return ItemKind::Boundary;
        return ItemKind::Operator;
    case Tok::Word: return IsBoundaryWord(t) ? ItemKind::Boundary : ItemKind::Primary;
    default: return ItemKind::Primary;
    }
}

QString Join(const std::vector<Item>& items, size_t b, size_t e)
{
    QString s;
    for (size_t k = b; k < e; ++k)
        s += items[k].text;
    return s;
}

// Trims Space items off both ends of [b, e).
void TrimRange(const std::vector<Item>& items, size_t& b, size_t& e)
{
    while (b < e && items[b].kind == ItemKind::Space)
        ++b;
    while (e > b && items[e - 1].kind == ItemKind::Space)
        --e;
}

// Where an operand ends when an alias follows it without AS ("a & b Label"): the first
// primary that follows a primary (a name followed by a group is a function call).
size_t OperandEnd(const std::vector<Item>& items, size_t b, size_t e)
{
    // For "a & b Label", the primary Label following b is where the operand ends. A group after a
    // name does not cut, so "Nz(b)" stays whole, but a primary after a group does.
    bool lastPrimary = false;
    for (size_t k = b; k < e; ++k) {
        const ItemKind kind = items[k].kind;
        if (kind == ItemKind::Space)
            continue;
        if (kind == ItemKind::Primary && lastPrimary)
            return k;
        if (kind == ItemKind::Group)
            lastPrimary = true;
        else
            lastPrimary = kind == ItemKind::Primary;
    }
    return e;
}

QString EmitSegment(const std::vector<Item>& items, size_t b, size_t e)
{
    bool hasAmp = false;
    for (size_t k = b; k < e; ++k)
        hasAmp = hasAmp || items[k].kind == ItemKind::Amp;
    if (!hasAmp)
        return Join(items, b, e);
    // Splits the trimmed range at each "&" into operands. Only the last operand is cut by
    // OperandEnd, and its remainder is kept after the call: "a & ' ' & b Label" gives "vbcat(a, '
    // ', b) Label".
    size_t tb = b, te = e;
    TrimRange(items, tb, te);
    QStringList operands;
    size_t start = tb;
    QString rest;
    for (size_t k = tb; k <= te; ++k) {
        if (k < te && items[k].kind != ItemKind::Amp)
            continue;
        size_t ob = start, oe = k;
        if (k == te) {
            const size_t cut = OperandEnd(items, ob, oe);
            rest = Join(items, cut, oe);
            oe = cut;
        }
        TrimRange(items, ob, oe);
        if (ob == oe)
            return Join(items, b, e); // a dangling "&": leave it for SQLite to report
        operands << Join(items, ob, oe);
        start = k + 1;
    }
    const QString restTrimmed = rest.trimmed();
    // Spaces before and after the range are kept through Join(b, tb) and Join(te, e).
    return Join(items, b, tb) + QStringLiteral("vbcat(") + operands.join(QStringLiteral(", ")) + u')'
           + (restTrimmed.isEmpty() ? QString() : u' ' + restTrimmed) + Join(items, te, e);
}

// Groups are translated recursively first, so "(a & b)" becomes the Group "(vbcat(a, b))". The
// level is then split at boundaries and each segment rewritten. On return inside parentheses, i
// points at the closing ')' for the caller to step over.
QString EmitLevel(const std::vector<Token>& t, size_t& i, bool inParen)
{
    std::vector<Item> items;
    while (i < t.size()) {
        if (t[i].kind == Tok::RParen && inParen)
            break;
        if (t[i].kind == Tok::LParen) {
            ++i;
            QString inner = EmitLevel(t, i, true);
            // Reaching the end of the tokens means the '(' was never closed; the group is then
            // emitted without a ')'.
            const bool closed = i < t.size();
            items.push_back({ItemKind::Group, u'(' + inner + (closed ? QStringLiteral(")") : QString())});
            if (closed)
                ++i;
            continue;
        }
        if (t[i].kind == Tok::RParen) { // an unbalanced ")": keep it for SQLite to report
            items.push_back({ItemKind::Boundary, t[i].text});
            ++i;
            continue;
        }
        items.push_back({Classify(t[i]), t[i].text});
        ++i;
    }
    QString out;
    size_t segment = 0;
    for (size_t k = 0; k <= items.size(); ++k) {
        if (k < items.size() && items[k].kind != ItemKind::Boundary)
            continue;
        out += EmitSegment(items, segment, k);
        if (k < items.size())
            out += items[k].text;
        segment = k + 1;
    }
    return out;
}

// A statement with none of the dialect's own tokens goes to SQLite as it is. A false alarm
// (a "&" inside a string, a column named Topic) only costs the full translation.
bool NeedsTranslation(const QString& sql)
{
    // Only these five words and the characters ! & " # / trigger the full translation; any other
    // text is returned unchanged.
    static const QLatin1StringView words[] = {QLatin1StringView("TRUE"), QLatin1StringView("FALSE"),
                                              QLatin1StringView("DISTINCTROW"), QLatin1StringView("TOP"),
                                              QLatin1StringView("DELETE")};
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        if (c == u'!' || c == u'&' || c == u'"' || c == u'#' || c == u'/')
            return true;
        if (!jet::IsNameStartChar(c)) {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && jet::IsNameChar(sql[j]))
            ++j;
        const QStringView word = QStringView(sql).mid(i, j - i);
        // The first letters are compared upper-cased before the full case-insensitive comparison,
        // which rejects most words cheaply.
        const char16_t first = char16_t(c.toUpper().unicode());
        for (const QLatin1StringView w : words)
            if (word.size() == w.size() && first == char16_t(w.front().unicode())
                && word.compare(w, Qt::CaseInsensitive) == 0)
                return true;
        i = j;
    }
    return false;
}

QString TranslateUncached(const QString& jetSql)
{
    // The frame pass runs first, so the "&" pass sees its output, with dates, strings and booleans
    // already rewritten.
    const std::vector<Token> framed = FrameRewriter(jet::Tokenize(jetSql)).run();
    size_t i = 0;
    return EmitLevel(framed, i, false);
}

} // namespace

QString TranslateJetSql(const QString& jetSql)
{
    // Text that needs no translation is neither cached nor copied.
    if (!NeedsTranslation(jetSql))
        return jetSql;
    // Statements repeat (every list refresh sends the same text): translate each text once.
    static std::mutex mutex;
    static QHash<QString, QString> cache;
    constexpr int maxEntries = 2048;
    {
        // The lock is not held while translating, so two threads may translate the same text at
        // once; both then insert the same result.
        std::lock_guard<std::mutex> lock(mutex);
        auto it = cache.constFind(jetSql);
        if (it != cache.constEnd())
            return *it;
    }
    QString sql = TranslateUncached(jetSql);
    std::lock_guard<std::mutex> lock(mutex);
    // At 2048 entries the whole cache is emptied rather than trimmed; later texts are translated
    // again as they come.
    if (cache.size() >= maxEntries)
        cache.clear();
    cache.insert(jetSql, sql);
    return sql;
}

} // namespace dao
