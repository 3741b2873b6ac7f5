#pragma once

namespace orvandel {

inline constexpr const char* programVersion = "0.1.0";

} // namespace orvandel
