#include "core/number_format.h"

#include <gtest/gtest.h>

#include "core/random.h"

#include <bit>
#include <clocale>
#include <cstdint>
#include <limits>
#include <locale>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orvandel {
namespace {

TEST(NumberFormat, FormatInteger)
{
    EXPECT_EQ(formatInteger(-3), "-3");
    EXPECT_EQ(formatInteger(0), "0");
    EXPECT_EQ(formatInteger(100), "100");
    EXPECT_EQ(formatInteger(123456), "123456");
}

TEST(NumberFormat, FormatSingleUsesSevenSignificantDigits)
{
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        { 0.8f, "0.8" },         { 0.3f, "0.3" },     { 16.0f, "16" },       { 2.5f, "2.5" },
        { 70.0f, "70" },         { 0.0001f, "0.0001" }, { 12345678.0f, "1.234568E+07" },
        { 0.00001f, "1E-05" },   { 0.0f, "0" },       { -0.0f, "0" },        { -1.5f, "-1.5" },
        { 1234567.0f, "1234567" }, { 1.0032f, "1.0032" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatSingle(c.value), c.text) << c.value;
}

TEST(NumberFormat, FormatDoubleUsesFifteenSignificantDigits)
{
    EXPECT_EQ(formatDouble(100.0 / 24), "4.16666666666667");
    EXPECT_EQ(formatDouble(250.0 / 24), "10.4166666666667");
    EXPECT_EQ(formatDouble(1.0 / 10), "0.1");
    EXPECT_EQ(formatDouble(0.3), "0.3");
    EXPECT_EQ(formatDouble(12.0), "12");
    EXPECT_EQ(formatDouble(1e15), "1E+15");
    EXPECT_EQ(formatDouble(0.00001), "1E-05");
}

TEST(NumberFormat, FormatGroupedRoundsTheDecimalTextAwayFromZero)
{
    EXPECT_EQ(formatGrouped(1.45f, 1), "1.5");     // stored as 1.4499999...
    EXPECT_EQ(formatGrouped(0.45f, 1), "0.5");
    EXPECT_EQ(formatGrouped(4096, 0), "4,096");
    EXPECT_EQ(formatGrouped(8766, 0), "8,766");
    EXPECT_EQ(formatGrouped(0.4f, 2), "0.40");
    EXPECT_EQ(formatGrouped(0.5, 2), "0.50");
    EXPECT_EQ(formatGrouped(12.5, 0), "13");
    EXPECT_EQ(formatGrouped(18577.125f, 2), "18,577.12"); // 7 digits first: 18577.12
    EXPECT_EQ(formatGrouped(0, 1), "0.0");
    EXPECT_EQ(formatGrouped(0.04f, 1), "0.0");
    EXPECT_EQ(formatGrouped(0.05f, 1), "0.1");
    EXPECT_EQ(formatGrouped(9.96f, 1), "10.0");
    EXPECT_EQ(formatGrouped(999999.5, 0), "1,000,000");
    EXPECT_EQ(formatGrouped(-1234.5f, 0), "-1,235");
    EXPECT_EQ(formatGrouped(12000, 0), "12,000");
    EXPECT_EQ(formatGrouped(307.6f, 1), "307.6");
    EXPECT_EQ(formatGrouped(1.0032f, 2), "1.00");
    EXPECT_EQ(formatGrouped(365.25f, 2), "365.25");
}

// A German-style locale: "," as decimal point, "." between thousands.
struct GermanNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberFormat, IgnoresTheMachineLocale)
{
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new GermanNumbers));
    const bool cGerman = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    EXPECT_EQ(formatSingle(2.5f), "2.5");
    EXPECT_EQ(formatDouble(250.0 / 24), "10.4166666666667");
    EXPECT_EQ(formatGrouped(4096.5f, 1), "4,096.5");
    EXPECT_EQ(formatGrouped(12000, 0), "12,000");
    EXPECT_EQ(formatInteger(-1234), "-1234");
    if (cGerman)
        std::setlocale(LC_ALL, "C");
    std::locale::global(saved);
}

} // namespace
} // namespace orvandel

