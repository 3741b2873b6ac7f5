#include "planets/planet_types.h"

#include "core/generator_state.h"

namespace orvandel {

void assignPlanetType(GeneratorState& state)
{
}

void writePlanetTypeLine(GeneratorState& state)
{
}

} // namespace orvandel
