#include "facilities/installations.h"
#include "dice_totals.h"
#include "support/stage_harness.h"
#include "words/facilities.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvandel {
namespace {

using testing::DiceTotals;
using testing::Lines;
using testing::StageHarness;

const std::string header = "     Installations:";

// The kinds, in the order the list tries them.
using Kind = InstallationKind;
using enum InstallationKind;

struct World {
    int population = 10;
    int control = 1;
    int techLevel = 7;
};

void setWorld(StageHarness& h, const World& world)
{
    h.state.world.populationRating = static_cast<std::uint8_t>(world.population);
    h.state.world.controlRating = static_cast<std::uint8_t>(world.control);
    h.state.world.nativeTechLevel = static_cast<std::uint8_t>(world.techLevel);
}

// The dice of a list on a world where every kind is tried and an 18 fails
// them all (population 6 or more, tech level 7 or more, and T + P below 18
// unless the espionage facilities are the kind): only `kind` rolls `total`
// and is followed by the faces of `then`. The pirates' second chance comes
// right after their own test when it is due.
std::vector<int> onlyKind(Kind kind, int total, const std::vector<int>& then, bool pirateSecondChance)
{
    DiceTotals script;
    for (const Word<Kind>& tried : installationWords) {
        if (tried.value == kind) {
            script.threeD6(total);
            for (int face : then)
                script.die(face);
        } else {
            script.threeD6(18);
        }
        if (tried.value == PirateBase && pirateSecondChance)
            script.threeD6(18);
    }
    return script.faces();
}

Lines listed(const std::optional<std::string>& line)
{
    return line ? Lines { header, *line } : Lines { header };
}

TEST(Installations, HeaderStandsAloneWhenNothingIsPresent)
{
    // Population 2 skips the Colonial office and the Corporate headquarters
    // without a roll: seventeen tests and the pirates' second chance.
    StageHarness h;
    setWorld(h, { .population = 2, .control = 3, .techLevel = 5 });
    DiceTotals script;
    for (int roll = 0; roll < 18; ++roll)
        script.threeD6(18);
    h.dice.add(script.faces());
    listInstallations(h.state);
    EXPECT_EQ(h.lines(), Lines { header });
    h.expectAllDiceUsed();
}

// Every kind tried costs one 3d6; a kind whose precondition fails costs none.
TEST(Installations, PreconditionsSkipTheRoll)
{
    struct Case {
        int population, techLevel;
        int tests; // 3d6 tests, the pirates' second chance included
    };
    const Case cases[] = {
        { 2, 10, 18 }, // neither Colonial office nor Corporate headquarters
        { 3, 10, 19 }, // Colonial office from population 3
        { 5, 10, 19 }, // Corporate headquarters needs population 6 ...
        { 9, 6, 19 },  // ... and tech level 7
        { 6, 7, 20 },
    };
    for (const Case& c : cases) {
        StageHarness h;
        setWorld(h, { .population = c.population, .control = 3, .techLevel = c.techLevel });
        DiceTotals script;
        for (int roll = 0; roll < c.tests; ++roll)
            script.threeD6(18);
        h.dice.add(script.faces());
        listInstallations(h.state);
        EXPECT_EQ(h.lines(), Lines { header }) << c.population << "/" << c.techLevel;
        h.expectAllDiceUsed();
    }
}

// A plain kind is present on a 3d6 at most its threshold, absent one above.
TEST(Installations, PlainKindsAtTheirThresholds)
{
    struct Case {
        Kind kind;
        World world;
        int threshold;
        bool setsAnyInstallation;
        const char* line;
    };
    const Case cases[] = {
        { AlienEnclave, {}, 7, true, "      Alien enclave." },
        { BlackMarket, { .control = 4 }, 5, true, "      Black market." },
        { ColonialOffice, { .population = 6 }, 10, true, "      Colonial office." },
        { CorporateHeadquarters, { .population = 7 }, 10, true, "      Corporate headquarters." },
        { CriminalBase, { .population = 8 }, 11, true, "      Criminal base." },
        { MercenaryBase, {}, 7, true, "      Mercenary base." },
        { NaturePreserve, { .population = 6 }, 6, true, "      Nature preserve." },
        { RefugeeCamp, { .population = 9 }, 6, false, "      Refugee camp." },
        { ReligiousCenter, {}, 7, false, "      Religious center." },
        { University, {}, 4, false, "      University." },
    };
    for (const Case& c : cases) {
        StageHarness present;
        setWorld(present, c.world);
        present.dice.add(onlyKind(c.kind, c.threshold, {}, !c.setsAnyInstallation));
        listInstallations(present.state);
        EXPECT_EQ(present.lines(), listed(c.line)) << c.line;
        present.expectAllDiceUsed();

        StageHarness absent;
        setWorld(absent, c.world);
        absent.dice.add(onlyKind(c.kind, c.threshold + 1, {}, true));
        listInstallations(absent.state);
        EXPECT_EQ(absent.lines(), listed(std::nullopt)) << c.line;
        absent.expectAllDiceUsed();
    }
}

// The Naval base always shows its 1d6 - 1; the other bases roll 1d6 - 2 and
// vanish when it is negative.
TEST(Installations, BasesWithTheirPopulationRating)
{
    struct Case {
        Kind kind;
        int threshold;
        int ratingFace;
        std::optional<std::string> line;
    };
    const Case cases[] = {
        { NavalBase, 10, 1, "      Naval base. Population Rating: 0" },
        { NavalBase, 10, 6, "      Naval base. Population Rating: 5" },
        { PatrolBase, 9, 2, "      Patrol base. Population Rating: 0" },
        { PatrolBase, 9, 1, std::nullopt },
        { RebelOrTerroristBase, 9, 3, "      Rebel or terrorist base. Population Rating: 1" },
        { RebelOrTerroristBase, 9, 1, std::nullopt },
        { SurveyBase, 9, 6, "      Survey base. Population Rating: 4" },
        { SurveyBase, 9, 1, std::nullopt },
    };
    for (const Case& c : cases) {
        StageHarness h;
        setWorld(h, {});
        h.dice.add(onlyKind(c.kind, c.threshold, { c.ratingFace }, true));
        listInstallations(h.state);
        EXPECT_EQ(h.lines(), listed(c.line)) << nameOf(c.kind) << " " << c.ratingFace;
        h.expectAllDiceUsed();
    }
}

// The first government station brings a 1d3 secrecy note and the chance of a
// second one; no second test without the first station.
TEST(Installations, GovernmentResearchStations)
{
    struct Case {
        int total;
        std::vector<int> then; // 1d3 secrecy, second 3d6 faces, its 1d3
        Lines lines;
    };
    const Case cases[] = {
        { 12, { 1, 6, 6, 1 }, { header, "      Government research station. (Secret.)" } },
        { 12,
          { 2, 6, 5, 1, 3 },
          { header, "      Government research station. (Non-secret.)",
            "      Second government research station. (Non-secret.)" } },
        { 12,
          { 3, 4, 4, 4, 1 },
          { header, "      Government research station. (Non-secret.)",
            "      Second government research station. (Secret.)" } },
    };
    for (const Case& c : cases) {
        StageHarness h;
        setWorld(h, {});
        h.dice.add(onlyKind(GovernmentResearchStation, c.total, c.then, false));
        listInstallations(h.state);
        EXPECT_EQ(h.lines(), c.lines) << c.lines.back();
        h.expectAllDiceUsed();
    }

    StageHarness absent;
    setWorld(absent, {});
    absent.dice.add(onlyKind(GovernmentResearchStation, 13, {}, true));
    listInstallations(absent.state);
    EXPECT_EQ(absent.lines(), Lines { header });
    absent.expectAllDiceUsed();
}

// Up to three private centres, each further one tried only after the one
// before it was found.
TEST(Installations, PrivateResearchCenters)
{
    const std::string first = "      Private research center.";
    const std::string second = "      Second private research center.";
    const std::string third = "      Third private research center.";
    struct Case {
        int total;
        std::vector<int> then; // faces of the further 3d6 tests against P + 4
        Lines lines;
    };
    const Case cases[] = {
        { 15, {}, { header } },
        { 14, { 6, 6, 3 }, { header, first } },
        { 14, { 6, 6, 2, 6, 6, 3 }, { header, first, second } },
        { 14, { 6, 6, 2, 1, 1, 1 }, { header, first, second, third } },
    };
    for (const Case& c : cases) {
        StageHarness h;
        setWorld(h, {}); // threshold 14
        h.dice.add(onlyKind(PrivateResearchCenter, c.total, c.then, true));
        listInstallations(h.state);
        EXPECT_EQ(h.lines(), c.lines) << c.lines.size();
        h.expectAllDiceUsed();
    }
}

TEST(Installations, SpecialJusticeGroupOfficeWithItsCovertness)
{
    struct Case {
        int d3;
        const char* line;
    };
    const Case cases[] = {
        { 1, "      Special Justice Group office. (Covert.)" },
        { 2, "      Special Justice Group office. (Not covert.)" },
        { 3, "      Special Justice Group office. (Not covert.)" },
    };
    for (const Case& c : cases) {
        StageHarness h;
        setWorld(h, {}); // threshold P - 6 = 4
        h.dice.add(onlyKind(SpecialJusticeGroupOffice, 4, { c.d3 }, true));
        listInstallations(h.state);
        EXPECT_EQ(h.lines(), listed(c.line)) << c.d3;
        h.expectAllDiceUsed();
    }
}

// With T + P of 18 or more every espionage test succeeds: the list ends only
// at a negative population rating.
TEST(Installations, EspionageFacilitiesUntilANegativeRating)
{
    StageHarness h;
    setWorld(h, { .population = 8, .control = 1, .techLevel = 10 });
    const std::vector<int> facilities = DiceTotals()
                                            .die(5).die(3)             // friendly military, 1d6 - 2 = 1
                                            .threeD6(18).die(1).die(6) // civilian, 1d6 - 4 = 2
                                            .threeD6(18).die(6).die(2) // hostile military, 0
                                            .threeD6(18).die(4).die(4) // civilian, 0
                                            .threeD6(18).die(3).die(3) // civilian, -1: the list ends
                                            .faces();
    // Espionage facilities do not deny the pirates their second chance.
    h.dice.add(onlyKind(EspionageFacility, 18, facilities, true));
    listInstallations(h.state);
    EXPECT_EQ(h.lines(), (Lines {
                             header,
                             "      Espionage facility. Friendly military. Population Rating: 1",
                             "      Espionage facility. Civilian. Population Rating: 2",
                             "      Espionage facility. Hostile military. Population Rating: 0",
                             "      Espionage facility. Civilian. Population Rating: 0",
                         }));
    h.expectAllDiceUsed();
}

// The espionage threshold is T + P as a byte: it wraps past 255, and a failed
// test ends the list as well.
TEST(Installations, EspionageThresholdIsAByteSum)
{
    struct Case {
        int techLevel, population;
        int total;              // the first espionage test
        std::vector<int> then;  // the kind, the rating and the next test
        std::optional<std::string> line;
    };
    const Case cases[] = {
        // 250 + 10 wraps to 4.
        { 250, 10, 5, {}, std::nullopt },
        { 250, 10, 4, { 6, 6, 2, 2, 1 }, "      Espionage facility. Hostile military. Population Rating: 4" },
        // 7 + 6 = 13: a 13 succeeds, a 14 ends the list.
        { 7, 6, 13, { 2, 4, 6, 6, 2 }, "      Espionage facility. Civilian. Population Rating: 0" },
    };
    for (const Case& c : cases) {
        StageHarness h;
        setWorld(h, { .population = c.population, .control = 1, .techLevel = c.techLevel });
        h.dice.add(onlyKind(EspionageFacility, c.total, c.then, true));
        listInstallations(h.state);
        EXPECT_EQ(h.lines(), listed(c.line)) << c.techLevel << " + " << c.population << ": " << c.total;
        h.expectAllDiceUsed();
    }
}

// Control rating 6 leaves the pirates a threshold of 2: they come only by the
// second chance, which the kinds of rows 1 to 5 and 7 to 9 deny and the
// espionage facilities and the bases before the pirates do not.
TEST(Installations, PirateBaseSecondChance)
{
    const World tightControl { .population = 10, .control = 6, .techLevel = 7 };
    const std::string pirates = "      Pirate base.";
    struct Case {
        Kind earlier;
        int earlierTotal;
        std::vector<int> earlierThen;
        std::optional<int> secondChance; // the second 3d6, when it is rolled
        Lines lines;
    };
    const Case cases[] = {
        { AlienEnclave, 18, {}, 8, { header, pirates } },
        { AlienEnclave, 18, {}, 9, { header } },
        { AlienEnclave, 7, {}, std::nullopt, { header, "      Alien enclave." } },
        { BlackMarket, 3, {}, std::nullopt, { header, "      Black market." } },
        { MercenaryBase, 7, {}, std::nullopt, { header, "      Mercenary base." } },
        { GovernmentResearchStation,
          12,
          { 1, 6, 6, 6 },
          std::nullopt,
          { header, "      Government research station. (Secret.)" } },
        { NavalBase, 10, { 2 }, 8, { header, "      Naval base. Population Rating: 1", pirates } },
        { PatrolBase, 9, { 4 }, 8, { header, "      Patrol base. Population Rating: 2", pirates } },
    };
    for (const Case& c : cases) {
        StageHarness h;
        setWorld(h, tightControl);
        DiceTotals script;
        for (const Word<Kind>& tried : installationWords) {
            if (tried.value == c.earlier) {
                script.threeD6(c.earlierTotal);
                for (int face : c.earlierThen)
                    script.die(face);
            } else if (tried.value == PirateBase) {
                script.threeD6(3); // fails 8 - C = 2
                if (c.secondChance)
                    script.threeD6(*c.secondChance);
            } else {
                script.threeD6(18);
            }
        }
        h.dice.add(script.faces());
        listInstallations(h.state);
        EXPECT_EQ(h.lines(), c.lines) << nameOf(c.earlier) << " " << c.earlierTotal;
        h.expectAllDiceUsed();
    }
}

// Passing the first test writes the Pirate base and takes no second chance.
TEST(Installations, PirateBaseOnTheFirstTest)
{
    StageHarness h;
    setWorld(h, { .control = 1 }); // threshold 7
    h.dice.add(onlyKind(PirateBase, 7, {}, false));
    listInstallations(h.state);
    EXPECT_EQ(h.lines(), listed("      Pirate base."));
    h.expectAllDiceUsed();
}

} // namespace
} // namespace orvandel
