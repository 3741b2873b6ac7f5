#pragma once

#include <string>
#include <string_view>

namespace orvandel {

// A file name or an argument as a message shows it: control characters
// written as escapes (\n, \xNN), so that a name holding a line feed or a
// terminal's escape codes keeps the message one harmless line.
std::string escaped(std::string_view text);

// The same in double quotes.
std::string quoted(std::string_view text);

} // namespace orvandel
