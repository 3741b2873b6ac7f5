#include "facilities/starport.h"

#include "core/generator_state.h"

namespace orvandel {

void rollStarport(GeneratorState& state)
{
}

} // namespace orvandel
