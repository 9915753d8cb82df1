// Format(value, pattern) for the digit patterns ("#,##0.00", "#.###", "00.#" ...) and the date
// patterns ("mmmm d, yyyy", "dd-mmm-yyyy", "General Date" ...). Numbers are rounded on their
// decimal text, half away from zero, so 0.125 gives "0.13" where printf would give "0.12".
#include "DecimalText.h"
#include "Error.h"
#include "Variant.h"

namespace vb {

namespace {

// Example: "#,##0.00" gives integerRequired 1, grouping, point, fractionPlaces 2 and
// fractionRequired 2. "#.###" gives point, fractionPlaces 3 and fractionRequired 0.
struct NumberPattern {
    int integerRequired = 0;   // "0" placeholders before the point (leading zeros padded)
    bool grouping = false;     // "," before the point: thousands separated by ","
    bool point = false;        // the point is printed even with no digit after it ("3.")
    int fractionPlaces = 0;    // "0" and "#" after the point
    int fractionRequired = 0;  // places up to the last "0" after the point
};

// No pattern is returned for an empty text, a second ".", a "," after the point or any other
// character. Format then tries the pattern as a date pattern. A "," anywhere before the point
// turns grouping on.
std::optional<NumberPattern> ParseNumberPattern(const QString& pattern)
{
    if (pattern.isEmpty())
        return std::nullopt;
    NumberPattern p;
    for (QChar c : pattern) {
        if (c == QLatin1Char('.')) {
            if (p.point)
                return std::nullopt;
            p.point = true;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!p.point) {
                p.integerRequired += c == QLatin1Char('0');
            } else {
                ++p.fractionPlaces;
                if (c == QLatin1Char('0'))
                    p.fractionRequired = p.fractionPlaces;
            }
        } else if (c == QLatin1Char(',') && !p.point) {
            p.grouping = true;
        } else {
            return std::nullopt;
        }
    }
    return p;
}

detail::Decimal DecimalOfValue(const Variant& v)
{
    switch (v.type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Boolean:
        return detail::DecimalOf(static_cast<int64_t>(v.rawInt()));
    case VarType::Single:
        return detail::DecimalOf(v.rawDouble(), 7);
    default:
        return detail::DecimalOf(v.toDouble(), 15);
    }
}

// A comma goes before each digit that has a multiple of three digits after it: "1234567" has 6 and
// 3 remaining at i=1 and i=4, giving "1,234,567".
std::string Grouped(const std::string& digits)
{
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

QString FormatNumber(const Variant& v, const NumberPattern& p)
{
    // Rounding comes before splitting, so a carry reaches the integer part. For 0.125 with "0.00",
    // digits "125" at point 0 round up to "13", and the empty integer pads to "0", giving "0.13".
    detail::Decimal d = detail::RoundDecimal(DecimalOfValue(v), p.fractionPlaces);
    std::string integer = detail::IntegerDigits(d);
    if (static_cast<int>(integer.size()) < p.integerRequired)
        integer.insert(0, static_cast<size_t>(p.integerRequired) - integer.size(), '0');
    if (p.grouping)
        integer = Grouped(integer);
    std::string fraction = detail::FractionDigits(d, p.fractionPlaces);
    // Optional "#" places lose trailing zeros down to the last required "0". With "#.###", 2.5
    // gives "2.500" trimmed to "2.5", and 3 gives "3." because the point is always printed.
    while (static_cast<int>(fraction.size()) > p.fractionRequired && fraction.back() == '0')
        fraction.pop_back();
    std::string out = d.negative ? "-" : "";
    out += integer;
    if (p.point)
        out += "." + fraction;
    return QString::fromStdString(out);
}

// English names whatever the locale, indexed by month minus one.
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

// One run of a date letter ("mmmm", "d", "yyyy" ...) written for `d`; `minutes` tells an "m"
// that follows an hour from a month.
QString DatePart(QChar letter, int count, bool minutes, const QDateTime& d)
{
    auto number = [](int n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); };
    QDate date = d.date();
    QTime time = d.time();
    // The run length picks the form. For "m", four or more letters give the full name, three give
    // the first three letters, and one or two give the number padded to the count. For "y", three
    // or more give four digits and fewer give the last two.
    switch (letter.toLower().unicode()) {
    case 'd':
        return number(date.day(), count >= 2 ? 2 : 1);
    case 'm':
        if (minutes)
            return number(time.minute(), count >= 2 ? 2 : 1);
        if (count >= 4)
            return QString::fromLatin1(kMonths[date.month() - 1]);
        if (count == 3)
            return QString::fromLatin1(kMonths[date.month() - 1]).left(3);
        return number(date.month(), count);
    case 'y':
        return count >= 3 ? number(date.year(), 4) : number(date.year() % 100, 2);
    case 'h':
        return number(time.hour(), count >= 2 ? 2 : 1);
    case 'n':
        return number(time.minute(), count >= 2 ? 2 : 1);
    case 's':
        return number(time.second(), count >= 2 ? 2 : 1);
    default:
        return QString(count, letter);
    }
}

bool IsDateLetter(QChar c)
{
    return QStringLiteral("dmyhns").contains(c.toLower());
}

QString FormatDate(const QDateTime& d, const QString& pattern)
{
    // The named patterns are matched regardless of case and use the fixed month/day/year texts.
    if (pattern.compare(QLatin1String("General Date"), Qt::CaseInsensitive) == 0)
        return GeneralDate(d);
    if (pattern.compare(QLatin1String("Short Date"), Qt::CaseInsensitive) == 0)
        return ShortDate(d);
    QString out;
    bool afterHour = false;
    // Each run of one letter, regardless of case, is written as a whole. afterHour is reset only
    // by the next letter run, so in "h:mm" the ":" passes through as a literal and "mm" still
    // reads as minutes.
    for (qsizetype i = 0; i < pattern.size();) {
        QChar c = pattern[i];
        if (!IsDateLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        qsizetype run = i;
        while (run < pattern.size() && pattern[run].toLower() == c.toLower())
            ++run;
        out += DatePart(c, static_cast<int>(run - i), afterHour, d);
        afterHour = c.toLower() == QLatin1Char('h');
        i = run;
    }
    return out;
}

bool IsDatePattern(const QString& pattern)
{
    // Any of d, m, y, h, n or s anywhere in the pattern makes it a date pattern.
    for (QChar c : pattern)
        if (IsDateLetter(c))
            return true;
    return false;
}

} // namespace

Variant Format(const Variant& v, const QString& pattern)
{
    // The order matters. Null stays Null, and Empty or an empty string gives an empty string.
    // Number patterns are tried before date patterns, so "00" never formats a date. A string that
    // is not numeric, or for a date pattern not a readable date, is returned unchanged.
    if (v.isNull())
        return Variant(Null);
    if (v.isEmpty() || (v.isString() && v.rawString().isEmpty()))
        return Variant(QString());
    auto numberPattern = ParseNumberPattern(pattern);
    if (numberPattern) {
        if (v.isString() && !IsNumeric(v))
            return v;
        return Variant(FormatNumber(v.isString() ? Variant(v.toDouble()) : v, *numberPattern));
    }
    if (IsDatePattern(pattern)) {
        if (v.isString() && !detail::ParseDateText(v.rawString()))
            return v;
        return Variant(FormatDate(v.toDate(), pattern));
    }
    return Variant(v.text());
}

QString FormatText(const Variant& v, const QString& pattern)
{
    return Format(v, pattern).text();
}

} // namespace vb
