#include "sector/system_phenomena.h"

#include "core/generator_state.h"

namespace orvandel {

void rollSystemPhenomena(GeneratorState& state)
{
}

} // namespace orvandel
