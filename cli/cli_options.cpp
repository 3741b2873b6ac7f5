#include "cli/cli_options.h"

#include "core/number_parse.h"
#include "core/program_options.h"
#include "core/quoted_text.h"

#include <charconv>

namespace orvandel::cli {

namespace {

    constexpr OptionName helpOption { "--help", 'h' };
    constexpr OptionName versionOption { "--version" };
    constexpr OptionName scienceFantasyOption { "--science-fantasy" };
    constexpr OptionName noScienceFantasyOption { "--no-science-fantasy" };

    // The options with a value are told apart by their one-letter names.
    constexpr OptionName cliOptionNames[] = {
        helpOption,
        versionOption,
        scienceFantasyOption,
        noScienceFantasyOption,
        { "--length", 'x', true },
        { "--width", 'y', true },
        { "--height", 'z', true },
        { "--region", 'r', true },
        { "--habitable", 'f', true },
        { "--tech-level", 't', true },
        { "--seed", 's', true },
        { "--output", 'o', true },
    };

    std::optional<std::uint64_t> parseSeed(const std::string& text)
    {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return value;
    }

    std::optional<int> parseHabitable(const std::string& text)
    {
        int value = 0;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        if (first != last && *first == '+')
            ++first;
        const auto [end, error] = std::from_chars(first, last, value);
        if (first == last || error != std::errc() || end != last || value < -3 || value > 3)
            return std::nullopt;
        return value;
    }

    std::optional<RegionType> parseRegion(const std::string& text)
    {
        if (text == "spiral")
            return RegionType::SpiralArm;
        if (text == "core")
            return RegionType::GalacticCore;
        if (text == "cluster")
            return RegionType::GlobularCluster;
        return std::nullopt;
    }

    // Applies one option with its value; an error text when the value is bad.
    std::optional<std::string> applyValue(CliOptions& options, char name, const std::string& option,
                                          const std::string& value)
    {
        RunRequest& request = options.request;
        switch (name) {
        case 'x':
            request.lengthText = value;
            break;
        case 'y':
            request.widthText = value;
            break;
        case 'z':
            request.heightText = value;
            break;
        case 'r':
            if (const auto region = parseRegion(value))
                request.regionType = *region;
            else
                return option + ": unknown region " + orvandel::quoted(value) + " (use spiral, core or cluster)";
            break;
        case 'f':
            if (const auto frequency = parseHabitable(value))
                request.habitableFrequency = *frequency;
            else
                return option + ": " + orvandel::quoted(value) + " is not a whole number from -3 to 3";
            break;
        case 't':
            if (!toCampaignTechLevel(value))
                return option + ": " + orvandel::quoted(value) + " is not a number from -32768 to 32767";
            request.techLevelText = value;
            break;
        case 's':
            if (const auto seed = parseSeed(value))
                options.seed = *seed;
            else
                return option + ": " + orvandel::quoted(value) + " is not a decimal number from 0 to 18446744073709551615";
            break;
        case 'o':
            if (value.empty())
                return option + ": the file name is empty";
            request.outputFileName = value;
            options.toStandardOutput = value == "-";
            break;
        default:
            break;
        }
        return std::nullopt;
    }

    // Applies one option read from the line; an error text when its value is
    // bad.
    std::optional<std::string> apply(CliOptions& options, const ProgramArgument& argument)
    {
        const std::string_view name = argument.option->longName;
        if (name == helpOption.longName)
            options.action = CliOptions::Action::Help;
        else if (name == versionOption.longName)
            options.action = CliOptions::Action::Version;
        else if (name == scienceFantasyOption.longName)
            options.request.includeScienceFantasy = true;
        else if (name == noScienceFantasyOption.longName)
            options.request.includeScienceFantasy = false;
        else
            return applyValue(options, argument.option->shortName, argument.written, argument.value);
        return std::nullopt;
    }

} // namespace

std::variant<CliOptions, CliError> parseCliOptions(const std::vector<std::string>& arguments)
{
    using Kind = ProgramArgument::Kind;
    CliOptions options;
    for (const ProgramArgument& argument : readProgramArguments(arguments, cliOptionNames)) {
        switch (argument.kind) {
        case Kind::Option:
            if (auto error = apply(options, argument))
                return CliError { *error };
            break;
        case Kind::MissingValue:
            return CliError { argument.written + ": a value is missing" };
        case Kind::Operand:
        case Kind::UnknownOption:
            return CliError { "unknown option " + orvandel::quoted(argument.written) + " (see --help)" };
        }
    }
    return options;
}

std::string usageText()
{
    return "Usage: orvandel-cli [options]\n"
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
           "Exit status: 0 done, 1 the report could not be written, 2 bad arguments.\n";
}

} // namespace orvandel::cli
