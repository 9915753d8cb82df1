// Conversions of the Variant: number texts (CStr of Single and Double), text to number (CDbl
// grammar, Val), rounding to integers, and the errors 6, 13 and 94.
#include "RuntimeTestSupport.h"
#include "platform/runtime/Variant.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace vb;

// Each float is checked through both SingleText and CStr, so a float Variant must take the
// seven-digit path. 277.06854f keeps seven digits as "277.0685" because the eighth digit is 4.
// 1234567 still fits in seven digits and prints plainly, while 1e7 would need eight and switches
// to the "1E+07" exponent form.
TEST(Conversion, SingleTextHasSevenSignificantDigits)
{
    const std::vector<std::pair<float, const char*>> table = {
        {243.04f, "243.04"}, {277.06854f, "277.0685"}, {0.1f, "0.1"},      {12.35f, "12.35"},
        {24.35700226f, "24.357"}, {100.0f, "100"},     {-0.5f, "-0.5"},     {0.681f, "0.681"},
        {0.0f, "0"},         {1234567.0f, "1234567"},  {0.0001f, "0.0001"}, {1e7f, "1E+07"},
        // Exact ties at the seventh digit round away from zero, as the original does.
        {775.53125f, "775.5313"}, {-775.53125f, "-775.5313"}, {80756.625f, "80756.63"},
    };
    for (const auto& [value, expected] : table) {
        EXPECT_EQ(SingleText(value), QString::fromLatin1(expected));
        EXPECT_EQ(CStr(value), QString::fromLatin1(expected));
    }
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 is slightly above 0.3 in binary, but
// rounding at the fifteenth digit gives "0.3". 1e15 needs sixteen digits and so prints as "1E+15".
// Small values switch to exponent form between 0.0001, which prints plainly, and 0.00001, which
// prints as "1E-05".
TEST(Conversion, DoubleTextHasFifteenSignificantDigits)
{
    const std::vector<std::pair<double, const char*>> table = {
        {0.1 + 0.2, "0.3"},   {1.0 / 3, "0.333333333333333"}, {80.0, "80"},       {2.0, "2"},
        {0.05, "0.05"},       {-1.5, "-1.5"},  {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},      {0.0001, "0.0001"},             {0.00001, "1E-05"}, {-2.5e-7, "-2.5E-07"},
        {1234.5678, "1234.5678"}, // never grouped
        // An exact tie at the fifteenth digit rounds away from zero; one just below it does not.
        {747.1300048828125, "747.130004882813"}, {-747.1300048828125, "-747.130004882813"},
        {747.1300048828124, "747.130004882812"},
    };
    for (const auto& [value, expected] : table) {
        EXPECT_EQ(DoubleText(value), QString::fromLatin1(expected));
        EXPECT_EQ(CStr(value), QString::fromLatin1(expected));
    }
}

TEST(Conversion, CStrOfOtherKinds)
{
    // An Empty Variant converts to an empty string without error, unlike Null two checks below.
    EXPECT_EQ(CStr(Variant()), QString());
    EXPECT_EQ(CStr(static_cast<int16_t>(-12)), QStringLiteral("-12"));
    EXPECT_EQ(CStr(static_cast<int32_t>(2)), QStringLiteral("2"));  // keys print as "2", never "2.0"
    EXPECT_EQ(CStr(true), QStringLiteral("True"));
    EXPECT_EQ(CStr(false), QStringLiteral("False"));
    // Dates print month first, with no zero padding on month or day.
    EXPECT_EQ(CStr(QDate(2024, 3, 5)), QStringLiteral("3/5/2024"));
    EXPECT_TRUE(RaisesError(94, [] { CStr(Variant(Null)); }));
    // text() gives an empty string for Null, so it is the path that does not raise, where CStr
    // raises 94.
    EXPECT_EQ(Variant(Null).text(), QString());
    EXPECT_EQ(Variant(static_cast<int64_t>(7)).type(), VarType::Long);
    // A 64-bit value becomes Long only when it fits in 32 bits; 2 to the 40th does not and becomes
    // Double.
    EXPECT_EQ(Variant(static_cast<int64_t>(1) << 40).type(), VarType::Double);
    EXPECT_EQ(Variant(12LL).type(), VarType::Long);  // SQLite's 64-bit integers
    EXPECT_EQ(CStr(Variant(12LL)), QStringLiteral("12"));
}

TEST(Conversion, SingleIsStoredAsItsSevenDigitText)
{
    EXPECT_EQ(SingleToStored(12.35f), 12.35);
    EXPECT_EQ(SingleToStored(0.681f), 0.681);
    EXPECT_EQ(SingleToStored(243.04f), 243.04);
    EXPECT_EQ(SingleToStored(-0.1f), -0.1);
    // 277.06854f has the text "277.0685", so the stored double is 277.0685, and narrowing it back
    // gives 277.0685f.
    EXPECT_EQ(static_cast<float>(SingleToStored(277.06854f)), 277.0685f);
}

// Texts are read with the CDbl grammar before rounding, so " 2,500 " gives 2500. True converts to
// -1 and Empty to 0. -2147483648.5 rounds to even -2147483648, which is exactly the Long minimum
// and so raises no error.
TEST(Conversion, WholeNumbersRoundHalfToEven)
{
    const std::vector<std::pair<Variant, int32_t>> table = {
        {2.5, 2},    {3.5, 4},       {-2.5, -2},         {-3.5, -4},      {2.4999, 2},
        {2.6, 3},    {"12.6", 13},   {" 2,500 ", 2500},  {"1e3", 1000},   {true, -1},
        {Variant(), 0}, {0.5f, 0},   {1.5f, 2},          {-2147483648.5, -2147483647 - 1},
        {2147483647.0, 2147483647}, {-2147483648.0, -2147483647 - 1},
    };
    for (const auto& [value, expected] : table) {
        // Labels each failing row with the input's text.
        SCOPED_TRACE(value.text().toStdString());
        EXPECT_EQ(CLng(value), expected);
    }
    // CInt also rounds to even: 32766.5 becomes 32766.
    EXPECT_EQ(CInt(32766.5), 32766);
    EXPECT_EQ(CInt(true), -1);
    EXPECT_EQ(CInt(-32768), -32768);
    // -0.5 rounds to even 0.
    EXPECT_EQ(Int32Round(-0.5), 0);
}

TEST(Conversion, WholeNumberErrors)
{
    // Any text CDbl rejects, including the empty text, raises 13, while Null raises 94.
    EXPECT_TRUE(RaisesError(13, [] { CLng("abc"); }));
    EXPECT_TRUE(RaisesError(13, [] { CLng("not found"); }));
    EXPECT_TRUE(RaisesError(13, [] { CLng(""); }));
    EXPECT_TRUE(RaisesError(94, [] { CLng(Variant(Null)); }));
    EXPECT_TRUE(RaisesError(6, [] { CLng(2147483648.0); }));
    EXPECT_TRUE(RaisesError(6, [] { CLng(2147483647.5); }));  // rounds to even: 2147483648
    EXPECT_TRUE(RaisesError(6, [] { CLng(std::nan("")); }));
    // 32767.5 rounds to even 32768, one past the Integer maximum, so the range check runs after
    // rounding.
    EXPECT_TRUE(RaisesError(6, [] { CInt(32767.5); }));
    EXPECT_TRUE(RaisesError(6, [] { CInt(40000); }));
    EXPECT_TRUE(RaisesError(94, [] { CInt(Variant(Null)); }));
}

// The CDbl grammar: blanks trimmed, sign, "," grouping, one ".", exponent; it reads back every
// text Format writes.
TEST(Conversion, TextToNumberGrammar)
{
    // A trailing "3." and a leading ".73" are both accepted. "1e-400" underflows quietly to 0,
    // whereas "1e400" overflows and raises 6.
    const std::vector<std::pair<const char*, double>> numbers = {
        {"1,234.57", 1234.57}, {".73", 0.73}, {"3.", 3.0},    {" 12.5 ", 12.5}, {"-0.5", -0.5},
        {"+2", 2.0},           {"1e2", 100.0}, {"1.5E-3", 0.0015}, {"-.5", -0.5}, {"1,082.5", 1082.5},
        {"1,000,000", 1e6},    {"0", 0.0},    {"1e-400", 0.0},
    };
    for (const auto& [text, expected] : numbers) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CDbl(text), expected);
        // IsNumeric must agree with CDbl: true exactly for the texts CDbl accepts.
        EXPECT_TRUE(IsNumeric(text));
    }
    // "," counts as grouping only after a digit, so ",5" fails. Inner blanks, unit suffixes, a
    // currency sign and an exponent marker without digits all reject the whole text.
    const char* notNumbers[] = {"abc", "", "   ", ".", "1.2.3", ",5", "1 2", "2.5 g", "1e", "e5",
                                "-", "not found", "12abc", "$5", "1e+"};
    for (const char* text : notNumbers) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(RaisesError(13, [&] { CDbl(text); }));
        // CSng uses the same grammar and the same error 13.
        EXPECT_TRUE(RaisesError(13, [&] { CSng(text); }));
        EXPECT_FALSE(IsNumeric(text));
    }
}

