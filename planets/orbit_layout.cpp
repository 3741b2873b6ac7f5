#include "planets/orbit_layout.h"

#include "core/generator_state.h"

namespace orvandel {

void generatePlanetarySystem(GeneratorState& state)
{
}

} // namespace orvandel
