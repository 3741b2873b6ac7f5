#include "sector/unusual_objects.h"

#include "core/generator_state.h"

namespace orvandel {

void describeUnusualObject(GeneratorState& state)
{
}

} // namespace orvandel
