// orvandel-report open run as a user runs it: with a browser opener that
// hangs, reports with odd or long names, and cache folders in shared places.
#include "core/quoted_text.h"
#include "reader/report_file_fixtures.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel {
namespace {

using testing::ChildProcess;
using testing::ChildSetup;
namespace fs = std::filesystem;

const std::string everyLine = testing::readerDataPath("every_line.txt");

// The text as it stands in markup, "&", "<", ">" and '"' as entities.
std::string asMarkup(std::string text)
{
    for (const auto& [mark, entity] : { std::pair { '&', "&amp;" }, { '<', "&lt;" }, { '>', "&gt;" }, { '"', "&quot;" } })
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
            text.replace(at, 1, entity);
    return text;
}

struct Said {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Reads both pipes until each has ended, that is until no process holds it
// any more; false when that has not happened by the deadline.
bool readToTheEnd(std::array<int, 2> pipes, std::array<std::string*, 2> texts)
{
    const auto end = std::chrono::steady_clock::now() + testing::eventDeadline;
    std::array<bool, 2> open { true, true };
    while (open[0] || open[1]) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        std::array<pollfd, 2> waiting {};
        for (std::size_t i = 0; i < 2; ++i)
            waiting[i] = { open[i] ? pipes[i] : -1, POLLIN, 0 };
        if (::poll(waiting.data(), 2, static_cast<int>(left.count())) < 0 && errno != EINTR)
            return false;
        for (std::size_t i = 0; i < 2; ++i) {
            if (!open[i] || waiting[i].revents == 0)
                continue;
            char bytes[4096];
            const ssize_t got = ::read(pipes[i], bytes, sizeof bytes);
            if (got > 0)
                texts[i]->append(bytes, static_cast<std::size_t>(got));
            else if (got == 0 || errno != EINTR)
                open[i] = false;
        }
    }
    return true;
}

// open with a stand-in for xdg-open, the only program on PATH, and the cache
// folder given. Its standard output and error are pipes, as in
// path=$(orvandel-report open ...): they end only when no process holds
// them, xdg-open and what it starts included.
class OpenProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(dir_.file("bin"));
        setOpener("printf '%s|' \"$@\" > '" + dir_.file("opened") + "'\n");
    }

    void setOpener(const std::string& body)
    {
        const std::string program = dir_.file("bin") + "/xdg-open";
        testing::writeFile(program, "#!/bin/sh\n" + body);
        fs::permissions(program, fs::perms::owner_all);
    }

    // Where open's standard error goes: a pipe, as from a file manager
    // (no terminal), or a terminal, here a pseudo-terminal.
    enum class Errors { Pipe, Terminal };

    Said open(const std::string& report, const std::string& cache) { return open({ report }, cache, Errors::Pipe); }

    Said open(const std::vector<std::string>& arguments, const std::string& cache, Errors errors,
              const std::string& input = {})
    {
        int out[2];
        int err[2];
        if (::pipe2(out, O_CLOEXEC) != 0)
            ADD_FAILURE() << std::strerror(errno);
        if (errors == Errors::Pipe && ::pipe2(err, O_CLOEXEC) != 0)
            ADD_FAILURE() << std::strerror(errno);
        if (errors == Errors::Terminal) {
            err[0] = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
            if (err[0] < 0 || ::grantpt(err[0]) != 0 || ::unlockpt(err[0]) != 0)
                ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
            err[1] = ::open(::ptsname(err[0]), O_RDWR | O_NOCTTY | O_CLOEXEC);
        }
        ChildSetup setup;
        setup.out = "/dev/fd/" + std::to_string(out[1]);
        setup.err = "/dev/fd/" + std::to_string(err[1]);
        setup.in = input;
        std::vector<std::string> words { "PATH=" + dir_.file("bin"), "XDG_CACHE_HOME=" + cache, ORVANDEL_REPORT_PATH,
            "open" };
        words.insert(words.end(), arguments.begin(), arguments.end());
        ChildProcess reader("/usr/bin/env", words, setup);
        ::close(out[1]);
        ::close(err[1]);
        Said said;
        const bool ended = readToTheEnd({ out[0], err[0] }, { &said.out, &said.err });
        ::close(out[0]);
        ::close(err[0]);
        EXPECT_TRUE(ended) << "its output was still held open after " << testing::eventDeadline.count() << " s";
        if (ended)
            said.exitCode = reader.wait().exitCode;
        if (errors == Errors::Terminal) // the terminal ends each line with a carriage return
            for (std::size_t at = said.err.find("\r\n"); at != std::string::npos; at = said.err.find("\r\n", at))
                said.err.erase(at, 1);
        return said;
    }

    // The files open made in the cache folder, by name.
    static std::vector<std::string> madeIn(const std::string& folder)
    {
        std::vector<std::string> names;
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    // The file the printed line names, when nothing in its path had to be
    // written as an escape.
    static std::string printedPath(const Said& said)
    {
        return said.out.ends_with('\n') ? said.out.substr(0, said.out.size() - 1) : std::string();
    }

    testing::TempDir dir_;
};

