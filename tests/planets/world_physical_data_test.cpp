#include "planets/world_physical_data.h"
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

// Faces of k six-sided dice that add up to `total`.
std::vector<int> facesSumming(int total, int dice)
{
    std::vector<int> faces;
    for (int left = dice; left > 0; --left) {
        const int face = std::min(6, total - (left - 1));
        faces.push_back(face);
        total -= face;
    }
    return faces;
}

// A world in slot 3 at 1.0 AU of a star of mass 1.0.
void placeWorld(StageHarness& h, int slot = 3)
{
    h.state.star = gMainSequenceStar(5);
    h.state.star.stellarMass = 1.0f;
    h.state.orbitIndex = slot;
    h.state.slot().orbitDistance = 1.0f;
    h.state.slot().planetType = PlanetType::Terrestrial;
}

TEST(WorldPhysicalData, AnEarthLikeWorld)
{
    StageHarness h({
        4, 4,       // diameter 8,000
        5, 1, 1, 3, // density 5 + 0.5
        2, 3, 4,    // tilt row 4 to 7: 4 × 3
        5, 6, 6, 2, // moons 1, 2, 1, 0
        3, 4,       // day roll 7: 7d6
        1, 2, 3, 4, 5, 6, 3, // 24 hours
    });
    placeWorld(h);
    describeWorldPhysicalData(h.state);
    EXPECT_EQ(h.lines(), (Lines {
                             "   Diameter: 8,000 miles.",
                             "   Density: 5.5.",
                             "   Gravity: 1.00 Gs.",
                             "   Axial Tilt: 12 degrees.",
                             "    1 Moonlets.",
                             "    2 Small Moons.",
                             "    1 Medium Moons.",
                             "   Length of Day: 24 hours.",
                             "   Length of Year: 1.00 Earth years.",
                             "    (365.25 local days.)",
                         }));
    EXPECT_EQ(h.state.world.worldDiameter, 8000);
    EXPECT_FLOAT_EQ(h.state.world.worldDensity, 5.5f);
    h.expectAllDiceUsed();
}

TEST(WorldPhysicalData, AHabitableMoonIsAnnouncedBeforeItsDiameter)
{
    StageHarness h({ 4, 4, 5, 1, 1, 3 });
    h.dice.continueWithRandom(3);
    placeWorld(h);
    h.state.habitableMoon = true;
    describeWorldPhysicalData(h.state);
    const Lines lines = h.lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "   Habitable Moon:");
    EXPECT_EQ(lines[1], "   Diameter: 8,000 miles.");
}

// Every density (1d6 + 3d6 / 10) with every diameter (2d6 × 1,000) gives the
// gravity density × diameter × 0.0000228 G, written to two decimals with a
// half going up.
TEST(WorldPhysicalData, GravityOfEveryDensityAndDiameter)
{
    for (int thousands = 2; thousands <= 12; ++thousands) {
        for (int wholeUnits = 1; wholeUnits <= 6; ++wholeUnits) {
            for (int tenths = 3; tenths <= 18; ++tenths) {
                StageHarness h;
                h.dice.add(facesSumming(thousands, 2));
                h.dice.add({ wholeUnits });
                h.dice.add(facesSumming(tenths, 3));
                h.dice.continueWithRandom(7);
                placeWorld(h);
                describeWorldPhysicalData(h.state);

                // Gravity in units of 0.00001 G, exact.
                const long long exact = (wholeUnits * 10LL + tenths) * thousands * 228;
                const long long hundredths = (exact + 500) / 1000;
                const std::string text = std::to_string(hundredths / 100) + "."
                    + std::to_string(hundredths % 100 / 10) + std::to_string(hundredths % 10);
                EXPECT_EQ(h.lines().at(2), "   Gravity: " + text + " Gs.")
                    << "density " << wholeUnits << " + " << tenths << "/10, diameter " << thousands << ",000";
            }
        }
    }
}

TEST(WorldPhysicalData, AxialTilt)
{
    struct Case {
        std::vector<int> faces; // the row's 2d6, then its dice
        int degrees;
    };
    const Case cases[] = {
        { { 1, 1 }, 0 },          { { 1, 2 }, 0 },          { { 2, 2, 1 }, 3 },
        { { 3, 4, 6 }, 18 },      { { 4, 4, 1, 1 }, 22 },   { { 5, 5, 6, 6 }, 32 },
        { { 5, 6, 1, 1, 1 }, 33 }, { { 5, 6, 6, 6, 6 }, 48 }, { { 6, 6, 1 }, 50 },
        { { 6, 6, 5 }, 90 },      { { 6, 6, 6 }, 90 }, // (6 + 4) × 10 is at most 90
    };
    for (const Case& c : cases) {
        StageHarness h({ 4, 4, 5, 1, 1, 3 });
        h.dice.add(c.faces);
        h.dice.add({ 1, 1, 1, 1, 3, 4, 6, 6, 6, 6, 6, 6, 6 }); // no moons, 7d6 hours
        placeWorld(h);
        describeWorldPhysicalData(h.state);
        EXPECT_EQ(h.lines().at(3), "   Axial Tilt: " + std::to_string(c.degrees) + " degrees.");
        h.expectAllDiceUsed();
    }
}

