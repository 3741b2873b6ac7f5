#pragma once

// The fixed texts of the report's lines: the beginnings, ends and whole
// lines around the words (the kinds' tables) and the numbers. The generator
// writes them and the reader expects them from here. Lines end in CR LF,
// which the report writer adds.

#include <string_view>

namespace orvandel::lines {

// ---- Runs and cells -------------------------------------------------------

inline constexpr std::string_view runBoundary = "-----"; // opens and closes every run
inline constexpr std::string_view generatedOn = "Generated on: ";
inline constexpr std::string_view cellEnd = ""; // the empty line after a run's header and every cell
inline constexpr std::string_view coordinates = "Coordinates: ";
inline constexpr std::string_view coordinateSeparator = ",";
inline constexpr std::string_view starSystem = "Star System:";

// ---- Unusual stellar objects ----------------------------------------------

inline constexpr std::string_view unusualObject = "Unusual Stellar Object: ";
inline constexpr std::string_view veryUnusualObject = "Very Unusual Stellar Object:";
// The very unusual object's own line continues a fragment of one blank.
inline constexpr std::string_view veryUnusualObjectIndent = " ";
inline constexpr std::string_view burstsIndent = " ";
inline constexpr std::string_view monthsBetweenBursts = " months between bursts.";
inline constexpr std::string_view nebulaDiameter = " Diameter: ";
// The planetary nebula's diameter has no blank after its colon.
inline constexpr std::string_view planetaryNebulaDiameter = " Diameter:";
inline constexpr std::string_view parsecs = " parsecs.";
inline constexpr std::string_view protostars = " Number of Protostars: ";

// ---- Stars ----------------------------------------------------------------

// The first line of a star: " Star #2: " in a multiple system, " " for a
// lone star, then the classification.
inline constexpr std::string_view numberedStar = " Star #";
inline constexpr std::string_view numberedStarSeparator = ": ";
inline constexpr std::string_view loneStar = " ";
inline constexpr std::string_view whiteDwarf = "White dwarf (Class D). Previously was: ";
inline constexpr std::string_view stellarMass = "  Stellar Mass: ";
inline constexpr std::string_view oortCloud = "  Oort Cloud: ";

// ---- Orbits and giants ----------------------------------------------------

inline constexpr std::string_view planetNumber = "  Planet #";
inline constexpr std::string_view asteroidBeltIndent = "  "; // a belt's type line stands out by one blank
inline constexpr std::string_view planetTypeIndent = "   ";
inline constexpr std::string_view giantSizeGap = " "; // between a gas giant's type and its size
inline constexpr std::string_view distance = "   Distance from star: ";
inline constexpr std::string_view astronomicalUnits = " AU.";
inline constexpr std::string_view specialFeature = "    Special Feature: ";
// Moon lines: the indent, the count, a blank, the kind.
inline constexpr std::string_view moonIndent = "    ";
inline constexpr std::string_view moonCountGap = " ";
inline constexpr std::string_view habitableMoon = "   Habitable Moon:";

// ---- World physical data --------------------------------------------------

inline constexpr std::string_view diameter = "   Diameter: ";
inline constexpr std::string_view miles = " miles.";
inline constexpr std::string_view density = "   Density: ";
inline constexpr std::string_view fullStop = ".";
inline constexpr std::string_view gravity = "   Gravity: ";
inline constexpr std::string_view gravities = " Gs.";
inline constexpr std::string_view axialTilt = "   Axial Tilt: ";
inline constexpr std::string_view degrees = " degrees.";
inline constexpr std::string_view dayLength = "   Length of Day: ";
inline constexpr std::string_view earthDays = " Earth days.";
inline constexpr std::string_view hours = " hours.";
inline constexpr std::string_view yearLength = "   Length of Year: ";
inline constexpr std::string_view earthYears = " Earth years.";
inline constexpr std::string_view localDaysOpen = "    (";
inline constexpr std::string_view localDaysClose = " local days.)";

// ---- Atmosphere, climate, life, terrain, minerals -------------------------

inline constexpr std::string_view pressure = "   Atmosphere Pressure: ";
inline constexpr std::string_view composition = "    Composition: ";
// A gas line is the gas alone, or the gas and its share: "; 40%.".
inline constexpr std::string_view gasIndent = "     ";
inline constexpr std::string_view gasShare = "; ";
inline constexpr std::string_view percent = "%.";
inline constexpr std::string_view climate = "   Climate: ";
inline constexpr std::string_view biosphere = "   Biosphere: ";
inline constexpr std::string_view primaryTerrain = "   Primary Terrain Type: ";
inline constexpr std::string_view surfaceWater = "   Surface Water: ";
inline constexpr std::string_view humidity = "   Humidity: ";
// Humidity of 100% is written with the rain note.
inline constexpr std::string_view rainAllTheTime = "   Humidity: 100%. (It rains all the time.)";
inline constexpr std::string_view mineralResources = "   Mineral Resources:";
// A mineral line: the indent, the mineral, the separator, its abundance.
inline constexpr std::string_view mineralIndent = "    ";
inline constexpr std::string_view mineralSeparator = ": ";
inline constexpr std::string_view organics = "    Organics: ";

// ---- Natives --------------------------------------------------------------

inline constexpr std::string_view nativeIntelligence = "    Native Intelligence:";
inline constexpr std::string_view symbiosis = "    Several races living in a symbiotic relationship...";
inline constexpr std::string_view numberedNativeIntelligence = "    Native Intelligence #";
inline constexpr std::string_view bodyPlanIndent = "     ";
inline constexpr std::string_view physicalOddity = "     Physical Oddity: ";
inline constexpr std::string_view psychologicalOddity = "     Psychological Oddity: ";
inline constexpr std::string_view naturalEnvironment = "     Natural Environment: ";
inline constexpr std::string_view preferredTerrain = "      Preferred Terrain Type: ";
inline constexpr std::string_view population = "    Population Rating: ";
// "    Tech Level: ", an anomalous level's opening, the level, then its note.
inline constexpr std::string_view techLevel = "    Tech Level: ";
inline constexpr std::string_view anomalousTechLevel = "Anomalous. ";
// The government line: the indent and the government's kind, then a blank
// and the number of major governments or the government's type.
inline constexpr std::string_view governmentIndent = "    ";
inline constexpr std::string_view governmentGap = " ";
inline constexpr std::string_view majorGovernments = " major governments.";
inline constexpr std::string_view specialCondition = "     Special Condition: ";
inline constexpr std::string_view controlRating = "     Control Rating: ";
inline constexpr std::string_view starport = "     Starport: Class ";

// ---- Installations and production -----------------------------------------

inline constexpr std::string_view installations = "     Installations:";
// An installation line: the indent, the site, an espionage facility's kind
// after a blank, then a population rating or a note.
inline constexpr std::string_view siteIndent = "      ";
inline constexpr std::string_view espionageGap = " ";
inline constexpr std::string_view siteRating = " Population Rating: ";
// The production line: the heading, then the note of none or the types in order,
// each after a blank and with " x" and its count when rolled more than once,
// separated by "," and closed by ".".
inline constexpr std::string_view productionType = "     Production Type:";
inline constexpr std::string_view productionTypes = "     Production Types:";
inline constexpr std::string_view noProduction = " None.";
inline constexpr std::string_view productionGap = " ";
inline constexpr std::string_view productionCount = " x";
inline constexpr std::string_view productionSeparator = ",";
inline constexpr std::string_view productionEnd = ".";

// ---- System phenomena -----------------------------------------------------

inline constexpr std::string_view phenomena = "Unusual System Phenomena:";
// The phenomenon continues a fragment of one blank; a science-fantasy
// phenomenon left out leaves the blank alone on its line, and that line ends
// the cell in place of the empty one.
inline constexpr std::string_view phenomenonIndent = " ";

} // namespace orvandel::lines
