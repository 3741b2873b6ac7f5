// The atlas made from a report in memory: the same page as
// orvandel-report's, packed as the tool packs it, or, as the web page makes
// it, the same page around the same data held apart; and every refusal as
// a value, with its exit status and message, and no page.
#include "atlas/atlas_making.h"
#include "atlas/gzip_packing.h"
#include "reader/parse/report_reader.h"
#include "report_file_fixtures.h"
#include "support/atlas_page_data.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace orvandel::reader {
namespace {

    const std::string everyLine = testing::readerDataPath("every_line.txt");

    // The page with its data holders' texts put into them, as a page that
    // holds its data unpacked.
    std::string withTexts(std::string page, const AtlasTexts& texts)
    {
        for (const auto& [id, text] : { std::pair { "atlas-data", &texts.data }, std::pair { "atlas-cells", &texts.cells } }) {
            const std::size_t holder = page.find("id=\"" + std::string(id) + "\"");
            page.insert(page.find('>', holder) + 1, *text);
        }
        return page;
    }

    // The page with its holders emptied and their packing left out.
    std::string pageAroundData(std::string page)
    {
        for (const char* id : { "atlas-data", "atlas-cells" }) {
            const std::size_t holder = page.find("id=\"" + std::string(id) + "\"");
            const std::size_t packing = page.find("data-packing=\"", holder) + 14;
            page.erase(packing, page.find('"', packing) - packing);
            const std::size_t start = page.find('>', holder) + 1;
            page.erase(start, page.find("</script>", start) - start);
        }
        return page;
    }

    TEST(AtlasMaking, ThePageIsTheOneTheToolWrites)
    {
        const std::string report = testing::readerData("every_line.txt");
        const struct {
            Disclosure disclosure;
            std::vector<std::string> arguments;
        } copies[] = {
            { Disclosure::Everything, { "atlas", everyLine, "--run", "last" } },
            { Disclosure::PlayersCopy, { "atlas", everyLine, "--run", "last", "--players" } },
        };
        for (const auto& copy : copies) {
            const ToolOutcome tool = runTool(copy.arguments);
            ASSERT_EQ(tool.exitCode, 0) << tool.err;
            AtlasOptions options;
            options.disclosure = copy.disclosure;
            options.run.last = true;

            options.packing = gzipBase64;
            const ReportReading reading = [&report](ReportConsumer& consumer) -> std::optional<Refusal> {
                MemoryInput input(report);
                EXPECT_FALSE(readReport(input, "every_line.txt", consumer));
                return std::nullopt;
            };
            auto packed = readAtlas(reading, "every_line.txt", options);
            ASSERT_TRUE(std::holds_alternative<ReadyAtlas>(packed));
            std::ostringstream page;
            std::get<ReadyAtlas>(packed).writePage(page);
            EXPECT_EQ(page.str(), tool.out);

            const auto held = makeHeldAtlas(report, "every_line.txt", options);
            ASSERT_TRUE(std::holds_alternative<HeldAtlas>(held));
            const HeldAtlas& atlas = std::get<HeldAtlas>(held);
            EXPECT_EQ(testing::atlasPart(atlas.page, "atlas-data"), "");
            EXPECT_EQ(testing::atlasPart(atlas.page, "atlas-cells"), "");
            EXPECT_EQ(pageAroundData(atlas.page), pageAroundData(tool.out));
            EXPECT_EQ(testing::atlasData(withTexts(atlas.page, atlas.texts)), testing::atlasData(tool.out));
        }
    }

    // The web edition reads the last run alone: a line of an earlier run
    // that the reader does not know keeps no atlas of the last run from
    // being made, numbered as the whole report numbers it.
    TEST(AtlasMaking, TheHeldAtlasReadsTheLastRunAlone)
    {
        std::vector<std::string> lines = testing::reportLines(testing::readerData("every_line.txt"));
        lines[static_cast<std::size_t>(testing::lineStarting(lines, "Coordinates: 1,2,1") - 1)] = "Coordinates: nowhere";
        const ToolOutcome tool = runTool({ "atlas", everyLine, "--run", "last" });
        ASSERT_EQ(tool.exitCode, 0) << tool.err;
        AtlasOptions options;
        options.run.last = true;
        const auto held = makeHeldAtlas(testing::joinedReport(lines), "every_line.txt", options);
        ASSERT_TRUE(std::holds_alternative<HeldAtlas>(held));
        const HeldAtlas& atlas = std::get<HeldAtlas>(held);
        EXPECT_EQ(testing::atlasData(withTexts(atlas.page, atlas.texts)), testing::atlasData(tool.out));
        EXPECT_NE(atlas.texts.data.find("\"run\":2"), std::string::npos);
    }

    TEST(AtlasMaking, RefusalsComeBackAsValuesWithoutThePage)
    {
        const std::string handMade = testing::readerData("every_line.txt");
        const auto options = [](RunChoice run, std::optional<Box> box, std::vector<Coordinates> revealed = {}) {
            return AtlasOptions { revealed.empty() ? Disclosure::Everything : Disclosure::PlayersCopy, run, box,
                                  revealed };
        };
        const RunChoice last { 0, true };
        const struct {
            const char* what;
            const std::string& report;
            AtlasOptions options;
            int status;
            std::string message;
        } cases[] = {
            { "not a report", "Dear diary,\r\n", options(last, {}), 1,
              "diary.txt:1: expected the line \"-----\" that begins a run, found \"Dear diary,\"" },
            { "no such run", handMade, options({ 9, false }, {}), 2, "the report holds no run 9 (it holds 2)" },
            { "a box outside the sector", handMade, options(last, Box { { 9, 9, 9 }, { 10, 10, 10 } }), 2,
              "the box 9-10,9-10,9-10 lies outside the sector, whose cells reach 3,1,1" },
            { "a revealed cell without a star system", handMade, options(last, {}, { { 5, 5, 5 } }), 2,
              "--reveal names 5,5,5, which holds no star system of the atlas" },
        };
        for (const auto& refused : cases) {
            SCOPED_TRACE(refused.what);
            const auto made = makeHeldAtlas(refused.report, "diary.txt", refused.options);
            ASSERT_TRUE(std::holds_alternative<Refusal>(made));
            const Refusal& refusal = std::get<Refusal>(made);
            EXPECT_EQ(refusal.status, refused.status);
            EXPECT_EQ(refusal.message, refused.message);
        }
    }

} // namespace
} // namespace orvandel::reader
