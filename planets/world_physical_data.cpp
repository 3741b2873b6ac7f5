#include "planets/world_physical_data.h"

#include "core/generator_state.h"

namespace orvandel {

void describeWorldPhysicalData(GeneratorState& state)
{
}

} // namespace orvandel
