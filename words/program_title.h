#pragma once

#include <string_view>

namespace orvandel {

// The program's name as every run's header, the window and the batch tool's
// version text give it.
inline constexpr std::string_view programTitle = "Tolvane: Orvandel";

} // namespace orvandel
