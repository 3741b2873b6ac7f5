#pragma once

#include "core/records.h"

namespace orvandel {

// Where an orbit lies against its star's life zone; both edges belong to the
// life zone. All comparisons are between single-precision values.
enum class OrbitZone : std::uint8_t { Inner, Life, Outer };

inline OrbitZone orbitZone(float distance, const StarRecord& star)
{
    if (distance < star.lifeZoneInner)
        return OrbitZone::Inner;
    if (distance <= star.lifeZoneOuter)
        return OrbitZone::Life;
    return OrbitZone::Outer;
}

// Beyond ten times the life zone's outer edge, the product rounded to single
// precision first.
inline bool isFarOuter(float distance, const StarRecord& star)
{
    const float tenTimesOuter = 10.0f * star.lifeZoneOuter;
    return distance > tenTimesOuter;
}

} // namespace orvandel
