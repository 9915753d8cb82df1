#pragma once
// Numbers as decimal digit strings. The original language writes and rounds numbers on their
// decimal text (15 significant digits for a Double, 7 for a Single), never on the binary value:
// 0.125 rounds to "0.13" and 1.005f to "1.01". Every number text of the runtime goes through here.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace vb::detail {

// value = (negative ? -1 : 1) * 0.d1d2d3... * 10^point; zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;   // no leading or trailing zeros
    int point = 0;        // digits before the decimal point (may be <= 0 or > digits.size())

    bool isZero() const { return digits.empty(); }
};

Decimal DecimalOf(double v, int significant);
Decimal DecimalOf(int64_t v);
// Rounds half away from zero to `places` digits after the point.
Decimal RoundDecimal(Decimal d, int places);
// Digits before the point ("" for a value below 1) and exactly `places` digits after it.
std::string IntegerDigits(const Decimal& d);
std::string FractionDigits(const Decimal& d, int places);
// CStr form: plain digits, "." decimal, exponent form ("1E+15") beyond `significant` digits.
QString PlainText(const Decimal& d, int significant);

// A number at the start of `s`: optional sign, digits (with "," grouping when `grouping`), one
// ".", and an exponent introduced by one of `exponentLetters`. `text` is in std::from_chars form
// ("" when there are no digits); `end` is where the number stops.
struct NumberScan {
    std::string text;
    size_t end = 0;
};
NumberScan ScanNumber(const std::string& s, bool grouping, const char* exponentLetters);

// The number grammar of CDbl/CSng/CLng: blanks trimmed, optional sign, digits with "," grouping,
// one ".", optional exponent. Returns the text in the form std::from_chars reads (no sign "+",
// no grouping), or nothing when the text is not a number.
std::optional<std::string> NumberGrammar(const QString& text);
// Reads a grammar text; error 6 when it lies beyond the Double range (tiny values become 0).
double ParseDouble(const std::string& text);
float ParseSingle(const std::string& text);

// Dates as the serial numbers of the original language (days since 1899-12-30, time as fraction).
double DateSerial(const QDateTime& d);
QDateTime DateFromSerial(double serial);
// Date text in one of the forms the program writes or reads (ISO, M/d/yyyy with an optional
// time, "March 5, 2024"); nothing when the text is no date.
std::optional<QDateTime> ParseDateText(const QString& text);

} // namespace vb::detail
