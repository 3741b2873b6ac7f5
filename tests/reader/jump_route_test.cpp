// Routes of a ship's jumps through a run's star systems, against a search
// that looks at every pair of systems, and the systems where a ship can
// refuel.
#include "generated_report.h"
#include "reader/exports/jump_route.h"
#include "reader/parse/report_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace orvandel::reader {
namespace {

    // The star systems of a report's only run, as route stops.
    struct StopsRead final : ReportConsumer {
        std::vector<RouteStop> stops;
        void cellRead(const Cell& cell) override
        {
            // A cell whose content is something else gives no stop, so the list holds only
            // systems, in the order in which the cells are read.
            if (const StarSystem* system = cell.system())
                stops.push_back({ cell.at, refuelsShips(*system) });
        }
    };

    // Tests fill this by position, so the order of the fields matters.
    struct Sector {
        RegionType region;
        int length;
        int width;
        int height;
        std::uint64_t seed;
    };

    // Writes a report with these sizes, region and seed, then reads it back through the parser,
    // leaving the other settings at their defaults.
    std::vector<RouteStop> generatedStops(const Sector& sector)
    {
        RunSettings settings;
        settings.sectorLength = sector.length;
        settings.sectorWidth = sector.width;
        settings.sectorHeight = sector.height;
        settings.regionType = sector.region;
        const std::string report = testing::generatedReport(settings, sector.seed);
        StopsRead read;
        MemoryInput input(report);
        // The reading returns an error or nothing. A failed reading marks the test as failed but
        // still returns the stops read up to then, as a fatal check cannot be used in a function
        // that returns a value.
        EXPECT_FALSE(readReport(input, "generated", read));
        return read.stops;
    }

    // Compares squares in whole numbers, so no rounding can decide a case at the limit. With jump
    // 2, an offset of 1,1,1 gives 3 <= 4 and is in range, while 2,1,0 gives 5 and is not.
    bool withinJump(const Coordinates& a, const Coordinates& b, int jump)
    {
        const int dx = a.x - b.x;
        const int dy = a.y - b.y;
        const int dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz <= jump * jump;
    }

    // The route as defined, found by looking at every pair of systems: each
    // system's fewest jumps to the destination and the shortest way with
    // that many, a round at a time; then from the start the next stop that
    // leaves the shortest way, the lowest cell among equals.
    std::optional<JumpRoute> everyPairRoute(const std::vector<RouteStop>& stops, const Coordinates& from,
                                            const Coordinates& to, const JumpRules& rules)
    {
        // An index equal to the count means not found. Both ends must be among the stops, or the
        // vectors below would be indexed past their end.
        const std::size_t count = stops.size();
        std::size_t start = count;
        std::size_t destination = count;
        for (std::size_t i = 0; i < count; ++i) {
            start = stops[i].at == from ? i : start;
            destination = stops[i].at == to ? i : destination;
        }
        // Jumps are counted back from the destination, and -1 marks a system not reached yet.
        std::vector<int> jumps(count, -1);
        std::vector<double> parsecs(count, 0);
        jumps[destination] = 0;
        // Ends with the round that reaches the start. When the start is the destination its count
        // is 0 already, so no round runs and the route holds just that one stop.
        for (int round = 1; jumps[start] < 0; ++round) {
            bool reached = false;
            for (std::size_t other = 0; other < count; ++other) {
                // A ship may leave its start without refuelling there. The destination has its 0
                // before the first round and never comes to this check, so the rule binds only the
                // stops between.
                const bool mayStop = other == start || !rules.refuelledStopsOnly || stops[other].refuels;
                if (jumps[other] >= 0 || !mayStop)
                    continue;
                for (std::size_t near = 0; near < count; ++near) {
                    // Only systems reached in the round before can be built on. One reached in
                    // this round carries the present number and has to wait, which keeps the
                    // counts the fewest possible.
                    if (jumps[near] != round - 1 || !withinJump(stops[near].at, stops[other].at, rules.jumpParsecs))
                        continue;
                    const double length = parsecs[near] + parsecsBetween(stops[near].at, stops[other].at);
                    // The first neighbour sets the length and later ones can only shorten it. The
                    // count still tells which case it is, so it must be set after this line.
                    parsecs[other] = jumps[other] < 0 ? length : std::min(parsecs[other], length);
                    jumps[other] = round;
                    reached = true;
                }
            }
            // If a round adds nothing, no later round can, and the loop would never end.
            if (!reached)
                return std::nullopt;
        }
        JumpRoute route;
        // The start is a stop of its own with length 0, so there is one stop more than there are
        // jumps.
        route.hops.push_back({ from, 0 });
        for (std::size_t at = start; at != destination;) {
            std::size_t best = count;
            for (std::size_t next = 0; next < count; ++next) {
                // The count here is at least 1, so the -1 of a system not reached never matches.
                // Some stop does match, because this system got its count from one.
                if (jumps[next] != jumps[at] - 1 || !withinJump(stops[at].at, stops[next].at, rules.jumpParsecs))
                    continue;
                const auto length = [&](std::size_t i) { return parsecsBetween(stops[at].at, stops[i].at) + parsecs[i]; };
                // Equal ways can differ in their last digits when their lengths are added in
                // another order. Lengths within 1e-9 therefore count as equal, and the lower cell
                // wins.
                if (best == count || length(next) < length(best) - 1e-9
                    || (length(next) <= length(best) + 1e-9 && stops[next].at < stops[best].at))
                    best = next;
            }
            const double jump = parsecsBetween(stops[at].at, stops[best].at);
            route.hops.push_back({ stops[best].at, jump });
            route.parsecs += jump;
            at = best;
        }
        return route;
    }

