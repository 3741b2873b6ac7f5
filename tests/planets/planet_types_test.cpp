/*
 * Checks the rules that choose a planet's type from its star, orbit and dice, and the text written
 * for that type. The zone and white dwarf tests are tables of cases, each run by expectType on a
 * fresh harness: dice are queued first, then star and slot are set, then the type is assigned and
 * compared. The two remaining tests build their own harness, because they also look at the giant's
 * size or at the written lines. Expected values rest on the limits set in the star fixtures, so
 * changing a fixture can move a row into another zone.
 */
#include "planets/gas_giants.h"
#include "planets/planet_types.h"
#include "star_fixtures.h"
#include "support/stage_harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orvandel {
namespace {

using testing::gMainSequenceStar;
using testing::Lines;
using testing::StageHarness;
using testing::whiteDwarf;

// One row of a table: the star and orbit to set up, the dice to feed in and the type that must
// come out.
struct TypeCase {
    const char* what;
    StarRecord star;
    // Any companion star takes 2 off the roll: in the inner zone 6 + 6 with two stars counts as
    // 10, an asteroid belt.
    int starCount;
    int slot;
    float distance;
    // Faces in rolling order. Two mean a 2d6 zone, one means the outer zone's 1d6, and an empty
    // list means that no die may be rolled.
    std::vector<int> faces;
    PlanetType type;
};

// Rolls the slot's type on scripted dice and checks the type and the dice used.
void expectType(const TypeCase& c)
{
    // A new harness for each row keeps dice and slot contents from leaking into the next one.
    StageHarness h;
    h.dice.add(c.faces);
    h.state.star = c.star;
    h.state.starCount = static_cast<std::uint8_t>(c.starCount);
    // The index is set before slot() is called, so that the distance below lands in the slot under
    // test.
    h.state.orbitIndex = c.slot;
    h.state.slot().orbitDistance = c.distance;
    assignPlanetType(h.state);
    EXPECT_EQ(h.state.slot().planetType, c.type) << c.what;
    // A type can be right by luck when too few dice were rolled; leftover faces reveal that.
    // EXPECT rather than ASSERT lets the rest of the table still run.
    EXPECT_EQ(h.dice.remaining(), 0u) << c.what << ": dice left unrolled";
}

// Starts from the G star but has an inner limit above zero, which the G star lacks, so that both
// sides of that limit can be tested. The wide inner zone, 0.1 to 4.0 AU, lies clear of the life
// zone.
StarRecord kGiant()
{
    StarRecord star = gMainSequenceStar(5);
    star.spectralClass = SpectralClass::K;
    star.luminosityClass = LuminosityClass::III;
    star.innerLimit = 0.1f;
    star.lifeZoneInner = 4.0f;
    star.lifeZoneOuter = 5.9f;
    return star;
}

TEST(PlanetTypes, ZoneEdges)
{
    const StarRecord g = gMainSequenceStar(5);
    const StarRecord k = kGiant();
    // Computed from the star's own float instead of written as 12.0, so that the row at the edge
    // and its neighbour one step beyond start from the same product.
    const float tenTimesOuter = 10.0f * g.lifeZoneOuter;
    // std::nextafter gives the closest float on the other side of an edge, so each pair of rows
    // pins which side owns the edge. A total of 4 tells the zones apart: empty in the inner zone,
    // terrestrial in the life zone, whose two edges both belong to it.
    const TypeCase cases[] = {
        { "at the inner limit: nothing, no dice", k, 1, 1, 0.1f, {}, PlanetType::Empty },
        { "just beyond the inner limit: inner zone", k, 1, 1, std::nextafter(0.1f, 1.0f), { 3, 3 },
          PlanetType::Greenhouse },
        { "just inside the life zone: inner zone, 4 is empty", k, 1, 2, std::nextafter(4.0f, 0.0f), { 2, 2 },
          PlanetType::Empty },
        { "on the life zone's inner edge: 4 is terrestrial", k, 1, 2, 4.0f, { 2, 2 }, PlanetType::Terrestrial },
        { "on the life zone's outer edge: life zone", k, 1, 2, 5.9f, { 2, 2 }, PlanetType::Terrestrial },
        { "just beyond the life zone: outer zone, 1d6", k, 1, 2, std::nextafter(5.9f, 9.0f), { 2 },
          PlanetType::AsteroidBelt },
        { "at ten times the outer edge: no +1, 6 is a gas giant", g, 1, 5, tenTimesOuter, { 6 },
          PlanetType::GasGiant },
        { "beyond ten times the outer edge: 6 + 1", g, 1, 5, std::nextafter(tenTimesOuter, 99.0f), { 6 },
          PlanetType::BareTerrestrial },
    };
    for (const TypeCase& c : cases)
        expectType(c);
}

TEST(PlanetTypes, ZoneTables)
{
    const StarRecord g = gMainSequenceStar(5);
    // Rows sit mostly at the ends of each result's range, where an off-by-one would show.
    // Modifiers add up: far out with two stars, a 6 becomes 6 + 1 - 2 = 5, a gas giant. In the
    // inner zone 11 and 12 give a brown dwarf in slot 2 but nothing in slot 1.
    const TypeCase cases[] = {
        // Inner zone, 0.5 AU.
        { "inner 4", g, 1, 2, 0.5f, { 1, 3 }, PlanetType::Empty },
        { "inner 5", g, 1, 2, 0.5f, { 1, 4 }, PlanetType::Greenhouse },
        { "inner 6", g, 1, 2, 0.5f, { 3, 3 }, PlanetType::Greenhouse },
        { "inner 7", g, 1, 2, 0.5f, { 3, 4 }, PlanetType::HotRockball },
        { "inner 9", g, 1, 2, 0.5f, { 4, 5 }, PlanetType::HotRockball },
        { "inner 10", g, 1, 2, 0.5f, { 4, 6 }, PlanetType::AsteroidBelt },
        { "inner 11 in slot 2", g, 1, 2, 0.5f, { 5, 6 }, PlanetType::BrownDwarf },
        { "inner 11 in slot 1", g, 1, 1, 0.5f, { 5, 6 }, PlanetType::Empty },
        { "inner 12 in slot 1", g, 1, 1, 0.5f, { 6, 6 }, PlanetType::Empty },
        { "inner 12, two stars: 10", g, 2, 2, 0.5f, { 6, 6 }, PlanetType::AsteroidBelt },
        { "inner 2, two stars: 0", g, 2, 2, 0.5f, { 1, 1 }, PlanetType::Empty },
        // Life zone, 1.0 AU.
        { "life 3", g, 1, 3, 1.0f, { 1, 2 }, PlanetType::Empty },
        { "life 4", g, 1, 3, 1.0f, { 1, 3 }, PlanetType::Terrestrial },
        { "life 8", g, 1, 3, 1.0f, { 4, 4 }, PlanetType::Terrestrial },
        { "life 9", g, 1, 3, 1.0f, { 4, 5 }, PlanetType::AsteroidBelt },
        { "life 10", g, 1, 3, 1.0f, { 5, 5 }, PlanetType::AsteroidBelt },
        { "life 11", g, 1, 3, 1.0f, { 5, 6 }, PlanetType::LargeGasGiant },
        { "life 12", g, 1, 3, 1.0f, { 6, 6 }, PlanetType::BrownDwarf },
        { "life 12, three stars: 10", g, 3, 3, 1.0f, { 6, 6 }, PlanetType::AsteroidBelt },
        { "life 5, two stars: 3", g, 2, 3, 1.0f, { 2, 3 }, PlanetType::Empty },
        // Outer zone, 5.2 AU (not far out).
        { "outer 1", g, 1, 6, 5.2f, { 1 }, PlanetType::Terrestrial },
        { "outer 2", g, 1, 6, 5.2f, { 2 }, PlanetType::AsteroidBelt },
        { "outer 3", g, 1, 6, 5.2f, { 3 }, PlanetType::Empty },
        { "outer 4", g, 1, 6, 5.2f, { 4 }, PlanetType::GasGiant },
        { "outer 1, two stars: 3", g, 2, 6, 5.2f, { 1 }, PlanetType::Empty },
        { "outer 5, two stars: 3", g, 2, 6, 5.2f, { 5 }, PlanetType::Empty },
        { "outer 6, two stars: 4", g, 2, 6, 5.2f, { 6 }, PlanetType::GasGiant },
        // Far out, 38.8 AU: +1.
        { "far 1 + 1", g, 1, 9, 38.8f, { 1 }, PlanetType::AsteroidBelt },
        { "far 6 + 1", g, 1, 9, 38.8f, { 6 }, PlanetType::BareTerrestrial },
        { "far 6 + 1, two stars: 5", g, 2, 9, 38.8f, { 6 }, PlanetType::GasGiant },
        { "far 5 + 1, two stars: 4", g, 4, 9, 38.8f, { 5 }, PlanetType::GasGiant },
        { "far 4 + 1, two stars: 3", g, 2, 9, 38.8f, { 4 }, PlanetType::Empty },
    };
    for (const TypeCase& c : cases)
        expectType(c);
}

TEST(PlanetTypes, WhiteDwarfsStripAndScorchTheirPlanets)
{
    // Every orbit beyond 1.0 AU lies far out, so every roll gains 1.
    const StarRecord wd = whiteDwarf(12);
    // Stripping comes before scorching. At 40.0 AU a 3 becomes 4, a gas giant, which is stripped
    // to a bare world and then scorched to a hot rockball; in the other order it would stay bare.
    // Both distances, 80.0 and 40.0 AU, are inclusive, and belts and empty slots pass through
    // unchanged.
    const TypeCase cases[] = {
        { "at its inner limit of 1.0 AU: nothing", wd, 1, 3, 1.0f, {}, PlanetType::Empty },
        { "a giant at 80.0 AU: stripped", wd, 1, 10, 80.0f, { 4 }, PlanetType::BareTerrestrial },
        { "a giant at 80.1 AU: stays a giant", wd, 1, 10, 80.1f, { 4 }, PlanetType::GasGiant },
        { "a bare world at 40.0 AU: scorched", wd, 1, 9, 40.0f, { 6 }, PlanetType::HotRockball },
        { "a stripped giant at 40.0 AU: scorched", wd, 1, 9, 40.0f, { 3 }, PlanetType::HotRockball },
        { "a belt at 40.0 AU stays a belt", wd, 1, 9, 40.0f, { 1 }, PlanetType::AsteroidBelt },
        { "nothing at 40.0 AU stays nothing", wd, 1, 9, 40.0f, { 2 }, PlanetType::Empty },
        { "a stripped giant at 40.1 AU: bare", wd, 1, 9, 40.1f, { 3 }, PlanetType::BareTerrestrial },
        { "beyond 40 AU: 6 + 1 is bare", wd, 1, 9, 40.1f, { 6 }, PlanetType::BareTerrestrial },
    };
    for (const TypeCase& c : cases)
        expectType(c);
}

TEST(PlanetTypes, BrownDwarfsAndLargeGiantsComeWithTheirSize)
{
    struct Case {
        std::vector<int> faces;
        PlanetType type;
        // The size expected after the type is assigned.
        GiantSize size;
    };
    const Case cases[] = {
        { { 5, 6 }, PlanetType::LargeGasGiant, GiantSize::Large },
        { { 6, 6 }, PlanetType::BrownDwarf, GiantSize::BrownDwarf },
        { { 4, 4 }, PlanetType::Terrestrial, GiantSize::Medium }, // left as it was
    };
    for (const Case& c : cases) {
        StageHarness h;
        h.dice.add(c.faces);
        h.state.star = gMainSequenceStar(3);
        h.state.orbitIndex = 3;
        h.state.slot().orbitDistance = 1.0f;
        // Medium is the expected size of neither giant row, so a size that was not written would
        // show, and the terrestrial row proves that other types leave it alone.
        h.state.slot().gasGiantSize = GiantSize::Medium;
        assignPlanetType(h.state);
        EXPECT_EQ(h.state.slot().planetType, c.type);
        EXPECT_EQ(h.state.slot().gasGiantSize, c.size);
    }
}

TEST(PlanetTypes, TypeLines)
{
    struct Case {
        PlanetType type;
        GiantSize size;
        Lines lines;
    };
    // BrownDwarf as the size of types that are not giants checks that it doesn't slip into their
    // line. Indents count too: the belt's line has two spaces, the others three.
    const Case cases[] = {
        { PlanetType::Empty, GiantSize::BrownDwarf, {} },
        { PlanetType::Greenhouse, GiantSize::BrownDwarf, { "   Greenhouse world." } },
        { PlanetType::HotRockball, GiantSize::BrownDwarf, { "   Hot rockball world." } },
        { PlanetType::AsteroidBelt, GiantSize::BrownDwarf, { "  Asteroid belt." } },
        { PlanetType::BrownDwarf, GiantSize::BrownDwarf, { "   Brown dwarf." } },
        { PlanetType::Terrestrial, GiantSize::BrownDwarf, { "   Terrestrial-type world." } },
        { PlanetType::BareTerrestrial, GiantSize::BrownDwarf, { "   Terrestrial-type world." } },
        { PlanetType::LargeGasGiant, GiantSize::Large, { "   Large gas giant." } },
        { PlanetType::GasGiant, GiantSize::BrownDwarf, { "   Gas giant. Brown Dwarf." } },
        { PlanetType::GasGiant, GiantSize::Small, { "   Gas giant. Size: Small." } },
        { PlanetType::GasGiant, GiantSize::Medium, { "   Gas giant. Size: Medium." } },
        { PlanetType::GasGiant, GiantSize::Large, { "   Gas giant. Size: Large." } },
    };
    for (const Case& c : cases) {
        StageHarness h;
        h.state.orbitIndex = 1;
        h.state.slot().planetType = c.type;
        h.state.slot().gasGiantSize = c.size;
        writePlanetTypeLine(h.state);
        // A plain gas giant's line is left open, with a trailing space, until writeGiantSizeLine
        // ends it, so the two calls must come in this order. A large gas giant's line is already
        // complete and takes no second call.
        if (c.type == PlanetType::GasGiant) {
            EXPECT_EQ(h.text(), "   Gas giant. ") << "the size completes the line";
            writeGiantSizeLine(h.state);
        }
        EXPECT_EQ(h.lines(), c.lines) << int(c.type);
    }
}

} // namespace
} // namespace orvandel
