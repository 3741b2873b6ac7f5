#include "atlas/atlas_booklet.h"

#include "reader/exports/map_style.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace orvandel::reader {

namespace {

    // An A4 page within its margins and the map's heading, and the least
    // side of a mark's slot, in millimetres.
    constexpr double paperAcross = 186;
    constexpr double paperDown = 225;
    constexpr double slotMillimetres = 4;
    // The rulers' room beside the sector, in parsecs.
    constexpr double rulerParsecs = 1.8;

    // How many marks one column may hold on a map of the box.
    int mostMarksPerColumn(const Box& shown)
    {
        const double parsecsAcross = std::max(shown.high.x - shown.low.x + rulerParsecs,
            (shown.high.y - shown.low.y + rulerParsecs) * paperAcross / paperDown);
        const int slotsAcross = std::max(1, static_cast<int>(std::floor(paperAcross / parsecsAcross / slotMillimetres)));
        return slotsAcross * slotsAcross;
    }

    using Column = std::pair<int, int>;

    // The map's marks in their columns, in the order the columns first
    // show, each column's lowest Z first.
    void placeMarks(BookletMap& map, const std::vector<Coordinates>& cells)
    {
        std::vector<Column> order;
        std::map<Column, std::vector<std::size_t>> columns;
        for (const BookletMark& mark : map.marks) {
            const Column column { cells[mark.cell].x, cells[mark.cell].y };
            if (columns[column].empty())
                order.push_back(column);
            columns[column].push_back(mark.cell);
        }
        std::size_t most = 1;
        for (const auto& [column, members] : columns)
            most = std::max(most, members.size());
        map.perRow = map_style::ceilSqrt(static_cast<int>(most));
        map.marks.clear();
        for (const Column& column : order) {
            std::vector<std::size_t>& members = columns[column];
            std::ranges::stable_sort(members, {}, [&cells](std::size_t i) { return cells[i].z; });
            for (int index = 0; index < static_cast<int>(members.size()); ++index)
                map.marks.push_back({ members[static_cast<std::size_t>(index)], index % map.perRow, index / map.perRow });
        }
    }

} // namespace

std::vector<BookletMap> bookletMaps(const std::vector<Coordinates>& cells, const Box& shown)
{
    const std::size_t most = static_cast<std::size_t>(mostMarksPerColumn(shown));
    std::vector<BookletMap> maps;
    std::map<Column, std::size_t> inColumns; // of the last map
    for (int z = shown.low.z; z <= shown.high.z; ++z) {
        std::vector<std::size_t> layer;
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i].z == z)
                layer.push_back(i);
        std::map<Column, std::size_t> joined = inColumns;
        for (const std::size_t i : layer)
            ++joined[{ cells[i].x, cells[i].y }];
        const bool fits = std::ranges::all_of(joined, [most](const auto& column) { return column.second <= most; });
        if (maps.empty() || !fits) {
            maps.push_back({ z, z, 1, {} });
            joined.clear();
            for (const std::size_t i : layer)
                ++joined[{ cells[i].x, cells[i].y }];
        }
        maps.back().highZ = z;
        for (const std::size_t i : layer)
            maps.back().marks.push_back({ i, 0, 0 });
        inColumns = std::move(joined);
    }
    for (BookletMap& map : maps)
        placeMarks(map, cells);
    return maps;
}

void writeBookletMaps(JsonWriter& json, const std::vector<BookletMap>& maps)
{
    json.beginArray();
    for (const BookletMap& map : maps) {
        json.beginObject();
        json.field("low", map.lowZ);
        json.field("high", map.highZ);
        json.field("perRow", map.perRow);
        json.key("marks");
        json.beginArray();
        for (const BookletMark& mark : map.marks) {
            json.beginArray();
            json.value(mark.cell);
            json.value(mark.column);
            json.value(mark.row);
            json.endArray();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
}

} // namespace orvandel::reader
