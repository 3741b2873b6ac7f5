#include "natives/government.h"

#include "core/generator_state.h"

namespace orvandel {

void rollGovernmentAndControl(GeneratorState& state)
{
}

} // namespace orvandel
