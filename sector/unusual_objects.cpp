#include "sector/unusual_objects.h"

#include "core/generator_state.h"
#include "core/number_format.h"
#include "core/dice_table.h"
#include "words/line_texts.h"

#include <algorithm>
#include <cstddef>

namespace orvandel {

namespace {

    struct ObjectRow {
        int highest;
        UnusualObjectKind kind;
        // Rolls and writes the lines that follow the object's own line.
        void (*writeDetails)(GeneratorState&) = nullptr;
    };

    // A nebula's extent of `dice` d6 parsecs.
    template <int dice>
    void writeDiameter(GeneratorState& state)
    {
        state.report.writeLine(lines::nebulaDiameter, formatInteger(state.dice.rollD6(dice)), lines::parsecs);
    }

    void writeMonthsBetweenBursts(GeneratorState& state)
    {
        state.report.writeLine(lines::burstsIndent, formatInteger(state.dice.rollD6(2)), lines::monthsBetweenBursts);
    }

    // A planetary nebula is a tenth of a die across; its label runs straight
    // into the number.
    void writePlanetaryNebulaDiameter(GeneratorState& state)
    {
        state.report.writeLine(lines::planetaryNebulaDiameter, formatDouble(state.dice.rollDie(6) / 10.0),
                               lines::parsecs);
    }

    void writeProtostarNebula(GeneratorState& state)
    {
        writeDiameter<1>(state);
        state.report.writeLine(lines::protostars, formatInteger(state.dice.rollDie(6)));
    }

    using enum UnusualObjectKind;

    // Unusual stellar objects (3d6); an 18 makes a very unusual object.
    constexpr int veryUnusualRoll = 18;
    constexpr ObjectRow unusualObjects[] = {
        { 3, NeutronStar },                                  // 3
        { 4, BlackDwarfWithoutPlanets },                     // 4
        { 5, XRayStar },                                     // 5
        { 7, BrownDwarfWithMoons },                          // 6 or 7
        { 9, LostGasGiant },                                 // 8 or 9
        { 13, LostTerrestrialPlanet },                       // 10 to 13
        { 14, FlareStar },                                   // 14
        { 15, SsCygniVariable, writeMonthsBetweenBursts },   // 15
        { 16, NovaShellCenter },                             // 16
        { 17, SmallDarkNebula, writeDiameter<1> },           // 17
    };

    // Very unusual stellar objects (3d6).
    constexpr ObjectRow veryUnusualObjects[] = {
        { 3, AntimatterSystem },                             // 3
        { 4, PlanetaryNebula, writePlanetaryNebulaDiameter }, // 4
        { 5, Pulsar },                                       // 5
        { 6, ProtostarNebula, writeProtostarNebula },        // 6
        { 7, BlackDwarfWithPlanets },                        // 7
        { 8, LargeDarkNebula, writeDiameter<3> },            // 8
        { 10, BlackHole },                                   // 9 or 10
        { 11, Nova },                                        // 11
        { 12, MassiveBlackHole },                            // 12
        { 13, XRayBurster },                                 // 13
        { 15, Wormhole },                                    // 14 or 15
        { 16, DysonSphere },                                 // 16
        { 17, HugeDarkNebula, writeDiameter<6> },            // 17
        { 18, SupernovaRemnant },                            // 18
    };

    // Each dice table names only the objects of its part of the words' table.
    template <std::size_t N>
    constexpr bool allOfKind(const ObjectRow (&table)[N], bool veryUnusual)
    {
        const auto inPart = [veryUnusual](const ObjectRow& row) { return isVeryUnusual(row.kind) == veryUnusual; };
        return std::ranges::all_of(table, inPart);
    }
    static_assert(allOfKind(unusualObjects, false) && allOfKind(veryUnusualObjects, true));

    void writeDetails(GeneratorState& state, const ObjectRow& object)
    {
        if (object.writeDetails)
            object.writeDetails(state);
    }

} // namespace

void describeUnusualObject(GeneratorState& state)
{
    const int roll = state.dice.rollD6(3);
    if (roll < veryUnusualRoll) {
        const ObjectRow& object = rowForRoll(unusualObjects, roll);
        state.report.writeLine(lines::unusualObject, textOf(object.kind));
        writeDetails(state, object);
        return;
    }
    // The very unusual object's line continues the blank written before its roll.
    state.report.writeLine(lines::veryUnusualObject);
    state.report.writeFragment(lines::veryUnusualObjectIndent);
    const ObjectRow& object = rowForRoll(veryUnusualObjects, state.dice.rollD6(3));
    state.report.writeLine(textOf(object.kind));
    writeDetails(state, object);
}

} // namespace orvandel
