#include "platform/runtime/TypedNumber.h"

#include "platform/runtime/DecimalText.h"
#include "platform/runtime/Error.h"

#include <string>

namespace vb {

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Digits before the point, with "," allowed only between groups of three (the first group one to
// three digits, not starting with 0: "0,239" is a decimal comma, not a thousand). Appends the
// digits to `out`; false when a comma is out of place.
bool ReadIntegerPart(const QString& s, qsizetype& i, std::string& out)
{
    const qsizetype start = i;
    qsizetype group = 0;        // digits since the last comma (or the start)
    bool grouped = false;
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (IsDigit(c)) {
            out += char(c.unicode());
            ++group;
            ++i;
        } else if (c == QLatin1Char(',')) {
            if (grouped ? group != 3 : (group < 1 || group > 3 || s.at(start) == QLatin1Char('0')))
                return false;
            grouped = true;
            group = 0;
            ++i;
        } else {
            break;
        }
    }
    return !grouped || group == 3;
}

bool ReadDigits(const QString& s, qsizetype& i, std::string& out)
{
    const qsizetype start = i;
    while (i < s.size() && IsDigit(s.at(i)))
        out += char(s.at(i++).unicode());
    return i > start;
}

} // namespace

bool IsBlankText(const QString& text) { return text.trimmed().isEmpty(); }

std::optional<double> TypedNumber(const QString& text)
{
    const QString s = text.trimmed();
    qsizetype i = 0;
    std::string number;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) {
        if (s.at(i) == QLatin1Char('-'))
            number += '-';
        ++i;
    }
    const qsizetype digitsStart = number.size();
    if (!ReadIntegerPart(s, i, number))
        return std::nullopt;
    bool digits = number.size() > size_t(digitsStart);
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        number += '.';
        ++i;
        digits = ReadDigits(s, i, number) || digits;
    }
    if (!digits)
        return std::nullopt;
    if (i < s.size() && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E'))) {
        number += 'e';
        ++i;
        if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
            number += char(s.at(i++).unicode());
        if (!ReadDigits(s, i, number))
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    // Beyond the Double range is no number (error 6); a value too small to hold reads as 0.
    try {
        return detail::ParseDouble(number);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace vb
