#pragma once

#include "reader/parse/report_model.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace orvandel::reader {

// A short table per run of what its sector holds: occupied cells, systems,
// stars by class, planets by type, worlds, life, natives, starports, and
// the intelligent worlds by name and cell. Each run's table is written when
// the run ends.
class SectorSummary final : public ReportConsumer {
public:
    explicit SectorSummary(std::ostream& out) : out_(out) { }

    void runBegins(const RunHeader& header) override;
    void cellRead(const Cell& cell) override;
    void runEnds(const RunEnd& end) override;

    // What one run holds.
    struct Counts {
        long starSystems = 0;
        long unusualObjects = 0;
        long stars = 0;
        std::array<long, spectralClassWords.size()> starsBySpectralClass {};     // O .. M
        std::array<long, luminosityClassWords.size()> starsByLuminosityClass {}; // Ia .. VI
        long whiteDwarfs = 0;
        std::array<long, planetTypeWords.size()> bodiesByType {}; // PlanetType order
        long worlds = 0;
        long habitableMoons = 0;
        std::array<long, biosphereWords.size()> worldsByBiosphere {}; // BiosphereLevel order
        long intelligentWorlds = 0;
        std::array<long, starportClassWords.size()> starportsByClass {}; // StarportClass order
    };

    const Counts& counts() const { return counts_; }

private:
    void countWorld(const World& world);

    // A world with natives: its name and its cell.
    struct NamedWorld {
        std::string name;
        Coordinates at;
    };

    std::ostream& out_;
    RunHeader header_;
    Counts counts_;
    std::vector<NamedWorld> intelligentWorlds_;
};

} // namespace orvandel::reader
