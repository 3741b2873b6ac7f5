/*
 * Holds the table of settings against the code that uses it: the parsers of the run, the values a
 * new RunRequest starts with, and the setters that take a setting by name. setFromText answers
 * with nullopt when it took the text and with the complaint otherwise, while setFlag answers with
 * true or false. Each test that sets values builds its own requests, so none depends on another.
 * The seed is tested apart, because it is no part of a request.
 */
#include "core/number_parse.h"
#include "run/setting_texts.h"
#include "run/window_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace orvandel::settings {
namespace {

// The table's ranges are the ones the run's rules hold to: an extent is
// brought into its range, a tech level outside its range is refused.
TEST(WindowSettings, TheRangesAreTheRunsRules)
{
    // The neighbours just outside the range must land on its ends. With a range of 1 to 100, "0"
    // has to give 1 and "101" has to give 100.
    for (const TextSetting& extent : extents) {
        EXPECT_TRUE(extent.range.clamped);
        EXPECT_EQ(toSectorExtent(std::to_string(extent.range.lowest - 1)), extent.range.lowest);
        EXPECT_EQ(toSectorExtent(std::to_string(extent.range.highest + 1)), extent.range.highest);
    }
    EXPECT_FALSE(techLevel.range.clamped);
    // Both ends are accepted and the numbers next to them refused, so a limit that is off by one
    // in the table or in the parser shows up.
    for (const int inside : { techLevel.range.lowest, techLevel.range.highest })
        EXPECT_TRUE(toCampaignTechLevel(std::to_string(inside))) << inside;
    for (const int outside : { techLevel.range.lowest - 1, techLevel.range.highest + 1 })
        EXPECT_FALSE(toCampaignTechLevel(std::to_string(outside))) << outside;
}

// A request made from the first values is the request the window starts with.
TEST(WindowSettings, EverySettingSetFromItsFirstValueGivesTheFirstRequest)
{
    // Fields are overwritten before the setters run, so that a setter which reports success but
    // changes nothing can be noticed.
    RunRequest request;
    request.lengthText = request.widthText = request.heightText = request.techLevelText = "5";
    request.outputFileName = "other.txt";
    request.regionType = RegionType::GalacticCore;
    request.habitableFrequency = -3;
    for (const TextSetting& box : boxes)
        EXPECT_EQ(setFromText(request, box.cli.name(), box.firstText), std::nullopt);
    EXPECT_EQ(setFromText(request, region.cli.name(), region.first().name), std::nullopt);
    EXPECT_EQ(setFromText(request, habitableFrequency.cli.name(), habitableFrequency.first().name), std::nullopt);
    EXPECT_TRUE(setFlag(request, scienceFantasy.cli.name(), scienceFantasy.atStart));

    // The comparison goes field by field: a field added to RunRequest is covered only once it has
    // a line here.
    const RunRequest first;
    EXPECT_EQ(request.lengthText, first.lengthText);
    EXPECT_EQ(request.widthText, first.widthText);
    EXPECT_EQ(request.heightText, first.heightText);
    EXPECT_EQ(request.techLevelText, first.techLevelText);
    EXPECT_EQ(request.outputFileName, first.outputFileName);
    EXPECT_EQ(request.regionType, first.regionType);
    EXPECT_EQ(request.habitableFrequency, first.habitableFrequency);
    EXPECT_EQ(request.includeScienceFantasy, first.includeScienceFantasy);
}

// Each option of a group is taken by its name, for the value it stands for.
TEST(WindowSettings, EachOptionIsTakenByItsName)
{
    // A new request for each choice keeps the value of the previous one from passing for a
    // success.
    for (const auto& choice : region.choices) {
        RunRequest request;
        EXPECT_EQ(setFromText(request, "region", choice.name), std::nullopt);
        EXPECT_EQ(request.regionType, choice.value) << choice.name;
    }
    for (const auto& choice : habitableFrequency.choices) {
        RunRequest request;
        EXPECT_EQ(setFromText(request, "habitable", choice.name), std::nullopt);
        EXPECT_EQ(request.habitableFrequency, choice.value) << choice.name;
    }
    RunRequest request;
    // These texts are not the names that the setter takes. "Rare (-3)" is refused as a whole,
    // although a valid number stands inside it.
    EXPECT_EQ(setFromText(request, "region", "Spiral Arm"),
              "unknown region \"Spiral Arm\" (use spiral, core or cluster)");
    EXPECT_EQ(setFromText(request, "habitable", "Rare (-3)"), "\"Rare (-3)\" is not a whole number from -3 to 3");
    EXPECT_EQ(setFromText(request, "seed", "5"), "no setting is named \"seed\"");
    // The length takes a text, so it cannot be switched like a flag.
    EXPECT_FALSE(setFlag(request, "length", true));
}

// The largest value is 2^64 - 1, and the next number must be refused, not wrap round to 0. Leading
// zeros do not change the base: "007" is 7. Signs, blanks and exponents spoil the whole text.
TEST(WindowSettings, ASeedIsDecimalDigitsFromZeroToTheLargest64BitNumber)
{
    EXPECT_EQ(seedRangeText(), "0..18446744073709551615");
    const std::pair<const char*, std::optional<std::uint64_t>> cases[] = {
        { "0", 0 },
        { "007", 7 },
        { "18446744073709551615", 18446744073709551615ULL },
        { "18446744073709551616", std::nullopt },
        { "", std::nullopt },
        { "-1", std::nullopt },
        { "+1", std::nullopt },
        { " 1", std::nullopt },
        { "1e3", std::nullopt },
    };
    // Compared as optionals, so a seed of 0 and a refused text stay different results.
    for (const auto& [text, seed] : cases)
        EXPECT_EQ(seedOf(text), seed) << text;
    // The line break appears as a backslash and an "n", which keeps the message on one line.
    EXPECT_EQ(notASeed("x\n"), "\"x\\n\" is not a decimal number from 0 to 18446744073709551615");
}

} // namespace
} // namespace orvandel::settings
