// orvandel-report route on a hand-made report: the route's lines and its
// JSON, no route, and the refusals.
#include "report_file_fixtures.h"
#include "tool_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace orvandel::reader {
namespace {

    // 1,1,1, 3,1,1 and 5,1,1 in a row two parsecs apart, none with a gas
    // giant; 3,2,1 beside the row with one; an unusual object at 2,1,1 and
    // a lone system at 5,1,9, eight parsecs from all others.
    const std::string routes = testing::readerDataPath("jump_routes.txt");

    // Runs the route command on the shared report. Further options go after the three required
    // ones, and cells and jump stay strings, so they reach the tool as written.
    ToolOutcome route(const std::string& from, const std::string& to, const std::string& jump,
                      std::vector<std::string> more = {})
    {
        std::vector<std::string> arguments { "route", routes, "--from", from, "--to", to, "--jump", jump };
        arguments.insert(arguments.end(), more.begin(), more.end());
        return runTool(arguments);
    }

    TEST(RouteCommand, ALinePerStopThenTheJumpsAndParsecs)
    {
        // The direct way is four parsecs, beyond jump 2, so the route has to stop at 3,1,1. Each
        // line gives the distance from the stop before it, hence 0.0 for the start.
        const ToolOutcome straight = route("1,1,1", "5,1,1", "2");
        EXPECT_EQ(straight.exitCode, 0);
        EXPECT_EQ(straight.err, "");
        EXPECT_EQ(straight.out, "1,1,1        0.0 pc  Ulavevel: K V; no worlds, no giants\n"
                                "3,1,1        2.0 pc  Ulabesil: M V; no worlds, no giants\n"
                                "5,1,1        2.0 pc  Miwen: K V; no worlds, no giants\n"
                                "2 jumps, 4.0 pc\n");
        // Refuelling, the ship goes round by the gas giant, which is more
        // than two parsecs off the row.
        EXPECT_EQ(route("1,1,1", "5,1,1", "3", { "--refuel" }).out,
                  "1,1,1        0.0 pc  Ulavevel: K V; no worlds, no giants\n"
                  "3,2,1        2.2 pc  Zaria: G V; no worlds, 1 giant\n"
                  "5,1,1        2.2 pc  Miwen: K V; no worlds, no giants\n"
                  "2 jumps, 4.5 pc\n");
        // A system's route to itself: there already, no jump.
        const ToolOutcome itself = route("3,2,1", "3,2,1", "1");
        // A route without jumps still counts as found, so the status is 0 and the single stop is
        // listed.
        EXPECT_EQ(itself.exitCode, 0);
        EXPECT_EQ(itself.out, "3,2,1        0.0 pc  Zaria: G V; no worlds, 1 giant\n0 jumps, 0.0 pc\n");
    }

    TEST(RouteCommand, TheRouteAsJson)
    {
        const ToolOutcome outcome = route("1,1,1", "5,1,1", "3", { "--refuel", "--json" });
        EXPECT_EQ(outcome.exitCode, 0);
        const auto json = nlohmann::json::parse(outcome.out);
        EXPECT_EQ(json.at("found"), true);
        EXPECT_EQ(json.at("jumps"), 2);
        // JSON carries the unrounded distance, unlike the one decimal of the text form.
        EXPECT_DOUBLE_EQ(json.at("distance").get<double>(), 2 * std::sqrt(5.0));
        const auto& hops = json.at("hops");
        ASSERT_EQ(hops.size(), 3u);
        // Comparing the whole object also fails on a missing or an extra key. The distance may be
        // written as 0 or 0.0, since the JSON library compares integers and floating-point numbers
        // by value.
        EXPECT_EQ(hops[0], nlohmann::json::parse(R"({"x":1,"y":1,"z":1,"distance":0,"name":"Ulavevel","summary":"K V; no worlds, no giants"})"));
        EXPECT_EQ(hops[1].at("summary"), "G V; no worlds, 1 giant");
        EXPECT_EQ(hops[1].at("name"), "Zaria");
        EXPECT_DOUBLE_EQ(hops[1].at("distance").get<double>(), std::sqrt(5.0));
        EXPECT_EQ(hops[2].at("x"), 5);
        // The parser ignores trailing white space, so the closing line end needs a check of its
        // own.
        EXPECT_EQ(outcome.out.back(), '\n');
    }

