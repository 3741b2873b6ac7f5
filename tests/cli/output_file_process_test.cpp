// orvandel-report -o against what ends or misleads a run from outside: a
// kill in the middle of the copy into a file with two names, links and
// files that the system protects in shared folders, and the attributes a
// replaced file keeps.
#include "files/output_file.h"
#include "reader/report_file_fixtures.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <tuple>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace orvandel {
namespace {

using testing::ChildProcess;
using testing::ChildSetup;

const std::string everyLine = testing::readerDataPath("every_line.txt");

// Sets an environment variable while it lives; the programs the test
// starts inherit it.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value)
        : name_(name)
    {
        if (const char* before = std::getenv(name))
            before_ = before;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable()
    {
        if (before_)
            ::setenv(name_, before_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> before_;
};

// Writes the first piece of the new content into the file, says so on a
// pipe, and waits there for the kill.
class StopAfterTheFirstWrite final : public FileOperations {
public:
    explicit StopAfterTheFirstWrite(int said) : said_(said) { }
    ssize_t write(int fd, const char* data, std::size_t size) override
    {
        const ssize_t written = ::write(fd, data, size);
        (void)::write(said_, "w", 1);
        for (;;)
            ::pause();
        return written;
    }

private:
    int said_;
};

// Runs an output into `file` in a child process that stops after the first
// piece of its copy into the file and is killed there.
void killDuringTheCopy(const std::string& file, const std::string& newContent)
{
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        StopAfterTheFirstWrite operations(pipeEnds[1]);
        OutputFile output(operations);
        if (!output.open(file))
            ::_exit(2);
        output.stream() << newContent << std::flush;
        (void)output.commit();
        ::_exit(3);
    }
    ::close(pipeEnds[1]);
    char said = 0;
    const bool wrote = ::read(pipeEnds[0], &said, 1) == 1;
    ::close(pipeEnds[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    ASSERT_TRUE(wrote) << "the child ended before its copy began";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code none;
    for (const auto& entry : std::filesystem::directory_iterator(folder, none))
        names.push_back(entry.path().filename().string());
    return names;
}

int runReport(const std::vector<std::string>& arguments, const std::string& errFile)
{
    ChildSetup setup;
    setup.err = errFile;
    ChildProcess reader(ORVANDEL_REPORT_PATH, arguments, setup);
    return reader.wait().exitCode;
}

// A file with two names is rewritten in place. A kill in the middle of the
// copy leaves part of the new content over the old, never zeros; the next
// output run, into any file, puts the old content back under both names,
// and one into the file itself does so before it writes. A journal that is
// not whole is never put back, and a journal folder that others may open
// is not used (nor trusted): the file is then left part new.
TEST(OutputFileProcess, AKillDuringTheCopyInPlaceIsUndoneByTheNextRun)
{
    std::string longer;
    for (int line = 1; longer.size() < 300 * 1024; ++line)
        longer += std::to_string(line) + "\n";
    const struct {
        const char* what;
        std::string oldContent;
        std::string newContent;
        bool nextIntoTheFile;
        bool journalCut;
        bool journalFolderOpen;
    } cases[] = {
        { "the new content is longer", longer.substr(0, 100 * 1024), std::string(600 * 1024, 'n'), false, false, false },
        { "the new content is shorter", longer, std::string(100 * 1024, 'n'), false, false, false },
        { "the next run writes into the file", longer, std::string(100 * 1024, 'n'), true, false, false },
        { "the journal is not whole", longer, std::string(100 * 1024, 'n'), false, true, false },
        { "others may open the journal folder", longer, std::string(100 * 1024, 'n'), false, false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempDir dir;
        const ScopedVariable state("XDG_STATE_HOME", dir.file("state"));
        const std::string journals = dir.file("state/orvandel/journal");
        const std::string file = dir.file("export.jsonl");
        const std::string otherName = dir.file("other-name.jsonl");
        testing::writeFile(file, c.oldContent);
        std::filesystem::create_hard_link(file, otherName);
        if (c.journalFolderOpen) {
            std::filesystem::create_directories(journals);
            std::filesystem::permissions(journals, std::filesystem::perms::all);
        }

        killDuringTheCopy(file, c.newContent);
        const std::string killed = testing::readFile(file);
        EXPECT_TRUE(killed != c.oldContent) << "the kill should come in the middle of the copy";
        EXPECT_EQ(killed.rfind(c.newContent.substr(0, 1024), 0), 0u);
        EXPECT_EQ(killed.find('\0'), std::string::npos);
        ASSERT_EQ(filesIn(journals).size(), c.journalFolderOpen ? 0u : 1u);
        if (!c.journalFolderOpen) {
            EXPECT_EQ(std::filesystem::status(journals).permissions(), std::filesystem::perms::owner_all);
        }
        if (c.journalCut) {
            const std::string journal = journals + "/" + filesIn(journals).front();
            std::filesystem::resize_file(journal, std::filesystem::file_size(journal) - 1);
        }

        const std::string next = c.nextIntoTheFile ? otherName : dir.file("elsewhere.jsonl");
        ASSERT_EQ(runReport({ "json", everyLine, "-o", next }, dir.file("err.txt")), 0)
            << testing::readFile(dir.file("err.txt"));
        const std::string expected = c.journalCut || c.journalFolderOpen ? killed
            : c.nextIntoTheFile                    ? testing::readerData("every_line.jsonl")
                                                   : c.oldContent;
        for (const std::string& name : { file, otherName }) {
            const std::string held = testing::readFile(name);
            EXPECT_TRUE(held == expected) << name << " holds " << held.size() << " bytes, not the " << expected.size()
                                          << " expected, from byte " << std::ranges::mismatch(held, expected).in1 - held.begin();
        }
        EXPECT_TRUE(filesIn(journals).empty());
    }
}

std::string systemSetting(const std::string& name)
{
    std::string value = testing::readFile("/proc/sys/fs/" + name);
    while (!value.empty() && value.back() == '\n')
        value.pop_back();
    return value;
}

// In a folder everyone may write, with the system's protection on, another
// user's link is not followed and another user's file is not written by
// its name, as a shell redirect is refused; a link of the user's own is
// followed. Root runs the tool, and the link or file is nobody's.
TEST(OutputFileProcess, WhatTheSystemProtectsInASharedFolderIsRefusedAsARedirectIs)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user";
    if (systemSetting("protected_symlinks") != "1")
        GTEST_SKIP() << "the system does not protect links in shared folders (fs.protected_symlinks is not 1)";
    testing::TempDir dir;
    const std::string shared = dir.file("shared");
    std::filesystem::create_directory(shared);
    std::filesystem::permissions(shared, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    const std::string victim = dir.file("victim.txt");
    testing::writeFile(victim, "root's file\n");
    const auto nobodysLink = [&](const std::string& name, const std::string& to) {
        const std::string link = shared + "/" + name;
        std::filesystem::create_symlink(to, link);
        EXPECT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
        return link;
    };
    const std::string planted = nobodysLink("out.json", victim);
    const std::string dangling = nobodysLink("new.json", dir.file("made.json"));
    const std::string linkRefused = ": Permission denied: the system follows no link of another user in a folder "
                                    "others may write\n";
    ASSERT_NE(std::system(("sh -c ': > \"" + planted + "\"' 2>/dev/null").c_str()), 0)
        << "a shell redirect is refused";
    for (const std::string& link : { planted, dangling }) {
        EXPECT_EQ(runReport({ "json", everyLine, "-o", link }, dir.file("err.txt")), 1) << link;
        EXPECT_EQ(testing::readFile(dir.file("err.txt")), "orvandel-report: cannot write \"" + link + "\"" + linkRefused);
    }
    EXPECT_EQ(testing::readFile(victim), "root's file\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("made.json")));

    const std::string own = shared + "/mine.json";
    std::filesystem::create_symlink(victim, own);
    EXPECT_EQ(runReport({ "json", everyLine, "-o", own }, dir.file("err.txt")), 0) << testing::readFile(dir.file("err.txt"));
    EXPECT_EQ(testing::readFile(victim), testing::readerData("every_line.jsonl"));

    if (systemSetting("protected_regular") == "0")
        return;
    const std::string theirs = shared + "/theirs.json";
    testing::writeFile(theirs, "nobody's file\n");
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), 0666), 0);
    EXPECT_EQ(runReport({ "json", everyLine, "-o", theirs }, dir.file("err.txt")), 1);
    EXPECT_EQ(testing::readFile(dir.file("err.txt")), "orvandel-report: cannot write \"" + theirs
                  + "\": Permission denied: the system protects another user's file in a folder others may write\n");
    EXPECT_EQ(testing::readFile(theirs), "nobody's file\n");
}

// An access control list as the system stores it: a version, then entries
// of a tag, permissions and an id, in the order of their tags.
std::string accessList(std::initializer_list<std::tuple<std::uint16_t, std::uint16_t, std::uint32_t>> entries)
{
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte)
            bytes += static_cast<char>(value >> (8 * byte) & 0xff);
    };
    put(2, 4);
    for (const auto& [tag, permissions, id] : entries) {
        put(tag, 2);
        put(permissions, 2);
        put(id, 4);
    }
    return bytes;
}

std::optional<std::string> attribute(const std::string& path, const char* name)
{
    std::string value(4096, '\0');
    const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
    if (size < 0)
        return std::nullopt;
    value.resize(static_cast<std::size_t>(size));
    return value;
}

// A file of the user's own, replaced by renaming, keeps its extended
// attributes and its access control list, as it would under a redirect;
// one without a list does not take the list its folder gives new files.
TEST(OutputFileProcess, AReplacedFileKeepsItsExtendedAttributesAndAccessList)
{
    testing::TempDir dir;
    const std::string file = dir.file("export.jsonl");
    testing::writeFile(file, "earlier export\n");
    if (::setxattr(file.c_str(), "user.sector", "Tolvane", 7, 0) != 0)
        GTEST_SKIP() << "the file system keeps no extended attributes here: " << std::strerror(errno);
    constexpr std::uint32_t none = 0xffffffff;
    const std::string list = accessList({ { 0x01, 6, none }, { 0x02, 4, 65534 }, { 0x04, 4, none },
        { 0x10, 4, none }, { 0x20, 0, none } });
    const bool lists = ::setxattr(file.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) == 0;
    const std::string plain = dir.file("plain.jsonl");
    testing::writeFile(plain, "earlier export\n");
    if (lists) {
        const std::string given = accessList({ { 0x01, 7, none }, { 0x02, 6, 65534 }, { 0x04, 5, none },
            { 0x10, 7, none }, { 0x20, 5, none } });
        ASSERT_EQ(::setxattr(dir.path().c_str(), "system.posix_acl_default", given.data(), given.size(), 0), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    for (const std::string& output : { file, plain })
        ASSERT_EQ(runReport({ "json", everyLine, "-o", output }, dir.file("err.txt")), 0)
            << testing::readFile(dir.file("err.txt"));
    EXPECT_EQ(testing::readFile(file), testing::readerData("every_line.jsonl"));
    EXPECT_EQ(attribute(file, "user.sector"), "Tolvane");
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "the file should have been replaced by renaming";
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (!lists)
        GTEST_SKIP() << "the file system keeps no access control lists here";
    EXPECT_EQ(attribute(file, "system.posix_acl_access"), list);
    EXPECT_EQ(attribute(plain, "system.posix_acl_access"), std::nullopt);
}

} // namespace
} // namespace orvandel
