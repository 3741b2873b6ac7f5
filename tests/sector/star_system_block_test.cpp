#include "sector/sector_scan.h"
#include "support/stage_harness.h"

#include <gtest/gtest.h>

namespace orvandel {
namespace {

using testing::StageHarness;

// One occupied cell run through the sector scan: O stars have no planets, so
// the block holds exactly the star stages' lines.
TEST(StarSystemBlock, StarsAndPhenomenonInTheCellsBlock)
{
    StageHarness h({
        6, 6,          // cell roll 12: a star system
        4, 6,          // two stars
        1, 3, 3, 1, 1, 1, // main sequence, O
        5,             // Oort cloud
        1, 1, 2, 1, 1, 1, // white dwarf that was an O star
        6,             // Oort cloud
        6, 6, 3, 3, 4, // phenomenon 10
    });
    h.settings.sectorLength = h.settings.sectorWidth = h.settings.sectorHeight = 1;
    scanSector(h.state);
    EXPECT_EQ(h.text(), "Coordinates: 1,1,1\r\n"
                        "Star System:\r\n"
                        " Star #1: Main-sequence star (Class V). O (Blue).\r\n"
                        "  Stellar Mass: 50\r\n"
                        "  Oort Cloud: Sparse.\r\n"
                        " Star #2: White dwarf (Class D). Previously was: Main-sequence star (Class V). O (Blue).\r\n"
                        "  Stellar Mass: 0.8\r\n"
                        "  Oort Cloud: None.\r\n"
                        "Unusual System Phenomena:\r\n"
                        " Unusually shaped world.\r\n"
                        "\r\n");
    h.expectAllDiceUsed();
}

// The block of a system whose science-fantasy phenomenon was left out ends
// with the heading and a line of one blank, and no empty line after it.
TEST(StarSystemBlock, SuppressedPhenomenonEndsTheBlockWithABlankLine)
{
    StageHarness h({
        5, 6,          // cell roll 11: a star system
        1, 1,          // one star
        2, 2, 3, 1, 1, 2, // main sequence, B: its planet roll follows
        6, 6, 6,       // planet roll 18: no planets
        2,             // Oort cloud
        6, 6, 6, 6, 6, // phenomenon 18
    });
    h.settings.sectorLength = h.settings.sectorWidth = h.settings.sectorHeight = 1;
    h.settings.includeScienceFantasy = false;
    scanSector(h.state);
    EXPECT_EQ(h.text(), "Coordinates: 1,1,1\r\n"
                        "Star System:\r\n"
                        " Main-sequence star (Class V). B (Blue-white).\r\n"
                        "  Stellar Mass: 10\r\n"
                        "  Oort Cloud: Normal.\r\n"
                        "Unusual System Phenomena:\r\n"
                        " \r\n");
    h.expectAllDiceUsed();
}

// An unusual object's block: its lines, then the empty line.
TEST(StarSystemBlock, UnusualObjectInTheCellsBlock)
{
    StageHarness h({ 4, 6, 6, /* cell roll 10, then 6 */ 6, 6, 6, /* very unusual */ 1, 1, 2, 4 });
    h.settings.sectorLength = h.settings.sectorWidth = h.settings.sectorHeight = 1;
    scanSector(h.state);
    EXPECT_EQ(h.text(), "Coordinates: 1,1,1\r\n"
                        "Very Unusual Stellar Object:\r\n"
                        " Planetary nebula.\r\n"
                        " Diameter:0.4 parsecs.\r\n"
                        "\r\n");
    h.expectAllDiceUsed();
}

} // namespace
} // namespace orvandel
