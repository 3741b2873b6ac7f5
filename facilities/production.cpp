#include "facilities/production.h"

#include "core/generator_state.h"

namespace orvandel {

void rollProductionTypes(GeneratorState& state)
{
}

} // namespace orvandel
