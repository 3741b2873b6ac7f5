// The JSON export of generated reports, parsed back by an independent JSON
// reader and compared with the model the report reader built.
#include "generated_report.h"
#include "reader/exports/json_export.h"
#include "reader/parse/report_reader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <vector>

namespace orvandel::reader {
namespace {

    using Json = nlohmann::json;

    // One Dice object serves all runs of the report, so a second run goes on from the first one's
    // rolls instead of starting from the seed again.
    std::string generate(RegionType region, std::uint64_t seed, int runs)
    {
        return testing::generatedReport(testing::cubeSettings(region, 12), seed, runs);
    }

    // Hands the report to the export and keeps what the reader read.
    struct ExportAndModel final : ReportConsumer {
        // Declared before json, because members are initialised in order of declaration and json
        // is built on this stream.
        std::ostringstream exported;
        JsonExport json { exported };
        std::vector<RunHeader> headers;
        // The cells of all runs in one list, in reading order. Nothing here marks where a run
        // ends; the test works that out from the run lines.
        std::vector<Cell> cells;

        void runBegins(const RunHeader& header) override
        {
            // The export gets the header as the reader passes it, and a copy is kept for the
            // comparison once reading is over.
            json.runBegins(header);
            headers.push_back(header);
        }
        void cellRead(const Cell& cell) override
        {
            json.cellRead(cell);
            cells.push_back(cell);
        }
        // Only passed on. The test expects no line of its own for a run's end: a line whose type
        // is neither run nor cell fails.
        void runEnds(const RunEnd& end) override { json.runEnds(end); }
    };

    // Doubles are compared exactly, so an export that rounded a number would fail here. A missing
    // key makes at() throw, which fails the test too.
    void expectWorld(const Json& json, const World& world)
    {
        EXPECT_EQ(json.at("diameterMiles").get<int>(), world.diameterMiles);
        EXPECT_EQ(json.at("density").get<double>(), world.density);
        EXPECT_EQ(json.at("gravity").get<double>(), world.gravity);
        EXPECT_EQ(json.at("axialTilt").get<int>(), world.axialTilt);
        EXPECT_EQ(json.at("dayHours").get<double>(), world.dayHours);
        EXPECT_EQ(json.at("yearLength").get<double>(), world.yearLength);
        EXPECT_EQ(json.at("localDays").get<double>(), world.localDays);
        EXPECT_TRUE(json.at("atmosphere").at("pressure").is_string());
        // A world without natives has to leave the key out; a null would still count as contained.
        EXPECT_EQ(json.contains("natives"), world.natives.has_value());
        if (world.natives) {
            const Json& natives = json.at("natives");
            EXPECT_EQ(natives.at("races").size(), world.natives->races.size());
            // The export writes the tech level as a plain number, where the model has an object
            // with a level in it.
            EXPECT_EQ(natives.at("techLevel").get<int>(), world.natives->techLevel.level);
            EXPECT_EQ(natives.at("installations").size(), world.natives->installations.size());
        }
        EXPECT_TRUE(json.at("resources").is_object());
    }

    void expectStarSystem(const Json& json, const StarSystem& system)
    {
        const Json& stars = json.at("stars");
        // The sizes must agree before the loop indexes both lists. A failed ASSERT leaves only
        // this function, and the caller goes on with the next line.
        ASSERT_EQ(stars.size(), system.stars.size());
        for (std::size_t s = 0; s < stars.size(); ++s) {
            const Star& star = system.stars[s];
            // Stars are numbered from 1 in the export, so the star at index 0 has number 1.
            EXPECT_EQ(stars[s].at("number").get<int>(), static_cast<int>(s) + 1);
            EXPECT_EQ(stars[s].at("stellarMass").get<double>(), star.stellarMass);
            EXPECT_EQ(stars[s].at("whiteDwarf").get<bool>(), star.whiteDwarf);
            const Json& orbits = stars[s].at("orbits");
            ASSERT_EQ(orbits.size(), star.orbits.size());
            for (std::size_t o = 0; o < orbits.size(); ++o) {
                const Orbit& orbit = star.orbits[o];
                EXPECT_EQ(orbits[o].at("distanceAu").get<double>(), orbit.distanceAu);
                // A missing planetNumber reads as 0, so an orbit with number 0 may leave the key
                // out, while a planet 3 without the key fails as 0 against 3.
                EXPECT_EQ(orbits[o].value("planetNumber", 0), orbit.planetNumber);
                EXPECT_TRUE(orbits[o].at("type").is_string());
                if (orbit.world)
                    expectWorld(orbits[o].at(orbit.habitableMoon ? "habitableMoon" : "world"), *orbit.world);
            }
        }
        EXPECT_EQ(json.contains("phenomenon"), system.phenomenon.has_value());
    }

