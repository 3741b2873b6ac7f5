#include "environment/atmosphere.h"

#include "core/generator_state.h"

namespace orvandel {

void rollAtmosphere(GeneratorState& state)
{
}

} // namespace orvandel
