#pragma once

#include "atlas/atlas_page.h"
#include "reader/parse/refusal.h"
#include "reader/parse/report_input.h"
#include "reader/parse/selection.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvandel::reader {

// What an atlas shows: whose copy, of which run, which cells.
struct AtlasOptions {
    Disclosure disclosure = Disclosure::Everything;
    RunChoice run;
    std::optional<Box> box;
    // Systems the players' copy shows whole, with all their secrets.
    std::vector<Coordinates> revealed;
    // How the page holds its data: packed for a file; without a packing,
    // held apart from the page (the web edition hands it to the page's
    // window).
    DataPacking packing = nullptr;
    // The referee's notes the page starts with; each must name a star
    // system of the run (a boxed atlas shows those in its box).
    RefereeNotes notes {};
    // The report's size, when it is known (see AtlasSettings).
    std::size_t reportBytes = 0;
};

// Reads a report's runs into the consumer: nothing when the report was
// read, or why it could not be.
using ReportReading = std::function<std::optional<Refusal>(ReportConsumer&)>;

// The atlas of the chosen run, read and checked: ready to be written.
class ReadyAtlas {
public:
    ReadyAtlas(std::unique_ptr<SectorAtlas> atlas, const Coordinates& extent);

    int runNumber() const { return atlas_->runNumber(); }
    void writePage(std::ostream& page) const;
    // The texts of the page's data holders, taken from the atlas.
    AtlasTexts takeTexts();

private:
    std::unique_ptr<SectorAtlas> atlas_;
    Coordinates extent_; // how far the run's occupied cells reach
};

// Reads the report and makes the chosen run's atlas, titled `reportName`;
// the refusal when the report cannot be read, holds no such run, or the
// atlas cannot be made as asked (a box outside the sector, a revealed cell
// or a cell of the notes without a star system in the run).
std::variant<ReadyAtlas, Refusal> readAtlas(const ReportReading& reading, const std::string& reportName,
                                            const AtlasOptions& options);

// An atlas as the web edition makes it: the page with its data holders
// empty, and their texts beside it.
struct HeldAtlas {
    std::string page;
    AtlasTexts texts;
};

// The atlas of a report held in memory, which `fileName` names in the
// page's title and in the message of a report that cannot be read, with
// its data held apart (the options' packing is not used); or the refusal.
// The last run is read without the runs before it (see readLastRun), which
// are only counted.
std::variant<HeldAtlas, Refusal> makeHeldAtlas(std::string_view report, const std::string& fileName,
                                               const AtlasOptions& options);
// The same of a report read from `input`, every run of it.
std::variant<HeldAtlas, Refusal> makeHeldAtlas(ReportInput& input, const std::string& fileName,
                                               const AtlasOptions& options);

} // namespace orvandel::reader
