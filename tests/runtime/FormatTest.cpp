// Format of numbers: every pattern the windows and reports use, with their examples, plus halves,
// negatives, carries and the inputs that are not numbers. Rounding is on the decimal text, half
// away from zero, never printf's rounding of the binary value.
#include "RuntimeTestSupport.h"
#include "platform/runtime/Variant.h"

#include <QLocale>
#include <clocale>
#include <cmath>
#include <cstring>
#include <vector>

using namespace vb;

namespace {

struct FormatCase {
    const char* pattern;
    Variant value;
    const char* expected;
};

const std::vector<FormatCase>& AcceptanceTable()
{
    static const std::vector<FormatCase> table = {
        {"0.0000", 2.5, "2.5000"},
        {"0.0000", 0.123456, "0.1235"},
        {"0.0000", 277.06854f, "277.0685"},
        {"0.0000", 0.03125, "0.0313"},
        {"0.0000", 0.0, "0.0000"},
        {"#0.00", 12.3456, "12.35"},
        {"#0.00", 0.125, "0.13"},
        {"#0.00", 12.3, "12.30"},
        {"#0.00", 12.345f, "12.35"},
        {"#0.00", -2.0, "-2.00"},
        {"#,###.0#", 1234.5678, "1,234.57"},
        {"#,###.0#", 0.73, ".73"},
        {"#,###.0#", 0.0, ".0"},
        {"#,###.0#", 200.0, "200.0"},
        {"#,###.0#", 0.125, ".13"},
        {"#,###.0#", 48.0975, "48.1"},
        {"0.000", 0.5, "0.500"},
        {"0.000", 0.0625, "0.063"},
        {"0.000", 0.41353, "0.414"},
        {"#.000", 0.41353, ".414"},
        {"#.000", 1.5, "1.500"},
        {"#.000", 0.0, ".000"},
        {"#.000", 0.0625, ".063"},
        {"0.00", 2.5, "2.50"},
        {"0.00", 7.7 / 3, "2.57"},
        {"0.00", 0.125, "0.13"},
        {"0.00", 238.898, "238.90"},
        {"#.##", 3.0, "3."},
        {"#.##", 3.256, "3.26"},
        {"#.##", 0.9, ".9"},
        {"#.##", 0.0, "."},
        {"##.##", 75.0, "75."},
        {"##.##", 8.5, "8.5"},
        {"##.##", 0.125, ".13"},
        {"##.##", 100.0, "100."},
        {"##.0", 75.0, "75.0"},
        {"##.0", 3.46, "3.5"},
        {"##.0", 0.5, ".5"},
        {"##.0", 120.0, "120.0"},
        {"##.0", 71.25, "71.3"},
        {"###.000", 0.25, ".250"},
        {"###.000", 0.0, ".000"},
        {"###.000", 1.1, "1.100"},
        {"###.000", 0.375, ".375"},
        {"#.###", 0.25, ".25"},
        {"#.###", 0.5, ".5"},
        {"#.###", 1.0, "1."},
        {"#.###", 0.0, "."},
        {"#.###", 0.3333, ".333"},
        {"#.###", 0.0625, ".063"},
        {"00.#", 75.0, "75."},
        {"00.#", 8.5, "08.5"},
        {"00.#", 75.25, "75.3"},
        {"00.#", 72.46, "72.5"},
        {"00.#", 5.0, "05."},
        {"00.#", 100.0, "100."},
        {"#0.0####", 4.2365465, "4.23655"},
        {"#0.0####", 2.5, "2.5"},
        {"#0.0####", 0.0, "0.0"},
        {"#0.0####", 2.1183, "2.1183"},
        {"#0.0#", 0.72, "0.72"},
        {"#0.0#", 4.0, "4.0"},
        {"#0.0#", 1.125, "1.13"},
        {"#0.0#", 1.5246, "1.52"},
        {"#0.###", 0.6, "0.6"},
        {"#0.###", 1.0, "1."},
        {"#0.###", 0.0625, "0.063"},
        {"#,##0.0#", 25.0, "25.0"},
        {"#,##0.0#", 1234.567, "1,234.57"},
        {"#,##0.0#", 0.05, "0.05"},
        {"#,##0.0", 1082.46, "1,082.5"},
        {"#,##0.0", 25.0, "25.0"},
        {"#,##0.0", 0.05, "0.1"},
        {"#,##0.00", 1234.5, "1,234.50"},
        {"#,##0.00", 0.004, "0.00"},
        {"#,##0.00", 48.0975, "48.10"},
        {"#,##0.00", 0.125, "0.13"},
        {"##0.0", 80.0, "80.0"},
        {"##0.0", 0.5, "0.5"},
        {"##0.0", 72.45, "72.5"},
        {"0.##", 101.49, "101.49"},
        {"0.##", 81.192, "81.19"},
        {"0.##", 0.5, "0.5"},
        {"0.##", 300.0, "300."},
        {"#,##0.##", 1.25, "1.25"},
        {"#,##0.##", 1.5, "1.5"},
        {"#,##0.##", 2.0, "2."},
        {"#,##0.##", 1234.5, "1,234.5"},
        // Single values whose exact decimal ends on a tie at the seventh digit: away from zero.
        {"#,###.0#", 80756.625f, "80,756.63"},
        {"#,##0.00", 24616.125f, "24,616.13"},
        {"#,##0.00", -24616.125f, "-24,616.13"},
    };
    return table;
}

void ExpectTable(const std::vector<FormatCase>& table)
{
    for (const FormatCase& c : table) {
        SCOPED_TRACE(std::string("Format(") + CStr(c.value).toStdString() + ", \"" + c.pattern + "\")");
        Variant out = Format(c.value, QString::fromLatin1(c.pattern));
        ASSERT_TRUE(out.isString());
        EXPECT_EQ(out.rawString(), QString::fromLatin1(c.expected));
    }
}

int FractionPlaces(const char* pattern)
{
    const char* point = std::strchr(pattern, '.');
    return point ? static_cast<int>(std::strlen(point + 1)) : 0;
}

} // namespace

