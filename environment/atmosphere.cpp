#include "environment/atmosphere.h"

#include "core/generator_state.h"
#include "core/number_format.h"
#include "core/orbit_zone.h"
#include "environment/cool_star.h"
#include "core/dice_table.h"
#include "words/line_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace orvandel {

namespace {

    using enum AtmospherePressure;
    using enum AtmosphereComposition;

    // Pressure class by the modified 2d6.
    constexpr std::array<RollBand<AtmospherePressure>, 8> pressureByRoll { {
        { 3, None },            // 3 or less
        { 4, Trace },           // 4
        { 5, VeryThin },        // 5
        { 6, Thin },            // 6
        { 9, Standard },        // 7 to 9
        { 10, Dense },          // 10
        { 11, VeryDense },      // 11
        { andAbove, Superdense }, // 12 or more
    } };

    // Composition class by 2d6.
    constexpr std::array<RollBand<AtmosphereComposition>, 4> compositionByRoll { {
        { 6, Exotic },          // 6 or less
        { 9, OxygenNitrogen },  // 7 to 9
        { 10, Polluted },       // 10
        { andAbove, Corrosive }, // 11, 12
    } };

    // What the gases already chosen for an exotic atmosphere rule out. Free
    // oxygen cannot share the air with hydrogen, methane or carbon oxides, in
    // either order; the chemistry only ever narrows as gases are added.
    enum class Chemistry : std::uint8_t {
        Open = 0,      // nothing chosen yet rules anything out
        Reducing = 1,  // hydrogen, methane or carbon oxides: no High-Oxygen
        Oxidising = 2, // High-Oxygen: no hydrogen, methane or carbon oxides
    };

    // A row of a gas table: the gas, the chemistries it may join, and the
    // chemistry of the list once it is accepted.
    struct GasRow {
        Gas gas;
        Chemistry fitsUpTo; // accepted while the list's chemistry is at most this
        Chemistry raisesTo; // the list's chemistry afterwards is at least this
    };

    using enum Chemistry;

    // Corrosive gases by 1d6 + zone bonus; every one fits any list.
    constexpr std::array<RollBand<GasRow>, 7> corrosiveGasByRoll { {
        { 2, { Gas::Ammonia, Oxidising, Open } },          // 1, 2
        { 3, { Gas::Chlorine, Oxidising, Open } },         // 3
        { 4, { Gas::Fluorine, Oxidising, Open } },         // 4
        { 5, { Gas::HighOxygen, Oxidising, Open } },       // 5
        { 6, { Gas::NitrogenOxides, Oxidising, Open } },   // 6
        { 7, { Gas::SulfurCompounds, Oxidising, Open } },  // 7
        { andAbove, { Gas::WaterVapor, Oxidising, Open } }, // 8
    } };

    // Exotic gases by 1d6 + zone bonus. A 4 is read on the sub-table below
    // before this table is consulted.
    constexpr int exoticSubTableRoll = 4;
    constexpr std::array<RollBand<GasRow>, 4> exoticGasByRoll { {
        { 1, { Gas::Hydrogen, Reducing, Reducing } },     // 1
        { 2, { Gas::Methane, Reducing, Reducing } },      // 2
        { 3, { Gas::CarbonOxides, Reducing, Reducing } }, // 3
        { andAbove, { Gas::Nitrogen, Oxidising, Open } }, // 5 to 8
    } };

    // The exotic sub-table by its own 1d6, which the world's zone may replace.
    constexpr std::array<RollBand<GasRow>, 5> exoticSubTable { {
        { 2, { Gas::Ammonia, Oxidising, Open } },            // 1, 2
        { 3, { Gas::Chlorine, Oxidising, Open } },           // 3
        { 4, { Gas::Fluorine, Oxidising, Open } },           // 4
        { 5, { Gas::HighOxygen, Open, Oxidising } },         // 5: only into an open list
        { andAbove, { Gas::NitrogenOxides, Oxidising, Open } }, // 6
    } };

    // Worlds nearer the star roll higher on the gas tables.
    constexpr std::array<int, 3> zoneBonus {
        2, // Inner: nearer than the life zone
        1, // Life: within the life zone, both edges included
        0, // Outer: beyond the life zone
    };

    // The sub-table's face: an inner world always takes Nitrogen Oxides and a
    // life-zone world High-Oxygen; only a world beyond the life zone keeps its roll.
    int subTableFace(int rolled, OrbitZone zone)
    {
        if (zone == OrbitZone::Inner)
            return 6;
        if (zone == OrbitZone::Life)
            return 5;
        return rolled;
    }

