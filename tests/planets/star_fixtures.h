#pragma once

#include "core/records.h"

namespace orvandel::testing {

// A main-sequence G star like the Sun's neighbours: no inner limit, life zone
// from 0.8 to 1.2 AU.
inline StarRecord gMainSequenceStar(std::uint8_t planetCount)
{
    StarRecord star;
    star.spectralClass = SpectralClass::G;
    star.luminosityClass = LuminosityClass::V;
    star.stellarMass = 1.1f;
    star.innerLimit = 0.0f;
    star.lifeZoneInner = 0.8f;
    star.lifeZoneOuter = 1.2f;
    star.planetCount = planetCount;
    return star;
}

// A white dwarf that was once a G star.
inline StarRecord whiteDwarf(std::uint8_t planetCount)
{
    StarRecord star = gMainSequenceStar(planetCount);
    star.isWhiteDwarf = true;
    star.stellarMass = 0.8f;
    star.innerLimit = 1.0f;
    star.lifeZoneInner = 0.03f;
    star.lifeZoneOuter = 0.03f;
    return star;
}

} // namespace orvandel::testing
