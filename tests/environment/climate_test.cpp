/*
 * Checks the stage that turns a world's air, its stars and three dice into a climate line, and two
 * more dice into its share of surface water. The tests script the dice, place a world, set its
 * fields by hand and run the stage once, then compare the lines written and the values stored. The
 * stage takes the climate dice before the water dice, so the scripts must list them in that order.
 */
#include "environment/climate.h"
#include "support/world_setup.h"

#include <gtest/gtest.h>

namespace orvandel {
namespace {

using testing::lifeZoneMiddle;
using testing::Lines;
using testing::placeWorld;
using testing::StageHarness;

TEST(Climate, NoAtmosphereMeansNoClimateAndNoWater)
{
    StageHarness h;
    placeWorld(h, lifeZoneMiddle);
    // Set after placeWorld so that the old value is still there when the stage runs; the stage
    // must clear it although it writes no line.
    h.state.world.surfaceWaterPercent = 60; // left over from the world before
    rollClimateAndSurfaceWater(h.state);
    EXPECT_EQ(h.text(), "");
    EXPECT_EQ(h.state.world.surfaceWaterPercent, 0);
}

// The climate table read at each of its edges, with the modifiers of a
// multiple system, a cool star and a habitable moon.
TEST(Climate, ClimateLineFromTheModifiedRoll)
{
    // climateRoll is a + b + c after the modifiers: -1 for a multiple system, +1 for a K star, +2
    // for an M star, +3 for a habitable moon. Three stars take off 1, just as two do.
    struct Case {
        int a, b, c;
        int starCount;
        SpectralClass star;
        bool moon;
        int climateRoll;
        const char* text;
    };
    const Case cases[] = {
        { 1, 1, 3, 1, SpectralClass::G, false, 5, "Very Hot, avg 120F." },
        { 1, 2, 3, 1, SpectralClass::G, false, 6, "Hot, avg 110F." },
        { 2, 2, 3, 1, SpectralClass::G, false, 7, "Hot, avg 110F." },
        { 2, 3, 3, 1, SpectralClass::G, false, 8, "Tropical, avg 100F." },
        { 3, 3, 3, 1, SpectralClass::G, false, 9, "Warm, avg 90F." },
        { 3, 3, 4, 1, SpectralClass::G, false, 10, "Earth-normal, avg 80F" },
        { 3, 4, 4, 1, SpectralClass::G, false, 11, "Cool, avg 60F." },
        { 4, 4, 4, 1, SpectralClass::G, false, 12, "Chilly, avg 40F." },
        { 4, 4, 5, 1, SpectralClass::G, false, 13, "Cold, avg 20F." },
        { 4, 5, 5, 1, SpectralClass::G, false, 14, "Very Cold, avg 0F." },
        { 5, 5, 5, 1, SpectralClass::G, false, 15, "Very Cold, avg 0F." },
        { 5, 5, 6, 1, SpectralClass::G, false, 16, "Frozen, avg -20F." },
        { 3, 4, 4, 2, SpectralClass::G, false, 10, "Earth-normal, avg 80F" },
        { 2, 3, 3, 1, SpectralClass::M, false, 10, "Earth-normal, avg 80F" },
        { 3, 3, 3, 1, SpectralClass::K, false, 10, "Earth-normal, avg 80F" },
        { 1, 2, 4, 1, SpectralClass::G, true, 10, "Earth-normal, avg 80F" },
        // The warmest a K star's moon in a multiple system can be: 3 - 1 + 1 + 3.
        { 1, 1, 1, 3, SpectralClass::K, true, 6, "Hot, avg 110F." },
        // The coldest roll of all: 18 + 2 + 3.
        { 6, 6, 6, 1, SpectralClass::M, true, 23, "Frozen, avg -20F." },
    };
    for (const Case& c : cases) {
        StageHarness h({ c.a, c.b, c.c });
        placeWorld(h, lifeZoneMiddle);
        // A trace of air gives a climate but no water, so the three dice and the one line are the
        // whole result.
        h.state.world.atmospherePressure = AtmospherePressure::Trace;
        h.state.starCount = static_cast<std::uint8_t>(c.starCount);
        h.state.star.spectralClass = c.star;
        h.state.habitableMoon = c.moon;
        rollClimateAndSurfaceWater(h.state);
        EXPECT_EQ(h.lines(), (Lines { std::string("   Climate: ") + c.text })) << c.climateRoll;
        EXPECT_EQ(h.state.world.climateRoll, c.climateRoll);
        h.expectAllDiceUsed();
    }
}

// Open water needs at least a thin atmosphere; then it is 2d6 x 10 - 20.
TEST(Climate, SurfaceWaterByPressure)
{
    struct Case {
        AtmospherePressure pressure;
        // The list does not own its numbers. They live as long as the cases array because they are
        // written directly in its initializer; a Case returned from a helper function would not
        // keep them.
        std::initializer_list<int> waterDice;
        int water;
    };
    // Thin air uses up its two dice even when the result is 0 (2 x 10 - 20). The highest roll
    // gives 12 x 10 - 20 = 100.
    const Case cases[] = {
        { AtmospherePressure::Trace, {}, 0 },
        { AtmospherePressure::VeryThin, {}, 0 },
        { AtmospherePressure::Thin, { 1, 1 }, 0 },
        { AtmospherePressure::Standard, { 3, 4 }, 50 },
        { AtmospherePressure::Superdense, { 6, 6 }, 100 },
    };
    for (const Case& c : cases) {
        StageHarness h({ 3, 3, 4 });
        h.dice.add(c.waterDice);
        placeWorld(h, lifeZoneMiddle);
        h.state.world.atmospherePressure = c.pressure;
        rollClimateAndSurfaceWater(h.state);
        EXPECT_EQ(h.state.world.surfaceWaterPercent, c.water) << int(c.pressure);
        EXPECT_EQ(h.lines(), (Lines { "   Climate: Earth-normal, avg 80F" }));
        h.expectAllDiceUsed();
    }
}

} // namespace
} // namespace orvandel
