// Nothing in the players' copy tells where natives live. Only an intelligent
// world has a starport line, so its class 0 ("no facilities", nothing to see
// from orbit) must read there as no starport at all, and the summary's best
// world must come from what the players see. Reports that differ only in
// the natives of worlds whose starport has no facilities give the same
// players' copies, byte for byte.
#include "report_file_fixtures.h"
#include "support/atlas_page_data.h"
#include "tool_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace orvandel::reader {
namespace {

    // Three worlds with natives and a class-0 starport, as the generator
    // writes them: the smaller of two worlds under denser air, a habitable
    // moon beside a world whose starport the players may see, and the only
    // world of its system. Cell 3,3,3, a star without planets, lies within a
    // card's Nearby reach of them all.
    const std::string withNatives = testing::readerData("natives_without_facilities.txt");
    const std::string neighbour = "3,3,3";

    // The same world as the generator writes it where life stops short of
    // intelligence: its biosphere line in place of the one of intelligence
    // and the whole natives' block up to the production line, the world's
    // climate line naming which world.
    struct LessLife {
        std::string climate;
        std::string biosphere;
    };

    std::string withoutNatives(std::string report, const std::vector<LessLife>& worlds)
    {
        const std::string intelligence = "   Biosphere: Intelligence (IQ 8+).\r\n";
        for (const LessLife& world : worlds) {
            const std::string climate = "   Climate: " + world.climate + "\r\n";
            const std::size_t at = report.find(climate + intelligence);
            EXPECT_NE(at, std::string::npos) << world.climate;
            if (at == std::string::npos)
                continue;
            const std::size_t begin = at + climate.size();
            const std::size_t production = report.find("     Production Type", begin);
            const std::size_t end = report.find("\r\n", production) + 2;
            report.replace(begin, end - begin, "   Biosphere: " + world.biosphere + "\r\n");
        }
        return report;
    }

    // The copies a report gives, made in the same way from files of the
    // same name, so that only the report's text can make them differ.
    struct Copies {
        std::vector<std::string> players;
        std::vector<std::string> referee;
    };

    Copies copiesOf(const std::string& report)
    {
        testing::TempDir dir;
        const std::string file = dir.file("sector.txt");
        testing::writeFile(file, report);
        const auto made = [&file](std::vector<std::string> arguments) {
            arguments.insert(arguments.begin() + 1, file);
            const ToolOutcome outcome = runTool(arguments);
            EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
            return outcome.out;
        };
        return {
            {
                made({ "atlas", "--players" }),
                // The natives' systems only as the summary lines of a card's Nearby list.
                made({ "atlas", "--players", "--box", "3-3,3-3,3-3" }),
                // With another system shown whole, and so the words of every secret.
                made({ "atlas", "--players", "--reveal", neighbour }),
                made({ "worlds", "--players" }),
            },
            { made({ "atlas" }), made({ "worlds" }) },
        };
    }

    TEST(PlayersCopyOfNatives, ReportsThatDifferOnlyInNativesWithoutFacilitiesGiveTheSameCopies)
    {
        const LessLife denserAir { "Hot, avg 110F.", "Lower animals (IQ 2-3)." };
        const LessLife moon { "Frozen, avg -20F.", "Near-intelligence (IQ 7)." };
        const LessLife onlyWorld { "Chilly, avg 40F.", "No life." };
        const struct {
            std::string what;
            std::vector<LessLife> worlds;
        } cases[] = {
            { "the smaller of two worlds, under denser air", { denserAir } },
            { "a habitable moon beside a world with a starport of class III", { moon } },
            { "the only world of its system", { onlyWorld } },
            { "all three", { denserAir, moon, onlyWorld } },
        };
        const Copies natives = copiesOf(withNatives);
        for (const auto& c : cases) {
            const Copies none = copiesOf(withoutNatives(withNatives, c.worlds));
            ASSERT_EQ(none.players.size(), natives.players.size());
            for (std::size_t copy = 0; copy < natives.players.size(); ++copy)
                EXPECT_TRUE(none.players[copy] == natives.players[copy]) << c.what << ", players' copy " << copy;
            // The referee's copies show the natives that the edit took away.
            for (std::size_t copy = 0; copy < natives.referee.size(); ++copy)
                EXPECT_NE(none.referee[copy], natives.referee[copy]) << c.what << ", referee's copy " << copy;
        }
    }

    nlohmann::json pageData(const std::string& page)
    {
        return nlohmann::json::parse(testing::atlasData(page));
    }

    std::string summaryOf(const nlohmann::json& data, int x, int y, int z)
    {
        for (const auto& cell : data["cells"])
            if (cell["x"] == x && cell["y"] == y && cell["z"] == z)
                return cell["summary"];
        ADD_FAILURE() << "no cell " << x << ',' << y << ',' << z;
        return {};
    }

    // The players' summary ranks the worlds by what the players see: the
    // larger of two worlds without breathable air, though the smaller has
    // natives; the referee's still leads with the natives.
    TEST(PlayersCopyOfNatives, TheSummaryChoosesTheBestWorldFromWhatThePlayersSee)
    {
        testing::TempDir dir;
        const std::string file = dir.file("sector.txt");
        testing::writeFile(file, withNatives);
        const auto players = pageData(runTool({ "atlas", file, "--players" }).out);
        const auto referee = pageData(runTool({ "atlas", file }).out);
        EXPECT_EQ(summaryOf(players, 1, 1, 1),
                  "K V; 2 worlds, no giants; best world 10,000 miles, Standard Exotic air, Warm");
        EXPECT_EQ(summaryOf(referee, 1, 1, 1),
                  "K V; 2 worlds, no giants; best world 9,000 miles, Very Dense Corrosive air, 10% water, Hot; natives");
        // A starport with facilities is the players' to see.
        EXPECT_EQ(summaryOf(players, 1, 1, 3),
                  "G V; 2 worlds, 1 giant; best world 6,000 miles, Thin Oxygen-Nitrogen air, Cool; starport III");
    }

} // namespace
} // namespace orvandel::reader
