#include "environment/minerals.h"

#include "core/generator_state.h"
#include "core/dice_table.h"

#include <array>
#include <string_view>

namespace orvandel {

namespace {

    struct MineralKind {
        std::string_view fragment;
        int kindModifier; // how common the kind is anywhere
    };

    // The six mineral kinds in report order.
    constexpr std::array<MineralKind, 6> mineralKinds { {
        { "    Gemstones/Industrial Crystals: ", -3 },
        { "    Rare/Special Minerals: ", -2 },
        { "    Radioactives: ", -2 },
        { "    Heavy Metals: ", -1 },
        { "    Industrial Metals: ", +1 },
        { "    Light Metals: ", +3 },
    } };

    // The abundance scale of minerals and organics alike.
    constexpr std::array<RollBand<std::string_view>, 5> abundanceByValue { {
        { 6, "Almost entirely absent." },       // 6 or less
        { 8, "Scarce even for local use." },    // 7, 8
        { 9, "Ample for local use." },          // 9
        { 11, "Plentiful." },                   // 10, 11
        { andAbove, "Extremely plentiful!" },   // 12 or more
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
    state.report.writeLine("   Mineral Resources:");
    for (const MineralKind& kind : mineralKinds) {
        const int roll = state.dice.rollD6(2);
        state.report.writeFragment(kind.fragment);
        state.report.writeLine(bandFor(abundanceByValue, roll + kind.kindModifier + worldModifier));
    }

    // Organics owe nothing to the rock or the water.
    state.report.writeFragment("    Organics: ");
    state.report.writeLine(bandFor(abundanceByValue, state.dice.rollD6(2)));
}

} // namespace orvandel
