#include "facilities/starport.h"
#include "dice_totals.h"
#include "support/stage_harness.h"

#include <gtest/gtest.h>

namespace orvandel {
namespace {

using testing::DiceTotals;
using testing::Lines;
using testing::StageHarness;

// Each case lists the fresh 3d6 of the cascade's steps up to the one that
// decides the class; every step before it rolls its dice, whether the roll or
// the population rating fails it.
TEST(Starport, CascadeOfFreshRolls)
{
    struct Case {
        int population;
        std::vector<int> totals;
        const char* line;
    };
    const Case cases[] = {
        // The two best classes need more than 5, yet their dice are rolled.
        { 5, { 3, 3, 13 }, "     Starport: Class III - Local facilities." },
        { 0, { 3, 3, 8 }, "     Starport: Class III - Local facilities." },
        // Strictly below P + 9, then strictly below P + 8 on a fresh roll.
        { 0, { 3, 3, 9, 7 }, "     Starport: Class II - Sub-C facilities." },
        { 0, { 3, 3, 9, 8, 14 }, "     Starport: Class I - Emergency facilities." },
        { 0, { 18, 18, 9, 8, 15 }, "     Starport: Class 0 - No facilities." },
        { 6, { 8 }, "     Starport: Class V - Full facilities." },
        { 6, { 9, 11 }, "     Starport: Class IV - Standard facilities." },
        { 10, { 12 }, "     Starport: Class V - Full facilities." },
        { 10, { 13, 15 }, "     Starport: Class IV - Standard facilities." },
        // P + 9 of 19 or more: every roll that reaches step 3 gets Class III.
        { 10, { 13, 16, 18 }, "     Starport: Class III - Local facilities." },
        { 9, { 18, 18, 17 }, "     Starport: Class III - Local facilities." },
        { 9, { 18, 18, 18, 16 }, "     Starport: Class II - Sub-C facilities." },
        { 9, { 18, 18, 18, 17, 14 }, "     Starport: Class I - Emergency facilities." },
        { 9, { 18, 18, 18, 17, 15 }, "     Starport: Class 0 - No facilities." },
    };
    for (const Case& c : cases) {
        DiceTotals script;
        for (int total : c.totals)
            script.threeD6(total);
        StageHarness h;
        h.dice.add(script.faces());
        h.state.world.populationRating = static_cast<std::uint8_t>(c.population);
        rollStarport(h.state);
        EXPECT_EQ(h.lines(), Lines { c.line })
            << "population " << c.population << ", " << c.totals.size() << " rolls";
        h.expectAllDiceUsed();
    }
}

// A small population never reaches the two best classes, whatever it rolls.
TEST(Starport, SmallPopulationSpendsTheFirstTwoRollsInVain)
{
    for (int population = 0; population <= 5; ++population) {
        StageHarness h;
        h.dice.add(DiceTotals().threeD6(3).threeD6(3).threeD6(3).faces());
        h.state.world.populationRating = static_cast<std::uint8_t>(population);
        rollStarport(h.state);
        EXPECT_EQ(h.lines(), Lines { "     Starport: Class III - Local facilities." }) << population;
        EXPECT_EQ(h.dice.sidesRolled(), std::vector<int>(9, 6)) << population;
        h.expectAllDiceUsed();
    }
}

} // namespace
} // namespace orvandel
