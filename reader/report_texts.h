/*
 * Pairs the literal texts of a report with enum values and number ranges, all as compile-time
 * constants without mutable state. Three shapes cover many lines: a number between fixed texts, a
 * fixed beginning plus one choice, and a whole line that is itself the choice. Other lines are
 * pieced together from fragments, so blanks at either end of a literal are part of the grammar.
 * Line records and object rows point into tables declared earlier at namespace scope, which gives
 * those tables the static lifetime the pointers need. lookUp is the one function and compares
 * whole texts exactly, while texts used as beginnings depend on row order where one starts
 * another.
 */
#pragma once

// The report's line grammar as data: the literal texts of every kind of line,
// with what each one means. The reader (report_reader.cpp) walks a report
// with these tables; a line that matches none of the texts allowed where it
// stands is not understood.

#include "reader/report_model.h"
#include "reader/report_numbers.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace orvandel::reader::texts {

// One text of a vocabulary and what it stands for.
template <typename Value>
struct Phrase {
    // Views a string literal, so it stays valid for the whole program and copying a row copies no
    // characters.
    std::string_view text;
    Value value;
};

// Scans the rows in order and returns the value of the first one equal to the text, so a second
// row with the same text would never be found. The caller must first cut off prefix and line
// ending, because case, blanks and the final full stop all count. Value can be deduced from a span
// such as ChoiceLine::phrases, but not from one of the std::array tables, where it has to be
// named: lookUp<OortCloud>(oortClouds, text).
template <typename Value>
std::optional<Value> lookUp(std::span<const Phrase<Value>> phrases, std::string_view text)
{
    for (const Phrase<Value>& phrase : phrases)
        if (phrase.text == text)
            return phrase.value;
    // An empty result is distinct from a found value that happens to be called None: "None." in
    // the pressure table yields AtmospherePressure::None, while an unknown text yields nullopt.
    return std::nullopt;
}

// A line made of a fixed beginning, a number and a fixed end.
struct NumberLine {
    // Includes the indentation, which is what separates an object's " Diameter: " from a world's "
    // Diameter: ".
    std::string_view prefix;
    // Selects how the digits are written; the notations are defined in report_numbers.h.
    NumberForm form;
    // When empty, the number is the last thing in the text this record describes. When it starts
    // with a full stop, as for the density, that stop belongs to the suffix and not to the number.
    std::string_view suffix;
    // Both ends are legal values: humidity stops at 99 because 100 has a line of its own.
    double min; // the values the generator can write
    double max;
    std::string_view what; // for error messages: what was expected
};

// A line made of a fixed beginning and one text of a vocabulary.
template <typename Value>
struct ChoiceLine {
    // Ends exactly where the vocabulary text starts, its trailing blank included, so the remainder
    // can go to lookUp unchanged.
    std::string_view prefix;
    // Refers to a table without owning it. Several lines may share one table, as the two terrain
    // lines and the mineral lines do.
    std::span<const Phrase<Value>> phrases;
    std::string_view what;
};

// A line that is one text of a vocabulary as a whole.
template <typename Value>
struct WholeLine {
    // The texts carry their own indentation, because there is no prefix to hold it.
    std::span<const Phrase<Value>> phrases;
    std::string_view what;
};

// ---- Runs and cells -------------------------------------------------------

inline constexpr std::string_view runBoundary = "-----";
// One fixed text with no variable part, so a changed character here makes the title line of
// existing reports unrecognisable.
inline constexpr std::string_view programTitle = "Tolvane: Orvandel";
// The tables hold no pattern for what follows this prefix, so nothing here restricts how the date
// is written.
inline constexpr std::string_view generatedOnPrefix = "Generated on: ";
inline constexpr std::string_view coordinatesPrefix = "Coordinates: ";
inline constexpr char coordinateSeparator = ',';
inline constexpr std::string_view starSystemLine = "Star System:";
inline constexpr std::string_view cellEnd = "";

// ---- Unusual stellar objects --------------------------------------------

inline constexpr std::string_view unusualObjectPrefix = "Unusual Stellar Object: ";
// Unlike the ordinary object, whose text follows its prefix on the same line, this heading stands
// alone and the object comes on the next line: the heading, then " Pulsar.".
inline constexpr std::string_view veryUnusualObjectLine = "Very Unusual Stellar Object:";
// The very unusual object's own line continues a fragment of one blank.
inline constexpr std::string_view veryUnusualObjectPrefix = " ";

// Says which figure a detail line carries, so code walking ObjectRow::details can tell a diameter
// from a count without comparing texts.
enum class ObjectDetail : unsigned char { MonthsBetweenBursts, DiameterParsecs, Protostars };

// Ties a number line to the figure it fills. Instances are named constants rather than temporaries
// because the object rows store their addresses.
struct ObjectDetailLine {
    ObjectDetail detail;
    NumberLine line;
};

// The prefix is one blank, so the suffix is what identifies the line: " 7 months between bursts."
// gives 7.
inline constexpr ObjectDetailLine burstsLine {
    ObjectDetail::MonthsBetweenBursts,
    { " ", NumberForm::Integer, " months between bursts.", 2, 12, "the months between bursts" }
};
// The three dark nebula sizes write the same words and differ in range alone, so the object read
// before decides which record applies. " Diameter: 20 parsecs." fits the huge nebula's 6 to 36 but
// neither the large one's 3 to 18 nor this 1 to 6.
inline constexpr ObjectDetailLine smallNebulaDiameterLine {
    ObjectDetail::DiameterParsecs, { " Diameter: ", NumberForm::Integer, " parsecs.", 1, 6, "the nebula's diameter" }
};
// A copy with its own address, so the protostar nebula takes over any change made to the small
// nebula's text or range.
inline constexpr ObjectDetailLine protostarNebulaDiameterLine = smallNebulaDiameterLine;
// The range has three times the limits of the small nebula's, with identical wording around the
// number.
inline constexpr ObjectDetailLine largeNebulaDiameterLine {
    ObjectDetail::DiameterParsecs, { " Diameter: ", NumberForm::Integer, " parsecs.", 3, 18, "the nebula's diameter" }
};
// The range has six times the limits of the small nebula's, and overlaps the large one's from 6 to
// 18, so the value cannot tell the two apart.
inline constexpr ObjectDetailLine hugeNebulaDiameterLine {
    ObjectDetail::DiameterParsecs, { " Diameter: ", NumberForm::Integer, " parsecs.", 6, 36, "the nebula's diameter" }
};
// The planetary nebula's diameter has no blank after its colon.
inline constexpr ObjectDetailLine planetaryNebulaDiameterLine { ObjectDetail::DiameterParsecs,
    { " Diameter:", NumberForm::General, " parsecs.", 0.1, 0.6, "the planetary nebula's diameter" } };
