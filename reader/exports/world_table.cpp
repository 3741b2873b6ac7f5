/*
 * Collects the worlds of a run as rows of ready-made texts and sort keys, then writes them as CSV
 * or as column-wise JSON. The static column table drives it: cellRead calls its functions while
 * the cell is at hand and stores the results, and the writers work from the stored rows alone.
 * Rows hold the values of secret columns too; what a copy leaves out is decided at writing, by
 * shown. The values, the columns and the packed sort keys are matched by position, so the loops
 * over them must keep the same order.
 */
#include "reader/exports/world_table.h"

#include "reader/exports/report_words.h"
#include "reader/exports/world_ranks.h"
#include "reader/parse/system_names.h"
#include "words/word_table.h"

#include <array>
#include <cstdio>

namespace orvandel::reader {

namespace {

    template <typename Value>
    std::string word(std::string_view kind, Value value)
    {
        return std::string(reportWord(kind, nameOf(value)));
    }

    // An empty optional becomes an empty field, which stays distinct from a value whose word says
    // "none".
    template <typename Value>
    std::string wordIf(std::string_view kind, const std::optional<Value>& value)
    {
        return value ? word(kind, *value) : std::string();
    }

    std::string numberIf(const std::optional<int>& value)
    {
        return value ? std::to_string(*value) : std::string();
    }

    std::string twoDecimals(double value)
    {
        // Ample for the figures expected here; snprintf cuts a longer text short rather than
        // overrun the array. 0.987 becomes "0.99".
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value);
        return text;
    }

    // writeJson compares against these two names to treat their columns specially, so the table
    // below uses the constants too.
    constexpr std::string_view cellColumn = "cell";
    constexpr std::string_view nameColumn = "name";

    // Values that are missing sort before all others.
    constexpr double missing = -1;

    // Dereferences without a test: a WorldPlace may be made only for an orbit that holds a world,
    // which cellRead checks first.
    const World& worldOf(const WorldPlace& place) { return *place.orbit.world; }
    const std::optional<Natives>& nativesOf(const WorldPlace& place) { return worldOf(place).natives; }

    // The more specific government type takes the place of the general government when there is
    // one.
    std::string governmentOf(const Natives& natives)
    {
        return natives.governmentType ? word("governmentType", *natives.governmentType)
                                      : word("government", natives.government);
    }

    // A column of a number of the natives, empty for a world without them.
    template <int Natives::*field>
    std::string nativeNumber(const WorldPlace& place)
    {
        const auto& natives = nativesOf(place);
        return natives ? std::to_string((*natives).*field) : std::string();
    }

    // The sort key that goes with nativeNumber: a world without natives gets -1 and so sorts
    // before one whose number is 0, though both are low.
    template <int Natives::*field>
    double nativeNumberKey(const WorldPlace& place)
    {
        const auto& natives = nativesOf(place);
        return natives ? (*natives).*field : missing;
    }

    std::string worldNameOf(const WorldPlace& place)
    {
        // Needs a cell that holds a star system; cellRead has returned already for one that does
        // not. The star's number counts from 1, hence the step back to an index below.
        const StarSystem& system = *place.cell.system();
        return worldName(place.cell.name, system, system.stars[static_cast<std::size_t>(place.star - 1)], place.orbit);
    }

