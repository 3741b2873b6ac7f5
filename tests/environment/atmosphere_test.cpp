#include "environment/atmosphere.h"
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

TEST(Atmosphere, BareWorldRollsOnlyNoneOrTrace)
{
    // Size, distance and star make no difference: one 1d2 decides.
    StageHarness none({ 1 });
    placeWorld(none, nearStar, PlanetType::BareTerrestrial);
    none.state.world.worldDiameter = 12000;
    rollAtmosphere(none.state);
    EXPECT_EQ(none.lines(), (Lines { "   Atmosphere Pressure: None." }));
    EXPECT_EQ(none.dice.sidesRolled(), (std::vector<int> { 2 }));
    EXPECT_EQ(none.state.world.atmospherePressure, AtmospherePressure::None);

    StageHarness trace({ 2, /* composition */ 4, 4 });
    placeWorld(trace, farOut, PlanetType::BareTerrestrial);
    trace.state.world.worldDiameter = 2000;
    trace.state.star.spectralClass = SpectralClass::M;
    rollAtmosphere(trace.state);
    EXPECT_EQ(trace.lines(), (Lines { "   Atmosphere Pressure: Trace.", "    Composition: Oxygen-Nitrogen." }));
    EXPECT_EQ(trace.state.world.atmospherePressure, AtmospherePressure::Trace);
    EXPECT_EQ(trace.state.world.atmosphereComposition, AtmosphereComposition::OxygenNitrogen);
    trace.expectAllDiceUsed();
}

// The modified 2d6 of the pressure: distance, star and size shift it, and
// the class is read from the shifted value.
TEST(Atmosphere, PressureClassFromTheModifiedRoll)
{
    struct Case {
        const char* what;
        float distance;
        SpectralClass star;
        int diameter;
        int first, second;
        const char* pressure;
    };
    const float tenTimesOuter = 10.0f * lifeZoneOuter;
    const Case cases[] = {
        { "life zone", lifeZoneMiddle, SpectralClass::G, 8000, 3, 4, "Standard." },
        { "near the star", nearStar, SpectralClass::G, 8000, 3, 3, "Thin." },
        { "at the outer edge", lifeZoneOuter, SpectralClass::G, 8000, 3, 3, "Thin." },
        { "just beyond the outer edge", std::nextafter(lifeZoneOuter, 2.0f), SpectralClass::G, 8000, 4, 5, "Thin." },
        { "beyond the life zone", farOut, SpectralClass::G, 8000, 4, 4, "Very Thin." },
        { "at ten times the outer edge", tenTimesOuter, SpectralClass::G, 8000, 4, 5, "Thin." },
        { "beyond ten times the outer edge", std::nextafter(tenTimesOuter, 20.0f), SpectralClass::G, 8000, 6, 6,
          "Thin." },
        { "K star", lifeZoneMiddle, SpectralClass::K, 8000, 3, 4, "Thin." },
        { "M star", lifeZoneMiddle, SpectralClass::M, 8000, 3, 4, "Very Thin." },
        { "F star", lifeZoneMiddle, SpectralClass::F, 8000, 3, 3, "Thin." },
        { "3,000 miles", lifeZoneMiddle, SpectralClass::G, 3000, 5, 5, "Thin." },
        { "4,000 miles", lifeZoneMiddle, SpectralClass::G, 4000, 4, 5, "Thin." },
        { "6,000 miles", lifeZoneMiddle, SpectralClass::G, 6000, 4, 4, "Thin." },
        { "7,000 miles", lifeZoneMiddle, SpectralClass::G, 7000, 3, 4, "Thin." },
        { "9,000 miles", lifeZoneMiddle, SpectralClass::G, 9000, 3, 3, "Thin." },
        { "10,000 miles", lifeZoneMiddle, SpectralClass::G, 10000, 2, 3, "Thin." },
        { "12,000 miles", lifeZoneMiddle, SpectralClass::G, 12000, 2, 2, "Thin." },
        { "2d6 of 4 for a trace", lifeZoneMiddle, SpectralClass::G, 8000, 2, 2, "Trace." },
        { "2d6 of 5", lifeZoneMiddle, SpectralClass::G, 8000, 2, 3, "Very Thin." },
        { "2d6 of 9", lifeZoneMiddle, SpectralClass::G, 8000, 4, 5, "Standard." },
        { "2d6 of 10", lifeZoneMiddle, SpectralClass::G, 8000, 5, 5, "Dense." },
        { "2d6 of 11", lifeZoneMiddle, SpectralClass::G, 8000, 5, 6, "Very Dense." },
    };
    for (const Case& c : cases) {
        StageHarness h({ c.first, c.second, /* Oxygen-Nitrogen */ 4, 4 });
        placeWorld(h, c.distance);
        h.state.star.spectralClass = c.star;
        h.state.world.worldDiameter = c.diameter;
        rollAtmosphere(h.state);
        EXPECT_EQ(h.lines().front(), std::string("   Atmosphere Pressure: ") + c.pressure) << c.what;
        h.expectAllDiceUsed();
    }
}

