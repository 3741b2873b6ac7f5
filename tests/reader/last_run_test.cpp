// Reading a report's last run alone hands over what reading the whole report
// hands over of that run: its number, its lines, its header, its cells, its
// end and its faults.
#include "generated_report.h"
#include "reader/exports/json_export.h"
#include "reader/parse/last_run.h"
#include "report_file_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel::reader {
namespace {

    using testing::joinedReport;
    using testing::readerData;
    using testing::reportLines;

    // The last run a reading hands over, as the JSON export writes it with
    // its line numbers, and its end.
    struct LastRunKept final : ReportConsumer {
        std::ostringstream json;
        JsonExport exported { json };
        int runs = 0;
        std::optional<RunEnd> end;

        void runBegins(const RunHeader& header) override
        {
            ++runs;
            json.str("");
            end.reset();
            exported.runBegins(header);
        }
        void cellRead(const Cell& cell) override { exported.cellRead(cell); }
        void runEnds(const RunEnd& runEnd) override
        {
            end = runEnd;
            exported.runEnds(runEnd);
        }
    };

    struct Readings {
        LastRunKept whole;
        std::optional<ReportError> wholeError;
        LastRunKept alone;
        std::optional<ReportError> aloneError;
    };

    // The report read whole, and its last run read alone.
    std::unique_ptr<Readings> readBothWays(const std::string& report)
    {
        auto readings = std::make_unique<Readings>();
        MemoryInput input(report);
        readings->wholeError = readReport(input, "report.txt", readings->whole);
        readings->aloneError = readLastRun(report, "report.txt", readings->alone);
        return readings;
    }

    void expectSameLastRun(const LastRunKept& whole, const LastRunKept& alone, const std::string& what)
    {
        EXPECT_EQ(alone.runs, std::min(whole.runs, 1)) << what << ": the last run alone";
        EXPECT_EQ(alone.json.str(), whole.json.str()) << what;
        ASSERT_EQ(alone.end.has_value(), whole.end.has_value()) << what;
        if (!whole.end)
            return;
        EXPECT_EQ(alone.end->number, whole.end->number) << what;
        EXPECT_EQ(alone.end->closingLine, whole.end->closingLine) << what;
        EXPECT_EQ(alone.end->cellCount, whole.end->cellCount) << what;
        EXPECT_EQ(alone.end->complete, whole.end->complete) << what;
    }

    // A report that is read whole: its last run alone is the same.
    void expectLastRunAloneAsInWhole(const std::string& report, const std::string& what)
    {
        const auto readings = readBothWays(report);
        ASSERT_FALSE(readings->wholeError) << what << ": " << readings->wholeError->message;
        EXPECT_FALSE(readings->aloneError) << what << ": " << readings->aloneError->message;
        expectSameLastRun(readings->whole, readings->alone, what);
    }

    std::string withLineFeedsOnly(std::string report)
    {
        std::erase(report, '\r');
        return report;
    }

    TEST(LastRun, EveryHandMadeReportsLastRunReadsAloneAsInTheWholeReport)
    {
        for (const auto& entry : std::filesystem::directory_iterator(ORVANDEL_READER_DATA)) {
            if (entry.path().extension() != ".txt")
                continue;
            const std::string report = testing::readFile(entry.path().string());
            expectLastRunAloneAsInWhole(report, entry.path().filename().string());
            expectLastRunAloneAsInWhole(withLineFeedsOnly(report), entry.path().filename().string() + ", line feeds");
        }
    }

    std::string generated(RegionType region, std::uint64_t seed, int runs)
    {
        RunSettings settings = testing::cubeSettings(region, 10);
        settings.habitableFrequency = 3;
        return testing::generatedReport(settings, seed, runs);
    }

    TEST(LastRun, TheLastOfSeveralGeneratedRunsReadsAloneAsInTheWholeReport)
    {
        const std::string spiral = generated(RegionType::SpiralArm, 11, 3);
        const std::string core = generated(RegionType::GalacticCore, 12, 1);
        const std::string cluster = generated(RegionType::GlobularCluster, 13, 2);
        const struct {
            const char* what;
            std::string report;
        } cases[] = {
            { "three runs of one sitting", spiral },
            { "runs of three sittings", spiral + core + cluster },
            { "a run broken off halfway, then another", cluster.substr(0, cluster.size() / 2) + "\r\n" + core },
            { "the last run broken off halfway", spiral + core.substr(0, core.size() / 2) },
        };
        for (const auto& c : cases) {
            expectLastRunAloneAsInWhole(c.report, c.what);
            expectLastRunAloneAsInWhole(withLineFeedsOnly(c.report), std::string(c.what) + ", line feeds");
        }
    }

