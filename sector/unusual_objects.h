#pragma once

namespace orvandel {

struct GeneratorState;

// Rolls and writes the unusual stellar object of a cell.
void describeUnusualObject(GeneratorState& state);

} // namespace orvandel