    TEST(JsonExport, EveryLineParsesToTheRunsAndCellsTheReaderRead)
    {
        struct Case {
            RegionType region;
            std::uint64_t seed;
            int runs;
        };
        // The case with two runs shows that run numbers advance and that cells after the second
        // header belong to run 2.
        for (const Case& c : { Case { RegionType::GalacticCore, 1, 1 }, Case { RegionType::SpiralArm, 7, 2 },
                               Case { RegionType::GlobularCluster, 3, 1 } }) {
            const std::string report = generate(c.region, c.seed, c.runs);
            ExportAndModel consumer;
            MemoryInput input(report);
            const auto error = readReport(input, "generated", consumer);
            // The message is streamed only when the check fails, so error is dereferenced only
            // when there is one.
            EXPECT_FALSE(error) << error->message;
            ASSERT_EQ(consumer.headers.size(), static_cast<std::size_t>(c.runs));
            // Without this, a report with no cells would pass with nothing compared, as both
            // counts at the end would be 0.
            ASSERT_FALSE(consumer.cells.empty());

            // The consumer still exists here, so the export must have written everything by the
            // time readReport returns and can't leave lines to its destructor.
            std::istringstream lines(consumer.exported.str());
            std::string line;
            std::size_t run = 0;
            std::size_t cell = 0;
            while (std::getline(lines, line)) {
                SCOPED_TRACE("seed " + std::to_string(c.seed) + ": " + line.substr(0, 80));
                // parse throws on anything after the first value, so a line has to hold exactly
                // one whole JSON value.
                const Json object = Json::parse(line);
                ASSERT_TRUE(object.is_object());
                if (object.at("type") == "run") {
                    ASSERT_LT(run, consumer.headers.size());
                    // After the increment, run is the number of the current run counted from 1.
                    // Cell lines are checked against it: 1 after the first header, 2 after the
                    // second.
                    const RunHeader& header = consumer.headers[run++];
                    EXPECT_EQ(object.at("run").get<int>(), header.number);
                    EXPECT_EQ(object.at("line").get<long>(), header.firstLine);
                    EXPECT_EQ(object.at("program").get<std::string>(), header.program);
                    EXPECT_EQ(object.at("generatedOn").get<std::string>(), header.generatedOn);
                    // The fixed time generatedReport gives each run, with the minute 5 padded to
                    // 05.
                    EXPECT_EQ(object.at("generatedAt").get<std::string>(), "2026-12-16T21:05:00");
                    continue;
                }
                ASSERT_EQ(object.at("type"), "cell");
                ASSERT_LT(cell, consumer.cells.size());
                // cell isn't reset at a new run, because the model's list runs through the whole
                // report.
                const Cell& expected = consumer.cells[cell++];
                EXPECT_EQ(object.at("run").get<std::size_t>(), run);
                EXPECT_EQ(object.at("line").get<long>(), expected.firstLine);
                EXPECT_EQ(object.at("x").get<int>(), expected.at.x);
                EXPECT_EQ(object.at("y").get<int>(), expected.at.y);
                EXPECT_EQ(object.at("z").get<int>(), expected.at.z);
                // A null system() means the cell holds an unusual object, and the else branch
                // counts on that when it dereferences.
                if (const StarSystem* system = expected.system()) {
                    ASSERT_FALSE(object.contains("unusualObject"));
                    expectStarSystem(object.at("starSystem"), *system);
                } else {
                    const UnusualObject& unusual = *expected.unusualObject();
                    const Json& json = object.at("unusualObject");
                    EXPECT_EQ(json.at("veryUnusual").get<bool>(), unusual.veryUnusual);
                    if (unusual.diameterParsecs) {
                        EXPECT_EQ(json.at("diameterParsecs").get<double>(), *unusual.diameterParsecs);
                    }
                }
            }
            // The checks in the loop catch lines too many; these two catch lines too few.
            EXPECT_EQ(run, consumer.headers.size());
            EXPECT_EQ(cell, consumer.cells.size());
        }
    }

} // namespace
} // namespace orvandel::reader
