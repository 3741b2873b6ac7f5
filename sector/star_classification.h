#pragma once

namespace orvandel {

struct GeneratorState;

// Classifies the current star and completes its first report line.
void classifyStar(GeneratorState& state);

} // namespace orvandel
