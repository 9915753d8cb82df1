// Operators of the language: Null propagation, Empty as 0 or "", "&", comparisons between text
// and numbers, and the division errors IEEE arithmetic would hide.
#include "RuntimeTestSupport.h"
#include "platform/runtime/Variant.h"

#include <limits>

using namespace vb;

namespace {

// A single Null operand shared by the tests. The arithmetic and comparison operators return Null
// when either side is Null, while Cat treats it as empty text.
const Variant kNull(Null);

} // namespace

TEST(Operators, NullPropagatesThroughArithmeticAndComparison)
{
    // Comparisons belong in this list too: Eq, Ne, Lt and Gt give Null instead of False when a
    // side is Null, and IsTrue then reads that Null as not true.
    for (auto op : {Add, Sub, Mul, Div, Eq, Ne, Lt, Gt}) {
        EXPECT_TRUE(op(kNull, 1).isNull());
        EXPECT_TRUE(op(1, kNull).isNull());
        EXPECT_TRUE(op(kNull, kNull).isNull());
    }
    EXPECT_FALSE(IsTrue(Eq(kNull, kNull)));  // an If on Null takes the Else branch
    // Ne with a Null side is not true either, so neither Eq nor Ne can detect a Null; only isNull
    // can.
    EXPECT_FALSE(IsTrue(Ne(kNull, 1)));
}

TEST(Operators, Concatenation)
{
    EXPECT_EQ(Cat(kNull, "x").rawString(), QStringLiteral("x"));
    EXPECT_EQ(Cat("x", kNull).rawString(), QStringLiteral("x"));
    // The result stays Null only when both sides are Null. A single Null side, like Empty, acts as
    // empty text.
    EXPECT_TRUE(Cat(kNull, kNull).isNull());
    EXPECT_EQ(Cat(Variant(), "x").rawString(), QStringLiteral("x"));
    EXPECT_EQ(Cat("Record: ", 3).rawString(), QStringLiteral("Record: 3"));
    // A Single is formatted from its float value, so 12.35f prints as 12.35 rather than as its
    // longer double expansion.
    EXPECT_EQ(Cat(12.35f, "*").rawString(), QStringLiteral("12.35*"));
    // 0.1 + 0.2 is a double just above 0.3, and the text conversion rounds it to 0.3 instead of
    // printing every significant digit.
    EXPECT_EQ(Cat(0.1 + 0.2, "").rawString(), QStringLiteral("0.3"));
    EXPECT_EQ(Cat(true, "").rawString(), QStringLiteral("True"));
    // Booleans become True, and dates take month/day/year order without leading zeros.
    EXPECT_EQ(Cat(QDate(2024, 3, 5), "").rawString(), QStringLiteral("3/5/2024"));
}

TEST(Operators, EmptyEqualsZeroAndEmptyText)
{
    // Empty compares equal to both 0 and "", and in Add it counts as 0.
    EXPECT_TRUE(IsTrue(Eq(Variant(), 0)));
    EXPECT_TRUE(IsTrue(Eq(Variant(), "")));
    EXPECT_TRUE(IsTrue(Ne(Variant(), 6)));  // a failed lookup is not the code 6
    EXPECT_EQ(Add(Variant(), 5).toLong(), 5);
}

TEST(Operators, TextAgainstNumbers)
{
    // A text against a number is compared as a number once the text parses, so leading blanks and
    // a trailing .0 still give 2.
    EXPECT_TRUE(IsTrue(Eq("2", 2)));
    EXPECT_TRUE(IsTrue(Eq(" 2.0", 2)));
    EXPECT_TRUE(IsTrue(Lt(3, "12")));       // compared as numbers, not as texts
    EXPECT_TRUE(IsTrue(Gt("12", 3)));
    // A text that does not parse as a number raises 13 instead of comparing unequal or being
    // ordered.
    EXPECT_TRUE(RaisesError(13, [] { Eq("not found", 6); }));
    EXPECT_TRUE(RaisesError(13, [] { Lt(6, "abc"); }));
}

TEST(Operators, TextComparesBinary)
{
    EXPECT_TRUE(IsTrue(Ne("Open", "open")));
    EXPECT_TRUE(IsTrue(Eq("PEV", "PEV")));
    EXPECT_TRUE(IsTrue(Lt("B", "a")));      // upper case sorts before lower case
    // As two texts, "3" is not below "12" because the character 3 sorts after the character 1,
    // which is the opposite of the text-against-number case.
    EXPECT_TRUE(IsTrue(Lt("3", "12")) == false);
    EXPECT_TRUE(IsTrue(Gt("3", "12")));     // two texts compare as texts
}

