/*
 * Turns each run header and each cell into one JSON object on its own line. A cell passes from
 * writeCell through its system, stars and orbits down to worlds, with each function closing the
 * brackets it opens in the shared writer. The disclosure travels the same way and is acted on in
 * writeStarSystem and writeWorld. Optional readings that are absent lose their key instead of
 * becoming null. runBegins has to come before a run's cells, since they repeat the number it
 * stores, and objectDone sends off each finished line.
 */
#include "reader/exports/json_export.h"

#include "reader/exports/json_writer.h"
#include "words/word_table.h"

#include <cstdio>

namespace orvandel::reader {

namespace {

    // "2002-03-05T21:07:44": the run's local date and time without a zone,
    // as the report holds it.
    std::string isoDateTime(const LocalDateTime& when)
    {
        // With a four-digit year the text takes 19 characters and the terminator; snprintf would
        // cut a longer one at the buffer's end.
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", when.year, when.month, when.day, when.hour,
                      when.minute, when.second);
        return text;
    }

    // Writes the counts of the first `kinds` moon kinds, zeros included. A kind's number is also
    // its index in the counts, so `kinds` must not exceed what MoonCounts holds; worlds and giants
    // pass different limits.
    void writeMoons(JsonWriter& json, const MoonCounts& moons, std::size_t kinds)
    {
        json.key("moons");
        json.beginObject();
        for (std::size_t kind = 0; kind < kinds; ++kind)
            json.field(nameOf(static_cast<MoonKind>(kind)), moons[kind]);
        json.endObject();
    }

    // Writes a list of enum values by name. An empty list still gives its key with [], so a reader
    // of the export finds the array either way.
    template <typename Value>
    void writeNames(JsonWriter& json, std::string_view name, const std::vector<Value>& values)
    {
        json.key(name);
        json.beginArray();
        for (const Value value : values)
            json.word(nameOf(value));
        json.endArray();
    }

    void writeRace(JsonWriter& json, const Race& race)
    {
        json.beginObject();
        // Body plan, environment and terrain lose their key when absent, while the two lists of
        // oddities are written even when empty.
        if (race.bodyPlan)
            json.wordField("bodyPlan", nameOf(*race.bodyPlan));
        writeNames(json, "physicalOddities", race.physicalOddities);
        writeNames(json, "psychologicalOddities", race.psychologicalOddities);
        if (race.naturalEnvironment)
            json.wordField("naturalEnvironment", nameOf(*race.naturalEnvironment));
        if (race.preferredTerrain)
            json.wordField("preferredTerrain", nameOf(*race.preferredTerrain));
        json.endObject();
    }

    void writeInstallation(JsonWriter& json, const Installation& installation)
    {
        json.beginObject();
        json.wordField("kind", nameOf(installation.kind));
        if (installation.espionage)
            json.wordField("espionage", nameOf(*installation.espionage));
        if (installation.populationRating)
            json.field("populationRating", *installation.populationRating);
        // This asks whether the flag was given, not whether it is true: a given false is written
        // as false, and a missing one leaves out both keys. The kind decides which of the two
        // names the same flag goes by.
        if (installation.secret) {
            const bool justiceGroup = installation.kind == InstallationKind::SpecialJusticeGroupOffice;
            json.field(justiceGroup ? "covert" : "secret", *installation.secret);
        }
        json.endObject();
    }

