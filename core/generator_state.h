#pragma once

#include "core/dice.h"
#include "core/records.h"
#include "core/report_writer.h"

namespace orvandel {

// Everything the generator stages of one run read and write: the settings,
// the dice, the report, and the values that earlier stages leave for later
// ones (the current system, star, orbit slots and world). Nothing of the
// sector is held beyond these.
struct GeneratorState {
    GeneratorState(const RunSettings& runSettings, Dice& runDice, ReportWriter& writer)
        : settings(runSettings), dice(runDice), report(writer)
    {
    }

    const RunSettings& settings;
    Dice& dice;
    ReportWriter& report;

    std::uint8_t starCount = 1; // stars of the current system, 1..4
    StarRecord star;
    OrbitTable orbits;
    int orbitIndex = 0;         // the slot being handled, 1..planetCount
    bool habitableMoon = false; // the world described is the slot's giant's habitable moon
    WorldRecord world;

    // The slot being handled.
    OrbitSlot& slot() { return orbits[orbitIndex]; }
};

} // namespace orvandel
