#include "reader/exports/jump_route.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orvandel::reader {

namespace {

    // The grid's margin of empty cells around the sector, as wide as the
    // longest jump, so that no step from a cell of the sector leaves it.
    constexpr int margin = JumpRules::longestJump;

    // A step from one cell to another within a jump: how far it moves in
    // the grid, and its length.
    struct Step {
        std::ptrdiff_t by = 0;
        double parsecs = 0;
    };

    // Every step of at most `jumpParsecs` in a grid of `size`, by x, then y,
    // then z: from any cell the steps reach the cells around it in the order
    // of their coordinates.
    std::vector<Step> stepsWithin(int jumpParsecs, const Coordinates& size)
    {
        std::vector<Step> steps;
        for (int dx = -jumpParsecs; dx <= jumpParsecs; ++dx)
            for (int dy = -jumpParsecs; dy <= jumpParsecs; ++dy)
                for (int dz = -jumpParsecs; dz <= jumpParsecs; ++dz) {
                    const int squared = dx * dx + dy * dy + dz * dz;
                    if (squared > 0 && squared <= jumpParsecs * jumpParsecs)
                        steps.push_back({ (std::ptrdiff_t { dx } * size.y + dy) * size.z + dz,
                                          std::sqrt(static_cast<double>(squared)) });
                }
        return steps;
    }

    bool isRefuellingBody(PlanetType type)
    {
        return type == PlanetType::GasGiant || type == PlanetType::LargeGasGiant;
    }

    bool hasStarport(const Orbit& orbit)
    {
        return orbit.world && orbit.world->natives && orbit.world->natives->starport != StarportClass::None;
    }

    // How a system lies from the destination: the fewest jumps, and the
    // shortest way in parsecs with that many.
    struct Reach {
        int jumps = -1; // not reached
        double parsecs = 0;
    };

} // namespace

bool refuelsShips(const StarSystem& system)
{
    return std::ranges::any_of(system.stars, [](const Star& star) {
        return std::ranges::any_of(star.orbits,
                                   [](const Orbit& orbit) { return isRefuellingBody(orbit.type) || hasStarport(orbit); });
    });
}

double parsecsBetween(const Coordinates& a, const Coordinates& b)
{
    const int dx = a.x - b.x;
    const int dy = a.y - b.y;
    const int dz = a.z - b.z;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy + dz * dz));
}

JumpMap::JumpMap(std::span<const RouteStop> systems)
    : systems_(systems.begin(), systems.end())
{
    for (const RouteStop& stop : systems_) {
        extent_.x = std::max(extent_.x, stop.at.x);
        extent_.y = std::max(extent_.y, stop.at.y);
        extent_.z = std::max(extent_.z, stop.at.z);
    }
    gridSize_ = { extent_.x + 2 * margin, extent_.y + 2 * margin, extent_.z + 2 * margin };
    grid_.assign(static_cast<std::size_t>(gridSize_.x) * static_cast<std::size_t>(gridSize_.y)
                     * static_cast<std::size_t>(gridSize_.z),
                 -1);
    places_.reserve(systems_.size());
    for (std::size_t index = 0; index < systems_.size(); ++index) {
        places_.push_back(gridPlace(systems_[index].at));
        grid_[places_.back()] = static_cast<int>(index);
    }
}

std::size_t JumpMap::gridPlace(const Coordinates& at) const
{
    const auto place = [](int coordinate) { return static_cast<std::size_t>(coordinate - 1 + margin); };
    return (place(at.x) * static_cast<std::size_t>(gridSize_.y) + place(at.y)) * static_cast<std::size_t>(gridSize_.z)
        + place(at.z);
}

std::optional<int> JumpMap::systemAt(const Coordinates& at) const
{
    if (at.x < 1 || at.y < 1 || at.z < 1 || at.x > extent_.x || at.y > extent_.y || at.z > extent_.z)
        return std::nullopt;
    const int index = grid_[gridPlace(at)];
    if (index < 0)
        return std::nullopt;
    return index;
}

int JumpMap::systemAfter(int index, std::ptrdiff_t by) const
{
    return grid_[static_cast<std::size_t>(static_cast<std::ptrdiff_t>(places_[static_cast<std::size_t>(index)]) + by)];
}

std::optional<JumpRoute> JumpMap::route(const Coordinates& from, const Coordinates& to, const JumpRules& rules) const
{
    const auto start = systemAt(from);
    const auto destination = systemAt(to);
    if (!start || !destination || rules.jumpParsecs < 1 || rules.jumpParsecs > JumpRules::longestJump)
        return std::nullopt;
    const std::vector<Step> steps = stepsWithin(rules.jumpParsecs, gridSize_);
    const auto mayStopAt = [&](int index) {
        return index == *start || !rules.refuelledStopsOnly || systems_[static_cast<std::size_t>(index)].refuels;
    };

    // Outwards from the destination, a jump at a time: a system first
    // reached on the k-th round lies k jumps away, and the shortest way of k
    // jumps passes through one of the systems of the round before. The
    // start is never left again: the search ends with the round that finds
    // it.
    std::vector<Reach> reach(systems_.size());
    reach[static_cast<std::size_t>(*destination)] = { 0, 0 };
    std::vector<int> round { *destination };
    for (int jumps = 1; !round.empty() && reach[static_cast<std::size_t>(*start)].jumps < 0; ++jumps) {
        std::vector<int> next;
        for (const int near : round) {
            const Reach there = reach[static_cast<std::size_t>(near)];
            for (const Step& step : steps) {
                const int other = systemAfter(near, step.by);
                if (other < 0 || !mayStopAt(other))
                    continue;
                Reach& found = reach[static_cast<std::size_t>(other)];
                const double parsecs = there.parsecs + step.parsecs;
                if (found.jumps < 0) {
                    found = { jumps, parsecs };
                    next.push_back(other);
                } else if (found.jumps == jumps) {
                    found.parsecs = std::min(found.parsecs, parsecs);
                }
            }
        }
        round = std::move(next);
    }
    if (reach[static_cast<std::size_t>(*start)].jumps < 0)
        return std::nullopt;

    // From the start on, each jump to the system that leaves the shortest
    // way, the first in the order of cells among equals.
    JumpRoute route;
    route.hops.push_back({ from, 0 });
    int at = *start;
    while (at != *destination) {
        const Reach here = reach[static_cast<std::size_t>(at)];
        std::optional<int> best;
        Step bestStep;
        double bestLength = 0;
        for (const Step& step : steps) {
            const int other = systemAfter(at, step.by);
            if (other < 0 || reach[static_cast<std::size_t>(other)].jumps != here.jumps - 1)
                continue;
            const double length = step.parsecs + reach[static_cast<std::size_t>(other)].parsecs;
            if (!best || length < bestLength - JumpRules::sameLength) {
                best = other;
                bestStep = step;
                bestLength = length;
            }
        }
        at = *best;
        route.hops.push_back({ systems_[static_cast<std::size_t>(at)].at, bestStep.parsecs });
        route.parsecs += bestStep.parsecs;
    }
    return route;
}

std::optional<int> JumpMap::shortestJumpWithRoute(const Coordinates& from, const Coordinates& to,
                                                  bool refuelledStopsOnly) const
{
    for (int jump = 1; jump <= JumpRules::longestJump; ++jump)
        if (route(from, to, { jump, refuelledStopsOnly }))
            return jump;
    return std::nullopt;
}

} // namespace orvandel::reader
