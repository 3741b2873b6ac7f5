/*
 * Writes a report as a stream of JSON objects, one to a line: one for a run's header, then one for
 * each cell handed over. The consumer methods build an object in a shared pending buffer through
 * nested write functions that follow the model from system to star, orbit, world and natives.
 * Finished objects gather there until the buffer is large enough or the run ends, and then go out
 * together. A cell's line carries the number of the run begun last, so runBegins must come before
 * its cells. Optional values that are missing are mostly left out rather than written as null.
 */
#include "reader/json_export.h"

#include "reader/json_writer.h"
#include "reader/model_names.h"

#include <cstdio>

namespace orvandel::reader {

namespace {

    // "2002-03-05T21:07:44": the run's local date and time without a zone,
    // as the report holds it.
    std::string isoDateTime(const LocalDateTime& when)
    {
        // The usual text takes 19 characters and a terminator; snprintf cuts off anything past the
        // array.
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", when.year, when.month, when.day, when.hour,
                      when.minute, when.second);
        return text;
    }

    // The caller says how many kinds apply, since a world and a giant have different counts. It
    // must not exceed what moons holds, and the kinds must be numbered from 0 without gaps, as the
    // index is cast to the enumerator. Counts of 0 are written too.
    void writeMoons(JsonWriter& json, const MoonCounts& moons, std::size_t kinds)
    {
        json.key("moons");
        json.beginObject();
        for (std::size_t kind = 0; kind < kinds; ++kind)
            json.field(nameOf(static_cast<MoonKind>(kind)), moons[kind]);
        json.endObject();
    }

    // An empty list is written as an empty array, so a reader finds the key either way. Names come
    // from nameOf, the model's names rather than the report's words.
    template <typename Value>
    void writeNames(JsonWriter& json, std::string_view name, const std::vector<Value>& values)
    {
        json.key(name);
        json.beginArray();
        for (const Value value : values)
            json.value(nameOf(value));
        json.endArray();
    }

    // The two lists of oddities are present even when empty, while the single traits appear only
    // if the report gave them.
    void writeRace(JsonWriter& json, const Race& race)
    {
        json.beginObject();
        if (race.bodyPlan)
            json.field("bodyPlan", nameOf(*race.bodyPlan));
        writeNames(json, "physicalOddities", race.physicalOddities);
        writeNames(json, "psychologicalOddities", race.psychologicalOddities);
        if (race.naturalEnvironment)
            json.field("naturalEnvironment", nameOf(*race.naturalEnvironment));
        if (race.preferredTerrain)
            json.field("preferredTerrain", nameOf(*race.preferredTerrain));
        json.endObject();
    }

    void writeInstallation(JsonWriter& json, const Installation& installation)
    {
        json.beginObject();
        json.field("kind", nameOf(installation.kind));
        if (installation.espionage)
            json.field("espionage", nameOf(*installation.espionage));
        if (installation.populationRating)
            json.field("populationRating", *installation.populationRating);
        // Asks whether there is a value, not whether it is true: a stored false is written as
        // false, and a missing one leaves the key out. The same value goes under "covert" for a
        // Special Justice Group office and under "secret" for other kinds.
        if (installation.secret) {
            const bool justiceGroup = installation.kind == InstallationKind::SpecialJusticeGroupOffice;
            json.field(justiceGroup ? "covert" : "secret", *installation.secret);
        }
        json.endObject();
    }

