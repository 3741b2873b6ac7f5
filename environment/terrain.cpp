#include "environment/terrain.h"

#include "core/generator_state.h"

namespace orvandel {

void rollTerrainAndHumidity(GeneratorState& state)
{
}

} // namespace orvandel
