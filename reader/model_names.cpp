/*
 * Gives the text for enumeration values of the report model by their position in a list. The
 * argument's type picks the nameOf overload, which has its list built by nameTable at compile time
 * and leaves the lookup to named. The enumerator's number decides the name, so a change of order
 * on either side changes the text that comes out. Nothing is allocated or kept between calls, and
 * the returned views point at string literals, which last as long as the program.
 */
#include "reader/model_names.h"

#include <array>

namespace orvandel::reader {

namespace {

    // The name of an enumeration value from its table, whose first entry
    // belongs to the value `first`.
    template <typename Value, std::size_t N>
    std::string_view named(const std::array<std::string_view, N>& names, Value value, int first = 0)
    {
        // A value below `first` gives a negative difference, which becomes a huge unsigned number,
        // so the one comparison with N turns away values on both sides. With seven names and
        // `first` 3, value 5 gives index 2, while value 2 gives -1, which wraps to far above 7.
        const auto index = static_cast<std::size_t>(static_cast<int>(value) - first);
        // A value outside the table gives ordinary text, not an empty view or an error; a caller
        // that has to notice it must compare with "unknown" itself.
        return index < N ? names[index] : std::string_view("unknown");
    }

    template <typename... Names>
    constexpr auto nameTable(Names... names)
    {
        // The array's size is the number of arguments, so N in `named` follows the list by itself.
        // With a size written by hand, a forgotten name would compile and leave an empty view at
        // the end.
        return std::array<std::string_view, sizeof...(Names)> { names... };
    }

} // namespace

std::string_view nameOf(UnusualObjectKind kind)
{
    // Positions count from 0 across the line breaks: pulsar is 12 and supernovaRemnant 23. A kind
    // inserted in the enumeration needs its name at the same place here, or the kinds after it
    // take a neighbour's name.
    static constexpr auto names = nameTable("neutronStar", "blackDwarfWithoutPlanets", "xRayStar",
        "brownDwarfWithMoons", "lostGasGiant", "lostTerrestrialPlanet", "flareStar", "ssCygniVariable",
        "novaShellCenter", "smallDarkNebula", "antimatterSystem", "planetaryNebula", "pulsar", "protostarNebula",
        "blackDwarfWithPlanets", "largeDarkNebula", "blackHole", "nova", "massiveBlackHole", "xRayBurster", "wormhole",
        "dysonSphere", "hugeDarkNebula", "supernovaRemnant");
    return named(names, kind);
}

std::string_view nameOf(LuminosityClass luminosityClass)
{
    // The numeral is not the number of the value: value 0 is Ia, value 3 is III and value 5 is V.
    static constexpr auto names = nameTable("Ia", "Ib", "II", "III", "IV", "V", "VI");
    return named(names, luminosityClass);
}

std::string_view nameOf(SpectralClass spectralClass)
{
    static constexpr auto names = nameTable("O", "B", "A", "F", "G", "K", "M");
    // Takes O's own number off, so that O finds entry 0 wherever its numbering starts. If O were
    // 3, value 7 would give 7 - 3 = 4, which is G.
    return named(names, spectralClass, static_cast<int>(SpectralClass::O));
}

std::string_view nameOf(OortCloud oortCloud)
{
    // The absence of a cloud is the last entry, 2, so a zero value reads as "normal" and not as
    // "none".
    static constexpr auto names = nameTable("normal", "sparse", "none");
    return named(names, oortCloud);
}

std::string_view nameOf(BodyType type)
{
    // "brownDwarf" is entry 3 here and entry 0 of GiantSize, so the text alone does not tell which
    // type it came from.
    static constexpr auto names = nameTable("greenhouse", "hotRockball", "asteroidBelt", "brownDwarf", "terrestrial",
                                            "gasGiant", "largeGasGiant");
    return named(names, type);
}

std::string_view nameOf(GiantSize size)
{
    static constexpr auto names = nameTable("brownDwarf", "small", "medium", "large");
    return named(names, size);
}

std::string_view nameOf(SpecialFeature feature)
{
    static constexpr auto names = nameTable("inclinedMoonOrbit", "spectacularRing", "moonBelt", "oortBelt",
                                            "warmsItsMoons", "faintRing");
    return named(names, feature);
}

std::string_view nameOf(MoonKind kind)
{
    // Value 0 is already a kind of moon; a body without moons has no name in this table.
    static constexpr auto names = nameTable("moonlets", "smallMoons", "mediumMoons", "largeMoons", "giantMoons",
                                            "smallGasGiants");
    return named(names, kind);
}

std::string_view nameOf(AtmospherePressure pressure)
{
    // "none" comes first here, so the entries run from no pressure at 0 through standard at 4 to
    // superdense at 7.
    static constexpr auto names = nameTable("none", "trace", "veryThin", "thin", "standard", "dense", "veryDense",
                                            "superdense");
    return named(names, pressure);
}

std::string_view nameOf(AtmosphereComposition composition)
{
    static constexpr auto names = nameTable("exotic", "oxygenNitrogen", "polluted", "corrosive");
    return named(names, composition);
}

std::string_view nameOf(Gas gas)
{
    static constexpr auto names = nameTable("hydrogen", "methane", "carbonOxides", "ammonia", "chlorine", "fluorine",
        "highOxygen", "nitrogenOxides", "sulfurCompounds", "waterVapor", "nitrogen");
    return named(names, gas);
}

std::string_view nameOf(Climate climate)
{
    // Runs from hottest to coldest, so a higher value is a colder climate; earthNormal is 4.
    static constexpr auto names = nameTable("veryHot", "hot", "tropical", "warm", "earthNormal", "cool", "chilly",
                                            "cold", "veryCold", "frozen");
    return named(names, climate);
}

std::string_view nameOf(BiosphereLevel level)
{
    static constexpr auto names = nameTable("noLife", "protoOrganisms", "lowerPlants", "higherPlants", "lowerAnimals",
                                            "higherAnimals", "nearIntelligence", "intelligence");
    return named(names, level);
}

std::string_view nameOf(Terrain terrain)
{
    static constexpr auto names = nameTable("desertBarren", "icyBarren", "hillyRough", "mountainousVolcanic",
                                            "plainsSteppe", "forestJungle", "marshSwamp");
    return named(names, terrain);
}

std::string_view nameOf(Abundance abundance)
{
    static constexpr auto names = nameTable("almostEntirelyAbsent", "scarce", "ample", "plentiful",
                                            "extremelyPlentiful");
    return named(names, abundance);
}

std::string_view nameOf(Mineral mineral)
{
    static constexpr auto names = nameTable("gemstones", "rareMinerals", "radioactives", "heavyMetals",
                                            "industrialMetals", "lightMetals");
    return named(names, mineral);
}

std::string_view nameOf(BodyPlan plan)
{
    // The limbed plans come in pairs, four limbs before six: cold-blooded at 1 and 2, warm-blooded
    // at 3 and 4.
    static constexpr auto names = nameTable("humanColony", "coldBloodedFourLimbs", "coldBloodedSixLimbs",
                                            "warmBloodedFourLimbs", "warmBloodedSixLimbs", "insectLike", "wormLike",
                                            "plantLike");
    return named(names, plan);
}

std::string_view nameOf(PhysicalOddity oddity)
{
    static constexpr auto names = nameTable("energyEater", "gaseous", "shapeless", "extraSense", "outpost",
                                            "artificialLife", "siliconBased");
    return named(names, oddity);
}

std::string_view nameOf(PsychologicalOddity oddity)
{
    // Opposites stand side by side at 1 and 2, so a table out of step by one would turn a
    // telepathic hive into a non-telepathic one, and the output would still look valid.
    static constexpr auto names = nameTable("incomprehensible", "telepathicHive", "nonTelepathicHive",
                                            "dislikesOtherLife", "shortLifeSpan", "secretlyXenophobic",
                                            "ignoresCommunication", "avoidsAllContact", "verySlow");
    return named(names, oddity);
}

std::string_view nameOf(NaturalEnvironment environment)
{
    static constexpr auto names = nameTable("underwater", "waterSurface", "land", "underground", "air");
    return named(names, environment);
}

std::string_view nameOf(TechLevelNote note)
{
    static constexpr auto names = nameTable("anomalous", "retardedInScience", "retardedInArt", "primitive",
                                            "developing", "slightlyRetarded", "modern", "slightlyAdvanced",
                                            "advancedInArt", "advancedInScience");
    return named(names, note);
}

std::string_view nameOf(TechField field)
{
    // Four of the fields are arts, but not in one run: visualArts is 3, performingArts 5, music 6
    // and otherArts 7, with financeAndCommerce between them at 4.
    static constexpr auto names = nameTable("gamesAndDiversions", "socialScienceOrHistory", "mathematics",
                                            "visualArts", "financeAndCommerce", "performingArts", "music", "otherArts",
                                            "biologyAndMedicine", "weaponry", "sublightSpaceTravel", "powerGeneration",
                                            "communicationsOrSensors", "computersOrRobotics",
                                            "airOrSurfaceTransportation", "ftlTravel");
    return named(names, field);
}

std::string_view nameOf(GovernmentKind kind)
{
    static constexpr auto names = nameTable("diffuse", "factionalized", "coalition", "worldGovernment");
    return named(names, kind);
}

std::string_view nameOf(GovernmentType type)
{
    static constexpr auto names = nameTable("anarchy", "clanTribal", "caste", "feudal", "theocracy", "dictatorship",
                                            "representativeDemocracy", "athenianDemocracy", "corporateState",
                                            "technocracy");
    return named(names, type);
}

std::string_view nameOf(SpecialCondition condition)
{
    static constexpr auto names = nameTable("subjugated", "slaveState", "sanctuary", "militaryGovernment", "socialist",
                                            "bureaucracy", "colony", "oligarchy", "restrictedHazardous", "meritocracy",
                                            "restrictedEmbargoed", "patriarchy", "matriarchy", "utopia", "cybercracy");
    return named(names, condition);
}

std::string_view nameOf(StarportClass starport)
{
    // The names count down while the values go up: value 0 is "V", value 4 is "I" and value 5 is
    // "0". Printing the value's number instead would give a different class.
    static constexpr auto names = nameTable("V", "IV", "III", "II", "I", "0");
    return named(names, starport);
}

std::string_view nameOf(InstallationKind kind)
{
    static constexpr auto names = nameTable("alienEnclave", "blackMarket", "colonialOffice", "corporateHeadquarters",
                                            "criminalBase", "espionageFacility", "governmentResearchStation",
                                            "mercenaryBase", "naturePreserve", "navalBase", "patrolBase", "pirateBase",
                                            "privateResearchCenter", "rebelOrTerroristBase", "refugeeCamp",
                                            "religiousCenter", "specialJusticeGroupOffice", "surveyBase", "university");
    return named(names, kind);
}

std::string_view nameOf(EspionageKind kind)
{
    static constexpr auto names = nameTable("civilian", "friendlyMilitary", "hostileMilitary");
    return named(names, kind);
}

std::string_view nameOf(Production production)
{
    static constexpr auto names = nameTable("mining", "agricultural", "industrial", "service", "government");
    return named(names, production);
}

std::string_view nameOf(PhenomenonKind kind)
{
    // The two artificial worlds stand with the higher level first: Tl14 is 1 and Tl13 is 2.
    static constexpr auto names = nameTable("sentientWorld", "artificialWorldTl14", "artificialWorldTl13",
                                            "doublePlanet", "ellipticalOrbitWorld", "capturedWorlds", "deadWorlds",
                                            "unusuallyShapedWorld", "eccentricStar", "inclinedOrbitWorld",
                                            "retrogradeRevolutionWorld", "dyingWorld", "binaryPlanet", "ringworld",
                                            "rosette", "godstar");
    return named(names, kind);
}

} // namespace orvandel::reader
