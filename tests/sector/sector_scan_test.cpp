/*
 * Tests the walk over a sector's cells from two sides. Seeded dice drive the same sector twice,
 * once in one go and once in steps, and both must agree in text and in dice used. Scripted dice
 * then fix what single cells and star counts do with known rolls. Those tests also check that the
 * script is used up, so a roll too few fails even where the result looks right.
 */
#include "sector/sector_scan.h"
#include "support/stage_harness.h"

#include <gtest/gtest.h>

#include <string>

namespace orvandel {
namespace {

using testing::Lines;
using testing::MemorySink;
using testing::StageHarness;

// A sector written by the generator's own dice, whole or in steps.
struct SeededSector {
    explicit SeededSector(std::uint64_t seed) : dice(seed)
    {
        settings.regionType = RegionType::GalacticCore;
        settings.sectorLength = 7;
        settings.sectorWidth = 5;
        settings.sectorHeight = 6;
    }

    std::string text()
    {
        // The writer buffers its lines, so the sink may lag behind until it is flushed.
        writer.flush();
        return sink.text;
    }

    // The order matters: members are built as declared, the writer needs the sink, and the state
    // is made from settings, dice and writer.
    RunSettings settings;
    Dice dice;
    MemorySink sink;
    ReportWriter writer { sink };
    GeneratorState state { settings, dice, writer };
};

// Each step ends after one occupied cell's whole block, and the steps
// together roll and write exactly what one uninterrupted walk does.
TEST(SectorScan, InStepsTheWalkIsTheWholeWalk)
{
    // Both ends of the 64-bit seed range and one value between.
    for (std::uint64_t seed : { 0ULL, 5ULL, 0xFFFFFFFFFFFFFFFFULL }) {
        SeededSector whole(seed);
        scanSector(whole.state);

        SeededSector stepped(seed);
        SectorScan scan(stepped.state);
        EXPECT_EQ(scan.cellsInAll(), 7u * 5u * 6u);
        std::uint32_t steps = 0;
        std::uint32_t scannedBefore = 0;
        // True means that the walk stopped after an occupied cell. The last call passes the
        // remaining empty cells and returns false, which is why all cells count as scanned after
        // the loop.
        while (scan.scanToNextOccupiedCell()) {
            ++steps;
            const std::string text = stepped.text();
            EXPECT_TRUE(text.ends_with("\r\n\r\n")) << "step " << steps << " ends inside a cell";
            EXPECT_GT(scan.cellsScanned(), scannedBefore);
            scannedBefore = scan.cellsScanned();
        }
        EXPECT_EQ(stepped.text(), whole.text()) << "seed " << seed;
        // Equal text would not reveal an extra roll that wrote nothing. The next roll does, and
        // 1000 sides make a chance match rare.
        EXPECT_EQ(whole.dice.rollDie(1000), stepped.dice.rollDie(1000)) << "seed " << seed;
        EXPECT_EQ(scan.cellsScanned(), scan.cellsInAll());
        EXPECT_EQ(scan.cellsOccupied(), steps);
        std::uint32_t coordinateLines = 0;
        // The line end in the search ties the label to the start of a line. A label at the very
        // start of the text has none before it and is added separately below.
        for (std::size_t at = 0; (at = whole.sink.text.find("\r\nCoordinates: ", at)) != std::string::npos; ++at)
            ++coordinateLines;
        EXPECT_EQ(steps, coordinateLines + (whole.sink.text.starts_with("Coordinates: ") ? 1 : 0));
        EXPECT_FALSE(scan.scanToNextOccupiedCell()) << "a finished walk stays finished";
    }
}

// Cells that stay empty roll exactly their dice and write nothing: two dice
// below 10, or a 10 followed by a 1d6 of 1 to 5.
TEST(SectorScan, EmptyCellsWriteNothing)
{
    // The last coordinate changes fastest. Six cells take two dice and two cells take three, 18 in
    // all for the eight cells.
    StageHarness scan({ 1, 1, /* 1,1,1 */ 4, 5, /* 1,1,2 */ 6, 4, 5, /* 1,2,1: 10 then 5 */
                        2, 3, /* 1,2,2 */ 5, 5, 1, /* 2,1,1: 10 then 1 */ 6, 3, /* 2,1,2 */
                        4, 4, /* 2,2,1 */ 3, 3 /* 2,2,2 */ });
    scan.settings.sectorLength = scan.settings.sectorWidth = scan.settings.sectorHeight = 2;
    scanSector(scan.state);
    EXPECT_EQ(scan.text(), "");
    scan.expectAllDiceUsed();
}

// In a spiral arm 4 + 5 = 9 would leave the cell empty without a third die, so the used 3 proves
// that the one was added.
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

// In a spiral arm totals of 9 to 12 give 1 to 4 stars. In the other regions 8, 9 and 10 already
// give 2, 3 and 4, while 11 and 12 fall back to 1.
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
        // The script holds just two dice, the number that one star count must use.
        StageHarness h({ c.first, c.second });
        h.settings.regionType = c.region;
        EXPECT_EQ(rollStarCount(h.state), c.stars)
            << int(c.region) << ": " << c.first << "+" << c.second;
        h.expectAllDiceUsed();
    }
}

} // namespace
} // namespace orvandel
