#pragma once

namespace orvandel {

struct GeneratorState;

// Rolls and writes the class of an intelligent world's starport.
void rollStarport(GeneratorState& state);

} // namespace orvandel