// A browser opener that never ends (here one that waits on a pipe no one
// writes) is left running: open ends, and the opener holds none of its
// output open.
TEST_F(OpenProcess, EndsWhileTheOpenerStillRuns)
{
    const std::string fifo = dir_.file("never");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    setOpener("printf '%s|' \"$@\" > '" + dir_.file("opened") + "'\necho $$ > '" + dir_.file("opener") + "'\nread line < '"
        + fifo + "'\n");
    const Said said = open(everyLine, dir_.file("cache"));
    EXPECT_EQ(said.exitCode, 0) << said.err;
    EXPECT_EQ(said.err, "");
    const std::string path = printedPath(said);
    EXPECT_TRUE(fs::is_regular_file(path)) << said.out;

    // The opener got the file and is still waiting; it is ended here.
    ASSERT_TRUE(testing::waitUntil([&] { return testing::readFile(dir_.file("opener")).ends_with('\n'); }));
    EXPECT_EQ(testing::readFile(dir_.file("opened")), path + "|");
    const pid_t opener = std::stoi(testing::readFile(dir_.file("opener")));
    EXPECT_EQ(::kill(opener, 0), 0) << "the opener had ended";
    ::kill(opener, SIGKILL);
}

// A line feed, a terminal's escape code or a bidirectional override in the
// report's name or the cache folder's never reaches the terminal: every
// message and the printed path show them as escapes, each one line. The
// file's name itself holds them as the messages show them.
TEST_F(OpenProcess, OddNamesAreEscapedInTheMessagesAndThePrintedPath)
{
    const std::string odd = "odd\x1b[31m\u202e\n";
    const std::string report = dir_.file(odd + ".txt");
    fs::copy_file(everyLine, report);
    const std::string cache = dir_.file("cache" + odd);
    const auto oneHarmlessLine = [](const std::string& text) {
        return text.find('\n') == text.size() - 1 && text.find('\x1b') == std::string::npos
            && text.find("\u202e") == std::string::npos;
    };

    setOpener("exit 4\n");
    const Said failed = open(report, cache);
    EXPECT_EQ(failed.exitCode, 1);
    // The atlas, and beside it the page telling why it could not be opened
    // (standard error being no terminal here).
    std::vector<fs::path> made;
    for (const auto& entry : fs::directory_iterator(cache + "/orvandel"))
        if (!entry.path().string().ends_with("-failed.html"))
            made.push_back(entry.path());
    ASSERT_EQ(made.size(), 1u);
    const std::string name = made[0].filename().string();
    EXPECT_TRUE(name.starts_with("odd\\x1b[31m\\u202e\\n-") && name.ends_with("-run-1.html")) << name;
    EXPECT_EQ(failed.out, orvandel::escaped(made[0].string()) + "\n");
    EXPECT_EQ(failed.err,
        "orvandel-report: xdg-open could not open " + orvandel::quoted(made[0].string()) + " (exit status 4)\n");
    EXPECT_TRUE(oneHarmlessLine(failed.out)) << failed.out;
    EXPECT_TRUE(oneHarmlessLine(failed.err)) << failed.err;

    // A cache folder that cannot be made under a file of that name.
    const std::string file = dir_.file("file" + odd);
    testing::writeFile(file, "");
    const Said unmade = open(report, file);
    EXPECT_EQ(unmade.exitCode, 1);
    EXPECT_EQ(unmade.out, "");
    EXPECT_EQ(unmade.err, "orvandel-report: cannot make the folder " + orvandel::quoted(file + "/orvandel") + ": "
            + std::strerror(ENOTDIR) + "\n");
    EXPECT_TRUE(oneHarmlessLine(unmade.err)) << unmade.err;
}

