#pragma once

namespace orvandel {

struct GeneratorState;

// Decides and writes the world's biosphere; true for an intelligent world.
bool rollBiosphere(GeneratorState& state);

} // namespace orvandel
