#include "sector/stellar_parameters.h"

#include "core/generator_state.h"

namespace orvandel {

void applyStellarParameters(GeneratorState& state)
{
}

} // namespace orvandel
