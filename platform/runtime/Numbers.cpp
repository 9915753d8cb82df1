// Number texts, Val and the math functions with the errors of the original language.
#include "DecimalText.h"
#include "Error.h"
#include "Variant.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vb {

using detail::DecimalOf;

QString SingleText(float v)
{
    return detail::PlainText(DecimalOf(static_cast<double>(v), 7), 7);
}

QString DoubleText(double v)
{
    return detail::PlainText(DecimalOf(v, 15), 15);
}

double SingleToStored(float v)
{
    if (!std::isfinite(v))
        return static_cast<double>(v);
    // The 7-digit text read back as a Double: 12.35f -> 12.35, never 12.3500003814697.
    std::string text = SingleText(v).toStdString();
    double out = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

namespace {

// "&H1F" / "&O17": hexadecimal and octal literals read as the original's Integer (up to 16 bits)
// or Long (up to 32 bits), so "&HFFFF" is -1.
double RadixValue(const std::string& s, int radix)
{
    uint64_t value = 0;
    size_t i = 0;
    for (; i < s.size() && i < 16; ++i) {
        int digit = 0;
        auto res = std::from_chars(s.data() + i, s.data() + i + 1, digit, radix);
        if (res.ec != std::errc())
            break;
        value = value * static_cast<uint64_t>(radix) + static_cast<uint64_t>(digit);
    }
    if (value <= 0xFFFF)
        return static_cast<int16_t>(static_cast<uint16_t>(value));
    if (value <= 0xFFFFFFFFu)
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    return static_cast<double>(value);
}

} // namespace

double Val(const QString& text)
{
    // Blanks, tabs and line feeds are skipped wherever they stand ("7 5" is 75).
    std::string s;
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            s += c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x7f';
    if (s.size() > 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h'))
        return RadixValue(s.substr(2), 16);
    if (s.size() > 2 && s[0] == '&' && (s[1] == 'O' || s[1] == 'o'))
        return RadixValue(s.substr(2), 8);
    std::string number = detail::ScanNumber(s, false, "eEdD").text;
    if (number.empty())
        return 0.0;
    double value = 0.0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range)
        return detail::ParseDouble(number); // overflow raises 6, underflow reads 0
    return value;
}

int32_t Int32Round(double v)
{
    if (std::isnan(v))
        Raise(6);
    double r = std::round(v);
    // Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
    if (std::fabs(v - std::trunc(v)) == 0.5 && std::fmod(r, 2.0) != 0.0)
        r -= std::copysign(1.0, v);
    if (r < -2147483648.0 || r > 2147483647.0)
        Raise(6);
    return static_cast<int32_t>(r);
}

double Int(double v)
{
    return std::floor(v);
}

double Fix(double v)
{
    return std::trunc(v);
}

double Log(double x)
{
    if (!(x > 0))
        Raise(5);
    return std::log(x);
}

double Sqr(double x)
{
    if (!(x >= 0))
        Raise(5);
    return std::sqrt(x);
}

double Pow(double base, double exponent)
{
    if (base < 0 && exponent != std::trunc(exponent))
        Raise(5);
    if (base == 0 && exponent < 0)
        Raise(5);
    double r = std::pow(base, exponent);
    if (!std::isfinite(r))
        Raise(6);
    return r;
}

float ToSingle(double v)
{
    // Beyond the largest float plus half its last unit the value would round to infinity.
    const double limit = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
    if (!(std::fabs(v) < limit))
        Raise(6);
    return static_cast<float>(v);
}

} // namespace vb
