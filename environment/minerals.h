#pragma once

namespace orvandel {

struct GeneratorState;

// Writes the world's six mineral ratings and its organics.
void rollMineralResources(GeneratorState& state);

} // namespace orvandel
