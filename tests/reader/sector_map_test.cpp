// The sector map is well-formed SVG with one mark per system while there is
// room, and turns to density when a sector is crowded.
#include "reader/exports/sector_map.h"
#include "reader/parse/report_reader.h"
#include "reader/parse/selection.h"
#include "report_file_fixtures.h"
#include "xml_check.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orvandel::reader {
namespace {

    // Counts the places where the part begins. The tests use it to turn a mark's class attribute
    // into a number of marks, so zero means the text holds no such mark.
    long occurrences(const std::string& text, const std::string& part)
    {
        long count = 0;
        // The search resumes one character past the last hit, so overlapping matches would count
        // too. The class attributes counted here cannot overlap themselves.
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    // The reader feeds the selection, which passes the chosen run on to the map; no box is given,
    // so the whole run is drawn. A reading error fails the test but does not stop it, and the SVG
    // is still returned.
    std::string mapOf(const std::string& report, RunChoice run)
    {
        SectorMap map;
        RunSelection selection(run, std::nullopt, map);
        MemoryInput input(report);
        const auto error = readReport(input, "report.txt", selection);
        // The message is evaluated only when the expectation fails, which is when there is an
        // error to dereference.
        EXPECT_FALSE(error) << error->message;
        std::ostringstream svg;
        map.writeSvg(svg);
        return svg.str();
    }

    std::string mapOf(const std::string& report, int run) { return mapOf(report, RunChoice { run, false }); }

    // A run whose cells each hold a lone red dwarf: every column of the
    // given extents filled up to `height`.
    std::string crowdedReport(int length, int width, int height)
    {
        // The opening of a run: rule, title, date and blank line, with CR LF line ends like the
        // cells that follow.
        std::string report = "-----\r\nTolvane: Orvandel\r\nGenerated on: 1/2/2026 3:04:05 PM\r\n\r\n";
        for (int x = 1; x <= length; ++x)
            for (int y = 1; y <= width; ++y)
                for (int z = 1; z <= height; ++z)
                    report += "Coordinates: " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z)
                        + "\r\nStar System:\r\n Main-sequence star (Class V). M (Red).\r\n  Stellar Mass: 0.3\r\n"
                          "  Oort Cloud: Normal.\r\n\r\n";
        // The closing rule ends the run after its last cell.
        return report + "-----\r\n";
    }

    TEST(SectorMap, TheHandMadeRunsHaveOneMarkPerSystemAndObject)
    {
        const std::string report = testing::readerData("every_line.txt");
        const std::string first = mapOf(report, 1);
        EXPECT_EQ(testing::xmlFault(first), "");
        // Two systems and four objects make the six occupied cells that the summary test expects
        // of the same run.
        EXPECT_EQ(occurrences(first, "class=\"system\""), 2);
        EXPECT_EQ(occurrences(first, "class=\"object\""), 4);
        EXPECT_EQ(occurrences(first, "class=\"natives\""), 1);
        EXPECT_NE(first.find("Orinoquin, star system at 2,2,3: 1 star, G class primary, intelligent natives"), std::string::npos);
        EXPECT_NE(first.find("Amaquin, star system at 2,1,1: 2 stars, white dwarf primary"), std::string::npos);
        EXPECT_NE(first.find("Misabel, unusual stellar object at 1,1,2"), std::string::npos);

        const std::string second = mapOf(report, 2);
        EXPECT_EQ(testing::xmlFault(second), "");
        EXPECT_EQ(occurrences(second, "class=\"system\""), 1);
        EXPECT_NE(second.find("generated on 12/31/2026"), std::string::npos);
        // The last run is drawn afresh, with nothing left of the runs before.
        EXPECT_EQ(mapOf(report, RunChoice { 0, true }), second);
    }

    TEST(SectorMap, SeveralSystemsInAColumnEachGetTheirMark)
    {
        // 10 by 10 columns of 3 cells give 300 systems, three to a column, and each must keep a
        // mark of its own.
        const std::string svg = mapOf(crowdedReport(10, 10, 3), 1);
        EXPECT_EQ(testing::xmlFault(svg), "");
        EXPECT_EQ(occurrences(svg, "class=\"system\""), 300);
        EXPECT_EQ(occurrences(svg, "class=\"density\""), 0);
    }

    TEST(SectorMap, ACrowdedSectorIsDrawnAsDensityPerColumn)
    {
        // 100 by 100 columns of 2 cells give 20000 systems: too many for single marks, so the
        // 10000 columns get one density mark each while the text still gives the full count.
        const std::string svg = mapOf(crowdedReport(100, 100, 2), 1);
        EXPECT_EQ(testing::xmlFault(svg), "");
        EXPECT_EQ(occurrences(svg, "class=\"system\""), 0);
        EXPECT_EQ(occurrences(svg, "class=\"density\""), 100 * 100);
        EXPECT_NE(svg.find("20000 star systems"), std::string::npos);
    }

    TEST(SectorMap, ARunWithoutOccupiedCellsIsAnEmptyMap)
    {
        const std::string svg
            = mapOf("-----\r\nTolvane: Orvandel\r\nGenerated on: 1/2/2026 3:04:05 PM\r\n\r\n-----\r\n", 1);
        EXPECT_EQ(testing::xmlFault(svg), "");
        EXPECT_EQ(occurrences(svg, "class=\"system\""), 0);
        EXPECT_NE(svg.find("0 star systems"), std::string::npos);
    }

    // The other tests take an empty fault as proof of sound XML, which means nothing if the
    // checker misses faults. After one sound document come an unclosed element, a repeated
    // attribute, an unquoted value, a bare ampersand and a second root.
    TEST(XmlCheck, FindsTheFaultsOfMalformedXml)
    {
        EXPECT_EQ(testing::xmlFault("<svg><g/></svg>"), "");
        EXPECT_NE(testing::xmlFault("<svg><g></svg>"), "");
        EXPECT_NE(testing::xmlFault("<svg a=\"1\" a=\"2\"/>"), "");
        EXPECT_NE(testing::xmlFault("<svg a=1/>"), "");
        EXPECT_NE(testing::xmlFault("<svg>a & b</svg>"), "");
        EXPECT_NE(testing::xmlFault("<svg/><svg/>"), "");
    }

} // namespace
} // namespace orvandel::reader