// Nothing follows the number, so the count reaches to the end of the line, as in " Number of
// Protostars: 4".
inline constexpr ObjectDetailLine protostarsLine {
    ObjectDetail::Protostars, { " Number of Protostars: ", NumberForm::Integer, "", 1, 6, "the number of protostars" }
};

// An object's text and the detail lines that follow it, in order.
struct ObjectRow {
    // The object's text without the heading or the leading blank, which differ between the two
    // object tables.
    std::string_view text;
    UnusualObjectKind kind;
    // Unused places are null and come last, so a walk can stop at the first null pointer. The size
    // of two is set by the protostar nebula, which has a diameter line and then a protostar line;
    // an object with a third detail needs a larger array.
    std::array<const ObjectDetailLine*, 2> details {};
};

// Objects that follow unusualObjectPrefix on its own line. The rows without a details list have
// null pointers there, so no further line belongs to them; the variable star and the small dark
// nebula have one each.
inline constexpr auto unusualObjects = std::to_array<ObjectRow>({
    { "Neutron star.", UnusualObjectKind::NeutronStar },
    { "Black dwarf (no planets.)", UnusualObjectKind::BlackDwarfWithoutPlanets },
    { "X-ray star.", UnusualObjectKind::XRayStar },
    { "Brown dwarf, with planet-size moon(s).", UnusualObjectKind::BrownDwarfWithMoons },
    { "Lost planet (gas giant).", UnusualObjectKind::LostGasGiant },
    { "Lost planet (terrestrial).", UnusualObjectKind::LostTerrestrialPlanet },
    { "Flare star (red M-type).", UnusualObjectKind::FlareStar },
    { "SS Cygni catastrophic variable.", UnusualObjectKind::SsCygniVariable, { &burstsLine } },
    { "Center of nova shell.", UnusualObjectKind::NovaShellCenter },
    { "Center of small dark nebula.", UnusualObjectKind::SmallDarkNebula, { &smallNebulaDiameterLine } },
});

// Objects that follow the separate heading, each after one blank. Keeping them apart from the
// ordinary objects means "Pulsar." is accepted after the very unusual heading but not after the
// ordinary prefix. The order of the two pointers in the protostar row is the order of its lines:
// first the diameter, then the number of protostars.
inline constexpr auto veryUnusualObjects = std::to_array<ObjectRow>({
    { "Antimatter system.", UnusualObjectKind::AntimatterSystem },
    { "Planetary nebula.", UnusualObjectKind::PlanetaryNebula, { &planetaryNebulaDiameterLine } },
    { "Pulsar.", UnusualObjectKind::Pulsar },
    { "Center of dark nebula with T Tauri protostars condensing.", UnusualObjectKind::ProtostarNebula,
      { &protostarNebulaDiameterLine, &protostarsLine } },
    { "Black dwarf, with planets.", UnusualObjectKind::BlackDwarfWithPlanets },
    { "Center of large dark nebula.", UnusualObjectKind::LargeDarkNebula, { &largeNebulaDiameterLine } },
    { "Black hole of average stellar mass.", UnusualObjectKind::BlackHole },
    { "Nova.", UnusualObjectKind::Nova },
    { "Black hole of 10 times average stellar mass.", UnusualObjectKind::MassiveBlackHole },
    { "X-ray burster.", UnusualObjectKind::XRayBurster },
    { "Natural wormhole to /somewhere/.", UnusualObjectKind::Wormhole },
    { "Star enclosed by Dyson sphere. Star will be type F through M.", UnusualObjectKind::DysonSphere },
    { "Center of huge dark nebula.", UnusualObjectKind::HugeDarkNebula, { &hugeNebulaDiameterLine } },
    { "Neutron star/pulsar surrounded by supernova remnant.", UnusualObjectKind::SupernovaRemnant },
});

// ---- Stars --------------------------------------------------------------

// The first line of a star: " Star #2: " in a multiple system, " " for a
// lone star, then the classification.
inline constexpr std::string_view numberedStarPrefix = " Star #";
// Stands between the star's number and its classification. The number has no NumberLine here, so
// this table sets no range for it.
inline constexpr std::string_view numberedStarSeparator = ": ";
// Also the first character of numberedStarPrefix, so " Star #2: " satisfies this prefix too. The
// numbered form has to be ruled out before a line is taken for a lone star.
inline constexpr std::string_view loneStarPrefix = " ";
// Ends in a blank after the colon because the class the star had before follows on the same line;
// it is an addition to the classification, not a replacement for it.
inline constexpr std::string_view whiteDwarfFragment = "White dwarf (Class D). Previously was: ";

// Each text keeps its trailing blank because the spectral class comes straight after it, as in
// "Main-sequence star (Class V). G (Yellow).". These are therefore matched as beginnings, and
// removing the blank would leave it in front of the spectral text, which would then not be found.
inline constexpr auto luminosityClasses = std::to_array<Phrase<LuminosityClass>>({
    { "Subdwarf star (Class VI). ", LuminosityClass::VI },
    { "Main-sequence star (Class V). ", LuminosityClass::V },
    { "Class Ia supergiant. ", LuminosityClass::Ia },
    { "Class Ib supergiant. ", LuminosityClass::Ib },
    { "Class II large giant. ", LuminosityClass::II },
    { "Class III giant. ", LuminosityClass::III },
    { "Class IV subgiant. ", LuminosityClass::IV },
});

