#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvandel {

// The desktop entry's id; the window tells it to the desktop so that the
// running window is matched with its menu entry and icon.
inline constexpr const char* desktopEntryId = "io.github.orvandel.Orvandel";

// What the window answers on its command line without opening: the help or
// the version text when one of them is asked for, nothing otherwise (the
// arguments then go to Qt, which takes its own standard options).
std::optional<std::string> commandLineAnswer(const std::vector<std::string>& arguments);

} // namespace orvandel
