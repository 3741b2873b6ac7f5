#pragma once

namespace orvandel {

struct GeneratorState;

// Layout pass: rolls the size of the gas giant in slot `orbitIndex`; a giant
// that fails twice may empty the slots before it and lower `planetCount`.
void sizeGasGiant(GeneratorState& state);

// Report pass: completes a gas giant's type line with its size.
void writeGiantSizeLine(GeneratorState& state);

// Report pass: rolls and writes a giant's special features and moons; may set
// `habitableMoon`.
void describeGiant(GeneratorState& state);

} // namespace orvandel
