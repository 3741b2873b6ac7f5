#include "sector/system_phenomena.h"

#include "core/generator_state.h"

#include <string_view>

namespace orvandel {

namespace {

    struct Phenomenon {
        std::string_view text;
        bool scienceFantasy; // appears only when the referee allows science fantasy
    };

    // The phenomena by their 3d6 total, 3 to 18.
    constexpr Phenomenon phenomena[] = {
        { "Sentient World.", true },               // 3
        { "Artificial world (TL14+).", true },     // 4
        { "Artificial world (TL13).", true },      // 5
        { "Double planet.", false },               // 6
        { "Elliptical-orbit world.", false },      // 7
        { "Captured world(s).", false },           // 8
        { "Dead world(s).", false },               // 9
        { "Unusually shaped world.", false },      // 10
        { "Eccentric star.", false },              // 11
        { "Inclined-orbit world.", false },        // 12
        { "Retrograde-revolution world.", false }, // 13
        { "Dying world.", false },                 // 14
        { "Binary planet.", false },               // 15
        { "Ringworld.", true },                    // 16
        { "Rosette.", true },                      // 17
        { "Godstar.", true },                      // 18
    };

} // namespace

void rollSystemPhenomena(GeneratorState& state)
{
    if (state.dice.rollD6(2) != 12)
        return;
    state.report.writeLine("Unusual System Phenomena:");
    state.report.writeFragment(" ");
    const Phenomenon& phenomenon = phenomena[state.dice.rollD6(3) - 3];
    // A science-fantasy phenomenon the referee left out is simply not
    // written and not replaced: the heading stays, over a line of one blank.
    if (phenomenon.scienceFantasy && !state.settings.includeScienceFantasy)
        return;
    state.report.writeLine(phenomenon.text);
}

} // namespace orvandel