TEST(Conversion, SingleFromTextAndRange)
{
    EXPECT_EQ(CSng("1,234.57"), 1234.57f);
    EXPECT_EQ(CSng(".77"), 0.77f);
    EXPECT_EQ(CSng("0.1"), 0.1f);
    EXPECT_EQ(CSng(0.1), 0.1f);
    // 1e39 is beyond the float range, so CSng raises 6 whether it gets a double or a text.
    EXPECT_TRUE(RaisesError(6, [] { CSng(1e39); }));
    EXPECT_TRUE(RaisesError(6, [] { CSng("1e39"); }));
    EXPECT_TRUE(RaisesError(6, [] { CDbl("1e400"); }));
    EXPECT_TRUE(RaisesError(94, [] { CSng(Variant(Null)); }));
    EXPECT_TRUE(RaisesError(94, [] { CDbl(Variant(Null)); }));
    // "1e400" fits the grammar but IsNumeric still says false, because CDbl would overflow.
    EXPECT_FALSE(IsNumeric("1e400"));
}

TEST(Conversion, IsNumericOfOtherKinds)
{
    EXPECT_FALSE(IsNumeric(Variant(Null)));
    // Null is not numeric, but Empty is. IsNull and IsEmpty tell Empty apart from "".
    EXPECT_TRUE(IsNumeric(Variant()));     // CDbl(Empty) is 0
    EXPECT_TRUE(IsNumeric(5));
    EXPECT_TRUE(IsNumeric(true));
    EXPECT_FALSE(IsNull(Variant()));
    EXPECT_FALSE(IsNull(""));
    EXPECT_TRUE(IsNull(Variant(Null)));
    EXPECT_TRUE(IsEmpty(Variant()));
    EXPECT_FALSE(IsEmpty(""));
}

