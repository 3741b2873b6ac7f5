#pragma once

namespace orvandel {

// A sector's length, width and height in parsecs each lie in this range; an
// entered extent outside it is brought into it, and a report's coordinates
// never leave it.
inline constexpr int minSectorExtent = 1;
inline constexpr int maxSectorExtent = 100;

} // namespace orvandel
