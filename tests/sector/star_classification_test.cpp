#include "sector/star_classification.h"
#include "support/stage_harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvandel {
namespace {

using testing::Lines;
using testing::StageHarness;

struct ClassificationCase {
    const char* name;
    std::vector<int> faces;
    RegionType region;
    const char* line; // the star's first line after its prefix
    LuminosityClass luminosity;
    SpectralClass spectral;
    bool whiteDwarf;
};

void expectClassification(const ClassificationCase& c)
{
    SCOPED_TRACE(c.name);
    StageHarness h;
    h.dice.add(c.faces);
    h.settings.regionType = c.region;
    classifyStar(h.state);
    EXPECT_EQ(h.lines(), Lines { c.line });
    EXPECT_EQ(h.state.star.luminosityClass, c.luminosity);
    EXPECT_EQ(h.state.star.spectralClass, c.spectral);
    EXPECT_EQ(h.state.star.isWhiteDwarf, c.whiteDwarf);
    h.expectAllDiceUsed();
}

constexpr auto Spiral = RegionType::SpiralArm;
constexpr auto Core = RegionType::GalacticCore;
constexpr auto Cluster = RegionType::GlobularCluster;

TEST(StarClassification, WhiteDwarfsSubdwarfsAndMainSequence)
{
    using enum LuminosityClass;
    using enum SpectralClass;
    const ClassificationCase cases[] = {
        { "white dwarf that was a G V star", { 1, 1, 2, /* main sequence */ 2, 2, 3 }, Spiral,
          "White dwarf (Class D). Previously was: Main-sequence star (Class V). G (Yellow).", V, G, true },
        { "class roll 3 is a white dwarf", { 1, 1, 1, /* main sequence */ 1, 1, 1 }, Spiral,
          "White dwarf (Class D). Previously was: Main-sequence star (Class V). O (Blue).", V, O, true },
        { "class roll 5 is still a white dwarf", { 1, 2, 2, /* main sequence */ 6, 6, 6 }, Spiral,
          "White dwarf (Class D). Previously was: Main-sequence star (Class V). M (Red).", V, M, true },
        { "subdwarf G", { 1, 2, 3, /* 1d6 */ 1 }, Spiral,
          "Subdwarf star (Class VI). G (Yellow).", VI, G, false },
        { "subdwarf K", { 2, 2, 2, /* 1d6 */ 2 }, Spiral,
          "Subdwarf star (Class VI). K (Orange).", VI, K, false },
        { "subdwarf M from 3", { 1, 1, 4, /* 1d6 */ 3 }, Spiral,
          "Subdwarf star (Class VI). M (Red).", VI, M, false },
        { "subdwarf M from 6", { 1, 1, 4, /* 1d6 */ 6 }, Core,
          "Subdwarf star (Class VI). M (Red).", VI, M, false },
        { "main-sequence O, even in the core", { 1, 2, 4, /* 3d6 */ 1, 1, 1 }, Core,
          "Main-sequence star (Class V). O (Blue).", V, O, false },
        { "main-sequence B in the core", { 1, 2, 4, /* 3d6 */ 1, 1, 2 }, Core,
          "Main-sequence star (Class V). B (Blue-white).", V, B, false },
        { "main-sequence A", { 6, 6, 5, /* 3d6 */ 1, 2, 2 }, Spiral,
          "Main-sequence star (Class V). A (White).", V, A, false },
        { "main-sequence F", { 3, 3, 3, /* 3d6 */ 2, 2, 2 }, Spiral,
          "Main-sequence star (Class V). F (Yellow-white).", V, F, false },
        { "main-sequence G", { 3, 3, 3, /* 3d6 */ 1, 2, 4 }, Cluster,
          "Main-sequence star (Class V). G (Yellow).", V, G, false },
        { "main-sequence K", { 3, 3, 3, /* 3d6 */ 2, 3, 3 }, Spiral,
          "Main-sequence star (Class V). K (Orange).", V, K, false },
        { "main-sequence M from 9", { 3, 3, 3, /* 3d6 */ 3, 3, 3 }, Spiral,
          "Main-sequence star (Class V). M (Red).", V, M, false },
        { "main-sequence M from 18", { 5, 6, 6, /* 3d6 */ 6, 6, 6 }, Spiral,
          "Main-sequence star (Class V). M (Red).", V, M, false },
    };
    for (const ClassificationCase& c : cases)
        expectClassification(c);
}

// The luminosity roll of a giant (class roll 18), each followed by a 2d6 of
// 10 for an A star, which every giant takes.
TEST(StarClassification, GiantLuminosity)
{
    using enum LuminosityClass;
    using enum SpectralClass;
    const ClassificationCase cases[] = {
        { "supergiant Ia on a 1d3 of 1", { 6, 6, 6, /* 3d6 */ 1, 1, 1, /* 1d3 */ 1, /* 2d6 */ 4, 6 }, Spiral,
          "Class Ia supergiant. A (White).", Ia, A, false },
        { "supergiant Ib on a 1d3 of 2", { 6, 6, 6, /* 3d6 */ 1, 1, 1, /* 1d3 */ 2, /* 2d6 */ 4, 6 }, Spiral,
          "Class Ib supergiant. A (White).", Ib, A, false },
        { "supergiant Ib on a 1d3 of 3", { 6, 6, 6, /* 3d6 */ 1, 1, 1, /* 1d3 */ 3, /* 2d6 */ 4, 6 }, Spiral,
          "Class Ib supergiant. A (White).", Ib, A, false },
        { "large giant II on 4", { 6, 6, 6, /* luminosity */ 1, 1, 2, /* 2d6 */ 4, 6 }, Spiral,
          "Class II large giant. A (White).", II, A, false },
        { "giant III on 5", { 6, 6, 6, /* luminosity */ 1, 2, 2, /* 2d6 */ 4, 6 }, Spiral,
          "Class III giant. A (White).", III, A, false },
        { "giant III on 12", { 6, 6, 6, /* luminosity */ 4, 4, 4, /* 2d6 */ 4, 6 }, Spiral,
          "Class III giant. A (White).", III, A, false },
        { "subgiant IV on 13", { 6, 6, 6, /* luminosity */ 4, 4, 5, /* 2d6 */ 4, 6 }, Spiral,
          "Class IV subgiant. A (White).", IV, A, false },
        { "subgiant IV on 18", { 6, 6, 6, /* luminosity */ 6, 6, 6, /* 2d6 */ 4, 6 }, Spiral,
          "Class IV subgiant. A (White).", IV, A, false },
    };
    for (const ClassificationCase& c : cases)
        expectClassification(c);
}

// The giant's spectral class is rolled until its luminosity and region accept
// it; a refused roll writes nothing and costs only its two dice.
TEST(StarClassification, GiantSpectralClassRefusesByLuminosityAndRegion)
{
    using enum LuminosityClass;
    using enum SpectralClass;
    const ClassificationCase cases[] = {
        { "core subgiant refuses 2, 3, 4 and 5, takes K on 6",
          { 6, 6, 6, /* IV */ 6, 6, 6, /* 2 */ 1, 1, /* 3 */ 1, 2, /* 4 */ 2, 2, /* 5 */ 2, 3, /* 6 */ 3, 3 }, Core,
          "Class IV subgiant. K (Orange).", IV, K, false },
        { "core subgiant takes A on 12", { 6, 6, 6, /* IV */ 6, 6, 6, /* 2d6 */ 6, 6 }, Core,
          "Class IV subgiant. A (White).", IV, A, false },
        { "core supergiant refuses O and B, takes M on 3",
          { 6, 6, 6, /* Ia */ 1, 1, 1, 1, /* 2 */ 1, 1, /* 5 */ 2, 3, /* 3 */ 1, 2 }, Core,
          "Class Ia supergiant. M (Red).", Ia, M, false },
        { "core giant III refuses B, takes K on 9", { 6, 6, 6, /* III */ 3, 3, 3, /* 4 */ 1, 3, /* 9 */ 4, 5 },
          Core,
          "Class III giant. K (Orange).", III, K, false },
        { "spiral supergiant Ib is O on 2", { 6, 6, 6, /* Ib */ 1, 1, 1, 3, /* 2d6 */ 1, 1 }, Spiral,
          "Class Ib supergiant. O (Blue).", Ib, O, false },
        { "cluster supergiant Ia is O on 2", { 6, 6, 6, /* Ia */ 1, 1, 1, 1, /* 2d6 */ 1, 1 }, Cluster,
          "Class Ia supergiant. O (Blue).", Ia, O, false },
        { "large giant II refuses O, takes M on 3", { 6, 6, 6, /* II */ 1, 1, 2, /* 2 */ 1, 1, /* 3 */ 1, 2 },
          Spiral,
          "Class II large giant. M (Red).", II, M, false },
        { "large giant II is B on 4", { 6, 6, 6, /* II */ 1, 1, 2, /* 2d6 */ 1, 3 }, Cluster,
          "Class II large giant. B (Blue-white).", II, B, false },
        { "large giant II is B on 5", { 6, 6, 6, /* II */ 1, 1, 2, /* 2d6 */ 4, 1 }, Spiral,
          "Class II large giant. B (Blue-white).", II, B, false },
        { "spiral subgiant refuses O and M, takes B on 4",
          { 6, 6, 6, /* IV */ 5, 5, 5, /* 2 */ 1, 1, /* 3 */ 2, 1, /* 4 */ 2, 2 }, Spiral,
          "Class IV subgiant. B (Blue-white).", IV, B, false },
        { "giant III is M on 3", { 6, 6, 6, /* III */ 2, 2, 2, /* 2d6 */ 2, 1 }, Core,
          "Class III giant. M (Red).", III, M, false },
        { "giant III is K on 6", { 6, 6, 6, /* III */ 2, 2, 2, /* 2d6 */ 3, 3 }, Spiral,
          "Class III giant. K (Orange).", III, K, false },
        { "giant III is A on 10", { 6, 6, 6, /* III */ 2, 2, 2, /* 2d6 */ 5, 5 }, Spiral,
          "Class III giant. A (White).", III, A, false },
    };
    for (const ClassificationCase& c : cases)
        expectClassification(c);
}

TEST(StarClassification, RollsTheDiceItsTablesName)
{
    // Class roll, giant luminosity with its 1d3, then the spectral 2d6.
    StageHarness giant({ 6, 6, 6, 1, 1, 1, 1, 5, 5 });
    classifyStar(giant.state);
    EXPECT_EQ(giant.dice.sidesRolled(), (std::vector<int> { 6, 6, 6, 6, 6, 6, 3, 6, 6 }));

    // A subdwarf takes one 1d6 after its class roll.
    StageHarness subdwarf({ 1, 2, 3, 4 });
    classifyStar(subdwarf.state);
    EXPECT_EQ(subdwarf.dice.sidesRolled(), (std::vector<int> { 6, 6, 6, 6 }));
}

// The record holds one star at a time: the next star's classification must
// not keep the white dwarf mark of the one before.
TEST(StarClassification, EachStarIsClassifiedAfresh)
{
    StageHarness h({ 1, 1, 1, /* white dwarf */ 3, 3, 3, /* M */
                     2, 3, 4, /* main sequence */ 1, 2, 4 /* G */ });
    classifyStar(h.state);
    classifyStar(h.state);
    EXPECT_FALSE(h.state.star.isWhiteDwarf);
    EXPECT_EQ(h.state.star.spectralClass, SpectralClass::G);
    EXPECT_EQ(h.lines(), (Lines { "White dwarf (Class D). Previously was: Main-sequence star (Class V). M (Red).",
                                  "Main-sequence star (Class V). G (Yellow)." }));
    h.expectAllDiceUsed();
}

} // namespace
} // namespace orvandel
