// orvandel-report route as a user runs it: on a report orvandel-cli wrote,
// its exit statuses and where its answer and its refusals go.
#include "reader/report_file_fixtures.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orvandel {
namespace {

using testing::ChildProcess;
using testing::ChildSetup;

// What one run left behind. The two streams are kept apart so that a test can check both where
// text went and that the other stream stayed empty.
struct RouteRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Puts "route" ahead of the arguments, sends the child's two streams to files in dir and reads
// them back as strings. The file names are fixed, so runs that share a dir must follow one
// another.
RouteRun runRoute(const testing::TempDir& dir, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "route");
    ChildSetup setup;
    setup.out = dir.file("out.txt");
    setup.err = dir.file("err.txt");
    ChildProcess report(ORVANDEL_REPORT_PATH, arguments, setup);
    // The files are read only after the child has ended, when its output is complete.
    const int exitCode = report.wait().exitCode;
    return { exitCode, testing::readFile(setup.out), testing::readFile(setup.err) };
}

// The cells of a report's star systems, in the report's order.
std::vector<std::string> systemCells(const std::string& report)
{
    std::vector<std::string> cells;
    std::istringstream lines(report);
    std::string line;
    std::string cell;
    while (std::getline(lines, line)) {
        // The prefix is 13 characters long. getline leaves the '\r' of a CRLF ending in place, so
        // the cell stops before it; without one, the count is so large that substr takes the rest
        // of the line. The cell is held until a "Star System:" line confirms it, and a later
        // "Coordinates: " line replaces it.
        if (line.starts_with("Coordinates: "))
            cell = line.substr(13, line.find('\r') - 13);
        else if (line.starts_with("Star System:"))
            cells.push_back(cell);
    }
    return cells;
}

TEST(RouteProcess, AnswersOnStandardOutputAndRefusesOnStandardErrorWithTheirExitStatuses)
{
    testing::TempDir dir;
    const std::string report = dir.file("sector.txt");
    ChildProcess cli(ORVANDEL_CLI_PATH, { "-x", "12", "-y", "12", "-z", "12", "--seed", "3", "-o", report });
    ASSERT_EQ(cli.wait().exitCode, 0);
    const std::vector<std::string> cells = systemCells(testing::readFile(report));
    // Stops the test here, before front() and back() are taken from a list that may be empty.
    ASSERT_GT(cells.size(), 2u);

    const RouteRun found = runRoute(dir, { report, "--from", cells.front(), "--to", cells.back(), "--jump", "6" });
    EXPECT_EQ(found.exitCode, 0);
    EXPECT_EQ(found.err, "");
    EXPECT_TRUE(found.out.starts_with(cells.front() + " ")) << found.out;
    // The leading newline asks for the destination at the start of a later line, not just anywhere
    // in the text.
    EXPECT_NE(found.out.find("\n" + cells.back() + " "), std::string::npos) << found.out;
    EXPECT_NE(found.out.find(" jumps, "), std::string::npos) << found.out;

    // Also covers "--jump=6" as one argument, where the run above passes two.
    const RouteRun json = runRoute(dir, { report, "--from", cells.front(), "--to", cells.back(), "--jump=6", "--json" });
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_TRUE(json.out.starts_with("{\"found\":true,\"jumps\":")) << json.out;

    // Finding no route is still an answer: status 1, with the text on standard output.
    const RouteRun none = runRoute(dir, { testing::readerDataPath("jump_routes.txt"), "--from", "1,1,1", "--to", "5,1,9", "--jump", "6" });
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "no route from 1,1,1 to 5,1,9 within jump 6; no jump up to 6 would do\n");
    EXPECT_EQ(none.err, "");

    // 7 is the first whole number above the accepted range of 1 to 6.
    const RouteRun refused = runRoute(dir, { report, "--from", cells.front(), "--to", cells.back(), "--jump", "7" });
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "orvandel-report: --jump needs the ship's jump in parsecs, a whole number from 1 to 6, not \"7\" "
                           "(see orvandel-report --help)\n");
}

} // namespace
} // namespace orvandel