TEST(Atmosphere, NoAtmosphereWritesOnlyThePressure)
{
    // 2 + 1 - 6 (far out) - 2 (M star) - 4 (2,000 miles): far below 3.
    StageHarness h({ 1, 2 });
    placeWorld(h, 50.0f);
    h.state.star.spectralClass = SpectralClass::M;
    h.state.world.worldDiameter = 2000;
    rollAtmosphere(h.state);
    EXPECT_EQ(h.lines(), (Lines { "   Atmosphere Pressure: None." }));
    EXPECT_EQ(h.state.world.atmospherePressure, AtmospherePressure::None);
    h.expectAllDiceUsed();
}

TEST(Atmosphere, HabitableMoonIsLiftedFromNoneToTrace)
{
    StageHarness h({ 1, 1, /* composition 2d6 of 10 */ 4, 6 });
    placeWorld(h, 50.0f, PlanetType::GasGiant);
    h.state.habitableMoon = true;
    h.state.world.worldDiameter = 2000;
    rollAtmosphere(h.state);
    EXPECT_EQ(h.lines(), (Lines { "   Atmosphere Pressure: Trace.", "    Composition: Polluted." }));
    EXPECT_EQ(h.state.world.atmospherePressure, AtmospherePressure::Trace);
    EXPECT_EQ(h.state.world.atmosphereComposition, AtmosphereComposition::Polluted);
    h.expectAllDiceUsed();
}

TEST(Atmosphere, CompositionWithoutGasList)
{
    struct Case {
        int first, second;
        const char* line;
    };
    const Case cases[] = {
        { 3, 4, "    Composition: Oxygen-Nitrogen." },
        { 4, 5, "    Composition: Oxygen-Nitrogen." },
        { 4, 6, "    Composition: Polluted." },
    };
    for (const Case& c : cases) {
        StageHarness h({ 4, 4, c.first, c.second });
        placeWorld(h, lifeZoneMiddle);
        rollAtmosphere(h.state);
        EXPECT_EQ(h.lines(), (Lines { "   Atmosphere Pressure: Standard.", c.line })) << c.first + c.second;
        h.expectAllDiceUsed();
    }
}

// Life-zone world of 12,000 miles: 5 + 5 + 2 = 12. The composition roll of 12
// would be Corrosive, but superdense air is exotic. Methane comes first;
// then a 4 sends the second gas to the sub-table, whose High-Oxygen (forced
// in the life zone) cannot join methane; a second Methane is a duplicate;
// Carbon oxides fits.
TEST(Atmosphere, SuperdenseExoticListRefusesOxygenAfterMethaneAndRerollsTheDuplicate)
{
    StageHarness h({ 5, 5, /* composition */ 6, 6, /* two gases */ 6, /* 40% */ 4,
                     /* Methane */ 1, /* sub-table */ 3, 2, /* Methane again */ 1, /* Carbon oxides */ 2 });
    placeWorld(h, lifeZoneMiddle);
    h.state.world.worldDiameter = 12000;
    rollAtmosphere(h.state);
    EXPECT_EQ(h.lines(), (Lines {
                             "   Atmosphere Pressure: Superdense.",
                             "    Composition: Exotic.",
                             "     Methane (hydrogen also present); 40%.",
                             "     Carbon oxides; 60%.",
                         }));
    EXPECT_EQ(h.state.world.atmosphereComposition, AtmosphereComposition::Exotic);
    h.expectAllDiceUsed();
}

// Beyond the life zone the sub-table keeps its roll, so High-Oxygen can lead
// an exotic list; its share is raised to 30%, and hydrogen may not follow it.
TEST(Atmosphere, HighOxygenLeadsWithAtLeastThirtyPercentAndRefusesHydrogen)
{
    StageHarness h({ 6, 5, /* composition */ 1, 2, /* two gases */ 6, /* 10% */ 1,
                     /* sub-table: High-Oxygen */ 4, 5, /* Hydrogen refused */ 1, /* Nitrogen */ 6 });
    placeWorld(h, farOut);
    rollAtmosphere(h.state);
    EXPECT_EQ(h.lines(), (Lines {
                             "   Atmosphere Pressure: Standard.",
                             "    Composition: Exotic.",
                             "     High-Oxygen; 30%.",
                             "     Nitrogen; 70%.",
                         }));
    h.expectAllDiceUsed();
}

