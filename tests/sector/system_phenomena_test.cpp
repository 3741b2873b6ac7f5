#include "sector/system_phenomena.h"
#include "support/stage_harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvandel {
namespace {

using testing::Lines;
using testing::StageHarness;

TEST(SystemPhenomena, OnlyADoubleSixBringsAPhenomenon)
{
    for (const auto& [first, second] : { std::pair { 5, 6 }, std::pair { 1, 1 }, std::pair { 6, 5 } }) {
        StageHarness h({ first, second });
        rollSystemPhenomena(h.state);
        EXPECT_EQ(h.text(), "");
        h.expectAllDiceUsed();
    }
}

struct PhenomenonCase {
    std::vector<int> faces; // the 3d6 after the 2d6 of 12
    bool includeScienceFantasy;
    Lines lines;
};

// A science-fantasy phenomenon the referee left out leaves its heading over a
// line of one blank that is still open (the system's block closes it), and
// nothing is rolled in its place.
TEST(SystemPhenomena, PhenomenaWithAndWithoutScienceFantasy)
{
    const Lines suppressed { "Unusual System Phenomena:", " " };
    const PhenomenonCase cases[] = {
        { { 3, 3, 4 }, false, { "Unusual System Phenomena:", " Unusually shaped world." } },
        { { 6, 6, 6 }, true, { "Unusual System Phenomena:", " Godstar." } },
        { { 1, 1, 1 }, true, { "Unusual System Phenomena:", " Sentient World." } },
        { { 1, 2, 2 }, true, { "Unusual System Phenomena:", " Artificial world (TL13)." } },
        { { 4, 6, 6 }, true, { "Unusual System Phenomena:", " Ringworld." } },
        { { 2, 2, 2 }, false, { "Unusual System Phenomena:", " Double planet." } },
        { { 5, 5, 5 }, false, { "Unusual System Phenomena:", " Binary planet." } },
        { { 1, 1, 1 }, false, suppressed },
        { { 1, 1, 2 }, false, suppressed },
        { { 1, 2, 2 }, false, suppressed },
        { { 4, 6, 6 }, false, suppressed },
        { { 5, 6, 6 }, false, suppressed },
        { { 6, 6, 6 }, false, suppressed },
    };
    for (const PhenomenonCase& c : cases) {
        StageHarness h({ 6, 6 });
        h.dice.add(c.faces);
        h.settings.includeScienceFantasy = c.includeScienceFantasy;
        rollSystemPhenomena(h.state);
        EXPECT_EQ(h.lines(), c.lines) << c.faces[0] + c.faces[1] + c.faces[2];
        h.expectAllDiceUsed();
    }
}

} // namespace
} // namespace orvandel
