// The reader on the hand-made report that holds every kind of line, and on
// spoilt copies of it.
#include "reader/exports/json_export.h"
#include "reader/model_lines.h"
#include "reader/parse/report_reader.h"
#include "report_file_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string_view>

namespace orvandel::reader {
namespace {

    using testing::joinedReport;
    using testing::readerData;
    using testing::reportLines;

    // Everything a read hands over, kept for the checks.
    struct Collected final : ReportConsumer {
        // Filled in reading order. The tests take ends[i] to belong to runs[i]; a read that stops
        // with an error leaves its last run without an end.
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
        // Adds the header and closing line at the end of a run, even one that broke off, so
        // modelLines can be compared with a report's line count just when its runs are whole.
        void runEnds(const RunEnd& end) override
        {
            ends.push_back(end);
            modelLines += linesPerRunFrame;
        }
    };

    // Reads the report; the error, when it cannot be read.
    std::optional<ReportError> readText(const std::string& text, ReportConsumer& consumer,
                                        const std::string& name = "report.txt")
    {
        MemoryInput input(text);
        return readReport(input, name, consumer);
    }

    // Reads a report that must be read whole.
    void readWhole(const std::string& text, ReportConsumer& consumer)
    {
        const auto error = readText(text, consumer);
        // The message is evaluated when the expectation fails, so an empty optional is not
        // dereferenced. The test goes on after a failure, with what the consumer got up to then.
        EXPECT_FALSE(error) << error->message;
    }

    // Returns what was exported even when the read fails; readWhole then reports the failure in
    // addition to the difference in the JSON.
    std::string jsonOf(const std::string& report)
    {
        std::ostringstream out;
        JsonExport json(out);
        readWhole(report, json);
        return out.str();
    }

    // Reads the file anew and returns a fresh list, so a caller can edit its copy without touching
    // the next one's.
    std::vector<std::string> fixtureLines() { return reportLines(readerData("every_line.txt")); }

    // The number of the first line of the hand-made report after line
    // `after` that begins with `start`: the tests name lines by their text.
    long lineStarting(std::string_view start, long after = 0)
    {
        const auto lines = fixtureLines();
        // Line numbers count from 1 as in the reader's messages, hence the index number - 1. The
        // search starts at after + 1, so line `after` itself is not a candidate.
        for (long number = after + 1; number <= static_cast<long>(lines.size()); ++number)
            if (lines[static_cast<std::size_t>(number - 1)].starts_with(start))
                return number;
        ADD_FAILURE() << "the hand-made report has no line \"" << start << "\" after line " << after;
        // 1 is a valid line number, so a caller that indexes with the result stays in range; the
        // failure is already recorded.
        return 1;
    }

    // The same for a line that is exactly `text`.
    long lineEqualTo(std::string_view text, long after = 0)
    {
        const auto lines = fixtureLines();
        for (long number = after + 1; number <= static_cast<long>(lines.size()); ++number)
            if (lines[static_cast<std::size_t>(number - 1)] == text)
                return number;
        ADD_FAILURE() << "the hand-made report has no line equal to \"" << text << "\" after line " << after;
        return 1;
    }

    // The hand-made report holds two runs: the first closes at this line,
    // and the second opens on the next.
    long firstRunClosing() { return lineEqualTo("-----", 1); }
    long secondRunOpening() { return firstRunClosing() + 1; }

    // Swaps one line of a fresh copy, so the numbers of the other lines stay valid. `text` comes
    // without its line end, which joinedReport adds; at() throws on a number outside the report.
    std::string replaced(long lineNumber, const std::string& text)
    {
        auto lines = fixtureLines();
        lines.at(static_cast<std::size_t>(lineNumber - 1)) = text;
        return joinedReport(lines);
    }

    // The new line takes the number beforeLine, and the lines from there on move down by one. So a
    // stray line inserted at `moonlets` is itself the line the error must name, at that same
    // number.
    std::string inserted(long beforeLine, const std::string& text)
    {
        auto lines = fixtureLines();
        lines.insert(lines.begin() + beforeLine - 1, text);
        return joinedReport(lines);
    }

    // The first `count` lines, and the lines from line `from` on.
    std::string firstLines(long count)
    {
        auto lines = fixtureLines();
        // `count` must not exceed the report's length, as resize would then pad it with empty
        // lines.
        lines.resize(static_cast<std::size_t>(count));
        return joinedReport(lines);
    }

