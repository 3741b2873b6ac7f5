#pragma once

#include "reader/parse/report_reader.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvandel::reader {

// Where a report's last run begins: the byte its first line begins at, and
// the run's number and that line's number as reading the whole report
// gives them.
struct LastRunStart {
    std::size_t offset = 0;
    ReadingStart reading;
};

// Finds the report's last run from the lines that open and close runs
// alone, without reading any cell. It agrees with reading the whole report
// on every report that reading accepts; on another it may name any start
// within the report. A report without a run (empty, or no report) begins
// at its first byte, run 1, line 1.
LastRunStart findLastRun(std::string_view report);

// Reads only the report's last run into the consumer, numbered as reading
// the whole report numbers it: its header, its cells and its end. The runs
// before it are skipped unread, so a fault among them goes unnoticed; the
// error is one the last run holds, or that the report holds no run.
[[nodiscard]] std::optional<ReportError> readLastRun(std::string_view report, const std::string& fileName,
                                                     ReportConsumer& consumer);

} // namespace orvandel::reader
