#pragma once

namespace orvandel {

struct GeneratorState;

// Lays out the current star's orbit slots, then reports every slot in order.
void generatePlanetarySystem(GeneratorState& state);

} // namespace orvandel
