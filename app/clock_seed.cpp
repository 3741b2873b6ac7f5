/*
 * Turns a single reading of the wall clock into a number for seeding the dice.
 */
#include "app/clock_seed.h"

#include <chrono>

namespace orvandel {

std::uint64_t seedFromClock()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The clock's own tick varies by platform; the cast makes it nanoseconds.
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

} // namespace orvandel