    std::string linesFrom(long from)
    {
        const auto lines = fixtureLines();
        // The parentheses matter: they copy the range into a vector of strings, whereas braces
        // would make a vector holding the two iterators.
        return joinedReport(std::vector(lines.begin() + from - 1, lines.end()));
    }

    TEST(ReportReader, TheHandMadeReportGivesItsJson)
    {
        EXPECT_EQ(jsonOf(readerData("every_line.txt")), readerData("every_line.jsonl"));
    }

    TEST(ReportReader, EveryLineOfTheHandMadeReportLandsInTheModel)
    {
        const std::string report = readerData("every_line.txt");
        Collected collected;
        readWhole(report, collected);
        // A line that was read but not kept makes the sum fall short. The two runs give 2 x 5 = 10
        // lines of frame; the rest must come from linesOf over the seven cells.
        EXPECT_EQ(collected.modelLines, static_cast<long>(reportLines(report).size()));
        ASSERT_EQ(collected.runs.size(), 2u);
        EXPECT_EQ(collected.ends[0].closingLine, firstRunClosing());
        EXPECT_EQ(collected.ends[0].cellCount, 6);
        EXPECT_EQ(collected.runs[1].firstLine, secondRunOpening());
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
        // Counted in the spoilt report, from 1. For a replaced line it equals the number in the
        // hand-made report; for an inserted one it is the number the new line took.
        long line;
        std::string reason;
    };

