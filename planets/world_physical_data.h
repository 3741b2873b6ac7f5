#pragma once

namespace orvandel {

struct GeneratorState;

// Rolls and writes the world's size, density, gravity, tilt, moons, day and year.
void describeWorldPhysicalData(GeneratorState& state);

} // namespace orvandel
