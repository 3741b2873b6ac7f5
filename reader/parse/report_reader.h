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

// Reads a whole report from the input, one or more runs, and hands every
// run header, cell and run end to the consumer as soon as it has been read;
// only the current cell is held. A run that broke off is handed over as far
// as it goes, marked incomplete. A line that is not what the report can hold
// at its place ends the reading: the error names it, with the file as
// `fileName`. Nothing when the whole report was read.
[[nodiscard]] std::optional<ReportError> readReport(ReportInput& input, const std::string& fileName,
                                                   ReportConsumer& consumer);

} // namespace orvandel::reader
