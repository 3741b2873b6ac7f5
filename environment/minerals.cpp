#include "environment/minerals.h"

#include "core/generator_state.h"

namespace orvandel {

void rollMineralResources(GeneratorState& state)
{
}

} // namespace orvandel
