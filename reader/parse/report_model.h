#pragma once

// What a report says, cell by cell: the model the reader fills and the JSON
// export, the sector map and the summary read. Every line of a report has its
// place here; linesOf (tests/reader/model_lines.h) counts them back.

#include "core/date_time_text.h"
#include "core/records.h"
#include "core/sector_limits.h"
#include "words/facilities.h"
#include "words/natives.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orvandel::reader {

// ---- Unusual stellar objects -------------------------------------------

struct UnusualObject {
    UnusualObjectKind kind = UnusualObjectKind::NeutronStar;
    bool veryUnusual = false;
    std::optional<int> monthsBetweenBursts;
    std::optional<double> diameterParsecs;
    std::optional<int> protostars;
};

// ---- Stars and their orbits ---------------------------------------------

// Moon counts by kind; a world has only the first four kinds.
using MoonCounts = std::array<int, moonKindCount>;

// ---- World environment --------------------------------------------------

struct GasShare {
    Gas gas = Gas::Nitrogen;
    std::optional<int> percent; // absent when it is the atmosphere's only gas
};

struct Atmosphere {
    AtmospherePressure pressure = AtmospherePressure::None;
    std::optional<AtmosphereComposition> composition; // none for a world without air
    std::vector<GasShare> gases;                      // Exotic and Corrosive only
};

// ---- Natives -----------------------------------------------------------

struct Race {
    std::optional<BodyPlan> bodyPlan; // none when the race's last roll was 17 or more
    std::vector<PhysicalOddity> physicalOddities;
    std::vector<PsychologicalOddity> psychologicalOddities;
    std::optional<NaturalEnvironment> naturalEnvironment; // none for a human colony
    std::optional<Terrain> preferredTerrain;              // land, underground and air dwellers
};

struct TechLevel {
    int level = 0;
    TechLevelNote note = TechLevelNote::Modern;
    std::optional<TechField> field;
};

struct Installation {
    InstallationKind kind = InstallationKind::AlienEnclave;
    std::optional<int> populationRating;
    std::optional<EspionageKind> espionage;
    std::optional<bool> secret; // research stations: secret; Special Justice Group: covert
};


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
    PlanetType type = PlanetType::Terrestrial; // never Empty nor BareTerrestrial
    std::optional<GiantSize> gasGiantSize; // the size a gas giant's type line names
    std::vector<SpecialFeature> specialFeatures;
    MoonCounts moons {};          // a giant's moons
    std::optional<World> world;   // a terrestrial world, or a giant's habitable moon
    bool habitableMoon = false;

    bool isGiant() const { return orvandel::isGiant(type); }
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

    friend auto operator<=>(const Coordinates&, const Coordinates&) = default;
};

struct Cell {
    long firstLine = 0; // line number of the coordinates line
    Coordinates at;
    std::variant<StarSystem, UnusualObject> content;
    // The name the reader gives the cell, unique in its run
    // (system_names.h); no line of the report holds it.
    std::string name;

    const StarSystem* system() const { return std::get_if<StarSystem>(&content); }
    const UnusualObject* unusualObject() const { return std::get_if<UnusualObject>(&content); }
};

struct RunHeader {
    int number = 0;    // 1 for the report's first run
    long firstLine = 0; // line number of the run's opening boundary line
    // The title and the date as written; empty, and no moment, for a run
    // that broke off inside its header.
    std::string program;
    std::string generatedOn;
    std::optional<LocalDateTime> generatedAt;
};

struct RunEnd {
    int number = 0;
    long closingLine = 0; // line number of the run's closing boundary line, or of an incomplete run's last line
    int cellCount = 0;
    // False for a run that breaks off without its closing line (the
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
