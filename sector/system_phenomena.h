#pragma once

namespace orvandel {

struct GeneratorState;

// Rolls the unusual phenomena of a star system, once after its last star.
void rollSystemPhenomena(GeneratorState& state);

} // namespace orvandel
