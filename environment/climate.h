#pragma once

namespace orvandel {

struct GeneratorState;

// Writes the world's climate and sets its surface-water share (written with the terrain).
void rollClimateAndSurfaceWater(GeneratorState& state);

} // namespace orvandel
