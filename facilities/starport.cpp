#include "facilities/starport.h"

#include "core/generator_state.h"
#include "words/facilities.h"
#include "words/line_texts.h"

#include <array>

namespace orvandel {

namespace {

    // One step of the starport cascade: a fresh 3d6 must come out below the
    // threshold (the population rating added where the step says so), and
    // the two best classes need a population rating above 5 besides.
    struct StarportStep {
        int threshold;
        bool addsPopulation;
        bool needsLargePopulation;
        StarportClass starport;
    };

    // Best class first; the cascade stops at the first step that succeeds.
    constexpr std::array<StarportStep, 5> starportSteps { {
        { 3, true, true, StarportClass::V },      // 3d6 < P + 3, P > 5
        { 6, true, true, StarportClass::IV },     // 3d6 < P + 6, P > 5
        { 9, true, false, StarportClass::III },   // 3d6 < P + 9
        { 8, true, false, StarportClass::II },    // 3d6 < P + 8
        { 15, false, false, StarportClass::I },   // 3d6 < 15
    } };

    // When all five rolls fail.

    constexpr int largePopulation = 5;

    StarportClass rollStarportClass(GeneratorState& state)
    {
        const int population = state.world.populationRating;
        for (const StarportStep& step : starportSteps) {
            // The dice are spent even when the population rating fails the step.
            const int roll = state.dice.rollD6(3);
            const int threshold = step.threshold + (step.addsPopulation ? population : 0);
            if (step.needsLargePopulation && population <= largePopulation)
                continue;
            if (roll < threshold)
                return step.starport;
        }
        return StarportClass::None;
    }

} // namespace

void rollStarport(GeneratorState& state)
{
    state.report.writeLine(lines::starport, textOf(rollStarportClass(state)));
}

} // namespace orvandel
