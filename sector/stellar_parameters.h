#pragma once

namespace orvandel {

struct GeneratorState;

// Fills the star's parameters and writes its mass and Oort cloud lines.
void applyStellarParameters(GeneratorState& state);

} // namespace orvandel
