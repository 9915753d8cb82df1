#include "DecimalText.h"

#include "Error.h"

#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>

namespace vb::detail {

namespace {

void StripZeros(Decimal& d)
{
    size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, first);
    d.point -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

} // namespace

namespace {

// Digits and point of |v| written in scientific form with `digits` significant digits, rounded
// by std::to_chars (correctly, from the exact binary value, never looking at the locale).
Decimal ScientificDigits(double v, int digits)
{
    Decimal d;
    char buf[1024];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific,
                             digits - 1);
    std::string text(buf, res.ptr);
    size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.digits += text[i];
    d.point = std::stoi(text.substr(e + 1)) + 1;
    return d;
}

// Enough digits to write any Double exactly (its longest exact expansion has 767).
constexpr int ExactDigits = 800;

} // namespace

Decimal DecimalOf(double v, int significant)
{
    Decimal d;
    if (v == 0.0 || !std::isfinite(v))
        return d;
    // Three guard digits beyond the kept ones, then half away from zero on the decimal text. Only
    // guards of exactly "500" can hide either side of a tie; then the exact expansion decides
    // (747.1300048828125 keeps 15 digits as 747.130004882813, where to_chars alone would round
    // the tie to even).
    d = ScientificDigits(v, significant + 3);
    if (d.digits.compare(static_cast<size_t>(significant), 3, "500") == 0)
        d = ScientificDigits(v, ExactDigits);
    d.negative = v < 0;
    StripZeros(d);
    return RoundDecimal(d, significant - d.point);
}

Decimal DecimalOf(int64_t v)
{
    Decimal d;
    d.negative = v < 0;
    uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    StripZeros(d);
    return d;
}

Decimal RoundDecimal(Decimal d, int places)
{
    long keep = static_cast<long>(d.point) + places;
    if (d.isZero() || keep >= static_cast<long>(d.digits.size()))
        return d;
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return d;
    }
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = static_cast<int>(keep) - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9')
            d.digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    StripZeros(d);
    return d;
}

std::string IntegerDigits(const Decimal& d)
{
    if (d.point <= 0)
        return {};
    std::string out = d.digits.substr(0, static_cast<size_t>(d.point));
    out.append(static_cast<size_t>(d.point) - out.size(), '0');
    return out;
}

std::string FractionDigits(const Decimal& d, int places)
{
    std::string out;
    for (int i = 0; i < places; ++i) {
        long index = static_cast<long>(d.point) + i;
        bool inside = index >= 0 && index < static_cast<long>(d.digits.size());
        out += inside ? d.digits[static_cast<size_t>(index)] : '0';
    }
    return out;
}

QString PlainText(const Decimal& d, int significant)
{
    if (d.isZero())
        return QStringLiteral("0");
    std::string out = d.negative ? "-" : "";
    if (d.point > significant || d.point < -3) {
        // Exponent form as the original writes it: "1.5E+16", "1E-05".
        out += d.digits.substr(0, 1);
        if (d.digits.size() > 1) {
            out += '.';
            out += d.digits.substr(1);
        }
        int exponent = d.point - 1;
        char buf[16];
        std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += buf;
        return QString::fromStdString(out);
    }
    std::string integer = IntegerDigits(d);
    out += integer.empty() ? "0" : integer;
    int fractionLength = static_cast<int>(d.digits.size()) - d.point;
    if (fractionLength > 0) {
        out += '.';
        out += FractionDigits(d, fractionLength);
    }
    return QString::fromStdString(out);
}

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Appends the digits at `i` to `out`; `grouping` skips "," that follows a digit.
bool ReadDigits(const std::string& s, size_t& i, std::string& out, bool grouping)
{
    bool any = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            out += s[i];
            any = true;
        } else if (!(grouping && any && s[i] == ',')) {
            break;
        }
    }
    return any;
}

} // namespace

NumberScan ScanNumber(const std::string& s, bool grouping, const char* exponentLetters)
{
    NumberScan scan;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            scan.text += '-';
        ++i;
    }
    bool digits = ReadDigits(s, i, scan.text, grouping);
    if (i < s.size() && s[i] == '.') {
        scan.text += s[i++];
        digits = ReadDigits(s, i, scan.text, false) || digits;
    }
    if (!digits) {
        scan.text.clear();
        return scan;
    }
    // An exponent counts only with digits: "1e" reads as 1 and leaves the "e".
    if (i < s.size() && s[i] != '\0' && std::strchr(exponentLetters, s[i])) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent += s[j++];
        if (ReadDigits(s, j, exponent, false)) {
            scan.text += exponent;
            i = j;
        }
    }
    scan.end = i;
    return scan;
}

std::optional<std::string> NumberGrammar(const QString& text)
{
    std::string s = text.toStdString();
    size_t begin = s.find_first_not_of(' ');
    if (begin == std::string::npos)
        return std::nullopt;
    s = s.substr(begin, s.find_last_not_of(' ') - begin + 1);
    NumberScan scan = ScanNumber(s, true, "eE");
    if (scan.text.empty() || scan.end != s.size())
        return std::nullopt;
    return scan.text;
}

namespace {

// Whether a grammar text that std::from_chars found out of range is large (overflow) rather
// than tiny (underflow, read as 0).
bool IsLarge(const std::string& text)
{
    size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    long exponent = e == std::string::npos ? 0 : std::strtol(text.c_str() + e + 1, nullptr, 10);
    size_t pointPos = mantissa.find('.');
    if (pointPos == std::string::npos)
        pointPos = mantissa.size();
    size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return false;
    // Power of ten of the first significant digit.
    long magnitude = first < pointPos ? static_cast<long>(pointPos - first) - 1
                                      : -static_cast<long>(first - pointPos);
    return magnitude + exponent > 0;
}

template <typename T>
T ParseNumber(const std::string& text)
{
    T value{};
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        if (IsLarge(text))
            Raise(6);
        return T{};
    }
    if (res.ec != std::errc() || res.ptr != text.data() + text.size())
        Raise(13);
    return value;
}

} // namespace

double ParseDouble(const std::string& text)
{
    return ParseNumber<double>(text);
}

float ParseSingle(const std::string& text)
{
    return ParseNumber<float>(text);
}

} // namespace vb::detail
