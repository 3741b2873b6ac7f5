#include "environment/climate.h"

#include "core/generator_state.h"

namespace orvandel {

void rollClimateAndSurfaceWater(GeneratorState& state)
{
}

} // namespace orvandel