    // The hand-made report's two runs and lines of them, found by their text.
    struct HandMade {
        std::string whole = readerData("every_line.txt");
        std::vector<std::string> lines = reportLines(whole);
        long firstRunClosing = testing::lineEqualTo(lines, "-----", 1);
        long title = testing::lineEqualTo(lines, "Tolvane: Orvandel");
        long diameter = testing::lineStarting(lines, "   Diameter: ");
        long leftOutPhenomenon = testing::lineEqualTo(lines, " ");

        // Lines `from` to `to`, both included.
        std::string linesOf(long from, long to) const
        {
            return joinedReport({ lines.begin() + from - 1, lines.begin() + to });
        }
        std::string runOne() const { return linesOf(1, firstRunClosing); }
        std::string runTwo() const { return linesOf(firstRunClosing + 1, static_cast<long>(lines.size())); }
    };

    // Runs that broke off, in a cell or in their header or even in their
    // first line, lines cut short, and the closing lines around them: where
    // the last run begins is told by these lines alone.
    TEST(LastRun, AroundBrokenRunsAndCutLinesTheLastRunReadsAloneAsInTheWholeReport)
    {
        const HandMade report {};
        const std::string runOne = report.runOne();
        const std::string runTwo = report.runTwo();
        const std::string titled = "-----\r\nTolvane: Orvandel\r\n";
        const std::string header = titled + "Generated on: 12/31/2026\r\n\r\n";
        const std::string cutInLine = report.whole.substr(0, report.whole.find("Density: 7.8") + 5);
        const struct {
            const char* what;
            std::string report;
        } cases[] = {
            { "a single run", runOne },
            { "a run broken off inside a world, then the next run", report.linesOf(1, report.diameter) + runTwo },
            { "a run broken off inside a line, then the next run", cutInLine + "\r\n" + runTwo },
            { "a run broken off at a cell's cut first line, then the next run",
              report.linesOf(1, report.leftOutPhenomenon) + "Coordi\r\n" + runTwo },
            { "a boundary line inside a cell, then the next run", report.linesOf(1, report.diameter) + "-----\r\n" + runTwo },
            { "a boundary line inside a cell, then a cut line", report.linesOf(1, report.diameter) + "-----\r\n--" },
            { "a broken opening line before the next run", runOne + "---\r\n" + runTwo },
            { "a broken opening line at the end", runOne + "---\r\n" },
            { "a broken opening line as the first line", "---\r\n" + runTwo },
            { "a broken opening line, then an opening line alone", runOne + "---\r\n-----\r\n" },
            { "an opening line alone, then the next run", runOne + "-----\r\n" + runTwo },
            { "two opening lines alone, then the next run", runOne + "-----\r\n-----\r\n" + runTwo },
            { "a run broken off after its title, then the next run", runOne + titled + runTwo },
            { "a run broken off in its date, then the next run", runOne + titled + "Generated on: 3/5/20\r\n" + runTwo },
            { "the last run broken off after its whole date", runOne + titled + "Generated on: 12/31/2026\r\n" },
            { "the last run broken off at a boundary line in its header, then a cut line",
              runOne + titled + "-----\r\n--" },
            { "a cut line after a whole run", runOne + "--" },
            { "a boundary line without its line end after a whole run", runOne + "-----" },
            { "a cut closing line", report.whole.substr(0, report.whole.size() - 2) },
            { "a closing line without its line feed", report.whole.substr(0, report.whole.size() - 1) },
            { "a last run without cells", runOne + header + "-----\r\n" },
            { "a run without cells, then a cut line", runOne + header + "-----\r\n--" },
            { "a cell ending in a left-out phenomenon, its run's closing line, then a cut line",
              report.linesOf(1, report.leftOutPhenomenon) + "-----\r\n--" },
        };
        for (const auto& c : cases) {
            expectLastRunAloneAsInWhole(c.report, c.what);
            expectLastRunAloneAsInWhole(withLineFeedsOnly(c.report), std::string(c.what) + ", line feeds");
        }
    }

