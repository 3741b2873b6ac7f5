#pragma once

#include "run/run_request.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The window's settings given as texts, as orvandel-cli's line and the web
// page give them, each under its name in run/window_settings.h.
namespace orvandel::settings {

// Sets the setting of that name from its value written as text: a box takes
// any text (the run brings it into range or refuses it), a group of options
// one of its names. Otherwise, what is wrong with the value, to follow the
// option's name in a message.
std::optional<std::string> setFromText(RunRequest& request, std::string_view name, std::string_view text);

// Sets a setting that is on or off; false when no such setting has that name.
bool setFlag(RunRequest& request, std::string_view name, bool on);

// The range of seeds, 0..2^64-1, as orvandel-cli's usage writes it.
std::string seedRangeText();

// The seed a text names: decimal digits only (leading zeros are fine; no
// sign, blank or exponent), of a value within 0..2^64-1.
std::optional<std::uint64_t> seedOf(std::string_view text);

// Why a text names no seed: the text quoted, and the rule.
std::string notASeed(std::string_view text);

// The title of the message box that refuses a seed.
inline constexpr std::string_view invalidSeedTitle = "Invalid Seed";

} // namespace orvandel::settings
