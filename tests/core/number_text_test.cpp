/*
 * Compares the text of the number formatting functions with literal expected strings. Singles are
 * held to seven significant digits and doubles to fifteen, with an exponent form outside the plain
 * range. The grouped form adds thousands commas and a fixed number of decimals. The last test
 * changes the locale of the whole process and has to put it back.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <clocale>

namespace orvandel {
namespace {

TEST(NumberText, FormatInteger)
{
    EXPECT_EQ(formatInteger(-3), "-3");
    EXPECT_EQ(formatInteger(0), "0");
    EXPECT_EQ(formatInteger(100), "100");
    EXPECT_EQ(formatInteger(123456), "123456");
}

TEST(NumberText, FormatSingleUsesSevenSignificantDigits)
{
    struct Case {
        float value;
        const char* text;
    };
    // 12345678 has eight digits, one too many for the plain form, so it is rounded and gets an
    // exponent. At the small end 0.0001 is still plain and 0.00001 is not. Negative zero loses its
    // sign.
    const Case cases[] = {
        { 0.8f, "0.8" },         { 0.3f, "0.3" },     { 16.0f, "16" },       { 2.5f, "2.5" },
        { 70.0f, "70" },         { 0.0001f, "0.0001" }, { 12345678.0f, "1.234568E+07" },
        { 0.00001f, "1E-05" },   { 0.0f, "0" },       { -0.0f, "0" },        { -1.5f, "-1.5" },
        { 1234567.0f, "1234567" }, { 1.0032f, "1.0032" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatSingle(c.value), c.text) << c.value;
}

TEST(NumberText, FormatDoubleUsesFifteenSignificantDigits)
{
    EXPECT_EQ(formatDouble(100.0 / 24), "4.16666666666667");
    EXPECT_EQ(formatDouble(250.0 / 24), "10.4166666666667");
    EXPECT_EQ(formatDouble(1.0 / 10), "0.1");
    EXPECT_EQ(formatDouble(0.3), "0.3");
    EXPECT_EQ(formatDouble(12.0), "12");
    EXPECT_EQ(formatDouble(1e15), "1E+15");
    EXPECT_EQ(formatDouble(0.00001), "1E-05");
}

TEST(NumberText, FormatGroupedRoundsTheDecimalTextAwayFromZero)
{
    // Rounding works on the seven-digit text "1.45", whose 5 goes up; rounding the stored value
    // directly would give 1.4.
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
    // The carry runs through every digit and adds a new group.
    EXPECT_EQ(formatGrouped(999999.5, 0), "1,000,000");
    EXPECT_EQ(formatGrouped(-1234.5f, 0), "-1,235");
    EXPECT_EQ(formatGrouped(12000, 0), "12,000");
    EXPECT_EQ(formatGrouped(307.6f, 1), "307.6");
    EXPECT_EQ(formatGrouped(1.0032f, 2), "1.00");
    EXPECT_EQ(formatGrouped(365.25f, 2), "365.25");
}

TEST(NumberText, IgnoresTheMachineLocale)
{
    // A null locale only asks for the current name. It is copied because a later setlocale call
    // may overwrite the returned text.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no German locale on this machine";
    // EXPECT lets the test go on after a mismatch, so the locale is still restored below.
    EXPECT_EQ(formatSingle(2.5f), "2.5");
    EXPECT_EQ(formatGrouped(4096.5, 1), "4,096.5");
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
} // namespace orvandel
