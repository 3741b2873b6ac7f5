#pragma once

#include <cstdint>

namespace orvandel {

// The seed of the window's dice: the system clock's nanoseconds since the
// epoch, so two program starts roll different sectors.
std::uint64_t seedFromClock();

} // namespace orvandel