// A lone gas never comes from the sub-table: the 4 is refused at once,
// without the sub-table's die, and the choice is rolled again.
TEST(Atmosphere, SingleExoticGasRefusesAFourWithoutTheSubTableDie)
{
    StageHarness h({ 6, 5, /* composition */ 2, 2, /* one gas */ 3, /* percent */ 2, /* refused */ 4,
                     /* Hydrogen */ 1 });
    placeWorld(h, farOut);
    rollAtmosphere(h.state);
    EXPECT_EQ(h.lines(), (Lines {
                             "   Atmosphere Pressure: Standard.",
                             "    Composition: Exotic.",
                             "     Hydrogen (methane also present)",
                         }));
    h.expectAllDiceUsed();
}

// The zone bonus on a single exotic gas roll of 1: +2 nearer the star than
// the life zone, +1 inside it (both edges included), 0 beyond it.
TEST(Atmosphere, ZoneBonusOnTheGasRoll)
{
    struct Case {
        const char* what;
        float distance;
        int first, second; // pressure dice, giving Standard
        const char* gas;
    };
    const Case cases[] = {
        { "near the star", nearStar, 4, 4, "     Carbon oxides" },
        { "just inside the inner edge", std::nextafter(lifeZoneInner, 0.0f), 4, 4, "     Carbon oxides" },
        { "at the inner edge", lifeZoneInner, 4, 4, "     Methane (hydrogen also present)" },
        { "at the outer edge", lifeZoneOuter, 4, 4, "     Methane (hydrogen also present)" },
        { "just beyond the outer edge", std::nextafter(lifeZoneOuter, 2.0f), 6, 5,
          "     Hydrogen (methane also present)" },
    };
    for (const Case& c : cases) {
        StageHarness h({ c.first, c.second, /* composition */ 3, 3, /* one gas */ 1, /* percent */ 1, /* gas */ 1 });
        placeWorld(h, c.distance);
        rollAtmosphere(h.state);
        EXPECT_EQ(h.lines(), (Lines { "   Atmosphere Pressure: Standard.", "    Composition: Exotic.", c.gas }))
            << c.what;
        h.expectAllDiceUsed();
    }
}

// Nearer the star than the life zone the sub-table always gives Nitrogen
// Oxides, whatever its die shows.
TEST(Atmosphere, InnerWorldTakesNitrogenOxidesFromTheSubTable)
{
    StageHarness h({ 4, 4, /* composition */ 1, 1, /* two gases */ 6, /* 50% */ 5, /* sub-table */ 2, 5,
                     /* Carbon oxides */ 1 });
    placeWorld(h, nearStar);
    rollAtmosphere(h.state);
    EXPECT_EQ(h.lines(), (Lines {
                             "   Atmosphere Pressure: Standard.",
                             "    Composition: Exotic.",
                             "     Nitrogen Oxides; 50%.",
                             "     Carbon oxides; 50%.",
                         }));
    h.expectAllDiceUsed();
}

// Inside the inner edge the corrosive roll gains 2: a 3 is High-Oxygen,
// raised from 20% to 30%; a second High-Oxygen is a duplicate; a 6 is Water Vapor.
TEST(Atmosphere, CorrosiveListNearTheStar)
{
    StageHarness h({ 4, 4, /* composition */ 5, 6, /* two gases */ 6, /* 20% */ 2, /* High-Oxygen */ 3,
                     /* duplicate */ 3, /* Water Vapor */ 6 });
    placeWorld(h, std::nextafter(lifeZoneInner, 0.0f));
    rollAtmosphere(h.state);
    EXPECT_EQ(h.lines(), (Lines {
                             "   Atmosphere Pressure: Standard.",
                             "    Composition: Corrosive.",
                             "     High-Oxygen; 30%.",
                             "     Water Vapor; 70%.",
                         }));
    EXPECT_EQ(h.state.world.atmosphereComposition, AtmosphereComposition::Corrosive);
    h.expectAllDiceUsed();
}

TEST(Atmosphere, CorrosiveGasesByRoll)
{
    struct Case {
        float distance;
        int gasDie;
        const char* gas;
    };
    const Case cases[] = {
        { farOut, 1, "     Ammonia" },         { farOut, 2, "     Ammonia" },
        { farOut, 3, "     Chlorine" },        { farOut, 4, "     Fluorine" },
        { farOut, 6, "     Nitrogen Oxides" }, { lifeZoneMiddle, 6, "     Sulfur Compounds" },
        { nearStar, 6, "     Water Vapor" },
    };
    for (const Case& c : cases) {
        // Far out the pressure loses 3: 6 + 5 - 3 = 8; elsewhere 4 + 4.
        const bool far = c.distance == farOut;
        StageHarness h({ far ? 6 : 4, far ? 5 : 4, /* composition */ 6, 6, /* one gas */ 1, /* percent */ 1,
                         c.gasDie });
        placeWorld(h, c.distance);
        rollAtmosphere(h.state);
        EXPECT_EQ(h.lines().back(), c.gas) << c.distance << " " << c.gasDie;
        h.expectAllDiceUsed();
    }
}

} // namespace
} // namespace orvandel
