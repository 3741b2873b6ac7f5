#include "natives/biosphere.h"

#include "core/generator_state.h"

namespace orvandel {

bool rollBiosphere(GeneratorState& state)
{
    return false;
}

} // namespace orvandel
