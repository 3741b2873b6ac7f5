/*
 * Works out how many lines of a report one cell takes up, from the parsed model and not from the
 * text. The count descends from the cell through stars, orbits, worlds and natives to races, each
 * level adding its fixed lines, one for each optional value present and one for each list entry.
 * Nothing is kept between calls. The sums must follow the report's layout, so a line added to or
 * dropped from it has to change here too.
 */
#include "reader/model_lines.h"

#include <algorithm>

namespace orvandel::reader {

namespace {

    long countOf(bool present) { return present ? 1 : 0; }

    // Only counts above zero have a line.
    long moonLines(const MoonCounts& moons)
    {
        // Counts the kinds of moon, not the moons: counts of 0, 2 and 1 give two lines.
        return static_cast<long>(std::count_if(moons.begin(), moons.end(), [](int count) { return count > 0; }));
    }

    long linesOf(const Race& race)
    {
        return 1 // heading
            + countOf(race.bodyPlan.has_value()) + static_cast<long>(race.physicalOddities.size())
            + static_cast<long>(race.psychologicalOddities.size()) + countOf(race.naturalEnvironment.has_value())
            + countOf(race.preferredTerrain.has_value());
    }

    long linesOf(const Natives& natives)
    {
        // A single race has no such line, and two or more share one.
        long lines = countOf(natives.races.size() > 1); // the symbiosis line
        for (const Race& race : natives.races)
            lines += linesOf(race);
        constexpr long population = 1, techLevel = 1, government = 1, controlRating = 1, starport = 1,
                       installationsHeading = 1, production = 1;
        return lines + population + techLevel + government + static_cast<long>(natives.specialConditions.size())
            + controlRating + starport + installationsHeading + static_cast<long>(natives.installations.size())
            + production;
    }

    long linesOf(const World& world)
    {
        constexpr long diameter = 1, density = 1, gravity = 1, tilt = 1, day = 1, year = 1, localDays = 1,
                       pressure = 1, mineralHeading = 1, organics = 1;
        long lines = diameter + density + gravity + tilt + moonLines(world.moons) + day + year + localDays + pressure;
        // Gases are counted whether or not a composition is present.
        lines += countOf(world.atmosphere.composition.has_value()) + static_cast<long>(world.atmosphere.gases.size());
        lines += countOf(world.climate.has_value()) + countOf(world.biosphere.has_value());
        if (world.natives)
            lines += linesOf(*world.natives);
        lines += countOf(world.terrain.has_value()) + countOf(world.surfaceWaterPercent.has_value())
            + countOf(world.humidityPercent.has_value());
        // The minerals take a fixed number of lines, whatever their values.
        return lines + mineralHeading + static_cast<long>(mineralCount) + organics;
    }

    long linesOf(const Orbit& orbit)
    {
        // A belt has its type line and distance; a planet its number too.
        long lines = orbit.type == PlanetType::AsteroidBelt ? 2 : 3;
        // A planet with one special feature and two kinds of moon comes to 3 + 1 + 2 = 6 before
        // its world.
        lines += static_cast<long>(orbit.specialFeatures.size()) + moonLines(orbit.moons);
        lines += countOf(orbit.habitableMoon); // "   Habitable Moon:"
        if (orbit.world)
            lines += linesOf(*orbit.world);
        return lines;
    }

    long linesOf(const StarSystem& system)
    {
        long lines = 1; // "Star System:"
        for (const Star& star : system.stars) {
            // A star without orbits still takes these three.
            lines += 3; // first line, mass, Oort cloud
            for (const Orbit& orbit : star.orbits)
                lines += linesOf(orbit);
        }
        // The heading and the phenomenon's line; a left-out phenomenon's
        // lone blank ends the cell itself.
        if (system.phenomenon)
            lines += system.phenomenon->kind ? 2 : 1;
        return lines;
    }

    long linesOf(const UnusualObject& object)
    {
        // The 1 is the object's own line, present in every case.
        return countOf(object.veryUnusual) + 1 + countOf(object.monthsBetweenBursts.has_value())
            + countOf(object.diameterParsecs.has_value()) + countOf(object.protostars.has_value());
    }

} // namespace

long linesOf(const Cell& cell)
{
    constexpr long coordinates = 1, cellEnd = 1;
    // Picks the overload by the type the cell holds, so a new kind of content does not compile
    // until it has one.
    const long content = std::visit([](const auto& thing) { return linesOf(thing); }, cell.content);
    // A system of one star with one bare belt gives 1 + 3 + 2 = 6 lines of content, so 8 for the
    // cell.
    return coordinates + content + cellEnd;
}

} // namespace orvandel::reader
