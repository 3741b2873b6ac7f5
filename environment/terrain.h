#pragma once

namespace orvandel {

struct GeneratorState;

// Writes the primary terrain, surface water and humidity of a world with an atmosphere.
void rollTerrainAndHumidity(GeneratorState& state);

} // namespace orvandel
