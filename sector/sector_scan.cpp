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
            classifyStar(state);
            applyStellarParameters(state);
            generatePlanetarySystem(state);
        }
        rollSystemPhenomena(state);
    }

} // namespace

std::uint8_t rollStarCount(GeneratorState& state)
{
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

void scanSector(GeneratorState& state)
{
    const RunSettings& settings = state.settings;
    const int cellBonus = settings.regionType != RegionType::SpiralArm ? 1 : 0;
    for (int x = 1; x <= settings.sectorLength; ++x) {
        for (int y = 1; y <= settings.sectorWidth; ++y) {
            for (int z = 1; z <= settings.sectorHeight; ++z) {
                const int cellRoll = state.dice.rollD6(2) + cellBonus;
                if (cellRoll < 10)
                    continue;
                if (cellRoll == 10) {
                    if (state.dice.rollDie(6) != 6)
                        continue;
                    writeCoordinates(state, x, y, z);
                    describeUnusualObject(state);
                } else {
                    writeCoordinates(state, x, y, z);
                    describeStarSystem(state);
                }
                state.report.writeLine();
                if (state.report.failed())
                    return;
            }
        }
    }
}

} // namespace orvandel
