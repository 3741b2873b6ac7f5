#pragma once

// What a report says, cell by cell: the model the reader fills and the JSON
// export, the sector map and the summary read. Every line of a report has its
// place here; linesOf (tests/reader/model_lines.h) counts them back.

#include "core/date_time_text.h"
#include "core/records.h"
#include "core/sector_limits.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orvandel::reader {

// ---- Unusual stellar objects -------------------------------------------

enum class UnusualObjectKind : std::uint8_t {
    NeutronStar,
    BlackDwarfWithoutPlanets,
    XRayStar,
    BrownDwarfWithMoons,
    LostGasGiant,
    LostTerrestrialPlanet,
    FlareStar,
    SsCygniVariable,
    NovaShellCenter,
    SmallDarkNebula,
    // The very unusual objects.
    AntimatterSystem,
    PlanetaryNebula,
    Pulsar,
    ProtostarNebula,
    BlackDwarfWithPlanets,
    LargeDarkNebula,
    BlackHole,
    Nova,
    MassiveBlackHole,
    XRayBurster,
    Wormhole,
    DysonSphere,
    HugeDarkNebula,
    SupernovaRemnant,
};

struct UnusualObject {
    UnusualObjectKind kind = UnusualObjectKind::NeutronStar;
    bool veryUnusual = false;
    std::optional<int> monthsBetweenBursts;
    std::optional<double> diameterParsecs;
    std::optional<int> protostars;
};

// ---- Stars and their orbits ---------------------------------------------

enum class OortCloud : std::uint8_t { Normal, Sparse, None };

// A body's type as the report writes it: a bare terrestrial world reads like
// any terrestrial world, so the two are one here.
enum class BodyType : std::uint8_t {
    Greenhouse,
    HotRockball,
    AsteroidBelt,
    BrownDwarf,
    Terrestrial,
    GasGiant,
    LargeGasGiant,
};

enum class SpecialFeature : std::uint8_t {
    InclinedMoonOrbit,
    SpectacularRing,
    MoonBelt,
    OortBelt,
    WarmsItsMoons,
    FaintRing,
};

// Moon counts by kind; a world has only the first four kinds.
enum class MoonKind : std::uint8_t { Moonlets, SmallMoons, MediumMoons, LargeMoons, GiantMoons, SmallGasGiants };
inline constexpr std::size_t moonKindCount = 6;
inline constexpr std::size_t worldMoonKindCount = 4;
using MoonCounts = std::array<int, moonKindCount>;

// ---- World environment --------------------------------------------------

enum class Gas : std::uint8_t {
    Hydrogen,
    Methane,
    CarbonOxides,
    Ammonia,
    Chlorine,
    Fluorine,
    HighOxygen,
    NitrogenOxides,
    SulfurCompounds,
    WaterVapor,
    Nitrogen,
};

struct GasShare {
    Gas gas = Gas::Nitrogen;
    std::optional<int> percent; // absent when it is the atmosphere's only gas
};

struct Atmosphere {
    AtmospherePressure pressure = AtmospherePressure::None;
    std::optional<AtmosphereComposition> composition; // none for a world without air
    std::vector<GasShare> gases;                      // Exotic and Corrosive only
};

enum class Climate : std::uint8_t { VeryHot, Hot, Tropical, Warm, EarthNormal, Cool, Chilly, Cold, VeryCold, Frozen };

enum class Terrain : std::uint8_t {
    DesertBarren,
    IcyBarren,
    HillyRough,
    MountainousVolcanic,
    PlainsSteppe,
    ForestJungle,
    MarshSwamp,
};

enum class Abundance : std::uint8_t { AlmostEntirelyAbsent, Scarce, Ample, Plentiful, ExtremelyPlentiful };

enum class Mineral : std::uint8_t { Gemstones, RareMinerals, Radioactives, HeavyMetals, IndustrialMetals, LightMetals };
inline constexpr std::size_t mineralCount = 6;

// ---- Natives -----------------------------------------------------------

enum class BodyPlan : std::uint8_t {
    HumanColony,
    ColdBloodedFourLimbs,
    ColdBloodedSixLimbs,
    WarmBloodedFourLimbs,
    WarmBloodedSixLimbs,
    InsectLike,
    WormLike,
    PlantLike,
};

