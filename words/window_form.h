#pragma once

#include <array>
#include <string_view>

// The generator window's own words: the captions of its settings, their
// first values and the lengths its boxes take. The Qt window and the web
// page's form both show them from here.
namespace orvandel::windowForm {

inline constexpr std::string_view sizeCaption = "Length, Width, Height, in Parsecs:";

// The three extent boxes, in the form's order: length, width, height.
inline constexpr std::array<std::string_view, 3> extentCaptions { "X", "Y", "Z" };
inline constexpr std::string_view extentFirstText = "10";
inline constexpr int extentMaxLength = 3;

inline constexpr std::string_view regionCaption = "Type of region:";
// The region options in the form's order; the first is chosen at the start.
inline constexpr std::array<std::string_view, 3> regionCaptions { "Spiral Arm", "Globular Cluster", "Galactic Core" };

inline constexpr std::string_view frequencyCaption = "Frequency of Habitable Worlds:";
// The frequency options from +3 down to -3; "Scattered (+0)" is chosen at the start.
struct FrequencyOption {
    std::string_view caption;
    int value;
};
inline constexpr std::array<FrequencyOption, 7> frequencyOptions { {
    { "Common (+3)", 3 },
    { "Likely (+2)", 2 },
    { "Likely (+1)", 1 },
    { "Scattered (+0)", 0 },
    { "Scarce (-1)", -1 },
    { "Scarce (-2)", -2 },
    { "Rare (-3)", -3 },
} };
inline constexpr int firstFrequencyIndex = 3;

inline constexpr std::string_view techLevelCaption = "Campaign's Tech Level:";
inline constexpr std::string_view techLevelFirstText = "10";
inline constexpr int techLevelMaxLength = 2;

inline constexpr std::string_view scienceFantasyCaption = "Include Science-Fantasy phenomena?";
inline constexpr bool scienceFantasyAtStart = true;

inline constexpr std::string_view generateCaption = "Generate Stars";

inline constexpr std::string_view fileNameCaption = "Output filename:";
inline constexpr std::string_view fileNameFirstText = "sector-001.txt";

// The message boxes of a run's outcome: written, or the report could not be.
inline constexpr std::string_view generatedTitle = "Generated";
inline constexpr std::string_view generatedMessage = "Generated!";
inline constexpr std::string_view cannotWriteTitle = "Cannot Write Report";

} // namespace orvandel::windowForm
