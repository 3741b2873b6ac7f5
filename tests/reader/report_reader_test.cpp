// The reader on the hand-made report that holds every kind of line, and on
// spoilt copies of it.
#include "reader/json_export.h"
#include "reader/model_lines.h"
#include "reader/report_reader.h"
#include "report_file_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace orvandel::reader {
namespace {

    using testing::joinedReport;
    using testing::readerData;
    using testing::reportLines;

    // Everything a read hands over, kept for the checks.
    struct Collected final : ReportConsumer {
        std::vector<RunHeader> runs;
        std::vector<RunEnd> ends;
        std::vector<Cell> cells;
        long modelLines = 0;

        void runBegins(const RunHeader& header) override { runs.push_back(header); }
        void cellRead(const Cell& cell) override
        {
            cells.push_back(cell);
            modelLines += linesOf(cell);
        }
        void runEnds(const RunEnd& end) override
        {
            ends.push_back(end);
            modelLines += linesPerRunFrame;
        }
    };

    void readText(const std::string& text, ReportConsumer& consumer, const std::string& name = "report.txt")
    {
        std::FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
        if (text.empty())
            file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        try {
            readReport(file, name, consumer);
        } catch (...) {
            std::fclose(file);
            throw;
        }
        std::fclose(file);
    }

    std::string jsonOf(const std::string& report)
    {
        std::ostringstream out;
        JsonExport json(out);
        readText(report, json);
        return out.str();
    }

    TEST(ReportReader, TheHandMadeReportGivesItsJson)
    {
        EXPECT_EQ(jsonOf(readerData("every_line.txt")), readerData("every_line.jsonl"));
    }

    TEST(ReportReader, EveryLineOfTheHandMadeReportLandsInTheModel)
    {
        const std::string report = readerData("every_line.txt");
        Collected collected;
        readText(report, collected);
        EXPECT_EQ(collected.modelLines, static_cast<long>(reportLines(report).size()));
        ASSERT_EQ(collected.runs.size(), 2u);
        EXPECT_EQ(collected.ends[0].closingLine, 224);
        EXPECT_EQ(collected.ends[0].cellCount, 6);
        EXPECT_EQ(collected.runs[1].firstLine, 225);
        EXPECT_EQ(collected.cells.size(), 7u);
    }

    TEST(ReportReader, LineEndsConvertedToLineFeedsReadTheSame)
    {
        std::string report = readerData("every_line.txt");
        std::erase(report, '\r');
        EXPECT_EQ(jsonOf(report), readerData("every_line.jsonl"));
    }

    // What the reader must say about a spoilt report: the line it names and
    // a part of the reason.
    struct Spoilt {
        const char* what;
        std::string report;
        long line;
        const char* reason;
    };

    std::vector<std::string> fixtureLines() { return reportLines(readerData("every_line.txt")); }

    std::string replaced(std::size_t lineNumber, const std::string& text)
    {
        auto lines = fixtureLines();
        lines.at(lineNumber - 1) = text;
        return joinedReport(lines);
    }

    std::string inserted(std::size_t beforeLine, const std::string& text)
    {
        auto lines = fixtureLines();
        lines.insert(lines.begin() + static_cast<long>(beforeLine) - 1, text);
        return joinedReport(lines);
    }

    std::string firstLines(std::size_t count)
    {
        auto lines = fixtureLines();
        lines.resize(count);
        return joinedReport(lines);
    }

