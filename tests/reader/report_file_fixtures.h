#pragma once

// The hand-made reports of tests/reader/data and ways to spoil them.

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel::testing {

inline std::string readerDataPath(const std::string& name)
{
    return (std::filesystem::path(ORVANDEL_READER_DATA) / name).string();
}

inline std::string readerData(const std::string& name)
{
    return readFile(readerDataPath(name));
}

// The report's lines without their CR LF.
inline std::vector<std::string> reportLines(const std::string& report)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = report.find("\r\n"); end != std::string::npos; end = report.find("\r\n", start)) {
        lines.push_back(report.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The number (from 1) of the first of the lines after line `after` that
// begins with `start`: tests name a report's lines by their text, never by
// their number.
inline long lineStarting(const std::vector<std::string>& lines, std::string_view start, long after = 0)
{
    for (long number = after + 1; number <= static_cast<long>(lines.size()); ++number)
        if (lines[static_cast<std::size_t>(number - 1)].starts_with(start))
            return number;
    ADD_FAILURE() << "the report has no line \"" << start << "\" after line " << after;
    return 1;
}

// The same for a line that is exactly `text`.
inline long lineEqualTo(const std::vector<std::string>& lines, std::string_view text, long after = 0)
{
    for (long number = after + 1; number <= static_cast<long>(lines.size()); ++number)
        if (lines[static_cast<std::size_t>(number - 1)] == text)
            return number;
    ADD_FAILURE() << "the report has no line equal to \"" << text << "\" after line " << after;
    return 1;
}

inline std::string joinedReport(const std::vector<std::string>& lines)
{
    std::string report;
    for (const std::string& line : lines)
        report += line + "\r\n";
    return report;
}

} // namespace orvandel::testing
