#include "files/signal_cleanup.h"
#include "reader/tool/report_tool.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    // Whole lines of JSON or SVG go out at a time; a large buffer keeps the
    // writes few.
    std::ios::sync_with_stdio(false);
    // A file-size limit is an ordinary write failure, reported like any other.
    orvandel::ignoreFileSizeSignal();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    using orvandel::reader::MessagesSeen;
    const MessagesSeen messages = ::isatty(STDERR_FILENO) ? MessagesSeen::OnATerminal : MessagesSeen::NotOnATerminal;
    return orvandel::reader::runReportTool(arguments, std::cout, std::cerr, messages);
}
