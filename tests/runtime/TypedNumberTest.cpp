// Numbers as a user types them: "." is the decimal point, "," only groups thousands in its place.
// The runtime's own conversions drop every comma ("1,5" is 15), which is right for stored values
// and wrong for what a person types.
#include "platform/runtime/TypedNumber.h"
#include "platform/runtime/Variant.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct TypedCase {
    const char* text;
    std::optional<double> value;   // nothing: no number
};

TEST(TypedNumberTest, ReadsDecimalPointAndThousandsGroupsOnly)
{
    const TypedCase cases[] = {
        // the texts users type
        {"1,5", std::nullopt},
        {"0,5", std::nullopt},
        {"2,5", std::nullopt},
        {"1,000", 1000.0},
        {"12,000", 12000.0},
        {"1,234.5", 1234.5},
        {"1,234,567.25", 1234567.25},
        {"1.5", 1.5},
        {"1e3", 1000.0},
        {"2.5E-4", 0.00025},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-1", -1.0},
        {"12.5", 12.5},
        {" 7 ", 7.0},
        {"+3", 3.0},
        {".5", 0.5},
        {"5.", 5.0},
        // commas out of place
        {"1234,567", std::nullopt},
        {"1,23", std::nullopt},
        {"1,2345", std::nullopt},
        {",5", std::nullopt},
        {"1,", std::nullopt},
        {"1,,000", std::nullopt},
        {"0,239", std::nullopt},
        {"0,500", std::nullopt},
        {"-0,5", std::nullopt},
        {"01,000", std::nullopt},
        {"1.000,5", std::nullopt},
        {"0.5,0", std::nullopt},
        // not numbers at all
        {"7x5", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"$5", std::nullopt},
        {"1e", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1 000", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
        {"&H10", std::nullopt},
    };
    for (const TypedCase& c : cases) {
        const std::optional<double> got = vb::TypedNumber(QString::fromUtf8(c.text));
        ASSERT_EQ(got.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (c.value) {
            EXPECT_DOUBLE_EQ(*got, *c.value) << '"' << c.text << '"';
        }
    }
}

// The stored-value conversions are not changed by it: CDbl keeps the original's comma rule.
TEST(TypedNumberTest, StoredValueConversionsKeepTheirRules)
{
    EXPECT_DOUBLE_EQ(vb::CDbl(vb::Variant(QStringLiteral("1,5"))), 15.0);
    EXPECT_TRUE(vb::IsNumeric(vb::Variant(QStringLiteral("0,5"))));
    EXPECT_FALSE(vb::TypedNumber(QStringLiteral("0,5")).has_value());
}

} // namespace
