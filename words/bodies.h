/*
 * Pairs each enumerator with two strings: the text a report line shows and a short camel-case
 * name. Each enum comes with a constexpr table of one row per enumerator, a static_assert that
 * stops the build when inValueOrder rejects the table, and a wordsOf overload that leads from the
 * enum's type to that table. Generic code can thus reach the right words from a value's type
 * alone. A new enumerator needs its row, at the matching place, and a larger row count.
 */
#pragma once

// The words of planets, gas giants and moons.

#include "words/word_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvandel {

// The values are labels, not a scale: the giants sit at 4, 6 and 8 with terrestrial worlds at 5
// and 7 between them.
enum class PlanetType : std::uint8_t {
    Empty = 0,
    Greenhouse = 1,
    HotRockball = 2,
    AsteroidBelt = 3,
    BrownDwarf = 4,
    Terrestrial = 5,
    GasGiant = 6,
    BareTerrestrial = 7,
    LargeGasGiant = 8,
};

// A bare terrestrial world reads, and is named, like any terrestrial world.
inline constexpr std::string_view terrestrialWorldText = "Terrestrial-type world.";
// Two planet types share this name and the text above, so neither string tells Terrestrial (5)
// from BareTerrestrial (7); code that needs the difference must keep the enum value.
inline constexpr std::string_view terrestrialWorldName = "terrestrial";

// A gas giant's text is completed by its size on the same line.
inline constexpr WordTable<PlanetType, 9> planetTypeWords { {
    { PlanetType::Empty, "", "empty" }, // an empty orbit is not written
    { PlanetType::Greenhouse, "Greenhouse world.", "greenhouse" },
    { PlanetType::HotRockball, "Hot rockball world.", "hotRockball" },
    { PlanetType::AsteroidBelt, "Asteroid belt.", "asteroidBelt" },
    { PlanetType::BrownDwarf, "Brown dwarf.", "brownDwarf" },
    { PlanetType::Terrestrial, terrestrialWorldText, terrestrialWorldName },
    { PlanetType::GasGiant, "Gas giant.", "gasGiant" },
    { PlanetType::BareTerrestrial, terrestrialWorldText, terrestrialWorldName },
    { PlanetType::LargeGasGiant, "Large gas giant.", "largeGasGiant" },
} };
static_assert(inValueOrder(planetTypeWords));
// The parameter has no name because its value is not used: its type picks the overload, and the
// result refers to the whole table, not to one row.
constexpr const auto& wordsOf(PlanetType) { return planetTypeWords; }

// Names the three types one by one because a range test would fail: 4 to 8 would also take in
// Terrestrial (5) and BareTerrestrial (7). A brown dwarf counts as a giant here.
inline constexpr bool isGiant(PlanetType type)
{
    return type == PlanetType::BrownDwarf || type == PlanetType::GasGiant || type == PlanetType::LargeGasGiant;
}

// A brown dwarf appears here as size 0 and in PlanetType as 4, so the two enums cannot be cast
// into each other. Its texts differ as well: "Brown Dwarf." here, "Brown dwarf." there.
enum class GiantSize : std::uint8_t { BrownDwarf = 0, Small = 1, Medium = 2, Large = 3 };

// The size that completes a gas giant's type line.
inline constexpr WordTable<GiantSize, 4> giantSizeWords { {
    { GiantSize::BrownDwarf, "Brown Dwarf.", "brownDwarf" },
    { GiantSize::Small, "Size: Small.", "small" },
    { GiantSize::Medium, "Size: Medium.", "medium" },
    { GiantSize::Large, "Size: Large.", "large" },
} };
static_assert(inValueOrder(giantSizeWords));
constexpr const auto& wordsOf(GiantSize) { return giantSizeWords; }

// The values are implied by position, 0 to 5, so a feature put in the middle renumbers those after
// it and its row must go to the same place.
enum class SpecialFeature : std::uint8_t {
    InclinedMoonOrbit,
    SpectacularRing,
    MoonBelt,
    OortBelt,
    WarmsItsMoons,
    FaintRing,
};

inline constexpr WordTable<SpecialFeature, 6> specialFeatureWords { {
    { SpecialFeature::InclinedMoonOrbit, "One moon has a retrograde or inclined orbit.", "inclinedMoonOrbit" },
    { SpecialFeature::SpectacularRing, "Spectacular ring, like Saturn's.", "spectacularRing" },
    { SpecialFeature::MoonBelt, "'Asteroid belt' of small moons and moonlets.", "moonBelt" },
    { SpecialFeature::OortBelt, "'Oort belt' of cometary slushballs.", "oortBelt" },
    { SpecialFeature::WarmsItsMoons,
      "Produces enough heat to warm its moons; has at least one large or giant moon of habitable temperature.",
      "warmsItsMoons" },
    { SpecialFeature::FaintRing, "Faint ring, like Uranus'.", "faintRing" },
} };
static_assert(inValueOrder(specialFeatureWords));
constexpr const auto& wordsOf(SpecialFeature) { return specialFeatureWords; }

// Moon counts by kind; a world has only the first four kinds.
enum class MoonKind : std::uint8_t { Moonlets, SmallMoons, MediumMoons, LargeMoons, GiantMoons, SmallGasGiants };
inline constexpr std::size_t moonKindCount = 6;
// Cuts MoonKind after LargeMoons (3): an index below 4 is a kind a world can have, while
// GiantMoons (4) and SmallGasGiants (5) lie beyond. Reordering the enum would change which kinds
// this bound lets through.
inline constexpr std::size_t worldMoonKindCount = 4;

// A moon line names the count, then the kind.
inline constexpr WordTable<MoonKind, moonKindCount> moonKindWords { {
    { MoonKind::Moonlets, "Moonlets.", "moonlets" },
    { MoonKind::SmallMoons, "Small Moons.", "smallMoons" },
    { MoonKind::MediumMoons, "Medium Moons.", "mediumMoons" },
    { MoonKind::LargeMoons, "Large Moons.", "largeMoons" },
    { MoonKind::GiantMoons, "Giant Moons.", "giantMoons" },
    { MoonKind::SmallGasGiants, "Small Gas Giants.", "smallGasGiants" },
} };
static_assert(inValueOrder(moonKindWords));
constexpr const auto& wordsOf(MoonKind) { return moonKindWords; }

} // namespace orvandel