TEST(Conversion, BooleanFromValues)
{
    // "True" and "false" are matched without regard to case. Numeric texts count by value, so "0"
    // is False and "2" is True.
    EXPECT_TRUE(CBool("True"));
    EXPECT_FALSE(CBool("false"));
    EXPECT_FALSE(CBool("0"));
    EXPECT_TRUE(CBool("2"));
    // Values are not rounded first: 0.5 is nonzero and therefore True.
    EXPECT_TRUE(CBool(0.5));
    EXPECT_TRUE(CBool(-1));
    EXPECT_FALSE(CBool(Variant()));
    EXPECT_TRUE(RaisesError(13, [] { CBool("not found"); }));
    EXPECT_TRUE(RaisesError(94, [] { CBool(Variant(Null)); }));
}

TEST(Conversion, ValReadsTheLeadingNumber)
{
    // Val reads as far as the text can go on as a number and returns 0 when nothing is read.
    // Blanks are skipped even inside the number, so "7 5" gives 75 and "- 3" gives -3. A comma
    // ends the number, so "1,5" gives 1. "&H" and "&O" prefixes are read in hex and octal, and
    // "&HFFFF" yields -1. "d" works as an exponent marker, and a bare "e" adds nothing.
    const std::vector<std::pair<const char*, double>> table = {
        {"2.5 g", 2.5}, {"1,5", 1.0},   {"abc", 0.0},   {"", 0.0},     {".5", 0.5},
        {"-10", -10.0}, {"1e2", 100.0}, {"75abc", 75.0}, {"7 5", 75.0}, {" \t\n12", 12.0},
        {"&H10", 16.0}, {"&O10", 8.0},  {"&HFFFF", -1.0}, {"1d2", 100.0}, {"1e", 1.0},
        {"3.9", 3.9},   {"- 3", -3.0},  {"1.2.3", 1.2}, {"1e999", 0.0},
    };
    for (const auto& [text, expected] : table) {
        SCOPED_TRACE(text);
        // This row's expected value is not used, since Val raises overflow 6 instead of returning
        // a number.
        if (std::string(text) == "1e999")
            EXPECT_TRUE(RaisesError(6, [&] { Val(QString::fromLatin1(text)); }));
        else
            EXPECT_EQ(Val(QString::fromLatin1(text)), expected);
    }
}

TEST(Conversion, StrWritesALeadingBlankForNonNegatives)
{
    // Non-negative numbers get a leading blank where a minus sign would go. A numeric text is
    // converted first, and a non-numeric text raises 13.
    EXPECT_EQ(Str(12), QStringLiteral(" 12"));
    EXPECT_EQ(Str(-3), QStringLiteral("-3"));
    EXPECT_EQ(Str(0), QStringLiteral(" 0"));
    EXPECT_EQ(Str(1.5), QStringLiteral(" 1.5"));
    EXPECT_EQ(Str("12"), QStringLiteral(" 12"));
    EXPECT_EQ(Str(true), QStringLiteral("True"));   // a Boolean has no leading blank
    EXPECT_EQ(Str(false), QStringLiteral("False"));
    // The one caption built with Str: two blanks before the count.
    EXPECT_EQ(Cat(Cat(Cat("Record: ", 3), " of "), Str(12)).rawString(), QStringLiteral("Record: 3 of  12"));
    EXPECT_TRUE(RaisesError(13, [] { Str("abc"); }));
}

TEST(Conversion, DatesFromTextAndSerials)
{
    const QDateTime march5(QDate(2024, 3, 5), QTime(0, 0));
    // CDate accepts ISO text with or without a time, month-first text with a 12-hour time, and a
    // spelled-out month name.
    EXPECT_EQ(CDate("2024-03-05"), march5);
    EXPECT_EQ(CDate("2024-03-05 14:07:09"), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(CDate("3/5/2024 2:07:09 PM"), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(CDate("3/5/2024"), march5);
    EXPECT_EQ(CDate("March 5, 2024"), march5);
    // CDbl of a date gives its serial day number, and the fraction is the time of day, so adding
    // .5 lands on 12:00.
    EXPECT_EQ(CDbl(march5), 45356.0);
    EXPECT_EQ(CDate(45356.5), QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    EXPECT_TRUE(RaisesError(13, [] { CDate("abc"); }));
    EXPECT_TRUE(RaisesError(94, [] { CDate(Variant(Null)); }));
}
