#include "planets/orbit_layout.h"
#include "star_fixtures.h"
#include "support/stage_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvandel {
namespace {

using testing::gMainSequenceStar;
using testing::Lines;
using testing::StageHarness;

Lines firstLines(StageHarness& h, std::size_t count)
{
    Lines lines = h.lines();
    lines.resize(std::min(count, lines.size()));
    return lines;
}

TEST(OrbitLayout, AStarWithoutOrbitsRollsAndWritesNothing)
{
    StageHarness h;
    h.state.star = gMainSequenceStar(0);
    generatePlanetarySystem(h.state);
    EXPECT_EQ(h.text(), "");
    EXPECT_TRUE(h.dice.sidesRolled().empty());
}

// First orbit 0.4 AU, spacing 0.3 AU; every slot is an asteroid belt so each
// writes its type line and its distance. Slots 8 to 12 lie beyond ten times
// the life zone's outer edge (12 AU), where a 1 counts as 2.
TEST(OrbitLayout, DistancesFollowTheDoublingLaw)
{
    StageHarness h({ 4, 1, /* 0.4 AU, spacing 0.3 */
                     4, 6, /* 0.4: inner zone, 10 */ 4, 6, /* 0.7: inner zone, 10 */
                     4, 5, /* 1.0: life zone, 9 */ 2, 2, 2, 2, /* 1.6 to 10.0: outer zone */
                     1, 1, 1, 1, 1 /* 19.6 to 307.6: far outer zone */ });
    h.state.star = gMainSequenceStar(12);
    generatePlanetarySystem(h.state);

    const char* distances[] = { "0.4", "0.7", "1.0", "1.6", "2.8", "5.2",
                                "10.0", "19.6", "38.8", "77.2", "154.0", "307.6" };
    Lines expected;
    for (const char* distance : distances) {
        expected.push_back("  Asteroid belt.");
        expected.push_back(std::string("   Distance from star: ") + distance + " AU.");
    }
    EXPECT_EQ(h.lines(), expected);
    h.expectAllDiceUsed();
}

TEST(OrbitLayout, TheLastSlotIsWrittenWithDigitGrouping)
{
    // First orbit 0.6 AU, spacing 0.4 AU, 21 slots; with both life-zone edges
    // at 0.03 AU every slot is far out, and a 1 gives an asteroid belt.
    StageHarness h({ 6, 3 });
    for (int slot = 1; slot <= 21; ++slot)
        h.dice.add({ 1 });
    h.state.star = gMainSequenceStar(21);
    h.state.star.lifeZoneInner = h.state.star.lifeZoneOuter = 0.03f;
    generatePlanetarySystem(h.state);

    const Lines lines = h.lines();
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[1], "   Distance from star: 0.6 AU.");
    EXPECT_EQ(lines[3], "   Distance from star: 1.0 AU.");
    EXPECT_EQ(lines[41], "   Distance from star: 209,715.8 AU.");
    h.expectAllDiceUsed();
}

TEST(OrbitLayout, SpacingRoll)
{
    struct Case {
        int spacingFace;
        float secondDistance;
    };
    const Case cases[] = { { 1, 0.3f + 0.1f }, { 2, 0.35f + 0.1f }, { 3, 0.4f + 0.1f } };
    for (const Case& c : cases) {
        // Both slots are empty: 2d6 of 2 in the inner zone.
        StageHarness h({ 1, c.spacingFace, 1, 1, 1, 1 });
        h.state.star = gMainSequenceStar(2);
        generatePlanetarySystem(h.state);
        EXPECT_FLOAT_EQ(h.state.orbits[2].orbitDistance, c.secondDistance) << c.spacingFace;
        h.expectAllDiceUsed();
    }
}

