#include "facilities/installations.h"

#include "core/generator_state.h"

namespace orvandel {

void listInstallations(GeneratorState& state)
{
}

} // namespace orvandel
