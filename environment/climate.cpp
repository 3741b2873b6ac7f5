#include "environment/climate.h"

#include "core/generator_state.h"
#include "environment/cool_star.h"
#include "core/dice_table.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace orvandel {

namespace {

    // Climate by the modified 3d6: the higher the roll, the colder the world.
    constexpr std::array<RollBand<std::string_view>, 10> climateByRoll { {
        { 5, "Very Hot, avg 120F." },        // 5 or less
        { 7, "Hot, avg 110F." },             // 6, 7
        { 8, "Tropical, avg 100F." },        // 8
        { 9, "Warm, avg 90F." },             // 9
        { 10, "Earth-normal, avg 80F" },     // 10: the one climate written without a full stop
        { 11, "Cool, avg 60F." },            // 11
        { 12, "Chilly, avg 40F." },          // 12
        { 13, "Cold, avg 20F." },            // 13
        { 15, "Very Cold, avg 0F." },        // 14, 15
        { andAbove, "Frozen, avg -20F." },   // 16 or more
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
        state.report.writeFragment("   Climate: ");
        state.report.writeLine(bandFor(climateByRoll, roll));
    }

    // Open water needs at least a thin atmosphere: 0% to 100% in steps of 10.
    world.surfaceWaterPercent = 0;
    if (world.atmospherePressure >= AtmospherePressure::Thin)
        world.surfaceWaterPercent = static_cast<std::uint8_t>(state.dice.rollD6(2) * 10 - 20);
}

} // namespace orvandel
