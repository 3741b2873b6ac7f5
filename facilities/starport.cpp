#include "facilities/starport.h"

#include "core/generator_state.h"

#include <array>
#include <string_view>

namespace orvandel {

namespace {

    // One step of the starport cascade: a fresh 3d6 must come out below the
    // threshold (the population rating added where the step says so), and
    // the two best classes need a population rating above 5 besides.
    struct StarportStep {
        int threshold;
        bool addsPopulation;
        bool needsLargePopulation;
        std::string_view classText;
    };

    // Best class first; the cascade stops at the first step that succeeds.
    constexpr std::array<StarportStep, 5> starportSteps { {
        { 3, true, true, "V - Full facilities." },         // 3d6 < P + 3, P > 5
        { 6, true, true, "IV - Standard facilities." },    // 3d6 < P + 6, P > 5
        { 9, true, false, "III - Local facilities." },     // 3d6 < P + 9
        { 8, true, false, "II - Sub-C facilities." },      // 3d6 < P + 8
        { 15, false, false, "I - Emergency facilities." }, // 3d6 < 15
    } };

    // When all five rolls fail.
    constexpr std::string_view noFacilities = "0 - No facilities.";

    constexpr int largePopulation = 5;

    std::string_view rollStarportClass(GeneratorState& state)
    {
        const int population = state.world.populationRating;
        for (const StarportStep& step : starportSteps) {
            // The dice are spent even when the population rating fails the step.
            const int roll = state.dice.rollD6(3);
            const int threshold = step.threshold + (step.addsPopulation ? population : 0);
            if (step.needsLargePopulation && population <= largePopulation)
                continue;
            if (roll < threshold)
                return step.classText;
        }
        return noFacilities;
    }

} // namespace

void rollStarport(GeneratorState& state)
{
    const std::string_view classText = rollStarportClass(state);
    state.report.writeLine("     Starport: Class ", classText);
}

} // namespace orvandel