    // Finds the lines to spoil by their text, then builds the cases, each with its own fault. The
    // binary case passes its length, 11, because the string holds zero bytes where a plain literal
    // would end, and its literal is split after \x7f because the E that follows would be read as a
    // further hex digit.
    std::vector<Spoilt> spoiltReports()
    {
        const std::string whole = readerData("every_line.txt");
        const long afterTheLast = static_cast<long>(fixtureLines().size()) + 1;
        const long cellEnd = firstRunClosing() - 1; // the empty line that ends the first run's last cell
        // Three of the dates put here have the right shape and are still refused: 2/31; 2/29/2100,
        // since 2100 divides by 100 but not by 400; and 12:00:00 AM, since midnight is written as
        // the date alone.
        const long date = lineStarting("Generated on: ");
        // This cell is 1,1,2. The duplicate case gives a later cell the same coordinates and
        // expects the error at the later line, with this line named as the first.
        const long firstCell = lineStarting("Coordinates: ");
        // "12000" is refused for its missing comma, while the 21.30 put into the gravity line is
        // well formed and refused for its size.
        const long diameter = lineStarting("   Diameter: ");
        const long gravity = lineStarting("   Gravity: ");
        const long moonlets = lineStarting("    2 Moonlets.");
        const long mediumMoons = lineStarting("    1 Medium Moons.");
        const long hotRockball = lineStarting("   Hot rockball world.");
        const long planetTwo = lineStarting("  Planet #2");
        const long firstStar = lineStarting(" Star #1: ");
        const long climate = lineStarting("   Climate: ");
        // A line of a single space. After it the reader wants the next cell's coordinates at once,
        // so the inserted empty line is itself the fault.
        const long leftOutPhenomenon = lineEqualTo(" ");
        const long navalBase = lineStarting("      Naval base.");
        const long espionage = lineStarting("      Espionage facility. Friendly military.");
        // Found by its whole text. Putting the "Second" center in its place leaves a second one
        // with no first before it.
        const long researchCenter = lineEqualTo("      Private research center.");
        // The heading must agree with the number of types, and the types keep a fixed order:
        // "Mining x2, Industrial." under "Production Type" and "Industrial, Mining." under
        // "Production Types" are both refused.
        const long production = lineStarting("     Production Types: ");
        return {
            { "empty file", "", 1, "the file is empty" },
            { "a line cut short after the last run", whole + "Coor", afterTheLast, "no line end" },
            { "a stray line at the start", "Coordinates: 1,1,1\r\n" + whole, 1, "that begins a run" },
            { "a stray line at the end of the run's last cell", replaced(cellEnd, "notes"), cellEnd,
              "found \"notes\"" },
            { "stray line inside a world", inserted(moonlets, "Hello there"), moonlets, "found \"Hello there\"" },
            { "stray line between runs", inserted(secondRunOpening(), "notes"), secondRunOpening(),
              "expected the line \"-----\" that begins" },
            { "text after the last run", whole + "PS\r\n", afterTheLast, "found \"PS\"" },
            { "binary file", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\n", 11), 1, "found \"\\x7FELF\\x02" },
            { "line too long", std::string(5000, 'x') + "\r\n", 1, "line too long" },
            { "coordinate out of range", replaced(firstCell, "Coordinates: 0,1,2"), firstCell,
              "outside 1 to 100" },
            { "coordinates malformed", replaced(firstCell, "Coordinates: 1,1"), firstCell, "three whole numbers" },
            { "number not as the report writes it", replaced(diameter, "   Diameter: 12000 miles."), diameter,
              "malformed number in the world's diameter" },
            { "number out of range", replaced(gravity, "   Gravity: 21.30 Gs."), gravity,
              "gravity is out of range" },
            { "unknown planet type", replaced(hotRockball, "   Hot rockball planet."), hotRockball,
              "expected the planet's type" },
            { "planet numbers out of sequence", replaced(planetTwo, "  Planet #3"), planetTwo,
              "out of sequence, expected 2" },
            { "unknown star class", replaced(firstStar, " Star #1: Class VII dwarf. G (Yellow)."), firstStar,
              "classification" },
            { "bad date", replaced(date, "Generated on: 13/5/2002 9:07:44 PM"), date, "not a date and time" },
            { "a day the month does not have", replaced(date, "Generated on: 2/31/2026 9:07:44 PM"), date,
              "not a date and time" },
            { "the 29th of February in a common year", replaced(date, "Generated on: 2/29/2100 9:07:44 PM"), date,
              "not a date and time" },
            { "a cell listed twice in one run", replaced(lineStarting("Coordinates: 1,3,1"), "Coordinates: 1,1,2"),
              lineStarting("Coordinates: 1,3,1"),
              "the cell appears twice in the run, first at line " + std::to_string(firstCell) },
            { "midnight written with its time", replaced(date, "Generated on: 3/5/2002 12:00:00 AM"), date,
              "not a date and time" },
            { "moon lines out of order", inserted(mediumMoons, "    3 Moonlets."), mediumMoons, "out of order" },
            { "a second copy of an installation", inserted(production, "      University."), production,
              "listed twice" },
            { "a second research centre without a first",
              replaced(researchCenter, "      Second private research center."), researchCenter,
              "out of order" },
            { "a misspelled installation", replaced(navalBase, "      Naval bse. Population Rating: 3"),
              navalBase,
              "expected an installation line such as \"      University.\" or \"      Naval base. Population Rating: "
              "3\", found \"      Naval bse. Population Rating: 3\"" },
            { "an installation without its rating", replaced(navalBase, "      Naval base."), navalBase,
              "expected the installation line \"      Naval base. Population Rating: \" with the installation's "
              "population rating, found \"      Naval base.\"" },
            { "an espionage facility of a misspelled kind",
              replaced(espionage, "      Espionage facility. Friendly millitary. Population Rating: 2"),
              espionage,
              "expected the installation line \"      Espionage facility. \" with the facility's kind, \"Civilian.\", "
              "\"Friendly military.\" or \"Hostile military.\", and its population rating, found" },
            { "production heading that does not fit",
              replaced(production, "     Production Type: Mining x2, Industrial."), production,
              "heading does not fit" },
            { "production types out of order", replaced(production, "     Production Types: Industrial, Mining."),
              production, "out of order" },
            { "missing production full stop", replaced(production, "     Production Types: Mining x2, Industrial"),
              production, "full stop" },
            { "climate missing on a world with air", replaced(climate, "   Biosphere: Lower plants."), climate,
              "expected the climate" },
            { "a left-out phenomenon followed by an empty line", inserted(leftOutPhenomenon + 1, ""),
              leftOutPhenomenon + 1, "a cell's \"Coordinates: \"" },
        };
    }

