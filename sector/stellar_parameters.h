#pragma once

#include "core/records.h"

#include <array>

namespace orvandel {

struct GeneratorState;

// How many orbit slots a star has: a 3d6 planet roll that succeeds on totals
// up to `succeedsAtMost` (0: the star rolls none and has no planets), then a
// fresh roll of `dice` d6 plus `modifier` for the count.
struct PlanetRoll {
    int succeedsAtMost;
    int dice;
    int modifier;
};

// The physical parameters of one pair of spectral and luminosity class; masses
// in solar masses, distances in AU.
struct StellarParameterRow {
    SpectralClass spectralClass;
    LuminosityClass luminosityClass;
    float stellarMass;
    float innerLimit;
    float lifeZoneInner;
    float lifeZoneOuter;
    PlanetRoll planetRoll;
    int biosphereModifier;
};

// One row for every class pair a classified star can have.
extern const std::array<StellarParameterRow, 31> StellarParameterTable;

// The row of a class pair, or nullptr for a pair no star can have (giants of
// class F or G, O below the supergiants, M subgiants, hot subdwarfs).
const StellarParameterRow* findStellarParameters(SpectralClass spectral, LuminosityClass luminosity);

// Fills the star's parameters and writes its mass and Oort cloud lines.
void applyStellarParameters(GeneratorState& state);

} // namespace orvandel
