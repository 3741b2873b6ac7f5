#pragma once

namespace orvandel {

struct GeneratorState;

// Rolls and writes the world's atmosphere pressure, composition and gases.
void rollAtmosphere(GeneratorState& state);

} // namespace orvandel
