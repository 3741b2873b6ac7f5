#pragma once

namespace orvandel {

struct GeneratorState;

// Describes the native races of an intelligent world.
void generateNativeRaces(GeneratorState& state);

} // namespace orvandel
