#include "sector/stellar_parameters.h"

#include "core/generator_state.h"
#include "core/number_format.h"
#include "core/dice_table.h"
#include "words/line_texts.h"

#include <cassert>
#include <string_view>

namespace orvandel {

namespace {

    using enum SpectralClass;
    using enum LuminosityClass;

    constexpr PlanetRoll noPlanets { 0, 0, 0 };

    // What a white dwarf has left of the star it was: only its planets stay.
    struct WhiteDwarfParameters {
        float stellarMass;
        float innerLimit;
        float lifeZoneInner;
        float lifeZoneOuter;
        int biosphereModifier;
    };
    constexpr WhiteDwarfParameters whiteDwarf { 0.8f, 1.0f, 0.03f, 0.03f, -10 };

    // The star's Oort cloud (1d6).
    constexpr RollBand<OortCloud> oortClouds[] = {
        { 4, OortCloud::Normal }, // 1 to 4
        { 5, OortCloud::Sparse }, // 5
        { 6, OortCloud::None },   // 6
    };

    int rollPlanetCount(Dice& dice, const PlanetRoll& roll)
    {
        if (roll.succeedsAtMost == 0)
            return 0;
        if (dice.rollD6(3) > roll.succeedsAtMost)
            return 0;
        return dice.rollD6(roll.dice) + roll.modifier;
    }

} // namespace

// Spectral class, luminosity class, mass, inner limit, life zone inner and
// outer edge, planet roll {succeeds on 3d6 up to, dice, modifier}, biosphere
// modifier.
constexpr std::array<StellarParameterRow, 31> StellarParameterTable { {
    { O, Ia, 70.0f, 16.0f, 790.0f, 1190.0f, noPlanets, -12 },     // O Ia
    { O, Ib, 60.0f, 13.0f, 630.0f, 950.0f, noPlanets, -12 },      // O Ib
    { O, V, 50.0f, 10.0f, 500.0f, 750.0f, noPlanets, -9 },        // O V
    { B, Ia, 50.0f, 10.0f, 500.0f, 750.0f, noPlanets, -10 },      // B Ia
    { B, Ib, 40.0f, 6.3f, 320.0f, 480.0f, noPlanets, -10 },       // B Ib
    { B, II, 35.0f, 5.0f, 250.0f, 375.0f, { 3, 3, 1 }, -10 },     // B II
    { B, III, 30.0f, 4.0f, 200.0f, 300.0f, { 3, 3, 1 }, -10 },    // B III
    { B, IV, 20.0f, 3.8f, 180.0f, 270.0f, { 3, 3, 1 }, -10 },     // B IV
    { B, V, 10.0f, 0.6f, 30.0f, 45.0f, { 4, 3, 0 }, -9 },         // B V
    { A, Ia, 30.0f, 4.0f, 200.0f, 300.0f, { 3, 3, 3 }, -10 },     // A Ia: up to 21 slots
    { A, Ib, 16.0f, 1.0f, 50.0f, 75.0f, { 3, 3, 2 }, -10 },       // A Ib
    { A, II, 10.0f, 0.4f, 20.0f, 30.0f, { 3, 3, 2 }, -10 },       // A II
    { A, III, 6.0f, 0.0f, 5.0f, 7.5f, { 3, 3, 1 }, -10 },         // A III
    { A, IV, 4.0f, 0.0f, 4.0f, 6.0f, { 4, 3, 0 }, -10 },          // A IV
    { A, V, 3.0f, 0.0f, 3.1f, 4.7f, { 5, 3, -1 }, -9 },           // A V
    { F, V, 1.9f, 0.0f, 1.6f, 2.4f, { 13, 3, -1 }, -8 },          // F V
    { G, V, 1.1f, 0.0f, 0.8f, 1.2f, { 16, 3, -2 }, 0 },           // G V
    { G, VI, 0.8f, 0.0f, 0.5f, 0.8f, { 16, 2, 1 }, 1 },           // G VI
    { K, Ia, 15.0f, 2.5f, 125.0f, 190.0f, { 10, 3, 2 }, -10 },    // K Ia: planets on 10 or less
    { K, Ib, 12.0f, 1.0f, 50.0f, 75.0f, { 16, 3, 2 }, -10 },      // K Ib
    { K, II, 6.0f, 0.3f, 13.0f, 19.0f, { 16, 3, 1 }, -9 },        // K II
    { K, III, 3.0f, 0.1f, 4.0f, 5.9f, { 16, 3, 0 }, -7 },         // K III
    { K, IV, 2.3f, 0.0f, 1.0f, 1.5f, { 16, 3, -1 }, -5 },         // K IV
    { K, V, 0.9f, 0.0f, 0.5f, 0.6f, { 16, 3, -2 }, 0 },           // K V
    { K, VI, 0.5f, 0.0f, 0.2f, 0.3f, { 16, 2, 1 }, 1 },           // K VI
    { M, Ia, 20.0f, 2.0f, 100.0f, 150.0f, { 16, 3, 0 }, -10 },    // M Ia
    { M, Ib, 16.0f, 1.0f, 50.0f, 76.0f, { 16, 3, 0 }, -10 },      // M Ib: life zone out to 76
    { M, II, 8.0f, 0.3f, 16.0f, 24.0f, { 16, 3, 0 }, -9 },        // M II
    { M, III, 4.0f, 0.1f, 5.0f, 7.5f, { 16, 3, 0 }, -6 },         // M III
    { M, V, 0.3f, 0.0f, 0.1f, 0.2f, { 16, 3, -2 }, 1 },           // M V
    { M, VI, 0.2f, 0.0f, 0.1f, 0.1f, { 16, 2, 2 }, 2 },           // M VI
} };

const StellarParameterRow* findStellarParameters(SpectralClass spectral, LuminosityClass luminosity)
{
    for (const StellarParameterRow& row : StellarParameterTable)
        if (row.spectralClass == spectral && row.luminosityClass == luminosity)
            return &row;
    return nullptr;
}

void applyStellarParameters(GeneratorState& state)
{
    StarRecord& star = state.star;
    const StellarParameterRow* row = findStellarParameters(star.spectralClass, star.luminosityClass);
    assert(row && "the star's classification gave a class pair without parameters");

    star.stellarMass = row->stellarMass;
    star.innerLimit = row->innerLimit;
    star.lifeZoneInner = row->lifeZoneInner;
    star.lifeZoneOuter = row->lifeZoneOuter;
    star.biosphereModifier = row->biosphereModifier;
    star.planetCount = static_cast<std::uint8_t>(rollPlanetCount(state.dice, row->planetRoll));

    // The planet count was rolled for the main-sequence star the white dwarf
    // once was; everything else is the dwarf's own.
    if (star.isWhiteDwarf) {
        star.stellarMass = whiteDwarf.stellarMass;
        star.innerLimit = whiteDwarf.innerLimit;
        star.lifeZoneInner = whiteDwarf.lifeZoneInner;
        star.lifeZoneOuter = whiteDwarf.lifeZoneOuter;
        star.biosphereModifier = whiteDwarf.biosphereModifier;
    }

    state.report.writeLine(lines::stellarMass, formatSingle(star.stellarMass));
    state.report.writeLine(lines::oortCloud, textOf(bandFor(oortClouds, state.dice.rollDie(6))));
}

} // namespace orvandel
