#pragma once

#include "core/date_time_text.h"
#include "run/run_request.h"

#include <cstdint>
#include <string_view>
#include <variant>

namespace orvandel::web {

// A run the page asks for: the window's settings, the seed and the local
// time of the report's header.
struct AskedRun {
    RunRequest request;
    std::uint64_t seed = 0;
    LocalDateTime generatedOn;
};

// Reads the page's run from one JSON object: each setting under its name
// (run/window_settings.h) as the text typed or the option's name, or true or
// false for a check box, and a setting not named at the window's first value; "seed" as decimal digits; "generated-on" as
// [year, month, day, hour, minute, second]. A seed that breaks orvandel-cli's
// rule is refused in the page's message box, as is anything else the form
// cannot have sent.
std::variant<AskedRun, RunResult> readAskedRun(std::string_view json);

} // namespace orvandel::web