// The last part of the classification. With the luminosity text cut off, the remainder must equal
// one of these rows completely.
inline constexpr auto spectralClasses = std::to_array<Phrase<SpectralClass>>({
    { "O (Blue).", SpectralClass::O },
    { "B (Blue-white).", SpectralClass::B },
    { "A (White).", SpectralClass::A },
    { "F (Yellow-white).", SpectralClass::F },
    { "G (Yellow).", SpectralClass::G },
    { "K (Orange).", SpectralClass::K },
    { "M (Red).", SpectralClass::M },
});

// The General form is needed for fractions, since the range starts at 0.2.
inline constexpr NumberLine stellarMassLine { "  Stellar Mass: ", NumberForm::General, "", 0.2, 70, "the star's mass" };

// An absent cloud is written out as "None.", so a missing line is not the same as OortCloud::None.
inline constexpr auto oortClouds = std::to_array<Phrase<OortCloud>>({
    { "Normal.", OortCloud::Normal },
    { "Sparse.", OortCloud::Sparse },
    { "None.", OortCloud::None },
});
inline constexpr ChoiceLine<OortCloud> oortCloudLine { "  Oort Cloud: ", oortClouds, "the star's Oort cloud" };

// ---- Orbits and giants ----------------------------------------------------

inline constexpr NumberLine planetNumberLine { "  Planet #", NumberForm::Integer, "", 1, 21, "a planet's number" };
inline constexpr std::string_view asteroidBeltLine = "  Asteroid belt.";
inline constexpr NumberLine distanceLine {
    "   Distance from star: ", NumberForm::Grouped1, " AU.", 0, 1e7, "the distance from the star"
};

// Whole lines with their three blanks. The plain gas giant is not among them, because its line
// goes on with a size; a line that fails here can still be a gasGiantLine.
inline constexpr auto bodyTypes = std::to_array<Phrase<BodyType>>({
    { "   Greenhouse world.", BodyType::Greenhouse },
    { "   Hot rockball world.", BodyType::HotRockball },
    { "   Brown dwarf.", BodyType::BrownDwarf },
    { "   Terrestrial-type world.", BodyType::Terrestrial },
    { "   Large gas giant.", BodyType::LargeGasGiant },
});
// Shares its error wording with gasGiantLine, since either one can supply the planet's type.
inline constexpr WholeLine<BodyType> bodyTypeLine { bodyTypes, "the planet's type" };

// A gas giant's type line is completed by its size.
inline constexpr auto gasGiantSizes = std::to_array<Phrase<GiantSize>>({
    { "Brown Dwarf.", GiantSize::BrownDwarf },
    { "Size: Small.", GiantSize::Small },
    { "Size: Medium.", GiantSize::Medium },
    { "Size: Large.", GiantSize::Large },
});
// "   Gas giant. Brown Dwarf." yields GiantSize::BrownDwarf, whereas "   Brown dwarf." is a body
// type of its own. The capital D matters, because the comparison is case-sensitive.
inline constexpr ChoiceLine<GiantSize> gasGiantLine { "   Gas giant. ", gasGiantSizes, "the planet's type" };

// Compared as a whole, so the commas, semicolon and apostrophes inside a text are ordinary
// characters and not separators.
inline constexpr auto specialFeatures = std::to_array<Phrase<SpecialFeature>>({
    { "One moon has a retrograde or inclined orbit.", SpecialFeature::InclinedMoonOrbit },
    { "Spectacular ring, like Saturn's.", SpecialFeature::SpectacularRing },
    { "'Asteroid belt' of small moons and moonlets.", SpecialFeature::MoonBelt },
    { "'Oort belt' of cometary slushballs.", SpecialFeature::OortBelt },
    { "Produces enough heat to warm its moons; has at least one large or giant moon of habitable temperature.",
      SpecialFeature::WarmsItsMoons },
    { "Faint ring, like Uranus'.", SpecialFeature::FaintRing },
});
// Its four leading blanks equal moonPrefix, so that prefix alone does not identify a moon line; a
// number has to follow the blanks there.
inline constexpr ChoiceLine<SpecialFeature> specialFeatureLine {
    "    Special Feature: ", specialFeatures, "a special feature"
};

// Moon lines, "    " + count + text, in this order; a world has the first four.
inline constexpr std::string_view moonPrefix = "    ";
// Each text starts with the blank after the count, so "    3 Small Moons." splits into moonPrefix,
// 3 and " Small Moons.". Position has meaning as well: the rule that a world has the first four
// kinds rests on giant moons and small gas giants staying last.
inline constexpr auto moonTexts = std::to_array<Phrase<MoonKind>>({
    { " Moonlets.", MoonKind::Moonlets },
    { " Small Moons.", MoonKind::SmallMoons },
    { " Medium Moons.", MoonKind::MediumMoons },
    { " Large Moons.", MoonKind::LargeMoons },
    { " Giant Moons.", MoonKind::GiantMoons },
    { " Small Gas Giants.", MoonKind::SmallGasGiants },
});

// Counts of zero or less are not written; doubled counts can grow large.
inline constexpr NumberLine moonCount { "", NumberForm::Integer, "", 1, 32767, "a moon count" };

inline constexpr std::string_view habitableMoonLine = "   Habitable Moon:";

// ---- World physical data --------------------------------------------------

inline constexpr NumberLine diameterLine { "   Diameter: ", NumberForm::Grouped0, " miles.", 2000, 12000,
    "the world's diameter" };
