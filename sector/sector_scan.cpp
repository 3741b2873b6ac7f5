/*
 * Walks the sector cell by cell, rolls what each holds and writes the occupied ones. A star system
 * takes its star count first, then each star in turn through classification, parameters and
 * planets, and last the system's phenomena. These steps share one GeneratorState with its dice,
 * report and current star, so changing their order changes what a given seed produces.
 */
#include "sector/sector_scan.h"

#include "core/generator_state.h"
#include "core/number_format.h"
#include "planets/orbit_layout.h"
#include "sector/star_classification.h"
#include "sector/stellar_parameters.h"
#include "sector/system_phenomena.h"
#include "sector/unusual_objects.h"
#include "words/line_texts.h"

namespace orvandel {

namespace {

    void writeCoordinates(GeneratorState& state, int x, int y, int z)
    {
        state.report.writeLine(lines::coordinates, formatInteger(x), lines::coordinateSeparator, formatInteger(y),
                               lines::coordinateSeparator, formatInteger(z));
    }

    void describeStarSystem(GeneratorState& state)
    {
        state.report.writeLine(lines::starSystem);
        state.starCount = rollStarCount(state);
        for (int starIndex = 1; starIndex <= state.starCount; ++starIndex) {
            if (state.starCount >= 2)
                state.report.writeFragment(lines::numberedStar, formatInteger(starIndex),
                                           lines::numberedStarSeparator);
            else
                state.report.writeFragment(lines::loneStar);
            // The order is binding: classifyStar ends the line begun above and sets the class pair
            // by which applyStellarParameters finds its row.
            classifyStar(state);
            applyStellarParameters(state);
            generatePlanetarySystem(state);
        }
        rollSystemPhenomena(state);
    }

} // namespace

std::uint8_t rollStarCount(GeneratorState& state)
{
    // Outside spiral arms a 2d6 of 8 already gives two stars (8 + 2 = 10), while an 11 or 12 falls
    // through to one.
    const int total = state.dice.rollD6(2) + (state.settings.regionType != RegionType::SpiralArm ? 2 : 0);
    switch (total) {
    case 10:
        return 2;
    case 11:
        return 3;
    case 12:
        return 4;
    default:
        return 1; // 13 and 14 too, which occur only outside spiral arms
    }
}

SectorScan::SectorScan(GeneratorState& state) : state_(state)
{
}

std::uint32_t SectorScan::cellsInAll() const
{
    const RunSettings& settings = state_.settings;
    return static_cast<std::uint32_t>(settings.sectorLength) * static_cast<std::uint32_t>(settings.sectorWidth)
        * static_cast<std::uint32_t>(settings.sectorHeight);
}

bool SectorScan::scanToNextOccupiedCell()
{
    const RunSettings& settings = state_.settings;
    const int cellBonus = settings.regionType != RegionType::SpiralArm ? 1 : 0;
    const std::uint32_t cells = cellsInAll();
    while (cellsScanned_ < cells) {
        // The position is copied and moved on before the rolls, so each exit below leaves the
        // members at the next cell and a later call resumes there.
        const int x = x_;
        const int y = y_;
        const int z = z_;
        // The next cell: z innermost, x outermost.
        if (++z_ > settings.sectorHeight) {
            z_ = 1;
            if (++y_ > settings.sectorWidth) {
                y_ = 1;
                ++x_;
            }
        }
        ++cellsScanned_;

        // With the bonus a 2d6 of 9 reaches the 10 of an unusual object and 10 to 12 give star
        // systems; without it only 11 and 12 do.
        const int cellRoll = state_.dice.rollD6(2) + cellBonus;
        if (cellRoll < 10)
            continue;
        if (cellRoll == 10) {
            // This second die is rolled only on a 10; anything but a 6 leaves the cell empty.
            if (state_.dice.rollDie(6) != 6)
                continue;
            writeCoordinates(state_, x, y, z);
            describeUnusualObject(state_);
        } else {
            writeCoordinates(state_, x, y, z);
            describeStarSystem(state_);
        }
        state_.report.writeLine();
        ++cellsOccupied_;
        // The cell is counted even when its writing failed; false then ends the caller's loop.
        return !state_.report.failed();
    }
    return false;
}

void scanSector(GeneratorState& state)
{
    SectorScan scan(state);
    while (scan.scanToNextOccupiedCell()) {
    }
}

} // namespace orvandel
