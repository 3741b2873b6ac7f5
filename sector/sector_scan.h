#pragma once

#include <cstdint>

namespace orvandel {

struct GeneratorState;

// Visits every cell of the sector (x outermost, z innermost), rolls whether it
// is empty, holds an unusual stellar object or a star system, and writes each
// occupied cell's block completely before the next cell is rolled. Stops early
// once the report can no longer be written.
void scanSector(GeneratorState& state);

// The number of stars of a new system: a 2d6 (+2 outside spiral arms) of 10
// gives 2 stars, 11 gives 3, 12 gives 4, every other total one star.
std::uint8_t rollStarCount(GeneratorState& state);

} // namespace orvandel