    // Expects the world's object to be open and adds one key to it. The caller has checked that
    // there are natives, so a world without them has no "natives" key at all.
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
        json.field("techLevelNote", nameOf(natives.techLevel.note));
        if (natives.techLevel.field)
            json.field("techField", nameOf(*natives.techLevel.field));
        json.field("government", nameOf(natives.government));
        if (natives.majorGovernments)
            json.field("majorGovernments", *natives.majorGovernments);
        if (natives.governmentType)
            json.field("governmentType", nameOf(*natives.governmentType));
        writeNames(json, "specialConditions", natives.specialConditions);
        json.field("controlRating", natives.controlRating);
        json.field("starportClass", nameOf(natives.starport));
        json.key("installations");
        json.beginArray();
        for (const Installation& installation : natives.installations)
            writeInstallation(json, installation);
        json.endArray();
        json.key("production");
        json.beginArray();
        // The index is the production type's number, so the enumerators must run from 0 without
        // gaps. Unlike the moon counts, types with a count of 0 are skipped: counts 0, 3, 0 give a
        // single entry, for type 1 with count 3.
        for (std::size_t type = 0; type < productionCount; ++type) {
            if (natives.production[type] == 0)
                continue;
            json.beginObject();
            json.field("type", nameOf(static_cast<Production>(type)));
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
        json.field("pressure", nameOf(atmosphere.pressure));
        if (atmosphere.composition)
            json.field("composition", nameOf(*atmosphere.composition));
        // The key is left out when no gases are listed, unlike the lists from writeNames. A gas
        // may be listed without its share, and then has no "percent".
        if (!atmosphere.gases.empty()) {
            json.key("gases");
            json.beginArray();
            for (const GasShare& gas : atmosphere.gases) {
                json.beginObject();
                json.field("gas", nameOf(gas.gas));
                if (gas.percent)
                    json.field("percent", *gas.percent);
                json.endObject();
            }
            json.endArray();
        }
        json.endObject();
    }

    // The name is the key the world stands under in its orbit's object; writeOrbit chooses it.
    void writeWorld(JsonWriter& json, std::string_view name, const World& world)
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
            json.field("climate", nameOf(*world.climate));
        // Both the name and the bare enumerator number are written. The number is not
        // biosphereRank, which counts from the table's first row, so renumbering the enumerators
        // would change the exported level.
        if (world.biosphere) {
            json.field("biosphere", nameOf(*world.biosphere));
            json.field("biosphereLevel", static_cast<int>(*world.biosphere));
        }
        if (world.natives)
            writeNatives(json, *world.natives);
        if (world.terrain)
            json.field("terrain", nameOf(*world.terrain));
        if (world.surfaceWaterPercent)
            json.field("surfaceWaterPercent", *world.surfaceWaterPercent);
        if (world.humidityPercent)
            json.field("humidityPercent", *world.humidityPercent);
        json.key("resources");
        json.beginObject();
        // One key per mineral, with its name as the key and the name of its abundance value as the
        // text. The cast needs the enumerators to match the array's indices.
        for (std::size_t mineral = 0; mineral < mineralCount; ++mineral)
            json.field(nameOf(static_cast<Mineral>(mineral)), nameOf(world.minerals[mineral]));
        json.field("organics", nameOf(world.organics));
        json.endObject();
        json.endObject();
    }

    void writeOrbit(JsonWriter& json, const Orbit& orbit)
    {
        json.beginObject();
        // A number of 0 or less means the orbit has no planet number, and the key is left out.
        if (orbit.planetNumber > 0)
            json.field("planetNumber", orbit.planetNumber);
        json.field("distanceAu", orbit.distanceAu);
        json.field("type", nameOf(orbit.type));
        if (orbit.gasGiantSize)
            json.field("size", nameOf(*orbit.gasGiantSize));
        // Features and the wider set of moon kinds belong to giants; a world's own moons are
        // written with the world. For other orbits both keys are absent rather than empty.
        if (orbit.isGiant()) {
            writeNames(json, "specialFeatures", orbit.specialFeatures);
            writeMoons(json, orbit.moons, moonKindCount);
        }
        // The key tells whose world it is: under "habitableMoon" it describes a moon, while the
        // orbit's type and distance above still describe the orbit itself.
        if (orbit.world)
            writeWorld(json, orbit.habitableMoon ? "habitableMoon" : "world", *orbit.world);
        json.endObject();
    }

    void writeStar(JsonWriter& json, const Star& star, int number)
    {
        json.beginObject();
        json.field("number", number);
        json.field("luminosityClass", nameOf(star.luminosityClass));
        json.field("spectralClass", nameOf(star.spectralClass));
        json.field("whiteDwarf", star.whiteDwarf);
        json.field("stellarMass", star.stellarMass);
        json.field("oortCloud", nameOf(star.oortCloud));
        json.key("orbits");
        json.beginArray();
        for (const Orbit& orbit : star.orbits)
            writeOrbit(json, orbit);
        json.endArray();
        json.endObject();
    }

    void writeStarSystem(JsonWriter& json, const StarSystem& system)
    {
        json.key("starSystem");
        json.beginObject();
        json.key("stars");
        json.beginArray();
        // Raised before use, so the stars are numbered from 1 in the order of the list, as in the
        // world table's star column.
        int number = 0;
        for (const Star& star : system.stars)
            writeStar(json, star, ++number);
        json.endArray();
        // Three cases are kept apart: no phenomenon gives no key, a known kind gives its name, and
        // a phenomenon without a kind gives "suppressed": true.
        if (system.phenomenon) {
            json.key("phenomenon");
            json.beginObject();
            if (system.phenomenon->kind)
                json.field("kind", nameOf(*system.phenomenon->kind));
            else
                json.field("suppressed", true);
            json.endObject();
        }
        json.endObject();
    }

    // The kind and the flag are written for all objects; the measures follow just where the object
    // has them, so a reader must not count on their keys.
    void writeUnusualObject(JsonWriter& json, const UnusualObject& object)
    {
        json.key("unusualObject");
        json.beginObject();
        json.field("kind", nameOf(object.kind));
        json.field("veryUnusual", object.veryUnusual);
        if (object.monthsBetweenBursts)
            json.field("monthsBetweenBursts", *object.monthsBetweenBursts);
        if (object.diameterParsecs)
            json.field("diameterParsecs", *object.diameterParsecs);
        if (object.protostars)
            json.field("protostars", *object.protostars);
        json.endObject();
    }

} // namespace

