// A report reads the same from a file, from bytes in memory, and from an
// input that hands its bytes over a few at a time; an input that fails
// stops the reading at the line it was reading.
#include "reader/exports/json_export.h"
#include "reader/parse/report_reader.h"
#include "reader/tool/file_input.h"
#include "report_file_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

namespace orvandel::reader {
namespace {

    // Bytes in memory, at most `step` of them per read: lines and line ends
    // come split across reads.
    class Trickle final : public ReportInput {
    public:
        Trickle(std::string_view bytes, std::size_t step)
            : bytes_(bytes)
            , step_(step)
        {
        }
        InputRead read(char* into, std::size_t size) override { return bytes_.read(into, std::min(size, step_)); }

    private:
        MemoryInput bytes_;
        std::size_t step_;
    };

    // What reading gave: the JSON export, and the error message when the
    // report could not be read whole.
    struct Reading {
        std::string json;
        std::string error;
    };

    Reading readThrough(ReportInput& input)
    {
        std::ostringstream out;
        JsonExport json(out);
        const auto error = readReport(input, "report.txt", json);
        return { out.str(), error ? error->message : "" };
    }

    TEST(ReportInput, AReportReadsTheSameFromAFileAndFromMemory)
    {
        const std::string whole = testing::readerData("every_line.txt");
        std::string bareLineFeeds = whole;
        bareLineFeeds.erase(std::remove(bareLineFeeds.begin(), bareLineFeeds.end(), '\r'), bareLineFeeds.end());
        const struct {
            const char* what;
            std::string report;
            bool readable;
        } reports[] = {
            { "the hand-made report", whole, true },
            { "its lines ending in a bare line feed", bareLineFeeds, true },
            { "a run cut short inside a line", whole.substr(0, whole.size() / 2), true },
            { "no report", "Dear diary,\r\n", false },
            { "an empty file", "", false },
        };
        testing::TempDir dir;
        for (const auto& report : reports) {
            SCOPED_TRACE(report.what);
            testing::writeFile(dir.file("report.txt"), report.report);
            std::FILE* file = std::fopen(dir.file("report.txt").c_str(), "rb");
            ASSERT_NE(file, nullptr);
            FileInput fromFile(file);
            const Reading expected = readThrough(fromFile);
            std::fclose(file);
            EXPECT_EQ(expected.error.empty(), report.readable) << expected.error;

            MemoryInput fromMemory(report.report);
            Trickle fewBytesAtATime(report.report, 3);
            ReportInput* const inputs[] = { &fromMemory, &fewBytesAtATime };
            for (ReportInput* input : inputs) {
                const Reading read = readThrough(*input);
                EXPECT_EQ(read.json, expected.json);
                EXPECT_EQ(read.error, expected.error);
            }
        }
    }

    // An input that hands over `good` bytes and then fails.
    class Failing final : public ReportInput {
    public:
        explicit Failing(std::string_view good)
            : good_(good)
        {
        }
        InputRead read(char* into, std::size_t size) override
        {
            const InputRead read = good_.read(into, size);
            if (read.size == 0)
                return { 0, "the disk went away" };
            return read;
        }

    private:
        MemoryInput good_;
    };

    TEST(ReportInput, AnInputThatFailsEndsTheReadingAtTheLineAfterTheLastWholeOne)
    {
        const std::string whole = testing::readerData("every_line.txt");
        const std::size_t fifthLineEnd = [&] {
            std::size_t at = 0;
            for (int line = 0; line < 5; ++line)
                at = whole.find('\n', at) + 1;
            return at;
        }();
        for (const std::size_t good : { fifthLineEnd, fifthLineEnd + 4 }) {
            Failing input(std::string_view(whole).substr(0, good));
            const Reading read = readThrough(input);
            EXPECT_EQ(read.error, "report.txt:6: the disk went away") << good;
        }
    }

} // namespace
} // namespace orvandel::reader