// The value may contain a decimal point, so the suffix has to be taken from the end of the line:
// in "   Density: 5.5." the number is 5.5 and the last full stop is the suffix.
inline constexpr NumberLine densityLine { "   Density: ", NumberForm::Grouped1, ".", 1.3, 7.8, "the world's density" };
inline constexpr NumberLine gravityLine { "   Gravity: ", NumberForm::Grouped2, " Gs.", 0, 10, "the world's gravity" };
inline constexpr NumberLine axialTiltLine { "   Axial Tilt: ", NumberForm::Grouped0, " degrees.", 0, 90,
    "the world's axial tilt" };
// Begins exactly like dayInHoursLine, so the unit at the end decides between them. "   Length of
// Day: 30 hours." does not fit here even though 30 lies in this range.
inline constexpr NumberLine dayInDaysLine {
    "   Length of Day: ", NumberForm::General, " Earth days.", 5, 120, "the length of the day"
};
// The same error wording as for the day in days is enough, since a line that fits neither unit is
// missing the same figure.
inline constexpr NumberLine dayInHoursLine { "   Length of Day: ", NumberForm::Integer, " hours.", 3, 120,
    "the length of the day" };
// Brings both day lines to one unit: the shortest day written in days, 5, is 120 hours, which is
// also the longest one written in hours.
inline constexpr double hoursPerDay = 24;
inline constexpr NumberLine yearLine { "   Length of Year: ", NumberForm::Grouped2, " Earth years.", 0, 1e12,
    "the length of the year" };
// The opening bracket is in the prefix and the closing one in the suffix, so what remains between
// them is the number alone.
inline constexpr NumberLine localDaysLine { "    (", NumberForm::Grouped2, " local days.)", 0, 1e15,
    "the local days of the year" };

// ---- Atmosphere, climate, terrain, minerals -------------------------------

inline constexpr auto pressures = std::to_array<Phrase<AtmospherePressure>>({
    { "None.", AtmospherePressure::None },
    { "Trace.", AtmospherePressure::Trace },
    { "Very Thin.", AtmospherePressure::VeryThin },
    { "Thin.", AtmospherePressure::Thin },
    { "Standard.", AtmospherePressure::Standard },
    { "Dense.", AtmospherePressure::Dense },
    { "Very Dense.", AtmospherePressure::VeryDense },
    { "Superdense.", AtmospherePressure::Superdense },
});
// An airless world still has this line, with "None." as its choice.
inline constexpr ChoiceLine<AtmospherePressure> pressureLine {
    "   Atmosphere Pressure: ", pressures, "the atmosphere's pressure"
};

// Each text is the complete remainder of the composition line; the gases stand on lines of their
// own with a deeper indent.
inline constexpr auto compositions = std::to_array<Phrase<AtmosphereComposition>>({
    { "Exotic.", AtmosphereComposition::Exotic },
    { "Oxygen-Nitrogen.", AtmosphereComposition::OxygenNitrogen },
    { "Polluted.", AtmosphereComposition::Polluted },
    { "Corrosive.", AtmosphereComposition::Corrosive },
});
inline constexpr ChoiceLine<AtmosphereComposition> compositionLine {
    "    Composition: ", compositions, "the atmosphere's composition"
};

// A gas line is the gas alone, or the gas and its share: "; 40%.".
inline constexpr auto gases = std::to_array<Phrase<Gas>>({
    { "     Hydrogen (methane also present)", Gas::Hydrogen },
    { "     Methane (hydrogen also present)", Gas::Methane },
    { "     Carbon oxides", Gas::CarbonOxides },
    { "     Ammonia", Gas::Ammonia },
    { "     Chlorine", Gas::Chlorine },
    { "     Fluorine", Gas::Fluorine },
    { "     High-Oxygen", Gas::HighOxygen },
    { "     Nitrogen Oxides", Gas::NitrogenOxides },
    { "     Sulfur Compounds", Gas::SulfurCompounds },
    { "     Water Vapor", Gas::WaterVapor },
    { "     Nitrogen", Gas::Nitrogen },
});
// Describes the rest of a gas line after the gas's text. "     Methane (hydrogen also present);
// 40%." leaves "; 40%.", which gives 40. The gas has to be matched as a beginning for this, and "
// Nitrogen Oxides" stands before "     Nitrogen" in the table because the shorter text also begins
// the longer one.
inline constexpr NumberLine gasShare { "; ", NumberForm::Integer, "%.", 10, 90, "the gas's share" };

// The Earth-normal text has no final full stop, unlike its neighbours; adding one would stop that
// line from matching.
inline constexpr auto climates = std::to_array<Phrase<Climate>>({
    { "Very Hot, avg 120F.", Climate::VeryHot },
    { "Hot, avg 110F.", Climate::Hot },
    { "Tropical, avg 100F.", Climate::Tropical },
    { "Warm, avg 90F.", Climate::Warm },
    { "Earth-normal, avg 80F", Climate::EarthNormal },
    { "Cool, avg 60F.", Climate::Cool },
    { "Chilly, avg 40F.", Climate::Chilly },
    { "Cold, avg 20F.", Climate::Cold },
    { "Very Cold, avg 0F.", Climate::VeryCold },
    { "Frozen, avg -20F.", Climate::Frozen },
});
// The average temperature is part of the text and is not read as a number, so a climate with
// another figure is an unknown climate.
inline constexpr ChoiceLine<Climate> climateLine { "   Climate: ", climates, "the climate" };

inline constexpr auto biosphereLevels = std::to_array<Phrase<BiosphereLevel>>({
    { "No life.", BiosphereLevel::NoLife },
    { "Proto-organisms.", BiosphereLevel::ProtoOrganisms },
    { "Lower plants.", BiosphereLevel::LowerPlants },
    { "Higher plants.", BiosphereLevel::HigherPlants },
    { "Lower animals (IQ 2-3).", BiosphereLevel::LowerAnimals },
    { "Higher animals (IQ 4-6).", BiosphereLevel::HigherAnimals },
    { "Near-intelligence (IQ 7).", BiosphereLevel::NearIntelligence },
    { "Intelligence (IQ 8+).", BiosphereLevel::Intelligence },
});
// The choice includes the IQ note in brackets, so a level is recognised only together with its
// note.
inline constexpr ChoiceLine<BiosphereLevel> biosphereLine { "   Biosphere: ", biosphereLevels, "the biosphere" };

