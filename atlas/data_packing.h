#pragma once

#include <string>
#include <string_view>

namespace orvandel::reader {

// Packs the text of the atlas page's data for the page to unpack. Without
// a packing the page's data holders stay empty and their texts are held
// apart: the web edition hands them to the page's window as they are.
using DataPacking = std::string (*)(std::string_view text);

// The names the page knows a packing by, in its data holders'
// `data-packing`.
inline constexpr std::string_view gzipBase64Packing = "gzip-base64";
inline constexpr std::string_view heldApartPacking = "held";

} // namespace orvandel::reader
