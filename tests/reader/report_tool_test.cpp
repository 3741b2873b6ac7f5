// orvandel-report's commands, exit statuses and messages.
#include "reader/report_tool.h"
#include "report_file_fixtures.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orvandel::reader {
namespace {

    struct Outcome {
        int exitCode;
        std::string out;
        std::string err;
    };

    Outcome run(const std::vector<std::string>& arguments)
    {
        std::ostringstream out;
        std::ostringstream err;
        const int exitCode = runReportTool(arguments, out, err);
        return { exitCode, out.str(), err.str() };
    }

    const std::string everyLine = testing::readerDataPath("every_line.txt");

    TEST(ReportTool, JsonGoesToStandardOutputOrToTheFileGiven)
    {
        const Outcome toOut = run({ "json", everyLine });
        EXPECT_EQ(toOut.exitCode, 0);
        EXPECT_EQ(toOut.err, "");
        EXPECT_EQ(toOut.out, testing::readerData("every_line.jsonl"));

        testing::TempDir dir;
        const Outcome toFile = run({ "json", everyLine, "-o", dir.file("sector.jsonl") });
        EXPECT_EQ(toFile.exitCode, 0);
        EXPECT_EQ(toFile.out, "");
        EXPECT_EQ(testing::readFile(dir.file("sector.jsonl")), testing::readerData("every_line.jsonl"));
    }

    TEST(ReportTool, MapAndSummaryOfTheHandMadeReport)
    {
        testing::TempDir dir;
        EXPECT_EQ(run({ "map", everyLine, "--run", "2", "-o", dir.file("map.svg") }).exitCode, 0);
        EXPECT_EQ(testing::readFile(dir.file("map.svg")).rfind("<?xml", 0), 0u);
        const Outcome summary = run({ "summary", everyLine });
        EXPECT_EQ(summary.exitCode, 0);
        EXPECT_EQ(summary.out.rfind("Run 1, generated on 3/5/2002 9:07:44 PM", 0), 0u);
    }

    TEST(ReportTool, AReportNotUnderstoodExitsOneAndLeavesTheOutputAsItWas)
    {
        testing::TempDir dir;
        std::string spoilt = testing::readerData("every_line.txt");
        spoilt.insert(spoilt.find("   Density: 7.8."), "Hello there\r\n");
        testing::writeFile(dir.file("spoilt.txt"), spoilt);
        testing::writeFile(dir.file("sector.jsonl"), "earlier export\n");

        const Outcome outcome = run({ "json", dir.file("spoilt.txt"), "-o", dir.file("sector.jsonl") });
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.err,
                  "orvandel-report: " + dir.file("spoilt.txt")
                      + ":41: expected the world's density, found \"Hello there\"\n");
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
            { { "map", everyLine, "--run", "3" }, "the report holds no run 3 (it holds 2)" },
            { { "json", everyLine, "-o", dir.file("no/such/folder.jsonl") }, "cannot write" },
        };
        for (const auto& c : cases) {
            const Outcome outcome = run(c.arguments);
            EXPECT_EQ(outcome.exitCode, 1) << c.message;
            EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
            EXPECT_EQ(outcome.out, "") << c.message;
        }
    }

    TEST(ReportTool, BadArgumentsExitTwo)
    {
        const std::vector<std::string> cases[] = {
            {},
            { "export", everyLine },
            { "json" },
            { "json", everyLine, everyLine },
            { "json", everyLine, "--frobnicate" },
            { "json", everyLine, "-o" },
            { "map", everyLine, "--run", "0" },
            { "map", everyLine, "--run", "two" },
            { "summary", everyLine, "--run", "1" },
        };
        for (const auto& arguments : cases) {
            const Outcome outcome = run(arguments);
            EXPECT_EQ(outcome.exitCode, 2) << testing::joinedReport(arguments);
            EXPECT_EQ(outcome.err.rfind("orvandel-report: ", 0), 0u);
            EXPECT_EQ(outcome.out, "");
        }
        EXPECT_EQ(run({ "--help" }).exitCode, 0);
    }

} // namespace
} // namespace orvandel::reader