    TEST(ReportReader, ASpoiltReportIsAnErrorNamingFileLineAndReason)
    {
        for (const Spoilt& spoilt : spoiltReports()) {
            Collected collected;
            const auto error = readText(spoilt.report, collected, "spoilt.txt");
            if (!error) {
                // Not an ASSERT, which would leave the test at the first case that reads; the
                // remaining cases still run, and the empty optional is not dereferenced below.
                ADD_FAILURE() << spoilt.what << ": read without an error";
                continue;
            }
            EXPECT_EQ(error->lineNumber, spoilt.line) << spoilt.what << ": " << error->message;
            EXPECT_NE(error->message.find(spoilt.reason), std::string::npos) << spoilt.what << ": " << error->message;
            EXPECT_TRUE(error->message.starts_with("spoilt.txt:" + std::to_string(spoilt.line) + ": "))
                << error->message;
        }
    }

    // The natives of the last run's world after its line that begins with
    // `start` is replaced.
    Natives nativesWith(std::string_view start, const std::string& line)
    {
        Collected collected;
        readWhole(replaced(lineStarting(start, secondRunOpening()), line), collected);
        if (collected.cells.empty())
            return {};
        // Last cell, first star, first orbit, its world: the steps are not checked, so the
        // hand-made report has to keep a world with natives in that place in its last cell.
        return *collected.cells.back().system()->stars.front().orbits.front().world->natives;
    }

    // Tells whether the changed report reads without an error, whatever the reason and line. A
    // line tried here must therefore differ from a good one in just the point under test.
    bool readsWith(std::string_view start, const std::string& line)
    {
        Collected collected;
        return !readText(replaced(lineStarting(start, secondRunOpening()), line), collected);
    }

    TEST(ReportReader, EveryFormOfTheTechLevelLine)
    {
        // An empty field in the expected value means the note names no art or science. Levels 0
        // and 255 are the ends of the accepted range; 256 is among the lines refused below.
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
            const TechLevel read = nativesWith("    Tech Level: ", c.line).techLevel;
            EXPECT_EQ(read.level, c.expected.level) << c.line;
            EXPECT_EQ(read.note, c.expected.note) << c.line;
            EXPECT_EQ(read.field, c.expected.field) << c.line;
        }
        // In turn: a field not taken for a science, a level over 255, a leading zero, a blank at
        // the end, and an anomalous level with the wrong ending.
        for (const char* wrong : { "    Tech Level: 10, but advanced in a science: Music.", "    Tech Level: 256 (Modern.)",
                 "    Tech Level: 010 (Modern.)", "    Tech Level: 10 (Modern.) ", "    Tech Level: Anomalous. 5 (Modern.)" })
            EXPECT_FALSE(readsWith("    Tech Level: ", wrong)) << wrong;
    }

    TEST(ReportReader, EveryFormOfTheGovernmentLine)
    {
        const struct {
            const char* line;
            GovernmentKind kind;
            // Empty where the line gives no count. A coalition of 1 is accepted, with the plural
            // kept, and one of 7 is refused below, while factions may number 18.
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
            const Natives read = nativesWith("    No world government", c.line);
            EXPECT_EQ(read.government, c.kind) << c.line;
            EXPECT_EQ(read.majorGovernments, c.majorGovernments) << c.line;
            EXPECT_EQ(read.governmentType, c.type) << c.line;
        }
        EXPECT_FALSE(readsWith("    No world government", "    No world government; coalition. 7 major governments."));
    }

    TEST(ReportReader, CellsReachTheConsumerBeforeALaterFaultIsFound)
    {
        Collected collected;
        // The fault sits on the line that ends the sixth cell. The five cells before it have
        // already been handed over and are not taken back; the sixth is not handed over, and
        // neither is a run end.
        EXPECT_TRUE(readText(replaced(firstRunClosing() - 1, "notes"), collected));
        EXPECT_EQ(collected.cells.size(), 5u);
        EXPECT_TRUE(collected.ends.empty());
    }

    TEST(ReportReader, LeapDaysAreDates)
    {
        // 2024 divides by 4 and 2000 by 400, so both have a February 29. The second date has no
        // time, which is how midnight is written.
        for (const char* date : { "2/29/2024 9:07:44 PM", "2/29/2000", "12/31/2026 11:59:59 PM" }) {
            Collected collected;
            EXPECT_FALSE(readText(replaced(lineStarting("Generated on: "), std::string("Generated on: ") + date), collected))
                << date;
        }
    }

