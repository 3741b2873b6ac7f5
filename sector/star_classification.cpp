#include "sector/star_classification.h"

#include "core/generator_state.h"

namespace orvandel {

void classifyStar(GeneratorState& state)
{
    state.report.writeLine();
}

} // namespace orvandel
