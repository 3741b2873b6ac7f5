#pragma once

namespace orvandel {

struct GeneratorState;

// Rolls and writes the production types of an intelligent world.
void rollProductionTypes(GeneratorState& state);

} // namespace orvandel