// One vocabulary for a world's primary terrain and a race's preferred one.
inline constexpr auto terrains = std::to_array<Phrase<Terrain>>({
    { "Desert/Barren.", Terrain::DesertBarren },
    { "Icy/Barren.", Terrain::IcyBarren },
    { "Hilly/Rough.", Terrain::HillyRough },
    { "Mountainous/Volcanic.", Terrain::MountainousVolcanic },
    { "Plains/Steppe.", Terrain::PlainsSteppe },
    { "Forest/Jungle.", Terrain::ForestJungle },
    { "Marsh/Swamp.", Terrain::MarshSwamp },
});
// Differs from preferredTerrainLine in prefix and error wording; a terrain added to the shared
// table becomes legal in both places.
inline constexpr ChoiceLine<Terrain> primaryTerrainLine { "   Primary Terrain Type: ", terrains,
    "the primary terrain" };
// Both limits are written as ordinary numbers, unlike the humidity, where 100 takes a special
// line.
inline constexpr NumberLine surfaceWaterLine { "   Surface Water: ", NumberForm::Integer, "%.", 0, 100,
    "the surface water" };
// Humidity of 100% is written with the rain note.
inline constexpr std::string_view rainLine = "   Humidity: 100%. (It rains all the time.)";
// Cannot match the rain line although both begin alike: the text after the number is longer than
// "%." and 100 is above the maximum. The rain line is therefore compared as a whole.
inline constexpr NumberLine humidityLine { "   Humidity: ", NumberForm::Integer, "%.", 20, 99, "the humidity" };
// The value that rainLine stands for, kept as a constant because that line is matched as one text
// and no number is read from it.
inline constexpr int rainHumidity = 100;

inline constexpr std::string_view mineralHeading = "   Mineral Resources:";
// Serves the minerals and the organics alike. The top level ends in an exclamation mark where the
// others have a full stop.
inline constexpr auto abundances = std::to_array<Phrase<Abundance>>({
    { "Almost entirely absent.", Abundance::AlmostEntirelyAbsent },
    { "Scarce even for local use.", Abundance::Scarce },
    { "Ample for local use.", Abundance::Ample },
    { "Plentiful.", Abundance::Plentiful },
    { "Extremely plentiful!", Abundance::ExtremelyPlentiful },
});
// The six minerals in report order, then the organics.
inline constexpr std::array<ChoiceLine<Abundance>, mineralCount> mineralLines { {
    { "    Gemstones/Industrial Crystals: ", abundances, "the gemstones' abundance" },
    { "    Rare/Special Minerals: ", abundances, "the rare minerals' abundance" },
    { "    Radioactives: ", abundances, "the radioactives' abundance" },
    { "    Heavy Metals: ", abundances, "the heavy metals' abundance" },
    { "    Industrial Metals: ", abundances, "the industrial metals' abundance" },
    { "    Light Metals: ", abundances, "the light metals' abundance" },
} };
// Kept outside mineralLines because that array is sized by mineralCount, which the six minerals
// already fill.
inline constexpr ChoiceLine<Abundance> organicsLine { "    Organics: ", abundances, "the organics' abundance" };

// ---- Natives --------------------------------------------------------------

inline constexpr std::string_view singleRaceHeading = "    Native Intelligence:";
inline constexpr std::string_view symbiosisLine = "    Several races living in a symbiotic relationship...";
// The number ends the heading without a colon, as in "    Native Intelligence #2".
inline constexpr NumberLine numberedRaceHeading {
    "    Native Intelligence #", NumberForm::Integer, "", 1, 255, "a numbered native race"
};

inline constexpr auto bodyPlans = std::to_array<Phrase<BodyPlan>>({
    { "     Human colony (perhaps lost).", BodyPlan::HumanColony },
    { "     Cold-blooded, four limbs.", BodyPlan::ColdBloodedFourLimbs },
    { "     Cold-blooded, six limbs.", BodyPlan::ColdBloodedSixLimbs },
    { "     Warm-blooded, four limbs.", BodyPlan::WarmBloodedFourLimbs },
    { "     Warm-blooded, six limbs.", BodyPlan::WarmBloodedSixLimbs },
    { "     Insect- or crab-like.", BodyPlan::InsectLike },
    { "     Boneless or worm-like.", BodyPlan::WormLike },
    { "     Plant-like.", BodyPlan::PlantLike },
});
// The body plan has no label in front, so the five blanks and the description together are what is
// matched.
inline constexpr WholeLine<BodyPlan> bodyPlanLine { bodyPlans, "the race's body plan" };

// The outpost text contains a semicolon and the sense text a comma; both are matched as part of
// one complete text.
inline constexpr auto physicalOddities = std::to_array<Phrase<PhysicalOddity>>({
    { "Energy eater.", PhysicalOddity::EnergyEater },
    { "Gaseous.", PhysicalOddity::Gaseous },
    { "Shapeless.", PhysicalOddity::Shapeless },
    { "Possess a sense humans don't have, such as radar.", PhysicalOddity::ExtraSense },
    { "This is an outpost; race is not native to the planet and is not adapted to it.", PhysicalOddity::Outpost },
    { "Artificial or mechanical life.", PhysicalOddity::ArtificialLife },
    { "Silicon-based metabolism.", PhysicalOddity::SiliconBased },
});
inline constexpr ChoiceLine<PhysicalOddity> physicalOddityLine {
    "     Physical Oddity: ", physicalOddities, "a physical oddity"
};

