#pragma once

#include <cstdint>
#include <span>

namespace orvandel {

class ReportWriter;

// Moon counts in the order they are rolled and written: moonlets, small,
// medium, large and giant moons, small gas giants. A giant has all six; a
// world has only the first four.
inline constexpr int giantMoonKinds = 6;
inline constexpr int worldMoonKinds = 4;

// Writes one line per count above zero, in the order above; a count of zero
// or less has no line.
void writeMoonLines(ReportWriter& report, std::span<const std::int16_t> counts);

} // namespace orvandel
