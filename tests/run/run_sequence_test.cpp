/*
 * Follows a run from the request's texts to the bytes of its report. prepareRun answers with
 * either settings or a finished refusal, and the first tests look at which of the two comes back.
 * The next ones hand accepted settings to executeRun with seeded dice and a fixed clock, so that
 * the whole file can be compared exactly. The last one swaps the file for a memory sink and counts
 * the dice, to see how soon a run stops once its output has failed.
 */
#include "core/report_writer.h"
#include "run/run_sequence.h"
#include "support/memory_sink.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>


namespace orvandel {
namespace {

// Hour 21 comes out as "9:07:44 PM" in the expected reports.
const Clock fixedClock = [] { return LocalDateTime { 2026, 12, 16, 21, 7, 44 }; };

// For requests that must be accepted. The expectation does not stop the test, but on a refusal
// std::get then throws std::bad_variant_access, so no test goes on with made-up settings.
RunSettings settingsFor(const RunRequest& request)
{
    auto prepared = prepareRun(request);
    EXPECT_TRUE(std::holds_alternative<RunSettings>(prepared));
    return std::get<RunSettings>(prepared);
}

TEST(RunSequence, TurnsTheWindowTextsIntoSettings)
{
    RunRequest request;
    request.lengthText = "7.5";
    request.widthText = "abc";
    request.heightText = "250";
    request.habitableFrequency = -3;
    request.regionType = RegionType::GlobularCluster;
    request.includeScienceFantasy = false;
    request.techLevelText = "4.5";
    request.outputFileName = "  ";
    const RunSettings settings = settingsFor(request);
    // 7.5 becomes 8 while the tech level 4.5 becomes 4, which neither cutting off nor rounding
    // halves up would give for both. "abc" ends at 1 and 250 is brought down to 100.
    EXPECT_EQ(settings.sectorLength, 8);
    EXPECT_EQ(settings.sectorWidth, 1);
    EXPECT_EQ(settings.sectorHeight, 100);
    EXPECT_EQ(settings.habitableFrequency, -3);
    EXPECT_EQ(settings.regionType, RegionType::GlobularCluster);
    EXPECT_FALSE(settings.includeScienceFantasy);
    EXPECT_EQ(settings.campaignTechLevel, 4);
    EXPECT_EQ(settings.outputFileName, "  "); // blanks are a name, taken as typed
}

// Both texts are bad, so the message shows which check came first.
TEST(RunSequence, RefusesAnEmptyFileNameBeforeTheTechLevel)
{
    RunRequest request;
    request.outputFileName = "";
    request.techLevelText = "x";
    const auto prepared = prepareRun(request);
    ASSERT_TRUE(std::holds_alternative<RunResult>(prepared));
    const auto& result = std::get<RunResult>(prepared);
    EXPECT_EQ(result.outcome, RunOutcome::Refused);
    EXPECT_EQ(result.message, "Please enter a filename.");
    EXPECT_EQ(result.title, "No FileName");
}

TEST(RunSequence, RefusesATechLevelThatIsNotANumber)
{
    // "1e" breaks off in its exponent; "99999" is a number, yet gets the same answer as plain
    // text.
    for (const char* text : { "", "x", "1e", "99999" }) {
        RunRequest request;
        request.techLevelText = text;
        const auto prepared = prepareRun(request);
        ASSERT_TRUE(std::holds_alternative<RunResult>(prepared)) << text;
        const auto& result = std::get<RunResult>(prepared);
        EXPECT_EQ(result.outcome, RunOutcome::Refused);
        EXPECT_EQ(result.message, "Please enter a number for the campaign's tech level.");
        EXPECT_EQ(result.title, "Invalid Tech Level");
    }
}

// Seed 0 opens with 4 and 5: the only cell of a 1 x 1 x 1 spiral arm stays empty.
TEST(RunSequence, AnEmptySectorWritesExactlyFiveLines)
{
    testing::TempDir dir;
    RunRequest request;
    request.lengthText = request.widthText = request.heightText = "1";
    request.outputFileName = dir.file("sector.txt");
    Dice dice(0);
    const RunResult result = executeRun(settingsFor(request), dice, fixedClock);
    EXPECT_EQ(result.outcome, RunOutcome::Done);
    EXPECT_EQ(result.message, "Generated!");
    EXPECT_EQ(result.title, "Generated");
    EXPECT_EQ(testing::readFile(request.outputFileName),
              "-----\r\nTolvane: Orvandel\r\nGenerated on: 12/16/2026 9:07:44 PM\r\n\r\n-----\r\n");
}

TEST(RunSequence, SecondRunFollowsTheFirstDirectly)
{
    testing::TempDir dir;
    RunRequest request;
    request.lengthText = request.widthText = request.heightText = "1";
    request.outputFileName = dir.file("sector.txt");
    Dice dice(0);
    executeRun(settingsFor(request), dice, fixedClock);
    const std::string first = testing::readFile(request.outputFileName);
    // A new generator with the same seed repeats the rolls; the first one has already moved on.
    Dice again(0);
    executeRun(settingsFor(request), again, fixedClock);
    EXPECT_EQ(testing::readFile(request.outputFileName), first + first);
}

// Counts the dice a run rolls, drawing them from a seeded generator.
class CountingDice final : public DieSource {
public:
    // Counts before passing the roll on, so the run still sees ordinary dice.
    int rollDie(int sides) override
    {
        ++rolls;
        return random.rollDie(sides);
    }
    Random random { 3 };
    long rolls = 0;
};

TEST(RunSequence, StopsScanningOnceTheReportFails)
{
    RunSettings settings;
    // A million cells, so a scan that ignored the failure would go far beyond the bound of 1000
    // rolls.
    settings.sectorLength = settings.sectorWidth = settings.sectorHeight = 100;
    testing::MemorySink sink(1);
    ReportWriter writer(sink);
    writer.writeLine(std::string(70 * 1024, 'x')); // fills the buffer: the next line flushes and fails
    CountingDice counting;
    Dice dice(counting);
    writeRun(settings, dice, fixedClock(), writer);
    // Shows that the low count comes with a failed report and not with a run that wrote
    // everything.
    EXPECT_TRUE(writer.failed());
    EXPECT_LT(counting.rolls, 1000); // a whole scan would roll millions
}

} // namespace
} // namespace orvandel
