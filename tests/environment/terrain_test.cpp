/*
 * Checks how a world gets its terrain, its final surface water and its humidity, and that the
 * water passes on to the minerals. The terrain stage reads the water, climate roll and life that
 * the tests put into the world state, rolls until a terrain fits, and may overwrite the water
 * before humidity is worked out from it. The scripted dice must therefore list the terrain pairs
 * first, refused ones included, then the humidity pair, then those for the minerals.
 */
#include "environment/minerals.h"
#include "environment/terrain.h"
#include "support/world_setup.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvandel {
namespace {

using testing::lifeZoneMiddle;
using testing::Lines;
using testing::placeWorld;
using testing::StageHarness;
using enum BiosphereLevel;

// Puts in place by hand what the terrain stage reads. placeWorld runs first so that it cannot
// replace the values set after it. climateRoll is the roll with its modifiers already added, and
// both casts expect values that fit in 8 bits.
void placeWorldWithAir(StageHarness& h, int water, int climateRoll, BiosphereLevel biosphere)
{
    placeWorld(h, lifeZoneMiddle);
    h.state.world.atmospherePressure = AtmospherePressure::Standard;
    h.state.world.surfaceWaterPercent = static_cast<std::uint8_t>(water);
    h.state.world.climateRoll = static_cast<std::uint8_t>(climateRoll);
    h.state.world.biosphereLevel = biosphere;
}

TEST(Terrain, NoAtmosphereWritesNothing)
{
    // No dice are scripted and no pressure is set: the world stays as placeWorld leaves it, and
    // the stage must return without a line.
    StageHarness h;
    placeWorld(h, lifeZoneMiddle);
    rollTerrainAndHumidity(h.state);
    EXPECT_EQ(h.text(), "");
    EXPECT_EQ(h.state.world.surfaceWaterPercent, 0);
}

// Terrain rolls (two dice each) are repeated until one fits the world's
// water, climate and life. Every case ends with a humidity roll of 2 + 2.
TEST(Terrain, RerollsUntilATerrainFits)
{
    struct Case {
        const char* what;
        int water;
        int climateRoll;
        BiosphereLevel biosphere;
        // Pairs in the order rolled: each pair before the last is one that the world must refuse,
        // and the last is the one it accepts.
        std::vector<int> terrainDice;
        const char* terrain;
        int waterAfter;
    };
    // The sum of a pair picks the terrain: 2 to 4 barren, 5 and 6 hills, 7 mountains, 8 plains, 9
    // and 10 forest, 11 and 12 marsh. A barren result is icy from a climate roll of 12 at any
    // water; below that it is a desert and needs 30% water or less. So the 3 of the wet world at
    // 40% is refused and its 5 gives hills. A marsh fits at any water and sets it to 70%, up from
    // 0 or down from 100.
    const Case cases[] = {
        { "cold world, any water", 100, 12, NoLife, { 1, 1 }, "Icy/Barren.", 100 },
        { "cold world, a 4", 0, 16, NoLife, { 2, 2 }, "Icy/Barren.", 0 },
        { "dry world", 30, 11, NoLife, { 2, 2 }, "Desert/Barren.", 30 },
        { "too wet for a desert", 40, 11, NoLife, { 1, 2, 2, 3 }, "Hilly/Rough.", 40 },
        { "hills at 70%", 70, 10, NoLife, { 3, 3 }, "Hilly/Rough.", 70 },
        { "too wet for hills", 80, 10, NoLife, { 3, 3, 4, 4 }, "Plains/Steppe.", 80 },
        { "mountains at 30%", 30, 10, NoLife, { 3, 4 }, "Mountainous/Volcanic.", 30 },
        { "too wet for mountains", 40, 10, NoLife, { 3, 4, 2, 3 }, "Hilly/Rough.", 40 },
        { "too wet for plains", 90, 10, NoLife, { 4, 4, 5, 6 }, "Marsh/Swamp.", 70 },
        { "forest with lower plants and 40%", 40, 10, LowerPlants, { 4, 6 }, "Forest/Jungle.", 40 },
        { "no forest below lower plants", 60, 10, ProtoOrganisms, { 4, 5, 4, 6, 6, 6 }, "Marsh/Swamp.", 70 },
        { "no forest below 40%", 30, 10, HigherAnimals, { 4, 5, 3, 4 }, "Mountainous/Volcanic.", 30 },
        { "a marsh on a dry world", 0, 10, NoLife, { 5, 6 }, "Marsh/Swamp.", 70 },
        // A lifeless ocean that is not cold: only a marsh fits.
        { "lifeless ocean", 100, 11, NoLife, { 1, 1, 2, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6 }, "Marsh/Swamp.", 70 },
    };
    for (const Case& c : cases) {
        StageHarness h;
        h.dice.add(c.terrainDice);
        h.dice.add({ 2, 2 });
        placeWorldWithAir(h, c.water, c.climateRoll, c.biosphere);
        rollTerrainAndHumidity(h.state);
        const std::vector<std::string> lines = h.lines();
        // The lines are indexed below, so a wrong count must end the test here. The third line,
        // the humidity, is left to its own test.
        ASSERT_EQ(lines.size(), 3u) << c.what;
        EXPECT_EQ(lines[0], std::string("   Primary Terrain Type: ") + c.terrain) << c.what;
        EXPECT_EQ(lines[1], "   Surface Water: " + std::to_string(c.waterAfter) + "%.") << c.what;
        EXPECT_EQ(h.state.world.surfaceWaterPercent, c.waterAfter) << c.what;
        h.expectAllDiceUsed();
    }
}

// Humidity is 2d6 x 10 plus a tenth of the water share, at most 100, when it rains all the time.
TEST(Terrain, Humidity)
{
    struct Case {
        int water;
        int a, b;
        const char* line;
    };
    // With 90% water a 9 gives 90 + 9 = 99, just short of constant rain; with 100% it gives 90 +
    // 10 = 100. The last wet case would be 120 + 10 = 130 and is cut to 100.
    const Case cases[] = {
        { 0, 1, 1, "   Humidity: 20%." },
        { 90, 4, 5, "   Humidity: 99%." },
        { 100, 4, 5, "   Humidity: 100%. (It rains all the time.)" },
        { 0, 5, 5, "   Humidity: 100%. (It rains all the time.)" },
        { 100, 6, 6, "   Humidity: 100%. (It rains all the time.)" },
        { 30, 3, 3, "   Humidity: 63%." },
    };
    for (const Case& c : cases) {
        // A cold world, so the terrain roll of 2 is accepted at once.
        StageHarness h({ 1, 1, c.a, c.b });
        // Icy ground leaves the water as it was, so humidity is worked out from the case's own
        // figure.
        placeWorldWithAir(h, c.water, 14, NoLife);
        rollTerrainAndHumidity(h.state);
        EXPECT_EQ(h.lines(), (Lines { "   Primary Terrain Type: Icy/Barren.",
                                      "   Surface Water: " + std::to_string(c.water) + "%.", c.line }))
            << c.water << " " << c.a + c.b;
        h.expectAllDiceUsed();
    }
}

// A marsh fixes the water at 70%: the surface-water line shows it, and the
// minerals of a world that was 100% water lose their -1 for open oceans.
TEST(Terrain, MarshWaterCarriesIntoTheMinerals)
{
    StageHarness h({ /* terrain */ 6, 6, /* humidity */ 3, 4,
                     /* minerals */ 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, /* organics */ 1, 1 });
    placeWorldWithAir(h, 100, 10, NoLife);
    rollTerrainAndHumidity(h.state);
    rollMineralResources(h.state);
    // Humidity already uses the marsh's water: 70 + 7 = 77, where 100% would have given 80. Each
    // mineral rolls 6, so Industrial Metals stand at 6 + 1 = 7 and Light Metals at 6 + 3 = 9. Both
    // are the lowest values of their wording, so a leftover -1 would change these two lines.
    EXPECT_EQ(h.lines(), (Lines {
                             "   Primary Terrain Type: Marsh/Swamp.",
                             "   Surface Water: 70%.",
                             "   Humidity: 77%.",
                             "   Mineral Resources:",
                             "    Gemstones/Industrial Crystals: Almost entirely absent.",
                             "    Rare/Special Minerals: Almost entirely absent.",
                             "    Radioactives: Almost entirely absent.",
                             "    Heavy Metals: Almost entirely absent.",
                             "    Industrial Metals: Scarce even for local use.",
                             "    Light Metals: Ample for local use.",
                             "    Organics: Almost entirely absent.",
                         }));
    h.expectAllDiceUsed();
}

} // namespace
} // namespace orvandel
