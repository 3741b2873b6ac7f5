#include "sector/unusual_objects.h"

#include "core/generator_state.h"
#include "core/number_format.h"
#include "core/dice_table.h"

#include <string_view>

namespace orvandel {

namespace {

    struct ObjectRow {
        int highest;
        std::string_view text;
        // Rolls and writes the lines that follow the object's own line.
        void (*writeDetails)(GeneratorState&) = nullptr;
    };

    // A nebula's extent of `dice` d6 parsecs.
    template <int dice>
    void writeDiameter(GeneratorState& state)
    {
        state.report.writeLine(" Diameter: ", formatInteger(state.dice.rollD6(dice)), " parsecs.");
    }

    void writeMonthsBetweenBursts(GeneratorState& state)
    {
        state.report.writeLine(" ", formatInteger(state.dice.rollD6(2)), " months between bursts.");
    }

    // A planetary nebula is a tenth of a die across; its label runs straight
    // into the number.
    void writePlanetaryNebulaDiameter(GeneratorState& state)
    {
        state.report.writeLine(" Diameter:", formatDouble(state.dice.rollDie(6) / 10.0), " parsecs.");
    }

    void writeProtostarNebula(GeneratorState& state)
    {
        writeDiameter<1>(state);
        state.report.writeLine(" Number of Protostars: ", formatInteger(state.dice.rollDie(6)));
    }

    void describeVeryUnusualObject(GeneratorState& state);

    // Unusual stellar objects (3d6).
    constexpr ObjectRow unusualObjects[] = {
        { 3, "Unusual Stellar Object: Neutron star." },                              // 3
        { 4, "Unusual Stellar Object: Black dwarf (no planets.)" },                  // 4
        { 5, "Unusual Stellar Object: X-ray star." },                                // 5
        { 7, "Unusual Stellar Object: Brown dwarf, with planet-size moon(s)." },     // 6 or 7
        { 9, "Unusual Stellar Object: Lost planet (gas giant)." },                   // 8 or 9
        { 13, "Unusual Stellar Object: Lost planet (terrestrial)." },                // 10 to 13
        { 14, "Unusual Stellar Object: Flare star (red M-type)." },                  // 14
        { 15, "Unusual Stellar Object: SS Cygni catastrophic variable.", writeMonthsBetweenBursts }, // 15
        { 16, "Unusual Stellar Object: Center of nova shell." },                     // 16
        { 17, "Unusual Stellar Object: Center of small dark nebula.", writeDiameter<1> }, // 17
        { 18, "Very Unusual Stellar Object:", describeVeryUnusualObject },           // 18
    };

    // Very unusual stellar objects (3d6); their first line continues the
    // blank written before the roll.
    constexpr ObjectRow veryUnusualObjects[] = {
        { 3, "Antimatter system." },                                                 // 3
        { 4, "Planetary nebula.", writePlanetaryNebulaDiameter },                    // 4
        { 5, "Pulsar." },                                                            // 5
        { 6, "Center of dark nebula with T Tauri protostars condensing.", writeProtostarNebula }, // 6
        { 7, "Black dwarf, with planets." },                                         // 7
        { 8, "Center of large dark nebula.", writeDiameter<3> },                     // 8
        { 10, "Black hole of average stellar mass." },                               // 9 or 10
        { 11, "Nova." },                                                             // 11
        { 12, "Black hole of 10 times average stellar mass." },                      // 12
        { 13, "X-ray burster." },                                                    // 13
        { 15, "Natural wormhole to /somewhere/." },                                  // 14 or 15
        { 16, "Star enclosed by Dyson sphere. Star will be type F through M." },     // 16
        { 17, "Center of huge dark nebula.", writeDiameter<6> },                     // 17
        { 18, "Neutron star/pulsar surrounded by supernova remnant." },              // 18
    };

    template <std::size_t RowCount>
    void describeObject(GeneratorState& state, const ObjectRow (&objects)[RowCount])
    {
        const ObjectRow& object = rowForRoll(objects, state.dice.rollD6(3));
        state.report.writeLine(object.text);
        if (object.writeDetails)
            object.writeDetails(state);
    }

    void describeVeryUnusualObject(GeneratorState& state)
    {
        state.report.writeFragment(" ");
        describeObject(state, veryUnusualObjects);
    }

} // namespace

void describeUnusualObject(GeneratorState& state)
{
    describeObject(state, unusualObjects);
}

} // namespace orvandel
