#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The page reads what a call of the module made from one result buffer:
// `orvandel_result_data()` and `orvandel_result_size()` give its bytes, valid
// until the next call.
namespace orvandel::web {

// The result is this text, kept by the buffer.
void setResult(std::string text);

// The result is these bytes, kept by the caller until the next call.
void pointResultAt(std::string_view bytes);

// A pointer into the module's memory as the page passes it, read as text.
std::string_view textAt(std::uint32_t pointer, std::uint32_t size);

} // namespace orvandel::web