TEST(OrbitLayout, AnMSubdwarfSpacesItsOrbitsByPointTwoWithoutRolling)
{
    // 0.1 AU lies on both life-zone edges of an M VI star: 2d6 of 9 is a
    // belt; 0.3 AU is in the outer zone, where a 2 is a belt.
    StageHarness h({ 1, 4, 5, 2 });
    h.state.star = gMainSequenceStar(2);
    h.state.star.spectralClass = SpectralClass::M;
    h.state.star.luminosityClass = LuminosityClass::VI;
    h.state.star.lifeZoneInner = h.state.star.lifeZoneOuter = 0.1f;
    generatePlanetarySystem(h.state);
    EXPECT_EQ(h.lines(), (Lines { "  Asteroid belt.", "   Distance from star: 0.1 AU.", "  Asteroid belt.",
                                  "   Distance from star: 0.3 AU." }));
    EXPECT_EQ(h.dice.sidesRolled(), (std::vector<int> { 6, 6, 6, 6 }));
    h.expectAllDiceUsed();
}

// Greenhouse, belt, empty, terrestrial: belts and empty slots take no number.
TEST(OrbitLayout, BeltsAndEmptySlotsAreNotNumbered)
{
    StageHarness h({ 2, 1, /* 0.2 AU, spacing 0.3 */ 2, 3, /* 0.2: greenhouse */ 4, 6, /* 0.5: belt */
                     1, 2, /* 0.8: life zone, empty */ 1 /* 1.4: outer zone, terrestrial */ });
    h.dice.continueWithRandom(5);
    h.state.star = gMainSequenceStar(4);
    generatePlanetarySystem(h.state);
    const Lines lines = h.lines();
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 8),
              (Lines { "  Planet #1", "   Distance from star: 0.2 AU.", "   Greenhouse world.", "  Asteroid belt.",
                       "   Distance from star: 0.5 AU.", "  Planet #2", "   Distance from star: 1.4 AU.",
                       "   Terrestrial-type world." }));
    EXPECT_TRUE(lines[8].starts_with("   Diameter: ")) << "the world's description follows its type line";
}

TEST(OrbitLayout, PlanetNumbersStartAgainForEveryStar)
{
    // Two stars: the inner zone's 2d6 loses 2.
    StageHarness h({ 1, 1, 4, 4, /* first star: greenhouse at 0.1 AU */
                     2, 1, 1, 1, 3, 4 /* second star: empty at 0.2, greenhouse at 0.5 */ });
    h.state.starCount = 2;
    h.state.star = gMainSequenceStar(1);
    generatePlanetarySystem(h.state);
    h.state.star = gMainSequenceStar(2);
    generatePlanetarySystem(h.state);
    EXPECT_EQ(h.lines(), (Lines { "  Planet #1", "   Distance from star: 0.1 AU.", "   Greenhouse world.",
                                  "  Planet #1", "   Distance from star: 0.5 AU.", "   Greenhouse world." }));
    h.expectAllDiceUsed();
}

// A gas giant in slot 6 of 10 fails its size roll twice and clears slots 1
// to 5; the layout pass still rolls slots 7 to 10, and the report lists the
// giant alone, as planet number 1.
TEST(OrbitLayout, ACollapsingGiantLeavesItselfTheOnlyPlanet)
{
    StageHarness h({
        1, 1,    // first orbit 0.1 AU, spacing 0.3
        3, 3,    // slot 1, 0.1 AU, inner zone: greenhouse
        3, 4,    // slot 2, 0.4 AU, inner zone: hot rockball
        4, 6,    // slot 3, 0.7 AU, inner zone: belt
        2,       // slot 4, 1.3 AU: belt
        4, 4, 4, 4, // slot 5, 2.5 AU: gas giant, medium
        5, 1, 1, 1, 1, 1, 1, // slot 6, 4.9 AU: gas giant, 3 and 3: collapses
        4, 6, 6, 6, // slot 7, 9.7 AU: gas giant, large
        6,       // slot 8, 19.3 AU, far out: 7, bare terrestrial
        1,       // slot 9, 38.5 AU, far out: 2, belt
        3, 3, 3, 3, // slot 10, 76.9 AU, far out: 4, gas giant, medium
        // Report pass, the brown-dwarf-sized giant in slot 6 (+2 to counts, +3 to features):
        1, 1, 1, 1, 1, 1, 1, 1, 1, // moons 5, 4, 4, 0, -2, -4
        1, 1, 1,                   // feature roll 6: none
    });
    h.state.star = gMainSequenceStar(10);
    generatePlanetarySystem(h.state);

    EXPECT_EQ(h.lines(), (Lines { "  Planet #1", "   Distance from star: 4.9 AU.", "   Gas giant. Brown Dwarf.",
                                  "    5 Moonlets.", "    4 Small Moons.", "    4 Medium Moons." }));
    h.expectAllDiceUsed();
    EXPECT_EQ(h.state.star.planetCount, 6);
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(h.state.orbits[slot].planetType, PlanetType::Empty) << slot;
    EXPECT_EQ(h.state.orbits[7].gasGiantSize, GiantSize::Large);
    EXPECT_EQ(h.state.orbits[8].planetType, PlanetType::BareTerrestrial);
    EXPECT_EQ(h.state.orbits[9].planetType, PlanetType::AsteroidBelt);
    EXPECT_EQ(h.state.orbits[10].gasGiantSize, GiantSize::Medium);
}

