// orvandel-report reading a report that orvandel-cli or the window is still
// writing into: the writer's lock is held here with flock, as the writer
// holds it, and the file ends in the run's first lines.
#include "reader/report_file_fixtures.h"
#include "support/atlas_page_data.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel {
namespace {

using testing::ChildProcess;
using testing::ChildSetup;

struct Said {
    testing::Ended ended;
    std::string out;
    std::string err;
};

Said runReport(const testing::TempDir& dir, const std::vector<std::string>& arguments)
{
    ChildSetup setup;
    setup.out = dir.file("out.txt");
    setup.err = dir.file("err.txt");
    ChildProcess reader(ORVANDEL_REPORT_PATH, arguments, setup);
    const testing::Ended ended = reader.wait();
    return { ended, testing::readFile(setup.out), testing::readFile(setup.err) };
}

// A finished run, and the beginning of the next one, which is being written
// under the writer's lock.
struct FileBeingWritten {
    std::string finished;
    std::string written;
    std::string rest;
};

FileBeingWritten fileBeingWritten(const testing::TempDir& dir)
{
    const std::string run = dir.file("one-run.txt");
    ChildProcess cli(ORVANDEL_CLI_PATH, { "-x", "4", "-y", "4", "-z", "4", "--seed", "7", "-o", run });
    EXPECT_EQ(cli.wait().exitCode, 0);
    const std::string whole = testing::readFile(run);
    const std::size_t cut = whole.find("Coordinates: ", whole.find("Coordinates: ") + 1) + 5;
    return { whole, whole.substr(0, cut), whole.substr(cut) };
}

class HeldByAWriter {
public:
    explicit HeldByAWriter(const std::string& path)
        : fd_(::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC))
    {
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    }
    ~HeldByAWriter() { release(); }
    void release()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// The reader waits for the run and says so, then reads it whole: the
// summary tells two whole runs, not a run that breaks off.
TEST(ReportLockProcess, TheReaderWaitsForTheRunBeingWrittenAndSaysSo)
{
    testing::TempDir dir;
    const FileBeingWritten parts = fileBeingWritten(dir);
    const std::string report = dir.file("report.txt");
    testing::writeFile(report, parts.finished + parts.written);
    testing::writeFile(dir.file("two-runs.txt"), parts.finished + parts.finished);
    const Said twoRuns = runReport(dir, { "summary", dir.file("two-runs.txt") });
    ASSERT_EQ(twoRuns.ended.exitCode, 0);

    HeldByAWriter writer(report);
    ChildSetup setup;
    setup.out = dir.file("out.txt");
    setup.err = dir.file("err.txt");
    ChildProcess reader(ORVANDEL_REPORT_PATH, { "summary", report }, setup);
    // The reader says so when it finds the run being written, and then waits.
    const std::string waiting
        = "orvandel-report: waiting for the run being written into \"" + report + "\" to be finished\n";
    EXPECT_EQ(testing::waitForALine(setup.err), waiting);
    EXPECT_EQ(testing::readFile(setup.out), "") << "nothing read while the run is being written";
    testing::writeFile(report, parts.finished + parts.written + parts.rest);
    writer.release();
    EXPECT_EQ(reader.wait().exitCode, 0);
    EXPECT_EQ(testing::readFile(setup.err), waiting) << "said once, and nothing else";
    EXPECT_EQ(testing::readFile(setup.out), twoRuns.out);
    EXPECT_EQ(testing::readFile(setup.out).find("Incomplete"), std::string::npos);
}

// With --no-wait every command reads the finished runs at once and says
// which run is still being written; that run is not in the report read.
TEST(ReportLockProcess, WithoutWaitingTheFinishedRunsAreReadAndTheRunBeingWrittenIsNamed)
{
    testing::TempDir dir;
    const FileBeingWritten parts = fileBeingWritten(dir);
    const std::string report = dir.file("report.txt");
    const std::string finished = dir.file("finished.txt");
    testing::writeFile(finished, parts.finished);
    const std::string beingWritten = "orvandel-report: run 2 of \"" + report
        + "\" is still being written; the runs before it are read\n";
    // The writer's run has begun, or has not written its first line yet.
    for (const std::string& inTheFile : { parts.finished + parts.written, parts.finished }) {
        testing::writeFile(report, inTheFile);
        HeldByAWriter writer(report);
        for (const std::vector<std::string>& command : { std::vector<std::string> { "summary" },
                 { "json" }, { "map", "--run", "last" }, { "worlds", "--run", "last" }, { "atlas", "--run", "last" } }) {
            std::vector<std::string> arguments = command;
            arguments.insert(arguments.begin() + 1, report);
            arguments.push_back("--no-wait");
            const Said read = runReport(dir, arguments);
            EXPECT_EQ(read.ended.exitCode, 0) << command[0];
            EXPECT_EQ(read.err, beingWritten) << command[0];
            arguments[1] = finished;
            arguments.pop_back();
            std::string expected = runReport(dir, arguments).out;
            std::string got = read.out;
            // The atlas's title, in its packed data, names the report.
            if (command[0] == "atlas") {
                expected = testing::atlasData(expected);
                got = testing::atlasData(got);
                for (std::size_t at = expected.find("finished.txt"); at != std::string::npos;
                     at = expected.find("finished.txt"))
                    expected.replace(at, 12, "report.txt");
            }
            EXPECT_TRUE(got == expected) << command[0] << " differs from the finished run alone";
        }
        const Said noRunTwo = runReport(dir, { "map", report, "--run", "2", "--no-wait" });
        EXPECT_EQ(noRunTwo.ended.exitCode, 2);
        EXPECT_EQ(noRunTwo.err, beingWritten + "orvandel-report: the report holds no run 2 (it holds 1)\n");
    }
}

// A reader whose output nobody takes (`orvandel-report json r.txt | sleep`)
// stands still in the middle of its reading. A run appended meanwhile goes
// in at once, and the reader reads the runs the file held when it began.
TEST(ReportLockProcess, AReaderThatStandsStillKeepsNoRunWaiting)
{
    testing::TempDir dir;
    const std::string report = dir.file("report.txt");
    ASSERT_EQ(ChildProcess(ORVANDEL_CLI_PATH, { "-x", "12", "-y", "12", "-z", "12", "--seed", "3", "-o", report })
                  .wait()
                  .exitCode,
              0);
    const std::string before = testing::readFile(report);
    const std::string expectedJson = runReport(dir, { "json", report }).out;
    ASSERT_GT(expectedJson.size(), 4u * 65536) << "much more than a pipe holds, so that the reader stands still";

    const std::string pipe = dir.file("json.fifo");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ChildSetup readerSetup;
    readerSetup.out = pipe;
    readerSetup.err = dir.file("reader-err.txt");
    ChildProcess reader(ORVANDEL_REPORT_PATH, { "json", report }, readerSetup);
    const int taken = ::open(pipe.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(taken, 0);
    // Its first output shows it has begun reading; it then fills the pipe and waits.
    pollfd output { taken, POLLIN, 0 };
    ASSERT_TRUE(testing::waitUntil([&] { return ::poll(&output, 1, 0) == 1; }));

    ChildSetup cliSetup;
    cliSetup.err = dir.file("cli-err.txt");
    ChildProcess cli(ORVANDEL_CLI_PATH, { "-x", "2", "-y", "2", "-z", "2", "--seed", "4", "-o", report }, cliSetup);
    EXPECT_EQ(cli.wait().exitCode, 0);
    EXPECT_EQ(testing::readFile(cliSetup.err), "") << "no waiting for the reader";
    EXPECT_GT(testing::readFile(report).size(), before.size());

    std::string json;
    char chunk[65536];
    for (ssize_t got; (got = ::read(taken, chunk, sizeof chunk)) > 0;)
        json.append(chunk, static_cast<std::size_t>(got));
    ::close(taken);
    EXPECT_EQ(reader.wait().exitCode, 0);
    EXPECT_EQ(testing::readFile(readerSetup.err), "");
    EXPECT_TRUE(json == expectedJson) << "the run appended during the reading is not read";
}

} // namespace
} // namespace orvandel
