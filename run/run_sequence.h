#pragma once

#include "core/date_time_text.h"
#include "core/dice.h"
#include "core/records.h"
#include "files/report_file.h"
#include "run/run_request.h"
#include "run/run_text.h"

namespace orvandel {

// Appends one whole run to the report: header, the sector, closing line. A
// failed write stops the run and cuts the file back to its length before it;
// the message says what the file holds afterwards.
RunResult executeRun(const RunSettings& settings, Dice& dice, const Clock& clock,
                     ReportTarget target = ReportTarget::File, const ReportFileOptions& fileOptions = {});

} // namespace orvandel
