#pragma once

namespace orvandel {

struct GeneratorState;

// Rolls and writes an intelligent world's population rating and tech level.
void rollPopulationAndTechLevel(GeneratorState& state);

} // namespace orvandel
