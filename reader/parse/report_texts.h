#pragma once

// The report's line grammar: which line texts and which kinds of words make
// up each kind of line, with the range of each number and what the line
// means. The texts themselves are the vocabulary's (words/). The reader
// (report_reader.cpp) walks a report with these shapes; a line that matches
// none of the shapes allowed where it stands is not understood.

#include "reader/parse/report_model.h"
#include "reader/parse/report_numbers.h"
#include "words/line_texts.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace orvandel::reader::texts {

// A line made of a fixed beginning, a number and a fixed end.
struct NumberLine {
    std::string_view prefix;
    NumberForm form;
    std::string_view suffix;
    double min; // the values the generator can write
    double max;
    std::string_view what; // for error messages: what was expected
};

// A line made of a fixed beginning and one word of a kind.
template <typename Value>
struct ChoiceLine {
    std::string_view prefix;
    std::span<const Word<Value>> words;
    std::string_view what;
};

// ---- Unusual stellar objects --------------------------------------------

enum class ObjectDetail : unsigned char { MonthsBetweenBursts, DiameterParsecs, Protostars };

struct ObjectDetailLine {
    ObjectDetail detail;
    NumberLine line;
};

inline constexpr ObjectDetailLine burstsLine { ObjectDetail::MonthsBetweenBursts,
    { lines::burstsIndent, NumberForm::Integer, lines::monthsBetweenBursts, 2, 12, "the months between bursts" } };
inline constexpr ObjectDetailLine smallNebulaDiameterLine { ObjectDetail::DiameterParsecs,
    { lines::nebulaDiameter, NumberForm::Integer, lines::parsecs, 1, 6, "the nebula's diameter" } };
inline constexpr ObjectDetailLine protostarNebulaDiameterLine = smallNebulaDiameterLine;
inline constexpr ObjectDetailLine largeNebulaDiameterLine { ObjectDetail::DiameterParsecs,
    { lines::nebulaDiameter, NumberForm::Integer, lines::parsecs, 3, 18, "the nebula's diameter" } };
inline constexpr ObjectDetailLine hugeNebulaDiameterLine { ObjectDetail::DiameterParsecs,
    { lines::nebulaDiameter, NumberForm::Integer, lines::parsecs, 6, 36, "the nebula's diameter" } };
inline constexpr ObjectDetailLine planetaryNebulaDiameterLine { ObjectDetail::DiameterParsecs,
    { lines::planetaryNebulaDiameter, NumberForm::General, lines::parsecs, 0.1, 0.6,
      "the planetary nebula's diameter" } };
inline constexpr ObjectDetailLine protostarsLine { ObjectDetail::Protostars,
    { lines::protostars, NumberForm::Integer, "", 1, 6, "the number of protostars" } };

// The detail lines that follow an object's line, in order.
struct ObjectDetails {
    UnusualObjectKind kind;
    std::array<const ObjectDetailLine*, 2> details {};
};

inline constexpr auto objectDetails = std::to_array<ObjectDetails>({
    { UnusualObjectKind::SsCygniVariable, { &burstsLine } },
    { UnusualObjectKind::SmallDarkNebula, { &smallNebulaDiameterLine } },
    { UnusualObjectKind::PlanetaryNebula, { &planetaryNebulaDiameterLine } },
    { UnusualObjectKind::ProtostarNebula, { &protostarNebulaDiameterLine, &protostarsLine } },
    { UnusualObjectKind::LargeDarkNebula, { &largeNebulaDiameterLine } },
    { UnusualObjectKind::HugeDarkNebula, { &hugeNebulaDiameterLine } },
});

// ---- Stars --------------------------------------------------------------

inline constexpr NumberLine stellarMassLine { lines::stellarMass, NumberForm::General, "", 0.2, 70, "the star's mass" };
inline constexpr ChoiceLine<OortCloud> oortCloudLine { lines::oortCloud, oortCloudWords, "the star's Oort cloud" };

// ---- Orbits and giants ----------------------------------------------------

inline constexpr NumberLine planetNumberLine { lines::planetNumber, NumberForm::Integer, "", 1, 21,
    "a planet's number" };
inline constexpr NumberLine distanceLine { lines::distance, NumberForm::Grouped1, lines::astronomicalUnits, 0, 1e7,
    "the distance from the star" };
inline constexpr std::string_view planetTypeWhat = "the planet's type";
// The planet types a numbered planet's type line names on its own; a gas
// giant's line goes on with its size.
inline constexpr std::array<PlanetType, 5> typesOfWholeLines {
    PlanetType::Greenhouse, PlanetType::HotRockball, PlanetType::BrownDwarf, PlanetType::Terrestrial,
    PlanetType::LargeGasGiant,
};
inline constexpr ChoiceLine<SpecialFeature> specialFeatureLine { lines::specialFeature, specialFeatureWords,
    "a special feature" };

// Counts of zero or less are not written; doubled counts can grow large.
inline constexpr NumberLine moonCount { "", NumberForm::Integer, "", 1, 32767, "a moon count" };

// ---- World physical data --------------------------------------------------

inline constexpr NumberLine diameterLine { lines::diameter, NumberForm::Grouped0, lines::miles, 2000, 12000,
    "the world's diameter" };
