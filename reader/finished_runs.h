#pragma once

#include "reader/report_reader.h"

namespace orvandel::reader {

// Reads the finished runs of a report that another program is still
// writing a run into, and hands them to the consumer as readReport does.
// The run being written is the last one: the one that breaks off at the
// end of the file, or the next one when the last run is whole (its
// writer has not begun yet). Its number goes to `runBeingWritten`; it
// reaches the consumer not at all, and a fault in its half-written lines
// is none of the report's. The file is read twice: to find where that run
// begins, and for the runs before it.
[[nodiscard]] std::optional<ReportError> readFinishedRuns(std::FILE* file, const std::string& fileName,
                                                         ReportConsumer& consumer, int& runBeingWritten);

} // namespace orvandel::reader
