#include "planets/orbit_layout.h"

#include "core/generator_state.h"
#include "core/number_format.h"
#include "planets/gas_giants.h"
#include "planets/planet_types.h"
#include "planets/world_description.h"
#include "words/line_texts.h"

#include <array>
#include <cstdint>

namespace orvandel {

namespace {

    // The gap between the first two orbits, by 1d3.
    constexpr std::array<float, 3> spacingByRoll {
        0.3f,  // 1
        0.35f, // 2
        0.4f,  // 3
    };

    // M subdwarfs pack their orbits tightly and roll no spacing.
    constexpr float subdwarfSpacing = 0.2f;

    float rollFirstDistance(GeneratorState& state)
    {
        return static_cast<float>(state.dice.rollDie(6) / 10.0);
    }

    float rollSpacing(GeneratorState& state)
    {
        if (state.star.spectralClass == SpectralClass::M && state.star.luminosityClass == LuminosityClass::VI)
            return subdwarfSpacing;
        return spacingByRoll[static_cast<std::size_t>(state.dice.rollDie(3) - 1)];
    }

    // The doubling law: the second orbit lies one spacing beyond the first,
    // and every later gap is twice the one before. Worked in double from the
    // two single values, rounded once to single.
    float orbitDistance(float firstDistance, float spacing, int slot)
    {
        if (slot == 1)
            return firstDistance;
        return static_cast<float>(double(firstDistance) + double(spacing) * static_cast<double>(1u << (slot - 2)));
    }

    bool isTerrestrial(PlanetType type)
    {
        return type == PlanetType::Terrestrial || type == PlanetType::BareTerrestrial;
    }

    // Every slot's distance, type and giant size, before anything is written.
    // A collapsing giant may lower `planetCount`; the pass still runs to the
    // count it began with.
    void layOutOrbits(GeneratorState& state)
    {
        const float firstDistance = rollFirstDistance(state);
        const float spacing = rollSpacing(state);
        const int slotCount = state.star.planetCount;
        for (int index = 1; index <= slotCount; ++index) {
            state.orbitIndex = index;
            state.slot().orbitDistance = orbitDistance(firstDistance, spacing, index);
            assignPlanetType(state);
            if (state.slot().planetType == PlanetType::GasGiant)
                sizeGasGiant(state);
        }
    }

    void writeDistanceLine(GeneratorState& state)
    {
        state.report.writeLine(lines::distance, formatGrouped(state.slot().orbitDistance, 1), lines::astronomicalUnits);
    }

    // Writes the slot's header: a belt's type line and distance, or a body's
    // number, distance and type line. Belts and empty orbits are not numbered.
    void writeSlotHeader(GeneratorState& state, std::uint8_t& planetNumber)
    {
        const PlanetType type = state.slot().planetType;
        if (type == PlanetType::AsteroidBelt) {
            writePlanetTypeLine(state);
            writeDistanceLine(state);
            return;
        }
        ++planetNumber;
        state.report.writeLine(lines::planetNumber, formatInteger(planetNumber));
        writeDistanceLine(state);
        writePlanetTypeLine(state);
        if (type == PlanetType::GasGiant)
            writeGiantSizeLine(state);
    }

    void reportOrbits(GeneratorState& state)
    {
        std::uint8_t planetNumber = 0;
        const int slotCount = state.star.planetCount;
        for (int index = 1; index <= slotCount; ++index) {
            state.orbitIndex = index;
            state.habitableMoon = false;
            const PlanetType type = state.slot().planetType;
            if (type == PlanetType::Empty)
                continue;
            writeSlotHeader(state, planetNumber);
            if (isGiant(type))
                describeGiant(state);
            if (isTerrestrial(type) || state.habitableMoon)
                describeWorld(state);
        }
    }

} // namespace

void generatePlanetarySystem(GeneratorState& state)
{
    if (state.star.planetCount == 0)
        return;
    layOutOrbits(state);
    reportOrbits(state);
}

} // namespace orvandel
