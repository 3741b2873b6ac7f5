#pragma once

#include "reader/parse/report_model.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace orvandel::reader {

// A star system a ship may jump to: its cell, and whether a ship can refuel
// there.
struct RouteStop {
    Coordinates at;
    bool refuels = false;
};

// Whether a ship can refuel in the system: it holds a gas giant (a gas giant
// or large gas giant orbit of any of its stars; a brown dwarf is no
// skimming ground) or a starport with facilities (class 0, "no
// facilities", counts as none).
bool refuelsShips(const StarSystem& system);

// How far apart two cells' centres are, in parsecs.
double parsecsBetween(const Coordinates& a, const Coordinates& b);

struct RouteHop {
    Coordinates at;
    double parsecs = 0; // from the hop before; 0 for the start
};

// A route's stops from the start to the destination, both included.
struct JumpRoute {
    std::vector<RouteHop> hops;
    double parsecs = 0; // the route's length, its jumps added up

    int jumps() const { return static_cast<int>(hops.size()) - 1; }
};

// What a route may do: how far one jump reaches, in parsecs, and whether
// it stops only where a ship can refuel. The start and the destination
// need not be refuelling points: a ship sets out fuelled, and what waits at
// the destination is its own business.
struct JumpRules {
    // The longest jump a ship makes, in parsecs.
    static constexpr int longestJump = 6;
    // Route lengths closer than this, in parsecs, are equal: sums of the
    // same jumps added in another order may differ in their last bits.
    static constexpr double sameLength = 1e-9;

    int jumpParsecs = 1;
    bool refuelledStopsOnly = false;
};

// The star systems of one run, laid on a grid of the sector's cells so
// that the systems within a jump of a cell are found by looking at the cells
// around it.
class JumpMap {
public:
    explicit JumpMap(std::span<const RouteStop> systems);

    // The place, among the systems given, of the one in the cell; none for
    // a cell without one.
    std::optional<int> systemAt(const Coordinates& at) const;

    // The route with the fewest jumps from one system to another, stopping
    // only at star systems; of those the shortest in parsecs (lengths within
    // a billionth of a parsec counting as equal); of those the one whose
    // first stop that differs lies at the lower x, then y, then z. A system's
    // route to itself is its start alone, no jump. None when no route
    // exists, when `from` or `to` holds no system, or when the jump lies
    // outside 1 to the longest.
    std::optional<JumpRoute> route(const Coordinates& from, const Coordinates& to, const JumpRules& rules) const;

    // The shortest jump, 1 to the longest a ship makes, that gives a route
    // with that refuelling; none when even the longest gives none.
    std::optional<int> shortestJumpWithRoute(const Coordinates& from, const Coordinates& to,
                                             bool refuelledStopsOnly) const;

private:
    // Where a cell of the sector lies in the grid.
    std::size_t gridPlace(const Coordinates& at) const;
    // The system `by` places in the grid away from the system `index`
    // (within a longest jump), or -1 for none.
    int systemAfter(int index, std::ptrdiff_t by) const;

    std::vector<RouteStop> systems_;
    Coordinates extent_ {};   // the largest coordinates held
    // The grid: the sector's cells with a margin of a longest jump on every
    // side, x, then y, then z; per cell the index of its system, or -1.
    Coordinates gridSize_ {};
    std::vector<int> grid_;
    std::vector<std::size_t> places_; // per system, its cell's place in the grid
};

} // namespace orvandel::reader