TEST(Format, EveryPatternWithItsExamples)
{
    ExpectTable(AcceptanceTable());
}

// Every formatted number reads back through CDbl as the value rounded to the pattern's places
// ("1,234.57", ".73" and "3." are numbers); only the bare "." of a zero is no number.
TEST(Format, OutputReadsBackAsTheRoundedValue)
{
    for (const FormatCase& c : AcceptanceTable()) {
        SCOPED_TRACE(c.expected);
        QString text = QString::fromLatin1(c.expected);
        if (text == QLatin1String(".")) {
            EXPECT_FALSE(IsNumeric(text));
            continue;
        }
        double tolerance = 0.5 * std::pow(10.0, -FractionPlaces(c.pattern)) + 1e-9;
        EXPECT_NEAR(CDbl(text), CDbl(c.value), tolerance);
    }
}

TEST(Format, HalvesNegativesAndCarries)
{
    ExpectTable({
        {"0.00", 2.675, "2.68"},          // binary 2.67499999... rounds up on its decimal text
        {"0.00", 1.005f, "1.01"},         // Single: 7-digit text "1.005"
        {"#.###", 0.4135, ".414"},        // binary 0.41349999...: 15-digit text "0.4135"
        {"0.000", 0.0625f, "0.063"},      // exact binary halves of a Single
        {"#,###.0#", 0.125f, ".13"},
        {"0.00", 0.125f, "0.13"},
        {"0.0", 0.05, "0.1"},
        {"0.00", -0.125, "-0.13"},        // half away from zero on the negative side too
        {"#,###.0#", -1234.5678, "-1,234.57"},
        {"#.##", -3.0, "-3."},
        {"##.0", -71.25, "-71.3"},
        {"0.00", 9.995, "10.00"},         // carry into a new integer digit
        {"00.#", 99.96, "100."},
        {"#,##0.0", 999.95, "1,000.0"},
        {"#.###", 0.9995, "1."},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0", 1234567.5, "1,234,568"},
        {"0", 2.5, "3"},                  // Format rounds halves away from zero, CLng to even
        {"#,##0.00", 1e15, "1,000,000,000,000,000.00"},
    });
}

TEST(Format, KindsOfInput)
{
    ExpectTable({
        {"#,##0", static_cast<int32_t>(1234567), "1,234,567"},
        {"00.#", static_cast<int16_t>(7), "07."},
        {"0.00", true, "-1.00"},
        {"0.00", false, "0.00"},
        {"#,###.0#", "0.77", ".77"},      // a numeric text is formatted as its number
        {"#,##0.0", "1,082.46", "1,082.5"},
        {"0.00", " 12.5 ", "12.50"},
        {"0.00", "abc", "abc"},           // any other text is left as it is
        {"0.00", "not found", "not found"},
        {"#.##", 243.04f, "243.04"},
    });
}

