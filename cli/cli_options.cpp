#include "cli/cli_options.h"

#include "core/number_parse.h"
#include "core/program_options.h"
#include "core/quoted_text.h"
#include "core/sector_limits.h"
#include "run/setting_texts.h"
#include "run/window_settings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace orvandel::cli {

namespace {

    constexpr OptionName helpOption { "--help", 'h' };
    constexpr OptionName versionOption { "--version" };

    // The settings' options from their table, an option that turns one off
    // after them; then help and version. Options with a value are told apart
    // by their long names.
    constexpr std::size_t offOptionCount = static_cast<std::size_t>(
        std::ranges::count_if(settings::cliOptions, [](const settings::CliOption& cli) { return !cli.offOption.empty(); }));
    constexpr auto cliOptionNames = [] {
        std::array<OptionName, settings::cliOptions.size() + offOptionCount + 2> names {};
        std::size_t count = 0;
        for (const settings::CliOption& cli : settings::cliOptions) {
            names[count++] = { cli.option, cli.letter, !cli.valueWord.empty() };
            if (!cli.offOption.empty())
                names[count++] = { cli.offOption };
        }
        names[count++] = helpOption;
        names[count++] = versionOption;
        return names;
    }();

    // A setting that is on or off, turned on by its option or off by its
    // option for off.
    void setFlag(RunRequest& request, std::string_view option)
    {
        for (const settings::CliOption& cli : settings::cliOptions) {
            if (option == cli.option || option == cli.offOption)
                settings::setFlag(request, cli.name(), option == cli.option);
        }
    }

    // A setting from its option's value; what is wrong with the value
    // otherwise. orvandel-cli's own checks come first: a tech level must be
    // a number, which the window asks only when it runs, and a file must be
    // named.
    std::optional<std::string> setValue(CliOptions& options, std::string_view option, const std::string& value)
    {
        if (option == settings::techLevel.cli.option && !toCampaignTechLevel(value)) {
            using Limits = std::numeric_limits<std::int16_t>;
            return orvandel::quoted(value) + " is not a number from " + std::to_string(Limits::min()) + " to "
                + std::to_string(Limits::max());
        }
        if (option == settings::fileName.cli.option) {
            if (value.empty())
                return "the file name is empty";
            options.toStandardOutput = value == "-";
        }
        return settings::setFromText(options.request, option.substr(2), value);
    }

    // Applies one option read from the line; an error text when its value is
    // bad.
    std::optional<std::string> apply(CliOptions& options, const ProgramArgument& argument)
    {
        const std::string_view option = argument.option->longName;
        const std::string& value = argument.value;
        if (option == helpOption.longName) {
            options.action = CliOptions::Action::Help;
        } else if (option == versionOption.longName) {
            options.action = CliOptions::Action::Version;
        } else if (option == settings::seed.option) {
            const auto seed = settings::seedOf(value);
            if (!seed)
                return argument.written + ": " + settings::notASeed(value);
            options.seed = *seed;
        } else if (!argument.option->takesValue) {
            setFlag(options.request, option);
        } else if (auto fault = setValue(options, option, value)) {
            return argument.written + ": " + *fault;
        }
        return std::nullopt;
    }

    // Where the usage's words of each option begin.
    constexpr std::size_t wordsColumn = 25;

    // What an option's usage words name: its first value, the range of its
    // values, its options' names.
    struct UsageValues {
        std::string first;
        std::string range;
        std::string names;
    };

    UsageValues usageValues(std::string_view option)
    {
        using namespace settings;
        for (const TextSetting& extent : extents) {
            if (option == extent.cli.option)
                return { std::string(extent.firstText),
                         std::to_string(minSectorExtent) + ".." + std::to_string(maxSectorExtent), {} };
        }
        for (const TextSetting& box : { techLevel, fileName }) {
            if (option == box.cli.option)
                return { std::string(box.firstText), {}, {} };
        }
        if (option == region.cli.option) {
            std::string names;
            for (std::size_t asked : region.readingOrder)
                names += (names.empty() ? "" : " | ") + std::string(region.choices[asked].name);
            return { std::string(region.first().name), {}, names };
        }
        if (option == habitableFrequency.cli.option) {
            const auto& choices = habitableFrequency.choices;
            return { std::string(habitableFrequency.first().name),
                     std::string(choices.back().name) + ".." + std::string(choices.front().name), {} };
        }
        if (option == seed.option)
            return { {}, seedRangeText(), {} };
        return {};
    }

    // The usage's words of an option with what they name filled in; a line
    // feed goes on in the second column.
    std::string usageWords(const settings::CliOption& cli)
    {
        const UsageValues values = usageValues(cli.option);
        const std::pair<std::string_view, const std::string*> fields[] = {
            { "{first}", &values.first }, { "{range}", &values.range }, { "{names}", &values.names }, { "\n", nullptr },
        };
        std::string words;
        for (std::string_view rest = cli.usage; !rest.empty();) {
            const auto field = std::ranges::find_if(fields, [&](const auto& f) { return rest.starts_with(f.first); });
            if (field == std::end(fields)) {
                words += rest.front();
                rest.remove_prefix(1);
                continue;
            }
            words += field->second ? *field->second : "\n" + std::string(wordsColumn, ' ');
            rest.remove_prefix(field->first.size());
        }
        return words;
    }

    // One option of the usage: its names in the first column, and its words
    // from the second column on (a long first column puts them on the next
    // line).
    std::string usageEntry(const settings::CliOption& cli)
    {
        std::string entry = cli.letter ? std::string("  -") + cli.letter + ", " : std::string(6, ' ');
        entry += cli.option;
        if (!cli.valueWord.empty())
            entry += " " + std::string(cli.valueWord);
        if (!cli.offOption.empty())
            entry += ", " + std::string(cli.offOption);
        entry += entry.size() + 2 > wordsColumn ? "\n" + std::string(wordsColumn, ' ')
                                                : std::string(wordsColumn - entry.size(), ' ');
        entry += usageWords(cli);
        return entry + "\n";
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
    std::string text = "Usage: orvandel-cli [options]\n"
                       "Generates a random star sector and appends its report to a file.\n"
                       "\n";
    for (const settings::CliOption& cli : settings::cliOptions)
        text += usageEntry(cli);
    text += usageEntry({ helpOption.longName, helpOption.shortName, "", "this text" });
    text += usageEntry({ versionOption.longName, 0, "", "the program's version" });
    return text
        + "A value may also follow its option after \"=\" (--region=core) or at once\n"
          "(-rcore); \"--\" ends the options.\n"
          "\n"
          "Exit status: 0 done, 1 the report could not be written, 2 bad arguments.\n";
}

} // namespace orvandel::cli
