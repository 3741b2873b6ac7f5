#pragma once

namespace orvandel {

struct GeneratorState;

// Rolls and writes an intelligent world's government and control rating.
void rollGovernmentAndControl(GeneratorState& state);

} // namespace orvandel
