// The report file's promises that need no second process: what a failed
// run leaves, what its message claims, the line end after a hard stop, the
// wait for another run.
#include "files/report_file.h"
#include "run/run_sequence.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orvandel {
namespace {

const Clock fixedClock = [] { return LocalDateTime { 2026, 12, 16, 21, 7, 44 }; };
const std::string emptyRun = "-----\r\nTolvane: Orvandel\r\nGenerated on: 12/16/2026 9:07:44 PM\r\n\r\n-----\r\n";

RunSettings sector(int edge, const std::string& file)
{
    RunSettings settings;
    settings.sectorLength = settings.sectorWidth = settings.sectorHeight = static_cast<std::int16_t>(edge);
    settings.outputFileName = file;
    return settings;
}

RunResult run(const RunSettings& settings, const ReportFileOptions& options = {})
{
    Dice dice(11);
    return executeRun(settings, dice, fixedClock, ReportTarget::File, options);
}

// A file system that refuses to shorten files, as one with the append-only
// attribute (chattr +a) does.
class AppendOnly final : public FileOperations {
public:
    int truncate(int, off_t) override
    {
        errno = EPERM;
        return -1;
    }
};

TEST(ReportFile, ACutBackThatFailsIsToldAndNotClaimedDone)
{
    testing::TempDir dir;
    const std::string file = dir.file("append-only.txt");
    testing::writeFile(file, "earlier\r\n");
    AppendOnly appendOnly;
    ReportFileOptions options;
    options.operations = &appendOnly;
    RunResult result;
    {
        testing::FileSizeLimit limit(5000);
        result = run(sector(10, file), options);
    }
    EXPECT_EQ(result.outcome, RunOutcome::Failed);
    EXPECT_EQ(result.title, "Cannot Write Report");
    EXPECT_EQ(result.message, "Could not write to \"" + file
                  + "\": File too large. The run could not be removed again (Operation not permitted): "
                    "the file ends with part of this run.");
    EXPECT_EQ(testing::readFile(file).size(), 5000u) << "the part written stays, as the message says";
}

TEST(ReportFile, AFileThatCannotBeOpenedIsReportedAndNothingIsCreated)
{
    testing::TempDir dir;
    const std::string file = dir.file("missing/sector.txt");
    const RunResult result = run(sector(10, file));
    EXPECT_EQ(result.outcome, RunOutcome::Failed);
    EXPECT_EQ(result.title, "Cannot Write Report");
    EXPECT_EQ(result.message, "Cannot open the output file \"" + file + "\": No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

// A write that fails in the middle of a run (here the file-size limit, as a
// full disk would) leaves the earlier report byte for byte as it was.
TEST(ReportFile, AFailedWriteLeavesTheEarlierReportUntouched)
{
    testing::TempDir dir;
    const std::string file = dir.file("sector.txt");
    const std::string earlier = "-----\r\nan earlier run\r\n-----\r\n";
    testing::writeFile(file, earlier);
    RunResult result;
    {
        testing::FileSizeLimit limit(earlier.size() + 100);
        result = run(sector(30, file));
    }
    EXPECT_EQ(result.outcome, RunOutcome::Failed);
    EXPECT_EQ(result.message,
              "Could not write to \"" + file + "\": File too large. The file is as it was before this run.");
    EXPECT_EQ(testing::readFile(file), earlier);
}

TEST(ReportFile, AFileThatAFailedRunMadeIsRemovedAgain)
{
    testing::TempDir dir;
    const std::string file = dir.file("new.txt");
    RunResult result;
    {
        testing::FileSizeLimit limit(40);
        result = run(sector(3, file));
    }
    EXPECT_EQ(result.outcome, RunOutcome::Failed);
    EXPECT_NE(result.message.find("The file is as it was before this run."), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// A hard stop can leave a last line without its end; the next run's
// "-----" must still begin a line.
TEST(ReportFile, ARunAfterALineCutShortBeginsOnALineOfItsOwn)
{
    testing::TempDir dir;
    const std::string file = dir.file("report.txt");
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        { "", "" },
        { "whole line\r\n", "whole line\r\n" },
        { "converted line\n", "converted line\n" },
        { "cut li", "cut li\r\n" },
        { "cut between CR and LF\r", "cut between CR and LF\r\n" },
    };
    for (const auto& c : cases) {
        testing::writeFile(file, c.before);
        EXPECT_EQ(run(sector(1, file)).outcome, RunOutcome::Done);
        EXPECT_EQ(testing::readFile(file), c.after + emptyRun) << c.before;
    }
}

TEST(ReportFile, ARunGivesUpWaitingForAnotherRunAfterTheLimitAndWritesNothing)
{
    testing::TempDir dir;
    const std::string file = dir.file("busy.txt");
    testing::writeFile(file, "earlier\r\n");
    const int holder = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    int told = 0;
    ReportFileOptions options;
    options.lockWaitLimit = std::chrono::seconds(1);
    options.onLockWait = [&](LockHolder) { ++told; };
    const RunResult result = run(sector(1, file), options);
    ::close(holder);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(result.outcome, RunOutcome::Failed);
    EXPECT_EQ(result.message,
              "Cannot open the output file \"" + file + "\": another run has been writing to it for over 1 second");
    EXPECT_EQ(testing::readFile(file), "earlier\r\n");
}

// A reader that holds the file (one paused before it let go) is named as
// what the run waited for.
TEST(ReportFile, ARunThatWaitedForAReaderSaysSo)
{
    testing::TempDir dir;
    const std::string file = dir.file("read.txt");
    testing::writeFile(file, "earlier\r\n");
    const int reader = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(reader, LOCK_SH), 0);
    ReportFileOptions options;
    options.lockWaitLimit = std::chrono::seconds(1);
    const RunResult result = run(sector(1, file), options);
    ::close(reader);
    EXPECT_EQ(result.message,
              "Cannot open the output file \"" + file + "\": another program has been reading it for over 1 second");
    EXPECT_EQ(testing::readFile(file), "earlier\r\n");
}

TEST(ReportFile, ANameWithControlCharactersIsEscapedInTheMessage)
{
    testing::TempDir dir;
    const RunResult result = run(sector(1, dir.file("missing/a\nb\x1b[31m")));
    EXPECT_EQ(result.message, "Cannot open the output file \"" + dir.file("missing/a\\nb\\x1b[31m")
                  + "\": No such file or directory");
}

} // namespace
} // namespace orvandel