// The slashes are characters of the report and must stay. "Dislikes other intelligent life."
// closely resembles the end of the secretly xenophobic text, but comparing whole texts keeps the
// two values apart.
inline constexpr auto psychologicalOddities = std::to_array<Phrase<PsychologicalOddity>>({
    { "Simply incomprehensible to mankind.", PsychologicalOddity::Incomprehensible },
    { "Hive culture (telepathic).", PsychologicalOddity::TelepathicHive },
    { "Hive culture (non-telepathic).", PsychologicalOddity::NonTelepathicHive },
    { "Dislikes other intelligent life.", PsychologicalOddity::DislikesOtherLife },
    { "Extremely short life span.", PsychologicalOddity::ShortLifeSpan },
    { "/Secretly/ xenophobic: dislikes other intelligent life.", PsychologicalOddity::SecretlyXenophobic },
    { "Ignores attempts to communicate.", PsychologicalOddity::IgnoresCommunication },
    { "Secretive; avoids /all/ contact.", PsychologicalOddity::AvoidsAllContact },
    { "Moves/thinks /very/ slowly.", PsychologicalOddity::VerySlow },
});
inline constexpr ChoiceLine<PsychologicalOddity> psychologicalOddityLine {
    "     Psychological Oddity: ", psychologicalOddities, "a psychological oddity"
};

inline constexpr auto naturalEnvironments = std::to_array<Phrase<NaturalEnvironment>>({
    { "Underwater.", NaturalEnvironment::Underwater },
    { "Water (surface).", NaturalEnvironment::WaterSurface },
    { "Land.", NaturalEnvironment::Land },
    { "Underground.", NaturalEnvironment::Underground },
    { "Air.", NaturalEnvironment::Air },
});
inline constexpr ChoiceLine<NaturalEnvironment> naturalEnvironmentLine {
    "     Natural Environment: ", naturalEnvironments, "the race's natural environment"
};
// Indented one blank deeper than the natural environment line, and that blank is part of the
// match.
inline constexpr ChoiceLine<Terrain> preferredTerrainLine {
    "      Preferred Terrain Type: ", terrains, "the race's preferred terrain"
};

// Four blanks and a range up to 10, in contrast to an installation's rating, which follows text on
// the installation's own line and stops at 5.
inline constexpr NumberLine populationLine { "    Population Rating: ", NumberForm::Integer, "", 0, 10,
    "the population rating" };

// The tech-level line: "    Tech Level: ", then the row's opening, the
// level, the row's ending and, for some rows, an art or a science.
inline constexpr std::string_view techLevelPrefix = "    Tech Level: ";
// Selects the vocabulary that completes the line. Both vocabularies yield TechField, so this
// choice is what keeps "FTL travel." from being accepted after an ending that announces an art.
enum class FieldList : unsigned char { None, Arts, Sciences };

// The level lies between opening and ending, so a row fits when both surround the digits. If
// fields is None the ending closes the line; otherwise it ends in a blank and an art or science
// follows.
struct TechLevelRow {
    std::string_view opening;
    std::string_view ending;
    TechLevelNote note;
    FieldList fields;
};

// The anomalous row is the one with an opening; the others are told apart by their endings. "
// Tech Level: 9, but advanced in a science: Weaponry." has the level 9, the ending ", but advanced
// in a science: " and the field Weaponry. "    Tech Level: Anomalous. 3, but they have star
// travel." has its level after the opening instead.
inline constexpr auto techLevelRows = std::to_array<TechLevelRow>({
    { "Anomalous. ", ", but they have star travel.", TechLevelNote::Anomalous, FieldList::None },
    { "", ", but retarded in a science: ", TechLevelNote::RetardedInScience, FieldList::Sciences },
    { "", ", but retarded in an art: ", TechLevelNote::RetardedInArt, FieldList::Arts },
    { "", " (Primitive.)", TechLevelNote::Primitive, FieldList::None },
    { "", " (Developing.)", TechLevelNote::Developing, FieldList::None },
    { "", ", but slightly retarded.", TechLevelNote::SlightlyRetarded, FieldList::None },
    { "", " (Modern.)", TechLevelNote::Modern, FieldList::None },
    { "", " (Slightly advanced.)", TechLevelNote::SlightlyAdvanced, FieldList::None },
    { "", ", but advanced in an art: ", TechLevelNote::AdvancedInArt, FieldList::Arts },
    { "", ", but advanced in a science: ", TechLevelNote::AdvancedInScience, FieldList::Sciences },
});
// Upper limit for the level, kept here because TechLevelRow has no range of its own.
inline constexpr int maxTechLevel = 255;

// Bracketed "(Other arts.)" is a literal choice like the rest and has its full stop inside the
// bracket.
inline constexpr auto arts = std::to_array<Phrase<TechField>>({
    { "Games and diversions.", TechField::GamesAndDiversions },
    { "Social science or history.", TechField::SocialScienceOrHistory },
    { "Mathematics.", TechField::Mathematics },
    { "Visual arts.", TechField::VisualArts },
    { "Finance and commerce.", TechField::FinanceAndCommerce },
    { "Performing arts.", TechField::PerformingArts },
    { "Music.", TechField::Music },
    { "(Other arts.)", TechField::OtherArts },
});

// Has no text in common with the arts, so a field found in one table cannot also be found in the
// other.
inline constexpr auto sciences = std::to_array<Phrase<TechField>>({
    { "Biology and medicine.", TechField::BiologyAndMedicine },
    { "Weaponry.", TechField::Weaponry },
    { "Sublight space travel.", TechField::SublightSpaceTravel },
    { "Power generation.", TechField::PowerGeneration },
    { "Communications or sensors.", TechField::CommunicationsOrSensors },
    { "Computers or robotics.", TechField::ComputersOrRobotics },
    { "Air or surface transportation.", TechField::AirOrSurfaceTransportation },
    { "FTL travel.", TechField::FtlTravel },
});

