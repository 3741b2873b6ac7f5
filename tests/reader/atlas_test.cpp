// orvandel-report atlas: the page's data against the JSON export, the
// players' copy, the choice of run and box, the size limit and bad input.
// The page itself is tried in a real browser (tests/browser).
#include "atlas/atlas_making.h"
#include "atlas/atlas_page.h"
#include "reader/tool/cache_folder.h"
#include "report_file_fixtures.h"
#include "support/atlas_page_data.h"
#include "support/wait_until.h"
#include "tool_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

namespace orvandel::reader {
namespace {

    // The hand-made report behind most of these tests. It holds two runs, and the cells of its
    // first run reach 2,3,4.
    const std::string everyLine = testing::readerDataPath("every_line.txt");

    // The export's lines of one run's cells.
    std::vector<std::string> exportedCells(int runNumber)
    {
        // Picks the lines by their opening text, without parsing them. The comma that ends the
        // mark closes the number, so that run 1 would not also match a run 10.
        std::vector<std::string> cells;
        std::istringstream lines(testing::readerData("every_line.jsonl"));
        const std::string mark = "{\"type\":\"cell\",\"run\":" + std::to_string(runNumber) + ",";
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(mark, 0) == 0)
                cells.push_back(line);
        return cells;
    }

    // The search goes on one character after each match's start, so overlapping matches count too:
    // "aa" stands twice in "aaa".
    std::size_t occurrences(const std::string& text, const std::string& part)
    {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    // The page's data as plain text. The tool's page holds it packed, so a search for a field's
    // name has to go through here.
    std::string pageData(const std::string& page)
    {
        return testing::atlasData(page);
    }

    TEST(SectorAtlas, ThePageHoldsTheChosenRunsCellsAsTheJsonExportWritesThem)
    {
        // Without --run the atlas is of run 1, not of the last run, and "last" must give the same
        // run as the number 2.
        for (const auto& [arguments, runNumber] : {
                 std::pair { std::vector<std::string> { "atlas", everyLine }, 1 },
                 std::pair { std::vector<std::string> { "atlas", everyLine, "--run", "2" }, 2 },
                 std::pair { std::vector<std::string> { "atlas", everyLine, "--run", "last" }, 2 },
             }) {
            const ToolOutcome outcome = runTool(arguments);
            ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
            EXPECT_EQ(outcome.out.rfind("<!DOCTYPE html>", 0), 0u);
            const std::string data = pageData(outcome.out);
            const std::vector<std::string> cells = exportedCells(runNumber);
            ASSERT_FALSE(cells.empty());
            // Each cell object as the export writes it but for its report
            // line, its summary added last.
            for (std::string cell : cells) {
                // Cuts from the field's opening quote through the comma after its number, so that
                // "line":12,"x":1 becomes "x":1. This relies on another field following the line
                // number.
                const std::size_t line = cell.find("\"line\":");
                ASSERT_NE(line, std::string::npos) << cell;
                cell.erase(line, cell.find(',', line) + 1 - line);
                // Drops the closing brace and goes on with the summary's key: {..."z":1} is sought
                // as {..."z":1,"summary":" in the data. Any other difference in the cell's fields
                // or their order fails the search.
                EXPECT_NE(data.find(cell.substr(0, cell.size() - 1) + ",\"summary\":\""),
                          std::string::npos) << cell;
            }
            EXPECT_EQ(data.find("\"line\":"), std::string::npos);
            // The loop above shows that no cell is missing; the equal count shows that none is
            // repeated and that none of the other run has slipped in.
            EXPECT_EQ(occurrences(data, "{\"type\":\"cell\""), cells.size());
            EXPECT_NE(data.find("\"run\":" + std::to_string(runNumber) + ","), std::string::npos);
        }
    }

    // A run that broke off (its program killed) still makes a page of the
    // cells read whole; the page's data says that the run is incomplete,
    // and its cells stay cell objects only.
    TEST(SectorAtlas, ARunThatBrokeOffIsMarkedIncompleteInThePageData)
    {
        testing::TempDir dir;
        const std::string whole = testing::readerData("every_line.txt");
        const std::string brokenOff = dir.file("broken-off.txt");
        // The cut falls inside a cell's text, in the middle of its details. That cell is not read
        // whole, and the 4 counted below are the ones before it.
        testing::writeFile(brokenOff, whole.substr(0, whole.find("   Density: 7.8")));
        const ToolOutcome outcome = runTool({ "atlas", brokenOff });
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        const std::string data = pageData(outcome.out);
        EXPECT_NE(data.find("\"complete\":false"), std::string::npos);
        EXPECT_EQ(data.find("runEnd"), std::string::npos);
        EXPECT_EQ(occurrences(data, "{\"type\":\"cell\""), 4u);
        // A whole run's data does not mention completeness at all, so a reader of the data must
        // take a missing "complete" as a whole run.
        EXPECT_EQ(pageData(runTool({ "atlas", everyLine }).out).find("complete"), std::string::npos);
    }

    TEST(SectorAtlas, ThePageNeedsNothingFromOutside)
    {
        const ToolOutcome outcome = runTool({ "atlas", everyLine });
        ASSERT_EQ(outcome.exitCode, 0);
        // The SVG namespace is a name, not an address the page visits.
        std::string page = outcome.out;
        const std::string svgNamespace = "http://www.w3.org/2000/svg";
        // Each pass searches again from the start and removes one occurrence, so the loop ends
        // once none is left.
        for (std::size_t at = page.find(svgNamespace); at != std::string::npos; at = page.find(svgNamespace))
            page.erase(at, svgNamespace.size());
        // This searches the page's own markup, style and script. The data is packed as base64,
        // which has no colon or bracket, so words of the report cannot set off a match on an
        // address.
        for (const std::string outside : { "http:", "https:", "ftp:", "src=", "@import", "url(" })
            EXPECT_EQ(page.find(outside), std::string::npos) << outside;
        // The style sheet, the data and the script took their places.
        for (const std::string mark : { "{{style}}", "{{data}}", "{{script}}" })
            EXPECT_EQ(outcome.out.find(mark), std::string::npos) << mark;
    }

    TEST(SectorAtlas, TheWordsOfTheKindsComeWithTheData)
    {
        // Key and words are sought together, so the right words under a wrong key fail as well.
        const std::string data = pageData(runTool({ "atlas", everyLine }).out);
        for (const std::string word : { "\"warm\":\"Warm, avg 90F\"", "\"godstar\":\"Godstar\"",
                 "\"V\":\"V - Full facilities\"", "\"G\":\"G (Yellow)\"", "\"navalBase\":\"Naval base\"" })
            EXPECT_NE(data.find(word), std::string::npos) << word;
    }

    // What the players may not see is not in the file at all: not its
    // fields, nor any word of its kinds.
    TEST(SectorAtlas, ThePlayersCopyLeavesTheSecretsOutOfTheFile)
    {
        const ToolOutcome full = runTool({ "atlas", everyLine });
        const ToolOutcome players = runTool({ "atlas", everyLine, "--players" });
        ASSERT_EQ(players.exitCode, 0) << players.err;
        const std::string data = pageData(players.out);
        // The characters after each name tell its uses apart: "biosphere":" is a field with a text
        // value, "biosphere":[ a list under the same name, and "label":"Biosphere" a label shown
        // to the reader.
        for (const std::string secret : { "\"biosphere\":\"", "\"races\":", "\"government\":\"", "\"controlRating\":",
                 "\"installations\":", "\"production\":", "\"terrain\":", "\"surfaceWaterPercent\":", "\"resources\":",
                 "\"phenomenon\":", "\"techLevel\":", "\"label\":\"Biosphere\"", "\"biosphere\":[" }) {
            // Each pattern must first be found in the full atlas. Otherwise a renamed field would
            // let the check on the players' copy pass without testing anything.
            EXPECT_NE(pageData(full.out).find(secret), std::string::npos) << "the full atlas lacks " << secret;
            EXPECT_EQ(data.find(secret), std::string::npos) << secret;
        }
        for (const std::string secretWord : { "Dictatorship", "Naval base", "Gemstones", "Plentiful", "Godstar",
                 "Lower animals", "Mining", "Forest" })
            EXPECT_EQ(players.out.find(secretWord), std::string::npos) << secretWord;
        // The opposite check: the players' copy must still hold what may be seen, so a copy that
        // left out too much fails here.
        for (const std::string kept : { "\"starportClass\":\"", "\"climate\":\"", "\"gravity\":", "\"stellarMass\":",
                 "\"distanceAu\":", "\"pressure\":\"", "\"playersCopy\":true", "\"label\":\"Starport\"" })
            EXPECT_NE(data.find(kept), std::string::npos) << kept;
    }

    // Two worlds that differ only in what the players may not see (a second
    // native race, an installation, a special condition) give the same
    // players' data: nothing in it, no line number nor any count, tells how
    // much was left out.
    TEST(SectorAtlas, ThePlayersDataOfTwoWorldsThatDifferOnlyInSecretsIsTheSame)
    {
        // Two folders let both reports have the same file name. The page's data holds the report's
        // name, so different names would make the data differ for a reason that has nothing to do
        // with secrets.
        testing::TempDir first;
        testing::TempDir second;
        std::string fewerSecrets = testing::readerData("every_line.txt");
        // The texts include their CRLF line ends, so whole lines are removed and the lines after
        // them move up. A line number left in the players' data would therefore differ between the
        // two reports.
        for (const std::string secret : { "    Native Intelligence #2\r\n     Physical Oddity: Silicon-based metabolism.\r\n"
                                          "     Natural Environment: Underwater.\r\n",
                 "      University.\r\n", "     Special Condition: Bureaucracy.\r\n" }) {
            const std::size_t at = fewerSecrets.find(secret);
            // Without this check a text missing from the report would leave the two reports alike,
            // and the comparison would show nothing.
            ASSERT_NE(at, std::string::npos) << secret;
            fewerSecrets.erase(at, secret.size());
        }
        testing::writeFile(first.file("report.txt"), testing::readerData("every_line.txt"));
        testing::writeFile(second.file("report.txt"), fewerSecrets);
        for (const std::string run : { "1", "2" }) {
            const ToolOutcome full = runTool({ "atlas", first.file("report.txt"), "--run", run });
            const ToolOutcome lessFull = runTool({ "atlas", second.file("report.txt"), "--run", run });
            ASSERT_EQ(full.exitCode, 0) << full.err;
            ASSERT_EQ(lessFull.exitCode, 0) << lessFull.err;
            // The full copies of run 1 must differ, which proves that the erased lines do reach
            // the atlas. Only then do equal players' copies mean that the secrets were left out.
            if (run == "1") {
                EXPECT_NE(pageData(full.out), pageData(lessFull.out)) << "the secrets should differ";
            }
            const ToolOutcome players = runTool({ "atlas", first.file("report.txt"), "--run", run, "--players" });
            const ToolOutcome fewer = runTool({ "atlas", second.file("report.txt"), "--run", run, "--players" });
            // The data is compared as text, not as parsed JSON, so a difference in the order of
            // fields would show too.
            EXPECT_EQ(pageData(players.out), pageData(fewer.out)) << "run " << run;
            EXPECT_EQ(pageData(players.out).find("\"line\":"), std::string::npos);
        }
    }

    TEST(SectorAtlas, ABoxKeepsOnlyItsCells)
    {
        // Both ends of a range belong to the box. 1,1,2, 1,2,1 and 1,3,1 lie in it, while 2,1,1
        // and 2,2,3 are cut off by their x of 2.
        const ToolOutcome outcome = runTool({ "atlas", everyLine, "--box", "1-1,1-3,1-2" });
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        const std::string data = pageData(outcome.out);
        EXPECT_EQ(occurrences(data, "{\"type\":\"cell\""), 3u);
        EXPECT_NE(data.find("\"x\":1,\"y\":1,\"z\":2"), std::string::npos);
        EXPECT_NE(data.find("\"x\":1,\"y\":2,\"z\":1"), std::string::npos);
        EXPECT_NE(data.find("\"x\":1,\"y\":3,\"z\":1"), std::string::npos);
        // The option gives a range for each axis, the data a corner at each end: 1-1,1-3,1-2
        // becomes the low corner 1,1,1 and the high corner 1,3,2.
        EXPECT_NE(data.find("\"boxLow\":[1,1,1],\"boxHigh\":[1,3,2]"), std::string::npos);
    }

    // No text of the report or its name can end the data's script element.
    TEST(SectorAtlas, ReportTextCannotEndTheScriptElement)
    {
        // The report's name is shown in the page; a file name holds no "/",
        // but it may hold markup. Packed, the page's data is base64, which
        // holds none.
        testing::TempDir dir;
        const std::string name = dir.file("x<img src=x onerror=alert(1)><script>alert(2)<!--.txt");
        testing::writeFile(name, testing::readerData("every_line.txt"));
        const ToolOutcome outcome = runTool({ "atlas", name });
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        // The page has three script elements of its own, so a fourth opening or closing tag could
        // only have come from the report's name.
        EXPECT_EQ(occurrences(outcome.out, "<script"), 3u);
        EXPECT_EQ(occurrences(outcome.out, "</script>"), 3u);
        EXPECT_EQ(outcome.out.find("<img"), std::string::npos);
        // The name is kept as it is inside the data, neither cut nor altered; it is the packing
        // that keeps its markup out of the page.
        EXPECT_NE(pageData(outcome.out).find("x<img src=x onerror=alert(1)><script>alert(2)<!--.txt"), std::string::npos);

        // Held apart, as the web edition makes it, the data never stands in
        // the page.
        const auto held = makeHeldAtlas(testing::readerData("every_line.txt"), "x<img src=x><script>alert(2)<!--.txt", {});
        // The held texts are plain, so the name can be sought in them directly, without unpacking.
        // The page beside them must keep its three script elements and gain no image.
        ASSERT_TRUE(std::holds_alternative<HeldAtlas>(held));
        const std::string& page = std::get<HeldAtlas>(held).page;
        EXPECT_EQ(occurrences(page, "<script"), 3u);
        EXPECT_EQ(page.find("<img"), std::string::npos);
        EXPECT_NE(std::get<HeldAtlas>(held).texts.data.find("x<img src=x><script>alert(2)<!--.txt"), std::string::npos);
    }

    // A hand-edited line with markup is a line the reader does not know.
    TEST(SectorAtlas, AReportLineNotUnderstoodWritesNothing)
    {
        testing::TempDir dir;
        std::vector<std::string> lines = testing::reportLines(testing::readerData("every_line.txt"));
        // lineStarting counts lines from 1, as the tool's messages do. The index into the vector
        // is therefore one less, while the message below is compared with the number unchanged.
        const long edited = testing::lineStarting(lines, "Unusual Stellar Object: ");
        // The line keeps its known beginning and only the value after it is changed, so it is the
        // value that the reader refuses.
        lines[static_cast<std::size_t>(edited - 1)] = "Unusual Stellar Object: </script><script>alert(1)</script>";
        testing::writeFile(dir.file("edited.txt"), testing::joinedReport(lines));
        // An atlas already stands at the output path. It must come through the failed run
        // unchanged, so the tool may not empty or replace it before the whole report has been
        // read.
        testing::writeFile(dir.file("atlas.html"), "earlier atlas\n");

        const ToolOutcome outcome = runTool({ "atlas", dir.file("edited.txt"), "-o", dir.file("atlas.html") });
        // A report that cannot be read ends with status 1; the faults in arguments tried in this
        // file end with 2.
        EXPECT_EQ(outcome.exitCode, 1);
        const std::string at = dir.file("edited.txt") + ":" + std::to_string(edited) + ": ";
        EXPECT_EQ(outcome.err.rfind("orvandel-report: " + at, 0), 0u) << outcome.err;
        EXPECT_EQ(occurrences(outcome.err, "\n"), 1u) << outcome.err;
        EXPECT_EQ(testing::readFile(dir.file("atlas.html")), "earlier atlas\n");
    }

    // A sector of any size makes one atlas of all its cells; a box still
    // takes part of it.
    TEST(SectorAtlas, ALargeSectorMakesOneAtlasOfEveryCell)
    {
        // 100 is the highest coordinate that the options accept, so the sector is as long as it
        // can be along y. With 40 rows it has 4000 cells.
        constexpr int columns = 100;
        constexpr int rows = 40; // more cells than an atlas once held
        std::string report = "-----\r\nTolvane: Orvandel\r\nGenerated on: 3/5/2002 9:07:44 PM\r\n\r\n"
                             "Coordinates: 1,1,1\r\nStar System:\r\n Main-sequence star (Class V). G (Yellow).\r\n"
                             "  Stellar Mass: 1.1\r\n  Oort Cloud: None.\r\n\r\n";
        // 1,1,1 is already written above as a star system, so the first row starts at y = 2: the
        // comparison adds 1 when x is 1. That gives 1 + 99 + 39 * 100 = 4000 cells, with none
        // written twice.
        for (int x = 1; x <= rows; ++x)
            for (int y = 1 + (x == 1); y <= columns; ++y)
                report += "Coordinates: " + std::to_string(x) + ',' + std::to_string(y) + ",1\r\n"
                          "Unusual Stellar Object: Neutron star.\r\n\r\n";
        report += "-----\r\n";
        testing::TempDir dir;
        testing::writeFile(dir.file("large.txt"), report);

        const ToolOutcome whole = runTool({ "atlas", dir.file("large.txt") });
        EXPECT_EQ(whole.exitCode, 0) << whole.err;
        EXPECT_EQ(occurrences(pageData(whole.out), "{\"type\":\"cell\""), std::size_t { rows * columns });

        // Ten of the 40 rows, each with 100 cells, make the 1000 expected below, the star system
        // at 1,1,1 among them.
        const ToolOutcome part = runTool({ "atlas", dir.file("large.txt"), "--box", "1-10,1-100,1-1" });
        EXPECT_EQ(part.exitCode, 0) << part.err;
        EXPECT_EQ(occurrences(pageData(part.out), "{\"type\":\"cell\""), 1000u);
    }

    // A run without cells still has its sector's first cell: a box there
    // makes an empty atlas and an empty table; a box beyond it is outside.
    TEST(SectorAtlas, ARunWithoutCellsTakesABoxWithinTheFirstCell)
    {
        testing::TempDir dir;
        // The report goes straight from the run's heading to the line that ends the run, so it is
        // a whole run and not one that broke off.
        testing::writeFile(dir.file("empty-run.txt"),
                           "-----\r\nTolvane: Orvandel\r\nGenerated on: 3/5/2002 9:07:44 PM\r\n\r\n-----\r\n");
        for (const std::string command : { "atlas", "worlds" }) {
            const ToolOutcome taken = runTool({ command, dir.file("empty-run.txt"), "--box", "1-1,1-1,1-1" });
            EXPECT_EQ(taken.exitCode, 0) << taken.err;
            // One cell too far along y is enough to lie outside. Both commands must refuse it in
            // the same words.
            const ToolOutcome beyond = runTool({ command, dir.file("empty-run.txt"), "--box", "1-1,2-2,1-1" });
            EXPECT_EQ(beyond.exitCode, 2);
            EXPECT_EQ(beyond.err, "orvandel-report: the box 1-1,2-2,1-1 lies outside the sector, whose cells reach "
                                  "1,1,1\n");
        }
    }

    TEST(SectorAtlas, BadArgumentsAndRunsOutOfRangeWriteOneLineAndNothingElse)
    {
        testing::TempDir dir;
        // Each message is a part of the error line. The last --reveal cases name cells that exist
        // but cannot be revealed: 1,1,2 is an unusual object, 2,2,3 is not a star system of run 2,
        // and 2,2,3 has an x of 2 where the box ends at 1. A bare --reveal and --reveal= are
        // separate cases, a missing value and an empty one.
        const struct {
            std::vector<std::string> arguments;
            int exitCode;
            std::string message;
        } cases[] = {
            { { "atlas", everyLine, "--frobnicate" }, 2, "unknown option \"--frobnicate\"" },
            { { "atlas", everyLine, "--box" }, 2, "--box needs" },
            { { "atlas", everyLine, "--box", "1-5,1-5" }, 2, "--box needs the cells to take as X1-X2,Y1-Y2,Z1-Z2" },
            { { "atlas", everyLine, "--box", "5-1,1-5,1-5" }, 2, "not \"5-1,1-5,1-5\"" },
            { { "atlas", everyLine, "--box", "1-5,1-5,0-5" }, 2, "not \"1-5,1-5,0-5\"" },
            { { "atlas", everyLine, "--box", "1-101,1-5,1-5" }, 2, "not \"1-101,1-5,1-5\"" },
            { { "atlas", everyLine, "--box", "1-5,1-5,1-5x" }, 2, "not \"1-5,1-5,1-5x\"" },
            { { "atlas", everyLine, "--box", "9-12,1-5,1-5" }, 2,
              "the box 9-12,1-5,1-5 lies outside the sector, whose cells reach 2,3,4" },
            { { "atlas", everyLine, "--run", "0" }, 2, "--run needs a run number from 1 up or \"last\", not \"0\"" },
            { { "atlas", everyLine, "--run", "first" }, 2, "not \"first\"" },
            { { "map", everyLine, "--run", "0" }, 2, "--run needs a run number from 1 up or \"last\", not \"0\"" },
            { { "json", everyLine, "--box", "1-2,1-2,1-2" }, 2, "--box belongs to the atlas, worlds and open commands" },
            { { "summary", everyLine, "--players" }, 2, "--players belongs to the atlas, worlds and open commands" },
            { { "atlas", everyLine, "--players", "--reveal" }, 2, "--reveal needs the systems to show whole" },
            { { "atlas", everyLine, "--players", "--reveal", "2,2" }, 2, "X,Y,Z;X,Y,Z (1 to 100) or @FILE, not \"2,2\"" },
            { { "atlas", everyLine, "--players", "--reveal", "2,2,3;0,1,1" }, 2, "not \"2,2,3;0,1,1\"" },
            { { "atlas", everyLine, "--players", "--reveal", "2,2,3,4" }, 2, "not \"2,2,3,4\"" },
            { { "atlas", everyLine, "--players", "--reveal", ";" }, 2, "not \";\"" },
            { { "atlas", everyLine, "--players", "--reveal", "@" + dir.file("none") }, 2, "--reveal cannot read" },
            { { "atlas", everyLine, "--players", "--reveal", "@" + everyLine }, 2,
              "--reveal: \"" + everyLine + "\" holds no list of cells X,Y,Z;X,Y,Z (1 to 100)" },
            { { "atlas", everyLine, "--players", "--reveal=" }, 2, "or @FILE, not \"\"" },
            { { "atlas", everyLine, "--reveal", "2,2,3" }, 2, "--reveal belongs to the players' copy of an atlas" },
            { { "open", everyLine, "--reveal", "2,2,3" }, 2, "--reveal belongs to the players' copy of an atlas" },
            { { "worlds", everyLine, "--players", "--reveal", "2,2,3" }, 2, "--reveal belongs to" },
            { { "atlas", everyLine, "--players", "--reveal", "2,2,3;9,9,9" }, 2,
              "--reveal names 9,9,9, which holds no star system of the atlas" },
            { { "atlas", everyLine, "--players", "--reveal", "1,1,2" }, 2, "--reveal names 1,1,2, which holds no star" },
            { { "atlas", everyLine, "--players", "--reveal", "2,2,3", "--run", "2" }, 2, "--reveal names 2,2,3" },
            { { "atlas", everyLine, "--players", "--reveal", "2,2,3", "--box", "1-1,1-3,1-3" }, 2, "--reveal names 2,2,3" },
            { { "atlas", everyLine, "--run", "3" }, 2, "the report holds no run 3 (it holds 2)" },
            { { "worlds", everyLine, "--run", "3" }, 2, "the report holds no run 3 (it holds 2)" },
        };
        for (const auto& c : cases) {
            std::vector<std::string> arguments = c.arguments;
            // The output file goes last, so after a bare --box or --reveal the next word is -o.
            // The tool must still say what the option needs and not take -o for its value.
            arguments.insert(arguments.end(), { "-o", dir.file("out") });
            const ToolOutcome outcome = runTool(arguments);
            EXPECT_EQ(outcome.exitCode, c.exitCode) << c.message;
            EXPECT_EQ(outcome.err.rfind("orvandel-report: ", 0), 0u) << outcome.err;
            EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
            // One line break in all: the error comes without a usage text or a second message
            // after it.
            EXPECT_EQ(occurrences(outcome.err, "\n"), 1u) << outcome.err;
            EXPECT_EQ(outcome.out, "");
            // With -o given, an empty standard output says little about whether an atlas was made;
            // the missing file is the real proof. Since the cases share the folder, a file left by
            // one would also fail those after it.
            EXPECT_FALSE(std::filesystem::exists(dir.file("out"))) << c.message;
        }
    }

    // Uses EXPECT, because the ASSERT macros return without a value and so work only in functions
    // that return void. A failed run is reported here, and text that does not parse gives a
    // discarded value instead of an exception.
    nlohmann::json pageJson(const std::vector<std::string>& arguments)
    {
        const ToolOutcome outcome = runTool(arguments);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        return nlohmann::json::parse(pageData(outcome.out), nullptr, false);
    }

    // Writes a cell's place as the options do, "2,2,3" for x 2, y 2 and z 3, so that a key can be
    // compared with the texts given to --reveal. It serves the entries of both "cells" and
    // "around".
    std::string keyOf(const nlohmann::json& cell)
    {
        return cellText({ cell["x"].get<int>(), cell["y"].get<int>(), cell["z"].get<int>() });
    }

    // The players' copy with systems revealed holds those whole, as the
    // referee's copy has them, and every other cell as the players' copy has
    // it, to the byte of its object; the world table keeps the players'
    // columns.
    TEST(SectorAtlas, RevealedSystemsAreWholeAndTheOthersKeepTheirSecrets)
    {
        const nlohmann::json full = pageJson({ "atlas", everyLine });
        const nlohmann::json players = pageJson({ "atlas", everyLine, "--players" });
        testing::TempDir dir;
        // In a file the cells may stand on lines of their own, where the option's own text parts
        // them with semicolons.
        testing::writeFile(dir.file("explored.txt"), "2,2,3\n2,1,1\n");
        for (const auto& [reveal, revealed] : {
                 std::pair { std::string("2,2,3"), std::vector<std::string> { "2,2,3" } },
                 std::pair { "@" + dir.file("explored.txt"), std::vector<std::string> { "2,2,3", "2,1,1" } },
             }) {
            const nlohmann::json page = pageJson({ "atlas", everyLine, "--players", "--reveal", reveal });
            // The cells are compared by index below, which makes sense only if the three pages
            // list the same cells in the same order. Hence an ASSERT on the number first.
            ASSERT_EQ(page["cells"].size(), full["cells"].size());
            for (std::size_t i = 0; i < page["cells"].size(); ++i) {
                const nlohmann::json& cell = page["cells"][i];
                // Picks which copy the cell must equal. With 2,2,3 alone revealed, 2,1,1 must
                // still be the players' version; with the file, both must be the full one.
                const bool whole = std::ranges::count(revealed, keyOf(cell)) > 0;
                EXPECT_EQ(cell, (whole ? full : players)["cells"][i]) << reveal << " " << keyOf(cell);
            }
            // Revealing systems does not turn the page into a referee's copy: it still calls
            // itself the players'.
            EXPECT_TRUE(page["playersCopy"].get<bool>());
            EXPECT_EQ(page["worldTable"]["columns"], players["worldTable"]["columns"]);
        }
    }

    // Each row of the world table names its world's place (cell, star and
    // orbit in their lists, world or habitable moon), so that the page finds
    // the world by it and never by the rows' order: every world of the page's
    // cells has one row, in both copies.
    TEST(SectorAtlas, EachWorldTableRowNamesItsWorldsPlace)
    {
        for (const std::vector<std::string>& arguments :
            { std::vector<std::string> { "atlas", everyLine }, std::vector<std::string> { "atlas", everyLine, "--players" } }) {
            const nlohmann::json page = pageJson(arguments);
            // The expected places, gathered from the cells themselves as cell/star/orbit/kind,
            // such as "2,2,3/0/1/world" for the first star's second orbit. Star and orbit are
            // indexes from 0. An orbit with both a world and a habitable moon gives two entries.
            std::vector<std::string> worlds;
            for (const nlohmann::json& cell : page["cells"]) {
                // An unusual object has no stars to look through, and reading a missing key of a
                // constant JSON object is not allowed, so the key is tested first.
                if (!cell.contains("starSystem"))
                    continue;
                const nlohmann::json& stars = cell["starSystem"]["stars"];
                for (std::size_t star = 0; star < stars.size(); ++star)
                    for (std::size_t orbit = 0; orbit < stars[star]["orbits"].size(); ++orbit)
                        for (const char* kind : { "world", "habitableMoon" })
                            if (stars[star]["orbits"][orbit].contains(kind))
                                worlds.push_back(keyOf(cell) + "/" + std::to_string(star) + "/" + std::to_string(orbit)
                                    + "/" + kind);
            }
            // The table comes column by column, its cells each with how many
            // rows in a row are theirs; every column has a text for each row.
            const nlohmann::json& table = page["worldTable"];
            // Rebuilds the same texts from the table. Each entry of its cells is x, y, z and a
            // number of rows: if the first entry has 1 row and the second 3, row 0 belongs to the
            // first cell and rows 1 to 3 to the second.
            std::vector<std::string> rows;
            for (const nlohmann::json& cell : table["cells"])
                for (int world = 0; world < cell[3].get<int>(); ++world) {
                    // The rows gathered so far give the index into the other columns. It runs on
                    // from cell to cell and must not start again at 0 for each.
                    const std::size_t row = rows.size();
                    rows.push_back(cellText({ cell[0].get<int>(), cell[1].get<int>(), cell[2].get<int>() }) + "/"
                        + std::to_string(table["star"][row].get<int>()) + "/" + std::to_string(table["orbit"][row].get<int>())
                        + "/" + (table["moon"][row].get<bool>() ? "habitableMoon" : "world"));
                }
            // The numbers of rows given by the cells must add up to the length of the star column,
            // so no row is left without a cell.
            EXPECT_EQ(table["star"].size(), rows.size());
            for (const auto& [column, texts] : table["values"].items())
                EXPECT_EQ(texts.size(), rows.size()) << column;
            // Two empty lists would be equal as well, so there must be worlds to compare.
            EXPECT_FALSE(worlds.empty());
            // Sorting removes the order, which is not promised, but keeps repeats, so a world with
            // two rows still fails.
            std::ranges::sort(worlds);
            std::ranges::sort(rows);
            EXPECT_EQ(rows, worlds);
        }
    }

    // A boxed atlas brings the run's cells within Nearby's reach of the box,
    // their places, names and summaries only; the cells farther off stay out.
    TEST(SectorAtlas, TheCellsAroundABoxComeWithTheirSummaries)
    {
        std::string report = "-----\r\nTolvane: Orvandel\r\nGenerated on: 3/5/2002 9:07:44 PM\r\n\r\n";
        // 1,1,1 is the box itself; the others lie on both sides of the limit. From 1,1,1 to 5,4,1
        // is 4 along x and 3 along y, so the square root of 16 + 9, exactly 5. To 5,5,1 it is the
        // square root of 32, about 5.7.
        for (const std::string cell : { "1,1,1", "2,1,1", "5,4,1", "5,5,1", "6,1,1", "7,1,1" })
            report += "Coordinates: " + cell + "\r\nUnusual Stellar Object: Neutron star.\r\n\r\n";
        report += "-----\r\n";
        testing::TempDir dir;
        testing::writeFile(dir.file("line.txt"), report);

        const nlohmann::json page = pageJson({ "atlas", dir.file("line.txt"), "--box", "1-1,1-1,1-1" });
        EXPECT_EQ(page["cells"].size(), 1u);
        std::vector<std::string> around;
        for (const nlohmann::json& cell : page["around"]) {
            around.push_back(keyOf(cell));
            EXPECT_EQ(cell["summary"], "Neutron star");
            EXPECT_FALSE(cell["name"].get<std::string>().empty());
            // Five fields are x, y, z, name and summary. The exact number keeps details of a cell
            // outside the box from coming along unnoticed.
            EXPECT_EQ(cell.size(), 5u) << cell;
        }
        // 6,1,1 and 5,4,1 are 5 parsecs from the box; 7,1,1 and 5,5,1 more.
        EXPECT_EQ(around, (std::vector<std::string> { "2,1,1", "5,4,1", "6,1,1" }));
        EXPECT_EQ(page["nearbyParsecs"], SectorAtlas::nearbyParsecs);
        // Without a box there is nothing around the atlas, but the list is still there, empty.
        EXPECT_TRUE(pageJson({ "atlas", dir.file("line.txt") })["around"].empty());

        // The summaries around a box of the players' copy are the players'.
        const nlohmann::json players = pageJson({ "atlas", everyLine, "--players", "--box", "1-1,1-3,1-2" });
        // 2,2,3 lies just outside this box, one cell off along x and one along z, so it must be
        // among the cells around it.
        const auto system = std::ranges::find_if(players["around"], [](const auto& cell) { return keyOf(cell) == "2,2,3"; });
        // The search gives the end of the list when the cell is missing, and the end may not be
        // read, so the test stops here.
        ASSERT_NE(system, players["around"].end());
        EXPECT_EQ((*system)["summary"],
            "G V; 3 worlds, 3 giants; best world 8,000 miles, Standard Oxygen-Nitrogen air, Earth-normal; starport IV");
    }

    // The summaries of the hand-made report's cells, in both copies.
    TEST(SectorAtlas, EveryCellCarriesItsSummary)
    {
        const nlohmann::json full = pageJson({ "atlas", everyLine });
        const nlohmann::json players = pageJson({ "atlas", everyLine, "--players" });
        const std::string starSystem = "G V; 3 worlds, 3 giants; best world 8,000 miles, Standard Oxygen-Nitrogen air";
        // Only the beginnings that both copies share; the parts where they differ are compared in
        // full at the end of the test.
        const std::pair<std::string, std::string> expected[] = {
            { "1,1,2", "SS Cygni catastrophic variable" },
            { "2,1,1", "White dwarf + K III; 1 world, 1 giant; best world 12,000 miles, Superdense Corrosive air" },
            { "2,2,3", starSystem },
        };
        for (const auto& [key, start] : expected) {
            for (const nlohmann::json* page : { &full, &players }) {
                const auto cell = std::ranges::find_if((*page)["cells"], [&](const auto& each) { return keyOf(each) == key; });
                ASSERT_NE(cell, (*page)["cells"].end()) << key;
                EXPECT_EQ((*cell)["summary"].get<std::string>().rfind(start, 0), 0u) << (*cell)["summary"];
            }
        }
        // Gives an empty text for a cell that is not found, so the comparison fails with a
        // readable difference.
        const auto summaryOf = [](const nlohmann::json& page, const std::string& key) {
            for (const nlohmann::json& cell : page["cells"])
                if (keyOf(cell) == key)
                    return cell["summary"].get<std::string>();
            return std::string();
        };
        // The full summary has two parts that the players' lacks, the share of water and the
        // natives. The rest, the starport's class included, is the same in both.
        EXPECT_EQ(summaryOf(full, "2,2,3"), starSystem + ", 60% water, Earth-normal; starport IV; natives");
        EXPECT_EQ(summaryOf(players, "2,2,3"), starSystem + ", Earth-normal; starport IV");
    }

    // open writes the run's atlas into the cache folder and hands its path,
    // as one argument, to xdg-open; here a stand-in on PATH that records it.
    class OpenCommand : public ::testing::Test {
    protected:
        // The two variables are saved before they are changed. One that was not set gets no entry
        // in saved_, which TearDown has to allow for.
        void SetUp() override
        {
            for (const char* name : { "PATH", "XDG_CACHE_HOME" })
                if (const char* value = std::getenv(name))
                    saved_.emplace_back(name, value);
            const std::string bin = dir_.file("bin");
            std::filesystem::create_directory(bin);
            // printf repeats its format for each argument and so puts a bar after every one. A
            // path handed over whole is recorded as "path|", while one split at a space would show
            // a second bar.
            setXdgOpen("printf '%s|' \"$@\" > '" + dir_.file("opened") + "'\n");
            setenv("PATH", bin.c_str(), 1); // the stand-in and nothing else
            // Keeps the atlases these tests write out of the cache folder of whoever runs them.
            setenv("XDG_CACHE_HOME", dir_.file("cache").c_str(), 1);
        }

        // XDG_CACHE_HOME is removed first, because it may not have been set before the test. If it
        // was, the loop puts its value back, along with PATH.
        void TearDown() override
        {
            unsetenv("XDG_CACHE_HOME");
            for (const auto& [name, value] : saved_)
                setenv(name.c_str(), value.c_str(), 1);
        }

        void setXdgOpen(const std::string& body)
        {
            const std::string program = dir_.file("bin") + "/xdg-open";
            testing::writeFile(program, "#!/bin/sh\n" + body);
            std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        }

        testing::TempDir dir_;
        // The names and old values of the variables that were set before the test.
        std::vector<std::pair<std::string, std::string>> saved_;
    };

    TEST_F(OpenCommand, WritesTheAtlasIntoTheCacheFolderAndOpensIt)
    {
        const ToolOutcome outcome = runTool({ "open", everyLine, "--run", "last" });
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        // The file is named by the run's number, 2, and not by the word "last", so both ways of
        // choosing the run lead to the same file.
        const std::string path = dir_.file("cache") + "/orvandel/" + cachedAtlasName(everyLine, 2);
        EXPECT_EQ(outcome.out, path + "\n");
        EXPECT_EQ(outcome.err, "");
        testing::waitUntil([&] { return testing::readFile(dir_.file("opened")).ends_with('|'); });
        EXPECT_EQ(testing::readFile(dir_.file("opened")), path + "|");
        EXPECT_EQ(testing::readFile(path), runTool({ "atlas", everyLine, "--run", "2" }).out);
    }

    // open makes the atlas the atlas command makes with the same choices,
    // each copy into a file of its own: the whole run, a box, the players'
    // copy and one revealing systems never replace one another.
    TEST_F(OpenCommand, EachCopyOfTheRunHasAFileOfItsOwn)
    {
        const std::vector<std::string> copies[] = {
            {},
            { "--box", "1-2,1-3,1-4" },
            { "--players" },
            { "--players", "--reveal", "2,2,3" },
            { "--players", "--box", "1-2,1-3,1-4" },
        };
        std::set<std::string> paths;
        for (const auto& choices : copies) {
            std::vector<std::string> arguments { "open", everyLine };
            arguments.insert(arguments.end(), choices.begin(), choices.end());
            const ToolOutcome opened = runTool(arguments);
            ASSERT_EQ(opened.exitCode, 0) << opened.err;
            // The tool prints the path with a line break after it; the break is cut off to give
            // the path itself.
            const std::string path = opened.out.substr(0, opened.out.size() - 1);
            paths.insert(path);
            // The file still holds the path of the copy opened before, which ends with a bar as
            // well. Waiting for this very path keeps the old record from being taken for the new
            // one.
            testing::waitUntil([&] { return testing::readFile(dir_.file("opened")) == path + "|"; });
            EXPECT_EQ(testing::readFile(dir_.file("opened")), path + "|");
            // Only the command's name is exchanged, so atlas gets exactly the choices that open
            // had.
            arguments[0] = "atlas";
            EXPECT_EQ(testing::readFile(path), runTool(arguments).out) << path;
        }
        // The set keeps equal paths once, so five different paths mean that no two copies share a
        // file.
        EXPECT_EQ(paths.size(), std::size(copies));
        // Looked at after the last copy is made, so a file removed by a later open would be missed
        // here.
        for (const std::string& path : paths)
            EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    }

    TEST_F(OpenCommand, FailuresSayWhatWentWrong)
    {
        setXdgOpen("exit 4\n");
        const ToolOutcome refused = runTool({ "open", everyLine });
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.err, "orvandel-report: xdg-open could not open \"" + dir_.file("cache") + "/orvandel/"
                                   + cachedAtlasName(everyLine, 1) + "\" (exit status 4)\n");

        std::filesystem::remove(dir_.file("bin") + "/xdg-open");
        const ToolOutcome missing = runTool({ "open", everyLine });
        EXPECT_EQ(missing.exitCode, 1);
        EXPECT_EQ(missing.err.rfind("orvandel-report: cannot start xdg-open: ", 0), 0u) << missing.err;

        const ToolOutcome badRun = runTool({ "open", everyLine, "--run", "3" });
        EXPECT_EQ(badRun.exitCode, 2);
        EXPECT_EQ(badRun.err, "orvandel-report: the report holds no run 3 (it holds 2)\n");
        // A run that the report does not hold must leave no file in the cache under its number.
        EXPECT_FALSE(std::filesystem::exists(dir_.file("cache") + "/orvandel/" + cachedAtlasName(everyLine, 3)));

        // open chooses its own path in the cache folder, so an output file given with -o is
        // refused as a bad argument and not written.
        const ToolOutcome output = runTool({ "open", everyLine, "-o", dir_.file("atlas.html") });
        EXPECT_EQ(output.exitCode, 2);
        EXPECT_FALSE(std::filesystem::exists(dir_.file("atlas.html")));
    }

} // namespace
} // namespace orvandel::reader
