#pragma once

#include "core/region_type.h"
#include "words/bodies.h"
#include "words/environment.h"
#include "words/stars.h"
#include "words/window_form.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvandel {

// The validated inputs of one run, read-only for the generator stages.
struct RunSettings {
    std::int16_t sectorLength = 10; // X extent, 1..100
    std::int16_t sectorWidth = 10;  // Y extent, 1..100
    std::int16_t sectorHeight = 10; // Z extent, 1..100
    std::int32_t habitableFrequency = 0; // -3..+3
    RegionType regionType = RegionType::SpiralArm;
    bool includeScienceFantasy = true;
    std::int16_t campaignTechLevel = 10;
    std::string outputFileName { windowForm::fileNameFirstText };
};

// The current star; each star of a system overwrites it.
struct StarRecord {
    LuminosityClass luminosityClass = LuminosityClass::V;
    SpectralClass spectralClass = SpectralClass::G;
    bool isWhiteDwarf = false;
    float stellarMass = 0;   // solar masses
    float innerLimit = 0;    // AU; slots at or inside it hold nothing
    float lifeZoneInner = 0; // AU
    float lifeZoneOuter = 0; // AU
    std::uint8_t planetCount = 0; // orbit slots, 0..21
    std::int32_t biosphereModifier = 0; // -12..+2
};

struct OrbitSlot {
    float orbitDistance = 0; // AU
    PlanetType planetType = PlanetType::Empty;
    GiantSize gasGiantSize = GiantSize::BrownDwarf; // only for giants
};

// The orbit slots of the current star. Slot 0 is never used, so a star has at
// most 21 orbits. One table serves a whole run and is not cleared between
// stars: each star overwrites the slots it lays out.
struct OrbitTable {
    static constexpr int slotCount = 22;
    std::array<OrbitSlot, slotCount> slots {};

    OrbitSlot& operator[](int index) { return slots[static_cast<std::size_t>(index)]; }
    const OrbitSlot& operator[](int index) const { return slots[static_cast<std::size_t>(index)]; }
};

// The values of the world being described, in the order the world stages set
// them. Each world overwrites them; natives' values only on intelligent worlds.
struct WorldRecord {
    std::int32_t worldDiameter = 0; // miles
    float worldDensity = 0;
    AtmospherePressure atmospherePressure = AtmospherePressure::None;
    AtmosphereComposition atmosphereComposition = AtmosphereComposition::Exotic;
    std::uint8_t climateRoll = 0; // set only when there is an atmosphere
    std::uint8_t surfaceWaterPercent = 0;
    bool inLifeZone = false;
    BiosphereLevel biosphereLevel = BiosphereLevel::NoLife;
    std::uint8_t populationRating = 0; // 0..10
    std::uint8_t nativeTechLevel = 0;  // 0..255
    std::uint8_t controlRating = 0;    // 1..6
};

} // namespace orvandel
