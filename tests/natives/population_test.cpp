/*
 * Checks rollPopulationAndTechLevel, which rolls 2d6 for a population rating and then 3d6 for a
 * tech level, with further dice on some totals. Each case scripts the faces in a StageHarness,
 * runs the stage on its state and compares the report lines and, in the first two tests, the
 * world's fields. Faces are drawn in order, so one added, dropped or moved shifts the later rolls
 * of its case.
 */
#include "natives/population.h"
#include "support/stage_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace orvandel {
namespace {

using testing::Lines;
using testing::StageHarness;

struct TechCase {
    int campaignTechLevel;
    std::vector<int> techDice; // 3d6, then the tech level's 1d6 or the field's 2d6
    const char* line;
    int nativeTechLevel;
};

// Every row of the tech-level table, each on one report line, and the tech
// level held to 0..255 whatever the campaign's level.
TEST(PopulationAndTechLevel, TechLevelRows)
{
    // The 3d6 total picks the wording. A 10 asks for 1d6 to subtract: 6 takes campaign level 10
    // down to 4, and 5 would take level 3 to -2, so 0 is expected. Totals of 14 and 16 ask for an
    // art by 2d6, 17 and 18 for a science.
    const TechCase cases[] = {
        { 10, { 1, 1, 1, 6 }, "    Tech Level: Anomalous. 7, but they have star travel.", 7 },
        { 10, { 1, 1, 3, 6, 6 }, "    Tech Level: 10, but retarded in a science: FTL travel.", 10 },
        { 10, { 1, 2, 4, 1, 1 }, "    Tech Level: 10, but retarded in an art: Games and diversions.", 10 },
        { 14, { 3, 3, 3, 1 }, "    Tech Level: 1 (Primitive.)", 1 },
        { 10, { 3, 3, 4, 6 }, "    Tech Level: 4 (Developing.)", 4 },
        { 3, { 3, 3, 4, 5 }, "    Tech Level: 0 (Developing.)", 0 },
        { 10, { 3, 4, 4 }, "    Tech Level: 10, but slightly retarded.", 10 },
        { 8, { 4, 4, 4 }, "    Tech Level: 8 (Modern.)", 8 },
        { 10, { 4, 4, 5 }, "    Tech Level: 10 (Slightly advanced.)", 10 },
        { 10, { 4, 5, 5, 4, 5 }, "    Tech Level: 10, but advanced in an art: Music.", 10 },
        { 10, { 6, 5, 5, 6, 6 }, "    Tech Level: 10, but advanced in an art: (Other arts.)", 10 },
        { 10, { 6, 6, 5, 2, 2 }, "    Tech Level: 10, but advanced in a science: Biology and medicine.", 10 },
        { 12, { 6, 6, 6, 5, 5 }, "    Tech Level: 12, but advanced in a science: Air or surface transportation.", 12 },
        { 300, { 4, 4, 4 }, "    Tech Level: 255 (Modern.)", 255 },
        { -5, { 3, 4, 4 }, "    Tech Level: 0, but slightly retarded.", 0 },
    };
    for (const TechCase& c : cases) {
        // 3 + 4 - 2 = 5 uses up these two faces, so the row's own faces start at the tech roll.
        StageHarness h({ 3, 4 }); // population 5
        h.dice.add(c.techDice);
        h.settings.campaignTechLevel = static_cast<std::int16_t>(c.campaignTechLevel);
        rollPopulationAndTechLevel(h.state);
        EXPECT_EQ(h.lines(), (Lines { "    Population Rating: 5", c.line }));
        EXPECT_EQ(h.state.world.nativeTechLevel, c.nativeTechLevel) << c.line;
        h.expectAllDiceUsed();
    }
}

TEST(PopulationAndTechLevel, PopulationRatingSpansZeroToTen)
{
    for (const auto& [first, second, rating] : { std::tuple { 1, 1, 0 }, { 6, 6, 10 } }) {
        // The last three faces make a tech roll of 12, which needs no further dice.
        StageHarness h({ first, second, 4, 4, 4 });
        rollPopulationAndTechLevel(h.state);
        EXPECT_EQ(h.lines().front(), "    Population Rating: " + std::to_string(rating));
        EXPECT_EQ(h.state.world.populationRating, rating);
    }
}

// Each list by 2d6, indexed from 2; a tech roll of 6 asks for an art, of 4 for a science.
TEST(PopulationAndTechLevel, ArtsAndSciencesByTwoDice)
{
    const char* const arts[] = {
        "Games and diversions.", "Games and diversions.", "Social science or history.", "Mathematics.",
        "Visual arts.", "Finance and commerce.", "Performing arts.", "Music.", "Music.",
        "(Other arts.)", "(Other arts.)",
    };
    const char* const sciences[] = {
        "Biology and medicine.", "Biology and medicine.", "Biology and medicine.", "Weaponry.",
        "Sublight space travel.", "Power generation.", "Communications or sensors.",
        "Computers or robotics.", "Air or surface transportation.", "Air or surface transportation.",
        "FTL travel.",
    };
    for (int roll = 2; roll <= 12; ++roll) {
        // Splits the total into two legal faces: 7 becomes 1 + 6 and 8 becomes 6 + 2. Starting
        // from 1 throughout would need a face of 7 or more from a total of 8 on.
        const int first = roll <= 7 ? 1 : 6;
        const int second = roll - first;
        StageHarness art({ 3, 4, 1, 1, 4, first, second });
        // The campaign level is left at the harness's own setting, which the expected lines show
        // as 10.
        rollPopulationAndTechLevel(art.state);
        EXPECT_EQ(art.lines().back(),
                  std::string("    Tech Level: 10, but retarded in an art: ") + arts[roll - 2]);
        StageHarness science({ 3, 4, 1, 1, 2, first, second });
        rollPopulationAndTechLevel(science.state);
        EXPECT_EQ(science.lines().back(),
                  std::string("    Tech Level: 10, but retarded in a science: ") + sciences[roll - 2]);
    }
}

} // namespace
} // namespace orvandel
