/*
 * Checks the text that describeUnusualObject writes for scripted dice. The first three faces pick
 * the object from a 3d6 total, and a total of 18 leads to a second 3d6 on the very unusual table.
 * Objects with figures then draw further dice for them. The tests share one helper, which compares
 * the lines and requires the script to be used up, so a missing roll fails as surely as a wrong
 * word.
 */
#include "sector/unusual_objects.h"
#include "support/stage_harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvandel {
namespace {

using testing::Lines;
using testing::StageHarness;

// Faces are in drawing order and must number at least three, since the helper's failure message
// reads the first three.
struct ObjectCase {
    std::vector<int> faces;
    Lines lines;
};

// Taking the array by reference lets the compiler deduce CaseCount, so a case can be added without
// a length to update.
template <std::size_t CaseCount>
void expectObjects(const ObjectCase (&cases)[CaseCount], bool includeScienceFantasy = true)
{
    for (const ObjectCase& c : cases) {
        // A new harness for each case keeps lines and leftover dice of one object out of the next.
        StageHarness h;
        h.dice.add(c.faces);
        h.settings.includeScienceFantasy = includeScienceFantasy;
        describeUnusualObject(h.state);
        EXPECT_EQ(h.lines(), c.lines) << "first roll " << c.faces[0] << "+" << c.faces[1] << "+" << c.faces[2];
        h.expectAllDiceUsed();
        // The faces alone cannot tell a 1d6 from a 1d3 that came up 2, so the sides asked for are
        // checked too.
        for (int sides : h.dice.sidesRolled())
            EXPECT_EQ(sides, 6);
    }
}

TEST(UnusualObjects, EachTotalWritesItsObject)
{
    // Ranges are tried at both ends: 6 and 7 for the brown dwarf, 8 and 9 for the gas giant, 10
    // and 13 for the terrestrial planet. Totals 15 and 17 need more dice and have their own test
    // below.
    const ObjectCase cases[] = {
        { { 1, 1, 1 }, { "Unusual Stellar Object: Neutron star." } },
        { { 1, 1, 2 }, { "Unusual Stellar Object: Black dwarf (no planets.)" } },
        { { 1, 2, 2 }, { "Unusual Stellar Object: X-ray star." } },
        { { 2, 2, 2 }, { "Unusual Stellar Object: Brown dwarf, with planet-size moon(s)." } },
        { { 2, 2, 3 }, { "Unusual Stellar Object: Brown dwarf, with planet-size moon(s)." } },
        { { 2, 3, 3 }, { "Unusual Stellar Object: Lost planet (gas giant)." } },
        { { 3, 3, 3 }, { "Unusual Stellar Object: Lost planet (gas giant)." } },
        { { 3, 3, 4 }, { "Unusual Stellar Object: Lost planet (terrestrial)." } },
        { { 4, 4, 5 }, { "Unusual Stellar Object: Lost planet (terrestrial)." } },
        { { 4, 5, 5 }, { "Unusual Stellar Object: Flare star (red M-type)." } },
        { { 5, 5, 6 }, { "Unusual Stellar Object: Center of nova shell." } },
    };
    expectObjects(cases);
}

TEST(UnusualObjects, ObjectsWithFiguresRollThemAfterTheirLine)
{
    // The 2d6 is the number of months itself, so 1+1 and 6+6 give its limits of 2 and 12; the
    // nebula's single die is its diameter in parsecs.
    const ObjectCase cases[] = {
        { { 5, 5, 5, /* 2d6 */ 1, 1 },
          { "Unusual Stellar Object: SS Cygni catastrophic variable.", " 2 months between bursts." } },
        { { 5, 5, 5, /* 2d6 */ 6, 6 },
          { "Unusual Stellar Object: SS Cygni catastrophic variable.", " 12 months between bursts." } },
        { { 5, 6, 6, /* 1d6 */ 4 }, { "Unusual Stellar Object: Center of small dark nebula.", " Diameter: 4 parsecs." } },
    };
    expectObjects(cases);
}

// A total of 18 opens the very unusual table: its heading, then the object's
// first line led by one blank, then its further lines.
TEST(UnusualObjects, VeryUnusualObjects)
{
    // Covers every second total from 3 to 18. The planetary nebula's die counts tenths, so a 3
    // reads 0.3, and its line has no blank after the colon, unlike the other diameters. The
    // protostar case uses different faces, 5 and then 2, so that swapping its diameter and number
    // would show. Dark nebulae differ in their dice: 3d6 for the large one, 6d6 for the huge one,
    // hence 6 to 36 parsecs.
    const ObjectCase cases[] = {
        { { 6, 6, 6, /* 3d6 */ 1, 1, 1 }, { "Very Unusual Stellar Object:", " Antimatter system." } },
        { { 6, 6, 6, /* 3d6 */ 1, 1, 2, /* 1d6 */ 3 },
          { "Very Unusual Stellar Object:", " Planetary nebula.", " Diameter:0.3 parsecs." } },
        { { 6, 6, 6, /* 3d6 */ 1, 1, 2, /* 1d6 */ 1 },
          { "Very Unusual Stellar Object:", " Planetary nebula.", " Diameter:0.1 parsecs." } },
        { { 6, 6, 6, /* 3d6 */ 1, 1, 2, /* 1d6 */ 6 },
          { "Very Unusual Stellar Object:", " Planetary nebula.", " Diameter:0.6 parsecs." } },
        { { 6, 6, 6, /* 3d6 */ 1, 2, 2 }, { "Very Unusual Stellar Object:", " Pulsar." } },
        { { 6, 6, 6, /* 3d6 */ 2, 2, 2, /* diameter */ 5, /* protostars */ 2 },
          { "Very Unusual Stellar Object:", " Center of dark nebula with T Tauri protostars condensing.",
            " Diameter: 5 parsecs.", " Number of Protostars: 2" } },
        { { 6, 6, 6, /* 3d6 */ 2, 2, 3 }, { "Very Unusual Stellar Object:", " Black dwarf, with planets." } },
        { { 6, 6, 6, /* 3d6 */ 2, 3, 3, /* 3d6 */ 6, 6, 6 },
          { "Very Unusual Stellar Object:", " Center of large dark nebula.", " Diameter: 18 parsecs." } },
        { { 6, 6, 6, /* 3d6 */ 3, 3, 3 }, { "Very Unusual Stellar Object:", " Black hole of average stellar mass." } },
        { { 6, 6, 6, /* 3d6 */ 3, 3, 4 }, { "Very Unusual Stellar Object:", " Black hole of average stellar mass." } },
        { { 6, 6, 6, /* 3d6 */ 3, 4, 4 }, { "Very Unusual Stellar Object:", " Nova." } },
        { { 6, 6, 6, /* 3d6 */ 4, 4, 4 },
          { "Very Unusual Stellar Object:", " Black hole of 10 times average stellar mass." } },
        { { 6, 6, 6, /* 3d6 */ 4, 4, 5 }, { "Very Unusual Stellar Object:", " X-ray burster." } },
        { { 6, 6, 6, /* 3d6 */ 4, 5, 5 }, { "Very Unusual Stellar Object:", " Natural wormhole to /somewhere/." } },
        { { 6, 6, 6, /* 3d6 */ 5, 5, 5 }, { "Very Unusual Stellar Object:", " Natural wormhole to /somewhere/." } },
        { { 6, 6, 6, /* 3d6 */ 5, 5, 6 },
          { "Very Unusual Stellar Object:", " Star enclosed by Dyson sphere. Star will be type F through M." } },
        { { 6, 6, 6, /* 3d6 */ 5, 6, 6, /* 6d6 */ 1, 1, 1, 1, 1, 1 },
          { "Very Unusual Stellar Object:", " Center of huge dark nebula.", " Diameter: 6 parsecs." } },
        { { 6, 6, 6, /* 3d6 */ 5, 6, 6, /* 6d6 */ 6, 6, 6, 6, 6, 6 },
          { "Very Unusual Stellar Object:", " Center of huge dark nebula.", " Diameter: 36 parsecs." } },
        { { 6, 6, 6, /* 3d6 */ 6, 6, 6 },
          { "Very Unusual Stellar Object:", " Neutron star/pulsar surrounded by supernova remnant." } },
    };
    expectObjects(cases);
}

// The very unusual objects are no science fantasy: they come up the same
// whether the referee allows it or not.
TEST(UnusualObjects, VeryUnusualObjectsIgnoreTheScienceFantasySetting)
{
    // Both cases also stand in the test above, where the setting is on, so the same expected lines
    // here show that it makes no difference to them.
    const ObjectCase cases[] = {
        { { 6, 6, 6, /* 3d6 */ 1, 1, 1 }, { "Very Unusual Stellar Object:", " Antimatter system." } },
        { { 6, 6, 6, /* 3d6 */ 4, 5, 5 }, { "Very Unusual Stellar Object:", " Natural wormhole to /somewhere/." } },
    };
    // The false turns science fantasy off; left out, the argument would default to true and repeat
    // the earlier runs.
    expectObjects(cases, false);
}

} // namespace
} // namespace orvandel