// However long the report's name (up to the 255 bytes a name may have),
// the atlas's name in the cache stays short; reports of one name in two
// folders keep files of their own.
TEST_F(OpenProcess, LongNamesAndNamesakesInOtherFoldersKeepTheirOwnFiles)
{
    const std::string cache = dir_.file("cache");
    const std::string longName = std::string(246, 'n') + ".txt";
    fs::copy_file(everyLine, dir_.file(longName));
    const Said opened = open(dir_.file(longName), cache);
    EXPECT_EQ(opened.exitCode, 0) << opened.err;
    const fs::path path = printedPath(opened);
    EXPECT_TRUE(fs::is_regular_file(path)) << opened.out;
    EXPECT_TRUE(path.filename().string().starts_with(std::string(100, 'n') + "-")) << path;
    EXPECT_LE(path.filename().string().size(), 129u);
    testing::waitUntil([&] { return testing::readFile(dir_.file("opened")).ends_with('|'); });
    EXPECT_EQ(testing::readFile(dir_.file("opened")), path.string() + "|");

    std::vector<std::string> paths;
    for (const char* campaign : { "campA", "campB" }) {
        fs::create_directory(dir_.file(campaign));
        const std::string report = dir_.file(campaign) + "/sector-001.txt";
        fs::copy_file(everyLine, report);
        const Said said = open(report, cache);
        EXPECT_EQ(said.exitCode, 0) << said.err;
        paths.push_back(printedPath(said));
        EXPECT_TRUE(fs::path(paths.back()).filename().string().starts_with("sector-001-")) << paths.back();
    }
    EXPECT_NE(paths[0], paths[1]);
    EXPECT_TRUE(fs::is_regular_file(paths[0]) && fs::is_regular_file(paths[1]));

    // The same two files given on standard input keep files of their own too.
    std::vector<std::string> givenOnInput;
    for (const char* campaign : { "campA", "campB" }) {
        const Said said = open({ "-" }, cache, Errors::Pipe, dir_.file(campaign) + "/sector-001.txt");
        EXPECT_EQ(said.exitCode, 0) << said.err;
        givenOnInput.push_back(printedPath(said));
        EXPECT_TRUE(fs::path(givenOnInput.back()).filename().string().starts_with("standard-input-"))
            << givenOnInput.back();
    }
    EXPECT_NE(givenOnInput[0], givenOnInput[1]);
}

