// orvandel-report's commands, exit statuses and messages.
#include "report_file_fixtures.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel::reader {
namespace {

    // Initialised before main, this one path serves as the good input of nearly all the tests
    // below, which tell the tool's outcomes apart by the other arguments.
    const std::string everyLine = testing::readerDataPath("every_line.txt");

    TEST(ReportTool, JsonGoesToStandardOutputOrToTheFileGiven)
    {
        const ToolOutcome toOut = runTool({ "json", everyLine });
        EXPECT_EQ(toOut.exitCode, 0);
        EXPECT_EQ(toOut.err, "");
        EXPECT_EQ(toOut.out, testing::readerData("every_line.jsonl"));

        testing::TempDir dir;
        // With -o, standard output has to stay empty, and the file must match the same expected
        // text as above byte for byte, so the two destinations cannot drift apart.
        const ToolOutcome toFile = runTool({ "json", everyLine, "-o", dir.file("sector.jsonl") });
        EXPECT_EQ(toFile.exitCode, 0);
        EXPECT_EQ(toFile.out, "");
        EXPECT_EQ(testing::readFile(dir.file("sector.jsonl")), testing::readerData("every_line.jsonl"));
    }

    TEST(ReportTool, AnOutputThroughALinkReplacesTheFileItNamesAndKeepsItsPermissions)
    {
        testing::TempDir dir;
        // The file is created first and its mode set by chmod, which the umask does not touch, so
        // the 0640 compared at the end is exact.
        testing::writeFile(dir.file("sector.jsonl"), "earlier export\n");
        ::chmod(dir.file("sector.jsonl").c_str(), 0640);
        std::filesystem::create_symlink(dir.file("sector.jsonl"), dir.file("latest.jsonl"));

        EXPECT_EQ(runTool({ "json", everyLine, "-o", dir.file("latest.jsonl") }).exitCode, 0);
        // is_symlink looks at the link itself without following it, so this fails if the tool puts
        // a regular file in the link's place.
        EXPECT_TRUE(std::filesystem::is_symlink(dir.file("latest.jsonl")));
        EXPECT_EQ(testing::readFile(dir.file("sector.jsonl")), testing::readerData("every_line.jsonl"));
        struct stat written {};
        ::stat(dir.file("sector.jsonl").c_str(), &written);
        // st_mode also carries the file type; the mask leaves the nine permission bits, here read
        // and write for the owner and read for the group.
        EXPECT_EQ(written.st_mode & 0777, 0640u);
    }

    // A pipe or a device such as /dev/null is written into, never replaced.
    TEST(ReportTool, AnOutputThatIsNoRegularFileIsWrittenIntoAndStays)
    {
        testing::TempDir dir;
        const std::string pipe = dir.file("pipe");
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        // The reading end has to be open before the tool runs, since opening a FIFO for writing
        // normally waits for a reader. O_NONBLOCK lets this open return at once although no writer
        // exists yet.
        const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);