inline constexpr NumberLine densityLine { lines::density, NumberForm::Grouped1, lines::fullStop, 1.3, 7.8,
    "the world's density" };
inline constexpr NumberLine gravityLine { lines::gravity, NumberForm::Grouped2, lines::gravities, 0, 10,
    "the world's gravity" };
inline constexpr NumberLine axialTiltLine { lines::axialTilt, NumberForm::Grouped0, lines::degrees, 0, 90,
    "the world's axial tilt" };
inline constexpr NumberLine dayInDaysLine { lines::dayLength, NumberForm::General, lines::earthDays, 5, 120,
    "the length of the day" };
inline constexpr NumberLine dayInHoursLine { lines::dayLength, NumberForm::Integer, lines::hours, 3, 120,
    "the length of the day" };
inline constexpr double hoursPerDay = 24;
inline constexpr NumberLine yearLine { lines::yearLength, NumberForm::Grouped2, lines::earthYears, 0, 1e12,
    "the length of the year" };
inline constexpr NumberLine localDaysLine { lines::localDaysOpen, NumberForm::Grouped2, lines::localDaysClose, 0,
    1e15, "the local days of the year" };

// ---- Atmosphere, climate, terrain, minerals -------------------------------

inline constexpr ChoiceLine<AtmospherePressure> pressureLine { lines::pressure, pressureWords,
    "the atmosphere's pressure" };
inline constexpr ChoiceLine<AtmosphereComposition> compositionLine { lines::composition, compositionWords,
    "the atmosphere's composition" };
inline constexpr NumberLine gasShare { lines::gasShare, NumberForm::Integer, lines::percent, 10, 90,
    "the gas's share" };
inline constexpr ChoiceLine<Climate> climateLine { lines::climate, climateWords, "the climate" };
inline constexpr ChoiceLine<BiosphereLevel> biosphereLine { lines::biosphere, biosphereWords, "the biosphere" };
inline constexpr ChoiceLine<Terrain> primaryTerrainLine { lines::primaryTerrain, terrainWords,
    "the primary terrain" };
inline constexpr NumberLine surfaceWaterLine { lines::surfaceWater, NumberForm::Integer, lines::percent, 0, 100,
    "the surface water" };
inline constexpr NumberLine humidityLine { lines::humidity, NumberForm::Integer, lines::percent, 20, 99,
    "the humidity" };
inline constexpr int rainHumidity = 100;

// For error messages, by mineral.
inline constexpr std::array<std::string_view, mineralCount> mineralWhat {
    "the gemstones' abundance", "the rare minerals' abundance", "the radioactives' abundance",
    "the heavy metals' abundance", "the industrial metals' abundance", "the light metals' abundance",
};
inline constexpr ChoiceLine<Abundance> organicsLine { lines::organics, abundanceWords, "the organics' abundance" };

// ---- Natives --------------------------------------------------------------

inline constexpr NumberLine numberedRaceHeading { lines::numberedNativeIntelligence, NumberForm::Integer, "", 1, 255,
    "a numbered native race" };
inline constexpr ChoiceLine<BodyPlan> bodyPlanLine { lines::bodyPlanIndent, bodyPlanWords, "the race's body plan" };
inline constexpr ChoiceLine<PhysicalOddity> physicalOddityLine { lines::physicalOddity, physicalOddityWords,
    "a physical oddity" };
inline constexpr ChoiceLine<PsychologicalOddity> psychologicalOddityLine { lines::psychologicalOddity,
    psychologicalOddityWords, "a psychological oddity" };
inline constexpr ChoiceLine<NaturalEnvironment> naturalEnvironmentLine { lines::naturalEnvironment,
    naturalEnvironmentWords, "the race's natural environment" };
inline constexpr ChoiceLine<Terrain> preferredTerrainLine { lines::preferredTerrain, terrainWords,
    "the race's preferred terrain" };

inline constexpr NumberLine populationLine { lines::population, NumberForm::Integer, "", 0, 10,
    "the population rating" };

// The number of major governments that completes a factionalized or a
// coalition world's line.
inline constexpr NumberLine factionCount { "", NumberForm::Integer, lines::majorGovernments, 3, 18,
    "the number of major governments" };
inline constexpr NumberLine coalitionCount { "", NumberForm::Integer, lines::majorGovernments, 1, 6,
    "the number of major governments" };

inline constexpr ChoiceLine<SpecialCondition> specialConditionLine { lines::specialCondition, specialConditionWords,
    "a special condition" };
inline constexpr NumberLine controlRatingLine { lines::controlRating, NumberForm::Integer, "", 1, 6,
    "the control rating" };
inline constexpr ChoiceLine<StarportClass> starportLine { lines::starport, starportClassWords, "the starport" };

// The rating after an installation whose line carries one (detailAfter).
inline constexpr NumberLine installationPopulation { lines::siteRating, NumberForm::Integer, "", 0, 5,
    "the installation's population rating" };

// ---- System phenomena -----------------------------------------------------

inline constexpr ChoiceLine<PhenomenonKind> phenomenonLine { lines::phenomenonIndent, phenomenonWords,
    "the system's phenomenon" };

} // namespace orvandel::reader::texts
