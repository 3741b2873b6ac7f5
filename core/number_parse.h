#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvandel {

// Reads a numeric text: optional spaces, an optional sign, digits with an
// optional "." and fraction (or "." and digits), an optional exponent e/E
// with optional sign and at least one digit, optional spaces. The exact
// decimal value is rounded to the nearest integer, a half going to the even
// neighbour, and held within the range of a 64-bit integer. Anything else
// (the empty text included) is not numeric.
std::optional<std::int64_t> parseRoundedInteger(std::string_view text);

// The rule of the extent boxes: not numeric gives 1, otherwise the rounded
// value held within 1..100.
std::int16_t toSectorExtent(std::string_view text);

// The campaign's tech level: the rounded value, or nothing when the text is
// not numeric or its value does not fit a 16-bit integer.
std::optional<std::int16_t> toCampaignTechLevel(std::string_view text);

} // namespace orvandel
