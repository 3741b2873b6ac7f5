#include "planets/gas_giants.h"

#include "core/generator_state.h"

namespace orvandel {

void sizeGasGiant(GeneratorState& state)
{
}

void writeGiantSizeLine(GeneratorState& state)
{
}

void describeGiant(GeneratorState& state)
{
}

} // namespace orvandel
