#include "natives/biosphere.h"

#include "core/generator_state.h"
#include "core/orbit_zone.h"
#include "core/dice_table.h"
#include "words/line_texts.h"

#include <array>

namespace orvandel {

namespace {

    using enum BiosphereLevel;

    // Biosphere level by 3d6 + the run's habitable frequency + the star's modifier.
    constexpr std::array<RollBand<BiosphereLevel>, 8> levelByTotal { {
        { 7, NoLife },               // 7 or less, negative totals too
        { 9, ProtoOrganisms },       // 8, 9
        { 10, LowerPlants },         // 10
        { 11, HigherPlants },        // 11
        { 13, LowerAnimals },        // 12, 13
        { 16, HigherAnimals },       // 14 to 16
        { 17, NearIntelligence },    // 17
        { andAbove, Intelligence },  // 18 or more
    } };

} // namespace

bool rollBiosphere(GeneratorState& state)
{
    WorldRecord& world = state.world;
    world.inLifeZone = orbitZone(state.slot().orbitDistance, state.star) == OrbitZone::Life;

    // Life arises on a world with air inside the life zone, and on every
    // habitable moon, which a giant's warmth keeps alive wherever it orbits.
    const bool mayCarryLife
        = (world.inLifeZone && world.atmospherePressure != AtmospherePressure::None) || state.habitableMoon;
    if (!mayCarryLife) {
        world.biosphereLevel = NoLife;
        return false;
    }

    const int total = state.dice.rollD6(3) + state.settings.habitableFrequency + state.star.biosphereModifier;
    world.biosphereLevel = bandFor(levelByTotal, total);
    state.report.writeLine(lines::biosphere, textOf(world.biosphereLevel));
    return world.biosphereLevel == Intelligence;
}

} // namespace orvandel
