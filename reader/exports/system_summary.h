#pragma once

#include "reader/exports/json_export.h"
#include "reader/parse/report_model.h"

#include <string>

namespace orvandel::reader {

// The line a referee reads aloud for one cell: its stars, how many worlds
// and gas giants it holds, then its best world's size, air, water and
// climate, the best starport and whether natives live there, e.g.
// "G V + M V; 3 worlds, 2 giants; best world 7,920 miles, Standard
// Oxygen-Nitrogen air, 70% water, Cool; starport IV; natives". An unusual
// object's line is its kind.
//
// The best world is the one a crew would head for first: the worlds are
// ranked by their natives' population (worlds with natives first), then by
// biosphere, breathable air, starport, any air at all and size; the first
// of equals wins. The players' copy knows nothing of natives, life or
// water: it ranks the same way without them, by the starport it shows (a
// starport without facilities counting as none), and its line names no
// water and no natives. A starport is named only when it has facilities.
std::string systemSummary(const Cell& cell, Disclosure disclosure);

} // namespace orvandel::reader