    // The runs before the last are skipped unread: a fault among them does
    // not keep the last run from being read as the intact report gives it.
    TEST(LastRun, AFaultInAnEarlierRunGoesUnnoticed)
    {
        const HandMade report {};
        const auto damaged = [&](std::string_view start, const std::string& line) {
            auto lines = report.lines;
            lines.at(static_cast<std::size_t>(testing::lineStarting(lines, start) - 1)) = line;
            return joinedReport(lines);
        };
        const auto intact = readBothWays(report.whole);
        for (const std::string& spoilt : { damaged("   Gravity: ", "   Gravity: 21.30 Gs."),
                                           damaged("Generated on: ", "Generated on: 13/5/2002 9:07:44 PM"),
                                           damaged("Coordinates: 1,3,1", "Coordinates: 1,1,2") }) {
            const auto readings = readBothWays(spoilt);
            EXPECT_TRUE(readings->wholeError) << "the damage is a fault";
            EXPECT_FALSE(readings->aloneError) << readings->aloneError->message;
            expectSameLastRun(intact->whole, readings->alone, "an earlier run damaged");
        }
    }

    // A fault in the last run, or after it, is found where reading the whole
    // report finds it, named by the same line.
    TEST(LastRun, AFaultInTheLastRunIsTheWholeReportsFault)
    {
        const HandMade report {};
        const auto replacedInRunTwo = [&](std::string_view start, const std::string& line) {
            auto lines = report.lines;
            lines.at(static_cast<std::size_t>(testing::lineStarting(lines, start, report.firstRunClosing) - 1)) = line;
            return joinedReport(lines);
        };
        // The second run repeats the first, one of its cells at the place
        // of another.
        std::string repeated = report.runOne();
        repeated.replace(repeated.find("Coordinates: 1,2,1"), 18, "Coordinates: 1,1,2");
        const struct {
            const char* what;
            std::string report;
        } cases[] = {
            { "a number out of range", replacedInRunTwo("   Gravity: ", "   Gravity: 21.30 Gs.") },
            { "a bad date", replacedInRunTwo("Generated on: ", "Generated on: 13/5/2002 9:07:44 PM") },
            { "a cell listed twice in the run", report.runOne() + repeated },
            { "text after the last run", report.whole + "PS\r\n" },
            { "a line cut short after the last run", report.whole + "Coor" },
        };
        for (const auto& c : cases) {
            const auto readings = readBothWays(c.report);
            ASSERT_TRUE(readings->wholeError) << c.what;
            ASSERT_TRUE(readings->aloneError) << c.what;
            EXPECT_EQ(readings->aloneError->lineNumber, readings->wholeError->lineNumber) << c.what;
            EXPECT_EQ(readings->aloneError->message, readings->wholeError->message) << c.what;
            // What the run handed over before its fault, when it got past
            // its header.
            if (readings->alone.runs > 0)
                expectSameLastRun(readings->whole, readings->alone, c.what);
        }
    }

    TEST(LastRun, AReportWithoutARunIsRefusedAsWhenReadWhole)
    {
        for (const std::string& notAReport : { std::string(), std::string("PS\r\n"), std::string("Coordinates: 1,1,1"),
                                               std::string("\x7f" "ELF\x02\x01\x01\0\0\0\n", 11) }) {
            const auto readings = readBothWays(notAReport);
            ASSERT_TRUE(readings->wholeError);
            ASSERT_TRUE(readings->aloneError) << readings->wholeError->message;
            EXPECT_EQ(readings->aloneError->message, readings->wholeError->message);
            EXPECT_EQ(readings->alone.runs, 0);
        }
    }

    // Only a whole report that is empty is an empty file; an input that
    // begins further in a report and holds nothing is the report's end.
    TEST(LastRun, NothingLeftOfAReportIsNoEmptyFile)
    {
        MemoryInput nothing("");
        LastRunKept kept;
        EXPECT_FALSE(readReport(nothing, "report.txt", kept, ReadingStart { 3, 40 }));
        EXPECT_EQ(kept.runs, 0);
    }

} // namespace
} // namespace orvandel::reader
