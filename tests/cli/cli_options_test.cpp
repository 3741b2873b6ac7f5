/*
 * Checks how a list of command-line arguments becomes either settings or an error message.
 * parseCliOptions returns one or the other in a variant; parsed unwraps the settings and errorOf
 * the message, so the tests compare plain values. They pin the defaults, the accepted spellings,
 * the exact wording of errors and the usage text, without starting the program.
 */
#include "cli/cli_options.h"

#include <gtest/gtest.h>

namespace orvandel::cli {
namespace {

// For arguments that must be accepted. On an error the parser's message is recorded first;
// std::get then throws, because the variant holds a CliError, and that ends the calling test
// before it can compare settings that do not exist.
CliOptions parsed(const std::vector<std::string>& arguments)
{
    auto result = parseCliOptions(arguments);
    if (auto* error = std::get_if<CliError>(&result))
        ADD_FAILURE() << "unexpected error: " << error->message;
    return std::get<CliOptions>(result);
}

// For arguments that must be refused. If they are accepted after all, the result is a word that
// matches no expected message, so the comparison fails and says why.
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
    // No seed is a state of its own, distinct from 0, which is a valid seed.
    EXPECT_FALSE(options.seed.has_value());
    EXPECT_FALSE(options.toStandardOutput);
}

TEST(CliOptions, ReadsShortLongAndInlineForms)
{
    // A value may stand as the next argument or after "=". The "-5" behind "-x" must be read as
    // its value although it looks like an option.
    const CliOptions options = parsed({ "-x", "-5", "--width", "7.5", "--height=abc", "-r", "cluster",
                                        "--habitable=-3", "-t", "12", "--no-science-fantasy", "-s",
                                        "18446744073709551615", "-o", "-" });
    EXPECT_EQ(options.request.lengthText, "-5");
    EXPECT_EQ(options.request.widthText, "7.5");
    // The three sizes are kept as the text given. Even "abc" passes here, unlike a tech level,
    // which is refused when it is no number.
    EXPECT_EQ(options.request.heightText, "abc");
    EXPECT_EQ(options.request.regionType, RegionType::GlobularCluster);
    EXPECT_EQ(options.request.habitableFrequency, -3);
    EXPECT_EQ(options.request.techLevelText, "12");
    EXPECT_FALSE(options.request.includeScienceFantasy);
    // The largest seed, 2^64 - 1; a signed 64-bit type on the way would not hold it.
    EXPECT_EQ(options.seed, 18446744073709551615ULL);
    // "-" as the output name sets this flag.
    EXPECT_TRUE(options.toStandardOutput);
    EXPECT_EQ(parsed({ "-r", "core" }).request.regionType, RegionType::GalacticCore);
    EXPECT_EQ(parsed({ "-f", "+2" }).request.habitableFrequency, 2);
    // A short option's value may follow its letter directly: "-x-5" splits into "-x" and "-5".
    EXPECT_EQ(parsed({ "-x-5" }).request.lengthText, "-5");
    EXPECT_EQ(parsed({ "-ofile.txt" }).request.outputFileName, "file.txt");
    EXPECT_EQ(parsed({ "--help" }).action, CliOptions::Action::Help);
    EXPECT_EQ(parsed({ "--version" }).action, CliOptions::Action::Version);
}

// Messages repeat the option as the caller spelled it, so the same fault reads "--habitable: ..."
// or "-f: ..." depending on the form used.
TEST(CliOptions, BadArgumentsNameTheOption)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Several rows sit right at a border. 18446744073709551616 is one above the largest seed. An
    // option with nothing after it has a missing value, while "--output=" and an empty argument
    // give an empty file name. After "--" even "-x" is no option any more, and since plain
    // arguments are not taken, it is refused as unknown. Control characters in a value appear as
    // escapes, so "12\n34" still makes a message of one line.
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

// The usage is made from the table of the window's settings; it reads as it
// always has.
TEST(CliOptions, UsageTextNamesEveryOptionWithItsValuesAndDefault)
{
    // The text is compared as a whole, so a changed default, range, column or line break in the
    // usage must be carried over here.
    EXPECT_EQ(usageText(),
              "Usage: orvandel-cli [options]\n"
              "Generates a random star sector and appends its report to a file.\n"
              "\n"
              "  -x, --length TEXT      sector length in parsecs, 1..100 (default 10)\n"
              "  -y, --width TEXT       sector width (default 10)\n"
              "  -z, --height TEXT      sector height (default 10)\n"
              "  -r, --region NAME      spiral | core | cluster (default spiral)\n"
              "  -f, --habitable N      frequency of habitable worlds, -3..3 (default 0)\n"
              "  -t, --tech-level TEXT  campaign tech level (default 10)\n"
              "      --science-fantasy, --no-science-fantasy\n"
              "                         allow science-fantasy phenomena (default: allowed)\n"
              "  -s, --seed N           0..18446744073709551615; the same seed and settings\n"
              "                         give the same sector (default: from the clock)\n"
              "  -o, --output FILE      report file, appended to (default sector-001.txt);\n"
              "                         \"-\" writes to standard output\n"
              "  -h, --help             this text\n"
              "      --version          the program's version\n"
              "A value may also follow its option after \"=\" (--region=core) or at once\n"
              "(-rcore); \"--\" ends the options.\n"
              "\n"
              "Exit status: 0 done, 1 the report could not be written, 2 bad arguments.\n");
}

} // namespace
} // namespace orvandel::cli