    std::vector<Spoilt> spoiltReports()
    {
        const std::string whole = readerData("every_line.txt");
        return {
            { "empty file", "", 1, "the file is empty" },
            { "a line cut short after the last run", whole + "Coor", 273, "no line end" },
            { "a stray line at the start", "Coordinates: 1,1,1\r\n" + whole, 1, "that begins a run" },
            { "a stray line at the end of the run's last cell", replaced(223, "notes"), 223, "found \"notes\"" },
            { "stray line inside a world", inserted(44, "Hello there"), 44, "found \"Hello there\"" },
            { "stray line between runs", inserted(225, "notes"), 225, "expected the line \"-----\" that begins" },
            { "text after the last run", whole + "PS\r\n", 273, "found \"PS\"" },
            { "binary file", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\n", 11), 1, "found \"\\x7FELF\\x02" },
            { "line too long", std::string(5000, 'x') + "\r\n", 1, "line too long" },
            { "coordinate out of range", replaced(5, "Coordinates: 0,1,2"), 5, "outside 1 to 100" },
            { "coordinates malformed", replaced(5, "Coordinates: 1,1"), 5, "three whole numbers" },
            { "number not as the report writes it", replaced(40, "   Diameter: 12000 miles."), 40,
              "malformed number in the world's diameter" },
            { "number out of range", replaced(42, "   Gravity: 21.30 Gs."), 42, "gravity is out of range" },
            { "unknown planet type", replaced(31, "   Hot rockball planet."), 31, "expected the planet's type" },
            { "planet numbers out of sequence", replaced(67, "  Planet #3"), 67, "out of sequence, expected 2" },
            { "unknown star class", replaced(26, " Star #1: Class VII dwarf. G (Yellow)."), 26, "classification" },
            { "bad date", replaced(3, "Generated on: 13/5/2002 9:07:44 PM"), 3, "not a date and time" },
            { "a day the month does not have", replaced(3, "Generated on: 2/31/2026 9:07:44 PM"), 3,
              "not a date and time" },
            { "the 29th of February in a common year", replaced(3, "Generated on: 2/29/2100 9:07:44 PM"), 3,
              "not a date and time" },
            { "a cell listed twice in one run", replaced(13, "Coordinates: 1,1,2"), 13,
              "the cell appears twice in the run, first at line 5" },
            { "midnight written with its time", replaced(3, "Generated on: 3/5/2002 12:00:00 AM"), 3,
              "not a date and time" },
            { "moon lines out of order", inserted(46, "    3 Moonlets."), 46, "out of order" },
            { "a second copy of an installation", inserted(127, "      University."), 127, "listed twice" },
            { "a second research centre without a first", replaced(122, "      Second private research center."),
              122, "out of order" },
            { "production heading that does not fit", replaced(127, "     Production Type: Mining x2, Industrial."),
              127, "heading does not fit" },
            { "production types out of order", replaced(127, "     Production Types: Industrial, Mining."), 127,
              "out of order" },
            { "missing production full stop", replaced(127, "     Production Types: Mining x2, Industrial"), 127,
              "full stop" },
            { "climate missing on a world with air", replaced(54, "   Biosphere: Lower plants."), 54,
              "expected the climate" },
            { "a left-out phenomenon followed by an empty line", inserted(75, ""), 75, "a cell's \"Coordinates: \"" },
        };
    }

    TEST(ReportReader, ASpoiltReportIsAnErrorNamingFileLineAndReason)
    {
        for (const Spoilt& spoilt : spoiltReports()) {
            Collected collected;
            try {
                readText(spoilt.report, collected, "spoilt.txt");
                ADD_FAILURE() << spoilt.what << ": read without an error";
            } catch (const ReportError& error) {
                EXPECT_EQ(error.fileName(), "spoilt.txt") << spoilt.what;
                EXPECT_EQ(error.lineNumber(), spoilt.line) << spoilt.what << ": " << error.what();
                EXPECT_NE(std::string(error.what()).find(spoilt.reason), std::string::npos)
                    << spoilt.what << ": " << error.what();
                EXPECT_EQ(std::string(error.what()).rfind("spoilt.txt:" + std::to_string(spoilt.line) + ": ", 0), 0u)
                    << error.what();
            }
        }
    }

    // The natives of the last run's world after its tech-level line (253)
    // or its government line (254) is replaced.
    Natives nativesWith(std::size_t lineNumber, const std::string& line)
    {
        Collected collected;
        readText(replaced(lineNumber, line), collected);
        return *collected.cells.back().system()->stars.front().orbits.front().world->natives;
    }

