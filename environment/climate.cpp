#include "environment/climate.h"

#include "core/generator_state.h"
#include "environment/cool_star.h"
#include "core/dice_table.h"
#include "words/line_texts.h"

#include <array>
#include <cstdint>

namespace orvandel {

namespace {

    // Climate by the modified 3d6: the higher the roll, the colder the world.
    constexpr std::array<RollBand<Climate>, 10> climateByRoll { {
        { 5, Climate::VeryHot },         // 5 or less
        { 7, Climate::Hot },             // 6, 7
        { 8, Climate::Tropical },        // 8
        { 9, Climate::Warm },            // 9
        { 10, Climate::EarthNormal },    // 10
        { 11, Climate::Cool },           // 11
        { 12, Climate::Chilly },         // 12
        { 13, Climate::Cold },           // 13
        { 15, Climate::VeryCold },       // 14, 15
        { andAbove, Climate::Frozen },   // 16 or more
    } };

    int rollClimate(GeneratorState& state)
    {
        int roll = state.dice.rollD6(3);
        // A companion sun warms the worlds of a multiple system.
        if (state.starCount > 1)
            roll -= 1;
        roll += coolStarSteps(state.star.spectralClass);
        // A moon spends part of its time in its giant's shadow.
        if (state.habitableMoon)
            roll += 3;
        return roll;
    }

} // namespace

void rollClimateAndSurfaceWater(GeneratorState& state)
{
    WorldRecord& world = state.world;
    if (world.atmospherePressure > AtmospherePressure::None) {
        const int roll = rollClimate(state);
        world.climateRoll = static_cast<std::uint8_t>(roll);
        state.report.writeLine(lines::climate, textOf(bandFor(climateByRoll, roll)));
    }

    // Open water needs at least a thin atmosphere: 0% to 100% in steps of 10.
    world.surfaceWaterPercent = 0;
    if (world.atmospherePressure >= AtmospherePressure::Thin)
        world.surfaceWaterPercent = static_cast<std::uint8_t>(state.dice.rollD6(2) * 10 - 20);
}

} // namespace orvandel
