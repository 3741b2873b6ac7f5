#pragma once

#include <string>
#include <string_view>

namespace orvandel {

// A file name or an argument as a message shows it: control characters
// written as escapes, so that a name holding a line feed, a terminal's
// escape codes or a bidirectional override keeps the message one harmless
// line that reads as the name is. A line feed is \n; the C0 controls, DEL
// and bytes that are no part of a UTF-8 character are \xNN; the C1 controls
// written in UTF-8 and the invisible characters that turn or steer the
// text's direction, or break its line, are \uNNNN.
std::string escaped(std::string_view text);

// The same in double quotes.
std::string quoted(std::string_view text);

} // namespace orvandel
