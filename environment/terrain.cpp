#include "environment/terrain.h"

#include "core/generator_state.h"
#include "core/number_format.h"
#include "core/dice_table.h"
#include "words/line_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvandel {

namespace {

    // What a terrain needs of the world; a roll whose terrain does not fit is
    // rolled again.
    struct TerrainRule {
        Terrain terrain;
        int wettest;                 // most surface water, in percent, the terrain allows
        int driest;                  // least surface water it needs
        BiosphereLevel leastLife;    // least developed life it needs
        bool icyWhenCold;            // a cold world takes Icy/Barren instead, whatever its water
    };

    using enum Terrain;
    using enum BiosphereLevel;

    // Primary terrain by 2d6.
    constexpr std::array<RollBand<TerrainRule>, 6> terrainByRoll { {
        { 4, { DesertBarren, 30, 0, NoLife, true } },         // 2 to 4
        { 6, { HillyRough, 70, 0, NoLife, false } },          // 5, 6
        { 7, { MountainousVolcanic, 30, 0, NoLife, false } }, // 7
        { 8, { PlainsSteppe, 80, 0, NoLife, false } },        // 8
        { 10, { ForestJungle, 100, 40, LowerPlants, false } }, // 9, 10: forests need plants and water
        { andAbove, { MarshSwamp, 100, 0, NoLife, false } },  // 11, 12: fits every world
    } };

    // A world whose climate is Chilly or colder.
    constexpr int coldClimateRoll = 12;

    // The share of the surface a marsh or swamp world has under water.
    constexpr std::uint8_t marshWaterPercent = 70;

    bool fits(const TerrainRule& rule, const WorldRecord& world)
    {
        return world.surfaceWaterPercent <= rule.wettest && world.surfaceWaterPercent >= rule.driest
            && world.biosphereLevel >= rule.leastLife;
    }

    Terrain rollPrimaryTerrain(GeneratorState& state)
    {
        const WorldRecord& world = state.world;
        for (;;) {
            const TerrainRule& rule = bandFor(terrainByRoll, state.dice.rollD6(2));
            if (rule.icyWhenCold && world.climateRoll >= coldClimateRoll)
                return IcyBarren;
            if (fits(rule, world))
                return rule.terrain;
        }
    }

    void writeHumidity(GeneratorState& state)
    {
        const int humidity = std::min(state.dice.rollD6(2) * 10 + state.world.surfaceWaterPercent / 10, 100);
        if (humidity == 100)
            state.report.writeLine(lines::rainAllTheTime);
        else
            state.report.writeLine(lines::humidity, formatInteger(humidity), lines::percent);
    }

} // namespace

void rollTerrainAndHumidity(GeneratorState& state)
{
    WorldRecord& world = state.world;
    if (world.atmospherePressure == AtmospherePressure::None)
        return;

    state.report.writeFragment(lines::primaryTerrain);
    const Terrain terrain = rollPrimaryTerrain(state);
    if (terrain == MarshSwamp)
        world.surfaceWaterPercent = marshWaterPercent;
    state.report.writeLine(textOf(terrain));
    state.report.writeLine(lines::surfaceWater, formatInteger(world.surfaceWaterPercent), lines::percent);
    writeHumidity(state);
}

} // namespace orvandel
