#pragma once

#include "reader/parse/report_input.h"
#include "reader/parse/report_model.h"

#include <optional>
#include <string>

namespace orvandel::reader {

// A report that cannot be read: the line at fault and the message that
// names the file, the line number, the reason and, where it helps, the line.
struct ReportError {
    long lineNumber = 0;
    std::string message;
};

// Where the input begins in its report: the number of the run it opens
// with and the number of its first line. A whole report begins at run 1,
// line 1; an input that begins with a later run is numbered as the whole
// report numbers it.
struct ReadingStart {
    int runNumber = 1;
    long lineNumber = 1;
};

// Reads a whole report from the input, one or more runs, and hands every
// run header, cell and run end to the consumer as soon as it has been read;
// only the current cell is held. A run that broke off is handed over as far
// as it goes, marked incomplete. A line that is not what the report can hold
// at its place ends the reading: the error names it, with the file as
// `fileName`. Nothing when the whole report was read. An input that begins
// further in than line 1 may be empty: the report ended before it.
[[nodiscard]] std::optional<ReportError> readReport(ReportInput& input, const std::string& fileName,
                                                   ReportConsumer& consumer, ReadingStart start = {});

} // namespace orvandel::reader
