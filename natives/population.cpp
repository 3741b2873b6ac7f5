#include "natives/population.h"

#include "core/generator_state.h"

namespace orvandel {

void rollPopulationAndTechLevel(GeneratorState& state)
{
}

} // namespace orvandel
