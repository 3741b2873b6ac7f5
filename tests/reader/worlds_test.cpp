// orvandel-report worlds: the world table as CSV, one row per world of the
// run, checked against the JSON export of the same report.
#include "reader/exports/world_table.h"
#include "reader/tool/report_tool.h"
#include "report_file_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace orvandel::reader {
namespace {

    std::string worldsOf(const std::vector<std::string>& arguments, int* exitCode = nullptr)
    {
        std::ostringstream out;
        std::ostringstream err;
        const int status = runReportTool(arguments, out, err);
        if (exitCode)
            *exitCode = status;
        EXPECT_EQ(err.str(), "");
        return out.str();
    }

    // Records of RFC 4180 text: fields split at commas outside quotes,
    // records at CR LF outside quotes.
    std::vector<std::vector<std::string>> csvRecords(const std::string& text)
    {
        std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
        bool quoted = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (quoted) {
                if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                    records.back().back() += text[++i];
                else if (c == '"')
                    quoted = false;
                else
                    records.back().back() += c;
            } else if (c == '"') {
                quoted = true;
            } else if (c == ',') {
                records.back().emplace_back();
            } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
                if (i + 1 < text.size())
                    records.emplace_back(1);
            } else {
                records.back().back() += c;
            }
        }
        return records;
    }

    std::size_t worldsInExport(int runNumber)
    {
        std::istringstream lines(testing::readerData("every_line.jsonl"));
        const std::string mark = "{\"type\":\"cell\",\"run\":" + std::to_string(runNumber) + ",";
        std::size_t worlds = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(mark, 0) != 0)
                continue;
            for (const std::string key : { "\"world\":", "\"habitableMoon\":" })
                for (std::size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1))
                    ++worlds;
        }
        return worlds;
    }

    const std::string everyLine = testing::readerDataPath("every_line.txt");

    TEST(WorldTable, OneRowPerWorldOfTheRunUnderAHeaderRow)
    {
        for (const auto& [arguments, runNumber] : {
                 std::pair { std::vector<std::string> { "worlds", everyLine }, 1 },
                 std::pair { std::vector<std::string> { "worlds", everyLine, "--run", "last" }, 2 },
             }) {
            int exitCode = -1;
            const std::string csv = worldsOf(arguments, &exitCode);
            EXPECT_EQ(exitCode, 0);
            const auto records = csvRecords(csv);
            ASSERT_FALSE(records.empty());
            // The header is a stored format: spreadsheets made from it name these columns.
            EXPECT_EQ(records.front(),
                (std::vector<std::string> { "Cell", "Name", "Star", "Orbit", "Kind", "Diameter (miles)", "Gravity (G)",
                    "Atmosphere pressure", "Atmosphere composition", "Climate", "Surface water (%)", "Biosphere",
                    "Population rating", "Tech level", "Government", "Control rating", "Starport" }));
            EXPECT_EQ(records.size() - 1, worldsInExport(runNumber));
            for (const auto& record : records)
                EXPECT_EQ(record.size(), worldColumns().size());
            // Every line ends with CR LF, the last one too.
            EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
        }
    }

    TEST(WorldTable, FieldsHoldingCommasAreQuotedAndWordsAreTheReports)
    {
        const std::string csv = worldsOf({ "worlds", everyLine });
        const auto records = csvRecords(csv);
        ASSERT_GT(records.size(), 1u);
        // The cell's coordinates hold commas: quoted, and read back whole.
        EXPECT_NE(csv.find("\r\n\"2,1,1\","), std::string::npos);
        EXPECT_EQ(records[1][0], "2,1,1");
        // Each world is named after its system: the star's letter in a
        // system of several, the planet's number, "a" for a habitable moon.
        EXPECT_EQ(records[1][1], "Amaquin B I");
        EXPECT_EQ(records[3][1], "Orinoquin IIIa");
        bool intelligent = false;
        for (std::size_t row = 1; row < records.size(); ++row) {
            const auto& record = records[row];
            if (record[12].empty())
                continue;
            intelligent = true;
            EXPECT_EQ(record[11], "Intelligence (IQ 8+)");
            EXPECT_NE(record[16].find(" - "), std::string::npos) << record[16]; // "V - Full facilities"
        }
        EXPECT_TRUE(intelligent);
    }

    TEST(WorldTable, ABoxKeepsTheWorldsOfItsCells)
    {
        const auto all = csvRecords(worldsOf({ "worlds", everyLine }));
        const auto boxed = csvRecords(worldsOf({ "worlds", everyLine, "--box", "2-2,1-1,1-1" }));
        std::size_t inBox = 0;
        for (std::size_t i = 1; i < all.size(); ++i)
            inBox += all[i][0] == "2,1,1";
        ASSERT_GT(inBox, 0u);
        EXPECT_EQ(boxed.size() - 1, inBox);
    }

    // The players' copy has every world and every column but the secret
    // ones, each row's fields those of the same row of the whole table.
    TEST(WorldTable, ThePlayersCopyLeavesTheSecretColumnsOut)
    {
        const auto all = csvRecords(worldsOf({ "worlds", everyLine, "--run", "last" }));
        const auto players = csvRecords(worldsOf({ "worlds", everyLine, "--run", "last", "--players" }));
        std::vector<std::size_t> kept;
        for (std::size_t column = 0; column < worldColumns().size(); ++column)
            if (!worldColumns()[column].secret)
                kept.push_back(column);
        ASSERT_LT(kept.size(), worldColumns().size());
        ASSERT_EQ(players.size(), all.size());
        for (std::size_t row = 0; row < all.size(); ++row) {
            std::vector<std::string> expected;
            for (const std::size_t column : kept)
                expected.push_back(all[row][column]);
            EXPECT_EQ(players[row], expected) << "row " << row;
        }
        for (const std::string secret : { "Biosphere", "Government", "Surface water (%)", "Tech level" })
            EXPECT_EQ(std::ranges::count(players[0], secret), 0) << secret;
    }

} // namespace
} // namespace orvandel::reader
