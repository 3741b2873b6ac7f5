#include "environment/minerals.h"

#include "core/generator_state.h"
#include "core/dice_table.h"
#include "words/line_texts.h"

#include <array>

namespace orvandel {

namespace {

    struct MineralKind {
        Mineral mineral;
        int kindModifier; // how common the kind is anywhere
    };

    // The six mineral kinds in report order.
    constexpr std::array<MineralKind, mineralCount> mineralKinds { {
        { Mineral::Gemstones, -3 },
        { Mineral::RareMinerals, -2 },
        { Mineral::Radioactives, -2 },
        { Mineral::HeavyMetals, -1 },
        { Mineral::IndustrialMetals, +1 },
        { Mineral::LightMetals, +3 },
    } };

    // The abundance scale of minerals and organics alike.
    constexpr std::array<RollBand<Abundance>, 5> abundanceByValue { {
        { 6, Abundance::AlmostEntirelyAbsent }, // 6 or less
        { 8, Abundance::Scarce },               // 7, 8
        { 9, Abundance::Ample },                // 9
        { 11, Abundance::Plentiful },           // 10, 11
        { andAbove, Abundance::ExtremelyPlentiful }, // 12 or more
    } };

    // Dense worlds are rich in ores, light ones poor. The thresholds are
    // single-precision values like the density itself, so a density of exactly
    // 7.1 or 6.1 reaches its row.
    int densityModifier(float density)
    {
        if (density >= 7.1f)
            return +4;
        if (density >= 6.1f)
            return +2;
        if (density <= 3.0f)
            return -3;
        if (density <= 4.5f)
            return -1;
        return 0;
    }

    // Oceans hide a world's minerals; dry land lays them open.
    int waterModifier(int surfaceWaterPercent)
    {
        if (surfaceWaterPercent >= 90)
            return -1;
        if (surfaceWaterPercent <= 30)
            return +1;
        return 0;
    }

} // namespace

void rollMineralResources(GeneratorState& state)
{
    const int worldModifier
        = densityModifier(state.world.worldDensity) + waterModifier(state.world.surfaceWaterPercent);
    state.report.writeLine(lines::mineralResources);
    for (const MineralKind& kind : mineralKinds) {
        const int roll = state.dice.rollD6(2);
        state.report.writeLine(lines::mineralIndent, textOf(kind.mineral), lines::mineralSeparator,
                               textOf(bandFor(abundanceByValue, roll + kind.kindModifier + worldModifier)));
    }

    // Organics owe nothing to the rock or the water.
    state.report.writeLine(lines::organics, textOf(bandFor(abundanceByValue, state.dice.rollD6(2))));
}

} // namespace orvandel
