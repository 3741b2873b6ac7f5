/*
 * Checks how decimal text becomes whole numbers. parseRoundedInteger is held to exact decimal
 * rounding, with ties going to the even neighbour. toSectorExtent is expected to round the same
 * way but to answer every text with a value from 1 to 100, while toCampaignTechLevel answers
 * unusable text with nullopt.
 */
#include "core/number_parse.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvandel {
namespace {

TEST(NumberParse, ExtentRule)
{
    struct Case {
        const char* text;
        int extent;
    };
    // Text that is not a number gives 1, the same as numbers below the range. Spaces around a
    // number are accepted, but a tab is not: "\t5" gives 1, not 5. "5e-1" is 0.5, which rounds to
    // 0 and is then raised to 1.
    const Case cases[] = {
        { "10", 10 },   { "0", 1 },     { "-5", 1 },   { "250", 100 }, { "abc", 1 },
        { "", 1 },      { "7.5", 8 },   { "4.5", 4 },  { "2.5", 2 },   { "3.5", 4 },
        { " 12 ", 12 }, { "+7", 7 },    { "12.", 12 }, { ".5", 1 },    { "1e2", 100 },
        { "9e9", 100 }, { "-9e9", 1 },  { "1e", 1 },   { ".", 1 },     { "1 2", 1 },
        { "0x10", 1 },  { "1,000", 1 }, { "inf", 1 },  { "nan", 1 },   { "5e-1", 1 },
        { "15E-1", 2 }, { "99.5", 100 }, { "1e999999999999", 100 }, { "\t5", 1 },
        { "- 5", 1 },   { "55.5000", 56 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(toSectorExtent(c.text), c.extent) << '"' << c.text << '"';
}

TEST(NumberParse, RoundsTheExactDecimalValueHalfToEven)
{
    EXPECT_EQ(parseRoundedInteger("2.5"), 2);
    // The excess over 2.5 is too small for a double to hold, so parsing through one would see a
    // tie and give 2.
    EXPECT_EQ(parseRoundedInteger("2.50000000000000001"), 3);
    EXPECT_EQ(parseRoundedInteger("-2.5"), -2);
    EXPECT_EQ(parseRoundedInteger("-3.5"), -4);
    EXPECT_EQ(parseRoundedInteger("0.5"), 0);
    EXPECT_EQ(parseRoundedInteger("1.5"), 2);
    EXPECT_EQ(parseRoundedInteger("25e-1"), 2);
    EXPECT_EQ(parseRoundedInteger("0.00001e5"), 1);
    EXPECT_EQ(parseRoundedInteger("0e99999"), 0);
    EXPECT_EQ(parseRoundedInteger("1e-99999"), 0);
    // Values out of range stop at the limits, and the lower limit is the negated maximum, not the
    // type's minimum.
    EXPECT_EQ(parseRoundedInteger("99999999999999999999999"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(parseRoundedInteger("-1e30"), -std::numeric_limits<std::int64_t>::max());
}

TEST(NumberParse, TechLevelMustBeNumericAndFitSixteenBits)
{
    EXPECT_EQ(toCampaignTechLevel("10"), 10);
    EXPECT_EQ(toCampaignTechLevel("-9"), -9);
    EXPECT_EQ(toCampaignTechLevel("7.5"), 8);
    EXPECT_EQ(toCampaignTechLevel("32767"), 32767);
    EXPECT_EQ(toCampaignTechLevel("-32768"), -32768);
    EXPECT_EQ(toCampaignTechLevel("32767.5"), std::nullopt); // rounds to 32768
    EXPECT_EQ(toCampaignTechLevel("32768"), std::nullopt);
    EXPECT_EQ(toCampaignTechLevel(""), std::nullopt);
    EXPECT_EQ(toCampaignTechLevel("ten"), std::nullopt);
    EXPECT_EQ(toCampaignTechLevel("  "), std::nullopt);
}

} // namespace
} // namespace orvandel