    // The order here is the order of the CSV's fields and of Row::values. The size must match the
    // rows: with fewer rows than 17 the rest would be filled with null functions, which cellRead
    // would call. The two flags are figure and secret, in that order.
    constexpr std::array<WorldColumn, 17> columns { {
        { cellColumn, "Cell", false, false,
            [](const WorldPlace& p) {
                // The commas make writeField quote this field, as "1,2,3". The sort key packs the
                // same place into one number, 1002003, which orders by x, then y, then z while y
                // and z stay within 0 to 999.
                return std::to_string(p.cell.at.x) + ',' + std::to_string(p.cell.at.y) + ','
                    + std::to_string(p.cell.at.z);
            },
            [](const WorldPlace& p) { return p.cell.at.x * 1e6 + p.cell.at.y * 1e3 + p.cell.at.z; } },
        { nameColumn, "Name", false, false, worldNameOf, nullptr },
        { "star", "Star", true, false, [](const WorldPlace& p) { return std::to_string(p.star); },
            [](const WorldPlace& p) { return double(p.star); } },
        { "orbit", "Orbit", true, false, [](const WorldPlace& p) { return std::to_string(p.orbit.planetNumber); },
            [](const WorldPlace& p) { return double(p.orbit.planetNumber); } },
        { "kind", "Kind", false, false,
            [](const WorldPlace& p) {
                // For a habitable moon the row is about the moon, so the type of the body it
                // circles is not shown.
                return p.orbit.habitableMoon ? std::string(reportWord("bodyType", "habitableMoon"))
                                             : word("bodyType", p.orbit.type);
            },
            nullptr },
        { "diameter", "Diameter (miles)", true, false, [](const WorldPlace& p) { return std::to_string(worldOf(p).diameterMiles); },
            [](const WorldPlace& p) { return double(worldOf(p).diameterMiles); } },
        { "gravity", "Gravity (G)", true, false, [](const WorldPlace& p) { return twoDecimals(worldOf(p).gravity); },
            [](const WorldPlace& p) { return worldOf(p).gravity; } },
        { "pressure", "Atmosphere pressure", false, false,
            [](const WorldPlace& p) { return word("pressure", worldOf(p).atmosphere.pressure); },
            [](const WorldPlace& p) { return double(pressureRank(worldOf(p).atmosphere.pressure)); } },
        { "composition", "Atmosphere composition", false, false,
            [](const WorldPlace& p) { return wordIf("composition", worldOf(p).atmosphere.composition); }, nullptr },
        { "climate", "Climate", false, false, [](const WorldPlace& p) { return wordIf("climate", worldOf(p).climate); },
            nullptr },
        { "surfaceWater", "Surface water (%)", true, true, [](const WorldPlace& p) { return numberIf(worldOf(p).surfaceWaterPercent); },
            [](const WorldPlace& p) {
                const auto& water = worldOf(p).surfaceWaterPercent;
                // A dry world has the key 0 and an unknown one -1, so the two stay apart when
                // sorted.
                return water ? double(*water) : missing;
            } },
        { "biosphere", "Biosphere", false, true, [](const WorldPlace& p) { return wordIf("biosphere", worldOf(p).biosphere); },
            [](const WorldPlace& p) {
                const auto& life = worldOf(p).biosphere;
                // Sorts by rank, not by the word's spelling; the least biosphere has rank 0, still
                // above a missing one.
                return life ? double(biosphereRank(*life)) : missing;
            } },
        { "populationRating", "Population rating", true, true, nativeNumber<&Natives::populationRating>,
            nativeNumberKey<&Natives::populationRating> },
        { "techLevel", "Tech level", true, true,
            [](const WorldPlace& p) {
                const auto& natives = nativesOf(p);
                return natives ? std::to_string(natives->techLevel.level) : std::string();
            },
            [](const WorldPlace& p) {
                const auto& natives = nativesOf(p);
                return natives ? double(natives->techLevel.level) : missing;
            } },
        { "government", "Government", false, true,
            [](const WorldPlace& p) {
                const auto& natives = nativesOf(p);
                return natives ? governmentOf(*natives) : std::string();
            },
            nullptr },
        { "controlRating", "Control rating", true, true, nativeNumber<&Natives::controlRating>, nativeNumberKey<&Natives::controlRating> },
        { "starport", "Starport", false, false,
            [](const WorldPlace& p) {
                const auto starport = starportShown(worldOf(p), p.disclosure);
                return starport ? word("starportClass", *starport) : std::string();
            },
            [](const WorldPlace& p) {
                // The key comes from the same starportShown call as the text. A key made from the
                // natives' starport directly could tell a reader of the players' copy what the
                // text withholds.
                const auto starport = starportShown(worldOf(p), p.disclosure);
                return starport ? double(starportRank(*starport)) : missing;
            } },
    } };

    bool shown(const WorldColumn& column, Disclosure disclosure)
    {
        return !(column.secret && disclosure == Disclosure::PlayersCopy);
    }

    // A field as RFC 4180 wants it: in quotes, with its quotes doubled, when
    // it holds a comma, a quote or a line break.
    void writeField(std::ostream& out, std::string_view field)
    {
        // A plain field goes out as it is. One such as a "b", c needs quoting and becomes "a
        // ""b"", c".
        if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
            out << field;
            return;
        }
        out << '"';
        for (const char c : field) {
            if (c == '"')
                out << '"';
            out << c;
        }
        out << '"';
    }

    template <typename Fields>
    void writeRow(std::ostream& out, const Fields& row)
    {
        bool first = true;
        for (const auto& field : row) {
            // The comma goes before each field but the first, so a row has no trailing comma, and
            // an empty field still keeps its place between two.
            if (!first)
                out << ',';
            first = false;
            writeField(out, field);
        }
        // Written out in full rather than as '\n', because the format asks for CR LF on every
        // platform.
        out << "\r\n";
    }

} // namespace

std::span<const WorldColumn> worldColumns()
{
    // The span points into a constant with static storage, so callers may keep it.
    return columns;
}

void WorldTable::runBegins(const RunHeader&)
{
    // Rows of an earlier run are dropped, so the table holds the run begun last; write it before
    // the next one begins.
    rows_.clear();
    complete_ = true;
}

void WorldTable::runEnds(const RunEnd& end)
{
    complete_ = end.complete;
}