enum class PhysicalOddity : std::uint8_t {
    EnergyEater,
    Gaseous,
    Shapeless,
    ExtraSense,
    Outpost,
    ArtificialLife,
    SiliconBased,
};

enum class PsychologicalOddity : std::uint8_t {
    Incomprehensible,
    TelepathicHive,
    NonTelepathicHive,
    DislikesOtherLife,
    ShortLifeSpan,
    SecretlyXenophobic,
    IgnoresCommunication,
    AvoidsAllContact,
    VerySlow,
};

enum class NaturalEnvironment : std::uint8_t { Underwater, WaterSurface, Land, Underground, Air };

struct Race {
    std::optional<BodyPlan> bodyPlan; // none when the race's last roll was 17 or more
    std::vector<PhysicalOddity> physicalOddities;
    std::vector<PsychologicalOddity> psychologicalOddities;
    std::optional<NaturalEnvironment> naturalEnvironment; // none for a human colony
    std::optional<Terrain> preferredTerrain;              // land, underground and air dwellers
};

enum class TechLevelNote : std::uint8_t {
    Anomalous,
    RetardedInScience,
    RetardedInArt,
    Primitive,
    Developing,
    SlightlyRetarded,
    Modern,
    SlightlyAdvanced,
    AdvancedInArt,
    AdvancedInScience,
};

// The art or science in which a tech level lags or leads.
enum class TechField : std::uint8_t {
    GamesAndDiversions,
    SocialScienceOrHistory,
    Mathematics,
    VisualArts,
    FinanceAndCommerce,
    PerformingArts,
    Music,
    OtherArts,
    BiologyAndMedicine,
    Weaponry,
    SublightSpaceTravel,
    PowerGeneration,
    CommunicationsOrSensors,
    ComputersOrRobotics,
    AirOrSurfaceTransportation,
    FtlTravel,
};

struct TechLevel {
    int level = 0;
    TechLevelNote note = TechLevelNote::Modern;
    std::optional<TechField> field;
};

enum class GovernmentKind : std::uint8_t { Diffuse, Factionalized, Coalition, WorldGovernment };

enum class GovernmentType : std::uint8_t {
    Anarchy,
    ClanTribal,
    Caste,
    Feudal,
    Theocracy,
    Dictatorship,
    RepresentativeDemocracy,
    AthenianDemocracy,
    CorporateState,
    Technocracy,
};

enum class SpecialCondition : std::uint8_t {
    Subjugated,
    SlaveState,
    Sanctuary,
    MilitaryGovernment,
    Socialist,
    Bureaucracy,
    Colony,
    Oligarchy,
    RestrictedHazardous,
    Meritocracy,
    RestrictedEmbargoed,
    Patriarchy,
    Matriarchy,
    Utopia,
    Cybercracy,
};

enum class StarportClass : std::uint8_t { V, IV, III, II, I, None };

enum class InstallationKind : std::uint8_t {
    AlienEnclave,
    BlackMarket,
    ColonialOffice,
    CorporateHeadquarters,
    CriminalBase,
    EspionageFacility,
    GovernmentResearchStation,
    MercenaryBase,
    NaturePreserve,
    NavalBase,
    PatrolBase,
    PirateBase,
    PrivateResearchCenter,
    RebelOrTerroristBase,
    RefugeeCamp,
    ReligiousCenter,
    SpecialJusticeGroupOffice,
    SurveyBase,
    University,
};

enum class EspionageKind : std::uint8_t { Civilian, FriendlyMilitary, HostileMilitary };

struct Installation {
    InstallationKind kind = InstallationKind::AlienEnclave;
    std::optional<int> populationRating;
    std::optional<EspionageKind> espionage;
    std::optional<bool> secret; // research stations: secret; Special Justice Group: covert
};

enum class Production : std::uint8_t { Mining, Agricultural, Industrial, Service, Government };
inline constexpr std::size_t productionCount = 5;

struct Natives {
    std::vector<Race> races; // more than one: races living in symbiosis
    int populationRating = 0;
    TechLevel techLevel;
    GovernmentKind government = GovernmentKind::Diffuse;
    std::optional<int> majorGovernments;         // factionalized and coalition worlds
    std::optional<GovernmentType> governmentType; // world governments
    std::vector<SpecialCondition> specialConditions;
    int controlRating = 0;
    StarportClass starport = StarportClass::None;
    std::vector<Installation> installations;
    std::array<int, productionCount> production {}; // how often each type was rolled
};

