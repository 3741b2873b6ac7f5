#include "planets/gas_giants.h"

#include "core/generator_state.h"
#include "core/dice_table.h"
#include "planets/moon_lines.h"
#include "words/line_texts.h"

#include <array>
#include <cstdint>

namespace orvandel {

namespace {

    // Size of a gas giant by its modified 3d6. A result of 4 or less means
    // the giant failed to grow; on the second roll it stays a brown dwarf.
    struct SizeRow {
        int highest;
        GiantSize size;
    };

    constexpr int failedGrowth = 4;

    constexpr std::array<SizeRow, 4> sizeTable { {
        { failedGrowth, GiantSize::BrownDwarf }, // 4 or less
        { 8, GiantSize::Small },                 // 5 to 8
        { 12, GiantSize::Medium },               // 9 to 12
        { 18, GiantSize::Large },                // 13 or more
    } };

    // Cooler stars leave less gas for their giants.
    int sizeModifier(SpectralClass spectralClass)
    {
        if (spectralClass == SpectralClass::M)
            return -2;
        if (spectralClass == SpectralClass::K)
            return -1;
        return 0;
    }

    int rollSize(GeneratorState& state)
    {
        return state.dice.rollD6(3) + sizeModifier(state.star.spectralClass);
    }

    // A failed giant that collapsed into a brown dwarf swept up every orbit
    // inside its own: the star keeps only the orbits up to this one.
    void clearInnerOrbits(GeneratorState& state)
    {
        state.star.planetCount = static_cast<std::uint8_t>(state.orbitIndex);
        for (int index = 1; index < state.orbitIndex; ++index)
            state.orbits[index].planetType = PlanetType::Empty;
    }

    // What a giant's size adds to each moon count and each special-feature roll.
    struct GiantModifiers {
        int moonCount;
        int featureRoll;
    };

    constexpr std::array<GiantModifiers, 4> giantModifiers { {
        { 2, 3 }, // BrownDwarf
        { 0, 0 }, // Small
        { 0, 0 }, // Medium
        { 1, 2 }, // Large
    } };

    // A giant's moon counts: kd6 plus an adjustment, in the order written.
    struct MoonRoll {
        int dice;
        int adjustment;
    };

    constexpr std::array<MoonRoll, giantMoonKinds> giantMoonRolls { {
        { 3, 0 },  // moonlets: 3d6
        { 2, 0 },  // small moons: 2d6
        { 1, 1 },  // medium moons: 1d6 + 1
        { 1, -3 }, // large moons: 1d6 - 3
        { 1, -5 }, // giant moons: 1d6 - 5
        { 1, -7 }, // small gas giants: 1d6 - 7
    } };

    using GiantMoons = std::array<std::int16_t, giantMoonKinds>;

    // Special features: a first roll of 9 or less means none.
    constexpr int lowestFeatureRoll = 10;

    enum class FeatureEffect : std::uint8_t {
        Line,             // the feature's line only
        DoubleMoonCounts, // every count doubles as it stands
        TwoMoreRolls,     // no line; two more features follow
        WarmsMoons,       // its line, and a habitable moon
    };

    // The feature a row writes; rows without a line name none.
    struct FeatureRow {
        int roll;
        FeatureEffect effect;
        SpecialFeature feature = SpecialFeature::FaintRing;
    };

    constexpr std::array<FeatureRow, 6> featureTable { {
        { 10, FeatureEffect::Line, SpecialFeature::InclinedMoonOrbit },
        { 14, FeatureEffect::Line, SpecialFeature::SpectacularRing },
        { 15, FeatureEffect::Line, SpecialFeature::MoonBelt },
        { 16, FeatureEffect::Line, SpecialFeature::OortBelt },
        { 17, FeatureEffect::DoubleMoonCounts },
        { 18, FeatureEffect::TwoMoreRolls },
    } };

    constexpr int lowestWarmingRoll = 19;
    constexpr FeatureRow warmsMoons { lowestWarmingRoll, FeatureEffect::WarmsMoons, SpecialFeature::WarmsItsMoons };
    // Every other roll, and on repeated rolls also 9 or less.
    constexpr FeatureRow faintRing { 0, FeatureEffect::Line, SpecialFeature::FaintRing };

    const FeatureRow& featureFor(int roll)
    {
        if (roll >= lowestWarmingRoll)
            return warmsMoons;
        for (const FeatureRow& row : featureTable)
            if (row.roll == roll)
                return row;
        return faintRing;
    }

    // Resolves one feature; returns how many rolls the feature adds.
    int resolveFeature(GeneratorState& state, int roll, GiantMoons& moons)
    {
        const FeatureRow& feature = featureFor(roll);
        switch (feature.effect) {
        case FeatureEffect::DoubleMoonCounts:
            for (std::int16_t& count : moons)
                count = static_cast<std::int16_t>(count * 2);
            return 0;
        case FeatureEffect::TwoMoreRolls:
            return 2;
        case FeatureEffect::WarmsMoons:
            state.habitableMoon = true;
            break;
        case FeatureEffect::Line:
            break;
        }
        state.report.writeLine(lines::specialFeature, textOf(feature.feature));
        return 0;
    }

    void rollSpecialFeatures(GeneratorState& state, int featureModifier, GiantMoons& moons)
    {
        int roll = state.dice.rollD6(3) + featureModifier;
        if (roll < lowestFeatureRoll)
            return;
        std::uint8_t pendingFeatures = 1;
        while (pendingFeatures > 0) {
            pendingFeatures = static_cast<std::uint8_t>(pendingFeatures + resolveFeature(state, roll, moons));
            --pendingFeatures;
            if (pendingFeatures > 0)
                roll = state.dice.rollD6(3) + featureModifier;
        }
    }

} // namespace

void sizeGasGiant(GeneratorState& state)
{
    OrbitSlot& slot = state.slot();
    int roll = rollSize(state);
    if (roll <= failedGrowth) {
        // A second chance to grow; failing it by more leaves a brown dwarf
        // that clears the inner orbits.
        roll = rollSize(state);
        if (roll < failedGrowth)
            clearInnerOrbits(state);
    }
    slot.gasGiantSize = rowForRoll(sizeTable, roll).size;
}

void writeGiantSizeLine(GeneratorState& state)
{
    state.report.writeLine(textOf(state.slot().gasGiantSize));
}

void describeGiant(GeneratorState& state)
{
    const GiantModifiers& modifiers = giantModifiers[static_cast<std::size_t>(state.slot().gasGiantSize)];
    GiantMoons moons {};
    for (std::size_t kind = 0; kind < moons.size(); ++kind) {
        const MoonRoll& moonRoll = giantMoonRolls[kind];
        moons[kind] = static_cast<std::int16_t>(state.dice.rollD6(moonRoll.dice) + moonRoll.adjustment
                                                + modifiers.moonCount);
    }
    rollSpecialFeatures(state, modifiers.featureRoll, moons);
    writeMoonLines(state.report, moons);
}

} // namespace orvandel
