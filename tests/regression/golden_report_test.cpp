// A seed names one sector for good: the committed report of a fixed seed and
// settings must come out again byte for byte (the date line aside). When a
// change alters it on purpose, regenerate the file with
//   orvandel-cli -x 8 -y 8 -z 8 -r cluster -f 3 -t 9 --seed 27 -o <file>
// and say so in the commit.
#include "core/report_writer.h"
#include "run/run_sequence.h"
#include "support/memory_sink.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace orvandel {
namespace {

// The report with the time of its "Generated on: " line left out.
std::string withoutDate(std::string report)
{
    const std::string label = "Generated on: ";
    const std::size_t start = report.find(label);
    if (start != std::string::npos)
        report.erase(start + label.size(), report.find("\r\n", start) - start - label.size());
    return report;
}

TEST(GoldenReport, ASeedReproducesItsSector)
{
    const std::string expected
        = testing::readFile(ORVANDEL_REGRESSION_DATA "/cluster-8x8x8-f3-t9-seed27.txt");
    ASSERT_FALSE(expected.empty());

    RunRequest request;
    request.lengthText = request.widthText = request.heightText = "8";
    request.regionType = RegionType::GlobularCluster;
    request.habitableFrequency = 3;
    request.techLevelText = "9";
    const RunSettings settings = std::get<RunSettings>(prepareRun(request));

    testing::MemorySink sink;
    ReportWriter writer(sink);
    Dice dice(27);
    writeRun(settings, dice, LocalDateTime {}, writer);
    ASSERT_TRUE(writer.flush());

    const std::string actual = withoutDate(sink.text);
    const std::string wanted = withoutDate(expected);
    if (actual != wanted) {
        std::size_t line = 1;
        std::size_t at = 0;
        while (at < actual.size() && at < wanted.size() && actual[at] == wanted[at])
            line += actual[at++] == '\n';
        FAIL() << "the report differs from line " << line << " of the committed one";
    }
}

} // namespace
} // namespace orvandel
