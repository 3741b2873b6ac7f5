/*
 * Works out where the marks of a sector map stand within a shared cell, and writes the look
 * defined by the header's constants for the pages to use. The colours go out twice, as JSON values
 * beside the mark sizes and as CSS custom properties, both read from the same constants. The
 * functions share no state and can be called in any order.
 */
#include "reader/exports/map_style.h"

#include "words/stars.h"
#include "words/word_table.h"

#include <algorithm>
#include <map>
#include <utility>

namespace orvandel::reader::map_style {

std::vector<MarkSlot> markSlots(const std::vector<Coordinates>& cells)
{
    // Each column's cells, lowest Z first.
    std::map<std::pair<int, int>, std::vector<std::size_t>> columns;
    // Indices are gathered rather than cells, so that each slot can be written back at its cell's
    // place in the input, whatever order the sort leaves.
    for (std::size_t i = 0; i < cells.size(); ++i)
        columns[{ cells[i].x, cells[i].y }].push_back(i);
    std::vector<MarkSlot> slots(cells.size());
    for (auto& [column, members] : columns) {
        // Cells of equal Z keep their input order. With five cells in a column `perRow` is 3, so
        // the fifth, index 4, gets column 1 of row 1.
        std::ranges::stable_sort(members, {}, [&cells](std::size_t i) { return cells[i].z; });
        const int count = static_cast<int>(members.size());
        for (int index = 0; index < count; ++index)
            slots[members[static_cast<std::size_t>(index)]] = markSlot(index, count);
    }
    return slots;
}

void writePageStyle(JsonWriter& json)
{
    json.beginObject();
    json.key("spectralColours");
    json.beginObject();
    for (const auto& row : spectralClassWords)
        json.field(row.name, colourOf(row.value, false));
    json.endObject();
    json.field("whiteDwarf", whiteDwarf);
    json.field("unusualObject", unusualObject);
    json.key("density");
    json.beginObject();
    json.field("fewest", fewestCells);
    json.field("most", mostCells);
    json.field("match", accent);
    json.endObject();
    json.key("marks");
    json.beginObject();
    json.field("disc", pageMarks.disc);
    json.field("companion", pageMarks.companion);
    json.field("mostCompanions", pageMarks.mostCompanions);
    json.field("ringGap", pageMarks.ringGap);
    json.field("focusGap", pageMarks.focusGap);
    json.field("objectCorner", pageMarks.objectCorner);
    json.field("zLabel", pageMarks.zLabel);
    json.field("nameLabel", pageMarks.nameLabel);
    json.endObject();
    json.endObject();
}

std::string pageStyleSheetColours()
{
    std::string css = ":root {";
    // The names differ in length, but as pair members they decay to pointers, which gives the list
    // one element type. The first entry comes out as " --ground: #0b1020;".
    for (const auto& [name, colour] : { std::pair { "ground", background }, std::pair { "map-ground", mapGround },
             std::pair { "grid-line", gridLine }, std::pair { "tenth-grid-line", tenthGridLine },
             std::pair { "ink", ink }, std::pair { "natives", natives }, std::pair { "object", unusualObject },
             std::pair { "panel", panel }, std::pair { "muted", mutedInk }, std::pair { "accent", accent },
             std::pair { "line", rule } })
        css += std::string(" --") + name + ": " + std::string(colour) + ";";
    return css + " }\n";
}

} // namespace orvandel::reader::map_style