// ---- Worlds -------------------------------------------------------------

struct World {
    int diameterMiles = 0;
    double density = 0;
    double gravity = 0; // G
    int axialTilt = 0;  // degrees
    MoonCounts moons {};
    double dayHours = 0;
    double yearLength = 0; // Earth years
    double localDays = 0;
    Atmosphere atmosphere;
    std::optional<Climate> climate;           // worlds with air
    std::optional<BiosphereLevel> biosphere;  // worlds that passed the life gate
    std::optional<Natives> natives;           // intelligent worlds
    std::optional<Terrain> terrain;           // worlds with air
    std::optional<int> surfaceWaterPercent;   // worlds with air
    std::optional<int> humidityPercent;       // worlds with air
    std::array<Abundance, mineralCount> minerals {};
    Abundance organics = Abundance::AlmostEntirelyAbsent;
};

struct Orbit {
    int planetNumber = 0; // asteroid belts are not numbered: 0
    double distanceAu = 0;
    BodyType type = BodyType::Terrestrial;
    std::optional<GiantSize> gasGiantSize; // the size a gas giant's type line names
    std::vector<SpecialFeature> specialFeatures;
    MoonCounts moons {};          // a giant's moons
    std::optional<World> world;   // a terrestrial world, or a giant's habitable moon
    bool habitableMoon = false;

    bool isGiant() const
    {
        return type == BodyType::BrownDwarf || type == BodyType::GasGiant || type == BodyType::LargeGasGiant;
    }
};

struct Star {
    int number = 0; // 0 when it is the system's only star
    bool whiteDwarf = false;
    LuminosityClass luminosityClass = LuminosityClass::V;
    SpectralClass spectralClass = SpectralClass::G;
    double stellarMass = 0; // solar masses
    OortCloud oortCloud = OortCloud::Normal;
    std::vector<Orbit> orbits;
};

enum class PhenomenonKind : std::uint8_t {
    SentientWorld,
    ArtificialWorldTl14,
    ArtificialWorldTl13,
    DoublePlanet,
    EllipticalOrbitWorld,
    CapturedWorlds,
    DeadWorlds,
    UnusuallyShapedWorld,
    EccentricStar,
    InclinedOrbitWorld,
    RetrogradeRevolutionWorld,
    DyingWorld,
    BinaryPlanet,
    Ringworld,
    Rosette,
    Godstar,
};

// A system's phenomenon heading; a science-fantasy phenomenon that the run
// left out shows the heading with no phenomenon.
struct Phenomenon {
    std::optional<PhenomenonKind> kind; // none: suppressed
};

struct StarSystem {
    std::vector<Star> stars;
    std::optional<Phenomenon> phenomenon;
};

// ---- Cells and runs -----------------------------------------------------

struct Coordinates {
    int x = 0;
    int y = 0;
    int z = 0;
};

struct Cell {
    long firstLine = 0; // line number of the coordinates line
    Coordinates at;
    std::variant<StarSystem, UnusualObject> content;

    const StarSystem* system() const { return std::get_if<StarSystem>(&content); }
    const UnusualObject* unusualObject() const { return std::get_if<UnusualObject>(&content); }
};

struct RunHeader {
    int number = 0;    // 1 for the report's first run
    long firstLine = 0; // line number of the opening "-----"
    // The title and the date as written; empty, and no moment, for a run
    // that broke off inside its header.
    std::string program;
    std::string generatedOn;
    std::optional<LocalDateTime> generatedAt;
};

struct RunEnd {
    int number = 0;
    long closingLine = 0; // line number of the closing "-----", or of the last line of an incomplete run
    int cellCount = 0;
    // False for a run that breaks off without its closing "-----" (the
    // program writing it was killed or the machine lost power): its cells
    // read whole before the break are handed over, a cell cut off is not.
    bool complete = true;
};

// Receives a report as the reader gets through it: each run's header, its
// occupied cells one by one, its end. Nothing handed over outlives the call.
class ReportConsumer {
public:
    virtual ~ReportConsumer() = default;
    virtual void runBegins(const RunHeader&) { }
    virtual void cellRead(const Cell&) { }
    virtual void runEnds(const RunEnd&) { }
};

} // namespace orvandel::reader