namespace orvandel {
namespace {

// An independent reading of the grouped format: printf's 7 significant
// digits (exact binary value, ties to even), then the decimal text rounded to
// the decimals with a 5 going up, then grouping.
std::string referenceGrouped(float value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
    std::string mantissa;
    const char* p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            mantissa.push_back(*p);
    const int exponent = std::atoi(p + 1);
    // The value is 0.mantissa * 10^(exponent + 1); keep digits up to 10^-decimals.
    const int kept = exponent + 1 + decimals;
    std::string scaled = kept <= 0 ? "0" : mantissa.substr(0, static_cast<std::size_t>(std::min<int>(kept, 7)));
    if (kept > 7)
        scaled.append(static_cast<std::size_t>(kept - 7), '0');
    long long whole = std::stoll(scaled);
    if (kept >= 0 && kept < 7 && mantissa[static_cast<std::size_t>(kept)] >= '5')
        ++whole;
    std::string digits = std::to_string(whole);
    while (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(digits.begin(), '0');
    const std::string integer = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    std::string result = (negative && whole != 0) ? "-" : "";
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0)
            result.push_back(',');
        result.push_back(integer[i]);
    }
    if (decimals > 0)
        result += "." + digits.substr(integer.size());
    return result;
}

TEST(NumberFormat, FormatGroupedAgreesWithAnIndependentReadingAcrossMagnitudes)
{
    Random random(2026);
    for (int i = 0; i < 200000; ++i) {
        // Uniform in the exponent from 1e-6 to 1e9, both signs.
        const double exponent = -6 + 15 * random.nextUnit();
        float value = static_cast<float>(std::pow(10.0, exponent));
        if (random.next() & 1)
            value = -value;
        const int decimals = static_cast<int>(random.next() % 3);
        ASSERT_EQ(formatGrouped(value, decimals), referenceGrouped(value, decimals))
            << value << " with " << decimals << " decimals";
    }
    // Values whose seventh digit is followed by an exact half.
    for (float value : { 18577.125f, 0.5f, 2.5f, 1234567.5f, 8765432.5f, 0.0001220703125f })
        for (int decimals = 0; decimals <= 2; ++decimals)
            EXPECT_EQ(formatGrouped(value, decimals), referenceGrouped(value, decimals)) << value;
}

// printf's %.7G is the general format with an upper-case exponent.
TEST(NumberFormat, FormatSingleAgreesWithPrintfAcrossMagnitudes)
{
    Random random(7);
    char expected[64];
    for (int i = 0; i < 200000; ++i) {
        float value = static_cast<float>(std::pow(10.0, -9 + 20 * random.nextUnit()));
        if (random.next() & 1)
            value = -value;
        std::snprintf(expected, sizeof expected, "%.7G", static_cast<double>(value));
        ASSERT_EQ(formatSingle(value), expected) << value;
    }
    for (float value : { 0.0001f, 0.00009999999f, 9999999.0f, 1e7f, 0.5f, 70.0f, 1.0f / 3 }) {
        std::snprintf(expected, sizeof expected, "%.7G", static_cast<double>(value));
        EXPECT_EQ(formatSingle(value), expected) << value;
    }
}

// Where a single's 7 digits are hardest to get right: next to powers of ten
// (where the rounding may carry into a new first digit), at the mantissas
// from 8.388608 up (where a single's spacing comes closest to a unit in the
// 7th digit), around 2^23 and 10^7 (where that spacing reaches 1 and the
// exponent form begins), at both ends of the magnitudes most report values
// have, and at singles picked from all bit patterns of those magnitudes.
TEST(NumberFormat, SevenDigitsAgreeWithPrintfAtTheirEdges)
{
    char expected[64];
    const auto check = [&](float value) {
        std::snprintf(expected, sizeof expected, "%.7G", static_cast<double>(value));
        ASSERT_EQ(formatSingle(value), expected) << value;
        for (int decimals = 0; decimals <= 2; ++decimals)
            ASSERT_EQ(formatGrouped(value, decimals), referenceGrouped(value, decimals))
                << value << " with " << decimals << " decimals";
    };
    const auto checkAround = [&](float value, int steps) {
        float below = value;
        float above = value;
        for (int i = 0; i < steps; ++i) {
            check(below);
            check(-above);
            below = std::nextafter(below, 0.0f);
            above = std::nextafter(above, std::numeric_limits<float>::infinity());
        }
    };
    for (int exponent = -9; exponent <= 10; ++exponent)
        for (double mantissa : { 1.0, 5.0, 8.388608, 8.5, 9.0, 9.999999, 9.9999995, 9.99999995 })
            checkAround(static_cast<float>(mantissa * std::pow(10.0, exponent)), 40);
    for (float value : { 8388608.0f, 1e7f, 16777216.0f, 1e-6f, 1e-7f })
        checkAround(value, 2000);

    Random random(2027);
    for (int i = 0; i < 200000; ++i) {
        // A random bit pattern between 10^-7 and 10^8, so every spacing of
        // singles in that range is as likely as its share of the patterns.
        const auto low = std::bit_cast<std::uint32_t>(1e-7f);
        const auto high = std::bit_cast<std::uint32_t>(1e8f);
        const auto bits = low + static_cast<std::uint32_t>(random.next() % (high - low));
        check(std::bit_cast<float>(bits));
    }
    // Mantissas from 8.38 to 10 in each decade, where the spacing is widest.
    for (int i = 0; i < 100000; ++i) {
        const int exponent = -7 + static_cast<int>(random.next() % 15);
        check(static_cast<float>((8.38 + 1.62 * random.nextUnit()) * std::pow(10.0, exponent)));
    }
}

TEST(NumberFormat, FormatDoubleAgreesWithPrintf)
{
    Random random(8);
    char expected[64];
    for (int i = 0; i < 100000; ++i) {
        double value = std::pow(10.0, -9 + 30 * random.nextUnit());
        if (i % 2 == 0)
            value = std::round(value); // whole numbers, the common case
        std::snprintf(expected, sizeof expected, "%.15G", value);
        ASSERT_EQ(formatDouble(value), expected) << value;
    }
}

// A value whose significant digits all stand before the point, grouped with
// zeros after them and after the point: the longest texts there are.
std::string referenceGroupedWhole(double value, int significantDigits, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", significantDigits - 1, value);
    const std::string scientific = text;
    const std::size_t exponentAt = scientific.find('e');
    std::string whole;
    for (std::size_t i = 0; i < exponentAt; ++i)
        if (std::isdigit(static_cast<unsigned char>(scientific[i])))
            whole.push_back(scientific[i]);
    whole.resize(static_cast<std::size_t>(std::atoi(text + exponentAt + 1)) + 1, '0');
    std::string result = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            result.push_back(',');
        result.push_back(whole[i]);
    }
    if (decimals > 0)
        result += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return result;
}