    // The gas list of one Exotic or Corrosive atmosphere.
    struct GasList {
        AtmosphereComposition composition;
        OrbitZone zone;
        int gasCount;                // 1 or 2
        int firstGasPercent;         // the first gas's share of a two-gas list
        std::optional<Gas> firstGas; // once chosen, the second may not repeat it
        Chemistry chemistry;
    };

    // One roll on the list's gas table; nothing when the roll is refused
    // before any gas is named.
    std::optional<GasRow> rollGasRow(GeneratorState& state, const GasList& list)
    {
        const int roll = state.dice.rollDie(6) + zoneBonus[static_cast<std::size_t>(list.zone)];
        if (list.composition == Corrosive)
            return bandFor(corrosiveGasByRoll, roll);
        if (roll != exoticSubTableRoll)
            return bandFor(exoticGasByRoll, roll);
        // The sub-table is read only for a list of two gases; a single gas rolls again.
        if (list.gasCount == 1)
            return std::nullopt;
        const int rolled = state.dice.rollDie(6);
        return bandFor(exoticSubTable, subTableFace(rolled, list.zone));
    }

    // Rolls until a gas fits the list's chemistry and is not already listed.
    // A refused roll leaves the list as it was.
    Gas chooseGas(GeneratorState& state, GasList& list)
    {
        for (;;) {
            const std::optional<GasRow> row = rollGasRow(state, list);
            if (!row || list.chemistry > row->fitsUpTo || row->gas == list.firstGas)
                continue;
            list.chemistry = std::max(list.chemistry, row->raisesTo);
            return row->gas;
        }
    }

    void writeGasList(GeneratorState& state, AtmosphereComposition composition)
    {
        // Two gases only on a 6.
        const int gasCount = std::max(state.dice.rollDie(6) - 4, 1);
        const int firstGasPercent = state.dice.rollDie(6) * 10;
        GasList list { composition, orbitZone(state.slot().orbitDistance, state.star), gasCount,
                       firstGasPercent, std::nullopt, Open };

        const Gas first = chooseGas(state, list);
        list.firstGas = first;
        // High-Oxygen makes up at least 30% of the air it leads.
        if (first == Gas::HighOxygen)
            list.firstGasPercent = std::max(list.firstGasPercent, 30);
        if (list.gasCount == 1) {
            state.report.writeLine(lines::gasIndent, textOf(first));
            return;
        }
        state.report.writeLine(lines::gasIndent, textOf(first), lines::gasShare,
                               formatInteger(list.firstGasPercent), lines::percent);

        const Gas second = chooseGas(state, list);
        state.report.writeLine(lines::gasIndent, textOf(second), lines::gasShare,
                               formatInteger(100 - list.firstGasPercent), lines::percent);
    }

    AtmospherePressure rollPressure(GeneratorState& state)
    {
        // A bare world holds at most a trace of gas.
        if (state.slot().planetType == PlanetType::BareTerrestrial)
            return state.dice.rollDie(2) == 1 ? None : Trace;

        int roll = state.dice.rollD6(2);
        const float distance = state.slot().orbitDistance;
        if (isFarOuter(distance, state.star))
            roll -= 6;
        else if (orbitZone(distance, state.star) == OrbitZone::Outer)
            roll -= 3;
        roll -= coolStarSteps(state.star.spectralClass);
        // Larger worlds hold more air: -4 at 2,000 miles up to +2 at 12,000.
        roll += static_cast<int>(std::floor(state.world.worldDiameter / 1600.0)) - 5;
        return bandFor(pressureByRoll, roll);
    }

} // namespace

void rollAtmosphere(GeneratorState& state)
{
    WorldRecord& world = state.world;
    world.atmospherePressure = rollPressure(state);
    // A giant's habitable moon always keeps some air.
    if (state.habitableMoon && world.atmospherePressure == None)
        world.atmospherePressure = Trace;
    state.report.writeLine(lines::pressure, textOf(world.atmospherePressure));
    if (world.atmospherePressure == None)
        return;

    const int roll = state.dice.rollD6(2);
    // Superdense air is always exotic.
    world.atmosphereComposition
        = world.atmospherePressure == Superdense ? Exotic : bandFor(compositionByRoll, roll);
    state.report.writeLine(lines::composition, textOf(world.atmosphereComposition));
    if (world.atmosphereComposition == Exotic || world.atmosphereComposition == Corrosive)
        writeGasList(state, world.atmosphereComposition);
}

} // namespace orvandel
