#include "environment/minerals.h"
#include "support/world_setup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvandel {
namespace {

using testing::lifeZoneMiddle;
using testing::Lines;
using testing::placeWorld;
using testing::StageHarness;

// The Light Metals line of a world whose six minerals all roll 3 + 3: the
// value is 6 + 3 + the world's density and water modifiers, and each step of
// the scale from -3 to +4 reads differently.
std::string lightMetals(float density, int water)
{
    StageHarness h({ 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, /* organics */ 1, 1 });
    placeWorld(h, lifeZoneMiddle);
    h.state.world.worldDensity = density;
    h.state.world.surfaceWaterPercent = static_cast<std::uint8_t>(water);
    rollMineralResources(h.state);
    h.expectAllDiceUsed();
    return h.lines().at(6);
}

TEST(Minerals, WholeSectionOfADenseDryWorld)
{
    // Density 7.8 (+4) and no water (+1); organics are never modified.
    StageHarness h({ 1, 1, 2, 3, 3, 3, 1, 2, 6, 6, 1, 2, /* organics */ 4, 5 });
    placeWorld(h, lifeZoneMiddle);
    h.state.world.worldDensity = 7.8f;
    h.state.world.surfaceWaterPercent = 0;
    rollMineralResources(h.state);
    EXPECT_EQ(h.lines(), (Lines {
                             "   Mineral Resources:",
                             "    Gemstones/Industrial Crystals: Almost entirely absent.", // 2 - 3 + 5
                             "    Rare/Special Minerals: Scarce even for local use.",      // 5 - 2 + 5
                             "    Radioactives: Ample for local use.",                     // 6 - 2 + 5
                             "    Heavy Metals: Scarce even for local use.",               // 3 - 1 + 5
                             "    Industrial Metals: Extremely plentiful!",                // 12 + 1 + 5
                             "    Light Metals: Plentiful.",                               // 3 + 3 + 5
                             "    Organics: Ample for local use.",                         // 9
                         }));
    h.expectAllDiceUsed();
}

// Density thresholds in single precision: exactly 7.1 and 6.1 reach their
// rows, exactly 4.5 and 3.0 do too.
TEST(Minerals, DensityModifier)
{
    struct Case {
        float density;
        const char* line;
    };
    const Case cases[] = {
        { 7.8f, "    Light Metals: Extremely plentiful!" },                  // +4
        { 7.1f, "    Light Metals: Extremely plentiful!" },                  // +4
        { std::nextafter(7.1f, 0.0f), "    Light Metals: Plentiful." },      // +2
        { 6.1f, "    Light Metals: Plentiful." },                            // +2
        { std::nextafter(6.1f, 0.0f), "    Light Metals: Ample for local use." }, // 0
        { std::nextafter(4.5f, 9.0f), "    Light Metals: Ample for local use." }, // 0
        { 4.5f, "    Light Metals: Scarce even for local use." },            // -1
        { std::nextafter(3.0f, 9.0f), "    Light Metals: Scarce even for local use." }, // -1
        { 3.0f, "    Light Metals: Almost entirely absent." },               // -3
        { 1.3f, "    Light Metals: Almost entirely absent." },               // -3
    };
    for (const Case& c : cases)
        EXPECT_EQ(lightMetals(c.density, 50), c.line) << c.density;
}

// Open oceans hide minerals, dry land shows them; a world without air has no
// water and so gains the +1.
TEST(Minerals, WaterModifier)
{
    struct Case {
        int water;
        const char* line;
    };
    const Case cases[] = {
        { 0, "    Light Metals: Plentiful." },
        { 30, "    Light Metals: Plentiful." },
        { 40, "    Light Metals: Ample for local use." },
        { 80, "    Light Metals: Ample for local use." },
        { 90, "    Light Metals: Scarce even for local use." },
        { 100, "    Light Metals: Scarce even for local use." },
    };
    for (const Case& c : cases)
        EXPECT_EQ(lightMetals(5.0f, c.water), c.line) << c.water;
}

} // namespace
} // namespace orvandel
