#pragma once

#include "reader/line_source.h"
#include "reader/report_model.h"

#include <cstdio>
#include <string>

namespace orvandel::reader {

// Reads a whole report, one or more runs, and hands every run header, cell
// and run end to the consumer as soon as it has been read; only the current
// cell is held. A line that is not what the report can hold at its place
// throws ReportError naming the file, the line number and the line.
void readReport(LineSource& lines, ReportConsumer& consumer);

// The same for an open file, named `fileName` in error messages.
void readReport(std::FILE* file, const std::string& fileName, ReportConsumer& consumer);

} // namespace orvandel::reader
