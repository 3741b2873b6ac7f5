/*
 * Turns enumeration values of the report model into fixed names, with one inline overload of
 * nameOf for each type. An overload holds its table as a compile-time constant and passes it with
 * the value to naming::named, which takes the value's number as the index and answers "unknown"
 * outside the table. The order of the names therefore has to follow the numbering of the
 * enumerators. There is no state that changes, so calls may come in any order and from several
 * threads at once.
 */
#pragma once

// The stable names of the model's values in the JSON export and the summary.
// They are part of the documented export format (docs/json-format.md): a
// name once published does not change. They are defined here, so that an
// export writing millions of them looks each one up in place.

#include "reader/report_model.h"

#include <array>
#include <string_view>

namespace orvandel::reader {

namespace naming {

    // The name of an enumeration value from its table, whose first entry
    // belongs to the value `first`.
    template <typename Value, std::size_t N>
    inline std::string_view named(const std::array<std::string_view, N>& names, Value value, int first = 0)
    {
        // The cast to int makes the subtraction work for scoped enumerations too, which do not
        // convert to a number on their own. The cast to an unsigned type then folds the check for
        // a negative index into the check against N.
        const auto index = static_cast<std::size_t>(static_cast<int>(value) - first);
        // For UnusualObjectKind, with 24 names, index 23 is the last that reads the table and 24
        // already gives "unknown". The check comes before the access because operator[] of
        // std::array does not promise one of its own.
        return index < N ? names[index] : std::string_view("unknown");
    }