TEST(Format, NullStaysNullAndEmptyTextStaysEmpty)
{
    EXPECT_TRUE(Format(Variant(Null), QStringLiteral("0.00")).isNull());
    EXPECT_TRUE(Format(Variant(Null), QStringLiteral("mmmm d, yyyy")).isNull());
    EXPECT_EQ(Format(Variant(""), QStringLiteral("#,###.0#")).rawString(), QString());
    EXPECT_EQ(FormatText(Variant(Null), QStringLiteral("0.00")), QString());
    EXPECT_EQ(FormatText(Variant(12.345), QStringLiteral("0.00")), QStringLiteral("12.35"));
    // Null put into a text raises 94; Format itself does not.
    EXPECT_TRUE(RaisesError(94, [] { CStr(Format(Variant(Null), QStringLiteral("0.00"))); }));
}

// The rounding traps of the diet calculation: the formatted text is read back as the new value.
TEST(Format, DietCalculationRoundTrips)
{
    // One item, AE 50 %, GE 0.5, proportion 0.5, all Single: S = 0.125 exactly, MEavg ".13" = 0.13.
    const float s = ToSingle(ToSingle(ToSingle(50.0f * 0.01f) * 0.5f) * 0.5f);
    EXPECT_EQ(s, 0.125f);
    EXPECT_EQ(FormatText(s, QStringLiteral("#,###.0#")), QStringLiteral(".13"));
    EXPECT_EQ(CSng(Format(s, QStringLiteral("#,###.0#"))), 0.13f);
    EXPECT_EQ(CSng(Format(0.125, QStringLiteral("#,###.0#"))), 0.13f);
    EXPECT_EQ(Format(1.0 / 16, QStringLiteral("#.000")).rawString(), QStringLiteral(".063"));
    EXPECT_EQ(Format(15.0 / 16, QStringLiteral("#.000")).rawString(), QStringLiteral(".938"));
    EXPECT_EQ(CSng(Format(1234.5678, QStringLiteral("#,###.0#"))), 1234.57f);
    EXPECT_EQ(Format(100.004 / 0.5, QStringLiteral("#,###.0#")).rawString(), QStringLiteral("200.01"));
    EXPECT_EQ(CDbl(Format(1082.46, QStringLiteral("#,##0.0"))), 1082.5);
}

TEST(Format, DatePatterns)
{
    const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 7, 9));
    const QDateTime dateOnly(QDate(2024, 3, 5), QTime(0, 0));
    const struct {
        QDateTime value;
        const char* pattern;
        const char* expected;
    } table[] = {
        {afternoon, "mmmm d, yyyy", "March 5, 2024"},
        {afternoon, "dd-mmm-yyyy", "05-Mar-2024"},
        {afternoon, "d-mmm-yyyy", "5-Mar-2024"},
        {afternoon, "General Date", "3/5/2024 2:07:09 PM"},
        {afternoon, "Short Date", "3/5/2024"},
        {dateOnly, "General Date", "3/5/2024"},
        {QDateTime(QDate(2023, 12, 25), QTime(0, 0)), "mmmm d, yyyy", "December 25, 2023"},
        {QDateTime(QDate(2023, 12, 25), QTime(0, 0)), "dd-mmm-yyyy", "25-Dec-2023"},
        {afternoon, "hh:nn:ss", "14:07:09"},
        {afternoon, "h:mm", "14:07"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FormatText(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected));
    }
    // A date read from the database as ISO text formats like the date itself.
    EXPECT_EQ(FormatText("2024-03-05", QStringLiteral("mmmm d, yyyy")), QStringLiteral("March 5, 2024"));
}

// Number texts go into SQL and files: "." and "," whatever the user's locale says.
TEST(Format, IndependentOfTheLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // when installed: "," as the C decimal point
    EXPECT_EQ(CStr(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(CStr(0.5f), QStringLiteral("0.5"));
    EXPECT_EQ(FormatText(1234.5678, QStringLiteral("#,###.0#")), QStringLiteral("1,234.57"));
    EXPECT_EQ(CDbl("1,234.57"), 1234.57);
    EXPECT_EQ(Val(QStringLiteral("2.5")), 2.5);
    EXPECT_EQ(FormatText(QDate(2024, 3, 5), QStringLiteral("mmmm d, yyyy")), QStringLiteral("March 5, 2024"));
    std::setlocale(LC_ALL, previousC.c_str());
    QLocale::setDefault(previous);
}
