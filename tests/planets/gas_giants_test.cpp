/*
 * Checks two stages for gas giants: sizeGasGiant, which rolls the size and may empty the orbits
 * inside it, and describeGiant, which writes special features and moon counts. Both work on the
 * orbit chosen by orbitIndex, so a test sets that and the slot's contents before the call. Results
 * come back through the shared state (sizes, planet types, planetCount, habitableMoon) and the
 * report lines. Scripted faces are drawn in order, and describeGiant draws its moon dice before
 * its feature dice although the features are written first.
 */
#include "planets/gas_giants.h"
#include "star_fixtures.h"
#include "support/stage_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvandel {
namespace {

using testing::gMainSequenceStar;
using testing::Lines;
using testing::StageHarness;

// Ten orbits of greenhouse worlds with the gas giant in slot 6.
void placeGiantInSlotSixOfTen(StageHarness& h)
{
    // Slots count from 1, so the giant has five worlds inside it and four outside, enough to show
    // which side a collapse touches.
    h.state.star.planetCount = 10;
    for (int slot = 1; slot <= 10; ++slot)
        h.state.orbits[slot].planetType = PlanetType::Greenhouse;
    h.state.orbits[6].planetType = PlanetType::GasGiant;
    h.state.orbitIndex = 6;
}

TEST(GasGiantSize, SizeRolls)
{
    struct Case {
        const char* what;
        SpectralClass spectralClass;
        std::vector<int> faces;
        GiantSize size;
        bool clearsInnerOrbits;
    };
    // The 3d6 total, less 1 for K and 2 for M, gives small for 5 to 8, medium for 9 to 12 and
    // large from 13. A total of 4 or less is rolled again with the same modifier, and only a
    // second such total makes a brown dwarf. The second total alone decides the clearing: 3 then 5
    // is just small, while M's 5 - 2 = 3 on the reroll clears.
    const Case cases[] = {
        { "5 is small", SpectralClass::G, { 1, 1, 3 }, GiantSize::Small, false },
        { "8 is small", SpectralClass::G, { 2, 3, 3 }, GiantSize::Small, false },
        { "9 is medium", SpectralClass::G, { 3, 3, 3 }, GiantSize::Medium, false },
        { "12 is medium", SpectralClass::G, { 4, 4, 4 }, GiantSize::Medium, false },
        { "13 is large", SpectralClass::G, { 4, 4, 5 }, GiantSize::Large, false },
        { "K: 10 - 1 is medium", SpectralClass::K, { 3, 3, 4 }, GiantSize::Medium, false },
        { "K: 14 - 1 is large", SpectralClass::K, { 4, 4, 6 }, GiantSize::Large, false },
        { "M: 14 - 2 is medium", SpectralClass::M, { 4, 4, 6 }, GiantSize::Medium, false },
        { "M: 7 - 2 is small", SpectralClass::M, { 1, 3, 3 }, GiantSize::Small, false },
        { "4, then 13: large", SpectralClass::G, { 1, 1, 2, 6, 6, 1 }, GiantSize::Large, false },
        { "4, then 4: brown dwarf", SpectralClass::G, { 1, 1, 2, 1, 1, 2 }, GiantSize::BrownDwarf, false },
        { "4, then 3: brown dwarf that clears", SpectralClass::G, { 1, 1, 2, 1, 1, 1 }, GiantSize::BrownDwarf,
          true },
        { "3, then 5: small", SpectralClass::G, { 1, 1, 1, 1, 1, 3 }, GiantSize::Small, false },
        { "M: 6 - 2, then 11 - 2: medium", SpectralClass::M, { 1, 2, 3, 3, 4, 4 }, GiantSize::Medium, false },
        { "M: 6 - 2, then 6 - 2: brown dwarf", SpectralClass::M, { 1, 2, 3, 2, 2, 2 }, GiantSize::BrownDwarf,
          false },
        { "M: 4 - 2, then 5 - 2: clears", SpectralClass::M, { 1, 1, 2, 1, 1, 3 }, GiantSize::BrownDwarf, true },
        { "K: 5 - 1, then 5 - 1: brown dwarf", SpectralClass::K, { 1, 1, 3, 1, 2, 2 }, GiantSize::BrownDwarf,
          false },
    };
    for (const Case& c : cases) {
        StageHarness h;
        h.dice.add(c.faces);
        h.state.star.spectralClass = c.spectralClass;
        placeGiantInSlotSixOfTen(h);
        sizeGasGiant(h.state);
        EXPECT_EQ(h.state.orbits[6].gasGiantSize, c.size) << c.what;
        // The count of faces used tells whether a second roll took place: three for a plain size,
        // six after a first total of 4 or less.
        EXPECT_EQ(h.dice.remaining(), 0u) << c.what;

        // A collapse in slot 6 cuts the planet count to 6. Slots 7 to 10 keep their planet types
        // but fall outside the count, which is why they are checked apart from it.
        EXPECT_EQ(h.state.star.planetCount, c.clearsInnerOrbits ? 6 : 10) << c.what;
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_EQ(h.state.orbits[slot].planetType,
                      c.clearsInnerOrbits ? PlanetType::Empty : PlanetType::Greenhouse)
                << c.what << ", slot " << slot;
        EXPECT_EQ(h.state.orbits[6].planetType, PlanetType::GasGiant) << c.what;
        for (int slot = 7; slot <= 10; ++slot)
            EXPECT_EQ(h.state.orbits[slot].planetType, PlanetType::Greenhouse) << c.what << ", slot " << slot;
    }
}

TEST(GasGiantSize, ALaterCollapseClearsTheEarlierOneToo)
{
    StageHarness h({ 1, 1, 1, 1, 1, 1, /* slot 3 */ 1, 1, 1, 1, 1, 1 /* slot 8 */ });
    placeGiantInSlotSixOfTen(h);
    h.state.orbits[3].planetType = PlanetType::GasGiant;
    h.state.orbits[8].planetType = PlanetType::GasGiant;
    h.state.orbitIndex = 3;
    sizeGasGiant(h.state);
    EXPECT_EQ(h.state.star.planetCount, 3);
    // The count now stands at 3, yet slot 8 is still sized and the count rises to 8. It follows
    // the slot of the latest collapse rather than keeping the lowest value, and the giant left in
    // slot 3 is emptied with the rest.
    h.state.orbitIndex = 8;
    sizeGasGiant(h.state);
    EXPECT_EQ(h.state.star.planetCount, 8);
    for (int slot = 1; slot <= 7; ++slot)
        EXPECT_EQ(h.state.orbits[slot].planetType, PlanetType::Empty) << slot;
    EXPECT_EQ(h.state.orbits[8].planetType, PlanetType::GasGiant);
    h.expectAllDiceUsed();
}

// The moon dice used below: moonlets 6, small moons 6, medium 4 + 1,
// large 4 - 3, giant 6 - 5, small gas giants 6 - 7.
const std::vector<int> moonFaces { 2, 2, 2, 3, 3, 4, 4, 6, 6 };

Lines describeGiantOn(StageHarness& h, PlanetType type, GiantSize size, const std::vector<int>& featureFaces)
{
    // The moon faces must be queued first because describeGiant rolls all the moon counts before
    // any feature. Swapping these two lines would feed the feature faces to the moonlets.
    h.dice.add(moonFaces);
    h.dice.add(featureFaces);
    h.state.star = gMainSequenceStar(3);
    // orbitIndex has to be set before slot() is used, since slot() takes no index of its own.
    h.state.orbitIndex = 3;
    h.state.slot().planetType = type;
    h.state.slot().gasGiantSize = size;
    describeGiant(h.state);
    return h.lines();
}

TEST(GiantBlock, SizeModifiersRaiseCountsAndFeatureRolls)
{
    struct Case {
        PlanetType type;
        GiantSize size;
        Lines lines; // after a feature roll of 8
    };
    // Size adds 0, 0, 1 or 2 to each count and 0, 0, 2 or 3 to the feature roll, from small up to
    // brown dwarf. The 8 therefore stays without a feature for the first two, becomes 10 for large
    // and 11 for a brown dwarf. Small gas giants come to 6 - 7 = -1 and appear only with the brown
    // dwarf's +2. The last two rows differ in planet type alone and expect the same lines, so the
    // size sets the modifiers.
    const Case cases[] = {
        { PlanetType::GasGiant, GiantSize::Small,
          { "    6 Moonlets.", "    6 Small Moons.", "    5 Medium Moons.", "    1 Large Moons.",
            "    1 Giant Moons." } },
        { PlanetType::GasGiant, GiantSize::Medium,
          { "    6 Moonlets.", "    6 Small Moons.", "    5 Medium Moons.", "    1 Large Moons.",
            "    1 Giant Moons." } },
        { PlanetType::LargeGasGiant, GiantSize::Large,
          { "    Special Feature: One moon has a retrograde or inclined orbit.", "    7 Moonlets.",
            "    7 Small Moons.", "    6 Medium Moons.", "    2 Large Moons.", "    2 Giant Moons." } },
        { PlanetType::BrownDwarf, GiantSize::BrownDwarf,
          { "    Special Feature: Faint ring, like Uranus'.", "    8 Moonlets.", "    8 Small Moons.",
            "    7 Medium Moons.", "    3 Large Moons.", "    3 Giant Moons.", "    1 Small Gas Giants." } },
        { PlanetType::GasGiant, GiantSize::BrownDwarf,
          { "    Special Feature: Faint ring, like Uranus'.", "    8 Moonlets.", "    8 Small Moons.",
            "    7 Medium Moons.", "    3 Large Moons.", "    3 Giant Moons.", "    1 Small Gas Giants." } },
    };
    for (const Case& c : cases) {
        StageHarness h;
        EXPECT_EQ(describeGiantOn(h, c.type, c.size, { 2, 3, 3 }), c.lines) << int(c.size);
        h.expectAllDiceUsed();
    }
}

TEST(GiantBlock, NoCountAtOrBelowZeroIsWritten)
{
    // Nine faces go to the moons and the last three to the feature roll, where a 3 on a small
    // giant gives nothing.
    StageHarness h({ 1, 1, 1, 1, 1, 1, 1, 1, 1, /* 3, 2, 2, -2, -4, -6 */ 1, 1, 1 });
    h.state.orbitIndex = 1;
    h.state.slot().gasGiantSize = GiantSize::Small;
    describeGiant(h.state);
    EXPECT_EQ(h.lines(), (Lines { "    3 Moonlets.", "    2 Small Moons.", "    2 Medium Moons." }));
    h.expectAllDiceUsed();
}

// These are the lines moonFaces gives with no size modifier and no doubling, so they fit small and
// medium giants only.
const std::string moonLines[] = { "    6 Moonlets.", "    6 Small Moons.", "    5 Medium Moons.",
                                  "    1 Large Moons.", "    1 Giant Moons." };

// The list is taken by value, so the table row passed in stays as it was. An empty list gives the
// moon lines alone.
Lines featuresThenMoons(Lines features)
{
    features.insert(features.end(), std::begin(moonLines), std::end(moonLines));
    return features;
}

TEST(GiantBlock, SpecialFeatures)
{
    struct Case {
        const char* what;
        GiantSize size;
        std::vector<int> featureFaces;
        Lines features;
        bool habitableMoon;
    };
    const Case cases[] = {
        { "9: none", GiantSize::Small, { 3, 3, 3 }, {}, false },
        { "10", GiantSize::Small, { 3, 3, 4 },
          { "    Special Feature: One moon has a retrograde or inclined orbit." }, false },
        { "11", GiantSize::Small, { 3, 4, 4 }, { "    Special Feature: Faint ring, like Uranus'." }, false },
        { "13", GiantSize::Small, { 4, 4, 5 }, { "    Special Feature: Faint ring, like Uranus'." }, false },
        { "14", GiantSize::Small, { 4, 5, 5 }, { "    Special Feature: Spectacular ring, like Saturn's." },
          false },
        { "15", GiantSize::Medium, { 5, 5, 5 },
          { "    Special Feature: 'Asteroid belt' of small moons and moonlets." }, false },
        { "16", GiantSize::Medium, { 5, 5, 6 }, { "    Special Feature: 'Oort belt' of cometary slushballs." },
          false },
        { "17 + 2 warms its moons", GiantSize::Large, { 5, 6, 6 },
          { "    Special Feature: Produces enough heat to warm its moons; has at least one large or giant moon "
            "of habitable temperature." },
          true },
    };
    for (const Case& c : cases) {
        StageHarness h;
        const PlanetType type = c.size == GiantSize::Large ? PlanetType::LargeGasGiant : PlanetType::GasGiant;
        const Lines lines = describeGiantOn(h, type, c.size, c.featureFaces);
        EXPECT_EQ(h.state.habitableMoon, c.habitableMoon) << c.what;
        h.expectAllDiceUsed();
        // A large giant adds 1 to each count, giving 7 moonlets where moonLines has 6, so for that
        // row only the feature line is compared.
        if (c.size != GiantSize::Large)
            EXPECT_EQ(lines, featuresThenMoons(c.features)) << c.what;
        else
            EXPECT_EQ(lines.front(), c.features.front()) << c.what;
    }
}

// An 18 asks for two more features: a faint ring (8 no longer means none),
// then a doubling of the counts as they stand; then the features end.
TEST(GiantBlock, EighteenThenEightThenSeventeen)
{
    StageHarness h;
    const Lines lines = describeGiantOn(h, PlanetType::GasGiant, GiantSize::Small, { 6, 6, 6, 2, 3, 3, 5, 6, 6 });
    // Neither the 18 nor the 17 writes a line of its own. The 17 turns 6, 6, 5, 1 and 1 into 12,
    // 12, 10, 2 and 2, while small gas giants start at -1 and stay unwritten.
    EXPECT_EQ(lines, (Lines { "    Special Feature: Faint ring, like Uranus'.", "    12 Moonlets.",
                              "    12 Small Moons.", "    10 Medium Moons.", "    2 Large Moons.",
                              "    2 Giant Moons." }));
    h.expectAllDiceUsed();
}

TEST(GiantBlock, EveryEighteenAddsOneRollToThoseStillDue)
{
    // 18 and 18 leave three features due: a 10, then two 17s that double
    // the counts twice over.
    StageHarness h;
    // The first 18 leaves two rolls due; the second uses one of them and adds two, making three.
    // The closing 17s take 6 moonlets to 12 and then 24.
    const Lines lines = describeGiantOn(h, PlanetType::GasGiant, GiantSize::Small,
                                        { 6, 6, 6, 6, 6, 6, 3, 3, 4, 5, 6, 6, 6, 5, 6 });
    EXPECT_EQ(lines, (Lines { "    Special Feature: One moon has a retrograde or inclined orbit.",
                              "    24 Moonlets.", "    24 Small Moons.", "    20 Medium Moons.",
                              "    4 Large Moons.", "    4 Giant Moons." }));
    h.expectAllDiceUsed();
}

TEST(GiantBlock, TwoWarmingResultsStillMeanOneHabitableMoon)
{
    // A brown dwarf adds 3: 15 + 3 asks for two more, and both give 16 + 3.
    StageHarness h;
    const Lines lines = describeGiantOn(h, PlanetType::BrownDwarf, GiantSize::BrownDwarf,
                                        { 5, 5, 5, /* 15 + 3: two more */ 5, 5, 6, 6, 6, 4 /* 19, 19 */ });
    const std::string warms = "    Special Feature: Produces enough heat to warm its moons; has at least one "
                              "large or giant moon of habitable temperature.";
    // Stops the test here if lines are missing, because the checks below index up to lines[2].
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], warms);
    EXPECT_EQ(lines[1], warms);
    // 6 + 2 moonlets, not doubled: neither the 18 nor the 19s change the counts.
    EXPECT_EQ(lines[2], "    8 Moonlets.");
    EXPECT_TRUE(h.state.habitableMoon);
    h.expectAllDiceUsed();
}

} // namespace
} // namespace orvandel
