#pragma once

#include "core/region_type.h"
#include "words/window_form.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The generator window's settings, each stated once: its caption and first
// value in the window, the length of its box, the values it takes, and how
// orvandel-cli names it. The window builds its form from this table,
// orvandel-cli its options and usage text, and the web page its form (as
// JSON) and the run it asks for, under the same names.
namespace orvandel::settings {

// How orvandel-cli takes a setting: its option (whose name without the
// dashes is also the setting's name on the web page), the option's letter,
// the word for its value (none for an option that turns the setting on, and
// then the option that turns it off), and the usage text's words for it, in
// which {first} stands for its first value, {range} for the range of its
// values and {names} for its options' names. A line feed in the words goes
// on in the usage's second column.
struct CliOption {
    std::string_view option;
    char letter = 0;
    std::string_view valueWord;
    std::string_view usage;
    std::string_view offOption = {};

    constexpr std::string_view name() const { return option.substr(2); }
};

// A setting typed into a box of at most `maxLength` characters (0: no limit).
struct TextSetting {
    CliOption cli;
    std::string_view caption;
    std::string_view firstText;
    int maxLength = 0;
};

// The extents, in the form's order. Any text is taken: a number is rounded
// and brought into minSectorExtent..maxSectorExtent (core/sector_limits.h),
// anything else counts as 1.
inline constexpr std::string_view sizeCaption = "Length, Width, Height, in Parsecs:";
inline constexpr std::array<TextSetting, 3> extents { {
    { { "--length", 'x', "TEXT", "sector length in parsecs, {range} (default {first})" }, "X", "10", 3 },
    { { "--width", 'y', "TEXT", "sector width (default {first})" }, "Y", "10", 3 },
    { { "--height", 'z', "TEXT", "sector height (default {first})" }, "Z", "10", 3 },
} };

// The campaign's tech level: a number that fits 16 bits, rounded; the
// window refuses any other text with a message box before anything is
// written, orvandel-cli as a bad argument.
inline constexpr TextSetting techLevel {
    { "--tech-level", 't', "TEXT", "campaign tech level (default {first})" }, "Campaign's Tech Level:", "10", 2
};

// The report file, appended to; the window refuses an empty name.
inline constexpr TextSetting fileName {
    { "--output", 'o', "FILE", "report file, appended to (default {first});\n\"-\" writes to standard output" },
    "Output filename:",
    windowForm::fileNameFirstText,
    0,
};

// One option of a group of which exactly one is chosen: its caption, the
// value it stands for, and its name on orvandel-cli's line and the page.
template <typename Value>
struct Choice {
    std::string_view caption;
    Value value;
    std::string_view name;
};

// A group of options, in the form's order; `firstChoice` is chosen at the
// start. The window asks its options in `readingOrder`: the first one that
// is selected gives the value, and the last is never asked but taken when
// none of the others is selected. orvandel-cli lists the names in that
// order too.
template <typename Value, std::size_t count>
struct ChoiceSetting {
    CliOption cli;
    std::string_view caption;
    std::array<Choice<Value>, count> choices;
    std::size_t firstChoice = 0;
    std::array<std::size_t, count> readingOrder;

    constexpr const Choice<Value>& first() const { return choices[firstChoice]; }
    constexpr const Choice<Value>& otherwise() const { return choices[readingOrder[count - 1]]; }
};

inline constexpr ChoiceSetting<RegionType, 3> region {
    { "--region", 'r', "NAME", "{names} (default {first})" },
    "Type of region:",
    { {
        { "Spiral Arm", RegionType::SpiralArm, "spiral" },
        { "Globular Cluster", RegionType::GlobularCluster, "cluster" },
        { "Galactic Core", RegionType::GalacticCore, "core" },
    } },
    0,
    { 0, 2, 1 },
};

// From +3 down to -3; the page and orvandel-cli name each by its number
// ("+3" is taken for "3" on orvandel-cli's line).
inline constexpr ChoiceSetting<std::int32_t, 7> habitableFrequency {
    { "--habitable", 'f', "N", "frequency of habitable worlds, {range} (default {first})" },
    "Frequency of Habitable Worlds:",
    { {
        { "Common (+3)", 3, "3" },
        { "Likely (+2)", 2, "2" },
        { "Likely (+1)", 1, "1" },
        { "Scattered (+0)", 0, "0" },
        { "Scarce (-1)", -1, "-1" },
        { "Scarce (-2)", -2, "-2" },
        { "Rare (-3)", -3, "-3" },
    } },
    3,
    { 0, 1, 2, 3, 4, 5, 6 },
};

// A setting that is on or off: a check box, and on orvandel-cli's line an
// option for each.
struct FlagSetting {
    CliOption cli;
    std::string_view caption;
    bool atStart = false;
};

inline constexpr FlagSetting scienceFantasy {
    { "--science-fantasy", 0, "", "allow science-fantasy phenomena (default: allowed)", "--no-science-fantasy" },
    "Include Science-Fantasy phenomena?",
    true,
};

// The seed of a run's dice: not shown in the window, whose dice the clock
// seeds when it opens; orvandel-cli and the page take it as a decimal
// number. Without it the clock seeds the run.
inline constexpr CliOption seed {
    "--seed", 's', "N", "{range}; the same seed and settings\ngive the same sector (default: from the clock)"
};

// orvandel-cli's options for the settings and the seed, in its usage's order.
inline constexpr std::array<CliOption, 9> cliOptions {
    extents[0].cli, extents[1].cli, extents[2].cli, region.cli, habitableFrequency.cli,
    techLevel.cli,  scienceFantasy.cli, seed,       fileName.cli,
};

} // namespace orvandel::settings
