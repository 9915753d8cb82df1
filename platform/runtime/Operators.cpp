// Arithmetic, "&" and comparison of Variants: Null propagates, Empty counts as 0 or "", and
// the result kind follows the operands (Integer widens to Long, then Double, on overflow).
#include "DecimalText.h"
#include "Error.h"
#include "Variant.h"

#include <cmath>
#include <functional>
#include <limits>

namespace vb {

namespace {

// The order is the widening order: ResultRank picks the larger of two ranks with std::max, so
// Integer < Long < Single < Double decides which side wins.
enum class Rank { Integer, Long, Single, Double };

// Empty and Boolean rank as Integer, so True + 1 gives an Integer (-1 + 1 = 0). String, Date and
// any other kind fall to default and rank as Double.
Rank RankOf(const Variant& v)
{
    switch (v.type()) {
    case VarType::Empty:
    case VarType::Boolean:
    case VarType::Integer:
        return Rank::Integer;
    case VarType::Long:
        return Rank::Long;
    case VarType::Single:
        return Rank::Single;
    default:
        return Rank::Double;
    }
}

Rank ResultRank(const Variant& a, const Variant& b)
{
    Rank ra = RankOf(a);
    Rank rb = RankOf(b);
    // A Long and a Single meet in a Double: neither holds the other.
    if ((ra == Rank::Long && rb == Rank::Single) || (ra == Rank::Single && rb == Rank::Long))
        return Rank::Double;
    return std::max(ra, rb);
}

bool Fits(double r, double low, double high)
{
    return r >= low && r <= high;
}

// Tries the asked rank first and widens only when r does not fit. Integer 30000 + 30000 = 60000
// misses -32768..32767, so the rank <= Long test stores a Long. A Long past 32 bits, or a Single
// past the float maximum, falls through to Double, and a non-finite result raises 6.
Variant Typed(double r, Rank rank)
{
    if (rank == Rank::Integer && Fits(r, -32768.0, 32767.0))
        return Variant(static_cast<int16_t>(r));
    if (rank <= Rank::Long && Fits(r, -2147483648.0, 2147483647.0))
        return Variant(static_cast<int32_t>(r));
    if (rank == Rank::Single) {
        const double limit = std::numeric_limits<float>::max();
        if (std::fabs(r) <= limit)
            return Variant(static_cast<float>(r));
    }
    if (!std::isfinite(r))
        Raise(6);
    return Variant(r);
}

using Arith = std::function<double(double, double)>;

Variant Arithmetic(const Variant& a, const Variant& b, const Arith& op)
{
    if (a.isNull() || b.isNull())
        return Variant(Null);
    return Typed(op(a.toDouble(), b.toDouble()), ResultRank(a, b));
}

bool IsTextOrEmpty(const Variant& v)
{
    return v.isString() || v.isEmpty();
}

} // namespace

Variant Cat(const Variant& a, const Variant& b)
{
    if (a.isNull() && b.isNull())
        return Variant(Null);
    return Variant(a.text() + b.text());
}

Variant Add(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant(Null);
    // "+" of two texts joins them, as in the original.
    if (IsTextOrEmpty(a) && IsTextOrEmpty(b) && (a.isString() || b.isString()))
        return Variant(a.text() + b.text());
    // A Date on either side makes the result a Date: both sides are summed as serials and the sum
    // goes back through DateFromSerial.
    if (a.isDate() || b.isDate())
        return Variant(detail::DateFromSerial(a.toDouble() + b.toDouble()));
    // Empty + Empty also reaches here: both rank as Integer, so the sum is Integer 0.
    return Arithmetic(a, b, std::plus<double>());
}

Variant Sub(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant(Null);
    // Only Date minus non-Date stays a Date. Date minus Date falls to Arithmetic with rank Double,
    // which gives the difference of the serials as a Double.
    if (a.isDate() && !b.isDate())
        return Variant(detail::DateFromSerial(a.toDouble() - b.toDouble()));
    return Arithmetic(a, b, std::minus<double>());
}

Variant Mul(const Variant& a, const Variant& b)
{
    return Arithmetic(a, b, std::multiplies<double>());
}

Variant Div(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant(Null);
    double x = a.toDouble();
    double y = b.toDouble();
    // IEEE gives infinity or NaN here; the original stops with an error the caller reports.
    if (y == 0.0)
        Raise(x == 0.0 ? 6 : 11);
    // Integer / Integer stays Double (5 / 2 = 2.5). Only a pair whose ResultRank is Single, such
    // as Single / Integer, keeps Single.
    bool single = ResultRank(a, b) == Rank::Single;
    return Typed(x / y, single ? Rank::Single : Rank::Double);
}

namespace {

// -1, 0 or 1; Null is handled by the callers.
int Compare(const Variant& a, const Variant& b)
{
    // Empty counts as "" here, so Empty equals "" and is less than "a". Empty against a number
    // takes the numeric branch and reads 0.
    if (IsTextOrEmpty(a) && IsTextOrEmpty(b)) {
        int c = a.text().compare(b.text(), Qt::CaseSensitive);
        return (c > 0) - (c < 0);
    }
    double x = 0.0;
    double y = 0.0;
    // A Date on either side puts both sides through toDate. A text side must then parse as a date
    // or raise 13, and a number is taken as a serial.
    if (a.isDate() || b.isDate()) {
        x = detail::DateSerial(a.toDate());
        y = detail::DateSerial(b.toDate());
    } else {
        x = a.toDouble(); // a non-numeric text against a number raises 13 here
        y = b.toDouble();
    }
    return (x > y) - (x < y);
}

// test receives the sign from Compare: Eq passes on c == 0 and Lt on c < 0.
Variant Comparison(const Variant& a, const Variant& b, const std::function<bool(int)>& test)
{
    if (a.isNull() || b.isNull())
        return Variant(Null);
    return Variant(test(Compare(a, b)));
}

} // namespace

Variant Eq(const Variant& a, const Variant& b)
{
    return Comparison(a, b, [](int c) { return c == 0; });
}

Variant Ne(const Variant& a, const Variant& b)
{
    return Comparison(a, b, [](int c) { return c != 0; });
}

Variant Lt(const Variant& a, const Variant& b)
{
    return Comparison(a, b, [](int c) { return c < 0; });
}

Variant Gt(const Variant& a, const Variant& b)
{
    return Comparison(a, b, [](int c) { return c > 0; });
}

} // namespace vb
