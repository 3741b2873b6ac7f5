#include "natives/native_races.h"

#include "core/generator_state.h"

namespace orvandel {

void generateNativeRaces(GeneratorState& state)
{
}

} // namespace orvandel
