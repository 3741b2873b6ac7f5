// The referee's notes baked into an atlas with --notes: the referee's copy
// carries them all, the players' copy only the names and the players'
// notes, and a notes file that cannot be used stops the atlas.
#include "report_file_fixtures.h"
#include "support/atlas_page_data.h"
#include "support/temp_dir.h"
#include "tool_run.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>

namespace orvandel::reader {
namespace {

    using Json = nlohmann::json;

    // The hand-made run: star systems at 1,1,1, 3,1,1, 3,2,1, 5,1,1 and
    // 5,1,9, an unusual object at 2,1,1.
    const std::string handMade = testing::readerDataPath("jump_routes.txt");

    // The two systems cover the cases the tests tell apart: one has a name, tags, a note for the
    // players and one not; the other has no name, and its note lacks "players". Their order, 3,2,1
    // before 1,1,1, matters too, since the results are compared as ordered arrays.
    const Json notesFile = Json::parse(R"({
        "version": 1,
        "systems": [
            { "cell": [3, 2, 1], "name": "Kessel's Reach", "tags": ["danger", "patron"],
              "notes": [ { "text": "The duke's smugglers hide here", "players": false },
                         { "text": "A friendly port <at night>", "players": true } ] },
            { "cell": [1, 1, 1], "tags": ["visited"],
              "notes": [ { "text": "Ambush waiting at the gas giant" } ] }
        ]
    })");

    // notes stays null when the page's data cannot be parsed or holds no "notes", so check the
    // outcome's exit code before reading it.
    struct BakedAtlas {
        ToolOutcome outcome;
        std::string page;
        Json notes; // the page's data's "notes"
    };

    // Runs the atlas command on the hand-made run with notesFile written into dir. The choices in
    // more go after the common arguments, so a test adds only what sets its copy apart.
    BakedAtlas bake(const testing::TempDir& dir, std::vector<std::string> more)
    {
        testing::writeFile(dir.file("notes.json"), notesFile.dump());
        std::vector<std::string> arguments { "atlas", handMade, "--notes", dir.file("notes.json"), "-o",
            dir.file("atlas.html") };
        arguments.insert(arguments.end(), more.begin(), more.end());
        // The members in the braces are initialized from left to right, so the tool has written
        // atlas.html before readFile reads it. The page must stay after the outcome in the struct.
        BakedAtlas atlas { runTool(arguments), testing::readFile(dir.file("atlas.html")), {} };
        // With exceptions turned off, text that is not JSON gives a discarded value, which is no
        // object. The test then fails at its own checks instead of ending in a parse error here.
        const Json data = Json::parse(testing::atlasData(atlas.page), nullptr, false);
        if (data.is_object() && data.contains("notes"))
            atlas.notes = data["notes"];
        return atlas;
    }

    TEST(AtlasNotes, TheRefereesCopyCarriesEveryNoteNameAndTag)
    {
        testing::TempDir dir;
        const BakedAtlas atlas = bake(dir, {});
        ASSERT_EQ(atlas.outcome.exitCode, 0) << atlas.outcome.err;
        EXPECT_EQ(atlas.notes["version"], 1);
        // A note that does not say is the referee's alone.
        Json expected = notesFile["systems"];
        expected[1]["notes"][0]["players"] = false;
        // The arrays are compared whole: the systems keep the file's order, and 1,1,1, which has
        // no name in the file, must not gain an empty one.
        EXPECT_EQ(atlas.notes["systems"], expected);
        // Every tag the page offers comes with its word and its map mark.
        for (const Json& tag : atlas.notes["tags"])
            EXPECT_TRUE(tag["word"].is_string() && tag["mark"].is_string()) << tag;
    }

    // Checked in the page's bytes: the referee's notes are not in the file
    // at all, not merely hidden.
    TEST(AtlasNotes, ThePlayersCopyCarriesOnlyTheNamesAndThePlayersNotes)
    {
        testing::TempDir dir;
        const BakedAtlas atlas = bake(dir, { "--players" });
        ASSERT_EQ(atlas.outcome.exitCode, 0) << atlas.outcome.err;
        // 1,1,1 disappears altogether, because without its tag and its referee's note nothing of
        // it is left to show. 3,2,1 stays, with its tags emptied rather than the key left out.
        EXPECT_EQ(atlas.notes["systems"], Json::parse(R"([
            { "cell": [3, 2, 1], "name": "Kessel's Reach", "tags": [],
              "notes": [ { "text": "A friendly port <at night>", "players": true } ] }])"));
        // The unpacked data is joined to the raw page, as a search of the packed page alone would
        // miss words inside the data. Finding the name first shows that the search does reach the
        // notes.
        const std::string bytes = testing::atlasData(atlas.page) + atlas.page;
        EXPECT_NE(bytes.find("Kessel's Reach"), std::string::npos);
        // "smugglers" stands in a note marked as not for the players, "Ambush" in one that does
        // not say, so both ways of being the referee's are tried.
        for (const char* secret : { "smugglers", "Ambush" })
            EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
    }