void WorldTable::cellRead(const Cell& cell)
{
    const StarSystem* system = cell.system();
    // A cell without a star system holds no worlds and adds no rows.
    if (!system)
        return;
    for (std::size_t star = 0; star < system->stars.size(); ++star) {
        const std::vector<Orbit>& orbits = system->stars[star].orbits;
        for (std::size_t orbit = 0; orbit < orbits.size(); ++orbit) {
            // Skipped orbits still count in the index, so row.orbit is a place in the star's full
            // list and not a count of worlds.
            if (!orbits[orbit].world)
                continue;
            // The place holds references into the cell and lives for this one pass; the row below
            // keeps copies, so it does not depend on the cell afterwards.
            const WorldPlace place { cell, static_cast<int>(star) + 1, orbits[orbit], disclosure_ };
            Row& row = rows_.emplace_back();
            row.cell = cell.at;
            row.star = star;
            row.orbit = orbit;
            row.moon = orbits[orbit].habitableMoon;
            row.systemNameLength = cell.name.size();
            // Secret columns are stored too, which keeps values[i] in step with columns[i]. Sort
            // keys are packed instead: columns without one leave no gap, so their index differs
            // from the column's.
            for (const WorldColumn& column : columns) {
                row.values.push_back(column.value(place));
                if (column.sortKey)
                    row.sortKeys.push_back(column.sortKey(place));
            }
        }
    }
}

void WorldTable::writeCsv(std::ostream& out) const
{
    // A run that broke off gets one more column, so that the table of a
    // whole run stays as it always was and every row still has as many
    // fields as the header.
    constexpr std::string_view brokeOffLabel = "Incomplete";
    constexpr std::string_view brokeOffNote = "the run breaks off without its closing line; later worlds are missing";
    // Views into the column table and the stored rows, both unchanged while this method runs, so
    // no text is copied.
    std::vector<std::string_view> fields;
    for (const WorldColumn& column : columns)
        if (shown(column, disclosure_))
            fields.push_back(column.label);
    // The header and the rows below test the same flag; a change to one needs the other, or the
    // field counts part.
    if (!complete_)
        fields.push_back(brokeOffLabel);
    writeRow(out, fields);
    for (const Row& row : rows_) {
        fields.clear();
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (shown(columns[i], disclosure_))
                fields.push_back(row.values[i]);
        if (!complete_)
            fields.push_back(brokeOffNote);
        writeRow(out, fields);
    }
}

void WorldTable::writeJson(JsonWriter& json) const
{
    std::vector<std::size_t> shownColumns;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (shown(columns[i], disclosure_))
            shownColumns.push_back(i);
    // The page writes each row's cell itself, and sorts the cell column by
    // the cells' places.
    const auto ownColumn = [](std::size_t column) { return columns[column].name != cellColumn; };

    json.beginObject();
    json.key("columns");
    json.beginArray();
    for (const std::size_t i : shownColumns) {
        json.beginObject();
        json.field("name", columns[i].name);
        json.field("label", columns[i].label);
        json.field("figure", columns[i].figure);
        json.field("sorted", columns[i].sortKey != nullptr);
        json.endObject();
    }
    json.endArray();

    // The rows' cells, each once with how many rows in a row are its.
    json.key("cells");
    json.beginArray();
    // Counts neighbours with equal cells: rows in cells A, A, B give A with 2 and B with 1. This
    // works because cellRead appends a cell's rows together. The count starts at 1, so the loop
    // moves on with each pass.
    for (std::size_t row = 0; row < rows_.size();) {
        const Coordinates& at = rows_[row].cell;
        std::size_t worlds = 1;
        while (row + worlds < rows_.size() && rows_[row + worlds].cell == at)
            ++worlds;
        json.beginArray();
        json.value(at.x);
        json.value(at.y);
        json.value(at.z);
        json.value(worlds);
        json.endArray();
        row += worlds;
    }
    json.endArray();

    // Writes one array with an entry per row, in row order; the page can therefore match the
    // arrays by index.
    const auto eachRow = [&](std::string_view name, const auto& write) {
        json.key(name);
        json.beginArray();
        for (const Row& row : rows_)
            write(row);
        json.endArray();
    };
    eachRow("star", [&](const Row& row) { json.value(row.star); });
    eachRow("orbit", [&](const Row& row) { json.value(row.orbit); });
    eachRow("moon", [&](const Row& row) { json.value(row.moon); });

    // A world's name stands as its place after its system's name, which the
    // page puts before it (the referee may rename the system).
    json.key("values");
    json.beginObject();
    for (const std::size_t i : shownColumns)
        if (ownColumn(i))
            eachRow(columns[i].name, [&](const Row& row) {
                // Cuts off the system's name by its length in bytes: "Abc II" with length 3 leaves
                // " II". The name must begin with the cell's name, since substr throws when the
                // start lies past the end.
                const std::string_view text = row.values[i];
                json.value(columns[i].name == nameColumn ? text.substr(row.systemNameLength) : text);
            });
    json.endObject();

    json.key("sortKeys");
    json.beginObject();
    // Index into Row::sortKeys. It moves on for each column that has a sort key, also for one left
    // out here, because cellRead stored that key as well. So starport reads entry 11 in either
    // copy; counting just the columns written would hand it another column's keys.
    std::size_t key = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!columns[i].sortKey)
            continue;
        // The lambda refers to key itself, which is sound because eachRow runs it at once, before
        // the step below.
        if (shown(columns[i], disclosure_) && ownColumn(i))
            eachRow(columns[i].name, [&](const Row& row) { json.value(row.sortKeys[key]); });
        ++key;
    }
    json.endObject();
    json.endObject();
}

} // namespace orvandel::reader
