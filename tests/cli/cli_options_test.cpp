#include "cli/cli_options.h"

#include <gtest/gtest.h>

namespace orvandel::cli {
namespace {

CliOptions parsed(const std::vector<std::string>& arguments)
{
    auto result = parseCliOptions(arguments);
    if (auto* error = std::get_if<CliError>(&result))
        ADD_FAILURE() << "unexpected error: " << error->message;
    return std::get<CliOptions>(result);
}

std::string errorOf(const std::vector<std::string>& arguments)
{
    auto result = parseCliOptions(arguments);
    if (auto* error = std::get_if<CliError>(&result))
        return error->message;
    return "(accepted)";
}

TEST(CliOptions, DefaultsAreTheWindowsStartState)
{
    const CliOptions options = parsed({});
    EXPECT_EQ(options.action, CliOptions::Action::Generate);
    EXPECT_EQ(options.request.lengthText, "10");
    EXPECT_EQ(options.request.widthText, "10");
    EXPECT_EQ(options.request.heightText, "10");
    EXPECT_EQ(options.request.regionType, RegionType::SpiralArm);
    EXPECT_EQ(options.request.habitableFrequency, 0);
    EXPECT_EQ(options.request.techLevelText, "10");
    EXPECT_TRUE(options.request.includeScienceFantasy);
    EXPECT_EQ(options.request.outputFileName, "sector-001.txt");
    EXPECT_FALSE(options.seed.has_value());
    EXPECT_FALSE(options.toStandardOutput);
}

TEST(CliOptions, ReadsShortLongAndInlineForms)
{
    const CliOptions options = parsed({ "-x", "-5", "--width", "7.5", "--height=abc", "-r", "cluster",
                                        "--habitable=-3", "-t", "12", "--no-science-fantasy", "-s",
                                        "18446744073709551615", "-o", "-" });
    EXPECT_EQ(options.request.lengthText, "-5");
    EXPECT_EQ(options.request.widthText, "7.5");
    EXPECT_EQ(options.request.heightText, "abc");
    EXPECT_EQ(options.request.regionType, RegionType::GlobularCluster);
    EXPECT_EQ(options.request.habitableFrequency, -3);
    EXPECT_EQ(options.request.techLevelText, "12");
    EXPECT_FALSE(options.request.includeScienceFantasy);
    EXPECT_EQ(options.seed, 18446744073709551615ULL);
    EXPECT_TRUE(options.toStandardOutput);
    EXPECT_EQ(parsed({ "-r", "core" }).request.regionType, RegionType::GalacticCore);
    EXPECT_EQ(parsed({ "-f", "+2" }).request.habitableFrequency, 2);
    EXPECT_EQ(parsed({ "-x-5" }).request.lengthText, "-5");
    EXPECT_EQ(parsed({ "-ofile.txt" }).request.outputFileName, "file.txt");
    EXPECT_EQ(parsed({ "--help" }).action, CliOptions::Action::Help);
    EXPECT_EQ(parsed({ "--version" }).action, CliOptions::Action::Version);
}

TEST(CliOptions, BadArgumentsNameTheOption)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        { { "--habitable", "5" }, "--habitable: \"5\" is not a whole number from -3 to 3" },
        { { "-f", "1.5" }, "-f: \"1.5\" is not a whole number from -3 to 3" },
        { { "--region", "north" }, "--region: unknown region \"north\" (use spiral, core or cluster)" },
        { { "--seed", "-1" }, "--seed: \"-1\" is not a decimal number from 0 to 18446744073709551615" },
        { { "--seed", "18446744073709551616" },
          "--seed: \"18446744073709551616\" is not a decimal number from 0 to 18446744073709551615" },
        { { "-t", "abc" }, "-t: \"abc\" is not a number from -32768 to 32767" },
        { { "--tech-level=40000" }, "--tech-level: \"40000\" is not a number from -32768 to 32767" },
        { { "--bogus" }, "unknown option \"--bogus\" (see --help)" },
        { { "extra" }, "unknown option \"extra\" (see --help)" },
        { { "--", "-x", "5" }, "unknown option \"-x\" (see --help)" },
        { { "--help=yes" }, "unknown option \"--help=yes\" (see --help)" },
        { { "--output=" }, "--output: the file name is empty" },
        { { "-o" }, "-o: a value is missing" },
        { { "-o", "" }, "-o: the file name is empty" },
        { { "--seed", "12\n34" }, "--seed: \"12\\n34\" is not a decimal number from 0 to 18446744073709551615" },
        { { "-r", "core\x01" }, "-r: unknown region \"core\\x01\" (use spiral, core or cluster)" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.arguments), c.message);
}

} // namespace
} // namespace orvandel::cli
