// orvandel-report -o treats its output file as a shell redirect would, and
// the new content appears whole or not at all.
#include "files/output_file.h"
#include "reader/tool/report_tool.h"
#include "report_file_fixtures.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel::reader {
namespace {

    // The tests give the tool the path as the report to read and compare the output file with the
    // content, so a single differing byte fails them.
    const std::string everyLine = testing::readerDataPath("every_line.txt");
    const std::string everyLineJson = testing::readerData("every_line.jsonl");

    // Runs the tool inside the test process with string streams for its output. What it writes to
    // standard output is dropped; `err` is overwritten, not added to, so one string can serve
    // several calls.
    int runTool(const std::vector<std::string>& arguments, std::string* err = nullptr)
    {
        std::ostringstream out;
        std::ostringstream errors;
        const int status = runReportTool(arguments, out, errors);
        if (err)
            *err = errors.str();
        return status;
    }

    // Follows symbolic links, as stat does. EXPECT_EQ is used because the ASSERT macros cannot
    // stand in a function that returns a value.
    struct stat statusOf(const std::string& path)
    {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info;
    }

    // Counts the names directly in the directory, without entering subdirectories. An unfinished
    // file left beside the output would raise the count.
    std::size_t filesIn(const testing::TempDir& dir)
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir.path()), {}));
    }

    // Two hard links are two names for one inode. Renaming a new file over export.jsonl would
    // leave second-name.jsonl with the old content and a link count of 1, so the new content must
    // go into the existing inode.
    TEST(OutputFile, AFileWithTwoNamesKeepsBoth)
    {
        testing::TempDir dir;
        testing::writeFile(dir.file("export.jsonl"), "earlier export\n");
        std::filesystem::create_hard_link(dir.file("export.jsonl"), dir.file("second-name.jsonl"));
        ASSERT_EQ(runTool({ "json", everyLine, "-o", dir.file("export.jsonl") }), 0);
        EXPECT_EQ(testing::readFile(dir.file("second-name.jsonl")), everyLineJson);
        EXPECT_EQ(statusOf(dir.file("export.jsonl")).st_nlink, 2u);
        EXPECT_EQ(filesIn(dir), 2u);
    }

    // The link's target is relative, so it resolves against the link's own directory:
    // exports/sector.jsonl there, which does not exist yet. The export must create that file and
    // leave latest.jsonl a link, not put a regular file in its place.
    TEST(OutputFile, ALinkToAFileYetToBeMadeMakesThatFile)
    {
        testing::TempDir dir;
        std::filesystem::create_directory(dir.file("exports"));
        std::filesystem::create_symlink("exports/sector.jsonl", dir.file("latest.jsonl"));
        ASSERT_EQ(runTool({ "json", everyLine, "-o", dir.file("latest.jsonl") }), 0);
        EXPECT_TRUE(std::filesystem::is_symlink(dir.file("latest.jsonl")));
        EXPECT_EQ(testing::readFile(dir.file("exports/sector.jsonl")), everyLineJson);
    }

    TEST(OutputFile, AnyNameTheFileSystemAcceptsIsAccepted)
    {
        testing::TempDir dir;
        // 250 letters and the 5 characters of ".json" make 255 bytes, the longest name common file
        // systems take. A temporary file named by adding to this name would not fit.
        const std::string longest = dir.file(std::string(250, 'n') + ".json");
        ASSERT_EQ(runTool({ "json", everyLine, "-o", longest }), 0);
        EXPECT_EQ(testing::readFile(longest), everyLineJson);
        testing::writeFile(longest, "earlier\n");
        ASSERT_EQ(runTool({ "json", everyLine, "-o", longest }), 0);
        EXPECT_EQ(testing::readFile(longest), everyLineJson);
    }

    // Root may hand a file to another user; the file keeps its owner, group
    // and mode when its content is replaced.
    TEST(OutputFile, AnotherUsersFileKeepsItsOwnerGroupAndMode)
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can give a file away";
        testing::TempDir dir;
        const std::string file = dir.file("theirs.jsonl");
        testing::writeFile(file, "earlier export\n");
        ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
        // The usual umask 022 would strip the group's write bit from a newly made file, giving
        // 0644, so 0664 shows whether the mode was carried over.
        ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
        ASSERT_EQ(runTool({ "json", everyLine, "-o", file }), 0);
        EXPECT_EQ(testing::readFile(file), everyLineJson);
        const struct stat after = statusOf(file);
        EXPECT_EQ(after.st_uid, 65534u);
        EXPECT_EQ(after.st_gid, 65534u);
        EXPECT_EQ(after.st_mode & 07777, 0664u);
    }

    // The report being read is never its own output, under any of its names.
    TEST(OutputFile, TheReportBeingReadIsRefusedAsTheOutputBeforeAnythingIsRead)
    {
        testing::TempDir dir;
        const std::string report = dir.file("report.txt");
        testing::writeFile(report, testing::readerData("every_line.txt"));
        std::filesystem::create_hard_link(report, dir.file("other-name.txt"));
        std::filesystem::create_symlink(report, dir.file("link.txt"));
        // Comparing path strings would catch just the first of these; the hard link and the
        // symbolic link need the files themselves compared. Status 2 is also what a bad argument
        // gives, as against 1 for a failed read or write.
        for (const std::string& output : { report, dir.file("other-name.txt"), dir.file("link.txt") }) {
            std::string err;
            EXPECT_EQ(runTool({ "json", report, "-o", output }, &err), 2) << output;
            EXPECT_EQ(err, "orvandel-report: the output file \"" + output + "\" is the report being read\n");
            EXPECT_EQ(testing::readFile(report), testing::readerData("every_line.txt"));
        }
    }

    // The limit falls in the middle of the new content: the file keeps its
    // old content, whichever way it is replaced, and nothing is left beside.
    TEST(OutputFile, ASizeLimitLeavesTheFileAsItWas)
    {
        testing::TempDir dir;
        const std::string own = dir.file("own.jsonl");
        const std::string linked = dir.file("linked.jsonl");
        testing::writeFile(own, "earlier export\n");
        testing::writeFile(linked, "earlier export\n");
        std::filesystem::create_hard_link(linked, dir.file("linked-too.jsonl"));
        for (const std::string& file : { own, linked }) {
            std::string err;
            int status = 0;
            {
                // Half the export's size lets some bytes through before the write fails. The inner
                // block ends the limit before the checks run.
                testing::FileSizeLimit limit(everyLineJson.size() / 2);
                status = runTool({ "json", everyLine, "-o", file }, &err);
            }
            EXPECT_EQ(status, 1) << file;
            EXPECT_EQ(err, "orvandel-report: cannot write \"" + file + "\": File too large\n");
            EXPECT_EQ(testing::readFile(file), "earlier export\n");
            EXPECT_EQ(filesIn(dir), 3u);
        }
    }

    // A file system that cannot reserve room (EOPNOTSUPP, EINVAL), or one
    // that reserves it and still fails a write: the new content is copied
    // into the file with two names until the size limit stops it halfway,
    // and the old content is put back.
    class ReservationAnswering final : public FileOperations {
    public:
        explicit ReservationAnswering(int answer) : answer_(answer) { }
        int reserve(int, off_t) override { return answer_; }

    private:
        int answer_;
    };

    TEST(OutputFile, AWriteThatFailsHalfwayLeavesTheFileAsItWas)
    {
        const std::string newContent(300 * 1024, 'n');
        // The answer 0 claims success though nothing was reserved, so the shortage shows up at the
        // write itself; the two error numbers say that room cannot be reserved.
        for (const int answer : { EOPNOTSUPP, EINVAL, 0 }) {
            testing::TempDir dir;
            const std::string file = dir.file("linked.jsonl");
            testing::writeFile(file, "earlier export\n");
            std::filesystem::create_hard_link(file, dir.file("linked-too.jsonl"));
            ReservationAnswering operations(answer);
            OutputFile output(operations);
            ASSERT_TRUE(output.open(file)) << output.errorText();
            // Flushed before the limit is set, so the stream's part is done and the failure falls
            // in commit(). The limit is then 150 KiB for 300 KiB of content.
            output.stream() << newContent << std::flush;
            {
                testing::FileSizeLimit limit(newContent.size() / 2);
                EXPECT_FALSE(output.commit()) << answer;
            }
            EXPECT_EQ(output.errorText(), "File too large") << answer;
            EXPECT_EQ(testing::readFile(file), "earlier export\n") << answer;
            EXPECT_EQ(statusOf(file).st_nlink, 2u);
            EXPECT_EQ(filesIn(dir), 2u);
        }
    }

    TEST(OutputFile, UsageThatCannotBeWrittenIsAFailure)
    {
        for (const char* asked : { "--help", "--version" }) {
            std::ostringstream out;
            // A stream with badbit set refuses insertions, like a standard output that cannot be
            // written.
            out.setstate(std::ios::badbit);
            std::ostringstream err;
            EXPECT_EQ(runReportTool({ asked }, out, err), 1) << asked;
            EXPECT_EQ(err.str(), "orvandel-report: cannot write to standard output\n");
        }
    }

    // A name with a line feed or a terminal's escape codes cannot break the
    // one line of the message, nor reach the terminal raw.
    TEST(OutputFile, ControlCharactersInNamesAreEscapedInMessages)
    {
        testing::TempDir dir;
        std::string err;
        EXPECT_EQ(runTool({ "json", dir.file("no\nsuch\x1b[2J") }, &err), 1);
        EXPECT_EQ(err, "orvandel-report: cannot open \"" + dir.file("no\\nsuch\\x1b[2J") + "\": No such file or directory\n");
        // The name holds byte 7, which has to show as the four characters \x07, while the line
        // feed above shows as \n. The open fails because the directory "missing" was not made.
        EXPECT_EQ(runTool({ "json", everyLine, "-o", dir.file("missing/\a-bell") }, &err), 1);
        EXPECT_EQ(err, "orvandel-report: cannot write \"" + dir.file("missing/\\x07-bell")
                      + "\": No such file or directory\n");
        const std::string report = dir.file("cut\rshort.txt");
        testing::writeFile(report, "-----\r\nHello\r\nthere\r\n");
        EXPECT_EQ(runTool({ "summary", report }, &err), 1);
        EXPECT_EQ(err.rfind("orvandel-report: " + dir.file("cut\\x0dshort.txt") + ":2: ", 0), 0u) << err;
    }

    TEST(OutputFile, ARunNumberTooLargeIsCalledSo)
    {
        std::string err;
        // 2147483648 is 2^31, one more than a 32-bit int can hold.
        EXPECT_EQ(runTool({ "map", everyLine, "--run", "2147483648" }, &err), 2);
        EXPECT_EQ(err, "orvandel-report: --run \"2147483648\" is too large (see orvandel-report --help)\n");
    }

} // namespace
} // namespace orvandel::reader
