// Reports the generator writes are read back with every line in the model.
#include "generated_report.h"
#include "reader/model_lines.h"
#include "reader/parse/report_reader.h"
#include "report_file_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvandel::reader {
namespace {

    // Adds up how many lines of the file the model accounts for, cell by cell and run by run, so
    // that the total can be held against the lines in the text itself.
    struct LineCount final : ReportConsumer {
        long modelLines = 0;
        long cells = 0;
        long runs = 0;
        void cellRead(const Cell& cell) override
        {
            modelLines += linesOf(cell);
            ++cells;
        }
        void runEnds(const RunEnd&) override
        {
            // The lines that belong to a run rather than to a cell are added once when it ends, so
            // a report of two runs counts them twice.
            modelLines += linesPerRunFrame;
            ++runs;
        }
    };

    struct Generated {
        // Names the case in failure messages and also serves as the source name handed to
        // readReport.
        const char* what;
        RegionType region;
        int habitableFrequency;
        bool scienceFantasy;
        std::uint64_t seed;
        int runs;
    };

    std::string generate(const Generated& request)
    {
        RunSettings settings;
        // Twenty cells each way give a sector of 8000. Settings not assigned here keep the values
        // of a default RunSettings.
        settings.sectorLength = 20;
        settings.sectorWidth = 20;
        settings.sectorHeight = 20;
        settings.regionType = request.region;
        settings.habitableFrequency = request.habitableFrequency;
        settings.includeScienceFantasy = request.scienceFantasy;
        return testing::generatedReport(settings, request.seed, request.runs);
    }

    TEST(RoundTrip, EveryLineOfAGeneratedReportOfEveryRegionLandsInTheModel)
    {
        // Every region with science fantasy allowed and not.
        const Generated cases[] = {
            { "spiral arm, common habitable worlds", RegionType::SpiralArm, 3, true, 1, 1 },
            { "spiral arm without science fantasy", RegionType::SpiralArm, 3, false, 4, 1 },
            { "galactic core", RegionType::GalacticCore, 2, true, 5, 1 },
            { "galactic core without science fantasy", RegionType::GalacticCore, 0, false, 2, 1 },
            { "globular cluster, rare habitable worlds, two runs", RegionType::GlobularCluster, -3, true, 3, 2 },
            { "globular cluster without science fantasy", RegionType::GlobularCluster, 1, false, 6, 1 },
        };
        for (const Generated& request : cases) {
            const std::string report = generate(request);
            // Counts line ends, so "\r\n" is one line, and a last line without its '\n' would not
            // be counted.
            const long fileLines = static_cast<long>(std::count(report.begin(), report.end(), '\n'));
            LineCount count;
            MemoryInput input(report);
            const auto error = readReport(input, request.what, count);
            // The message is streamed only when the expectation fails, which is when an error
            // exists, so an empty error is not dereferenced.
            EXPECT_FALSE(error) << error->message;
            EXPECT_EQ(count.runs, request.runs) << request.what;
            // Keeps the comparison below from passing on a report without any cells.
            EXPECT_GT(count.cells, 0) << request.what;
            // Catches lines dropped without an error: if the reader skipped one line of 5000, the
            // model would account for 4999.
            EXPECT_EQ(count.modelLines, fileLines) << request.what;
        }
    }

} // namespace
} // namespace orvandel::reader
