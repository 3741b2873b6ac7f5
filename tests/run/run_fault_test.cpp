// A write that fails anywhere in a run must leave the report file exactly as
// it was before the run.
#include "run/run_sequence.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>


namespace orvandel {
namespace {

const Clock fixedClock = [] { return LocalDateTime { 2026, 12, 16, 21, 7, 44 }; };

RunSettings sector(int edge, RegionType region, const std::string& file)
{
    RunSettings settings;
    settings.sectorLength = settings.sectorWidth = settings.sectorHeight = static_cast<std::int16_t>(edge);
    settings.regionType = region;
    settings.outputFileName = file;
    return settings;
}

// Runs the sector after `earlier` with room for `room` more bytes and checks
// that the run either completed or left the file as it was.
void expectWholeRunOrNothing(const RunSettings& settings, const std::string& earlier,
                             const std::string& complete, std::size_t room)
{
    testing::writeFile(settings.outputFileName, earlier);
    RunResult result;
    {
        testing::FileSizeLimit limit(earlier.size() + room);
        Dice dice(11);
        result = executeRun(settings, dice, fixedClock);
    }
    const std::string after = testing::readFile(settings.outputFileName);
    if (room >= complete.size()) {
        EXPECT_EQ(result.outcome, RunOutcome::Done) << "room " << room;
        EXPECT_EQ(after, earlier + complete) << "room " << room;
    } else {
        EXPECT_EQ(result.outcome, RunOutcome::Failed) << "room " << room;
        EXPECT_EQ(after, earlier) << "room " << room;
    }
}

std::string completeRun(const RunSettings& settings)
{
    std::filesystem::remove(settings.outputFileName);
    Dice dice(11);
    EXPECT_EQ(executeRun(settings, dice, fixedClock).outcome, RunOutcome::Done);
    return testing::readFile(settings.outputFileName);
}

TEST(RunFaults, AShortRunFailingAtEveryByteLeavesTheEarlierReport)
{
    testing::TempDir dir;
    const RunSettings settings = sector(3, RegionType::GalacticCore, dir.file("sector.txt"));
    const std::string complete = completeRun(settings);
    const std::string earlier = "-----\r\nTolvane: Orvandel\r\nan earlier run\r\n-----\r\n";
    for (std::size_t room = 0; room <= complete.size(); ++room)
        expectWholeRunOrNothing(settings, earlier, complete, room);
}

// A report larger than the writer's buffer goes out in several writes; a
// failure in any of them, or between them, is caught too.
TEST(RunFaults, ALongRunFailingAcrossSeveralWritesLeavesTheEarlierReport)
{
    testing::TempDir dir;
    const RunSettings settings = sector(25, RegionType::GalacticCore, dir.file("sector.txt"));
    const std::string complete = completeRun(settings);
    ASSERT_GT(complete.size(), 2 * 64 * 1024u) << "the run should need several writes";
    const std::string earlier = "an earlier report\r\n";
    const std::size_t step = complete.size() / 97 + 1;
    for (std::size_t room = 1; room < complete.size(); room += step)
        expectWholeRunOrNothing(settings, earlier, complete, room);
    for (std::size_t room : { std::size_t { 64 * 1024 }, std::size_t { 64 * 1024 + 1 }, complete.size() - 1 })
        expectWholeRunOrNothing(settings, earlier, complete, room);
}

} // namespace
} // namespace orvandel
