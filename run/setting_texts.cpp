/*
 * Translates between setting texts and typed values: values written as text go into a RunRequest,
 * and refusals come back as words for the user. Box texts are stored as given for prepareRun to
 * judge, while option groups are matched here against the tables in window_settings.h. A refused
 * value leaves the request unchanged.
 */
#include "run/setting_texts.h"

#include "core/quoted_text.h"
#include "run/window_settings.h"

#include <charconv>
#include <limits>

namespace orvandel::settings {

namespace {

    // The names of a group's options in the order orvandel-cli lists them:
    // "spiral, core or cluster".
    template <typename Value, std::size_t count>
    std::string namesOf(const ChoiceSetting<Value, count>& setting)
    {
        std::string names;
        for (std::size_t i = 0; i < count; ++i) {
            // With three options the separators are ", " before the second and " or " before the
            // last.
            if (i > 0)
                names += i + 1 == count ? " or " : ", ";
            names += setting.choices[setting.readingOrder[i]].name;
        }
        return names;
    }

    std::optional<RegionType> regionNamed(std::string_view text)
    {
        for (const auto& choice : region.choices) {
            if (choice.name == text)
                return choice.value;
        }
        return std::nullopt;
    }

    // A whole number among the options' values, with an optional "+".
    std::optional<std::int32_t> frequencyNamed(std::string_view text)
    {
        // from_chars accepts a minus sign but no plus, so "+3" is cut to "3" first.
        if (text.starts_with('+'))
            text.remove_prefix(1);
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end check refuses trailing characters, as in "2x"; a number too big for 32 bits sets
        // the error.
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        // A well-formed number still has to be one of the options: 4 parses but is refused.
        for (const auto& choice : habitableFrequency.choices) {
            if (choice.value == value)
                return value;
        }
        return std::nullopt;
    }

    std::string frequencyRangeText()
    {
        const auto& choices = habitableFrequency.choices;
        // Relies on the choices running from highest to lowest, which gives "from -3 to 3".
        return "from " + std::to_string(choices.back().value) + " to " + std::to_string(choices.front().value);
    }

} // namespace

std::optional<std::string> setFromText(RunRequest& request, std::string_view name, std::string_view text)
{
    // name() drops the two dashes, so "length" matches the option "--length"; a null box means the
    // name belongs to no text box.
    std::string* box = name == extents[0].cli.name() ? &request.lengthText
        : name == extents[1].cli.name()              ? &request.widthText
        : name == extents[2].cli.name()              ? &request.heightText
        : name == techLevel.cli.name()               ? &request.techLevelText
        : name == fileName.cli.name()                ? &request.outputFileName
                                                     : nullptr;
    if (box) {
        *box = text;
        return std::nullopt;
    }
    if (name == region.cli.name()) {
        const auto value = regionNamed(text);
        if (!value)
            return "unknown region " + quoted(text) + " (use " + namesOf(region) + ")";
        request.regionType = *value;
        return std::nullopt;
    }
    if (name == habitableFrequency.cli.name()) {
        const auto value = frequencyNamed(text);
        if (!value)
            return quoted(text) + " is not a whole number " + frequencyRangeText();
        request.habitableFrequency = *value;
        return std::nullopt;
    }
    // The on/off setting ends here too, since only setFlag handles it.
    return "no setting is named " + quoted(name);
}

bool setFlag(RunRequest& request, std::string_view name, bool on)
{
    if (name != scienceFantasy.cli.name())
        return false;
    request.includeScienceFantasy = on;
    return true;
}

std::string seedRangeText()
{
    return "0.." + std::to_string(std::numeric_limits<std::uint64_t>::max());
}

std::optional<std::uint64_t> seedOf(std::string_view text)
{
    // Digits are checked first, so signs and blanks never reach from_chars; "007" passes and gives
    // 7.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Catches overflow: 18446744073709551616, one above the largest seed, is out of range.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string notASeed(std::string_view text)
{
    return quoted(text) + " is not a decimal number from 0 to "
        + std::to_string(std::numeric_limits<std::uint64_t>::max());
}

} // namespace orvandel::settings
