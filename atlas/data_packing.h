#pragma once

#include <string>
#include <string_view>

namespace orvandel::reader {

// Packs the text of the atlas page's data for the page to unpack: none
// leaves it as JSON text in the page.
using DataPacking = std::string (*)(std::string_view text);

// The name the page knows a packing by, in its data holders'
// `data-packing`.
inline constexpr std::string_view gzipBase64Packing = "gzip-base64";

} // namespace orvandel::reader