// The largest and the smallest of each kind come out whole, the grouped form
// of the largest double (over 400 characters) too.
TEST(NumberFormat, TheLongestTextsAreWrittenWhole)
{
    char expected[64];
    for (const double value : { std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 1e300 }) {
        for (int decimals = 0; decimals <= 2; ++decimals)
            EXPECT_EQ(formatGrouped(value, decimals), referenceGroupedWhole(value, 15, decimals)) << value;
        std::snprintf(expected, sizeof expected, "%.15G", value);
        EXPECT_EQ(formatDouble(value), expected);
    }
    for (const float value : { std::numeric_limits<float>::max(), -std::numeric_limits<float>::max() }) {
        for (int decimals = 0; decimals <= 2; ++decimals)
            EXPECT_EQ(formatGrouped(value, decimals), referenceGroupedWhole(value, 7, decimals)) << value;
        std::snprintf(expected, sizeof expected, "%.7G", static_cast<double>(value));
        EXPECT_EQ(formatSingle(value), expected);
    }
    for (const double value : { std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::min() }) {
        std::snprintf(expected, sizeof expected, "%.15G", value);
        EXPECT_EQ(formatDouble(value), expected);
    }
    std::snprintf(expected, sizeof expected, "%.7G", static_cast<double>(-std::numeric_limits<float>::denorm_min()));
    EXPECT_EQ(formatSingle(-std::numeric_limits<float>::denorm_min()), expected);
    EXPECT_EQ(formatGrouped(std::numeric_limits<long long>::min(), 2), "-9,223,372,036,854,775,808.00");
}

TEST(NumberFormat, FormatGroupedOfIntegers)
{
    EXPECT_EQ(formatGrouped(0, 0), "0");
    EXPECT_EQ(formatGrouped(-1234567, 0), "-1,234,567");
    EXPECT_EQ(formatGrouped(999, 2), "999.00");
    EXPECT_EQ(formatGrouped(1000, 1), "1,000.0");
    EXPECT_EQ(formatGrouped(9223372036854775807LL, 0), "9,223,372,036,854,775,807");
}

} // namespace
} // namespace orvandel
