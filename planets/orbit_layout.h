#pragma once

namespace orvandel {

struct GeneratorState;

// Lays out the current star's orbit slots, then reports every slot in order.
void generatePlanetarySystem(GeneratorState& state);

// The distance of orbit `slot` (1..21) in AU by the doubling law: the first
// orbit at `firstDistance`, the second one spacing beyond it, and every later
// gap twice the one before. Worked in double, rounded once to single.
float orbitDistance(float firstDistance, float spacing, int slot);

} // namespace orvandel