// The cache folder is made for the user alone where it is missing; one
// that another user could have planted, or could fill with links of their
// own, is refused before anything is written, whatever it holds.
TEST_F(OpenProcess, OnlyACacheFolderOfTheUsersOwnThatNoOneElseMayWriteIsUsed)
{
    const std::string fresh = dir_.file("fresh/deeper");
    const Said made = open(everyLine, fresh);
    EXPECT_EQ(made.exitCode, 0) << made.err;
    for (const std::string& folder : { dir_.file("fresh"), fresh, fresh + "/orvandel" }) {
        struct stat info {};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
        EXPECT_EQ(info.st_mode & 07777, 0700u) << folder;
    }

    // Older runs made it with the usual mode for folders; still the user's alone to write.
    const std::string usual = dir_.file("usual");
    fs::create_directories(usual + "/orvandel");
    fs::permissions(usual + "/orvandel", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                        | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(open(everyLine, usual).exitCode, 0);

    const passwd* nobody = ::getpwnam("nobody");
    const bool maySetOwners = ::geteuid() == 0 && nobody && nobody->pw_uid != 0;
    struct Case {
        std::string name;
        fs::perms mode;
        bool link;
        bool anotherUsers;
        std::string reason;
    };
    const Case cases[] = {
        { "everyone's", fs::perms::all, false, false, "other users may write into it" },
        { "shared-tmp", fs::perms::all | fs::perms::sticky_bit, false, false, "other users may write into it" },
        { "group's", fs::perms::owner_all | fs::perms::group_all, false, false, "other users may write into it" },
        { "linked", fs::perms::owner_all, true, false, "it is a symbolic link" },
        { "another-users", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                | fs::perms::others_read | fs::perms::others_exec,
            false, true, "it belongs to another user" },
    };
    for (const Case& each : cases) {
        if (each.anotherUsers && !maySetOwners)
            continue;
        // A shared place everyone may write, and in it the folder with a
        // page planted in it.
        const std::string shared = dir_.file(each.name);
        fs::create_directory(shared);
        fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
        const std::string planted = each.link ? dir_.file(each.name + "-target") : shared + "/orvandel";
        fs::create_directory(planted);
        testing::writeFile(planted + "/every_line-run-1.html", "planted");
        fs::permissions(planted, each.mode);
        if (each.link)
            fs::create_directory_symlink(planted, shared + "/orvandel");
        if (each.anotherUsers) {
            ASSERT_EQ(::chown(planted.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        fs::remove(dir_.file("opened"));

        const Said said = open(everyLine, shared);
        EXPECT_EQ(said.exitCode, 1) << each.name;
        EXPECT_EQ(said.out, "") << each.name;
        EXPECT_EQ(said.err,
            "orvandel-report: cannot use the cache folder " + orvandel::quoted(shared + "/orvandel") + ": " + each.reason + "\n");
        std::vector<std::string> held;
        for (const auto& entry : fs::directory_iterator(planted))
            held.push_back(entry.path().filename().string());
        EXPECT_EQ(held, std::vector<std::string> { "every_line-run-1.html" }) << each.name;
        EXPECT_FALSE(fs::exists(dir_.file("opened"))) << each.name;
    }
    if (!maySetOwners)
        GTEST_SKIP() << "the folder of another user needs root, to give it to the user nobody";
}

// The players' copy, a box's atlas and the whole run's each keep a file of
// their own, and each is opened.
TEST_F(OpenProcess, EachCopyOfARunIsOpenedFromAFileOfItsOwn)
{
    const std::string cache = dir_.file("cache");
    const std::vector<std::string> copies[] = {
        { everyLine },
        { everyLine, "--box", "1-2,1-2,1-4" },
        { everyLine, "--players" },
        { everyLine, "--players", "--reveal", "2,2,3", "--box", "1-2,1-3,1-4" },
    };
    std::vector<std::string> paths;
    for (const auto& arguments : copies) {
        const Said said = open(arguments, cache, Errors::Pipe);
        EXPECT_EQ(said.exitCode, 0) << said.err;
        paths.push_back(printedPath(said));
        ASSERT_TRUE(testing::waitUntil([&] { return testing::readFile(dir_.file("opened")) == paths.back() + "|"; }))
            << testing::readFile(dir_.file("opened"));
    }
    std::vector<std::string> names;
    for (const std::string& path : paths)
        names.push_back(fs::path(path).filename().string());
    std::ranges::sort(names);
    EXPECT_EQ(madeIn(cache + "/orvandel"), names);
    EXPECT_EQ(std::ranges::unique(names).size(), 0u);
}

// Started without a terminal (standard error a pipe, as from a file
// manager), a refusal is also written as a page into the cache folder and
// opened; standard error and the exit status stay what a terminal shows.
// The page holds the message with every markup and control character of
// the report's name made harmless, and runs no script. With a terminal,
// nothing but the message.
TEST_F(OpenProcess, ARefusalWithoutATerminalIsShownInTheBrowser)
{
    const std::string odd = "<script>alert(1)</script>\x07\u202e";
    const std::string missing = dir_.file(odd + ".txt");
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        { { missing }, 1, "cannot open " + orvandel::quoted(missing) + ": " + std::strerror(ENOENT) },
        { { everyLine, "--run", "3" }, 2, "the report holds no run 3 (it holds 2)" },
        { { everyLine, "--box", "1-5" }, 2,
          "--box needs the cells to take as X1-X2,Y1-Y2,Z1-Z2 (1 to 100, low to high), not \"1-5\" (see orvandel-report --help)" },
    };
    for (const Case& each : cases) {
        const std::string line = "orvandel-report: " + each.message;
        const std::string cache = dir_.file("cache-" + std::to_string(each.exitCode) + "-" + std::to_string(&each - cases));
        fs::remove(dir_.file("opened"));
        const Said onATerminal = open(each.arguments, cache, Errors::Terminal);
        EXPECT_EQ(onATerminal.exitCode, each.exitCode) << line;
        EXPECT_EQ(onATerminal.err, line + "\n");
        EXPECT_FALSE(fs::exists(cache)) << line;
        EXPECT_FALSE(fs::exists(dir_.file("opened"))) << line;

        const Said unseen = open(each.arguments, cache, Errors::Pipe);
        EXPECT_EQ(unseen.exitCode, each.exitCode) << line;
        EXPECT_EQ(unseen.err, line + "\n");
        EXPECT_EQ(unseen.out, "");
        const auto made = madeIn(cache + "/orvandel");
        ASSERT_EQ(made.size(), 1u) << line;
        EXPECT_TRUE(made[0].ends_with("-failed.html")) << made[0];
        const std::string page = cache + "/orvandel/" + made[0];
        ASSERT_TRUE(testing::waitUntil([&] { return testing::readFile(dir_.file("opened")).ends_with('|'); })) << line;
        EXPECT_EQ(testing::readFile(dir_.file("opened")), page + "|");
        const std::string text = testing::readFile(page);
        EXPECT_NE(text.find("<pre>" + asMarkup(orvandel::escaped(line)) + "</pre>"), std::string::npos) << text;
        EXPECT_EQ(text.find("<script"), std::string::npos) << text;
        EXPECT_EQ(text.find('\x07'), std::string::npos);
        EXPECT_EQ(text.find("\u202e"), std::string::npos);
        EXPECT_NE(text.find("default-src 'none'"), std::string::npos) << "no policy forbids scripts";
    }
}

// Where no page can be shown (here the cache folder cannot be made), a
// desktop notification says it, through notify-send when it is on PATH;
// standard error is as ever.
TEST_F(OpenProcess, WithoutACacheFolderTheRefusalIsADesktopNotification)
{
    const std::string file = dir_.file("a-file");
    testing::writeFile(file, "");
    const std::string line = "orvandel-report: cannot make the folder " + orvandel::quoted(file + "/orvandel") + ": "
        + std::strerror(ENOTDIR);
    const Said unnoticed = open({ everyLine }, file, Errors::Pipe);
    EXPECT_EQ(unnoticed.exitCode, 1);
    EXPECT_EQ(unnoticed.err, line + "\n");

    const std::string program = dir_.file("bin") + "/notify-send";
    testing::writeFile(program, "#!/bin/sh\nprintf '%s|' \"$@\" > '" + dir_.file("notified") + "'\n");
    fs::permissions(program, fs::perms::owner_all);
    const Said notified = open({ everyLine }, file, Errors::Pipe);
    EXPECT_EQ(notified.exitCode, 1);
    EXPECT_EQ(notified.err, line + "\n");
    ASSERT_TRUE(testing::waitUntil([&] { return testing::readFile(dir_.file("notified")).ends_with('|'); }));
    EXPECT_EQ(testing::readFile(dir_.file("notified")), "--|Orvandel could not open every_line.txt|" + asMarkup(line) + "|");
    EXPECT_FALSE(fs::exists(dir_.file("opened")));
}

} // namespace
} // namespace orvandel