    // The notes of a run serve every box's atlas of it: each shows those of
    // its own systems.
    TEST(AtlasNotes, ABoxedAtlasCarriesTheNotesOfItsBox)
    {
        testing::TempDir dir;
        // The box holds 3,2,1 but not 1,1,1, whose x is 1. Notes outside the box are left out
        // without an error, unlike notes on a cell where the run has no star system.
        const BakedAtlas atlas = bake(dir, { "--box", "3-3,1-2,1-1" });
        ASSERT_EQ(atlas.outcome.exitCode, 0) << atlas.outcome.err;
        ASSERT_EQ(atlas.notes["systems"].size(), 1u);
        EXPECT_EQ(atlas.notes["systems"][0]["cell"], Json::parse("[3, 2, 1]"));
    }

    TEST(AtlasNotes, ANotesFileThatCannotBeUsedIsOneLineExitTwoAndNoAtlas)
    {
        testing::TempDir dir;
        const auto withSystem = [](const std::string& system) {
            return R"({"version": 1, "systems": [)" + system + "]}";
        };
        // Each message is the part of the error line that names the fault. In the last case the
        // name alone is 4 * 1024 * 1024 bytes, exactly 4 MiB, so the JSON around it takes the file
        // over the limit.
        const struct {
            const char* fault;
            std::string text;
            std::string message;
        } cases[] = {
            { "not JSON", "{\"version\": 1, \"systems\": [", "it is not JSON" },
            { "no notes file", "[1, 2, 3]", "it is no notes file" },
            { "another version", R"({"version": 2, "systems": []})", "a notes file of version 2" },
            { "a cell out of the sector", withSystem(R"({"cell": [0, 1, 1]})"), "system 1 has no \"cell\"" },
            { "a tag of no kind", withSystem(R"({"cell": [1, 1, 1], "tags": ["haunted"]})"),
              "system 1 at 1,1,1: \"tags\" holds \"haunted\", which is no tag" },
            { "a note without text", withSystem(R"({"cell": [1, 1, 1], "notes": [{"players": true}]})"),
              "a note has no \"text\"" },
            { "a cell twice", withSystem(R"({"cell": [1, 1, 1]}, {"cell": [1, 1, 1]})"), "names 1,1,1 twice" },
            { "an unusual object", withSystem(R"({"cell": [2, 1, 1], "name": "Vortex"})"),
              "names 2,1,1, which holds no star system of the run" },
            { "an empty cell", withSystem(R"({"cell": [9, 9, 9], "name": "Nowhere"})"),
              "names 9,9,9, which holds no star system of the run" },
            { "too large", withSystem(R"({"cell": [1, 1, 1], "name": ")" + std::string(4 * 1024 * 1024, 'a') + "\"}"),
              "it is larger than 4 MiB" },
        };
        for (const auto& bad : cases) {
            SCOPED_TRACE(bad.fault);
            // The space in the name shows that the message quotes the path whole.
            const std::string notes = dir.file("bad notes.json");
            const std::string page = dir.file("atlas.html");
            testing::writeFile(notes, bad.text);
            const ToolOutcome outcome = runTool({ "atlas", handMade, "--notes", notes, "-o", page });
            EXPECT_EQ(outcome.exitCode, 2);
            EXPECT_EQ(outcome.out, "");
            EXPECT_TRUE(outcome.err.starts_with("orvandel-report: --notes \"" + notes + "\"")) << outcome.err;
            EXPECT_NE(outcome.err.find(bad.message), std::string::npos) << outcome.err;
            // The first line break must be the last byte, which makes the error exactly one line.
            // The prefix check above has already ruled out an empty error.
            EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
            EXPECT_FALSE(std::filesystem::exists(page));
        }
    }

    TEST(AtlasNotes, NotesBelongToTheAtlas)
    {
        testing::TempDir dir;
        testing::writeFile(dir.file("notes.json"), notesFile.dump());
        // The notes file is a usable one, so the refusal can only come from the command it is
        // given to.
        const ToolOutcome outcome = runTool({ "worlds", handMade, "--notes", dir.file("notes.json") });
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_NE(outcome.err.find("--notes belongs to the atlas and open commands"), std::string::npos) << outcome.err;
    }

} // namespace
} // namespace orvandel::reader