    TEST(ReportReader, EveryFormOfTheTechLevelLine)
    {
        const struct {
            const char* line;
            TechLevel expected;
        } cases[] = {
            { "    Tech Level: Anomalous. 7, but they have star travel.", { 7, TechLevelNote::Anomalous, {} } },
            { "    Tech Level: 12, but retarded in a science: FTL travel.",
              { 12, TechLevelNote::RetardedInScience, TechField::FtlTravel } },
            { "    Tech Level: 9, but retarded in an art: (Other arts.)",
              { 9, TechLevelNote::RetardedInArt, TechField::OtherArts } },
            { "    Tech Level: 0 (Primitive.)", { 0, TechLevelNote::Primitive, {} } },
            { "    Tech Level: 255 (Developing.)", { 255, TechLevelNote::Developing, {} } },
            { "    Tech Level: 10, but slightly retarded.", { 10, TechLevelNote::SlightlyRetarded, {} } },
            { "    Tech Level: 10 (Modern.)", { 10, TechLevelNote::Modern, {} } },
            { "    Tech Level: 10 (Slightly advanced.)", { 10, TechLevelNote::SlightlyAdvanced, {} } },
            { "    Tech Level: 10, but advanced in an art: Games and diversions.",
              { 10, TechLevelNote::AdvancedInArt, TechField::GamesAndDiversions } },
            { "    Tech Level: 10, but advanced in a science: Biology and medicine.",
              { 10, TechLevelNote::AdvancedInScience, TechField::BiologyAndMedicine } },
        };
        for (const auto& c : cases) {
            const TechLevel read = nativesWith(253, c.line).techLevel;
            EXPECT_EQ(read.level, c.expected.level) << c.line;
            EXPECT_EQ(read.note, c.expected.note) << c.line;
            EXPECT_EQ(read.field, c.expected.field) << c.line;
        }
        for (const char* wrong : { "    Tech Level: 10, but advanced in a science: Music.", "    Tech Level: 256 (Modern.)",
                 "    Tech Level: 010 (Modern.)", "    Tech Level: 10 (Modern.) ", "    Tech Level: Anomalous. 5 (Modern.)" })
            EXPECT_THROW(nativesWith(253, wrong), ReportError) << wrong;
    }

    TEST(ReportReader, EveryFormOfTheGovernmentLine)
    {
        const struct {
            const char* line;
            GovernmentKind kind;
            std::optional<int> majorGovernments;
            std::optional<GovernmentType> type;
        } cases[] = {
            { "    No world government; diffuse.", GovernmentKind::Diffuse, {}, {} },
            { "    No world government; factionalized. 18 major governments.", GovernmentKind::Factionalized, 18, {} },
            { "    No world government; coalition. 1 major governments.", GovernmentKind::Coalition, 1, {} },
            { "    World government. Anarchy: no government!", GovernmentKind::WorldGovernment, {},
              GovernmentType::Anarchy },
        };
        for (const auto& c : cases) {
            const Natives read = nativesWith(254, c.line);
            EXPECT_EQ(read.government, c.kind) << c.line;
            EXPECT_EQ(read.majorGovernments, c.majorGovernments) << c.line;
            EXPECT_EQ(read.governmentType, c.type) << c.line;
        }
        EXPECT_THROW(nativesWith(254, "    No world government; coalition. 7 major governments."), ReportError);
    }

    TEST(ReportReader, CellsReachTheConsumerBeforeALaterFaultIsFound)
    {
        Collected collected;
        EXPECT_THROW(readText(replaced(223, "notes"), collected), ReportError);
        EXPECT_EQ(collected.cells.size(), 5u);
        EXPECT_TRUE(collected.ends.empty());
    }

    TEST(ReportReader, LeapDaysAreDates)
    {
        for (const char* date : { "2/29/2024 9:07:44 PM", "2/29/2000", "12/31/2026 11:59:59 PM" }) {
            Collected collected;
            EXPECT_NO_THROW(readText(replaced(3, std::string("Generated on: ") + date), collected)) << date;
        }
    }

    TEST(ReportReader, TheSameCellInTwoRunsIsNoDuplicate)
    {
        Collected collected;
        readText(replaced(229, "Coordinates: 1,1,2"), collected);
        EXPECT_EQ(collected.cells.size(), 7u);
    }

    // A run that a hard stop broke off (the program killed, the power lost)
    // ends without its closing line, perhaps in the middle of a line, and
    // the next run's header may follow it. The run is read as far as it
    // goes, marked incomplete, and the reader goes on with the next run.
    struct BrokenOff {
        const char* what;
        std::string report;
        std::size_t cellsOfRunOne;
        long lastLineOfRunOne;
    };

    std::vector<BrokenOff> brokenOffReports()
    {
        const std::string whole = readerData("every_line.txt");
        const auto lines = fixtureLines();
        const std::string runTwo = joinedReport(std::vector(lines.begin() + 224, lines.end()));
        const std::string cutInLine = whole.substr(0, whole.find("Density: 7.8") + 5);
        return {
            { "the report ends after a line, inside a world", firstLines(40), 4, 40 },
            { "the report ends inside a line", cutInLine, 4, 41 },
            { "only the closing line is missing", firstLines(223), 6, 223 },
            { "the closing line is cut short", firstLines(223) + "--", 6, 224 },
            { "the next run follows a whole cell", firstLines(223) + runTwo, 6, 223 },
            { "the next run follows a line cut short and ended", cutInLine + "\r\n" + runTwo, 4, 41 },
            { "the next run follows a cut cell's first line", firstLines(74) + "Coordi\r\n" + runTwo, 5, 75 },
        };
    }

