#include "cli/cli_options.h"

#include "core/number_parse.h"
#include "core/quoted_text.h"

#include <charconv>

namespace orvandel::cli {

namespace {

    // The long and short names of an option that takes a value.
    struct ValueOption {
        const char* longName;
        char shortName;
    };

    constexpr ValueOption valueOptions[] = {
        { "--length", 'x' },     { "--width", 'y' },  { "--height", 'z' }, { "--region", 'r' },
        { "--habitable", 'f' },  { "--tech-level", 't' }, { "--seed", 's' }, { "--output", 'o' },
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
                return option + ": unknown region " + quoted(value) + " (use spiral, core or cluster)";
            break;
        case 'f':
            if (const auto frequency = parseHabitable(value))
                request.habitableFrequency = *frequency;
            else
                return option + ": " + quoted(value) + " is not a whole number from -3 to 3";
            break;
        case 't':
            if (!toCampaignTechLevel(value))
                return option + ": " + quoted(value) + " is not a number from -32768 to 32767";
            request.techLevelText = value;
            break;
        case 's':
            if (const auto seed = parseSeed(value))
                options.seed = *seed;
            else
                return option + ": " + quoted(value) + " is not a decimal number from 0 to 18446744073709551615";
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

    const ValueOption* findValueOption(const std::string& argument, std::string& inlineValue, bool& hasInline)
    {
        hasInline = false;
        for (const ValueOption& option : valueOptions) {
            const std::string longName = option.longName;
            const std::string shortName = std::string("-") + option.shortName;
            if (argument == longName || argument == shortName)
                return &option;
            if (argument.rfind(longName + "=", 0) == 0) {
                inlineValue = argument.substr(longName.size() + 1);
                hasInline = true;
                return &option;
            }
        }
        return nullptr;
    }

} // namespace

std::variant<CliOptions, CliError> parseCliOptions(const std::vector<std::string>& arguments)
{
    CliOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            options.action = CliOptions::Action::Help;
            continue;
        }
        if (argument == "--version") {
            options.action = CliOptions::Action::Version;
            continue;
        }
        if (argument == "--science-fantasy") {
            options.request.includeScienceFantasy = true;
            continue;
        }
        if (argument == "--no-science-fantasy") {
            options.request.includeScienceFantasy = false;
            continue;
        }
        std::string value;
        bool hasInline = false;
        const ValueOption* option = findValueOption(argument, value, hasInline);
        if (!option)
            return CliError { "unknown option " + quoted(argument) + " (see --help)" };
        const std::string optionName = hasInline ? std::string(option->longName) : argument;
        if (!hasInline) {
            if (i + 1 >= arguments.size())
                return CliError { optionName + ": a value is missing" };
            value = arguments[++i];
        }
        if (auto error = applyValue(options, option->shortName, optionName, value))
            return CliError { *error };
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
           "\n"
           "Exit status: 0 done, 1 the report could not be written, 2 bad arguments.\n";
}

} // namespace orvandel::cli