// A brown dwarf in the life zone warms a moon, which is described as a world
// at its giant's distance.
TEST(OrbitLayout, AHabitableMoonIsDescribedAtItsGiantsDistance)
{
    StageHarness h({
        6, 3,          // first orbit 0.6 AU, spacing 0.4
        1, 1,          // slot 1, 0.6 AU, inner zone: empty
        6, 6,          // slot 2, 1.0 AU, life zone, 12: brown dwarf
        // The brown dwarf: +2 to counts, +3 to features.
        1, 1, 1, 1, 1, 1, 1, 1, 1, // moons 5, 4, 4, 0, -2, -4
        6, 6, 4,       // feature 16 + 3: warms its moons
        // The moon.
        3, 3,          // diameter 6,000
        4, 3, 3, 3,    // density 4.9
        1, 1,          // no tilt
        6, 1, 1, 1,    // one moonlet (the small-world penalty applies)
        4, 5,          // day roll 9 - 2 for slot 2: 7d6
        4, 4, 4, 4, 4, 4, 4, // 28 hours
    });
    h.dice.continueWithRandom(11);
    h.state.star = gMainSequenceStar(2);
    generatePlanetarySystem(h.state);

    EXPECT_EQ(firstLines(h, 16),
              (Lines {
                  "  Planet #1",
                  "   Distance from star: 1.0 AU.",
                  "   Brown dwarf.",
                  "    Special Feature: Produces enough heat to warm its moons; has at least one large or giant "
                  "moon of habitable temperature.",
                  "    5 Moonlets.",
                  "    4 Small Moons.",
                  "    4 Medium Moons.",
                  "   Habitable Moon:",
                  "   Diameter: 6,000 miles.",
                  "   Density: 4.9.",
                  "   Gravity: 0.67 Gs.",
                  "   Axial Tilt: 0 degrees.",
                  "    1 Moonlets.",
                  "   Length of Day: 28 hours.",
                  "   Length of Year: 0.95 Earth years.",
                  "    (298.50 local days.)",
              }));
}

TEST(OrbitLayout, AGiantWithoutAWarmedMoonIsNoWorld)
{
    // Slot 1 at 0.5 AU of a star whose life zone begins there: 2d6 of 11 is
    // a large gas giant (+1 to counts, +2 to features).
    StageHarness h({ 5, 1, 5, 6, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 });
    h.state.star = gMainSequenceStar(1);
    h.state.star.lifeZoneInner = 0.5f;
    generatePlanetarySystem(h.state);
    EXPECT_EQ(h.lines(), (Lines { "  Planet #1", "   Distance from star: 0.5 AU.", "   Large gas giant.",
                                  "    4 Moonlets.", "    3 Small Moons.", "    3 Medium Moons." }));
    EXPECT_FALSE(h.state.habitableMoon);
    h.expectAllDiceUsed();
}

} // namespace
} // namespace orvandel
