#include "sector/sector_scan.h"
#include "support/stage_harness.h"

#include <gtest/gtest.h>

namespace orvandel {
namespace {

using testing::Lines;
using testing::StageHarness;

// Cells that stay empty roll exactly their dice and write nothing: two dice
// below 10, or a 10 followed by a 1d6 of 1 to 5.
TEST(SectorScan, EmptyCellsWriteNothing)
{
    StageHarness scan({ 1, 1, /* 1,1,1 */ 4, 5, /* 1,1,2 */ 6, 4, 5, /* 1,2,1: 10 then 5 */
                        2, 3, /* 1,2,2 */ 5, 5, 1, /* 2,1,1: 10 then 1 */ 6, 3, /* 2,1,2 */
                        4, 4, /* 2,2,1 */ 3, 3 /* 2,2,2 */ });
    scan.settings.sectorLength = scan.settings.sectorWidth = scan.settings.sectorHeight = 2;
    scanSector(scan.state);
    EXPECT_EQ(scan.text(), "");
    scan.expectAllDiceUsed();
}

TEST(SectorScan, OutsideSpiralArmsTheCellRollGainsOne)
{
    // 4 + 5 + 1 = 10, then a 1d6 of 3: still empty.
    StageHarness core({ 4, 5, 3 });
    core.settings.sectorLength = core.settings.sectorWidth = core.settings.sectorHeight = 1;
    core.settings.regionType = RegionType::GalacticCore;
    scanSector(core.state);
    EXPECT_EQ(core.text(), "");
    core.expectAllDiceUsed();
}

TEST(SectorScan, StarCountByRegion)
{
    struct Case {
        RegionType region;
        int first, second;
        int stars;
    };
    const Case cases[] = {
        { RegionType::SpiralArm, 4, 5, 1 },       { RegionType::SpiralArm, 4, 6, 2 },
        { RegionType::SpiralArm, 5, 6, 3 },       { RegionType::SpiralArm, 6, 6, 4 },
        { RegionType::GalacticCore, 4, 4, 2 },    { RegionType::GalacticCore, 4, 5, 3 },
        { RegionType::GlobularCluster, 5, 5, 4 }, { RegionType::GalacticCore, 5, 6, 1 },
        { RegionType::GlobularCluster, 6, 6, 1 },
    };
    for (const Case& c : cases) {
        StageHarness h({ c.first, c.second });
        h.settings.regionType = c.region;
        EXPECT_EQ(rollStarCount(h.state), c.stars)
            << int(c.region) << ": " << c.first << "+" << c.second;
        h.expectAllDiceUsed();
    }
}

} // namespace
} // namespace orvandel