TEST(Operators, ResultKinds)
{
    EXPECT_EQ(Add(static_cast<int16_t>(2), static_cast<int16_t>(3)).type(), VarType::Integer);
    // 32767 + 1 leaves the 16-bit range, so the result is widened to a Long holding 32768 instead
    // of wrapping.
    Variant widened = Add(static_cast<int16_t>(32767), static_cast<int16_t>(1));
    EXPECT_EQ(widened.type(), VarType::Long);
    EXPECT_EQ(widened.toLong(), 32768);
    // -16384 + -16384 = -32768, which is exactly the lowest 16-bit value, so no widening happens
    // at the low edge.
    Variant lowest = Add(static_cast<int16_t>(-16384), static_cast<int16_t>(-16384));
    EXPECT_EQ(lowest.type(), VarType::Integer);   // the smallest Integer still fits
    EXPECT_EQ(lowest.toLong(), -32768);
    // 2147483647 * 2 = 4294967294 exceeds the 32-bit range as well, so the result moves to Double.
    Variant beyondLong = Mul(2147483647, 2);
    EXPECT_EQ(beyondLong.type(), VarType::Double);
    EXPECT_EQ(beyondLong.toDouble(), 4294967294.0);
    // Single with Single stays Single, but a Single with a whole number gives Double.
    EXPECT_EQ(Mul(1.5f, 2.0f).type(), VarType::Single);
    EXPECT_EQ(Add(1.5f, 1).type(), VarType::Double);
    // Division of two whole numbers still yields a Double (1/4 = 0.25), while two Singles divide
    // to a Single.
    EXPECT_EQ(Div(1, 4).type(), VarType::Double);
    EXPECT_EQ(Div(1, 4).toDouble(), 0.25);
    EXPECT_EQ(Div(1.0f, 4.0f).type(), VarType::Single);
    // Add on two texts concatenates, but text plus a number converts the text and adds, so "2" + 3
    // is 5.
    EXPECT_EQ(Add("a", "b").rawString(), QStringLiteral("ab"));
    EXPECT_EQ(Add("2", 3).toDouble(), 5.0);
    // Date minus date gives a day count (4), and adding 2 days to the 28th of February in a leap
    // year lands on the 1st of March.
    EXPECT_EQ(Sub(QDate(2024, 3, 5), QDate(2024, 3, 1)).toDouble(), 4.0);
    EXPECT_EQ(Add(QDate(2024, 2, 28), 2).toDate(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
}

TEST(Operators, DivisionAndOverflowErrors)
{
    // Division by zero raises 11 where IEEE arithmetic would give an infinity, for both whole and
    // floating operands.
    EXPECT_TRUE(RaisesError(11, [] { Div(1, 0); }));
    EXPECT_TRUE(RaisesError(11, [] { Div(-2.5, 0.0); }));
    // 0/0 raises 6 rather than 11 where IEEE would give NaN. A finite product past the double
    // range, such as 1e308 * 10, also raises 6.
    EXPECT_TRUE(RaisesError(6, [] { Div(0, 0); }));
    EXPECT_TRUE(RaisesError(6, [] { Mul(1e308, 10.0); }));
    // Adding a non-numeric text to a number raises 13, unlike Add of two texts, which
    // concatenates.
    EXPECT_TRUE(RaisesError(13, [] { Add(1, "abc"); }));
}

TEST(Operators, TruthOfConditions)
{
    EXPECT_FALSE(IsTrue(kNull));
    // Empty, like Null, is not true. Any nonzero number is true whatever its sign, and 0.0 is
    // false.
    EXPECT_FALSE(IsTrue(Variant()));
    EXPECT_TRUE(IsTrue(2));
    EXPECT_TRUE(IsTrue(-1));
    EXPECT_FALSE(IsTrue(0.0));
    // Texts are read as Boolean words or as numbers: "True" is true and "0" is false, while other
    // text raises 13.
    EXPECT_TRUE(IsTrue("True"));
    EXPECT_FALSE(IsTrue("0"));
    EXPECT_TRUE(RaisesError(13, [] { IsTrue("abc"); }));
}

TEST(Math, DomainErrors)
{
    // Log of zero or a negative, the root of a negative, a negative base with a fractional power
    // and zero to a negative power all raise 5 instead of giving NaN or an infinity.
    EXPECT_TRUE(RaisesError(5, [] { Log(0); }));
    EXPECT_TRUE(RaisesError(5, [] { Log(-1); }));
    EXPECT_TRUE(RaisesError(5, [] { Sqr(-1); }));
    EXPECT_TRUE(RaisesError(5, [] { Pow(-8, 1.0 / 3); }));
    EXPECT_TRUE(RaisesError(5, [] { Pow(0, -1); }));
    // Results past the range raise 6: 10^400 exceeds a double, and 1e39 or an infinity exceeds a
    // float when narrowed by ToSingle.
    EXPECT_TRUE(RaisesError(6, [] { Pow(10, 400); }));
    EXPECT_TRUE(RaisesError(6, [] { ToSingle(1e39); }));
    EXPECT_TRUE(RaisesError(6, [] { ToSingle(std::numeric_limits<double>::infinity()); }));
    EXPECT_DOUBLE_EQ(Log(100) / Log(10), 2.0);
    EXPECT_EQ(Sqr(6.25), 2.5);
    // A negative base with a whole exponent is allowed: (-2)^3 = -8.
    EXPECT_EQ(Pow(-2, 3), -8.0);
    EXPECT_DOUBLE_EQ(Pow(8, 1.0 / 3), 2.0);
    EXPECT_EQ(ToSingle(0.1), 0.1f);
    // A double at the largest float value converts without raising.
    EXPECT_EQ(ToSingle(3.4028235e38), std::numeric_limits<float>::max());
    // Int rounds down toward minus infinity (-2.5 gives -3), while Fix drops the fraction toward
    // zero (-2.5 gives -2).
    EXPECT_EQ(Int(-2.5), -3.0);
    EXPECT_EQ(Int(3.9), 3.0);
    EXPECT_EQ(Fix(-2.5), -2.0);
}
