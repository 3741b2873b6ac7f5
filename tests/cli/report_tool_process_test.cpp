// orvandel-report -o run as a user would run it: as another user than the
// file's owner, under a file-size limit, stopped by Ctrl+C, on reports an
// editor or a typing hand has changed.
#include "files/stale_asides.h"
#include "reader/report_file_fixtures.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>

namespace orvandel {
namespace {

using testing::ChildProcess;
using testing::ChildSetup;

const std::string earlier = "earlier export\n";

// A report large enough that reading it takes a noticeable time.
std::string largeReport(const testing::TempDir& dir, const std::string& edge = "100")
{
    const std::string report = dir.file("report.txt");
    ChildProcess cli(ORVANDEL_CLI_PATH, { "-x", edge, "-y", edge, "-z", "30", "--seed", "3", "-o", report });
    EXPECT_EQ(cli.wait().exitCode, 0);
    return report;
}

std::string folderOf(const std::string& path)
{
    return std::filesystem::path(path).parent_path().string();
}

std::vector<std::string> filesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs orvandel-report as the user nobody; false when that is not possible.
bool runAsNobody(const std::vector<std::string>& arguments, int& exitCode, std::string& err, const testing::TempDir& dir)
{
    if (::geteuid() != 0 || std::system("command -v setpriv >/dev/null") != 0)
        return false;
    std::string command = "setpriv --reuid=nobody --regid=nogroup --clear-groups '" ORVANDEL_REPORT_PATH "'";
    if (std::system("setpriv --reuid=nobody --regid=nogroup --clear-groups test -x '" ORVANDEL_REPORT_PATH "'") != 0)
        return false;
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    const std::string errFile = dir.file("err.txt");
    const int status = std::system((command + " 2>'" + errFile + "'").c_str());
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    err = testing::readFile(errFile);
    std::filesystem::remove(errFile);
    return true;
}

// In a folder everyone may write, another user's file is still not
// theirs to replace; a file they may write is written, wherever it lies.
TEST(ReportToolProcess, WhatAUserMayWriteIsWhatARedirectWouldAllow)
{
    testing::TempDir dir;
    const std::string report = dir.file("report.txt");
    ChildProcess cli(ORVANDEL_CLI_PATH, { "-x", "3", "-y", "3", "-z", "3", "--seed", "3", "-o", report });
    ASSERT_EQ(cli.wait().exitCode, 0);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    std::filesystem::permissions(report, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                                     | std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    const std::string roots = dir.file("roots.jsonl");
    testing::writeFile(roots, earlier);
    std::filesystem::permissions(roots, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                                    | std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    int exitCode = 0;
    std::string err;
    if (!runAsNobody({ "json", report, "-o", roots }, exitCode, err, dir))
        GTEST_SKIP() << "cannot run the tool as another user";
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(err, "orvandel-report: cannot write \"" + roots + "\": Permission denied\n");
    EXPECT_EQ(testing::readFile(roots), earlier);

    // A file everyone may write, in a folder only root may write.
    const std::filesystem::path closed = dir.path() / "closed";
    std::filesystem::create_directory(closed);
    std::filesystem::permissions(closed, std::filesystem::perms::owner_all | std::filesystem::perms::group_read
                                     | std::filesystem::perms::group_exec | std::filesystem::perms::others_read
                                     | std::filesystem::perms::others_exec);
    const std::string shared = (closed / "shared.jsonl").string();
    testing::writeFile(shared, earlier);
    std::filesystem::permissions(shared, std::filesystem::perms::all & ~std::filesystem::perms::owner_exec
                                     & ~std::filesystem::perms::group_exec & ~std::filesystem::perms::others_exec);
    ASSERT_TRUE(runAsNobody({ "json", report, "-o", shared }, exitCode, err, dir));
    EXPECT_EQ(exitCode, 0) << err;
    EXPECT_NE(testing::readFile(shared).find("{\"type\":\"run\""), std::string::npos);
    struct stat after {};
    ::stat(shared.c_str(), &after);
    EXPECT_EQ(after.st_uid, 0u) << "the file keeps its owner";
    EXPECT_EQ(filesIn(closed), std::vector<std::string> { "shared.jsonl" });
}

// Both programs take an option's value in the GNU forms, and "--" lets a
// report whose name begins with a dash be read.
TEST(ReportToolProcess, OptionsTakeTheirValuesInEveryFormTheCliTakes)
{
    testing::TempDir dir;
    ChildSetup inDir;
    inDir.folder = dir.path().string();
    ChildProcess cli(ORVANDEL_CLI_PATH, { "-x3", "--width=3", "--height", "3", "--seed=3", "--output=-r.txt" }, inDir);
    ASSERT_EQ(cli.wait().exitCode, 0);
    const std::string report = dir.file("-r.txt");
    ASSERT_TRUE(std::filesystem::exists(report));

    const std::vector<std::string> spellings[] = {
        { "json", report, "-o", dir.file("a.jsonl") },
        { "json", report, "--output=" + dir.file("b.jsonl") },
        { "json", "-o" + dir.file("c.jsonl"), report },
        { "json", "--output", dir.file("d.jsonl"), "--", "-r.txt" },
    };
    for (const auto& arguments : spellings) {
        ChildSetup setup = inDir;
        setup.err = dir.file("err.txt");
        ChildProcess reader(ORVANDEL_REPORT_PATH, arguments, setup);
        EXPECT_EQ(reader.wait().exitCode, 0) << testing::readFile(setup.err);
    }
    const std::string json = testing::readFile(dir.file("a.jsonl"));
    EXPECT_EQ(json.rfind("{\"type\":\"run\"", 0), 0u);
    for (const char* name : { "b.jsonl", "c.jsonl", "d.jsonl" })
        EXPECT_EQ(testing::readFile(dir.file(name)), json) << name;
}

TEST(ReportToolProcess, AFileSizeLimitFailsTheOutputAndLeavesNothingBehind)
{
    testing::TempDir dir;
    const std::string report = largeReport(dir, "30");
    const std::string output = dir.file("export.jsonl");
    testing::writeFile(output, earlier);
    ChildSetup setup;
    setup.fileSizeLimit = 100'000;
    setup.err = "/dev/null";
    ChildProcess reader(ORVANDEL_REPORT_PATH, { "json", report, "-o", output }, setup);
    const testing::Ended ended = reader.wait();
    EXPECT_EQ(ended.signal, 0);
    EXPECT_EQ(ended.exitCode, 1);
    EXPECT_EQ(testing::readFile(output), earlier);
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string> { "export.jsonl", "report.txt" }));
}

// Whether a running program holds a regular file open, other than `besides`,
// of more than `bytes`: its output on the way, named or not.
bool writesAFileOfMoreThan(pid_t pid, std::uintmax_t bytes, const std::string& besides)
{
    struct stat skipped {};
    ::stat(besides.c_str(), &skipped);
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", failed)) {
        struct stat open {};
        if (::stat(entry.path().c_str(), &open) == 0 && S_ISREG(open.st_mode) && open.st_ino != skipped.st_ino
            && static_cast<std::uintmax_t>(open.st_size) > bytes)
            return true;
    }
    return false;
}

// Whatever signal ends the program halfway, even one that cannot be caught,
// the file stays as it was and nothing is left beside it.
TEST(ReportToolProcess, ASignalOrAKillLeavesTheOutputAsItWasAndNothingBehind)
{
    testing::TempDir dir;
    const std::string report = largeReport(dir);
    const std::string output = dir.file("export.jsonl");
    for (const bool fileExists : { true, false }) {
        for (const int signal : { SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGPIPE, SIGTRAP, SIGSYS,
                                  SIGSTKFLT, SIGRTMIN, SIGRTMAX, SIGKILL }) {
            if (fileExists)
                testing::writeFile(output, earlier);
            else
                std::filesystem::remove(output);
            ChildProcess reader(ORVANDEL_REPORT_PATH, { "json", report, "-o", output });
            ASSERT_TRUE(testing::waitUntil([&] { return writesAFileOfMoreThan(reader.pid(), 100'000, report); }))
                << "the output should be on its way";
            reader.signal(signal);
            EXPECT_EQ(reader.wait().signal, signal) << strsignal(signal);
            const auto expected = fileExists ? std::vector<std::string> { "export.jsonl", "report.txt" }
                                             : std::vector<std::string> { "report.txt" };
            EXPECT_EQ(filesIn(dir.path()), expected) << strsignal(signal);
            if (fileExists) {
                EXPECT_EQ(testing::readFile(output), earlier) << strsignal(signal);
            }
        }
    }
}

// orvandel-report's arguments as a program that runs it with its outputs
// written aside under a name, as on a file system without unnamed files:
// /proc is out of its sight, and an unnamed file can only be linked into its
// folder through /proc. The run is root in a mount namespace of its own. A
// sanitizer build cannot run so: its runtime reads its options and stops
// the program for the leak check through /proc.
const std::string unshare = "/usr/bin/unshare";

std::vector<std::string> withoutProc(const std::string& script, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words { "--mount" };
    if (::geteuid() != 0)
        words.push_back("--map-root-user");
    words.insert(words.end(), { "--", "/bin/sh", "-c", "mount -t tmpfs none /proc && " + script });
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

std::vector<std::string> withNamedAsides(const std::vector<std::string>& arguments)
{
    std::vector<std::string> words { ORVANDEL_REPORT_PATH };
    words.insert(words.end(), arguments.begin(), arguments.end());
    return withoutProc("exec \"$0\" \"$@\"", words);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitizerBuild = true;
#elif defined(__has_feature)
constexpr bool sanitizerBuild = __has_feature(address_sanitizer);
#else
constexpr bool sanitizerBuild = false;
#endif

bool namedAsidesCanBeTried()
{
    if (sanitizerBuild)
        return false;
    ChildProcess probe(unshare, withoutProc("test ! -e /proc/self/fd", {}));
    return probe.wait().exitCode == 0;
}

// The user a run with named asides is, in its own namespace.
constexpr uid_t namedAsidesUser = 0;

std::vector<std::string> asidesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names = filesIn(folder);
    std::erase_if(names, [](const std::string& name) { return !isAsideName(name, namedAsidesUser); });
    return names;
}

// Whether a running program holds a file of more than `bytes` open under an
// aside name.
bool writesANamedAsideOfMoreThan(pid_t pid, std::uintmax_t bytes)
{
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", failed)) {
        struct stat open {};
        const std::filesystem::path name = std::filesystem::read_symlink(entry.path(), failed);
        if (!failed && isAsideName(name.filename().string(), namedAsidesUser) && ::stat(entry.path().c_str(), &open) == 0
            && static_cast<std::uintmax_t>(open.st_size) > bytes)
            return true;
    }
    return false;
}

// What a run with named asides killed halfway leaves: a true stale aside.
std::string asideOfAKilledRun(const std::string& report, const std::string& output)
{
    const std::vector<std::string> before = asidesIn(folderOf(output));
    ChildProcess reader(unshare, withNamedAsides({ "json", report, "-o", output }));
    EXPECT_TRUE(testing::waitUntil([&] { return writesANamedAsideOfMoreThan(reader.pid(), 100'000); }))
        << "the output should be on its way under an aside name";
    reader.signal(SIGKILL);
    EXPECT_EQ(reader.wait().signal, SIGKILL);
    std::vector<std::string> left = asidesIn(folderOf(output));
    std::erase_if(left, [&](const std::string& name) { return std::ranges::count(before, name) > 0; });
    EXPECT_EQ(left.size(), 1u) << ::testing::PrintToString(filesIn(folderOf(output)));
    return left.empty() ? std::string() : left.front();
}

void anHourOld(const std::string& path)
{
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}

// The aside that a killed run left is swept by the next output that needs a
// named aside, and by no output written aside unnamed. Files that only look
// like asides stay, as does an aside that a running run holds.
TEST(ReportToolProcess, OnlyAsidesThatStoppedRunsLeftAreSweptAndOnlyWhereAsidesHaveNames)
{
    if (!namedAsidesCanBeTried())
        GTEST_SKIP() << "cannot run the tool with /proc out of its sight (unshare --mount; not in a sanitizer build)";
    testing::TempDir dir;
    const std::string report = largeReport(dir);
    const std::string output = dir.file("export.jsonl");
    const std::string stale = asideOfAKilledRun(report, output);
    ASSERT_FALSE(stale.empty());

    ChildProcess unnamed(ORVANDEL_REPORT_PATH, { "json", report, "-o", output });
    EXPECT_EQ(unnamed.wait().exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file(stale))) << "no sweep where asides have no name";

    std::string otherCheck = stale;
    otherCheck.back() = otherCheck.back() == '0' ? '1' : '0';
    const std::string held = asideName(namedAsidesUser);
    for (const std::string& name : { std::string(".orvandel-notes1"), std::string(".orvandel-Stale1"), otherCheck, held }) {
        testing::writeFile(dir.file(name), "notes");
        anHourOld(dir.file(name));
    }
    const int holder = ::open(dir.file(held).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    ChildProcess named(unshare, withNamedAsides({ "json", report, "-o", output }));
    EXPECT_EQ(named.wait().exitCode, 0);
    ::close(holder);
    std::vector<std::string> expected { ".orvandel-notes1", ".orvandel-Stale1", otherCheck, held, "export.jsonl",
        "report.txt" };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(dir.path()), expected);
    EXPECT_EQ(testing::readFile(dir.file(".orvandel-notes1")), "notes");
}

// In a folder everyone may write, root's run leaves another user's aside.
TEST(ReportToolProcess, AnotherUsersAsideIsNotSwept)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    if (!namedAsidesCanBeTried())
        GTEST_SKIP() << "cannot run the tool with /proc out of its sight (unshare --mount; not in a sanitizer build)";
    testing::TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    const std::string report = largeReport(dir);
    const std::string output = dir.file("export.jsonl");
    const std::string others = asideOfAKilledRun(report, output);
    ASSERT_FALSE(others.empty());
    ASSERT_EQ(::chown(dir.file(others).c_str(), 65534, 65534), 0);
    anHourOld(dir.file(others));
    ChildProcess named(unshare, withNamedAsides({ "json", report, "-o", output }));
    EXPECT_EQ(named.wait().exitCode, 0);
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string> { others, "export.jsonl", "report.txt" }));
}

// Runs writing into one folder at once, each sweeping as it starts, never
// take each other's asides, not even between an aside's close and its
// rename.
TEST(ReportToolProcess, OutputsIntoOneFolderAtOnceAllArrive)
{
    if (!namedAsidesCanBeTried())
        GTEST_SKIP() << "cannot run the tool with /proc out of its sight (unshare --mount; not in a sanitizer build)";
    testing::TempDir dir;
    const std::string report = dir.file("report.txt");
    ChildProcess cli(ORVANDEL_CLI_PATH, { "-x", "3", "-y", "3", "-z", "3", "--seed", "3", "-o", report });
    ASSERT_EQ(cli.wait().exitCode, 0);
    std::filesystem::create_directory(dir.file("o"));
    std::vector<std::unique_ptr<ChildProcess>> writers;
    for (const char* name : { "a", "b", "c", "d" }) {
        ChildSetup setup;
        setup.err = dir.file(std::string(name) + ".err");
        writers.push_back(std::make_unique<ChildProcess>(unshare,
            withoutProc("for i in $(seq 60); do \"$0\" json \"$1\" -o \"$2\" || exit 1; done",
                { ORVANDEL_REPORT_PATH, report, dir.file("o/" + std::string(name) + ".json") }),
            setup));
    }
    for (std::size_t i = 0; i < writers.size(); ++i)
        EXPECT_EQ(writers[i]->wait().exitCode, 0) << testing::readFile(dir.file(std::string(1, char('a' + i)) + ".err"));
    EXPECT_EQ(filesIn(dir.file("o")), (std::vector<std::string> { "a.json", "b.json", "c.json", "d.json" }));
}

// Runs orvandel-report with the arguments: how it ended and what it said on
// its error output.
struct Said {
    testing::Ended ended;
    std::string err;
};

Said runReport(const testing::TempDir& dir, const std::vector<std::string>& arguments)
{
    ChildSetup setup;
    setup.err = dir.file("err.txt");
    ChildProcess reader(ORVANDEL_REPORT_PATH, arguments, setup);
    const testing::Ended ended = reader.wait();
    return { ended, testing::readFile(setup.err) };
}

// An editor that strips the line end of a file's last line leaves the
// report's closing line without it: the report reads as it did before.
TEST(ReportToolProcess, AReportWhoseLastLineEndWasStrippedReadsAsBefore)
{
    testing::TempDir dir;
    const std::string report = dir.file("report.txt");
    ChildProcess cli(ORVANDEL_CLI_PATH, { "-x", "8", "-y", "8", "-z", "4", "--seed", "11", "-o", report });
    ASSERT_EQ(cli.wait().exitCode, 0);
    const std::string whole = testing::readFile(report);
    ASSERT_TRUE(whole.ends_with("-----\r\n"));
    const std::string stripped = dir.file("stripped.txt");
    testing::writeFile(stripped, whole.substr(0, whole.size() - 2));
    for (const std::string command : { "json", "summary", "worlds" }) {
        const Said fromWhole = runReport(dir, { command, report, "-o", dir.file("whole.out") });
        const Said fromStripped = runReport(dir, { command, stripped, "-o", dir.file("stripped.out") });
        ASSERT_EQ(fromWhole.ended.exitCode, 0) << command << ": " << fromWhole.err;
        EXPECT_EQ(fromStripped.ended.exitCode, 0) << command;
        EXPECT_EQ(fromStripped.err, "") << command;
        EXPECT_EQ(testing::readFile(dir.file("stripped.out")), testing::readFile(dir.file("whole.out"))) << command;
    }
}

// A mistyped installation line is named as an installation line, with the
// forms that were expected and the line found.
TEST(ReportToolProcess, AnInstallationLineNotUnderstoodIsToldAsOne)
{
    testing::TempDir dir;
    const std::vector<std::string> lines = testing::reportLines(testing::readerData("every_line.txt"));
    const auto navalBase = std::find(lines.begin(), lines.end(), "      Naval base. Population Rating: 3");
    ASSERT_NE(navalBase, lines.end());
    const std::string at = ":" + std::to_string(navalBase - lines.begin() + 1) + ": ";
    const struct {
        const char* line;
        std::string expected;
    } cases[] = {
        { "      Naval base.", "expected the installation line \"      Naval base. Population Rating: \" with the "
                                "installation's population rating, found \"      Naval base.\"" },
        { "      Navel base. Population Rating: 3",
          "expected an installation line such as \"      University.\" or \"      Naval base. Population Rating: "
          "3\", found \"      Navel base. Population Rating: 3\"" },
    };
    for (const auto& c : cases) {
        std::vector<std::string> changed = lines;
        changed[static_cast<std::size_t>(navalBase - lines.begin())] = c.line;
        const std::string report = dir.file("report.txt");
        testing::writeFile(report, testing::joinedReport(changed));
        const Said said = runReport(dir, { "json", report, "-o", dir.file("export.jsonl") });
        EXPECT_EQ(said.ended.exitCode, 1) << c.line;
        EXPECT_EQ(said.err, "orvandel-report: " + report + at + c.expected + "\n");
    }
}

// A run that broke off says so wherever it is shown: under the map's
// title, and in one more column of the world table; a whole run's map and
// table are as they always were. A run cut right after its whole date
// line keeps its date.
TEST(ReportToolProcess, ARunThatBrokeOffIsShownAsSuchInTheMapAndTheWorldTable)
{
    testing::TempDir dir;
    const std::string whole = testing::readerData("every_line.txt");
    const std::string report = dir.file("broken-off.txt");
    testing::writeFile(report, whole.substr(0, whole.find("   Mineral Resources:", whole.find("Coordinates: 2,2,3"))));
    const Said map = runReport(dir, { "map", report, "-o", dir.file("map.svg") });
    ASSERT_EQ(map.ended.exitCode, 0) << map.err;
    EXPECT_NE(testing::readFile(dir.file("map.svg")).find("; INCOMPLETE: the run breaks off, later cells are missing</text>"),
              std::string::npos);
    const Said worlds = runReport(dir, { "worlds", report, "-o", dir.file("worlds.csv") });
    ASSERT_EQ(worlds.ended.exitCode, 0) << worlds.err;
    const std::vector<std::string> rows = testing::reportLines(testing::readFile(dir.file("worlds.csv")));
    ASSERT_GE(rows.size(), 2u) << "a header and a world";
    EXPECT_TRUE(rows[0].ends_with(",Incomplete")) << rows[0];
    for (std::size_t row = 1; row < rows.size(); ++row)
        EXPECT_TRUE(rows[row].ends_with(",the run breaks off without its closing line; later worlds are missing"))
            << rows[row];

    testing::writeFile(dir.file("whole.txt"), whole);
    EXPECT_EQ(runReport(dir, { "map", dir.file("whole.txt"), "-o", dir.file("whole.svg") }).ended.exitCode, 0);
    EXPECT_EQ(runReport(dir, { "worlds", dir.file("whole.txt"), "-o", dir.file("whole.csv") }).ended.exitCode, 0);
    EXPECT_EQ(testing::readFile(dir.file("whole.svg")).find("INCOMPLETE"), std::string::npos);
    EXPECT_EQ(testing::readFile(dir.file("whole.csv")).find("Incomplete"), std::string::npos);

    const std::string dated = whole.substr(0, whole.find("\r\n", whole.find("Generated on: ")) + 2);
    testing::writeFile(report, dated);
    const Said json = runReport(dir, { "json", report, "-o", dir.file("run.jsonl") });
    ASSERT_EQ(json.ended.exitCode, 0) << json.err;
    EXPECT_EQ(testing::readFile(dir.file("run.jsonl")),
              "{\"type\":\"run\",\"run\":1,\"line\":1,\"program\":\"Tolvane: Orvandel\",\"generatedOn\":\"3/5/2002 "
              "9:07:44 PM\",\"generatedAt\":\"2002-03-05T21:07:44\"}\n"
              "{\"type\":\"runEnd\",\"run\":1,\"line\":3,\"complete\":false}\n");
}

// A file name that holds a terminal's C1 controls written in UTF-8 or a
// right-to-left override reaches the terminal escaped.
TEST(ReportToolProcess, ControlsAndDirectionOverridesInANameAreEscaped)
{
    testing::TempDir dir;
    const Said said = runReport(dir, { "summary", dir.file("csi\xc2\x9b" "2Jgnp.\xe2\x80\xaetxt\x9b") });
    EXPECT_EQ(said.ended.exitCode, 1);
    EXPECT_EQ(said.err, "orvandel-report: cannot open \"" + dir.file("csi\\u009b2Jgnp.\\u202etxt\\x9b")
                  + "\": No such file or directory\n");
}

// A file of cells to reveal is read only when it is a regular file of at
// most 1 MiB; anything else is refused at once in one line, exit 2, and
// nothing is written. A pipe nobody writes to must not hold the tool.
TEST(ReportToolProcess, AFileOfCellsToRevealIsARegularFileOfBoundedSize)
{
    testing::TempDir dir;
    const std::string report = testing::readerDataPath("every_line.txt");
    constexpr std::size_t limit = 1024 * 1024;
    const std::string cells = "2,2,3";
    testing::writeFile(dir.file("at-limit.txt"), cells + std::string(limit - cells.size(), '\n'));
    testing::writeFile(dir.file("over-limit.txt"), cells + std::string(limit - cells.size() + 1, '\n'));
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("folder"));
    std::filesystem::create_directory(dir.file("out"));

    const struct {
        std::string file;
        std::string reason;
    } refused[] = {
        { dir.file("folder"), "it is a folder, not a file" },
        { "/dev/zero", "it is not a regular file" },
        { dir.file("fifo"), "it is not a regular file" },
        { dir.file("missing.txt"), "No such file or directory" },
        { dir.file("over-limit.txt"), "it is larger than 1 MiB" },
    };
    for (const auto& c : refused) {
        // Each run has its own file for what it says, so an earlier line is never taken for its own.
        ChildSetup setup;
        setup.err = dir.file("err-" + std::to_string(&c - refused) + ".txt");
        ChildProcess reader(ORVANDEL_REPORT_PATH,
            { "atlas", report, "--players", "--reveal", "@" + c.file, "-o", dir.file("out/atlas.html") }, setup);
        const std::string said = testing::waitForALine(setup.err);
        if (said.empty()) {
            ADD_FAILURE() << c.file << " held the tool";
            continue; // the child is killed as it goes out of scope
        }
        EXPECT_EQ(reader.wait().exitCode, 2) << c.file;
        EXPECT_EQ(said, "orvandel-report: --reveal cannot read \"" + c.file + "\": " + c.reason
                      + " (see orvandel-report --help)\n");
        EXPECT_TRUE(filesIn(dir.file("out")).empty()) << c.file;
    }

    const Said atLimit = runReport(dir,
        { "atlas", report, "--players", "--reveal", "@" + dir.file("at-limit.txt"), "-o", dir.file("out/atlas.html") });
    EXPECT_EQ(atLimit.ended.exitCode, 0) << atLimit.err;
    EXPECT_FALSE(testing::readFile(dir.file("out/atlas.html")).empty());
}

// A run past the report's last is a bad argument for every command that
// takes --run, as the other bad arguments are, and nothing is written.
TEST(ReportToolProcess, ARunPastTheLastExitsTwo)
{
    testing::TempDir dir;
    const std::string report = dir.file("one-run.txt");
    ChildProcess cli(ORVANDEL_CLI_PATH, { "-x", "3", "-y", "3", "-z", "3", "--seed", "3", "-o", report });
    ASSERT_EQ(cli.wait().exitCode, 0);
    std::filesystem::create_directory(dir.file("out"));
    for (const std::string command : { "map", "atlas", "worlds" }) {
        const Said said = runReport(dir, { command, report, "--run", "7", "-o", dir.file("out/made") });
        EXPECT_EQ(said.ended.exitCode, 2) << command;
        EXPECT_EQ(said.err, "orvandel-report: the report holds no run 7 (it holds 1)\n") << command;
        EXPECT_TRUE(filesIn(dir.file("out")).empty()) << command;
    }
}

} // namespace
} // namespace orvandel