    // Pairs of systems spread over the run: the first with the last, and
    // systems a fixed stride apart.
    std::vector<std::pair<Coordinates, Coordinates>> systemPairs(const std::vector<RouteStop>& stops)
    {
        // The third pair is the middle system with itself, the case of no jump. The list must not
        // be empty.
        std::vector<std::pair<Coordinates, Coordinates>> pairs { { stops.front().at, stops.back().at },
                                                                 { stops.back().at, stops.front().at },
                                                                 { stops[stops.size() / 2].at, stops[stops.size() / 2].at } };
        // The stride grows with the list, so at most five pairs are added. With 100 stops, i is 0,
        // 21, 42, 63 and 84, and 21 is paired with (21 * 7 + 3) % 100 = 50. With 11 stops, only 0
        // and 3 are used.
        for (std::size_t i = 0; i + 7 < stops.size() && pairs.size() < 8; i += stops.size() / 5 + 1)
            pairs.push_back({ stops[i].at, stops[(i * 7 + 3) % stops.size()].at });
        return pairs;
    }

    TEST(JumpRoute, FindsTheRouteOfFewestJumpsThenShortestThenLowestCellsAsEveryPairShows)
    {
        // The shapes go from a cube to a long, narrow run, where few systems lie beside the direct
        // way.
        const Sector sectors[] = {
            { RegionType::SpiralArm, 12, 12, 12, 1 },
            { RegionType::SpiralArm, 20, 8, 5, 7 },
            { RegionType::GalacticCore, 10, 14, 9, 3 },
            { RegionType::GlobularCluster, 9, 9, 16, 5 },
            { RegionType::SpiralArm, 30, 3, 3, 11 },
        };
        int found = 0;
        int notFound = 0;
        for (const Sector& sector : sectors) {
            const std::vector<RouteStop> stops = generatedStops(sector);
            // Fatal, because the pairs are taken from the list's ends and middle and need systems
            // to choose from.
            ASSERT_GT(stops.size(), 10u);
            const JumpMap map(stops);
            for (const auto& [from, to] : systemPairs(stops))
                for (int jump = 1; jump <= JumpRules::longestJump; ++jump)
                    for (const bool refuel : { false, true }) {
                        const JumpRules rules { jump, refuel };
                        // Names the case in each failure message, since the same checks run for
                        // every jump length.
                        SCOPED_TRACE("seed " + std::to_string(sector.seed) + " jump " + std::to_string(jump)
                                     + (refuel ? " refuel" : ""));
                        const auto route = map.route(from, to, rules);
                        const auto expected = everyPairRoute(stops, from, to, rules);
                        // Fatal, because both routes are dereferenced below. Past this line, one
                        // being absent means both are.
                        ASSERT_EQ(route.has_value(), expected.has_value());
                        if (!route) {
                            ++notFound;
                            continue;
                        }
                        ++found;
                        EXPECT_EQ(route->jumps(), expected->jumps());
                        // The totals may be summed in another order, so they get a tolerance,
                        // while each single jump below is compared more strictly.
                        EXPECT_NEAR(route->parsecs, expected->parsecs, 1e-9);
                        // The loop indexes both lists with one counter, so their sizes must agree
                        // first.
                        ASSERT_EQ(route->hops.size(), expected->hops.size());
                        for (std::size_t i = 0; i < route->hops.size(); ++i) {
                            EXPECT_EQ(route->hops[i].at, expected->hops[i].at) << "stop " << i;
                            EXPECT_DOUBLE_EQ(route->hops[i].parsecs, expected->hops[i].parsecs);
                        }
                    }
        }
        // The table reaches both answers.
        EXPECT_GT(found, 0);
        EXPECT_GT(notFound, 0);
    }