    TEST(ReportReader, TheSameCellInTwoRunsIsNoDuplicate)
    {
        Collected collected;
        // 1,1,2 is the first cell of the first run. The check for duplicates must start afresh
        // with a new run, or this cell would be refused.
        readWhole(replaced(lineStarting("Coordinates: ", secondRunOpening()), "Coordinates: 1,1,2"), collected);
        EXPECT_EQ(collected.cells.size(), 7u);
    }

    // A run that a hard stop broke off (the program killed, the power lost)
    // ends without its closing line, perhaps in the middle of a line, and
    // the next run's header may follow it. The run is read as far as it
    // goes, marked incomplete, and the reader goes on with the next run.
    struct BrokenOff {
        const char* what;
        std::string report;
        // Both the count the run's end must carry and the number of cells handed over before the
        // next run.
        std::size_t cellsOfRunOne;
        // The last line that belongs to the run, whole or cut short; closingLine must give it
        // although no closing line was read.
        long lastLineOfRunOne;
    };

    std::vector<BrokenOff> brokenOffReports()
    {
        const std::string whole = readerData("every_line.txt");
        const std::string runTwo = linesFrom(secondRunOpening());
        // Keeps 5 characters of the match, so the text ends in "Densi", in the middle of the line.
        // This must be the line that `density` numbers, so 7.8 has to be the first density in the
        // report.
        const std::string cutInLine = whole.substr(0, whole.find("Density: 7.8") + 5);
        const long density = lineStarting("   Density: ");
        const long diameter = lineStarting("   Diameter: ");
        const long cellEnd = firstRunClosing() - 1;
        const long leftOutPhenomenon = lineEqualTo(" ");
        return {
            { "the report ends after a line, inside a world", firstLines(diameter), 4, diameter },
            { "the report ends inside a line", cutInLine, 4, density },
            { "only the closing line is missing", firstLines(cellEnd), 6, cellEnd },
            { "the closing line is cut short", firstLines(cellEnd) + "--", 6, cellEnd + 1 },
            { "the next run follows a whole cell", firstLines(cellEnd) + runTwo, 6, cellEnd },
            { "the next run follows a line cut short and ended", cutInLine + "\r\n" + runTwo, 4, density },
            { "the next run follows a cut cell's first line", firstLines(leftOutPhenomenon) + "Coordi\r\n" + runTwo, 5,
              leftOutPhenomenon + 1 },
        };
    }

    TEST(ReportReader, ARunThatBreaksOffIsIncompleteAndTheNextRunIsReadWhole)
    {
        const std::string lastRun = linesFrom(secondRunOpening());
        for (const BrokenOff& broken : brokenOffReports()) {
            Collected collected;
            const auto error = readText(broken.report, collected);
            ASSERT_FALSE(error) << broken.what << ": " << error->message;
            ASSERT_GE(collected.ends.size(), 1u) << broken.what;
            EXPECT_FALSE(collected.ends[0].complete) << broken.what;
            EXPECT_EQ(collected.ends[0].cellCount, static_cast<int>(broken.cellsOfRunOne)) << broken.what;
            EXPECT_EQ(collected.ends[0].closingLine, broken.lastLineOfRunOne) << broken.what;
            // Cases that append the second run end in exactly its text, so the expected number of
            // runs follows from the report itself.
            const bool nextRunFollows = broken.report.ends_with(lastRun);
            ASSERT_EQ(collected.runs.size(), nextRunFollows ? 2u : 1u) << broken.what;
            if (nextRunFollows) {
                EXPECT_TRUE(collected.ends[1].complete) << broken.what;
                EXPECT_EQ(collected.ends[1].cellCount, 1) << broken.what;
                // No line is lost or counted twice between the runs: if the first ends at line n,
                // cut or not, the next opens at n + 1.
                EXPECT_EQ(collected.runs[1].firstLine, broken.lastLineOfRunOne + 1) << broken.what;
                EXPECT_EQ(collected.cells.size(), broken.cellsOfRunOne + 1) << broken.what;
            }
        }
    }

