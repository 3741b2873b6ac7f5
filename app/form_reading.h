#pragma once

#include "app/form_controls.h"
#include "run/run_request.h"

namespace orvandel {

// The texts and choices the form shows at this moment, as a run takes them.
RunRequest readRunRequest(const FormControls& form);

} // namespace orvandel
