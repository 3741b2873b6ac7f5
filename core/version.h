/*
 * Holds the program's version text as one compile-time constant.
 */
#pragma once

namespace orvandel {

inline constexpr const char* programVersion = "0.2.0";

} // namespace orvandel
