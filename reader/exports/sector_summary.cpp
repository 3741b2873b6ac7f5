/*
 * Tallies the cells of one run as they arrive and prints the tally as an aligned text table when
 * the run ends. runBegins clears the counters and the list of worlds with natives, cellRead adds
 * one cell at a time and hands each world to countWorld, and runEnds only reads what has gathered.
 * A run must therefore open with runBegins, or its figures would be added to those of the run
 * before. The arrays of counts are indexed through rowIndex with the same word tables that
 * classLine prints from, which keeps names and counts in step.
 */
#include "reader/exports/sector_summary.h"

#include "reader/parse/selection.h"
#include "reader/parse/system_names.h"

#include <array>
#include <iomanip>
#include <numeric>
#include <span>
#include <string_view>

namespace orvandel::reader {

namespace {

    constexpr int labelWidth = 24;
    constexpr int countWidth = 8;

    // Row labels in the order of the counts' arrays.
    // The summary's own labels of the planet types the report names.
    struct BodyLabel {
        PlanetType type;
        std::string_view label;
    };
    // The rows are printed in this order, whatever the order of the enum, because runEnds looks up
    // each count by its type. A type left out here would still count towards "Planets and belts"
    // but would get no row.
    constexpr auto bodyLabels = std::to_array<BodyLabel>({
        { PlanetType::Greenhouse, "greenhouse worlds" },
        { PlanetType::HotRockball, "hot rockballs" },
        { PlanetType::AsteroidBelt, "asteroid belts" },
        { PlanetType::BrownDwarf, "brown dwarfs" },
        { PlanetType::Terrestrial, "terrestrial worlds" },
        { PlanetType::GasGiant, "gas giants" },
        { PlanetType::LargeGasGiant, "large gas giants" },
    });
    // One label per biosphere level, in BiosphereLevel order.
    constexpr auto biosphereLabels = std::to_array<std::string_view>({ "no life", "proto-organisms", "lower plants",
        "higher plants", "lower animals", "higher animals", "near-intelligence", "intelligence" });
    // runEnds walks this table and worldsByBiosphere with one index, so their lengths must agree.
    // Only the length is checked: the order has to be kept by hand.
    static_assert(biosphereLabels.size() == biosphereWords.size());

    long sum(std::span<const long> counts) { return std::accumulate(counts.begin(), counts.end(), 0L); }

    void row(std::ostream& out, int indent, std::string_view label, long count)
    {
        // Indent and label share 24 columns, so counts line up at every depth: indent 4 leaves 20
        // for the label, indent 2 leaves 22. setw pads but never cuts, so a longer label would
        // push its count to the right. It also lasts for one output only, while left and right
        // stay set until changed.
        out << std::string(static_cast<std::size_t>(indent), ' ') << std::left
            << std::setw(labelWidth - indent) << label << std::right << std::setw(countWidth) << count << '\n';
    }

    // One line of classes, by their names, with their counts: "O 0  B 2  A 5 ...".
    template <typename Words>
    void classLine(std::ostream& out, std::string_view label, const Words& classes, std::span<const long> counts)
    {
        out << "    " << std::left << std::setw(labelWidth - 4) << label << std::right;
        // One index serves both sequences unchecked, so counts needs at least as many entries as
        // classes.
        for (std::size_t i = 0; i < classes.size(); ++i)
            out << (i == 0 ? "  " : "   ") << classes[i].name << ' ' << counts[i];
        out << '\n';
    }

} // namespace

void SectorSummary::runBegins(const RunHeader& header)
{
    header_ = header;
    counts_ = Counts {};
    intelligentWorlds_.clear();
}

void SectorSummary::countWorld(const World& world)
{
    ++counts_.worlds;
    if (world.biosphere)
        ++counts_.worldsByBiosphere[rowIndex(biosphereWords, *world.biosphere)];
    if (world.natives) {
        ++counts_.intelligentWorlds;
        ++counts_.starportsByClass[rowIndex(starportClassWords, world.natives->starport)];
    }
}

void SectorSummary::cellRead(const Cell& cell)
{
    const StarSystem* system = cell.system();
    if (!system) {
        ++counts_.unusualObjects;
        return;
    }
    ++counts_.starSystems;
    for (const Star& star : system->stars) {
        ++counts_.stars;
        ++counts_.starsBySpectralClass[rowIndex(spectralClassWords, star.spectralClass)];
        ++counts_.starsByLuminosityClass[rowIndex(luminosityClassWords, star.luminosityClass)];
        counts_.whiteDwarfs += star.whiteDwarf ? 1 : 0;
        for (const Orbit& orbit : star.orbits) {
            ++counts_.bodiesByType[rowIndex(planetTypeWords, orbit.type)];
            // The moon flag counts only where the orbit holds a world, and that world goes on to
            // countWorld, so habitable moons are a part of the "Worlds" total and not an addition
            // to it.
            if (orbit.world) {
                counts_.habitableMoons += orbit.habitableMoon ? 1 : 0;
                countWorld(*orbit.world);
                if (orbit.world->natives)
                    intelligentWorlds_.push_back({ worldName(cell.name, *system, star, orbit), cell.at });
            }
        }
    }
}

void SectorSummary::runEnds(const RunEnd& end)
{
    const Counts& c = counts_;
    out_ << "Run " << header_.number << ", "
         << (header_.generatedAt ? "generated on " + header_.generatedOn : std::string("its header broken off"))
         << " (lines " << header_.firstLine << " to " << end.closingLine << ")\n";
    if (!end.complete)
        out_ << "  Incomplete: the run breaks off without its closing line; counted as far as it goes\n";
    row(out_, 2, "Occupied cells", c.starSystems + c.unusualObjects);
    row(out_, 4, "star systems", c.starSystems);
    row(out_, 4, "unusual objects", c.unusualObjects);
    row(out_, 2, "Stars", c.stars);
    classLine(out_, "spectral class", spectralClassWords, c.starsBySpectralClass);
    classLine(out_, "luminosity class", luminosityClassWords, c.starsByLuminosityClass);
    row(out_, 4, "white dwarfs", c.whiteDwarfs);
    row(out_, 2, "Planets and belts", sum(c.bodiesByType));
    for (const BodyLabel& body : bodyLabels)
        row(out_, 4, body.label, c.bodiesByType[rowIndex(planetTypeWords, body.type)]);
    row(out_, 2, "Worlds", c.worlds);
    row(out_, 4, "habitable moons", c.habitableMoons);
    // Skips level 0, "no life". With counts 5, 0, 2, 0, 0, 1, 0, 1 the sum is 4. A world whose
    // biosphere is not given is in no level, so it appears under "Worlds" alone.
    const long withLife = sum(std::span(c.worldsByBiosphere).subspan(1));
    row(out_, 2, "Worlds with life", withLife);
    for (std::size_t level = 1; level < biosphereLabels.size(); ++level)
        row(out_, 4, biosphereLabels[level], c.worldsByBiosphere[level]);
    row(out_, 2, "Intelligent worlds", c.intelligentWorlds);
    classLine(out_, "starport classes", starportClassWords, c.starportsByClass);
    for (const NamedWorld& world : intelligentWorlds_)
        out_ << "    " << std::left << std::setw(labelWidth - 4) << world.name << std::right << "  " << cellText(world.at)
             << '\n';
    out_ << '\n';
}

} // namespace orvandel::reader