// Governments without a world government; two of them count major ones.
struct GovernmentRow {
    // The complete line when majorGovernments is empty; otherwise it ends in a blank and the count
    // follows.
    std::string_view prefix;
    GovernmentKind kind;
    // Held by value with its own range per row, because factions and coalitions allow different
    // counts.
    std::optional<NumberLine> majorGovernments; // completes the line after the prefix
};

// "    No world government; coalition. 4 major governments." matches the coalition prefix and
// leaves "4 major governments.", which gives 4. The same remainder after the factionalized prefix
// is legal too, but 2 would be below that row's minimum of 3.
inline constexpr auto governments = std::to_array<GovernmentRow>({
    { "    No world government; diffuse.", GovernmentKind::Diffuse, std::nullopt },
    { "    No world government; factionalized. ", GovernmentKind::Factionalized,
      NumberLine { "", NumberForm::Integer, " major governments.", 3, 18, "the number of major governments" } },
    { "    No world government; coalition. ", GovernmentKind::Coalition,
      NumberLine { "", NumberForm::Integer, " major governments.", 1, 6, "the number of major governments" } },
});

inline constexpr auto governmentTypes = std::to_array<Phrase<GovernmentType>>({
    { "Anarchy: no government!", GovernmentType::Anarchy },
    { "Clan/Tribal.", GovernmentType::ClanTribal },
    { "Caste.", GovernmentType::Caste },
    { "Feudal.", GovernmentType::Feudal },
    { "Theocracy.", GovernmentType::Theocracy },
    { "Dictatorship.", GovernmentType::Dictatorship },
    { "Representative Democracy.", GovernmentType::RepresentativeDemocracy },
    { "Athenian Democracy.", GovernmentType::AthenianDemocracy },
    { "Corporate State.", GovernmentType::CorporateState },
    { "Technocracy.", GovernmentType::Technocracy },
});
// Starts with "World" where the government rows start with "No world", so the prefixes exclude
// each other.
inline constexpr ChoiceLine<GovernmentType> worldGovernmentLine {
    "    World government. ", governmentTypes, "the government"
};

// Utopia and Cybercracy are written without a full stop.
inline constexpr auto specialConditions = std::to_array<Phrase<SpecialCondition>>({
    { "Subjugated.", SpecialCondition::Subjugated },
    { "Slave State.", SpecialCondition::SlaveState },
    { "Sanctuary.", SpecialCondition::Sanctuary },
    { "Military Government.", SpecialCondition::MilitaryGovernment },
    { "Socialist.", SpecialCondition::Socialist },
    { "Bureaucracy.", SpecialCondition::Bureaucracy },
    { "Colony.", SpecialCondition::Colony },
    { "Oligarchy.", SpecialCondition::Oligarchy },
    { "Restricted World: Hazardous.", SpecialCondition::RestrictedHazardous },
    { "Meritocracy.", SpecialCondition::Meritocracy },
    { "Restricted World: Embargoed.", SpecialCondition::RestrictedEmbargoed },
    { "Patriarchy.", SpecialCondition::Patriarchy },
    { "Matriarchy.", SpecialCondition::Matriarchy },
    { "Utopia", SpecialCondition::Utopia },
    { "Cybercracy", SpecialCondition::Cybercracy },
});
// The restricted worlds have a second colon inside their texts, so the split has to come from the
// length of this prefix and not from searching for the last colon.
inline constexpr ChoiceLine<SpecialCondition> specialConditionLine {
    "     Special Condition: ", specialConditions, "a special condition"
};

inline constexpr NumberLine controlRatingLine { "     Control Rating: ", NumberForm::Integer, "", 1, 6,
    "the control rating" };

// Class 0 maps to StarportClass::None, a value that was read and not a sign of a missing line. The
// Roman numeral and its description are matched together.
inline constexpr auto starportClasses = std::to_array<Phrase<StarportClass>>({
    { "V - Full facilities.", StarportClass::V },
    { "IV - Standard facilities.", StarportClass::IV },
    { "III - Local facilities.", StarportClass::III },
    { "II - Sub-C facilities.", StarportClass::II },
    { "I - Emergency facilities.", StarportClass::I },
    { "0 - No facilities.", StarportClass::None },
});
inline constexpr ChoiceLine<StarportClass> starportLine { "     Starport: Class ", starportClasses, "the starport" };

inline constexpr std::string_view installationsHeading = "     Installations:";

// What follows an installation's text on its line.
enum class InstallationDetail : unsigned char { None, PopulationRating, Secrecy, Covertness };

struct InstallationRow {
    // The whole line when detail is None, otherwise the part before the detail. It ends in a blank
    // before a rating, but not before a secrecy or covertness note, because those notes bring
    // their own blank.
    std::string_view text;
    InstallationKind kind;
    InstallationDetail detail = InstallationDetail::None;
    // Set in the three espionage rows alone, which share one kind and differ in who runs the
    // facility.
    std::optional<EspionageKind> espionage = std::nullopt;
    // Which one of its kind the line names (a "Second" station needs a first);
    // 0 for kinds a world may list any number of times.
    int ordinal = 1;
};

