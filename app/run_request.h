#pragma once

#include "app/form_controls.h"
#include "core/run_sequence.h"

namespace orvandel {

// The texts and choices the form shows at this moment, as a run takes them.
RunRequest readRunRequest(const FormControls& form);

} // namespace orvandel
