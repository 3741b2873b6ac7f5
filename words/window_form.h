#pragma once

#include <string_view>

// The generator window's own words beside the table of its settings
// (run/window_settings.h): its button, the report file's first name (which
// the generator's records start from too) and the message boxes of a run's
// outcome. The Qt window and the web page show them from here.
namespace orvandel::windowForm {

inline constexpr std::string_view generateCaption = "Generate Stars";

inline constexpr std::string_view fileNameFirstText = "sector-001.txt";

// The message boxes of a run's outcome: written, or the report could not be.
inline constexpr std::string_view generatedTitle = "Generated";
inline constexpr std::string_view generatedMessage = "Generated!";
inline constexpr std::string_view cannotWriteTitle = "Cannot Write Report";

} // namespace orvandel::windowForm
