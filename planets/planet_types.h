#pragma once

namespace orvandel {

struct GeneratorState;

// Layout pass: gives the slot `orbitIndex` its planet type by its zone (and
// the giant size where the type fixes it).
void assignPlanetType(GeneratorState& state);

// Report pass: writes the type line of the slot `orbitIndex` (for a gas giant
// the fragment that its size line completes).
void writePlanetTypeLine(GeneratorState& state);

} // namespace orvandel