    // Taking the names by value turns each literal into a const char*, whatever its length;
    // std::string_view then measures it while compiling.
    template <typename... Names>
    constexpr auto nameTable(Names... names)
    {
        // Being sized by its arguments, the table cannot hold an empty entry that nobody wrote. A
        // name left out makes it shorter, and the last value of a full enumeration then reads
        // "unknown".
        return std::array<std::string_view, sizeof...(Names)> { names... };
    }

} // namespace naming

inline std::string_view nameOf(UnusualObjectKind kind)
{
    // Related kinds are not neighbours: the dark nebulae are at 9, 15 and 22, and the black dwarfs
    // without and with planets at 1 and 14. Sorting the list by subject would give the values
    // other names.
    static constexpr auto names = naming::nameTable("neutronStar", "blackDwarfWithoutPlanets", "xRayStar",
        "brownDwarfWithMoons", "lostGasGiant", "lostTerrestrialPlanet", "flareStar", "ssCygniVariable",
        "novaShellCenter", "smallDarkNebula", "antimatterSystem", "planetaryNebula", "pulsar", "protostarNebula",
        "blackDwarfWithPlanets", "largeDarkNebula", "blackHole", "nova", "massiveBlackHole", "xRayBurster", "wormhole",
        "dysonSphere", "hugeDarkNebula", "supernovaRemnant");
    return naming::named(names, kind);
}

// Written as the report writes them: "Ia" .. "VI".
inline std::string_view nameOf(LuminosityClass luminosityClass)
{
    // As a function-local constexpr table, this needs no set-up at run time and no guard on each
    // call. Since the function is inline, the program shares one table among the source files that
    // include it.
    static constexpr auto names = naming::nameTable("Ia", "Ib", "II", "III", "IV", "V", "VI");
    return naming::named(names, luminosityClass);
}

// Written as the report writes them: "O" .. "M".
inline std::string_view nameOf(SpectralClass spectralClass)
{
    // The letters follow the order of the sequence, not the alphabet: O is entry 0, G is 4 and M
    // is 6.
    static constexpr auto names = naming::nameTable("O", "B", "A", "F", "G", "K", "M");
    // This is the one overload that passes `first`. Without it, the lookup would take O to be
    // numbered 0, and with any other number the names would be shifted.
    return naming::named(names, spectralClass, static_cast<int>(SpectralClass::O));
}

inline std::string_view nameOf(OortCloud oortCloud)
{
    // "none" is also a name of AtmospherePressure, so a reader of the output needs the key beside
    // it to tell the two apart.
    static constexpr auto names = naming::nameTable("normal", "sparse", "none");
    return naming::named(names, oortCloud);
}

inline std::string_view nameOf(BodyType type)
{
    static constexpr auto names = naming::nameTable("greenhouse", "hotRockball", "asteroidBelt", "brownDwarf", "terrestrial",
                                            "gasGiant", "largeGasGiant");
    return naming::named(names, type);
}

inline std::string_view nameOf(GiantSize size)
{
    // The sizes proper begin at 1 with small; value 0 is brownDwarf, so a zeroed value does not
    // mean the smallest giant.
    static constexpr auto names = naming::nameTable("brownDwarf", "small", "medium", "large");
    return naming::named(names, size);
}

inline std::string_view nameOf(SpecialFeature feature)
{
    // The two ring features are apart, spectacularRing at 1 and faintRing at 5.
    static constexpr auto names = naming::nameTable("inclinedMoonOrbit", "spectacularRing", "moonBelt", "oortBelt",
                                            "warmsItsMoons", "faintRing");
    return naming::named(names, feature);
}

inline std::string_view nameOf(MoonKind kind)
{
    static constexpr auto names = naming::nameTable("moonlets", "smallMoons", "mediumMoons", "largeMoons", "giantMoons",
                                            "smallGasGiants");
    return naming::named(names, kind);
}

inline std::string_view nameOf(AtmospherePressure pressure)
{
    static constexpr auto names = naming::nameTable("none", "trace", "veryThin", "thin", "standard", "dense", "veryDense",
                                            "superdense");
    return naming::named(names, pressure);
}

inline std::string_view nameOf(AtmosphereComposition composition)
{
    static constexpr auto names = naming::nameTable("exotic", "oxygenNitrogen", "polluted", "corrosive");
    return naming::named(names, composition);
}

inline std::string_view nameOf(Gas gas)
{
    // nitrogen is the last entry, 10, and a different gas from nitrogenOxides at 7; a search by
    // prefix would mix them up.
    static constexpr auto names = naming::nameTable("hydrogen", "methane", "carbonOxides", "ammonia", "chlorine", "fluorine",
        "highOxygen", "nitrogenOxides", "sulfurCompounds", "waterVapor", "nitrogen");
    return naming::named(names, gas);
}

inline std::string_view nameOf(Climate climate)
{
    static constexpr auto names = naming::nameTable("veryHot", "hot", "tropical", "warm", "earthNormal", "cool", "chilly",
                                            "cold", "veryCold", "frozen");
    return naming::named(names, climate);
}

inline std::string_view nameOf(BiosphereLevel level)
{
    // The entries climb from noLife at 0 to intelligence at 7, so the numbers can be compared as
    // levels; nearIntelligence is 6.
    static constexpr auto names = naming::nameTable("noLife", "protoOrganisms", "lowerPlants", "higherPlants", "lowerAnimals",
                                            "higherAnimals", "nearIntelligence", "intelligence");
    return naming::named(names, level);
}

inline std::string_view nameOf(Terrain terrain)
{
    static constexpr auto names = naming::nameTable("desertBarren", "icyBarren", "hillyRough", "mountainousVolcanic",
                                            "plainsSteppe", "forestJungle", "marshSwamp");
    return naming::named(names, terrain);
}

inline std::string_view nameOf(Abundance abundance)
{
    // Goes up from almostEntirelyAbsent at 0 to extremelyPlentiful at 4, with ample in the middle
    // at 2.
    static constexpr auto names = naming::nameTable("almostEntirelyAbsent", "scarce", "ample", "plentiful",
                                            "extremelyPlentiful");
    return naming::named(names, abundance);
}

inline std::string_view nameOf(Mineral mineral)
{
    static constexpr auto names = naming::nameTable("gemstones", "rareMinerals", "radioactives", "heavyMetals",
                                            "industrialMetals", "lightMetals");
    return naming::named(names, mineral);
}

inline std::string_view nameOf(BodyPlan plan)
{
    // The first entry is the human colony, so the non-human plans begin at 1; plantLike closes the
    // list at 7.
    static constexpr auto names = naming::nameTable("humanColony", "coldBloodedFourLimbs", "coldBloodedSixLimbs",
                                            "warmBloodedFourLimbs", "warmBloodedSixLimbs", "insectLike", "wormLike",
                                            "plantLike");
    return naming::named(names, plan);
}

inline std::string_view nameOf(PhysicalOddity oddity)
{
    static constexpr auto names = naming::nameTable("energyEater", "gaseous", "shapeless", "extraSense", "outpost",
                                            "artificialLife", "siliconBased");
    return naming::named(names, oddity);
}

inline std::string_view nameOf(PsychologicalOddity oddity)
{
    static constexpr auto names = naming::nameTable("incomprehensible", "telepathicHive", "nonTelepathicHive",
                                            "dislikesOtherLife", "shortLifeSpan", "secretlyXenophobic",
                                            "ignoresCommunication", "avoidsAllContact", "verySlow");
    return naming::named(names, oddity);
}

inline std::string_view nameOf(NaturalEnvironment environment)
{
    static constexpr auto names = naming::nameTable("underwater", "waterSurface", "land", "underground", "air");
    return naming::named(names, environment);
}

inline std::string_view nameOf(TechLevelNote note)
{
    // anomalous at 0 stands outside the scale that the other notes form, so a low number alone
    // does not mean a backward world; modern is 6.
    static constexpr auto names = naming::nameTable("anomalous", "retardedInScience", "retardedInArt", "primitive",
                                            "developing", "slightlyRetarded", "modern", "slightlyAdvanced",
                                            "advancedInArt", "advancedInScience");
    return naming::named(names, note);
}

inline std::string_view nameOf(TechField field)
{
    static constexpr auto names = naming::nameTable("gamesAndDiversions", "socialScienceOrHistory", "mathematics",
                                            "visualArts", "financeAndCommerce", "performingArts", "music", "otherArts",
                                            "biologyAndMedicine", "weaponry", "sublightSpaceTravel", "powerGeneration",
                                            "communicationsOrSensors", "computersOrRobotics",
                                            "airOrSurfaceTransportation", "ftlTravel");
    return naming::named(names, field);
}

inline std::string_view nameOf(GovernmentKind kind)
{
    // Shares no name with GovernmentType, so its four names can be told from that table's ten by
    // their text.
    static constexpr auto names = naming::nameTable("diffuse", "factionalized", "coalition", "worldGovernment");
    return naming::named(names, kind);
}

inline std::string_view nameOf(GovernmentType type)
{
    static constexpr auto names = naming::nameTable("anarchy", "clanTribal", "caste", "feudal", "theocracy", "dictatorship",
                                            "representativeDemocracy", "athenianDemocracy", "corporateState",
                                            "technocracy");
    return naming::named(names, type);
}

inline std::string_view nameOf(SpecialCondition condition)
{
    // The two restricted conditions are not neighbours: restrictedHazardous is 8 and
    // restrictedEmbargoed 10, with meritocracy between them.
    static constexpr auto names = naming::nameTable("subjugated", "slaveState", "sanctuary", "militaryGovernment", "socialist",
                                            "bureaucracy", "colony", "oligarchy", "restrictedHazardous", "meritocracy",
                                            "restrictedEmbargoed", "patriarchy", "matriarchy", "utopia", "cybercracy");
    return naming::named(names, condition);
}

// Written as the report writes them: "V" .. "I", "0".
inline std::string_view nameOf(StarportClass starport)
{
    // "0" is the text of the last entry, value 5, while value 0 gives "V". It is a name like the
    // others, so a consumer gets a string and not a number.
    static constexpr auto names = naming::nameTable("V", "IV", "III", "II", "I", "0");
    return naming::named(names, starport);
}

inline std::string_view nameOf(InstallationKind kind)
{
    // Nineteen names, so the valid values are 0 to 18. The two research entries are apart: the
    // government's station is 6 and the private center 12.
    static constexpr auto names = naming::nameTable("alienEnclave", "blackMarket", "colonialOffice", "corporateHeadquarters",
                                            "criminalBase", "espionageFacility", "governmentResearchStation",
                                            "mercenaryBase", "naturePreserve", "navalBase", "patrolBase", "pirateBase",
                                            "privateResearchCenter", "rebelOrTerroristBase", "refugeeCamp",
                                            "religiousCenter", "specialJusticeGroupOffice", "surveyBase", "university");
    return naming::named(names, kind);
}

inline std::string_view nameOf(EspionageKind kind)
{
    // espionageFacility in the table above is a single kind; whose facility it is has to come from
    // this second value.
    static constexpr auto names = naming::nameTable("civilian", "friendlyMilitary", "hostileMilitary");
    return naming::named(names, kind);
}

inline std::string_view nameOf(Production production)
{
    static constexpr auto names = naming::nameTable("mining", "agricultural", "industrial", "service", "government");
    return naming::named(names, production);
}

inline std::string_view nameOf(PhenomenonKind kind)
{
    // doublePlanet at 3 and binaryPlanet at 12 are separate phenomena with separate names, so
    // neither can stand in for the other in the output.
    static constexpr auto names = naming::nameTable("sentientWorld", "artificialWorldTl14", "artificialWorldTl13",
                                            "doublePlanet", "ellipticalOrbitWorld", "capturedWorlds", "deadWorlds",
                                            "unusuallyShapedWorld", "eccentricStar", "inclinedOrbitWorld",
                                            "retrogradeRevolutionWorld", "dyingWorld", "binaryPlanet", "ringworld",
                                            "rosette", "godstar");
    return naming::named(names, kind);
}

} // namespace orvandel::reader