// Members are filled by position, so a row that sets the ordinal must also spell out the detail
// and the espionage kind, hence the std::nullopt in the second and third stations. Those rows
// share their kind with the first station, so the ordinal is what distinguishes them. The
// espionage rows use 0, as they may repeat.
inline constexpr auto installations = std::to_array<InstallationRow>({
    { "      Alien enclave.", InstallationKind::AlienEnclave },
    { "      Black market.", InstallationKind::BlackMarket },
    { "      Colonial office.", InstallationKind::ColonialOffice },
    { "      Corporate headquarters.", InstallationKind::CorporateHeadquarters },
    { "      Criminal base.", InstallationKind::CriminalBase },
    { "      Espionage facility. Civilian. Population Rating: ", InstallationKind::EspionageFacility,
        InstallationDetail::PopulationRating, EspionageKind::Civilian, 0 },
    { "      Espionage facility. Friendly military. Population Rating: ", InstallationKind::EspionageFacility,
        InstallationDetail::PopulationRating, EspionageKind::FriendlyMilitary, 0 },
    { "      Espionage facility. Hostile military. Population Rating: ", InstallationKind::EspionageFacility,
        InstallationDetail::PopulationRating, EspionageKind::HostileMilitary, 0 },
    { "      Government research station.", InstallationKind::GovernmentResearchStation, InstallationDetail::Secrecy },
    { "      Second government research station.", InstallationKind::GovernmentResearchStation,
        InstallationDetail::Secrecy, std::nullopt, 2 },
    { "      Mercenary base.", InstallationKind::MercenaryBase },
    { "      Nature preserve.", InstallationKind::NaturePreserve },
    { "      Naval base. Population Rating: ", InstallationKind::NavalBase, InstallationDetail::PopulationRating },
    { "      Patrol base. Population Rating: ", InstallationKind::PatrolBase, InstallationDetail::PopulationRating },
    { "      Pirate base.", InstallationKind::PirateBase },
    { "      Private research center.", InstallationKind::PrivateResearchCenter },
    { "      Second private research center.", InstallationKind::PrivateResearchCenter, InstallationDetail::None,
        std::nullopt, 2 },
    { "      Third private research center.", InstallationKind::PrivateResearchCenter, InstallationDetail::None,
        std::nullopt, 3 },
    { "      Rebel or terrorist base. Population Rating: ", InstallationKind::RebelOrTerroristBase,
        InstallationDetail::PopulationRating },
    { "      Refugee camp.", InstallationKind::RefugeeCamp },
    { "      Religious center.", InstallationKind::ReligiousCenter },
    { "      Special Justice Group office.", InstallationKind::SpecialJusticeGroupOffice,
        InstallationDetail::Covertness },
    { "      Survey base. Population Rating: ", InstallationKind::SurveyBase, InstallationDetail::PopulationRating },
    { "      University.", InstallationKind::University },
});

// Covers the digits alone, since the label is already part of the installation's text: "
// Naval base. Population Rating: 3" leaves "3".
inline constexpr NumberLine installationPopulation {
    "", NumberForm::Integer, "", 0, 5, "the installation's population rating"
};
// True means secret. The leading blank joins the note to the station's text, as in "
// Government research station. (Secret.)".
inline constexpr auto secrecies = std::to_array<Phrase<bool>>({
    { " (Secret.)", true },
    { " (Non-secret.)", false },
});
// True means covert, and the note follows the office's text in the same way as a secrecy note.
inline constexpr auto covertnesses = std::to_array<Phrase<bool>>({
    { " (Covert.)", true },
    { " (Not covert.)", false },
});

// The production line: the heading, then " None." or the types in this
// order, each with " x" and its count when rolled more than once, separated
// by "," and closed by ".".
inline constexpr std::string_view singleProductionHeading = "     Production Type:";
// Differs from the singular heading before the colon, so neither heading is the beginning of the
// other.
inline constexpr std::string_view productionHeading = "     Production Types:";
// Contains its own full stop, so no productionEnd follows it. It is kept out of productionTypes
// because it names no type.
inline constexpr std::string_view noProduction = " None.";
inline constexpr std::string_view productionCountMark = " x";
inline constexpr char productionSeparator = ',';
inline constexpr char productionEnd = '.';
// Each text brings the blank in front of it, so nothing has to be skipped after a heading or a
// comma. "     Production Types: Mining x2, Service." splits into the heading, " Mining", " x", 2,
// the comma, " Service" and the full stop.
inline constexpr auto productionTypes = std::to_array<Phrase<Production>>({
    { " Mining", Production::Mining },
    { " Agricultural", Production::Agricultural },
    { " Industrial", Production::Industrial },
    { " Service", Production::Service },
    { " Government", Production::Government },
});

// ---- System phenomena -----------------------------------------------------

inline constexpr std::string_view phenomenaHeading = "Unusual System Phenomena:";
// The phenomenon continues a fragment of one blank; a science-fantasy
// phenomenon left out leaves the blank alone on its line, and that line ends
// the cell in place of the empty one.
inline constexpr std::string_view phenomenonPrefix = " ";
// Each text follows the one-blank fragment, as in " Ringworld.", and is compared without that
// blank. The two artificial worlds are separate kinds, so the tech level in brackets is recognised
// as text and is not read as a number.
inline constexpr auto phenomena = std::to_array<Phrase<PhenomenonKind>>({
    { "Sentient World.", PhenomenonKind::SentientWorld },
    { "Artificial world (TL14+).", PhenomenonKind::ArtificialWorldTl14 },
    { "Artificial world (TL13).", PhenomenonKind::ArtificialWorldTl13 },
    { "Double planet.", PhenomenonKind::DoublePlanet },
    { "Elliptical-orbit world.", PhenomenonKind::EllipticalOrbitWorld },
    { "Captured world(s).", PhenomenonKind::CapturedWorlds },
    { "Dead world(s).", PhenomenonKind::DeadWorlds },
    { "Unusually shaped world.", PhenomenonKind::UnusuallyShapedWorld },
    { "Eccentric star.", PhenomenonKind::EccentricStar },
    { "Inclined-orbit world.", PhenomenonKind::InclinedOrbitWorld },
    { "Retrograde-revolution world.", PhenomenonKind::RetrogradeRevolutionWorld },
    { "Dying world.", PhenomenonKind::DyingWorld },
    { "Binary planet.", PhenomenonKind::BinaryPlanet },
    { "Ringworld.", PhenomenonKind::Ringworld },
    { "Rosette.", PhenomenonKind::Rosette },
    { "Godstar.", PhenomenonKind::Godstar },
});

} // namespace orvandel::reader::texts
