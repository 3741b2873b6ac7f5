#pragma once

#include "atlas/data_packing.h"
#include "atlas/referee_notes.h"
#include "reader/exports/json_export.h"
#include "reader/exports/text_sink.h"
#include "reader/exports/world_table.h"
#include "reader/parse/report_model.h"
#include "reader/parse/selection.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orvandel::reader {

struct AtlasSettings {
    Disclosure disclosure = Disclosure::Everything;
    std::string reportName; // shown in the page's title
    std::optional<Box> box;
    // Systems the players' copy shows whole, with all their secrets.
    std::vector<Coordinates> revealed;
    DataPacking packing = nullptr;
    // The referee's notes the page starts with, each of a star system of
    // the run; those of the systems outside the box are left out.
    RefereeNotes notes {};
    // The report's size, when it is known: the run's cells' lines (with
    // their summaries a few hundredths longer than the report) get their
    // room at once instead of being copied each time they outgrow it.
    std::size_t reportBytes = 0;
};

// The texts of an atlas page's two data holders: the data's JSON object and
// the cells' JSON Lines.
struct AtlasTexts {
    std::string data;
    std::string cells;
};

// A sector atlas: one self-contained HTML page for one run of a report, with
// the map, a card per occupied cell, the world search and the print layout.
// The page's HTML, style sheet and script are built into the program; the
// run's cells go into it as the JSON export's cell objects, one a line,
// apart from the rest of its data (the report's words for every kind they
// name, the world table, the maps' layout); both packed as the settings
// ask, or held apart. It keeps the run's cells' lines, as the page holds
// them, while the report is read.
// Each cell object carries the cell's one-line summary ("summary"); the
// cells of the run outside a box, but within the Nearby reach of it, come
// with their places and summaries only ("around").
class SectorAtlas final : public ReportConsumer {
public:
    // How far a card's Nearby list reaches, in parsecs.
    static constexpr double nearbyParsecs = 5;

    explicit SectorAtlas(AtlasSettings settings);

    void runBegins(const RunHeader& header) override;
    void cellRead(const Cell& cell) override;
    void runEnds(const RunEnd& end) override;

    // A cell of the run outside the box, within the Nearby reach of it.
    void cellNearBox(const Cell& cell);

    int runNumber() const { return header_.number; }
    // The first of the systems to reveal that is no star system of the
    // page; none when all are.
    std::optional<Coordinates> revealedMissing() const;

    // The page, its data packed as the settings ask; without a packing, its
    // data holders empty, for the texts that takeTexts gives. `extent` is
    // how far the run's occupied cells reach.
    void writePage(std::ostream& out, const Coordinates& extent) const;
    // The texts of the page's data holders; the cells' lines are handed
    // over, not copied, and the atlas keeps none.
    AtlasTexts takeTexts(const Coordinates& extent);

private:
    // The data holder's JSON object (all but the cells).
    std::string dataJson(const Coordinates& extent) const;
    bool isRevealed(const Coordinates& at) const;
    // The disclosure a cell is shown with: the copy's, or everything for a
    // revealed system.
    Disclosure disclosureOf(const Coordinates& at) const;

    struct NearBox {
        Coordinates at;
        std::string name;
        std::string summary;
    };

    AtlasSettings settings_;
    RunHeader header_;
    TextSink cells_; // JSON Lines, one cell object with its summary per line
    std::unique_ptr<JsonExport> export_;
    std::unique_ptr<JsonExport> revealedExport_; // the revealed systems, whole but for their line numbers
    std::vector<std::size_t> lineCharacters_; // of each cell's booklet line: its name, ": " and summary
    std::vector<NearBox> around_;
    std::vector<Coordinates> revealedFound_;
    WorldTable worlds_; // the world search's table, of the cells the page holds
    std::vector<Coordinates> places_; // of the cells the page holds, for their marks
    std::string refuelling_; // for each of the page's cells, '1' where its system refuels ships, else '0'
    bool complete_ = true; // false for a run that broke off without its closing line
};

} // namespace orvandel::reader
