/*
 * Checks the stellar parameter table and the stage that applies it to a star. The text sheet is
 * parsed into rows, and each row is held first against what findStellarParameters returns and then
 * against what applyStellarParameters leaves in the state when it is fed scripted dice. Those
 * faces must be queued in the order the stage draws them: the 3d6 planet roll if the class pair
 * has one, the count dice if that roll succeeds, and last a single die for the Oort cloud. The
 * remaining tests set a star's classes by hand and pin single cases such as barren stars and white
 * dwarfs.
 */
#include "sector/stellar_parameters.h"
#include "support/stage_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel {
namespace {

using testing::Lines;
using testing::StageHarness;

// The stellar parameters as a referee's sheet lists them: class pair, mass,
// inner limit, life zone inner and outer edge, the highest planet-roll total
// that gives planets ("none" when the star rolls none), the count's dice and
// the biosphere modifier.
constexpr std::string_view referenceSheet[] = {
    "O Ia 70 16 790 1190 none - -12",
    "O Ib 60 13 630 950 none - -12",
    "O V 50 10 500 750 none - -9",
    "B Ia 50 10 500 750 none - -10",
    "B Ib 40 6.3 320 480 none - -10",
    "B II 35 5 250 375 3 3d6+1 -10",
    "B III 30 4 200 300 3 3d6+1 -10",
    "B IV 20 3.8 180 270 3 3d6+1 -10",
    "B V 10 0.6 30 45 4 3d6 -9",
    "A Ia 30 4 200 300 3 3d6+3 -10",
    "A Ib 16 1 50 75 3 3d6+2 -10",
    "A II 10 0.4 20 30 3 3d6+2 -10",
    "A III 6 0 5 7.5 3 3d6+1 -10",
    "A IV 4 0 4 6 4 3d6 -10",
    "A V 3 0 3.1 4.7 5 3d6-1 -9",
    "F V 1.9 0 1.6 2.4 13 3d6-1 -8",
    "G V 1.1 0 0.8 1.2 16 3d6-2 +0",
    "G VI 0.8 0 0.5 0.8 16 2d6+1 +1",
    "K Ia 15 2.5 125 190 10 3d6+2 -10",
    "K Ib 12 1 50 75 16 3d6+2 -10",
    "K II 6 0.3 13 19 16 3d6+1 -9",
    "K III 3 0.1 4 5.9 16 3d6 -7",
    "K IV 2.3 0 1 1.5 16 3d6-1 -5",
    "K V 0.9 0 0.5 0.6 16 3d6-2 +0",
    "K VI 0.5 0 0.2 0.3 16 2d6+1 +1",
    "M Ia 20 2 100 150 16 3d6 -10",
    "M Ib 16 1 50 76 16 3d6 -10",
    "M II 8 0.3 16 24 16 3d6 -9",
    "M III 4 0.1 5 7.5 16 3d6 -6",
    "M V 0.3 0 0.1 0.2 16 3d6-2 +1",
    "M VI 0.2 0 0.1 0.1 16 2d6+2 +2",
};

// One parsed line of the sheet, the expected side of the comparisons. The count fields have a
// meaning only when succeedsAtMost is above 0; for 3d6+1 countDice is 3 and countModifier is 1.
struct SheetRow {
    SpectralClass spectral;
    LuminosityClass luminosity;
    // Kept as written on the sheet because the star's mass line is compared as text, while mass
    // holds the same figure as a number.
    std::string massText;
    float mass, innerLimit, lifeZoneInner, lifeZoneOuter;
    int succeedsAtMost = 0; // 0: no planet roll
    int countDice = 0;
    int countModifier = 0;
    int biosphereModifier;
};

// Converts straight to single precision, so that a figure such as 0.3 can be compared exactly with
// a float field. Text that does not start with a number yields 0.
float parseFloat(const std::string& text)
{
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Splits a line on whitespace into nine fields, so a row without planets still needs both "none"
// and the dash: dropping either would shift the biosphere modifier into the wrong column.
SheetRow parseSheetRow(std::string_view line)
{
    std::istringstream in { std::string(line) };
    std::string spectral, luminosity, inner, lzInner, lzOuter, planetRoll, countDice, biosphere;
    SheetRow row {};
    in >> spectral >> luminosity >> row.massText >> inner >> lzInner >> lzOuter;
    in >> planetRoll >> countDice >> biosphere;

    constexpr std::string_view spectralLetters = "OBAFGKM";
    // The position in the string gives the enumerator's number: O is found at 0 and becomes 1, M
    // is found at 6 and becomes 7. The cast is right only while SpectralClass numbers its letters
    // in this order from 1.
    row.spectral = static_cast<SpectralClass>(spectralLetters.find(spectral) + 1);
    const std::string_view luminosityNames[] = { "Ia", "Ib", "II", "III", "IV", "V", "VI" };
    const auto* named = std::find(std::begin(luminosityNames), std::end(luminosityNames), luminosity);
    // Luminosity is numbered from 0, with no offset as for the spectral class: Ia is 0, V is 5 and
    // VI is 6.
    row.luminosity = static_cast<LuminosityClass>(named - std::begin(luminosityNames));

    row.mass = parseFloat(row.massText);
    row.innerLimit = parseFloat(inner);
    row.lifeZoneInner = parseFloat(lzInner);
    row.lifeZoneOuter = parseFloat(lzOuter);
    // A star without a planet roll skips this block, since stoi would throw on "none". Its
    // succeedsAtMost stays 0, which the row test reads as no roll at all.
    if (planetRoll != "none") {
        row.succeedsAtMost = std::stoi(planetRoll);
        row.countDice = countDice[0] - '0';
        // For "3d6-2" the text from index 3 is "-2", which stoi reads with its sign. A plain "3d6"
        // is three characters long and gets a modifier of 0.
        row.countModifier = countDice.size() > 3 ? std::stoi(countDice.substr(3)) : 0;
    }
    row.biosphereModifier = std::stoi(biosphere);
    return row;
}

std::vector<SheetRow> referenceRows()
{
    std::vector<SheetRow> rows;
    for (std::string_view line : referenceSheet)
        rows.push_back(parseSheetRow(line));
    return rows;
}

// Faces of `count` six-sided dice that add up to `total`.
std::vector<int> facesFor(int total, int count)
{
    // Each die starts at 1 and takes up to 5 more from what is left, first die first: 16 on three
    // dice leaves 13 to share and gives 6, 6, 4. The total must lie between count and six times
    // count, or the faces are not those of real dice or fall short of it.
    std::vector<int> faces(static_cast<std::size_t>(count), 1);
    int rest = total - count;
    for (int& face : faces) {
        const int extra = std::min(rest, 5);
        face += extra;
        rest -= extra;
    }
    return faces;
}

// Labels a failure with the enumerators' numbers, so G V shows as class pair 5/5.
std::string describe(const SheetRow& row)
{
    return "class pair " + std::to_string(static_cast<int>(row.spectral)) + "/"
           + std::to_string(static_cast<int>(row.luminosity));
}

// Walks the grid of 7 spectral by 7 luminosity classes, so pairs absent from the sheet are tested
// as well as those on it.
TEST(StellarParameterTable, HoldsExactlyTheClassPairsOfTheSheet)
{
    const std::vector<SheetRow> sheet = referenceRows();
    // The grid below sees only class values inside its loops; equal sizes also rule out extra
    // table rows with values outside them.
    ASSERT_EQ(StellarParameterTable.size(), sheet.size());
    for (int spectral = 1; spectral <= 7; ++spectral) {
        for (int luminosity = 0; luminosity <= 6; ++luminosity) {
            const auto isPair = [&](SpectralClass s, LuminosityClass l) {
                return static_cast<int>(s) == spectral && static_cast<int>(l) == luminosity;
            };
            // Counting, rather than searching for a first match, makes a pair entered twice show
            // up as a difference.
            const auto onSheet = std::count_if(sheet.begin(), sheet.end(), [&](const SheetRow& row) {
                return isPair(row.spectral, row.luminosity);
            });
            const auto inTable = std::count_if(StellarParameterTable.begin(), StellarParameterTable.end(),
                                               [&](const StellarParameterRow& row) {
                                                   return isPair(row.spectralClass, row.luminosityClass);
                                               });
            EXPECT_EQ(inTable, onSheet) << "spectral " << spectral << ", luminosity " << luminosity;
            // The lookup must agree with the sheet both ways: a row for G V, but a null pointer
            // for F Ia, which the sheet does not list.
            EXPECT_EQ(findStellarParameters(static_cast<SpectralClass>(spectral),
                                            static_cast<LuminosityClass>(luminosity))
                          != nullptr,
                      onSheet == 1);
        }
    }
}

// Every row of the table read against the sheet: the values the star takes
// (in single precision), the mass line it writes and how its planet roll
// behaves at the edge of its range, with the smallest and largest counts.
TEST(StellarParameterTable, EveryRowMatchesTheSheet)
{
    for (const SheetRow& expected : referenceRows()) {
        SCOPED_TRACE(describe(expected));
        const StellarParameterRow* row = findStellarParameters(expected.spectral, expected.luminosity);
        // Ends the test here when the pair has no row, because the lines below read through the
        // pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->stellarMass, expected.mass);
        EXPECT_EQ(row->innerLimit, expected.innerLimit);
        EXPECT_EQ(row->lifeZoneInner, expected.lifeZoneInner);
        EXPECT_EQ(row->lifeZoneOuter, expected.lifeZoneOuter);
        EXPECT_EQ(row->biosphereModifier, expected.biosphereModifier);

        // One scripted run of the stage: the faces up to but not including the Oort cloud die, and
        // the planet count they must give.
        struct Trial {
            std::vector<int> faces;
            int planetCount;
        };
        std::vector<Trial> trials;
        if (expected.succeedsAtMost == 0) {
            // With no planet roll the Oort cloud die is the only one queued, so a stage that
            // rolled for planets would not match the script.
            trials.push_back({ {}, 0 });
        } else {
            // All ones and all sixes bound the count: 3d6-2 gives 1 to 16, and 2d6+1 gives 3 to
            // 13.
            const int lowest = expected.countDice + expected.countModifier;
            const int highest = 6 * expected.countDice + expected.countModifier;
            // Both successful runs use the highest total that still gives planets, and differ only
            // in the count dice added after it.
            std::vector<int> lowRoll = facesFor(expected.succeedsAtMost, 3);
            std::vector<int> highRoll = lowRoll;
            for (int i = 0; i < expected.countDice; ++i) {
                lowRoll.push_back(1);
                highRoll.push_back(6);
            }
            trials.push_back({ lowRoll, lowest });
            trials.push_back({ highRoll, highest });
            // One above the limit must fail, 17 for a limit of 16. No count dice are queued, so
            // rolling them after a failure would be noticed.
            trials.push_back({ facesFor(expected.succeedsAtMost + 1, 3), 0 });
        }

        for (const Trial& trial : trials) {
            StageHarness h;
            h.dice.add(trial.faces);
            // Added after the trial's own faces because the cloud is rolled last; a 1 gives the
            // "Normal" line expected below.
            h.dice.add({ 1 }); // Oort cloud
            h.state.star.spectralClass = expected.spectral;
            h.state.star.luminosityClass = expected.luminosity;
            applyStellarParameters(h.state);
            EXPECT_EQ(h.lines(), (Lines { "  Stellar Mass: " + expected.massText, "  Oort Cloud: Normal." }));
            EXPECT_EQ(h.state.star.planetCount, trial.planetCount);
            EXPECT_EQ(h.state.star.stellarMass, expected.mass);
            EXPECT_EQ(h.state.star.innerLimit, expected.innerLimit);
            EXPECT_EQ(h.state.star.lifeZoneInner, expected.lifeZoneInner);
            EXPECT_EQ(h.state.star.lifeZoneOuter, expected.lifeZoneOuter);
            EXPECT_EQ(h.state.star.biosphereModifier, expected.biosphereModifier);
            h.expectAllDiceUsed();
        }
    }
}

// A star takes its planets from 3d6 rolls only; O stars and B supergiants
// roll nothing but their Oort cloud.
TEST(StellarParameters, StarsWithoutPlanetsRollOnlyTheirOortCloud)
{
    const std::pair<SpectralClass, LuminosityClass> barren[] = {
        { SpectralClass::O, LuminosityClass::Ia }, { SpectralClass::O, LuminosityClass::Ib },
        { SpectralClass::O, LuminosityClass::V },  { SpectralClass::B, LuminosityClass::Ia },
        { SpectralClass::B, LuminosityClass::Ib },
    };
    for (const auto& [spectral, luminosity] : barren) {
        StageHarness h({ 6 });
        h.state.star.spectralClass = spectral;
        h.state.star.luminosityClass = luminosity;
        // The harness keeps its star record between stages, so a barren star has to write 0 itself
        // rather than leave the old count.
        h.state.star.planetCount = 9; // left by the star before
        applyStellarParameters(h.state);
        EXPECT_EQ(h.state.star.planetCount, 0);
        EXPECT_EQ(h.dice.sidesRolled(), std::vector<int> { 6 });
    }
}

TEST(StellarParameters, WhiteDwarfKeepsThePlanetsOfTheStarItWas)
{
    // Planet roll 16 succeeds for a G V star, then 3d6-2 of 18 - 2.
    StageHarness h({ 6, 5, 5, /* count */ 6, 6, 6, /* Oort */ 6 });
    // The classes stay those of the former star and still choose the planet roll and count dice;
    // the white dwarf mark changes the figures checked below.
    h.state.star.spectralClass = SpectralClass::G;
    h.state.star.luminosityClass = LuminosityClass::V;
    h.state.star.isWhiteDwarf = true;
    applyStellarParameters(h.state);

    EXPECT_EQ(h.lines(), (Lines { "  Stellar Mass: 0.8", "  Oort Cloud: None." }));
    const StarRecord& star = h.state.star;
    EXPECT_EQ(star.planetCount, 16);
    // These replace the G V figures, such as its mass of 1.1 and modifier of +0. Both life zone
    // edges are the same, so the zone has no width.
    EXPECT_EQ(star.stellarMass, 0.8f);
    EXPECT_EQ(star.innerLimit, 1.0f);
    EXPECT_EQ(star.lifeZoneInner, 0.03f);
    EXPECT_EQ(star.lifeZoneOuter, 0.03f);
    EXPECT_EQ(star.biosphereModifier, -10);
    h.expectAllDiceUsed();
}

TEST(StellarParameters, WhiteDwarfOfAFailedPlanetRollHasNoPlanets)
{
    // The failed roll is followed directly by the Oort cloud die, and the mass is still that of a
    // white dwarf.
    StageHarness h({ 6, 6, 5, /* 17 fails for G V */ 3 });
    h.state.star.spectralClass = SpectralClass::G;
    h.state.star.luminosityClass = LuminosityClass::V;
    h.state.star.isWhiteDwarf = true;
    applyStellarParameters(h.state);
    EXPECT_EQ(h.state.star.planetCount, 0);
    EXPECT_EQ(h.lines(), (Lines { "  Stellar Mass: 0.8", "  Oort Cloud: Normal." }));
    h.expectAllDiceUsed();
}

// Rows whose figures break the pattern of their neighbours.
TEST(StellarParameters, KSupergiantIaHasPlanetsOnlyOnTenOrLess)
{
    // The limit is 10, where the other K rows have 16. A total of 10 succeeds and 1+1+1+2 gives 5
    // planets; 11 and 16 both fail, though 16 would pass for K Ib.
    const struct {
        std::vector<int> faces;
        int planetCount;
    } cases[] = {
        { { 4, 3, 3, /* count */ 1, 1, 1 }, 5 },
        { { 4, 4, 3 }, 0 },
        { { 6, 5, 5 }, 0 },
    };
    for (const auto& c : cases) {
        StageHarness h;
        h.dice.add(c.faces);
        h.dice.add({ 5 });
        h.state.star.spectralClass = SpectralClass::K;
        h.state.star.luminosityClass = LuminosityClass::Ia;
        applyStellarParameters(h.state);
        EXPECT_EQ(h.state.star.planetCount, c.planetCount);
        EXPECT_EQ(h.lines(), (Lines { "  Stellar Mass: 15", "  Oort Cloud: Sparse." }));
        h.expectAllDiceUsed();
    }
}

TEST(StellarParameters, MSupergiantIbLifeZoneReachesSeventySix)
{
    // The outer edge is 76 here, while the A Ib and K Ib rows pair the same inner edge of 50 with
    // 75.
    StageHarness h({ 6, 6, 6, /* no planets */ 1 });
    h.state.star.spectralClass = SpectralClass::M;
    h.state.star.luminosityClass = LuminosityClass::Ib;
    applyStellarParameters(h.state);
    EXPECT_EQ(h.state.star.lifeZoneInner, 50.0f);
    EXPECT_EQ(h.state.star.lifeZoneOuter, 76.0f);
}

TEST(StellarParameters, ASupergiantIaFillsAllTwentyOneSlots)
{
    // A total of 3 is the highest that gives this star planets, and 18+3 is the largest count on
    // the sheet.
    StageHarness h({ 1, 1, 1, /* count */ 6, 6, 6, /* Oort */ 2 });
    h.state.star.spectralClass = SpectralClass::A;
    h.state.star.luminosityClass = LuminosityClass::Ia;
    applyStellarParameters(h.state);
    EXPECT_EQ(h.state.star.planetCount, 21);
    // Ties that count to the orbit table: slotCount must stay one above it, so a smaller table or
    // a larger count modifier fails here.
    EXPECT_EQ(h.state.star.planetCount, OrbitTable::slotCount - 1);
    EXPECT_EQ(h.lines(), (Lines { "  Stellar Mass: 30", "  Oort Cloud: Normal." }));
    h.expectAllDiceUsed();
}

TEST(StellarParameters, OortCloudByItsDie)
{
    // Both ends of the "Normal" range, 1 and 4, are tried, then the single faces for the other two
    // lines.
    const std::pair<int, const char*> clouds[] = {
        { 1, "  Oort Cloud: Normal." }, { 4, "  Oort Cloud: Normal." },
        { 5, "  Oort Cloud: Sparse." }, { 6, "  Oort Cloud: None." },
    };
    for (const auto& [face, line] : clouds) {
        StageHarness h({ face });
        // An O star makes no planet roll, so the one queued face goes to the cloud.
        h.state.star.spectralClass = SpectralClass::O;
        h.state.star.luminosityClass = LuminosityClass::V;
        applyStellarParameters(h.state);
        EXPECT_EQ(h.lines(), (Lines { "  Stellar Mass: 50", line }));
        h.expectAllDiceUsed();
    }
}

} // namespace
} // namespace orvandel
