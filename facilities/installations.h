#pragma once

namespace orvandel {

struct GeneratorState;

// Lists the installations of an intelligent world.
void listInstallations(GeneratorState& state);

} // namespace orvandel
