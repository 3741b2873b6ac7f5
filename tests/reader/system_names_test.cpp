// The systems' names: kept for a fixture report, unique in a run, made from
// the cells alone (not the date line, not the file's place), the same for a
// box as for the whole run, never holding an unwanted fragment; and
// the worlds named after their systems.
#include "generated_report.h"
#include "report_file_fixtures.h"
#include "tool_run.h"

#include "reader/parse/report_reader.h"
#include "reader/parse/selection.h"
#include "reader/parse/system_names.h"
#include "words/name_parts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace orvandel::reader {
namespace {

    // The names of each run's cells, by their places.
    struct NamesRead final : ReportConsumer {
        // One map per run, in the order the runs are read. Comparing two of these vectors compares
        // places and names together.
        std::vector<std::map<Coordinates, std::string>> runs;
        // Opens the map that the run's cells go into. It has to come before the first cell, since
        // taking the back of an empty vector is undefined.
        void runBegins(const RunHeader&) override { runs.emplace_back(); }
        void cellRead(const Cell& cell) override { runs.back()[cell.at] = cell.name; }
    };

    // Reads the whole report without a selection, so the names of all its runs are collected.
    NamesRead namesOf(const std::string& report)
    {
        NamesRead names;
        MemoryInput input(report);
        EXPECT_FALSE(readReport(input, "report.txt", names));
        return names;
    }

    // At most 10 by 10 by 4, or 400, cells a run. The tests rely on the same seed and settings
    // giving the same cells again.
    std::string generatedSector(std::uint64_t seed, int runs = 1)
    {
        RunSettings settings;
        settings.sectorLength = 10;
        settings.sectorWidth = 10;
        settings.sectorHeight = 4;
        return testing::generatedReport(settings, seed, runs);
    }

