/*
 * Gives the enumerators for stars, unusual objects and system phenomena their printed texts and
 * short names, in constexpr tables that wordsOf selects by type. A star's line takes a luminosity
 * text and then a spectral text. The unusual objects share one enumeration and one table, cut in
 * two at firstVeryUnusualObject. The test isVeryUnusual, the size of the first part and both spans
 * derive from that constant, so they move together when it does.
 */
#pragma once

// The words of stars, unusual stellar objects and system phenomena.

#include "words/word_table.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace orvandel {

// Numbered from 0, so a value is also its row in the table. A white dwarf's Class D has no value
// here; its wording is lines::whiteDwarf.
enum class LuminosityClass : std::uint8_t { Ia = 0, Ib = 1, II = 2, III = 3, IV = 4, V = 5, VI = 6 };

// The class opens the star's line and the spectral class completes it, so
// each text ends in the blank before it.
inline constexpr WordTable<LuminosityClass, 7> luminosityClassWords { {
    { LuminosityClass::Ia, "Class Ia supergiant. ", "Ia" },
    { LuminosityClass::Ib, "Class Ib supergiant. ", "Ib" },
    { LuminosityClass::II, "Class II large giant. ", "II" },
    { LuminosityClass::III, "Class III giant. ", "III" },
    { LuminosityClass::IV, "Class IV subgiant. ", "IV" },
    { LuminosityClass::V, "Main-sequence star (Class V). ", "V" },
    { LuminosityClass::VI, "Subdwarf star (Class VI). ", "VI" },
} };
static_assert(inValueOrder(luminosityClassWords));
// Only the argument's type matters. The caller gets the whole table by reference and finds the row
// for its value there.
constexpr const auto& wordsOf(LuminosityClass) { return luminosityClassWords; }

// Numbered from 1, unlike the other enumerations here, so a value is not its row: G is 5 but
// stands in row 4, and M, 7, used as an index would run past the last row, 6. Zero is no spectral
// class.
enum class SpectralClass : std::uint8_t { O = 1, B = 2, A = 3, F = 4, G = 5, K = 6, M = 7 };

// Completes the star's line and brings its full stop. Star 2 of a multiple system, of class V and
// G, reads " Star #2: Main-sequence star (Class V). G (Yellow)."
inline constexpr WordTable<SpectralClass, 7> spectralClassWords { {
    { SpectralClass::O, "O (Blue).", "O" },
    { SpectralClass::B, "B (Blue-white).", "B" },
    { SpectralClass::A, "A (White).", "A" },
    { SpectralClass::F, "F (Yellow-white).", "F" },
    { SpectralClass::G, "G (Yellow).", "G" },
    { SpectralClass::K, "K (Orange).", "K" },
    { SpectralClass::M, "M (Red).", "M" },
} };
static_assert(inValueOrder(spectralClassWords));
constexpr const auto& wordsOf(SpectralClass) { return spectralClassWords; }

// None is a result that gets printed, "  Oort Cloud: None.", and not a mark for a missing value.
// Zero is Normal, so a zeroed field reads as a normal cloud.
enum class OortCloud : std::uint8_t { Normal, Sparse, None };

inline constexpr WordTable<OortCloud, 3> oortCloudWords { {
    { OortCloud::Normal, "Normal.", "normal" },
    { OortCloud::Sparse, "Sparse.", "sparse" },
    { OortCloud::None, "None.", "none" },
} };
static_assert(inValueOrder(oortCloudWords));
constexpr const auto& wordsOf(OortCloud) { return oortCloudWords; }

// The order carries meaning: 0 to 9 are the unusual objects and 10 to 23 the very unusual ones. A
// new kind has to go on its proper side of AntimatterSystem, with its row at the same place in the
// table and the table's size raised.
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

