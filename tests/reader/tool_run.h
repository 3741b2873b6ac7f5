#pragma once

// orvandel-report's commands run in this process, with what they said.

#include "reader/tool/report_tool.h"

#include <sstream>
#include <string>
#include <vector>

namespace orvandel::reader {

struct ToolOutcome {
    int exitCode;
    std::string out;
    std::string err;
};

inline ToolOutcome runTool(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = runReportTool(arguments, out, err);
    return { exitCode, out.str(), err.str() };
}

} // namespace orvandel::reader
