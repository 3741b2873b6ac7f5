#pragma once

#include "core/date_time_text.h"
#include "core/dice.h"
#include "core/records.h"
#include "core/report_file.h"
#include "run/run_request.h"

#include <variant>

namespace orvandel {

class ReportWriter;

// Checks the file name and the tech level and turns the texts into the
// settings; a refusal comes back as its result, before anything is opened.
std::variant<RunSettings, RunResult> prepareRun(const RunRequest& request);

// Appends one whole run to the report: header, the sector, closing line. A
// failed write stops the run and cuts the file back to its length before it;
// the message says what the file holds afterwards.
RunResult executeRun(const RunSettings& settings, Dice& dice, const Clock& clock,
                     ReportTarget target = ReportTarget::File, const ReportFileOptions& fileOptions = {});

// The text of one run through any writer: the header with the time given,
// every occupied cell, the closing line.
void writeRun(const RunSettings& settings, Dice& dice, const LocalDateTime& generatedOn,
              ReportWriter& writer);

} // namespace orvandel