    TEST(ReportReader, ARunThatBreaksOffIsIncompleteAndTheNextRunIsReadWhole)
    {
        const auto lines = fixtureLines();
        const std::string lastRun = joinedReport(std::vector(lines.begin() + 224, lines.end()));
        for (const BrokenOff& broken : brokenOffReports()) {
            Collected collected;
            ASSERT_NO_THROW(readText(broken.report, collected)) << broken.what;
            ASSERT_GE(collected.ends.size(), 1u) << broken.what;
            EXPECT_FALSE(collected.ends[0].complete) << broken.what;
            EXPECT_EQ(collected.ends[0].cellCount, static_cast<int>(broken.cellsOfRunOne)) << broken.what;
            EXPECT_EQ(collected.ends[0].closingLine, broken.lastLineOfRunOne) << broken.what;
            const bool nextRunFollows = broken.report.ends_with(lastRun);
            ASSERT_EQ(collected.runs.size(), nextRunFollows ? 2u : 1u) << broken.what;
            if (nextRunFollows) {
                EXPECT_TRUE(collected.ends[1].complete) << broken.what;
                EXPECT_EQ(collected.ends[1].cellCount, 1) << broken.what;
                EXPECT_EQ(collected.runs[1].firstLine, broken.lastLineOfRunOne + 1) << broken.what;
                EXPECT_EQ(collected.cells.size(), broken.cellsOfRunOne + 1) << broken.what;
            }
        }
    }

    // A run can break off in its header too, even in its first line; it is
    // handed over with its number and lines, without a date or cells.
    TEST(ReportReader, ARunThatBreaksOffInItsHeaderIsIncompleteWithoutADate)
    {
        const std::string whole = readerData("every_line.txt");
        const auto lines = fixtureLines();
        const std::string runTwo = joinedReport(std::vector(lines.begin() + 224, lines.end()));
        const std::string runOne = joinedReport(std::vector(lines.begin(), lines.begin() + 224));
        const struct {
            const char* what;
            std::string report;
            long firstLine;
            long lastLine;
        } cases[] = {
            { "the report ends after the title", firstLines(2), 1, 2 },
            { "the report ends inside the date", firstLines(2) + "Generated on: 3/5/20", 1, 3 },
            { "the next run follows the title", firstLines(2) + runTwo, 1, 2 },
            { "the next run follows a date cut short", firstLines(2) + "Generated on: 3/5/20\r\n" + runTwo, 1, 3 },
            { "the next run follows a cut opening line", runOne + "---\r\n" + runTwo, 225, 225 },
            { "the report ends in a cut opening line", runOne + "---", 225, 225 },
        };
        for (const auto& c : cases) {
            Collected collected;
            ASSERT_NO_THROW(readText(c.report, collected)) << c.what;
            const auto broken = std::find_if(collected.ends.begin(), collected.ends.end(),
                                             [](const RunEnd& end) { return !end.complete; });
            ASSERT_NE(broken, collected.ends.end()) << c.what;
            const RunHeader& header = collected.runs.at(static_cast<std::size_t>(broken - collected.ends.begin()));
            EXPECT_EQ(header.firstLine, c.firstLine) << c.what;
            EXPECT_FALSE(header.generatedAt) << c.what;
            EXPECT_EQ(broken->cellCount, 0) << c.what;
            EXPECT_EQ(broken->closingLine, c.lastLine) << c.what;
            EXPECT_EQ(std::count_if(collected.ends.begin(), collected.ends.end(),
                                    [](const RunEnd& end) { return end.complete; }),
                      static_cast<long>(collected.runs.size() - 1))
                << c.what << ": every other run is whole";
        }
        EXPECT_EQ(jsonOf(firstLines(2)), "{\"type\":\"run\",\"run\":1,\"line\":1,\"program\":\"Tolvane: Orvandel\"}\n"
                                         "{\"type\":\"runEnd\",\"run\":1,\"line\":2,\"complete\":false}\n");
    }

    TEST(ReportReader, AnIncompleteRunIsToldInTheJsonAfterItsCells)
    {
        const std::string json = jsonOf(firstLines(40));
        EXPECT_TRUE(json.ends_with("{\"type\":\"runEnd\",\"run\":1,\"line\":40,\"complete\":false}\n")) << json;
        EXPECT_EQ(jsonOf(readerData("every_line.txt")).find("complete"), std::string::npos);
    }

} // namespace
} // namespace orvandel::reader
