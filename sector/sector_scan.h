#pragma once

#include <cstdint>

namespace orvandel {

struct GeneratorState;

// The walk over the sector's cells in steps: each step rolls cells until one
// is occupied and writes that cell's block, so a caller can hand the report
// on piece by piece, show its progress or stop between cells. The rolls and
// the text are those of one uninterrupted walk.
class SectorScan {
public:
    explicit SectorScan(GeneratorState& state);

    // Scans up to and including the next occupied cell. False once every
    // cell has been scanned or the report can no longer be written.
    bool scanToNextOccupiedCell();

    std::uint32_t cellsScanned() const { return cellsScanned_; }
    std::uint32_t cellsOccupied() const { return cellsOccupied_; }
    std::uint32_t cellsInAll() const;

private:
    GeneratorState& state_;
    int x_ = 1;
    int y_ = 1;
    int z_ = 1;
    std::uint32_t cellsScanned_ = 0;
    std::uint32_t cellsOccupied_ = 0;
};

// Visits every cell of the sector (x outermost, z innermost), rolls whether it
// is empty, holds an unusual stellar object or a star system, and writes each
// occupied cell's block completely before the next cell is rolled. Stops early
// once the report can no longer be written.
void scanSector(GeneratorState& state);

// The number of stars of a new system: a 2d6 (+2 outside spiral arms) of 10
// gives 2 stars, 11 gives 3, 12 gives 4, every other total one star.
std::uint8_t rollStarCount(GeneratorState& state);

} // namespace orvandel
