#pragma once

#include "reader/parse/report_reader.h"

#include <sys/types.h>

namespace orvandel::reader {

// Reads the finished runs of a report that another program is still
// writing a run into, and hands them to the consumer as readReport does.
// Only the file's first `length` bytes are read: its length when the
// writer was found at work, so that the runs finished then are read and
// nothing written since. The run being written is the last one there: the
// one that breaks off at that length, or the next one when the last run is
// whole (its writer had not begun). Its number goes to `runBeingWritten`;
// it reaches the consumer not at all, and a fault in its half-written
// lines is none of the report's. The bytes are read twice: to find where
// that run begins, and for the runs before it.
[[nodiscard]] std::optional<ReportError> readFinishedRuns(int fd, off_t length, const std::string& fileName,
                                                         ReportConsumer& consumer, int& runBeingWritten);

} // namespace orvandel::reader
