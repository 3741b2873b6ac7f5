/*
 * Turns enumerators into ranks that start at 0 for the least value, by their distance from an end
 * row of their word table, and writes the same order as lists of names, so that a place in a list
 * is a rank.
 */
#include "reader/exports/world_ranks.h"

#include "words/environment.h"
#include "words/facilities.h"
#include "words/word_table.h"

namespace orvandel::reader {

namespace {

    template <typename Value>
    int numberOf(Value value)
    {
        return static_cast<int>(value);
    }

} // namespace

// The pressures and the biospheres stand in their tables from least to most.
int pressureRank(AtmospherePressure pressure)
{
    // The first row ranks 0; the difference equals a row's place as long as the enumerators are
    // consecutive in table order.
    return numberOf(pressure) - numberOf(pressureWords.front().value);
}

int biosphereRank(BiosphereLevel biosphere)
{
    return numberOf(biosphere) - numberOf(biosphereWords.front().value);
}

// The starport classes stand in their table from full facilities to none.
int starportRank(StarportClass starport)
{
    // Counted back from the last row: with enumerators 0 to 5, 5 ranks 0 and 0 ranks 5.
    return numberOf(starportClassWords.back().value) - numberOf(starport);
}

bool breathable(AtmosphereComposition composition, AtmospherePressure pressure)
{
    return composition == AtmosphereComposition::OxygenNitrogen && pressure >= AtmospherePressure::Thin
        && pressure <= AtmospherePressure::Dense;
}

void writeRanks(JsonWriter& json, Disclosure disclosure)
{
    json.beginObject();
    json.key("starportClass");
    json.beginArray();
    // Backwards, so that a name's index equals its starportRank.
    for (auto row = starportClassWords.rbegin(); row != starportClassWords.rend(); ++row)
        json.word(row->name);
    json.endArray();
    if (disclosure == Disclosure::Everything) {
        json.key("biosphere");
        json.beginArray();
        for (const auto& row : biosphereWords)
            json.word(row.name);
        json.endArray();
    }
    json.key("breathable");
    json.beginObject();
    json.wordField("composition", nameOf(AtmosphereComposition::OxygenNitrogen));
    json.key("pressures");
    json.beginArray();
    // Asks the rule itself row by row, so the list cannot drift from breathable.
    for (const auto& row : pressureWords)
        if (breathable(AtmosphereComposition::OxygenNitrogen, row.value))
            json.word(row.name);
    json.endArray();
    json.endObject();
    json.endObject();
}

} // namespace orvandel::reader
