#include "natives/native_races.h"
#include "support/stage_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvandel {
namespace {

using testing::Lines;
using testing::StageHarness;

struct World {
    AtmosphereComposition composition = AtmosphereComposition::OxygenNitrogen;
    AtmospherePressure pressure = AtmospherePressure::Standard;
    std::uint8_t water = 50;
    bool inLifeZone = false;
};

// Runs the native races of one intelligent world on the scripted faces.
Lines describeRaces(StageHarness& h, const World& world)
{
    h.state.world.atmosphereComposition = world.composition;
    h.state.world.atmospherePressure = world.pressure;
    h.state.world.surfaceWaterPercent = world.water;
    h.state.world.inLifeZone = world.inLifeZone;
    generateNativeRaces(h.state);
    return h.lines();
}

// The body-plan roll of 9 (3d6 of 3, 3, 3) lands on a different plan for
// each starting modifier: -1 gives 8, 0 gives 9, +3 gives 12.
TEST(NativeRaces, BodyPlanModifierFollowsAirWaterAndLifeZone)
{
    using enum AtmosphereComposition;
    struct Case {
        World world;
        const char* bodyPlan;
    };
    const Case cases[] = {
        { { OxygenNitrogen, AtmospherePressure::Standard, 10, true }, "     Cold-blooded, four limbs." },
        { { OxygenNitrogen, AtmospherePressure::Standard, 9, true }, "     Cold-blooded, six limbs." },
        { { OxygenNitrogen, AtmospherePressure::Standard, 90, false }, "     Cold-blooded, six limbs." },
        { { Polluted, AtmospherePressure::Standard, 0, false }, "     Cold-blooded, four limbs." },
        { { Exotic, AtmospherePressure::Standard, 50, true }, "     Insect- or crab-like." },
        { { Corrosive, AtmospherePressure::Dense, 50, true }, "     Insect- or crab-like." },
    };
    for (const Case& c : cases) {
        // Then Air (12) and Marsh/Swamp (12), which every world accepts.
        StageHarness h({ 3, 3, 3, 6, 6, 6, 6 });
        EXPECT_EQ(describeRaces(h, c.world),
                  (Lines { "    Native Intelligence:", c.bodyPlan, "     Natural Environment: Air.",
                           "      Preferred Terrain Type: Marsh/Swamp." }))
            << int(c.world.composition) << " water " << int(c.world.water) << " life zone " << c.world.inLifeZone;
        h.expectAllDiceUsed();
    }
}

TEST(NativeRaces, AlienAirNeverHoldsAHumanColony)
{
    StageHarness h({ 1, 1, 1, 6, 6, 6, 6 }); // the lowest 3d6 plus 3 is 6
    EXPECT_EQ(describeRaces(h, { AtmosphereComposition::Exotic })[1], "     Cold-blooded, four limbs.");
    h.expectAllDiceUsed();
}

TEST(NativeRaces, AFifteenOnTheFirstRaceMakesASymbioticPair)
{
    StageHarness h({
        5, 5, 5, // 15: a second race
        3, 3, 4, // 10: warm-blooded, four limbs
        4, 4,    // 8: land
        4, 4,    // 8: plains
        2, 3, 4, // second race 9: cold-blooded, six limbs
        1, 1,    // 2: underwater, so no terrain
    });
    EXPECT_EQ(describeRaces(h, {}), (Lines {
                                        "    Several races living in a symbiotic relationship...",
                                        "    Native Intelligence #1",
                                        "     Warm-blooded, four limbs.",
                                        "     Natural Environment: Land.",
                                        "      Preferred Terrain Type: Plains/Steppe.",
                                        "    Native Intelligence #2",
                                        "     Cold-blooded, six limbs.",
                                        "     Natural Environment: Underwater.",
                                    }));
    h.expectAllDiceUsed();
}

TEST(NativeRaces, AFifteenOnALaterRaceAddsAnotherRaceAtTheEnd)
{
    StageHarness h({
        6, 6, 3, // 15: a second race
        5, 5, 3, // 13: boneless
        6, 6,    // air
        6, 6,    // marsh
        6, 6, 3, // second race 15: a third race
        6, 6, 2, // 14: plant-like
        6, 6,    // air
        1, 2,    // 3: neither icy (thick air) nor desert (50 % water), rolled again
        3, 3,    // 6: hilly
        4, 4, 4, // third race 12: insect-like
        5, 6,    // 11: underground
        5, 6,    // 11: marsh
    });
    EXPECT_EQ(describeRaces(h, {}), (Lines {
                                        "    Several races living in a symbiotic relationship...",
                                        "    Native Intelligence #1",
                                        "     Boneless or worm-like.",
                                        "     Natural Environment: Air.",
                                        "      Preferred Terrain Type: Marsh/Swamp.",
                                        "    Native Intelligence #2",
                                        "     Plant-like.",
                                        "     Natural Environment: Air.",
                                        "      Preferred Terrain Type: Hilly/Rough.",
                                        "    Native Intelligence #3",
                                        "     Insect- or crab-like.",
                                        "     Natural Environment: Underground.",
                                        "      Preferred Terrain Type: Marsh/Swamp.",
                                    }));
    h.expectAllDiceUsed();
}

// A 16 raises only its own race's later rolls: a 15 after it still adds a
// race, and the next race starts from the world's modifier again.
TEST(NativeRaces, ASixteenRaisesOnlyItsOwnRacesRolls)
{
    StageHarness h({
        6, 5, 5, // 16: a psychological oddity, modifier now 2
        4, 4, 5, // 13 + 2 = 15: a second race
        3, 3, 3, // 9 + 2 = 11: warm-blooded, six limbs
        3, 4,    // psychological oddity 7
        6, 6, 6, 6,
        3, 3, 3, // second race 9 + 0: cold-blooded, six limbs
        6, 6, 6, 6,
    });
    EXPECT_EQ(describeRaces(h, {}), (Lines {
                                        "    Several races living in a symbiotic relationship...",
                                        "    Native Intelligence #1",
                                        "     Warm-blooded, six limbs.",
                                        "     Psychological Oddity: Extremely short life span.",
                                        "     Natural Environment: Air.",
                                        "      Preferred Terrain Type: Marsh/Swamp.",
                                        "    Native Intelligence #2",
                                        "     Cold-blooded, six limbs.",
                                        "     Natural Environment: Air.",
                                        "      Preferred Terrain Type: Marsh/Swamp.",
                                    }));
    h.expectAllDiceUsed();
}

TEST(NativeRaces, TwoSixteensThenSeventeenGiveOdditiesAndNoBodyPlan)
{
    StageHarness h({
        6, 5, 5, // 16
        5, 5, 4, // 14 + 2 = 16
        5, 4, 4, // 13 + 4 = 17: a physical oddity and no body plan
        1, 1,    // energy eater
        2, 2,    // hive culture (telepathic)
        6, 6,    // moves slowly
        4, 4,    // land
        6, 6,    // marsh
    });
    EXPECT_EQ(describeRaces(h, {}), (Lines {
                                        "    Native Intelligence:",
                                        "     Physical Oddity: Energy eater.",
                                        "     Psychological Oddity: Hive culture (telepathic).",
                                        "     Psychological Oddity: Moves/thinks /very/ slowly.",
                                        "     Natural Environment: Land.",
                                        "      Preferred Terrain Type: Marsh/Swamp.",
                                    }));
    h.expectAllDiceUsed();
}

// A physical 6 leaves one more oddity due than before it, a 7 the same
// number plus a psychological one.
TEST(NativeRaces, PhysicalSixAndSevenBringFurtherOddities)
{
    StageHarness h({
        6, 6, 6, // 18: one physical oddity
        3, 3,    // 6: two in its place
        3, 4,    // 7: one in its place and a psychological one
        4, 4,    // a sense humans don't have
        5, 5,    // artificial life
        1, 1,    // incomprehensible
        6, 6, 6, 6,
    });
    EXPECT_EQ(describeRaces(h, {}),
              (Lines {
                  "    Native Intelligence:",
                  "     Physical Oddity: Possess a sense humans don't have, such as radar.",
                  "     Physical Oddity: Artificial or mechanical life.",
                  "     Psychological Oddity: Simply incomprehensible to mankind.",
                  "     Natural Environment: Air.",
                  "      Preferred Terrain Type: Marsh/Swamp.",
              }));
    h.expectAllDiceUsed();
}

TEST(NativeRaces, HumanColonyKeepsItsPsychologicalOddityButHasNoHabitat)
{
    StageHarness h({
        6, 6, 5, // 17 - 1 = 16: a psychological oddity, modifier now +1
        1, 1, 1, // 3 + 1 = 4: human colony
        3, 4,    // extremely short life span
    });
    EXPECT_EQ(describeRaces(h, { .water = 70, .inLifeZone = true }),
              (Lines {
                  "    Native Intelligence:",
                  "     Human colony (perhaps lost).",
                  "     Psychological Oddity: Extremely short life span.",
              }));
    h.expectAllDiceUsed();
}

TEST(NativeRaces, DryThinAirWorldRerollsWaterHomesAndWetTerrain)
{
    StageHarness h({
        2, 2, 2, // 6 + 3 = 9: cold-blooded, six limbs
        1, 1,    // underwater: no water, rolled again
        3, 3,    // water surface: rolled again
        4, 4,    // land
        4, 5,    // forest needs 40 % water: rolled again
        5, 5,    // the same
        1, 2,    // 3 under trace air: icy
    });
    EXPECT_EQ(describeRaces(h, { AtmosphereComposition::Exotic, AtmospherePressure::Trace, 0 }),
              (Lines {
                  "    Native Intelligence:",
                  "     Cold-blooded, six limbs.",
                  "     Natural Environment: Land.",
                  "      Preferred Terrain Type: Icy/Barren.",
              }));
    h.expectAllDiceUsed();
}

TEST(NativeRaces, OceanWorldRerollsLandHomesAndDryTerrain)
{
    StageHarness h({
        3, 3, 4, // 10 - 1 = 9: cold-blooded, six limbs
        4, 4,    // land: no land, rolled again
        5, 6,    // underground: rolled again
        6, 6,    // air
        1, 1,    // barren needs thin air or a dry world: rolled again
        2, 3,    // hilly: at most 70 % water
        3, 4,    // mountainous: at most 30 %
        4, 4,    // plains: at most 80 %
        4, 5,    // forest
    });
    EXPECT_EQ(describeRaces(h, { .water = 100, .inLifeZone = true }),
              (Lines {
                  "    Native Intelligence:",
                  "     Cold-blooded, six limbs.",
                  "     Natural Environment: Air.",
                  "      Preferred Terrain Type: Forest/Jungle.",
              }));
    h.expectAllDiceUsed();
}

// Each terrain roll either takes its row or is refused and followed by the
// always-accepted 12, Marsh/Swamp.
TEST(NativeRaces, PreferredTerrainWaterAndAirLimits)
{
    using enum AtmospherePressure;
    struct Case {
        AtmospherePressure pressure;
        std::uint8_t water;
        int first, second;
        const char* terrain;
    };
    const Case cases[] = {
        { VeryThin, 0, 2, 2, "Icy/Barren." },
        { Thin, 30, 1, 1, "Desert/Barren." },
        { Thin, 31, 2, 2, "Marsh/Swamp." },
        { Standard, 70, 2, 3, "Hilly/Rough." },
        { Standard, 71, 3, 3, "Marsh/Swamp." },
        { Standard, 30, 3, 4, "Mountainous/Volcanic." },
        { Standard, 31, 3, 4, "Marsh/Swamp." },
        { Dense, 80, 4, 4, "Plains/Steppe." },
        { Dense, 81, 4, 4, "Marsh/Swamp." },
        { Standard, 40, 4, 5, "Forest/Jungle." },
        { Standard, 39, 5, 5, "Marsh/Swamp." },
    };
    for (const Case& c : cases) {
        StageHarness h({ 3, 3, 3, 6, 6, c.first, c.second, 6, 6 });
        const Lines lines = describeRaces(h, { .pressure = c.pressure, .water = c.water });
        EXPECT_EQ(lines.back(), std::string("      Preferred Terrain Type: ") + c.terrain)
            << int(c.pressure) << " at " << int(c.water) << " % with " << c.first + c.second;
        const bool refused = std::string(c.terrain) == "Marsh/Swamp.";
        EXPECT_EQ(h.dice.remaining(), refused ? 0u : 2u);
    }
}

} // namespace
} // namespace orvandel
