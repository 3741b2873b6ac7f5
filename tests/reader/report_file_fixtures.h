#pragma once

// The hand-made reports of tests/reader/data and ways to spoil them.

#include "support/temp_dir.h"

#include <filesystem>
#include <string>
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

inline std::string joinedReport(const std::vector<std::string>& lines)
{
    std::string report;
    for (const std::string& line : lines)
        report += line + "\r\n";
    return report;
}

} // namespace orvandel::testing
