#include "facilities/production.h"
#include "dice_totals.h"
#include "support/stage_harness.h"

#include <gtest/gtest.h>

namespace orvandel {
namespace {

using testing::DiceTotals;
using testing::Lines;
using testing::StageHarness;

// Each case lists every 2d6 the rolling takes: one roll to begin with, two
// more for each 10 and three more for each 12.
TEST(ProductionTypes, RollsAndTheirLine)
{
    struct Case {
        std::vector<int> totals;
        const char* line;
    };
    const Case cases[] = {
        { { 5 }, "     Production Types: None." },
        { { 2 }, "     Production Type: Mining." },
        { { 7 }, "     Production Type: Agricultural." },
        { { 8 }, "     Production Type: Industrial." },
        { { 9 }, "     Production Type: Service." },
        { { 11 }, "     Production Type: Government." },
        // Extra rolls that all come out 5 still leave no type.
        { { 10, 5, 5 }, "     Production Types: None." },
        // A type rolled twice is one type with its count.
        { { 10, 3, 4 }, "     Production Type: Mining x2." },
        { { 10, 9, 9 }, "     Production Type: Service x2." },
        // Listed in their fixed order, whatever order they were rolled in.
        { { 10, 11, 2 }, "     Production Types: Mining, Government." },
        // 10s and 12s keep the rolling going until their extra rolls are spent.
        { { 12, 10, 12, 11, 7, 6, 11, 9, 7 },
          "     Production Types: Agricultural x3, Service, Government x2." },
        { { 12, 12, 12, 12, 8, 2, 3, 4, 9, 11, 6, 8, 5 },
          "     Production Types: Mining x3, Agricultural, Industrial x2, Service, Government." },
    };
    for (const Case& c : cases) {
        DiceTotals script;
        for (int total : c.totals)
            script.twoD6(total);
        StageHarness h;
        h.dice.add(script.faces());
        rollProductionTypes(h.state);
        EXPECT_EQ(h.lines(), Lines { c.line }) << c.totals.size() << " rolls, first " << c.totals.front();
        h.expectAllDiceUsed();
    }
}

} // namespace
} // namespace orvandel