        // Nothing is read until the tool has finished, so the whole summary must fit in the pipe's
        // buffer; a longer one could block the writer for good.
        EXPECT_EQ(runTool({ "summary", everyLine, "-o", pipe }).exitCode, 0);
        std::string received(65536, '\0');
        // What was written stays in the pipe after the writer closes it, as long as this end is
        // open. With nothing written, read gives 0, or -1 on an error, and the assertion below
        // stops the test.
        const ssize_t got = ::read(reader, received.data(), received.size());
        ::close(reader);
        EXPECT_TRUE(std::filesystem::is_fifo(pipe));
        ASSERT_GT(got, 0);
        // rfind with position 0 can match only at the start, so a result of 0 means "begins with"
        // and anything else is npos.
        EXPECT_EQ(received.rfind("Run 1, generated on 3/5/2002", 0), 0u);
    }

    TEST(ReportTool, MapAndSummaryOfTheHandMadeReport)
    {
        testing::TempDir dir;
        EXPECT_EQ(runTool({ "map", everyLine, "--run", "2", "-o", dir.file("map.svg") }).exitCode, 0);
        EXPECT_EQ(testing::readFile(dir.file("map.svg")).rfind("<?xml", 0), 0u);
        // The report's last run is run 2, so "last" must draw the same map as the number did. The
        // two calls also cover both spellings, "--run 2" and "--run=last".
        const ToolOutcome last = runTool({ "map", everyLine, "--run=last" });
        EXPECT_EQ(last.exitCode, 0) << last.err;
        EXPECT_EQ(last.out, testing::readFile(dir.file("map.svg")));
        const ToolOutcome summary = runTool({ "summary", everyLine });
        EXPECT_EQ(summary.exitCode, 0);
        EXPECT_EQ(summary.out.rfind("Run 1, generated on 3/5/2002 9:07:44 PM", 0), 0u);
    }

    TEST(ReportTool, AReportNotUnderstoodExitsOneAndLeavesTheOutputAsItWas)
    {
        testing::TempDir dir;
        std::string spoilt = testing::readerData("every_line.txt");
        const long density = testing::lineStarting(testing::reportLines(spoilt), "   Density: 7.8.");
        spoilt.insert(spoilt.find("   Density: 7.8."), "Hello there\r\n");
        testing::writeFile(dir.file("spoilt.txt"), spoilt);
        // This earlier content must survive, so the tool may not truncate its output before the
        // report has been read through. With spoilt.txt it makes up the two directory entries
        // counted at the end.
        testing::writeFile(dir.file("sector.jsonl"), "earlier export\n");

        const ToolOutcome outcome = runTool({ "json", dir.file("spoilt.txt"), "-o", dir.file("sector.jsonl") });
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.err,
                  "orvandel-report: " + dir.file("spoilt.txt")
                      + ":" + std::to_string(density) + ": expected the world's density, found \"Hello there\"\n");
        EXPECT_EQ(testing::readFile(dir.file("sector.jsonl")), "earlier export\n");
        // Nothing is left beside it either.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
    }

    TEST(ReportTool, InputsThatCannotBeReadExitOne)
    {
        testing::TempDir dir;
        testing::writeFile(dir.file("empty.txt"), "");
        const struct {
            std::vector<std::string> arguments;
            std::string message;
        } cases[] = {
            { { "json", dir.file("missing.txt") }, "cannot open \"" + dir.file("missing.txt") + "\": No such file" },
            { { "summary", dir.file("empty.txt") }, dir.file("empty.txt") + ":1: the file is empty" },
            { { "json", everyLine, "-o", dir.file("no/such/folder.jsonl") }, "cannot write" },
        };
        for (const auto& c : cases) {
            const ToolOutcome outcome = runTool(c.arguments);
            EXPECT_EQ(outcome.exitCode, 1) << c.message;
            // The part is searched for anywhere in the error text, and the whole text is printed
            // if it is missing.
            EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
            EXPECT_EQ(outcome.out, "") << c.message;
        }
    }

    TEST(ReportTool, BadArgumentsExitTwo)
    {
        // Most of these fail on the arguments alone, but run 3 is refused because the report holds
        // only two. After "--", "-o" and "out.jsonl" count as further file names, so json is given
        // three where it takes one.
        const std::vector<std::string> cases[] = {
            {},
            { "export", everyLine },
            { "json" },
            { "json", everyLine, everyLine },
            { "json", everyLine, "--frobnicate" },
            { "json", everyLine, "-o" },
            { "map", everyLine, "--run", "0" },
            { "map", everyLine, "--run", "two" },
            { "json", everyLine, "--players=yes" },
            { "json", "--", everyLine, "-o", "out.jsonl" },
            { "summary", everyLine, "--run", "1" },
            { "map", everyLine, "--run", "3" },
        };
        for (const auto& arguments : cases) {
            const ToolOutcome outcome = runTool(arguments);
            EXPECT_EQ(outcome.exitCode, 2) << testing::joinedReport(arguments);
            EXPECT_EQ(outcome.err.rfind("orvandel-report: ", 0), 0u);
            EXPECT_EQ(outcome.out, "");
        }
        EXPECT_EQ(runTool({ "--help" }).exitCode, 0);
    }

    TEST(ReportTool, AnOptionWithoutItsValueSaysWhatItNeeds)
    {
        const struct {
            std::string option;
            std::string message;
        } cases[] = {
            { "-o", "-o needs a file name" },
            { "--output", "--output needs a file name" },
            { "--run", "--run needs a run number" },
            { "--box", "--box needs the cells to take, X1-X2,Y1-Y2,Z1-Z2" },
        };
        // The option comes last, so no argument is left for it to take as its value. The message
        // has to repeat the spelling used, "-o" or "--output".
        for (const auto& c : cases)
            EXPECT_EQ(runTool({ "atlas", everyLine, c.option }).err,
                      "orvandel-report: " + c.message + " (see orvandel-report --help)\n");
    }

} // namespace
} // namespace orvandel::reader
