#include "planets/world_physical_data.h"

#include "core/generator_state.h"
#include "core/number_format.h"
#include "core/dice_table.h"
#include "planets/moon_lines.h"
#include "words/line_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace orvandel {

namespace {

    // Surface gravity in G per unit of density and mile of diameter.
    constexpr long double gravityPerDensityMile = 0.0000228L;

    // Axial tilt by 2d6: (kd6 + add) × multiplier degrees, at most 90.
    struct TiltRow {
        int highest;
        int dice;
        int add;
        int multiplier;
    };

    constexpr std::array<TiltRow, 5> tiltTable { {
        { 3, 0, 0, 1 },   // 2, 3: upright, no further die
        { 7, 1, 0, 3 },   // 4 to 7: 1d6 × 3
        { 10, 2, 20, 1 }, // 8 to 10: 2d6 + 20
        { 11, 3, 30, 1 }, // 11: 3d6 + 30
        { 12, 1, 4, 10 }, // 12: (1d6 + 4) × 10
    } };

    constexpr int mostTilt = 90;

    // A world's moons: 1d6 less an adjustment, in the order written.
    constexpr std::array<int, worldMoonKinds> worldMoonAdjustments {
        4, // moonlets: 1d6 - 4
        4, // small moons: 1d6 - 4
        5, // medium moons: 1d6 - 5
        5, // large moons: 1d6 - 5
    };
    constexpr std::size_t largeMoons = 3;

    // Worlds smaller than this hold fewer moons.
    constexpr int smallWorldDiameter = 8000;
    // Worlds smaller than this spin faster.
    constexpr int tinyWorldDiameter = 4000;

    // Length of day by the modified 2d6: kd6 × multiplier hours; the slowest
    // rows are written in Earth days.
    struct DayRow {
        int highest;
        int dice;
        int multiplier;
        bool inEarthDays;
    };

    constexpr std::array<DayRow, 10> dayTable { {
        { 2, 2, 240, true },  // 2 or less: 2d6 × 240
        { 3, 1, 288, true },  // 3: 1d6 × 288
        { 4, 1, 120, true },  // 4: 1d6 × 120
        { 5, 2, 10, false },  // 5: 2d6 × 10
        { 6, 1, 10, false },  // 6: 1d6 × 10
        { 7, 7, 1, false },   // 7: 7d6
        { 8, 6, 1, false },   // 8: 6d6
        { 9, 5, 1, false },   // 9: 5d6
        { 10, 4, 1, false },  // 10: 4d6
        { 11, 3, 1, false },  // 11 or more: 3d6
    } };

    constexpr float hoursPerYear = 8766.0f;

    float rollDensity(GeneratorState& state)
    {
        const int wholeUnits = state.dice.rollDie(6);
        const int tenths = state.dice.rollD6(3);
        return static_cast<float>(wholeUnits + tenths / 10.0);
    }

    std::uint8_t rollAxialTilt(GeneratorState& state)
    {
        const TiltRow& row = rowForRoll(tiltTable, state.dice.rollD6(2));
        const int tilt = (state.dice.rollD6(row.dice) + row.add) * row.multiplier;
        return static_cast<std::uint8_t>(std::min(tilt, mostTilt));
    }

    using WorldMoons = std::array<std::int16_t, worldMoonKinds>;

    WorldMoons rollWorldMoons(GeneratorState& state, int diameter)
    {
        const int smallWorldPenalty = diameter < smallWorldDiameter ? 1 : 0;
        WorldMoons moons {};
        for (std::size_t kind = 0; kind < moons.size(); ++kind) {
            const int count = state.dice.rollDie(6) - worldMoonAdjustments[kind] - smallWorldPenalty;
            moons[kind] = static_cast<std::int16_t>(std::max(count, 0));
        }
        return moons;
    }

    // Tides slow the spin of worlds close to their star, of worlds with a
    // large moon, and of the smallest worlds.
    int rollDay(GeneratorState& state, int diameter, const WorldMoons& moons)
    {
        int dayRoll = state.dice.rollD6(2);
        if (state.orbitIndex == 1)
            dayRoll -= 4;
        else if (state.orbitIndex == 2)
            dayRoll -= 2;
        if (moons[largeMoons] > 0)
            dayRoll -= 1;
        if (diameter < tinyWorldDiameter)
            dayRoll -= 1;
        return dayRoll;
    }

    // Rolls the row's dice and writes the day line; returns the day in hours.
    std::int16_t rollAndWriteDayLength(GeneratorState& state, int dayRoll)
    {
        const DayRow& row = rowForRoll(dayTable, dayRoll);
        const auto hours = static_cast<std::int16_t>(state.dice.rollD6(row.dice) * row.multiplier);
        if (row.inEarthDays)
            state.report.writeLine(lines::dayLength, formatDouble(hours / 24.0), lines::earthDays);
        else
            state.report.writeLine(lines::dayLength, formatInteger(hours), lines::hours);
        return hours;
    }

    // Surface gravity in G, worked in extended precision and kept in single.
    float worldGravity(float density, int diameter)
    {
        return static_cast<float>(static_cast<long double>(density) * diameter * gravityPerDensityMile);
    }

    // The year in Earth years by Kepler's third law, worked in double and
    // kept in single.
    float yearLength(float orbitDistance, float stellarMass)
    {
        const double distance = orbitDistance;
        return static_cast<float>(std::sqrt(distance * distance * distance / double(stellarMass)));
    }

    // Local days per local year: the year's hours over the local day's.
    float localDays(float yearLength, std::int16_t dayLengthHours)
    {
        return static_cast<float>(static_cast<long double>(yearLength) * hoursPerYear
                                  / static_cast<float>(dayLengthHours));
    }

} // namespace

void describeWorldPhysicalData(GeneratorState& state)
{
    WorldRecord& world = state.world;
    world.worldDiameter = state.dice.rollD6(2) * 1000;
    if (state.habitableMoon)
        state.report.writeLine(lines::habitableMoon);
    world.worldDensity = rollDensity(state);
    const float gravity = worldGravity(world.worldDensity, world.worldDiameter);
    const std::uint8_t axialTilt = rollAxialTilt(state);

    state.report.writeLine(lines::diameter, formatGrouped(world.worldDiameter, 0), lines::miles);
    state.report.writeLine(lines::density, formatGrouped(world.worldDensity, 1), lines::fullStop);
    state.report.writeLine(lines::gravity, formatGrouped(gravity, 2), lines::gravities);
    state.report.writeLine(lines::axialTilt, formatGrouped(axialTilt, 0), lines::degrees);

    const WorldMoons moons = rollWorldMoons(state, world.worldDiameter);
    writeMoonLines(state.report, moons);

    const int dayRoll = rollDay(state, world.worldDiameter, moons);
    const std::int16_t dayLengthHours = rollAndWriteDayLength(state, dayRoll);

    // A habitable moon shares its giant's slot and so its year.
    const float year = yearLength(state.slot().orbitDistance, state.star.stellarMass);
    state.report.writeLine(lines::yearLength, formatGrouped(year, 2), lines::earthYears);
    state.report.writeLine(lines::localDaysOpen, formatGrouped(localDays(year, dayLengthHours), 2),
                           lines::localDaysClose);
}

} // namespace orvandel