    // Checks a route by its own stops, without the slow search, so it holds whichever of several
    // equal routes is chosen.
    TEST(JumpRoute, StopsOnlyAtSystemsWithinTheJumpAndRefuellingStopsWhenAsked)
    {
        const std::vector<RouteStop> stops = generatedStops({ RegionType::GalacticCore, 14, 14, 14, 9 });
        const JumpMap map(stops);
        // Relies on the map numbering systems by their place in the list it was built from. The
        // cell must hold a system.
        const auto refuels = [&](const Coordinates& at) { return stops[static_cast<std::size_t>(*map.systemAt(at))].refuels; };
        for (const auto& [from, to] : systemPairs(stops))
            for (const bool refuel : { false, true }) {
                const auto route = map.route(from, to, { 2, refuel });
                if (!route)
                    continue;
                EXPECT_EQ(route->hops.front().at, from);
                EXPECT_EQ(route->hops.back().at, to);
                double parsecs = 0;
                // Starts at 1 because each stop is measured from the one before it.
                for (std::size_t i = 1; i < route->hops.size(); ++i) {
                    EXPECT_TRUE(withinJump(route->hops[i - 1].at, route->hops[i].at, 2));
                    EXPECT_DOUBLE_EQ(route->hops[i].parsecs, parsecsBetween(route->hops[i - 1].at, route->hops[i].at));
                    parsecs += route->hops[i].parsecs;
                    // Leaves out the last stop, and the loop has left out the first, so neither
                    // end has to refuel.
                    if (refuel && i + 1 < route->hops.size()) {
                        EXPECT_TRUE(refuels(route->hops[i].at));
                    }
                }
                EXPECT_NEAR(route->parsecs, parsecs, 1e-9);
            }
    }

    TEST(JumpRoute, ASystemsRouteToItselfIsNoJumpAndACellWithoutASystemHasNone)
    {
        // Two systems 2 cells apart, neither of which refuels.
        const std::vector<RouteStop> stops { { { 1, 1, 1 }, false }, { { 3, 1, 1 }, false } };
        const JumpMap map(stops);
        const auto itself = map.route({ 3, 1, 1 }, { 3, 1, 1 }, { 1, false });
        ASSERT_TRUE(itself);
        EXPECT_EQ(itself->jumps(), 0);
        EXPECT_EQ(itself->parsecs, 0);
        // The cell is only 1 away, well within a jump of 6, so the missing system is what rules
        // the route out.
        EXPECT_FALSE(map.route({ 1, 1, 1 }, { 2, 1, 1 }, { 6, false }));
        EXPECT_FALSE(map.route({ 1, 1, 1 }, { 9, 9, 9 }, { 6, false }));
        // The distance squared is 4, above 1 * 1, and no system lies between.
        EXPECT_FALSE(map.route({ 1, 1, 1 }, { 3, 1, 1 }, { 1, false }));
        EXPECT_EQ(map.shortestJumpWithRoute({ 1, 1, 1 }, { 3, 1, 1 }, false), 2);
        // A start and a destination that do not refuel need no refuelling
        // stop between them when one jump does.
        EXPECT_EQ(map.shortestJumpWithRoute({ 1, 1, 1 }, { 3, 1, 1 }, true), 2);
        // With 7 cells between them and no stop on the way, even the longest jump does not reach.
        EXPECT_FALSE(JumpMap(std::vector<RouteStop> { { { 1, 1, 1 }, false }, { { 8, 1, 1 }, false } })
                         .shortestJumpWithRoute({ 1, 1, 1 }, { 8, 1, 1 }, false));
    }

    TEST(JumpRoute, AShipRefuelsAtAGasGiantOrAStarportWithFacilities)
    {
        const auto orbit = [](PlanetType type) {
            Orbit made;
            made.type = type;
            return made;
        };
        // The starport belongs to a world's natives, so both have to be created before it can be
        // set.
        const auto withStarport = [](StarportClass starport) {
            Orbit made;
            made.world = World {};
            made.world->natives = Natives {};
            made.world->natives->starport = starport;
            return made;
        };
        const struct {
            const char* what;
            std::vector<Orbit> orbits;
            bool refuels;
        } cases[] = {
            { "no orbits", {}, false },
            { "gas giant", { orbit(PlanetType::GasGiant) }, true },
            { "large gas giant", { orbit(PlanetType::LargeGasGiant) }, true },
            { "brown dwarf", { orbit(PlanetType::BrownDwarf) }, false },
            { "worlds without natives", { orbit(PlanetType::Terrestrial), orbit(PlanetType::AsteroidBelt) }, false },
            { "starport without facilities", { withStarport(StarportClass::None) }, false },
            { "emergency starport", { withStarport(StarportClass::I) }, true },
            { "full starport", { withStarport(StarportClass::V) }, true },
        };
        for (const auto& c : cases) {
            StarSystem system;
            // The first star keeps no orbits, so a search that stopped there would miss every
            // refuelling case.
            system.stars.resize(2);
            // The second star's orbits count as much as the first's.
            system.stars[1].orbits = c.orbits;
            EXPECT_EQ(refuelsShips(system), c.refuels) << c.what;
        }
    }

} // namespace
} // namespace orvandel::reader
