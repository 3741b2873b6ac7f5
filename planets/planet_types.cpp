#include "planets/planet_types.h"

#include "core/generator_state.h"
#include "core/orbit_zone.h"
#include "core/dice_table.h"
#include "words/line_texts.h"

#include <array>

namespace orvandel {

namespace {

    // A zone table row: the type of every result up to `highest` that an
    // earlier row has not taken.
    struct ZoneRow {
        int highest;
        PlanetType type;
    };

    // Inner zone, 2d6 (less 2 in a multiple-star system).
    constexpr std::array<ZoneRow, 5> innerZoneTable { {
        { 4, PlanetType::Empty },         // 4 or less
        { 6, PlanetType::Greenhouse },    // 5, 6
        { 9, PlanetType::HotRockball },   // 7 to 9
        { 10, PlanetType::AsteroidBelt }, // 10
        { 11, PlanetType::BrownDwarf },   // 11 or more; nothing in the first orbit
    } };

    // Life zone, 2d6 (less 2 in a multiple-star system).
    constexpr std::array<ZoneRow, 5> lifeZoneTable { {
        { 3, PlanetType::Empty },          // 3 or less
        { 8, PlanetType::Terrestrial },    // 4 to 8
        { 10, PlanetType::AsteroidBelt },  // 9, 10
        { 11, PlanetType::LargeGasGiant }, // 11
        { 12, PlanetType::BrownDwarf },     // 12 or more
    } };

    // Outer zone, 1d6 (plus 1 far out; folded for multiple stars).
    constexpr std::array<ZoneRow, 5> outerZoneTable { {
        { 1, PlanetType::Terrestrial },  // 1
        { 2, PlanetType::AsteroidBelt }, // 2
        { 3, PlanetType::Empty },        // 3
        { 6, PlanetType::GasGiant },     // 4 to 6
        { 7, PlanetType::BareTerrestrial }, // 7
    } };

    // Companion stars sweep the zones: the 2d6 tables lose 2.
    int companionPenalty(const GeneratorState& state)
    {
        return state.starCount > 1 ? 2 : 0;
    }

    PlanetType innerZoneType(GeneratorState& state)
    {
        const PlanetType type = rowForRoll(innerZoneTable, state.dice.rollD6(2) - companionPenalty(state)).type;
        // The innermost orbit has no room for a brown dwarf.
        if (type == PlanetType::BrownDwarf && state.orbitIndex == 1)
            return PlanetType::Empty;
        return type;
    }

    PlanetType lifeZoneType(GeneratorState& state)
    {
        return rowForRoll(lifeZoneTable, state.dice.rollD6(2) - companionPenalty(state)).type;
    }

    PlanetType outerZoneType(GeneratorState& state, float distance)
    {
        int result = state.dice.rollDie(6) + (isFarOuter(distance, state.star) ? 1 : 0);
        // Around several stars the outer orbits hold only gas giants or nothing.
        if (state.starCount > 1)
            result = result < 6 ? 3 : result - 2;
        const PlanetType type = rowForRoll(outerZoneTable, result).type;
        // A white dwarf's former giants out to 80 AU were stripped to their cores.
        constexpr float strippedGiantLimit = 80.0f;
        if (type == PlanetType::GasGiant && state.star.isWhiteDwarf && distance <= strippedGiantLimit)
            return PlanetType::BareTerrestrial;
        return type;
    }

    PlanetType zoneType(GeneratorState& state, float distance)
    {
        if (distance <= state.star.innerLimit)
            return PlanetType::Empty;
        const OrbitZone zone = orbitZone(distance, state.star);
        if (zone == OrbitZone::Inner)
            return innerZoneType(state);
        if (zone == OrbitZone::Life)
            return lifeZoneType(state);
        return outerZoneType(state, distance);
    }

    // The white dwarf's last flare scorched every body out to 40 AU.
    PlanetType scorched(const StarRecord& star, float distance, PlanetType type)
    {
        constexpr float scorchLimit = 40.0f;
        if (!star.isWhiteDwarf || distance > scorchLimit)
            return type;
        if (type == PlanetType::Empty || type == PlanetType::AsteroidBelt)
            return type;
        return PlanetType::HotRockball;
    }

} // namespace

void assignPlanetType(GeneratorState& state)
{
    OrbitSlot& slot = state.slot();
    const float distance = slot.orbitDistance;
    slot.planetType = scorched(state.star, distance, zoneType(state, distance));
    // Brown dwarfs and large gas giants come with their size.
    if (slot.planetType == PlanetType::BrownDwarf)
        slot.gasGiantSize = GiantSize::BrownDwarf;
    else if (slot.planetType == PlanetType::LargeGasGiant)
        slot.gasGiantSize = GiantSize::Large;
}

void writePlanetTypeLine(GeneratorState& state)
{
    const PlanetType type = state.slot().planetType;
    if (type == PlanetType::Empty)
        return;
    // A belt's line stands out by one blank; a gas giant's line is left open
    // for its size.
    if (type == PlanetType::AsteroidBelt)
        state.report.writeLine(lines::asteroidBeltIndent, textOf(type));
    else if (type == PlanetType::GasGiant)
        state.report.writeFragment(lines::planetTypeIndent, textOf(type), lines::giantSizeGap);
    else
        state.report.writeLine(lines::planetTypeIndent, textOf(type));
}

} // namespace orvandel