    void writeNatives(JsonWriter& json, const Natives& natives)
    {
        json.key("natives");
        json.beginObject();
        json.key("races");
        json.beginArray();
        for (const Race& race : natives.races)
            writeRace(json, race);
        json.endArray();
        json.field("populationRating", natives.populationRating);
        json.field("techLevel", natives.techLevel.level);
        json.wordField("techLevelNote", nameOf(natives.techLevel.note));
        if (natives.techLevel.field)
            json.wordField("techField", nameOf(*natives.techLevel.field));
        json.wordField("government", nameOf(natives.government));
        if (natives.majorGovernments)
            json.field("majorGovernments", *natives.majorGovernments);
        if (natives.governmentType)
            json.wordField("governmentType", nameOf(*natives.governmentType));
        writeNames(json, "specialConditions", natives.specialConditions);
        json.field("controlRating", natives.controlRating);
        // The full export names the class even when it is None; only the players' copy goes
        // through starportShown, which drops it.
        json.wordField("starportClass", nameOf(natives.starport));
        json.key("installations");
        json.beginArray();
        for (const Installation& installation : natives.installations)
            writeInstallation(json, installation);
        json.endArray();
        json.key("production");
        json.beginArray();
        // The index serves both as the Production value and as the place of its count. Types with
        // a count of zero are skipped, so counts of 0, 3, 0 give a single entry, for type 1 with
        // count 3. If all are zero, the array stays empty.
        for (std::size_t type = 0; type < productionCount; ++type) {
            if (natives.production[type] == 0)
                continue;
            json.beginObject();
            json.wordField("type", nameOf(static_cast<Production>(type)));
            json.field("count", natives.production[type]);
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }

    void writeAtmosphere(JsonWriter& json, const Atmosphere& atmosphere)
    {
        json.key("atmosphere");
        json.beginObject();
        json.wordField("pressure", nameOf(atmosphere.pressure));
        if (atmosphere.composition)
            json.wordField("composition", nameOf(*atmosphere.composition));
        // Unlike the lists written by writeNames, an empty list of gases leaves out the key
        // altogether. A gas without a percentage is still listed, by name alone.
        if (!atmosphere.gases.empty()) {
            json.key("gases");
            json.beginArray();
            for (const GasShare& gas : atmosphere.gases) {
                json.beginObject();
                json.wordField("gas", nameOf(gas.gas));
                if (gas.percent)
                    json.field("percent", *gas.percent);
                json.endObject();
            }
            json.endArray();
        }
        json.endObject();
    }

    // The players' copy names only the starport it shows, inside the
    // natives' object where the full export has it; a world whose starport
    // it does not show has no such object, as a world without natives.
    void writeStarportOnly(JsonWriter& json, const World& world)
    {
        const auto starport = starportShown(world, Disclosure::PlayersCopy);
        if (!starport)
            return;
        json.key("natives");
        json.beginObject();
        json.wordField("starportClass", nameOf(*starport));
        json.endObject();
    }

    void writeWorld(JsonWriter& json, std::string_view name, const World& world, Disclosure disclosure)
    {
        json.key(name);
        json.beginObject();
        json.field("diameterMiles", world.diameterMiles);
        json.field("density", world.density);
        json.field("gravity", world.gravity);
        json.field("axialTilt", world.axialTilt);
        writeMoons(json, world.moons, worldMoonKindCount);
        json.field("dayHours", world.dayHours);
        json.field("yearLength", world.yearLength);
        json.field("localDays", world.localDays);
        writeAtmosphere(json, world.atmosphere);
        if (world.climate)
            json.wordField("climate", nameOf(*world.climate));
        // Everything above this point goes into both copies, everything below only into the full
        // one, so where a new field is placed decides whether players see it. The early return has
        // to close the world's object itself; otherwise the brackets of the orbit, star and system
        // around it would no longer match.
        if (disclosure == Disclosure::PlayersCopy) {
            writeStarportOnly(json, world);
            json.endObject();
            return;
        }
        if (world.biosphere) {
            json.wordField("biosphere", nameOf(*world.biosphere));
            // The level is the enumerator's own number, so renumbering or reordering that enum
            // changes the exported values even if the names stay as they are.
            json.field("biosphereLevel", static_cast<int>(*world.biosphere));
        }
        if (world.natives)
            writeNatives(json, *world.natives);
        if (world.terrain)
            json.wordField("terrain", nameOf(*world.terrain));
        if (world.surfaceWaterPercent)
            json.field("surfaceWaterPercent", *world.surfaceWaterPercent);
        if (world.humidityPercent)
            json.field("humidityPercent", *world.humidityPercent);
        json.key("resources");
        json.beginObject();
        // Here the mineral's name is the key and its rating the value, one pair for each mineral,
        // with organics added to the same object after them.
        for (std::size_t mineral = 0; mineral < mineralCount; ++mineral)
            json.wordField(nameOf(static_cast<Mineral>(mineral)), nameOf(world.minerals[mineral]));
        json.wordField("organics", nameOf(world.organics));
        json.endObject();
        json.endObject();
    }

    void writeOrbit(JsonWriter& json, const Orbit& orbit, Disclosure disclosure)
    {
        json.beginObject();
        // An orbit whose planet number is zero or less is written without one; its other fields
        // stay the same.
        if (orbit.planetNumber > 0)
            json.field("planetNumber", orbit.planetNumber);
        json.field("distanceAu", orbit.distanceAu);
        json.wordField("type", nameOf(orbit.type));
        if (orbit.gasGiantSize)
            json.wordField("size", nameOf(*orbit.gasGiantSize));
        // Special features and moons are written on the orbit itself only for giants. A world's
        // moons are written by writeWorld, inside the world's own object.
        if (orbit.isGiant()) {
            writeNames(json, "specialFeatures", orbit.specialFeatures);
            writeMoons(json, orbit.moons, moonKindCount);
        }
        // The same layout serves both cases; only the key tells whether the world is a moon or the
        // planet itself.
        if (orbit.world)
            writeWorld(json, orbit.habitableMoon ? "habitableMoon" : "world", *orbit.world, disclosure);
        json.endObject();
    }

    void writeStar(JsonWriter& json, const Star& star, int number, Disclosure disclosure)
    {
        json.beginObject();
        json.field("number", number);
        json.wordField("luminosityClass", nameOf(star.luminosityClass));
        json.wordField("spectralClass", nameOf(star.spectralClass));
        json.field("whiteDwarf", star.whiteDwarf);
        json.field("stellarMass", star.stellarMass);
        json.wordField("oortCloud", nameOf(star.oortCloud));
        json.key("orbits");
        json.beginArray();
        for (const Orbit& orbit : star.orbits)
            writeOrbit(json, orbit, disclosure);
        json.endArray();
        json.endObject();
    }

    void writeStarSystem(JsonWriter& json, const StarSystem& system, Disclosure disclosure)
    {
        json.key("starSystem");
        json.beginObject();
        json.key("stars");
        json.beginArray();
        // Stars are numbered by their place in the system, starting from 1: the count is raised
        // before each call, so the first star gets 1 and the second 2.
        int number = 0;
        for (const Star& star : system.stars)
            writeStar(json, star, ++number, disclosure);
        json.endArray();
        if (system.phenomenon && disclosure == Disclosure::Everything) {
            json.key("phenomenon");
            json.beginObject();
            // A phenomenon that is present but has no kind is written as suppressed, which keeps
            // it apart from a system with no phenomenon, where the key is missing.
            if (system.phenomenon->kind)
                json.wordField("kind", nameOf(*system.phenomenon->kind));
            else
                json.field("suppressed", true);
            json.endObject();
        }
        json.endObject();
    }

    void writeUnusualObject(JsonWriter& json, const UnusualObject& object)
    {
        json.key("unusualObject");
        json.beginObject();
        json.wordField("kind", nameOf(object.kind));
        json.field("veryUnusual", object.veryUnusual);
        // Each of these three measures is written only if the object has it, so the keys present
        // vary from object to object.
        if (object.monthsBetweenBursts)
            json.field("monthsBetweenBursts", *object.monthsBetweenBursts);
        if (object.diameterParsecs)
            json.field("diameterParsecs", *object.diameterParsecs);
        if (object.protostars)
            json.field("protostars", *object.protostars);
        json.endObject();
    }

} // namespace

// Derives the line number choice from the disclosure and hands both to the other constructor,
// which takes them independently.
JsonExport::JsonExport(std::ostream& out, Disclosure disclosure)
    : JsonExport(out, disclosure, disclosure == Disclosure::Everything ? LineNumbers::Written : LineNumbers::LeftOut)
{
}

// Keeps only a reference to the stream, so the stream must outlive the export.
JsonExport::JsonExport(std::ostream& out, Disclosure disclosure, LineNumbers lineNumbers)
    : out_(out)
    , disclosure_(disclosure)
    , lineNumbers_(lineNumbers)
{
}

void JsonExport::runBegins(const RunHeader& header)
{
    // Kept for writeCell, which puts it into each cell's object; a cell written before any run
    // header would carry run 0.
    run_ = header.number;
    json_.beginObject();
    json_.wordField("type", "run");
    json_.field("run", header.number);
    if (lineNumbers_ == LineNumbers::Written)
        json_.field("line", header.firstLine);
    if (!header.program.empty())
        json_.field("program", header.program);
    // The date as given and the combined date and time go out together or not at all, depending on
    // whether the time was read.
    if (header.generatedAt) {
        json_.field("generatedOn", header.generatedOn);
        json_.field("generatedAt", isoDateTime(*header.generatedAt));
    }
    json_.endObject();
    objectDone();
}

// The cell must hold either a star system or an unusual object: when system() gives null, the
// result of unusualObject() is dereferenced without a further test.
void JsonExport::writeCell(const Cell& cell, const std::function<void(JsonWriter&)>& more)
{
    json_.beginObject();
    json_.wordField("type", "cell");
    json_.field("run", run_);
    if (lineNumbers_ == LineNumbers::Written)
        json_.field("line", cell.firstLine);
    json_.field("x", cell.at.x);
    json_.field("y", cell.at.y);
    json_.field("z", cell.at.z);
    json_.field("name", cell.name);
    if (const StarSystem* system = cell.system())
        writeStarSystem(json_, *system, disclosure_);
    else
        writeUnusualObject(json_, *cell.unusualObject());
    // An empty function, as cellRead passes, must be skipped because calling it would throw. What
    // `more` writes lands inside the cell's still open object, so it has to write whole keys with
    // values and close whatever it opens. The disclosure is not applied to these fields; the
    // caller decides what they tell.
    if (more)
        more(json_);
    json_.endObject();
    objectDone();
}

// The run object is out before the run's end is known, so a run that broke
// off is told by one more object after its cells; a whole run has none.
void JsonExport::runEnds(const RunEnd& end)
{
    if (!end.complete) {
        json_.beginObject();
        json_.wordField("type", "runEnd");
        json_.field("run", end.number);
        if (lineNumbers_ == LineNumbers::Written)
            json_.field("line", end.closingLine);
        json_.field("complete", false);
        json_.endObject();
        objectDone();
    }
}

// Each object goes to the stream as soon as it is whole; the stream's buffer
// gathers them into large writes.
void JsonExport::objectDone()
{
    // Ending the line also resets the writer's comma state, which clear() does not touch; without
    // it the next object would start with a comma.
    json_.endLine();
    // This is a view into the writer's own buffer, so the write has to come before clear().
    const std::string_view text = json_.text();
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    json_.clear();
}

} // namespace orvandel::reader
