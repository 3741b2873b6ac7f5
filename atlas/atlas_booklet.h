#pragma once

#include "reader/exports/json_writer.h"
#include "reader/parse/report_model.h"
#include "reader/parse/selection.h"

#include <cstddef>
#include <vector>

namespace orvandel::reader {

// The sector booklet's paper maps: the Z layers of the shown box in groups,
// lowest first, each of as many layers as leave every mark of a column a
// slot some 4 mm wide on an A4 page. On one map every slot has the size of
// the most crowded column's; a column's marks fill their rows lowest Z
// first.
struct BookletMark {
    std::size_t cell; // in the page's cells
    int column;
    int row;
};

struct BookletMap {
    int lowZ;
    int highZ;
    int perRow; // slots a row, in every column of the map
    std::vector<BookletMark> marks;
};

// The maps of these cells (the page's, in its order) within `shown`.
std::vector<BookletMap> bookletMaps(const std::vector<Coordinates>& cells, const Box& shown);

// As JSON: [{"low":..,"high":..,"perRow":..,"marks":[[cell,column,row],..]},..].
void writeBookletMaps(JsonWriter& json, const std::vector<BookletMap>& maps);

} // namespace orvandel::reader
