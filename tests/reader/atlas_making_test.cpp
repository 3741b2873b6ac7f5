// The atlas made from a report in memory, as the web page makes it: the
// same page as orvandel-report's (packed as the tool packs it, or holding
// the same data as JSON text), and every refusal as a value, with its exit
// status and message, and no page.
#include "atlas/atlas_making.h"
#include "atlas/gzip_packing.h"
#include "report_file_fixtures.h"
#include "support/atlas_page_data.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace orvandel::reader {
namespace {

    const std::string everyLine = testing::readerDataPath("every_line.txt");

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
            for (const DataPacking packing : { DataPacking { gzipBase64 }, DataPacking { nullptr } }) {
                MemoryInput input(report);
                std::ostringstream page;
                AtlasOptions options;
                options.disclosure = copy.disclosure;
                options.run.last = true;
                options.packing = packing;
                EXPECT_FALSE(makeAtlas(input, "every_line.txt", options, page));
                if (packing)
                    EXPECT_EQ(page.str(), tool.out);
                else
                    EXPECT_EQ(testing::atlasData(page.str()), testing::atlasData(tool.out));
            }
        }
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
            MemoryInput input(refused.report);
            std::ostringstream page;
            const auto refusal = makeAtlas(input, "diary.txt", refused.options, page);
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->status, refused.status);
            EXPECT_EQ(refusal->message, refused.message);
            EXPECT_EQ(page.str(), "");
        }
    }

} // namespace
} // namespace orvandel::reader
