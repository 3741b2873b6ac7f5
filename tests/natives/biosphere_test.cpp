/*
 * Drives the biosphere roll on scripted dice, first for which worlds get a roll and then for the
 * level a total gives. A case places a world, sets its air and modifiers, calls rollBiosphere()
 * and compares the returned flag, the stored level and the written line. The final dice check
 * catches a roll that was skipped. The flag is true for the Intelligence level alone.
 */
#include "natives/biosphere.h"
#include "support/world_setup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvandel {
namespace {

using testing::farOut;
using testing::lifeZoneInner;
using testing::lifeZoneMiddle;
using testing::lifeZoneOuter;
using testing::Lines;
using testing::nearStar;
using testing::placeWorld;
using testing::StageHarness;

// Who gets a biosphere roll: a world with air inside the life zone (both
// edges included), or a habitable moon wherever its giant orbits. A world
// that fails the gate has no life, even right after an intelligent world.
TEST(Biosphere, Gate)
{
    // inLifeZone and rolls are separate expectations: a world without air can lie in the zone and
    // get no roll, and a moon outside it can get one.
    struct Case {
        const char* what;
        float distance;
        AtmospherePressure pressure;
        bool moon;
        bool inLifeZone;
        bool rolls;
    };
    // std::nextafter gives the neighbouring float, so the two "just" rows miss the zone by the
    // smallest step there is and pin both edges as inclusive.
    const Case cases[] = {
        { "middle of the life zone", lifeZoneMiddle, AtmospherePressure::Thin, false, true, true },
        { "at the inner edge", lifeZoneInner, AtmospherePressure::Trace, false, true, true },
        { "at the outer edge", lifeZoneOuter, AtmospherePressure::Trace, false, true, true },
        { "just inside the inner edge", std::nextafter(lifeZoneInner, 0.0f), AtmospherePressure::Standard, false,
          false, false },
        { "just beyond the outer edge", std::nextafter(lifeZoneOuter, 2.0f), AtmospherePressure::Standard, false,
          false, false },
        { "life zone without air", lifeZoneMiddle, AtmospherePressure::None, false, true, false },
        { "moon far out", farOut, AtmospherePressure::Trace, true, false, true },
        { "moon near the star", nearStar, AtmospherePressure::Trace, true, false, true },
    };
    for (const Case& c : cases) {
        StageHarness h;
        // A world that passes the gate gets 3 + 3 + 4 = 10, which is Lower plants with both
        // modifiers at the harness's defaults. One that fails gets no script, as it must not roll.
        if (c.rolls)
            h.dice.add({ 3, 3, 4 });
        placeWorld(h, c.distance, c.moon ? PlanetType::GasGiant : PlanetType::Terrestrial);
        h.state.habitableMoon = c.moon;
        h.state.world.atmospherePressure = c.pressure;
        // The highest level is left over on purpose: a gate that merely returned early would keep
        // it, so the failing worlds prove that the level is reset to NoLife.
        h.state.world.biosphereLevel = BiosphereLevel::Intelligence; // the world before
        EXPECT_FALSE(rollBiosphere(h.state)) << c.what;
        EXPECT_EQ(h.state.world.inLifeZone, c.inLifeZone) << c.what;
        EXPECT_EQ(h.state.world.biosphereLevel, c.rolls ? BiosphereLevel::LowerPlants : BiosphereLevel::NoLife)
            << c.what;
        // A world that fails the gate writes no line at all, unlike one that rolls a total too low
        // for life, which reports "No life."
        EXPECT_EQ(h.lines(), c.rolls ? Lines { "   Biosphere: Lower plants." } : Lines {}) << c.what;
        h.expectAllDiceUsed();
    }
}

// The level by 3d6 + the run's habitable frequency + the star's modifier.
TEST(Biosphere, LevelByTotal)
{
    struct Case {
        int a, b, c;
        int frequency, starModifier;
        BiosphereLevel level;
        const char* text;
    };
    // The rows sit on the edges of the bands: up to 7 no life, 8 and 9 proto-organisms, 10 lower
    // plants, 11 higher plants, 12 and 13 lower animals, 14 to 16 higher animals, 17
    // near-intelligence, 18 and more intelligence. The modifiers shift the total before the
    // lookup: 4 + 4 + 5 + 3 + 2 = 18 is Intelligence, while 6 + 6 + 6 - 1 = 17 falls one short.
    const Case cases[] = {
        { 6, 6, 6, -3, -12, BiosphereLevel::NoLife, "No life." }, // the best roll comes to 3
        { 1, 1, 1, -3, -12, BiosphereLevel::NoLife, "No life." }, // a negative total
        { 2, 2, 3, 0, 0, BiosphereLevel::NoLife, "No life." },
        { 2, 3, 3, 0, 0, BiosphereLevel::ProtoOrganisms, "Proto-organisms." },
        { 3, 3, 3, 0, 0, BiosphereLevel::ProtoOrganisms, "Proto-organisms." },
        { 3, 3, 4, 0, 0, BiosphereLevel::LowerPlants, "Lower plants." },
        { 3, 4, 4, 0, 0, BiosphereLevel::HigherPlants, "Higher plants." },
        { 4, 4, 4, 0, 0, BiosphereLevel::LowerAnimals, "Lower animals (IQ 2-3)." },
        { 4, 4, 5, 0, 0, BiosphereLevel::LowerAnimals, "Lower animals (IQ 2-3)." },
        { 4, 5, 5, 0, 0, BiosphereLevel::HigherAnimals, "Higher animals (IQ 4-6)." },
        { 5, 5, 6, 0, 0, BiosphereLevel::HigherAnimals, "Higher animals (IQ 4-6)." },
        { 5, 6, 6, 0, 0, BiosphereLevel::NearIntelligence, "Near-intelligence (IQ 7)." },
        { 6, 6, 6, 0, 0, BiosphereLevel::Intelligence, "Intelligence (IQ 8+)." },
        { 4, 4, 5, 3, 2, BiosphereLevel::Intelligence, "Intelligence (IQ 8+)." },
        { 6, 6, 6, -1, 0, BiosphereLevel::NearIntelligence, "Near-intelligence (IQ 7)." },
        { 4, 4, 4, 0, -2, BiosphereLevel::LowerPlants, "Lower plants." },
    };
    for (const Case& c : cases) {
        StageHarness h({ c.a, c.b, c.c });
        // Mid-zone with standard air, so the gate always passes and the total alone decides the
        // level.
        placeWorld(h, lifeZoneMiddle);
        h.state.world.atmospherePressure = AtmospherePressure::Standard;
        h.settings.habitableFrequency = c.frequency;
        h.state.star.biosphereModifier = c.starModifier;
        const bool intelligent = rollBiosphere(h.state);
        // Used just to label a failure; the expected level comes from the table, not from this
        // sum.
        const int total = c.a + c.b + c.c + c.frequency + c.starModifier;
        EXPECT_EQ(intelligent, c.level == BiosphereLevel::Intelligence) << total;
        EXPECT_EQ(h.state.world.biosphereLevel, c.level) << total;
        EXPECT_EQ(h.lines(), (Lines { std::string("   Biosphere: ") + c.text })) << total;
        h.expectAllDiceUsed();
    }
}

} // namespace
} // namespace orvandel
