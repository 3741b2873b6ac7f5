/*
 * Gives the report texts and short names for a world's air, climate, life, terrain and resources,
 * each enum with its own constexpr table. The static_assert after a table stops the build if
 * inValueOrder rejects it, and the wordsOf overload beside it lets generic code find the table
 * from the enum's type. Some enums are ordered scales whose values can be compared, such as
 * pressure, climate, biosphere and abundance; composition, gas, terrain and mineral are plain
 * lists. Most texts end their line with a full stop, but those of gases and minerals do not.
 */
#pragma once

// The words of a world's atmosphere, climate, biosphere, terrain and
// resources.

#include "words/word_table.h"

#include <cstddef>
#include <cstdint>

namespace orvandel {

// A rising scale from no air to the thickest, so a comparison such as `pressure < Standard` picks
// None to Thin (0 to 3).
enum class AtmospherePressure : std::uint8_t {
    None = 0,
    Trace = 1,
    VeryThin = 2,
    Thin = 3,
    Standard = 4,
    Dense = 5,
    VeryDense = 6,
    Superdense = 7,
};

// "Very Thin." and "Thin.", like "Very Dense." and "Dense.", share their ending, so a text should
// be matched from its start or as a whole, not searched for within a line.
inline constexpr WordTable<AtmospherePressure, 8> pressureWords { {
    { AtmospherePressure::None, "None.", "none" },
    { AtmospherePressure::Trace, "Trace.", "trace" },
    { AtmospherePressure::VeryThin, "Very Thin.", "veryThin" },
    { AtmospherePressure::Thin, "Thin.", "thin" },
    { AtmospherePressure::Standard, "Standard.", "standard" },
    { AtmospherePressure::Dense, "Dense.", "dense" },
    { AtmospherePressure::VeryDense, "Very Dense.", "veryDense" },
    { AtmospherePressure::Superdense, "Superdense.", "superdense" },
} };
static_assert(inValueOrder(pressureWords));
constexpr const auto& wordsOf(AtmospherePressure) { return pressureWords; }

// Not a scale. It has no value for a lack of air, which AtmospherePressure::None expresses; 0 here
// means Exotic, so a zeroed field does not read as "no atmosphere".
enum class AtmosphereComposition : std::uint8_t {
    Exotic = 0,
    OxygenNitrogen = 1,
    Polluted = 2,
    Corrosive = 3,
};

inline constexpr WordTable<AtmosphereComposition, 4> compositionWords { {
    { AtmosphereComposition::Exotic, "Exotic.", "exotic" },
    { AtmosphereComposition::OxygenNitrogen, "Oxygen-Nitrogen.", "oxygenNitrogen" },
    { AtmosphereComposition::Polluted, "Polluted.", "polluted" },
    { AtmosphereComposition::Corrosive, "Corrosive.", "corrosive" },
} };
static_assert(inValueOrder(compositionWords));
constexpr const auto& wordsOf(AtmosphereComposition) { return compositionWords; }

// The gases of exotic and corrosive atmospheres.
enum class Gas : std::uint8_t {
    // Hydrogen and Methane are separate values although each one's text mentions the other gas: a
    // search for "methane" that ignores case would find both rows.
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
    // Stands last, after NitrogenOxides, though its text is the start of that one's; the order of
    // the rows follows the values and does not settle which text matches first.
    Nitrogen,
};

// One gas's text may begin another's (nitrogen, nitrogen oxides): a gas
// line is read as a whole.
inline constexpr WordTable<Gas, 11> gasWords { {
    { Gas::Hydrogen, "Hydrogen (methane also present)", "hydrogen" },
    { Gas::Methane, "Methane (hydrogen also present)", "methane" },
    { Gas::CarbonOxides, "Carbon oxides", "carbonOxides" },
    { Gas::Ammonia, "Ammonia", "ammonia" },
    { Gas::Chlorine, "Chlorine", "chlorine" },
    { Gas::Fluorine, "Fluorine", "fluorine" },
    { Gas::HighOxygen, "High-Oxygen", "highOxygen" },
    { Gas::NitrogenOxides, "Nitrogen Oxides", "nitrogenOxides" },
    { Gas::SulfurCompounds, "Sulfur Compounds", "sulfurCompounds" },
    { Gas::WaterVapor, "Water Vapor", "waterVapor" },
    { Gas::Nitrogen, "Nitrogen", "nitrogen" },
} };
static_assert(inValueOrder(gasWords));
constexpr const auto& wordsOf(Gas) { return gasWords; }

// Runs from hot to cold, so a greater value is a colder world: VeryHot is 0 and Frozen is 9.
enum class Climate : std::uint8_t { VeryHot, Hot, Tropical, Warm, EarthNormal, Cool, Chilly, Cold, VeryCold, Frozen };

// The averages do not fall evenly: they drop by 10F a step from 120F to 80F (values 0 to 4), then
// by 20F a step down to -20F (value 9). A temperature worked out from the value with a single step
// would be wrong for one half of the table.
inline constexpr WordTable<Climate, 10> climateWords { {
    { Climate::VeryHot, "Very Hot, avg 120F.", "veryHot" },
    { Climate::Hot, "Hot, avg 110F.", "hot" },
    { Climate::Tropical, "Tropical, avg 100F.", "tropical" },
    { Climate::Warm, "Warm, avg 90F.", "warm" },
    { Climate::EarthNormal, "Earth-normal, avg 80F", "earthNormal" }, // the one climate without a full stop
    { Climate::Cool, "Cool, avg 60F.", "cool" },
    { Climate::Chilly, "Chilly, avg 40F.", "chilly" },
    { Climate::Cold, "Cold, avg 20F.", "cold" },
    { Climate::VeryCold, "Very Cold, avg 0F.", "veryCold" },
    { Climate::Frozen, "Frozen, avg -20F.", "frozen" },
} };
// Guards the row order only as far as inValueOrder looks; the temperatures are plain text inside
// the strings and are not checked against anything here.
static_assert(inValueOrder(climateWords));
constexpr const auto& wordsOf(Climate) { return climateWords; }

// A rising scale, so `level >= LowerAnimals` means that animals or something higher live there,
// values 4 to 7.
enum class BiosphereLevel : std::uint8_t {
    NoLife = 0,
    ProtoOrganisms = 1,
    LowerPlants = 2,
    HigherPlants = 3,
    LowerAnimals = 4,
    HigherAnimals = 5,
    NearIntelligence = 6,
    Intelligence = 7,
};

// The IQ ranges in the last four texts join without a gap or overlap: 2-3, 4-6, 7, then 8 and up.
inline constexpr WordTable<BiosphereLevel, 8> biosphereWords { {
    { BiosphereLevel::NoLife, "No life.", "noLife" },
    { BiosphereLevel::ProtoOrganisms, "Proto-organisms.", "protoOrganisms" },
    { BiosphereLevel::LowerPlants, "Lower plants.", "lowerPlants" },
    { BiosphereLevel::HigherPlants, "Higher plants.", "higherPlants" },
    { BiosphereLevel::LowerAnimals, "Lower animals (IQ 2-3).", "lowerAnimals" },
    { BiosphereLevel::HigherAnimals, "Higher animals (IQ 4-6).", "higherAnimals" },
    { BiosphereLevel::NearIntelligence, "Near-intelligence (IQ 7).", "nearIntelligence" },
    { BiosphereLevel::Intelligence, "Intelligence (IQ 8+).", "intelligence" },
} };
static_assert(inValueOrder(biosphereWords));
constexpr const auto& wordsOf(BiosphereLevel) { return biosphereWords; }

// One vocabulary for a world's primary terrain and a race's preferred one.
enum class Terrain : std::uint8_t {
    // Values 0 to 6 follow position and carry no ranking. Because worlds and races share them, a
    // world's terrain can be compared with a race's preference by plain equality.
    DesertBarren,
    IcyBarren,
    HillyRough,
    MountainousVolcanic,
    PlainsSteppe,
    ForestJungle,
    MarshSwamp,
};

inline constexpr WordTable<Terrain, 7> terrainWords { {
    { Terrain::DesertBarren, "Desert/Barren.", "desertBarren" },
    { Terrain::IcyBarren, "Icy/Barren.", "icyBarren" },
    { Terrain::HillyRough, "Hilly/Rough.", "hillyRough" },
    { Terrain::MountainousVolcanic, "Mountainous/Volcanic.", "mountainousVolcanic" },
    { Terrain::PlainsSteppe, "Plains/Steppe.", "plainsSteppe" },
    { Terrain::ForestJungle, "Forest/Jungle.", "forestJungle" },
    { Terrain::MarshSwamp, "Marsh/Swamp.", "marshSwamp" },
} };
static_assert(inValueOrder(terrainWords));
constexpr const auto& wordsOf(Terrain) { return terrainWords; }

// The abundance scale of minerals and organics alike.
enum class Abundance : std::uint8_t { AlmostEntirelyAbsent, Scarce, Ample, Plentiful, ExtremelyPlentiful };

// Rises from 0 to 4, so a greater value means more of the resource. The last text closes with an
// exclamation mark, not a full stop, so code that reads a line back cannot count on a full stop at
// its end.
inline constexpr WordTable<Abundance, 5> abundanceWords { {
    { Abundance::AlmostEntirelyAbsent, "Almost entirely absent.", "almostEntirelyAbsent" },
    { Abundance::Scarce, "Scarce even for local use.", "scarce" },
    { Abundance::Ample, "Ample for local use.", "ample" },
    { Abundance::Plentiful, "Plentiful.", "plentiful" },
    { Abundance::ExtremelyPlentiful, "Extremely plentiful!", "extremelyPlentiful" },
} };
static_assert(inValueOrder(abundanceWords));
constexpr const auto& wordsOf(Abundance) { return abundanceWords; }

// The six mineral kinds in report order; each line names its kind, then the
// abundance.
enum class Mineral : std::uint8_t { Gemstones, RareMinerals, Radioactives, HeavyMetals, IndustrialMetals, LightMetals };
// Gives the table its row count and must equal the number of enumerators above; a new mineral
// means changing the enum, this count and the table together.
inline constexpr std::size_t mineralCount = 6;

// The texts have no closing full stop because the abundance follows: a line with "Heavy Metals" is
// ended by a text such as "Plentiful." from abundanceWords.
inline constexpr WordTable<Mineral, mineralCount> mineralWords { {
    { Mineral::Gemstones, "Gemstones/Industrial Crystals", "gemstones" },
    { Mineral::RareMinerals, "Rare/Special Minerals", "rareMinerals" },
    { Mineral::Radioactives, "Radioactives", "radioactives" },
    { Mineral::HeavyMetals, "Heavy Metals", "heavyMetals" },
    { Mineral::IndustrialMetals, "Industrial Metals", "industrialMetals" },
    { Mineral::LightMetals, "Light Metals", "lightMetals" },
} };
static_assert(inValueOrder(mineralWords));
// Chosen by the argument's type alone, so wordsOf(Mineral::Gemstones) and
// wordsOf(Mineral::LightMetals) return the same table; the row still has to be looked up in it.
constexpr const auto& wordsOf(Mineral) { return mineralWords; }

} // namespace orvandel