    TEST(RouteCommand, NoRouteExitsOneAndNamesTheSmallestJumpThatWouldDo)
    {
        // The first three arguments are start, goal and jump; the rest are options. In the row,
        // jump 1 fails and 2 would do. With refuelling, the stop at 3,2,1 lies about 2.24 parsecs
        // away, so the answer rises to 3. The system eight parsecs off is beyond the largest jump
        // of 6, which the text says in words and the JSON as null.
        const struct {
            std::vector<std::string> arguments;
            std::string out;
        } cases[] = {
            { { "1,1,1", "5,1,1", "1" }, "no route from 1,1,1 to 5,1,1 within jump 1; the smallest jump that would do is 2\n" },
            { { "1,1,1", "5,1,9", "6" }, "no route from 1,1,1 to 5,1,9 within jump 6; no jump up to 6 would do\n" },
            { { "1,1,1", "5,1,1", "1", "--json" }, "{\"found\":false,\"smallestJump\":2}\n" },
            { { "1,1,1", "5,1,1", "2", "--refuel" }, "no route from 1,1,1 to 5,1,1 within jump 2; the smallest jump that would do is 3\n" },
            { { "5,1,9", "1,1,1", "4", "--json", "--refuel" }, "{\"found\":false,\"smallestJump\":null}\n" },
        };
        for (const auto& c : cases) {
            const auto& a = c.arguments;
            // Everything from the fourth argument on is passed as the extra options, so each case
            // must have at least three entries.
            const ToolOutcome outcome = route(a[0], a[1], a[2], { a.begin() + 3, a.end() });
            EXPECT_EQ(outcome.exitCode, 1) << c.out;
            EXPECT_EQ(outcome.out, c.out);
            // Finding no route is an answer, not a refusal: it goes to standard output with status
            // 1 and leaves the error stream empty.
            EXPECT_EQ(outcome.err, "");
        }
        // The answer is written to the file given, though no route exists.
        testing::TempDir dir;
        EXPECT_EQ(route("1,1,1", "5,1,1", "1", { "--json", "-o", dir.file("route.json") }).exitCode, 1);
        EXPECT_EQ(testing::readFile(dir.file("route.json")), "{\"found\":false,\"smallestJump\":2}\n");
    }

    TEST(RouteCommand, RefusesWhatNamesNoRouteWithOneLineAndExitTwo)
    {
        // Ends the messages about how the command line is written. The last four cases go without
        // it, because their arguments are well formed and only the report's contents rule them
        // out.
        const std::string form = " (see orvandel-report --help)\n";
        // Jumps 0 and 7 lie just outside the range on either side. An option left out, one without
        // its value and one with a bad value each get their own wording. 2,1,1 holds an unusual
        // object but no star system, so it is refused like a cell with nothing in it, while 9,9,9
        // is outside because its x and y exceed 5 and 2.
        const struct {
            std::vector<std::string> arguments;
            std::string message;
        } cases[] = {
            { { "route", routes, "--from", "1,1", "--to", "5,1,1", "--jump", "2" },
              "--from needs the cell of the system to start from as X,Y,Z (1 to 100), not \"1,1\"" + form },
            { { "route", routes, "--from", "1,1,1", "--to", "0,1,1", "--jump", "2" },
              "--to needs the cell of the system to reach as X,Y,Z (1 to 100), not \"0,1,1\"" + form },
            { { "route", routes, "--from", "1,1,1", "--to", "5,1,1", "--jump", "0" },
              "--jump needs the ship's jump in parsecs, a whole number from 1 to 6, not \"0\"" + form },
            { { "route", routes, "--from", "1,1,1", "--to", "5,1,1", "--jump=7" },
              "--jump needs the ship's jump in parsecs, a whole number from 1 to 6, not \"7\"" + form },
            { { "route", routes, "--from", "1,1,1", "--to", "5,1,1", "--jump", "abc" },
              "--jump needs the ship's jump in parsecs, a whole number from 1 to 6, not \"abc\"" + form },
            { { "route", routes, "--from", "1,1,1", "--jump", "2" }, "route needs --to, the cell of the system to reach" + form },
            { { "route", routes, "--to", "1,1,1", "--jump", "2" }, "route needs --from, the cell of the system to start from" + form },
            { { "route", routes, "--from", "1,1,1", "--to", "5,1,1" },
              "route needs --jump, the ship's jump in parsecs, a whole number from 1 to 6" + form },
            { { "route", routes, "--from", "1,1,1", "--to", "5,1,1", "--jump" },
              "--jump needs the ship's jump in parsecs, a whole number from 1 to 6" + form },
            { { "route", routes, "--to", "5,1,1", "--jump", "1", "--from" }, "--from needs the cell of the system to start from, X,Y,Z" + form },
            { { "json", routes, "--refuel" }, "--refuel belongs to the route command" + form },
            { { "map", routes, "--from", "1,1,1" }, "--from belongs to the route command" + form },
            { { "route", routes, "--from", "2,1,1", "--to", "5,1,1", "--jump", "2" },
              "--from names 2,1,1, which holds no star system of run 1\n" },
            { { "route", routes, "--from", "1,1,1", "--to", "4,2,1", "--jump", "2" },
              "--to names 4,2,1, which holds no star system of run 1\n" },
            { { "route", routes, "--from", "9,9,9", "--to", "5,1,1", "--jump", "2" },
              "--from names 9,9,9, which lies outside the sector, whose cells reach 5,2,9\n" },
            { { "route", routes, "--from", "1,1,1", "--to", "5,1,1", "--jump", "2", "--run", "2" },
              "the report holds no run 2 (it holds 1)\n" },
        };
        for (const auto& c : cases) {
            const ToolOutcome outcome = runTool(c.arguments);
            EXPECT_EQ(outcome.exitCode, 2) << c.message;
            // The whole error text is compared, and each message already ends in its line end, so
            // a second line would fail the test.
            EXPECT_EQ(outcome.err, "orvandel-report: " + c.message);
            EXPECT_EQ(outcome.out, "");
        }
    }

} // namespace
} // namespace orvandel::reader
