#pragma once

#include "reader/exports/json_writer.h"
#include "reader/parse/report_model.h"
#include "words/stars.h"

#include <array>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

// The look of the sector's maps, the SVG map and the atlas page's alike:
// their colours and how marks share a cell and fill their slot. The pages
// (the atlas and the web edition's) take their colours from here too.
namespace orvandel::reader::map_style {

inline constexpr std::string_view background = "#0b1020";
inline constexpr std::string_view mapGround = "#111a33";
inline constexpr std::string_view gridLine = "#24345c";
inline constexpr std::string_view tenthGridLine = "#3d5a99";
inline constexpr std::string_view ink = "#dfe7ff";
inline constexpr std::string_view natives = "#4cff6a";
inline constexpr std::string_view unusualObject = "#ff4fd8";
// The pages' own: their panels, quieter text, what stands out, and rules.
inline constexpr std::string_view panel = "#141c36";
inline constexpr std::string_view mutedInk = "#8d9cc7";
inline constexpr std::string_view accent = "#ffd36b";
inline constexpr std::string_view rule = "#2c3a66";
// The atlas's map zoomed out over many cells: a square per column, shaded
// from the fewest cells a column holds to the most; a column with a match
// of the search stands out in the accent.
inline constexpr std::string_view fewestCells = "#2a4484";
inline constexpr std::string_view mostCells = "#c4d4ff";

// Conventional star colours, O to M, then white dwarfs.
inline constexpr std::array<std::string_view, spectralClassWords.size()> spectralColours { "#9bb0ff", "#aabfff", "#cad7ff", "#f8f7ff",
    "#ffe27a", "#ffa351", "#ff6b4a" };
inline constexpr std::string_view whiteDwarf = "#e8e8e8";

inline constexpr std::string_view colourOf(SpectralClass spectralClass, bool isWhiteDwarf)
{
    return isWhiteDwarf ? whiteDwarf
                        : spectralColours[static_cast<std::size_t>(spectralClass)
                              - static_cast<std::size_t>(SpectralClass::O)];
}

// The marks of one column (the cells of the same X and Y) share its cell
// in rows of equal square slots, lowest Z first: `perRow` slots a row, as
// many rows as it takes. The mark at `index` stands in this column and row.
struct MarkSlot {
    int column;
    int row;
    int perRow;
};

constexpr int ceilSqrt(int n)
{
    int root = 1;
    while (root * root < n)
        ++root;
    return root;
}

constexpr MarkSlot markSlot(int index, int marksInColumn)
{
    const int perRow = ceilSqrt(marksInColumn);
    return { index % perRow, index / perRow, perRow };
}

// The slots of the marks of these cells, one per cell in their order.
std::vector<MarkSlot> markSlots(const std::vector<Coordinates>& cells);

// How a mark fills its slot, in shares of the slot's side: a system's disc
// grows with its stars (counted up to `mostStarsSized`), a ring marks a
// system with intelligent natives, and an unusual object is a diamond.
struct MarkSizes {
    double disc;          // a disc's radius for no star, ...
    double discPerStar;   // ... and what each star adds
    int mostStarsSized;
    double ringGap;       // between a disc and its ring
    double objectCorner;  // from a diamond's centre to its corners
};

// The SVG map's marks; its ring keeps at least 2 pixels from the disc.
inline constexpr MarkSizes svgMarks { 0.16, 0.06, 4, 0.08, 0.3 };

// The atlas page's marks, in shares of the slot's side: every disc is one
// size, larger than the SVG map's for clicking, with a dot on its rim for
// each further star; the Z stands below the mark.
struct PageMarkSizes {
    double disc;           // a disc's radius
    double companion;      // a further star's dot's radius
    int mostCompanions;    // dots drawn at most
    double ringGap;        // between a disc and its natives' ring
    double focusGap;       // between that ring and the keyboard's focus ring
    double objectCorner;   // from a diamond's centre to its corners
    double zLabel;         // the Z's type size
    double nameLabel;      // the name's type size, above the mark
};

inline constexpr PageMarkSizes pageMarks { 0.3, 0.105, 3, 0.12, 0.1, 0.33 * std::numbers::sqrt2, 0.2, 0.16 };

// The style for the atlas page: the colours and the page's mark sizes as a
// JSON object.
void writePageStyle(JsonWriter& json);
// The colours the pages' style sheets name, as custom properties of their
// root: one CSS rule.
std::string pageStyleSheetColours();

} // namespace orvandel::reader::map_style