    // An editor may strip the line end of a file's last line: a closing line
    // without it still closes its run, which is read whole. Only the whole
    // closing line does; what is left of one is a run that broke off (above).
    TEST(ReportReader, AClosingLineWithoutItsLineEndClosesTheRun)
    {
        const std::string whole = readerData("every_line.txt");
        const std::string runOne = firstLines(firstRunClosing());
        std::string lineFeedsOnly = whole;
        std::erase(lineFeedsOnly, '\r');
        // Taking off 2 characters removes the CR LF. Taking off 1 removes a bare line feed, or
        // leaves a lone CR where the lines end in CR LF; that too must still read as "-----".
        const struct {
            const char* what;
            std::string report;
            std::size_t runs;
            long closingLine;
        } cases[] = {
            { "the last run's closing line", whole.substr(0, whole.size() - 2), 2,
              static_cast<long>(fixtureLines().size()) },
            { "the last run's closing line, line feeds only", lineFeedsOnly.substr(0, lineFeedsOnly.size() - 1), 2,
              static_cast<long>(fixtureLines().size()) },
            { "the closing line of a report's only run", runOne.substr(0, runOne.size() - 2), 1,
              firstRunClosing() },
            { "the last run's closing line without its line feed", whole.substr(0, whole.size() - 1), 2,
              static_cast<long>(fixtureLines().size()) },
        };
        for (const auto& c : cases) {
            Collected collected;
            const auto error = readText(c.report, collected);
            ASSERT_FALSE(error) << c.what << ": " << error->message;
            ASSERT_EQ(collected.ends.size(), c.runs) << c.what;
            EXPECT_TRUE(collected.ends.back().complete) << c.what;
            EXPECT_EQ(collected.ends.back().closingLine, c.closingLine) << c.what;
        }
        EXPECT_EQ(jsonOf(whole.substr(0, whole.size() - 2)), readerData("every_line.jsonl"));
    }

    // A run can break off in its header too, even in its first line; it is
    // handed over with its number and lines, without cells, and without a
    // date unless its date line is whole at the end of the report.
    TEST(ReportReader, ARunThatBreaksOffInItsHeaderIsIncompleteWithoutADate)
    {
        const std::string runTwo = linesFrom(secondRunOpening());
        const std::string runOne = firstLines(firstRunClosing());
        const long title = lineEqualTo("Tolvane: Orvandel");
        const long opening = secondRunOpening();
        const struct {
            const char* what;
            std::string report;
            long firstLine;
            long lastLine;
        } cases[] = {
            { "the report ends after the title", firstLines(title), 1, title },
            { "the report ends inside the date", firstLines(title) + "Generated on: 3/5/20", 1, title + 1 },
            { "the next run follows the title", firstLines(title) + runTwo, 1, title },
            { "the next run follows a date cut short", firstLines(title) + "Generated on: 3/5/20\r\n" + runTwo, 1,
              title + 1 },
            { "the next run follows a cut opening line", runOne + "---\r\n" + runTwo, opening, opening },
            { "the report ends in a cut opening line", runOne + "---", opening, opening },
            { "the report ends in an opening line without its line end", runOne + "-----", opening, opening },
        };
        for (const auto& c : cases) {
            Collected collected;
            const auto error = readText(c.report, collected);
            ASSERT_FALSE(error) << c.what << ": " << error->message;
            // The broken run is the first in some cases and the second in others, so it is looked
            // up by its flag. Its place in `ends` is also its place in `runs`, since a run that
            // breaks off is given an end too.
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
        EXPECT_EQ(jsonOf(firstLines(title)), "{\"type\":\"run\",\"run\":1,\"line\":1,\"program\":\"Tolvane: Orvandel\"}\n"
                                             "{\"type\":\"runEnd\",\"run\":1,\"line\":2,\"complete\":false}\n");
    }

    TEST(ReportReader, AnIncompleteRunIsToldInTheJsonAfterItsCells)
    {
        const long diameter = lineStarting("   Diameter: ");
        const std::string json = jsonOf(firstLines(diameter));
        // Being the last line of the export, the mark comes after the cells read before the break.
        EXPECT_TRUE(json.ends_with("{\"type\":\"runEnd\",\"run\":1,\"line\":" + std::to_string(diameter)
                                   + ",\"complete\":false}\n"))
            << json;
        // A whole run's end says nothing of completeness, so whoever reads the export must take a
        // missing key to mean that the run is whole.
        EXPECT_EQ(jsonOf(readerData("every_line.txt")).find("complete"), std::string::npos);
    }

} // namespace
} // namespace orvandel::reader
