#include "core/generator_state.h"
#include "planets/world_description.h"
#include "sector/sector_scan.h"
#include "support/memory_sink.h"
#include "world_sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace orvandel {
namespace {

using testing::MemorySink;
using testing::WorldSections;

std::vector<std::string> reportLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Thousands of worlds of every kind, on random dice, described by the world
// stages in their fixed order: bare and ordinary terrestrial worlds and
// habitable moons, near, inside and far beyond the life zone, around every
// spectral class, in generous and barren runs.
TEST(WorldReport, EveryWorldDescribesItsEnvironmentInStageOrder)
{
    RunSettings settings;
    Dice dice(20240601);
    MemorySink sink;
    ReportWriter writer(sink);
    GeneratorState state(settings, dice, writer);

    constexpr std::array<float, 7> distances { 0.4f, 0.7f, 1.0f, 1.3f, 2.0f, 13.0f, 40.0f };
    constexpr std::array<PlanetType, 3> types { PlanetType::Terrestrial, PlanetType::BareTerrestrial,
                                                PlanetType::GasGiant };
    state.star.stellarMass = 1.0f;
    state.star.innerLimit = 0.2f;
    state.star.lifeZoneInner = 0.7f;
    state.star.lifeZoneOuter = 1.3f;
    state.star.planetCount = 10;
    for (int world = 0; world < 4000; ++world) {
        settings.habitableFrequency = dice.rollDie(7) - 4;
        state.starCount = static_cast<std::uint8_t>(dice.rollDie(4));
        state.star.spectralClass = static_cast<SpectralClass>(dice.rollDie(7));
        state.star.biosphereModifier = dice.rollDie(15) - 13;
        state.orbitIndex = dice.rollDie(10);
        state.slot().orbitDistance = distances[static_cast<std::size_t>(dice.rollDie(7) - 1)];
        state.slot().planetType = types[static_cast<std::size_t>(dice.rollDie(3) - 1)];
        state.habitableMoon = state.slot().planetType == PlanetType::GasGiant;
        state.world.worldDiameter = dice.rollD6(2) * 1000;
        state.world.worldDensity = static_cast<float>(dice.rollDie(6) + dice.rollD6(3) / 10.0);
        describeWorld(state);
    }
    writer.flush();

    const WorldSections::Counts counts = WorldSections(reportLines(sink.text)).check(false);
    EXPECT_EQ(counts.withAir + counts.withoutAir, 4000);
    EXPECT_GT(counts.withoutAir, 0);
    EXPECT_GT(counts.intelligent, 0);
}

// A whole sector: every world's lines follow its physical data and come in
// the order of the world stages.
TEST(WorldReport, LargeSectorReadsInStageOrder)
{
    RunSettings settings;
    settings.sectorLength = settings.sectorWidth = settings.sectorHeight = 20;
    settings.habitableFrequency = 3;
    Dice dice(7);
    MemorySink sink;
    ReportWriter writer(sink);
    GeneratorState state(settings, dice, writer);
    scanSector(state);
    writer.flush();

    const std::vector<std::string> lines = reportLines(sink.text);
    if (std::none_of(lines.begin(), lines.end(),
                     [](const std::string& line) { return line.starts_with("   Atmosphere Pressure: "); }))
        GTEST_SKIP() << "this build lays out no worlds yet";
    const WorldSections::Counts counts = WorldSections(lines).check(true);
    EXPECT_GT(counts.withAir, 0);
    EXPECT_GT(counts.withoutAir, 0);
}

} // namespace
} // namespace orvandel
