/*
 * Sorts a program's argument words into options, operands and faults in a single pass. The loop in
 * readProgramArguments settles operands and the "--" marker itself and hands other words to
 * nameIn, which looks the name up and splits off a value written in the same word. The loop then
 * decides whether the next word must serve as the value. Results point into the caller's option
 * table, which must outlive them.
 */
#include "core/program_options.h"

#include <algorithm>
#include <optional>

namespace orvandel {

namespace {

    constexpr std::string_view endOfOptions = "--";
    constexpr std::string_view longPrefix = "--";

    const OptionName* findLong(std::span<const OptionName> options, std::string_view name)
    {
        const auto found = std::ranges::find(options, name, &OptionName::longName);
        return found == options.end() ? nullptr : &*found;
    }

    // Options without a short name hold 0, so a search for 0 could match one of them; the extra
    // test rejects that.
    const OptionName* findShort(std::span<const OptionName> options, char name)
    {
        const auto found = std::ranges::find(options, name, &OptionName::shortName);
        return found == options.end() || name == 0 ? nullptr : &*found;
    }

    // The option a word names and the value written into the same word
    // ("--output=F", "-oF"), if any; none when the word names no option the
    // program takes in that form.
    struct NamedOption {
        const OptionName* option = nullptr;
        std::string written;
        std::optional<std::string> attached;
    };

    // Needs a word of at least two characters that starts with a dash, as word[1] is read
    // unchecked. The caller ensures this.
    NamedOption nameIn(std::span<const OptionName> options, std::string_view word)
    {
        if (word.starts_with(longPrefix)) {
            const std::size_t equals = word.find('=');
            const std::string_view name = word.substr(0, equals);
            const OptionName* option = findLong(options, name);
            if (equals == std::string_view::npos)
                return { option, std::string(name), std::nullopt };
            if (option && option->takesValue)
                return { option, std::string(name), std::string(word.substr(equals + 1)) };
            // A value given to an option that takes none, as in "--name=1", drops the option
            // found, so the caller reports the word as unknown.
            return {};
        }
        const OptionName* option = findShort(options, word[1]);
        if (word.size() == 2)
            return { option, std::string(word), std::nullopt };
        // All that follows the letter is the value, so "-o=F" gives "=F". Letters are not bundled:
        // "-ab" is unknown when "a" takes no value.
        if (option && option->takesValue)
            return { option, std::string(word.substr(0, 2)), std::string(word.substr(2)) };
        return {};
    }

} // namespace

std::vector<ProgramArgument> readProgramArguments(std::span<const std::string> arguments,
                                                  std::span<const OptionName> options)
{
    using Kind = ProgramArgument::Kind;
    std::vector<ProgramArgument> read;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            read.push_back({ Kind::Operand, nullptr, word, {} });
            continue;
        }
        // Must come before nameIn, which would look "--" up as a long name. A second "--" is an
        // operand.
        if (word == endOfOptions) {
            optionsEnded = true;
            continue;
        }
        NamedOption named = nameIn(options, word);
        if (!named.option) {
            read.push_back({ Kind::UnknownOption, nullptr, word, {} });
            return read;
        }
        if (!named.option->takesValue) {
            read.push_back({ Kind::Option, named.option, std::move(named.written), {} });
            continue;
        }
        if (!named.attached && i + 1 == arguments.size()) {
            read.push_back({ Kind::MissingValue, named.option, std::move(named.written), {} });
            return read;
        }
        // The next word is taken whatever it looks like, even "--" or another option, and the
        // increment keeps the loop from reading it again. "--name=" counts as having a value, an
        // empty one.
        std::string value = named.attached ? std::move(*named.attached) : arguments[++i];
        read.push_back({ Kind::Option, named.option, std::move(named.written), std::move(value) });
    }
    return read;
}

} // namespace orvandel
