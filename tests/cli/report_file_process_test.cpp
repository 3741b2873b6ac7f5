// The batch tool against what a hostile user or a busy machine does to its
// report file: a file-size limit, signals in the middle of a run, other runs
// writing the same file, a pipe nobody reads, a kill that nothing can undo.
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>

namespace orvandel {
namespace {

using testing::ChildProcess;
using testing::ChildSetup;
using testing::Ended;

const std::string earlier = "-----\r\nTolvane: Orvandel\r\nan earlier run\r\n-----\r\n";

std::vector<std::string> runArguments(const std::string& seed, const std::string& file, const std::string& edge = "30")
{
    return { "-x", edge, "-y", edge, "-z", edge, "--seed", seed, "-o", file };
}

// The report without its "Generated on: " lines, which hold the clock.
std::string withoutDates(std::string report)
{
    for (std::size_t start = report.find("Generated on: "); start != std::string::npos;
         start = report.find("Generated on: ", start))
        report.erase(start, report.find("\r\n", start) + 2 - start);
    return report;
}

// The runs of a report, each from its opening to its closing "-----".
std::vector<std::string> runsOf(const std::string& report)
{
    std::vector<std::string> runs;
    const std::string opening = "-----\r\nTolvane: Orvandel\r\n";
    for (std::size_t start = report.find(opening); start != std::string::npos;) {
        const std::size_t next = report.find(opening, start + opening.size());
        runs.push_back(report.substr(start, next == std::string::npos ? std::string::npos : next - start));
        start = next;
    }
    return runs;
}

std::uintmax_t sizeOf(const std::string& path)
{
    std::error_code failed;
    const auto size = std::filesystem::file_size(path, failed);
    return failed ? 0 : size;
}

// Waits until a running program has written `bytes` to the file; false
// when it never did.
bool waitForSize(const std::string& path, std::uintmax_t bytes)
{
    return testing::waitUntil([&] { return sizeOf(path) >= bytes; });
}

// The report one seed gives alone, dates aside.
std::string aloneRun(const testing::TempDir& dir, const std::string& seed, const std::string& edge)
{
    const std::string file = dir.file("alone-" + seed + ".txt");
    ChildProcess alone(ORVANDEL_CLI_PATH, runArguments(seed, file, edge));
    EXPECT_EQ(alone.wait().exitCode, 0);
    return withoutDates(testing::readFile(file));
}

TEST(ReportFileProcess, AFileSizeLimitIsAWriteFailureAndTheFileStaysAsItWas)
{
    testing::TempDir dir;
    const std::string file = dir.file("limited.txt");
    // The limit holds for the message on standard error too, so the
    // smallest one leaves room for it.
    for (const rlim_t limit : { rlim_t { 300 }, rlim_t { 64 * 1024 + 7 }, rlim_t { 300 * 1024 } }) {
        testing::writeFile(file, earlier);
        ChildSetup setup;
        setup.fileSizeLimit = limit;
        setup.err = dir.file("err.txt");
        ChildProcess run(ORVANDEL_CLI_PATH, runArguments("5", file), setup);
        const Ended ended = run.wait();
        EXPECT_EQ(ended.signal, 0) << "limit " << limit;
        EXPECT_EQ(ended.exitCode, 1) << "limit " << limit;
        EXPECT_EQ(testing::readFile(file), earlier) << "limit " << limit;
        EXPECT_EQ(testing::readFile(setup.err), "orvandel-cli: Could not write to \"" + file
                      + "\": File too large. The file is as it was before this run.\n");
    }
    // A file the failed run made is not left behind.
    ChildSetup setup;
    setup.fileSizeLimit = 100;
    ChildProcess fresh(ORVANDEL_CLI_PATH, runArguments("5", dir.file("new.txt")), setup);
    EXPECT_EQ(fresh.wait().exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.txt")));
}

// The signal comes as soon as the run has begun to write, and later when
// much of it is out. Every signal that ends a program and can be caught
// cuts back: the terminal's, `kill`'s usual ones, the rarer ones and the
// real-time ones as the system numbers them.
TEST(ReportFileProcess, ASignalDuringARunCutsTheFileBackAndEndsTheProgramByThatSignal)
{
    testing::TempDir dir;
    const std::string file = dir.file("report.txt");
    for (const int signal : { SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGTRAP, SIGSYS, SIGSTKFLT, SIGPWR,
                              SIGRTMIN, SIGRTMIN + 5, SIGRTMAX }) {
        for (const std::uintmax_t written : { std::uintmax_t { 1 }, std::uintmax_t { 200'000 },
                                              std::uintmax_t { 2'000'000 } }) {
            testing::writeFile(file, earlier);
            ChildProcess run(ORVANDEL_CLI_PATH, runArguments("3", file, "100"));
            ASSERT_TRUE(waitForSize(file, earlier.size() + written)) << "the run should be writing";
            run.signal(signal);
            const Ended ended = run.wait();
            EXPECT_EQ(ended.signal, signal) << strsignal(signal) << " after " << written;
            EXPECT_EQ(testing::readFile(file), earlier) << strsignal(signal) << " after " << written;
        }
    }
    // A file the run made goes again.
    const std::string fresh = dir.file("fresh.txt");
    for (const int signal : { SIGTERM, SIGSYS, SIGRTMAX }) {
        ChildProcess run(ORVANDEL_CLI_PATH, runArguments("3", fresh, "100"));
        ASSERT_TRUE(waitForSize(fresh, 100'000)) << "the run should be writing";
        run.signal(signal);
        EXPECT_EQ(run.wait().signal, signal) << strsignal(signal);
        EXPECT_FALSE(std::filesystem::exists(fresh)) << strsignal(signal);
    }
}

TEST(ReportFileProcess, EightRunsIntoOneFileAtOnceFollowOneAnother)
{
    testing::TempDir dir;
    constexpr int runs = 8;
    const std::string edge = "25"; // several writes per run
    std::vector<std::string> alone;
    for (int seed = 1; seed <= runs; ++seed)
        alone.push_back(aloneRun(dir, std::to_string(seed), edge));
    ASSERT_GT(alone.front().size(), 200'000u);

    const std::string shared = dir.file("shared.txt");
    std::vector<std::unique_ptr<ChildProcess>> together;
    for (int seed = 1; seed <= runs; ++seed)
        together.push_back(std::make_unique<ChildProcess>(ORVANDEL_CLI_PATH,
                                                          runArguments(std::to_string(seed), shared, edge)));
    for (auto& run : together)
        EXPECT_EQ(run->wait().exitCode, 0);

    const std::vector<std::string> found = runsOf(testing::readFile(shared));
    ASSERT_EQ(found.size(), static_cast<std::size_t>(runs));
    std::vector<std::string> sorted;
    for (const std::string& run : found)
        sorted.push_back(withoutDates(run));
    std::sort(sorted.begin(), sorted.end());
    std::sort(alone.begin(), alone.end());
    for (int i = 0; i < runs; ++i)
        EXPECT_TRUE(sorted[static_cast<std::size_t>(i)] == alone[static_cast<std::size_t>(i)])
            << "a run in the shared file differs from its seed alone";
}

// The run says what it waits for: another run, or a reader stopped while
// it held the file.
TEST(ReportFileProcess, ARunWaitsForWhatHoldsTheFileAndSaysWhat)
{
    struct Holder {
        int lock;
        std::string waitingFor;
    };
    for (const Holder& held : { Holder { LOCK_EX, "another run on \"%\" to finish" },
             Holder { LOCK_SH, "another program to finish reading \"%\"" } }) {
        testing::TempDir dir;
        const std::string file = dir.file("busy.txt");
        testing::writeFile(file, earlier);
        const int holder = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(holder, held.lock), 0);
        ChildSetup setup;
        setup.err = dir.file("err.txt");
        ChildProcess run(ORVANDEL_CLI_PATH, runArguments("1", file, "2"), setup);
        // The run says so when it finds the file held, and then waits.
        std::string waiting = "orvandel-cli: waiting for " + held.waitingFor + "\n";
        waiting.replace(waiting.find('%'), 1, file);
        EXPECT_EQ(testing::waitForALine(setup.err), waiting);
        EXPECT_EQ(testing::readFile(file), earlier) << "nothing written while the file is held";
        ::close(holder);
        EXPECT_EQ(run.wait().exitCode, 0);
        EXPECT_EQ(testing::readFile(setup.err), waiting) << "said once, and nothing else";
        EXPECT_EQ(runsOf(testing::readFile(file)).size(), 2u);
    }
}

TEST(ReportFileProcess, APipeThatNoProgramReadsIsRefusedAtOnce)
{
    testing::TempDir dir;
    const std::string pipe = dir.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ChildSetup setup;
    setup.err = dir.file("err.txt");
    const auto started = std::chrono::steady_clock::now();
    ChildProcess run(ORVANDEL_CLI_PATH, runArguments("1", pipe), setup);
    const Ended ended = run.wait();
    EXPECT_LT(std::chrono::steady_clock::now() - started, testing::atOnce);
    EXPECT_EQ(ended.exitCode, 1);
    EXPECT_EQ(testing::readFile(setup.err),
              "orvandel-cli: Cannot open the output file \"" + pipe + "\": it is a pipe that no program is reading\n");
}

// A kill cannot be caught: the run breaks off. The next run begins on a
// line of its own, and the reader reads the first run as incomplete and
// the second whole.
TEST(ReportFileProcess, AfterAKillTheNextRunStartsOnItsOwnLineAndTheReaderReadsOn)
{
    testing::TempDir dir;
    const std::string file = dir.file("killed.txt");
    {
        ChildProcess run(ORVANDEL_CLI_PATH, runArguments("3", file, "100"));
        ASSERT_TRUE(waitForSize(file, 300'001)) << "the run should be writing";
        run.signal(SIGKILL);
        EXPECT_EQ(run.wait().signal, SIGKILL);
    }
    // The writer hands whole lines to the file; a power loss can keep less
    // of the last piece than was written.
    std::filesystem::resize_file(file, sizeOf(file) - 7);
    const std::string broken = testing::readFile(file);
    ASSERT_FALSE(broken.ends_with("\n"));
    ChildProcess second(ORVANDEL_CLI_PATH, runArguments("4", file, "3"));
    ASSERT_EQ(second.wait().exitCode, 0);
    const std::string after = testing::readFile(file);
    EXPECT_EQ(after.substr(0, broken.size() + 2), broken + "\r\n");
    EXPECT_EQ(withoutDates(after.substr(broken.size() + 2)), aloneRun(dir, "4", "3"));

    ChildSetup setup;
    setup.out = dir.file("json.txt");
    ChildProcess reader(ORVANDEL_REPORT_PATH, { "json", file }, setup);
    ASSERT_EQ(reader.wait().exitCode, 0);
    const std::string json = testing::readFile(setup.out);
    EXPECT_NE(json.find("{\"type\":\"runEnd\",\"run\":1,"), std::string::npos);
    EXPECT_NE(json.find("{\"type\":\"run\",\"run\":2,"), std::string::npos);
    EXPECT_EQ(json.find("{\"type\":\"runEnd\",\"run\":2,"), std::string::npos) << "run 2 is whole";
}

} // namespace
} // namespace orvandel
