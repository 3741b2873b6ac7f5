#pragma once

#include <string>
#include <string_view>

namespace orvandel::reader {

// The text compressed as a gzip member (zlib, at its best) and written in
// base64, for a page to unpack with the browser's
// DecompressionStream: a report's cells take about a tenth of the room of
// their JSON text.
std::string gzipBase64(std::string_view text);

} // namespace orvandel::reader
