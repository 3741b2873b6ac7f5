#pragma once

#include <string_view>

// The atlas page's HTML, style sheet and script (atlas/), built into
// the program.
namespace orvandel::reader::atlas_sources {

extern const std::string_view pageHtml;
extern const std::string_view pageCss;
extern const std::string_view pageJs;

} // namespace orvandel::reader::atlas_sources
