#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvandel {

// The one terrain vocabulary, shared by a world's primary terrain and a
// native race's preferred terrain.
enum class Terrain : std::uint8_t {
    DesertBarren = 1,
    IcyBarren = 2,
    HillyRough = 3,
    MountainousVolcanic = 4,
    PlainsSteppe = 5,
    ForestJungle = 6,
    MarshSwamp = 7,
};

inline std::string_view terrainText(Terrain terrain)
{
    static constexpr std::array<std::string_view, 8> texts {
        "",
        "Desert/Barren.",
        "Icy/Barren.",
        "Hilly/Rough.",
        "Mountainous/Volcanic.",
        "Plains/Steppe.",
        "Forest/Jungle.",
        "Marsh/Swamp.",
    };
    return texts[static_cast<std::size_t>(terrain)];
}

} // namespace orvandel