// Punctuation differs from row to row and counts in an exact match: "(no planets.)" has its stop
// inside the bracket, "(gas giant)." outside. The text of DysonSphere is two sentences but one
// entry.
inline constexpr WordTable<UnusualObjectKind, 24> unusualObjectWords { {
    { UnusualObjectKind::NeutronStar, "Neutron star.", "neutronStar" },
    { UnusualObjectKind::BlackDwarfWithoutPlanets, "Black dwarf (no planets.)", "blackDwarfWithoutPlanets" },
    { UnusualObjectKind::XRayStar, "X-ray star.", "xRayStar" },
    { UnusualObjectKind::BrownDwarfWithMoons, "Brown dwarf, with planet-size moon(s).", "brownDwarfWithMoons" },
    { UnusualObjectKind::LostGasGiant, "Lost planet (gas giant).", "lostGasGiant" },
    { UnusualObjectKind::LostTerrestrialPlanet, "Lost planet (terrestrial).", "lostTerrestrialPlanet" },
    { UnusualObjectKind::FlareStar, "Flare star (red M-type).", "flareStar" },
    { UnusualObjectKind::SsCygniVariable, "SS Cygni catastrophic variable.", "ssCygniVariable" },
    { UnusualObjectKind::NovaShellCenter, "Center of nova shell.", "novaShellCenter" },
    { UnusualObjectKind::SmallDarkNebula, "Center of small dark nebula.", "smallDarkNebula" },
    { UnusualObjectKind::AntimatterSystem, "Antimatter system.", "antimatterSystem" },
    { UnusualObjectKind::PlanetaryNebula, "Planetary nebula.", "planetaryNebula" },
    { UnusualObjectKind::Pulsar, "Pulsar.", "pulsar" },
    { UnusualObjectKind::ProtostarNebula, "Center of dark nebula with T Tauri protostars condensing.",
      "protostarNebula" },
    { UnusualObjectKind::BlackDwarfWithPlanets, "Black dwarf, with planets.", "blackDwarfWithPlanets" },
    { UnusualObjectKind::LargeDarkNebula, "Center of large dark nebula.", "largeDarkNebula" },
    { UnusualObjectKind::BlackHole, "Black hole of average stellar mass.", "blackHole" },
    { UnusualObjectKind::Nova, "Nova.", "nova" },
    { UnusualObjectKind::MassiveBlackHole, "Black hole of 10 times average stellar mass.", "massiveBlackHole" },
    { UnusualObjectKind::XRayBurster, "X-ray burster.", "xRayBurster" },
    { UnusualObjectKind::Wormhole, "Natural wormhole to /somewhere/.", "wormhole" },
    { UnusualObjectKind::DysonSphere, "Star enclosed by Dyson sphere. Star will be type F through M.",
      "dysonSphere" },
    { UnusualObjectKind::HugeDarkNebula, "Center of huge dark nebula.", "hugeDarkNebula" },
    { UnusualObjectKind::SupernovaRemnant, "Neutron star/pulsar surrounded by supernova remnant.",
      "supernovaRemnant" },
} };
static_assert(inValueOrder(unusualObjectWords));
constexpr const auto& wordsOf(UnusualObjectKind) { return unusualObjectWords; }

// The unusual objects come first in their table, the very unusual ones from
// the antimatter system on; a very unusual object's line is written apart.
inline constexpr UnusualObjectKind firstVeryUnusualObject = UnusualObjectKind::AntimatterSystem;

// A single comparison is enough because the very unusual kinds run on to the end of the
// enumeration: SmallDarkNebula, 9, gives false and AntimatterSystem, 10, gives true.
constexpr bool isVeryUnusual(UnusualObjectKind kind) { return kind >= firstVeryUnusualObject; }

// The value of the first very unusual kind is also the number of kinds before it, 10, because the
// values start at 0 without gaps and the rows follow them.
inline constexpr std::size_t unusualTableSize = static_cast<std::size_t>(firstVeryUnusualObject);
// Rows 0 to 9, seen in place and not copied; an index into this span equals the kind's value.
inline constexpr std::span<const Word<UnusualObjectKind>> unusualTableWords { unusualObjectWords.data(),
                                                                              unusualTableSize };
// The remaining 24 - 10 = 14 rows, starting where the other span stops, so every row is in exactly
// one of them. An index here is the kind's value less 10: Pulsar is 12 and stands at 2. The length
// comes from the table's size, so a row added at the end is taken in.
inline constexpr std::span<const Word<UnusualObjectKind>> veryUnusualTableWords {
    unusualObjectWords.data() + unusualTableSize, unusualObjectWords.size() - unusualTableSize
};

// The two artificial worlds run from the higher tech level to the lower: Tl14 is 1 and Tl13 is 2,
// so comparing the values does not compare the levels.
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

// Each text follows lines::phenomenonIndent on a line of its own, as in " Ringworld." The plural
// in "Captured world(s)." is fixed wording, with no count to fill in.
inline constexpr WordTable<PhenomenonKind, 16> phenomenonWords { {
    { PhenomenonKind::SentientWorld, "Sentient World.", "sentientWorld" },
    { PhenomenonKind::ArtificialWorldTl14, "Artificial world (TL14+).", "artificialWorldTl14" },
    { PhenomenonKind::ArtificialWorldTl13, "Artificial world (TL13).", "artificialWorldTl13" },
    { PhenomenonKind::DoublePlanet, "Double planet.", "doublePlanet" },
    { PhenomenonKind::EllipticalOrbitWorld, "Elliptical-orbit world.", "ellipticalOrbitWorld" },
    { PhenomenonKind::CapturedWorlds, "Captured world(s).", "capturedWorlds" },
    { PhenomenonKind::DeadWorlds, "Dead world(s).", "deadWorlds" },
    { PhenomenonKind::UnusuallyShapedWorld, "Unusually shaped world.", "unusuallyShapedWorld" },
    { PhenomenonKind::EccentricStar, "Eccentric star.", "eccentricStar" },
    { PhenomenonKind::InclinedOrbitWorld, "Inclined-orbit world.", "inclinedOrbitWorld" },
    { PhenomenonKind::RetrogradeRevolutionWorld, "Retrograde-revolution world.", "retrogradeRevolutionWorld" },
    { PhenomenonKind::DyingWorld, "Dying world.", "dyingWorld" },
    { PhenomenonKind::BinaryPlanet, "Binary planet.", "binaryPlanet" },
    { PhenomenonKind::Ringworld, "Ringworld.", "ringworld" },
    { PhenomenonKind::Rosette, "Rosette.", "rosette" },
    { PhenomenonKind::Godstar, "Godstar.", "godstar" },
} };
static_assert(inValueOrder(phenomenonWords));
constexpr const auto& wordsOf(PhenomenonKind) { return phenomenonWords; }

} // namespace orvandel
