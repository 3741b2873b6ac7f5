#include "sector/system_phenomena.h"

#include "core/generator_state.h"
#include "words/line_texts.h"

namespace orvandel {

namespace {

    struct Phenomenon {
        PhenomenonKind kind;
        bool scienceFantasy; // appears only when the referee allows science fantasy
    };

    // The phenomena by their 3d6 total, 3 to 18.
    constexpr Phenomenon phenomena[] = {
        { PhenomenonKind::SentientWorld, true },              // 3
        { PhenomenonKind::ArtificialWorldTl14, true },        // 4
        { PhenomenonKind::ArtificialWorldTl13, true },        // 5
        { PhenomenonKind::DoublePlanet, false },              // 6
        { PhenomenonKind::EllipticalOrbitWorld, false },      // 7
        { PhenomenonKind::CapturedWorlds, false },            // 8
        { PhenomenonKind::DeadWorlds, false },                // 9
        { PhenomenonKind::UnusuallyShapedWorld, false },      // 10
        { PhenomenonKind::EccentricStar, false },             // 11
        { PhenomenonKind::InclinedOrbitWorld, false },        // 12
        { PhenomenonKind::RetrogradeRevolutionWorld, false }, // 13
        { PhenomenonKind::DyingWorld, false },                // 14
        { PhenomenonKind::BinaryPlanet, false },              // 15
        { PhenomenonKind::Ringworld, true },                  // 16
        { PhenomenonKind::Rosette, true },                    // 17
        { PhenomenonKind::Godstar, true },                    // 18
    };

} // namespace

void rollSystemPhenomena(GeneratorState& state)
{
    if (state.dice.rollD6(2) != 12)
        return;
    state.report.writeLine(lines::phenomena);
    state.report.writeFragment(lines::phenomenonIndent);
    const Phenomenon& phenomenon = phenomena[state.dice.rollD6(3) - 3];
    // A science-fantasy phenomenon the referee left out is simply not
    // written and not replaced: the heading stays, over a line of one blank.
    if (phenomenon.scienceFantasy && !state.settings.includeScienceFantasy)
        return;
    state.report.writeLine(textOf(phenomenon.kind));
}

} // namespace orvandel