namespace {

    // Objects go out to the stream in pieces of about this size.
    constexpr std::size_t flushSize = 64 * 1024;

} // namespace

// The stream is held by reference and must outlive the exporter.
JsonExport::JsonExport(std::ostream& out)
    : out_(out)
{
    // An object starts with less than flushSize pending, so one of up to flushSize fits without
    // the buffer growing. A larger one is still written whole, after the string has grown.
    pending_.reserve(2 * flushSize);
}

void JsonExport::runBegins(const RunHeader& header)
{
    // Kept for the cells that follow, since a cell does not carry its run's number.
    run_ = header.number;
    JsonWriter json(pending_);
    json.beginObject();
    json.field("type", "run");
    json.field("run", header.number);
    json.field("line", header.firstLine);
    json.field("program", header.program);
    json.field("generatedOn", header.generatedOn);
    json.field("generatedAt", isoDateTime(header.generatedAt));
    json.endObject();
    objectDone();
}

void JsonExport::cellRead(const Cell& cell)
{
    JsonWriter json(pending_);
    json.beginObject();
    json.field("type", "cell");
    json.field("run", run_);
    json.field("line", cell.firstLine);
    json.field("x", cell.at.x);
    json.field("y", cell.at.y);
    json.field("z", cell.at.z);
    // A cell holds either a star system or an unusual object; the second branch relies on that and
    // dereferences without a test.
    if (const StarSystem* system = cell.system())
        writeStarSystem(json, *system);
    else
        writeUnusualObject(json, *cell.unusualObject());
    json.endObject();
    objectDone();
}

void JsonExport::runEnds(const RunEnd&)
{
    // Sends out what is left below the size limit, so a finished run does not wait in the buffer
    // for the next one. Whether the run was complete is not written.
    flush();
}

// Objects go out to the stream in large pieces, and whenever a run is done.
void JsonExport::objectDone()
{
    // The line break goes in before the size test, so a flush ends on a whole line and never
    // splits an object.
    pending_.push_back('\n');
    if (pending_.size() >= flushSize)
        flush();
}

void JsonExport::flush()
{
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    // Emptied right after the write, so that no object goes out twice.
    pending_.clear();
}

} // namespace orvandel::reader
