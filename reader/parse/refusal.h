#pragma once

#include <string>

namespace orvandel::reader {

// Why the reader makes nothing of a report: the exit status orvandel-report
// ends with, and the one-line message, without the program's name that the
// tool writes before it.
struct Refusal {
    // The report cannot be read, or holds no run at all.
    static constexpr int failed = 1;
    // What was asked for does not fit the report (a run past its last, a box
    // outside the sector, a sector too large for one atlas); the tool counts
    // it among the bad arguments.
    static constexpr int badArguments = 2;

    int status = failed;
    std::string message;
};

} // namespace orvandel::reader
