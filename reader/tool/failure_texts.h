#pragma once

#include <string>
#include <string_view>

namespace orvandel::reader {

// The words that tell a person without a terminal why open failed: the
// page's title and heading, which is also the notification's summary, and
// the lead-in to the line standard error shows.

// "Orvandel could not open sector-001.txt", the name as messages show it;
// without a report named, "Orvandel could not open the report".
inline std::string failureTitle(std::string_view shownReportName)
{
    return "Orvandel could not open " + std::string(shownReportName.empty() ? "the report" : shownReportName);
}

inline constexpr std::string_view failureLeadIn = "orvandel-report said:";

} // namespace orvandel::reader
