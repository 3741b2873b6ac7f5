/*
 * Condenses one cell into a single line of text. systemSummary sends a star system to systemText,
 * which lists the stars, counts worlds and giants, and in the same pass keeps the world that
 * worldRank puts highest; worldText then describes that one. The disclosure is passed down to both
 * ranking and wording, and the two must receive the same value: a choice made on hidden natives or
 * life could hint at them even in a line that names neither.
 */
#include "reader/exports/system_summary.h"

#include "reader/exports/report_words.h"
#include "reader/exports/world_ranks.h"
#include "words/word_table.h"

#include <tuple>

namespace orvandel::reader {

namespace {

    template <typename Value>
    std::string word(std::string_view kind, Value value)
    {
        return std::string(reportWord(kind, nameOf(value)));
    }

    // 7920 -> "7,920".
    std::string grouped(int number)
    {
        std::string digits = std::to_string(number);
        // Works from the right, so a comma already set never shifts the places still to come:
        // 1234567 becomes 1234,567 and then 1,234,567. The position is signed because a number of
        // one or two digits starts below zero, where an unsigned one would wrap round to a huge
        // value.
        for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
            digits.insert(static_cast<std::size_t>(at), ",");
        return digits;
    }

    // "G V"; a white dwarf by that name alone ("White dwarf (Class D)..."
    // up to its class).
    std::string starText(const Star& star)
    {
        if (star.whiteDwarf) {
            const std::string_view text = reportWord("whiteDwarf", "true");
            return std::string(text.substr(0, text.find(" (")));
        }
        return std::string(nameOf(star.spectralClass)) + " " + std::string(nameOf(star.luminosityClass));
    }

    bool breathes(const World& world)
    {
        const auto& composition = world.atmosphere.composition;
        return composition && breathable(*composition, world.atmosphere.pressure);
    }

    // How good a world is for the copy's reader, larger being better:
    // natives (by population), life, breathable air, starport, any air,
    // size. The players' copy knows neither natives nor life, and ranks by
    // the starport it shows.
    std::tuple<int, int, bool, int, bool, int> worldRank(const World& world, Disclosure disclosure)
    {
        const bool secretsKnown = disclosure == Disclosure::Everything;
        // -1 stands for none, so a world with natives rated 0 still ranks above a world without
        // natives. Life and starport use -1 in the same way.
        const int population = secretsKnown && world.natives ? world.natives->populationRating : -1;
        const int life = secretsKnown && world.biosphere ? biosphereRank(*world.biosphere) : -1;
        const auto starport = starportShown(world, disclosure);
        // Tuples compare from left to right, and a later field decides only when all earlier ones
        // tie. With natives and life equal, a world of 3,000 miles with breathable air beats one
        // of 9,000 miles without it.
        return { population, life, breathes(world), starport ? starportRank(*starport) : -1,
            world.atmosphere.composition.has_value(), world.diameterMiles };
    }

    std::string airText(const Atmosphere& air)
    {
        // Pressure decides first: with none, a composition is not mentioned even if one is given.
        if (air.pressure == AtmospherePressure::None)
            return "no air";
        std::string text = word("pressure", air.pressure);
        if (air.composition)
            text += " " + word("composition", *air.composition);
        return text + " air";
    }

    // "Warm, avg 90F" -> "Warm": the climate's name without its average.
    std::string climateText(Climate climate)
    {
        const std::string text = word("climate", climate);
        // Without a comma find returns npos, and substr then keeps the whole text.
        return text.substr(0, text.find(','));
    }

    std::string worldText(const World& world, Disclosure disclosure)
    {
        std::string text = "best world " + grouped(world.diameterMiles) + " miles, " + airText(world.atmosphere);
        if (disclosure == Disclosure::Everything && world.surfaceWaterPercent)
            text += ", " + std::to_string(*world.surfaceWaterPercent) + "% water";
        if (world.climate)
            text += ", " + climateText(*world.climate);
        return text;
    }

    std::string systemText(const StarSystem& system, Disclosure disclosure)
    {
        std::string text;
        int worlds = 0;
        int giants = 0;
        const World* best = nullptr;
        for (const Star& star : system.stars) {
            text += (text.empty() ? "" : " + ") + starText(star);
            for (const Orbit& orbit : star.orbits) {
                giants += orbit.isGiant() ? 1 : 0;
                if (!orbit.world)
                    continue;
                ++worlds;
                // The strict comparison keeps the earlier of two equal worlds, in the order of
                // stars and then orbits. best points into the system passed in and is not a copy.
                if (!best || worldRank(*orbit.world, disclosure) > worldRank(*best, disclosure))
                    best = &*orbit.world;
            }
        }
        // Adds a plain "s" for every number but 1: "1 giant", "2 giants". It would write "0
        // giants", so zero is worded separately below.
        const auto count = [](int number, std::string_view one) {
            return std::to_string(number) + " " + std::string(one) + (number == 1 ? "" : "s");
        };
        text += "; " + (worlds ? count(worlds, "world") : "no worlds") + ", "
            + (giants ? count(giants, "giant") : "no giants");
        if (!best)
            return text;
        text += "; " + worldText(*best, disclosure);
        // Depends on the world alone, not on the disclosure, unlike the mention of natives that
        // follows.
        if (best->natives && best->natives->starport != StarportClass::None)
            text += "; starport " + std::string(nameOf(best->natives->starport));
        if (disclosure == Disclosure::Everything && best->natives)
            text += "; natives";
        return text;
    }

} // namespace

std::string systemSummary(const Cell& cell, Disclosure disclosure)
{
    if (const StarSystem* system = cell.system())
        return systemText(*system, disclosure);
    // A cell without a star system must hold an unusual object, since the result is dereferenced
    // without a check.
    return word("unusualObject", cell.unusualObject()->kind);
}

} // namespace orvandel::reader