    // Takes its own copy of the name to lower its case. The fragments are compared as they stand,
    // so one written with a capital would never match.
    bool holdsUnwanted(std::string name)
    {
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const std::string_view fragment : unwantedNameFragments)
            if (name.find(fragment) != std::string::npos)
                return true;
        return false;
    }

    // Pins exact names, so a change to the naming that alters any of these six fails here.
    TEST(SystemNames, AFixtureReportKeepsItsNames)
    {
        const NamesRead names = namesOf(testing::readerData("jump_routes.txt"));
        ASSERT_EQ(names.runs.size(), 1U);
        std::vector<std::string> inOrder;
        // The map yields cells by x, then y, then z, whatever their order in the report, and the
        // expected list is written in that order.
        for (const auto& [at, name] : names.runs[0])
            inOrder.push_back(cellText(at) + " " + name);
        EXPECT_EQ(inOrder, (std::vector<std::string> { "1,1,1 Ulavevel", "2,1,1 Okozepol", "3,1,1 Ulabesil",
                                                       "3,2,1 Zaria", "5,1,1 Miwen", "5,1,9 Jora" }));
    }

    TEST(SystemNames, UniqueInARunAndMadeFromTheCellsAlone)
    {
        const std::string report = generatedSector(7, 3);
        const NamesRead names = namesOf(report);
        ASSERT_EQ(names.runs.size(), 3U);
        for (const auto& run : names.runs) {
            std::set<std::string> distinct;
            for (const auto& [at, name] : run) {
                EXPECT_FALSE(name.empty());
                EXPECT_TRUE(distinct.insert(name).second) << name << " twice, again at " << cellText(at);
            }
            // Keeps the checks above from passing on a run with few or no cells.
            EXPECT_GT(run.size(), 20U);
        }
        // Another date, as the same seed and settings generated again on
        // another day would write: the same names.
        std::string redated = report;
        // Replaces each date line up to, but not including, its carriage return, so the line
        // ending survives. The next search starts one character further on and so does not find
        // the line just rewritten.
        for (std::size_t at = redated.find("Generated on: "); at != std::string::npos;
             at = redated.find("Generated on: ", at + 1))
            redated.replace(at, redated.find('\r', at) - at, "Generated on: 11/30/2031 4:15:00 AM");
        // Without a changed date the comparison below would prove nothing.
        ASSERT_NE(redated, report);
        EXPECT_EQ(namesOf(redated).runs, names.runs);
        // A cell's name follows the cell, not its place in the report: the
        // first run read alone names its cells as it did among the others.
        EXPECT_EQ(namesOf(generatedSector(7)).runs[0], names.runs[0]);
    }

    TEST(SystemNames, ABoxNamesItsCellsAsTheWholeRunDoes)
    {
        const std::string report = generatedSector(11);
        // Copies the map out of the temporary result, and throws if the report held no run.
        const auto whole = namesOf(report).runs.at(0);
        NamesRead inBox;
        const Box box { { 4, 4, 2 }, { 8, 7, 3 } };
        RunSelection selection({ 1, false }, box, inBox);
        MemoryInput input(report);
        ASSERT_FALSE(readReport(input, "report.txt", selection));
        // An empty box would make the loop below pass without comparing a name.
        ASSERT_FALSE(inBox.runs.at(0).empty());
        for (const auto& [at, name] : inBox.runs[0])
            EXPECT_EQ(name, whole.at(at)) << cellText(at);
    }

    TEST(SystemNames, TheSameNamesWhereverTheReportLies)
    {
        // The folder's name is fixed, so files may be left from a run that stopped early; creating
        // existing folders is no error and the copies overwrite.
        const auto folder = std::filesystem::temp_directory_path() / "orvandel-names-test";
        std::filesystem::create_directories(folder / "elsewhere");
        const auto here = folder / "sector.txt";
        const auto there = folder / "elsewhere" / "copy of sector.txt";
        std::filesystem::copy_file(testing::readerDataPath("jump_routes.txt"), here,
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(here, there, std::filesystem::copy_options::overwrite_existing);
        // Goes through the json command instead of the reader, because only there does the path
        // take part. The export holds one JSON object a line, and lines of other types are
        // skipped.
        const auto exportedNames = [](const std::filesystem::path& path) {
            const ToolOutcome exported = runTool({ "json", path.string() });
            EXPECT_EQ(exported.exitCode, 0) << exported.err;
            std::vector<std::string> names;
            std::istringstream lines(exported.out);
            for (std::string line; std::getline(lines, line);)
                if (const auto object = nlohmann::json::parse(line); object.at("type") == "cell")
                    names.push_back(object.at("name"));
            return names;
        };
        const auto namesHere = exportedNames(here);
        // The six cells of the fixture; two empty lists would otherwise compare equal.
        EXPECT_EQ(namesHere.size(), 6U);
        EXPECT_EQ(exportedNames(there), namesHere);
        std::filesystem::remove_all(folder);
    }

    // Ten thousand runs' worth of cells, forty a run: every name is
    // unique in its run and holds no unwanted fragment.
    TEST(SystemNames, NoUnwantedFragmentInTenThousandRuns)
    {
        std::uint64_t fingerprint = 0x5EC7012;
        for (int run = 0; run < 10000; ++run) {
            // Names need to be unique only within a run, so each run starts with a fresh set.
            RunNames names;
            std::set<std::string> distinct;
            for (int cell = 0; cell < 40; ++cell) {
                const std::string name = names.nameFor(fingerprint);
                // Unsigned arithmetic wraps modulo 2 to the 64th. With an odd increment and a
                // multiplier one more than a multiple of 4, the sequence visits every 64-bit value
                // before repeating, so the 400000 fingerprints all differ.
                fingerprint = fingerprint * 6364136223846793005ULL + 1442695040888963407ULL;
                ASSERT_FALSE(holdsUnwanted(name)) << name;
                ASSERT_TRUE(distinct.insert(name).second) << name;
            }
        }
    }

    // One run takes 60000 names from consecutive fingerprints, far more than the 40 a run above,
    // so a naming scheme that ran short of free names would repeat one here.
    TEST(SystemNames, ACrowdedRunStillFindsFreeNames)
    {
        RunNames names;
        std::set<std::string> distinct;
        for (std::uint64_t cell = 0; cell < 60000; ++cell)
            ASSERT_TRUE(distinct.insert(names.nameFor(cell)).second);
    }

    TEST(SystemNames, WorldsAreNamedAfterTheirSystem)
    {
        Orbit planet;
        planet.planetNumber = 2;
        Orbit moon = planet;
        // 14 is written XIV, so this covers the subtractive form as well as two digits.
        moon.planetNumber = 14;
        moon.habitableMoon = true;
        StarSystem lone;
        // The only star keeps its default number, as a lone star adds no letter to the name.
        lone.stars.resize(1);
        StarSystem pair;
        pair.stars.resize(2);
        // In a system of several stars the number gives the letter, 1 for A and 2 for B, so planet
        // 2 of the second star is "Kethra B II".
        pair.stars[0].number = 1;
        pair.stars[1].number = 2;
        EXPECT_EQ(worldName("Kethra", lone, lone.stars[0], planet), "Kethra II");
        EXPECT_EQ(worldName("Kethra", lone, lone.stars[0], moon), "Kethra XIVa");
        EXPECT_EQ(worldName("Kethra", pair, pair.stars[1], planet), "Kethra B II");
        EXPECT_EQ(worldName("Kethra", pair, pair.stars[0], moon), "Kethra A XIVa");
    }

} // namespace
} // namespace orvandel::reader
