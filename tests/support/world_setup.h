#pragma once

#include "support/stage_harness.h"

namespace orvandel::testing {

// A G star whose life zone runs from 0.7 to 1.3 AU. Ten times the outer edge
// rounds up in single precision to exactly 13 AU, so a world at 13 AU tells a
// single-precision comparison from a double one.
constexpr float lifeZoneInner = 0.7f;
constexpr float lifeZoneOuter = 1.3f;
constexpr float lifeZoneMiddle = 1.0f;
constexpr float nearStar = 0.4f;
constexpr float farOut = 5.0f;

// Puts a terrestrial world of 8,000 miles and density 5.5 (no size or
// density modifiers) into slot 1 of the star above, at `distance` AU.
inline void placeWorld(StageHarness& h, float distance, PlanetType type = PlanetType::Terrestrial)
{
    h.state.star.spectralClass = SpectralClass::G;
    h.state.star.lifeZoneInner = lifeZoneInner;
    h.state.star.lifeZoneOuter = lifeZoneOuter;
    h.state.orbitIndex = 1;
    h.state.slot().orbitDistance = distance;
    h.state.slot().planetType = type;
    h.state.world.worldDiameter = 8000;
    h.state.world.worldDensity = 5.5f;
}

} // namespace orvandel::testing