// Small worlds hold fewer moons, and no count goes below zero.
TEST(WorldPhysicalData, MoonsOfSmallAndLargeWorlds)
{
    struct Case {
        int thousands;
        std::vector<int> moonFaces;
        Lines moonLines;
    };
    const Case cases[] = {
        { 8, { 5, 5, 6, 6 }, { "    1 Moonlets.", "    1 Small Moons.", "    1 Medium Moons.", "    1 Large Moons." } },
        { 7, { 5, 5, 6, 6 }, {} },
        { 7, { 6, 6, 6, 6 }, { "    1 Moonlets.", "    1 Small Moons." } },
        { 12, { 6, 4, 5, 1 }, { "    2 Moonlets." } },
        { 2, { 1, 1, 1, 1 }, {} },
    };
    for (const Case& c : cases) {
        StageHarness h;
        h.dice.add(facesSumming(c.thousands, 2));
        h.dice.add({ 5, 1, 1, 3, 1, 1 }); // density 5.5, no tilt
        h.dice.add(c.moonFaces);
        h.dice.continueWithRandom(9);
        placeWorld(h);
        describeWorldPhysicalData(h.state);
        // The moon lines stand between the tilt and the day.
        const Lines lines = h.lines();
        Lines moonLines;
        for (std::size_t i = 4; i < lines.size() && !lines[i].starts_with("   Length of Day: "); ++i)
            moonLines.push_back(lines[i]);
        EXPECT_EQ(moonLines, c.moonLines) << c.thousands;
    }
}

// The day roll loses 4 in the first orbit, 2 in the second, 1 with a large
// moon and 1 on a world below 4,000 miles; its row's dice follow.
TEST(WorldPhysicalData, LengthOfDay)
{
    struct Case {
        int slot;
        int thousands;
        bool largeMoon;
        std::vector<int> dayFaces; // the 2d6, then the row's dice
        const char* line;
    };
    const Case cases[] = {
        { 1, 6, false, { 4, 4, 3 }, "   Length of Day: 15 Earth days." },    // 4: 3 × 120 hours
        { 1, 6, false, { 3, 3, 3, 4 }, "   Length of Day: 70 Earth days." }, // 2: 7 × 240
        { 1, 12, true, { 1, 1, 6, 6 }, "   Length of Day: 120 Earth days." }, // -3: 12 × 240
        { 2, 6, false, { 2, 3, 5 }, "   Length of Day: 60 Earth days." },    // 3: 5 × 288
        { 2, 3, false, { 4, 4, 1, 2 }, "   Length of Day: 30 hours." },      // 5: 3 × 10
        { 3, 8, true, { 3, 4, 6 }, "   Length of Day: 60 hours." },         // 6: 6 × 10
        { 3, 8, false, { 3, 4, 1, 1, 1, 1, 1, 1, 1 }, "   Length of Day: 7 hours." }, // 7: 7d6
        { 3, 8, false, { 4, 4, 1, 1, 1, 1, 1, 2 }, "   Length of Day: 7 hours." },    // 8: 6d6
        { 4, 6, false, { 4, 5, 1, 1, 1, 1, 1 }, "   Length of Day: 5 hours." },       // 9: 5d6
        { 4, 6, false, { 5, 5, 6, 6, 6, 6 }, "   Length of Day: 24 hours." },         // 10: 4d6
        { 4, 6, false, { 5, 6, 1, 1, 1 }, "   Length of Day: 3 hours." },            // 11: 3d6
        { 4, 12, false, { 6, 6, 6, 6, 6 }, "   Length of Day: 18 hours." },          // 12: 3d6
    };
    for (const Case& c : cases) {
        StageHarness h;
        h.dice.add(facesSumming(c.thousands, 2));
        h.dice.add({ 5, 1, 1, 3, 1, 1 }); // density 5.5, no tilt
        h.dice.add({ 1, 1, 1, c.largeMoon ? 6 : 1 });
        h.dice.add(c.dayFaces);
        placeWorld(h, c.slot);
        describeWorldPhysicalData(h.state);
        const Lines lines = h.lines();
        EXPECT_EQ(lines.at(lines.size() - 3), c.line) << c.line;
        h.expectAllDiceUsed();
    }
}

TEST(WorldPhysicalData, LocalDaysCountTheDayInTheYear)
{
    // A day of 1,680 hours (70 Earth days) at 1.0 AU around mass 1.0.
    StageHarness h({ 3, 3, 5, 1, 1, 3, 1, 1, 1, 1, 1, 1, 3, 3, 3, 4 });
    placeWorld(h, 1);
    describeWorldPhysicalData(h.state);
    const Lines lines = h.lines();
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()),
              (Lines { "   Length of Day: 70 Earth days.", "   Length of Year: 1.00 Earth years.",
                       "    (5.22 local days.)" }));
    h.expectAllDiceUsed();
}

TEST(WorldPhysicalData, YearsFarOutAreWrittenWithGrouping)
{
    // 307.6 AU around a G V star of 1.1 solar masses.
    StageHarness h({ 3, 3, 5, 1, 1, 3, 1, 1, 1, 1, 1, 1, 5, 5, 6, 6, 6, 6 });
    placeWorld(h, 12);
    h.state.star.stellarMass = 1.1f;
    h.state.slot().orbitDistance = 307.6f;
    describeWorldPhysicalData(h.state);
    const Lines lines = h.lines();
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()),
              (Lines { "   Length of Year: 5,143.79 Earth years.", "    (1,878,769.00 local days.)" }));
    h.expectAllDiceUsed();
}

} // namespace
} // namespace orvandel
