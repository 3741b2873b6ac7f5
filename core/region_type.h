#pragma once

#include <cstdint>

namespace orvandel {

// The kind of galactic region a sector lies in; it sets how crowded the
// sector is and which stars are common.
enum class RegionType : std::uint8_t { SpiralArm = 0, GalacticCore = 1, GlobularCluster = 2 };

} // namespace orvandel
