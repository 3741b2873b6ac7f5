#pragma once

namespace orvandel {

struct GeneratorState;

// Describes one world completely (a terrestrial planet, or the habitable moon
// of the slot's giant) by the fixed sequence of world stages.
void describeWorld(GeneratorState& state);

} // namespace orvandel
