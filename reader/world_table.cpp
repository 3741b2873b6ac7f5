/*
 * Turns the cells of a run into rows of finished text as they are read, and writes them as CSV on
 * request, when only quoting and joining are left to do. rowOf and columns() are tied by position
 * alone: both list 16 fields in the same order, so a change to one needs the matching change in
 * the other. A new run empties the rows, so a run's table must be written before the next one
 * begins.
 */
#include "reader/world_table.h"

#include "reader/atlas_words.h"
#include "words/word_table.h"

#include <cstdio>

namespace orvandel::reader {

namespace {

    template <typename Value>
    std::string word(std::string_view kind, Value value)
    {
        return std::string(reportWord(kind, nameOf(value)));
    }

    // An absent value gives an empty field and not a missing one, which keeps the later columns in
    // place.
    template <typename Value>
    std::string wordIf(std::string_view kind, const std::optional<Value>& value)
    {
        return value ? word(kind, *value) : std::string();
    }

    // Zero counts as a value: 0 gives "0", and only an absent number gives an empty field.
    std::string numberIf(const std::optional<int>& value)
    {
        return value ? std::to_string(*value) : std::string();
    }

    std::string twoDecimals(double value)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value);
        return text;
    }

    // governmentType wins where it is present; government is no optional, so the fallback needs no
    // check.
    std::string governmentOf(const Natives& natives)
    {
        return natives.governmentType ? word("governmentType", *natives.governmentType)
                                      : word("government", natives.government);
    }

    // `orbit.world` must be set, as it is read without a check here; cellRead sees to that.
    std::vector<std::string> rowOf(const Cell& cell, int star, const Orbit& orbit)
    {
        const World& world = *orbit.world;
        const std::optional<Natives>& natives = world.natives;
        // Taking a pointer to a member lets one check serve several int fields. Without natives
        // the field is empty, which keeps it apart from a rating of 0.
        const auto nativeNumber = [&natives](int Natives::*field) {
            return natives ? std::to_string((*natives).*field) : std::string();
        };
        // The commas in the cell make writeField quote it, so 3,4,5 stays one field. A habitable
        // moon is named as such in place of its orbit's type.
        return {
            std::to_string(cell.at.x) + ',' + std::to_string(cell.at.y) + ',' + std::to_string(cell.at.z),
            std::to_string(star),
            std::to_string(orbit.planetNumber),
            orbit.habitableMoon ? std::string(reportWord("bodyType", "habitableMoon")) : word("bodyType", orbit.type),
            std::to_string(world.diameterMiles),
            twoDecimals(world.gravity),
            word("pressure", world.atmosphere.pressure),
            wordIf("composition", world.atmosphere.composition),
            wordIf("climate", world.climate),
            numberIf(world.surfaceWaterPercent),
            wordIf("biosphere", world.biosphere),
            nativeNumber(&Natives::populationRating),
            natives ? std::to_string(natives->techLevel.level) : std::string(),
            natives ? governmentOf(*natives) : std::string(),
            nativeNumber(&Natives::controlRating),
            natives ? word("starportClass", natives->starport) : std::string(),
        };
    }

    // A field as RFC 4180 wants it: in quotes, with its quotes doubled, when
    // it holds a comma, a quote or a line break.
    void writeField(std::ostream& out, const std::string& field)
    {
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            out << field;
            return;
        }
        out << '"';
        // The text a "b" goes out as "a ""b""".
        for (const char c : field) {
            if (c == '"')
                out << '"';
            out << c;
        }
        out << '"';
    }

    void writeRow(std::ostream& out, const std::vector<std::string>& row)
    {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                out << ',';
            writeField(out, row[i]);
        }
        out << "\r\n";
    }

} // namespace

const std::vector<std::string>& WorldTable::columns()
{
    static const std::vector<std::string> names { "Cell", "Star", "Orbit", "Kind", "Diameter (miles)", "Gravity (G)",
        "Atmosphere pressure", "Atmosphere composition", "Climate", "Surface water (%)", "Biosphere",
        "Population rating", "Tech level", "Government", "Control rating", "Starport" };
    return names;
}

void WorldTable::runBegins(const RunHeader&)
{
    rows_.clear();
}

void WorldTable::cellRead(const Cell& cell)
{
    const StarSystem* system = cell.system();
    if (!system)
        return;
    // Counts from 1 and includes stars without worlds: if the first star has none, the rows of the
    // second still say 2.
    int star = 0;
    for (const Star& each : system->stars) {
        ++star;
        for (const Orbit& orbit : each.orbits)
            if (orbit.world)
                rows_.push_back(rowOf(cell, star, orbit));
    }
}

void WorldTable::writeCsv(std::ostream& out) const
{
    writeRow(out, columns());
    for (const auto& row : rows_)
        writeRow(out, row);
}

} // namespace orvandel::reader
