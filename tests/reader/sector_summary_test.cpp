// The summary counts what the hand-made report holds.
#include "reader/exports/sector_summary.h"
#include "reader/parse/report_reader.h"
#include "reader/tool/file_input.h"
#include "report_file_fixtures.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orvandel::reader {
namespace {

    TEST(SectorSummary, CountsEachRunOfTheHandMadeReport)
    {
        std::ostringstream out;
        SectorSummary summary(out);
        // Binary mode keeps the CR LF line ends as they are in the file on every platform.
        std::FILE* file = std::fopen(testing::readerDataPath("every_line.txt").c_str(), "rb");
        // An assertion, not an expectation: the test must stop before a null file reaches the
        // input.
        ASSERT_NE(file, nullptr);
        FileInput input(file);
        const auto error = readReport(input, "every_line.txt", summary);
        // The test opened the file, so it closes it once reading is over.
        std::fclose(file);
        EXPECT_FALSE(error) << error->message;

        // The counts of the last run, the M subdwarf with its one world.
        const SectorSummary::Counts& last = summary.counts();
        // The first run holds two systems, so a count of 1 here also shows that counts start again
        // with each run instead of adding up to 3.
        EXPECT_EQ(last.starSystems, 1);
        EXPECT_EQ(last.starsByLuminosityClass[6], 1);
        EXPECT_EQ(last.starportsByClass[static_cast<std::size_t>(StarportClass::I)], 1);

        // The report's two runs: the first closes with the second "-----"
        // line, the second opens on the next and closes with the last line.
        const auto lines = testing::reportLines(testing::readerData("every_line.txt"));
        const long firstRunClosing = testing::lineEqualTo(lines, "-----", 1);
        const std::string firstRun
            = "Run 1, generated on 3/5/2002 9:07:44 PM (lines 1 to " + std::to_string(firstRunClosing) + ")\n";
        const std::string secondRun = "Run 2, generated on 12/31/2026 (lines " + std::to_string(firstRunClosing + 1)
            + " to " + std::to_string(lines.size()) + ")";
        const std::string text = out.str();
        // The second run's heading marks where the first run's text ends. Cutting there keeps a
        // row of the second run from satisfying an expectation about the first.
        const std::size_t secondRunAt = text.find(secondRun);
        ASSERT_NE(secondRunAt, std::string::npos) << text;
        const std::string first = text.substr(0, secondRunAt);
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the text begins with the heading.
        EXPECT_EQ(first.rfind(firstRun, 0), 0u) << first;
        // Each row is looked for by itself, padding included, so the order of the rows is not
        // checked. The last entry joins three lines, so the two intelligent worlds must follow the
        // starport row directly; its counts, one IV and one in the last column, add up to those
        // two.
        for (const char* row : {
                 "  Occupied cells               6\n",
                 "    unusual objects            4\n",
                 "  Stars                        3\n",
                 "    spectral class        O 0   B 0   A 0   F 0   G 2   K 1   M 0\n",
                 "    white dwarfs               1\n",
                 "  Planets and belts           10\n",
                 "    gas giants                 2\n",
                 "  Worlds                       4\n",
                 "    habitable moons            1\n",
                 "  Worlds with life             3\n",
                 "    lower plants               1\n",
                 "  Intelligent worlds           2\n",
                 "    starport classes      V 0   IV 1   III 0   II 0   I 0   0 1\n"
                 "    Orinoquin II          2,2,3\n"
                 "    Orinoquin IIIa        2,2,3\n",
             })
            EXPECT_NE(first.find(row), std::string::npos) << row;
    }

} // namespace
} // namespace orvandel::reader
