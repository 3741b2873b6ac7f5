#pragma once

#include "reader/parse/report_model.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace orvandel::reader {

// An SVG map of a run's sector seen from above: X to the right, Y down,
// one grid step per parsec. While the report is read it keeps, per column
// of the sector (every cell with the same X and Y), its counts and up to
// `marksPerColumn` marks, so its memory is fixed however large the report.
//
// Small sectors show one mark per star system (a disc coloured by the
// primary star's class, sized by its number of stars, ringed when a world
// has intelligent natives) and per unusual object (a diamond), with each
// mark's Z as a label or a shade. A sector too crowded for that is drawn as
// the density of systems per column, with the natives' rings. A run that
// broke off says so under the title.
class SectorMap final : public ReportConsumer {
public:
    // The map is of the run that began last: a RunSelection hands it the
    // run chosen.
    SectorMap();

    void runBegins(const RunHeader& header) override;
    void cellRead(const Cell& cell) override;
    void runEnds(const RunEnd& end) override;

    void writeSvg(std::ostream& out) const;

    static constexpr int marksPerColumn = 16;

    struct Mark {
        std::uint8_t z = 0;
        std::uint8_t starCount = 0; // 0 for an unusual object
        SpectralClass primary = SpectralClass::G;
        bool whiteDwarf = false;
        bool natives = false;
        bool veryUnusual = false;
        std::string name; // the system's or the object's, as the reader names it
    };

    struct Column {
        // A column holds at most 100 cells of a run; the counters are wider
        // all the same, so that no report can make them wrap.
        std::uint32_t systems = 0;
        std::uint32_t objects = 0;
        std::uint32_t intelligent = 0; // systems with intelligent natives
        std::uint8_t markCount = 0;
        std::array<Mark, marksPerColumn> marks {};
    };

private:
    Column& column(int x, int y) { return columns_[static_cast<std::size_t>((y - 1) * maxSectorExtent + x - 1)]; }
    const Column& column(int x, int y) const
    {
        return columns_[static_cast<std::size_t>((y - 1) * maxSectorExtent + x - 1)];
    }
    bool drawsMarks() const;

    int run_ = 0;
    std::string generatedOn_;
    std::vector<Column> columns_;
    int extentX_ = 1, extentY_ = 1, extentZ_ = 1; // the largest coordinates occupied
    long systems_ = 0, objects_ = 0, intelligent_ = 0;
    int mostMarksInAColumn_ = 0;
    int mostSystemsInAColumn_ = 0;
    bool marksOverflow_ = false;
    bool complete_ = true; // false for a run that broke off without its closing line

    friend class SvgMapPainter;
};

} // namespace orvandel::reader
