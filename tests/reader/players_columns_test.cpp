// The players' copy of the world table shows only the columns named here.
// A new column is a secret until it is added to this list: a column that
// tells of life, natives or facilities left without its secret mark would
// otherwise reach the players unnoticed.
#include "report_file_fixtures.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvandel::reader {
namespace {

    // The header row of a CSV whose labels hold no comma nor quote.
    std::vector<std::string> headerOf(const std::string& csv)
    {
        const std::string header = csv.substr(0, csv.find("\r\n"));
        std::vector<std::string> labels(1);
        for (const char c : header) {
            if (c == ',')
                labels.emplace_back();
            else
                labels.back() += c;
        }
        return labels;
    }

    TEST(PlayersColumns, ThePlayersCopyShowsOnlyThePublicColumns)
    {
        const std::vector<std::string> publicColumns { "Cell", "Name", "Star", "Orbit", "Kind", "Diameter (miles)",
            "Gravity (G)", "Atmosphere pressure", "Atmosphere composition", "Climate", "Starport" };
        const std::string everyLine = testing::readerDataPath("every_line.txt");
        for (const std::string run : { "1", "last" }) {
            const ToolOutcome players = runTool({ "worlds", everyLine, "--run", run, "--players" });
            ASSERT_EQ(players.exitCode, 0) << players.err;
            EXPECT_EQ(headerOf(players.out), publicColumns) << "run " << run;
        }
    }

} // namespace
} // namespace orvandel::reader
