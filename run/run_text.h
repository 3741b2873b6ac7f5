#pragma once

#include "core/date_time_text.h"
#include "core/dice.h"
#include "core/records.h"
#include "run/run_request.h"

#include <variant>

namespace orvandel {

class ReportWriter;

// Checks the file name and the tech level and turns the texts into the
// settings; a refusal comes back as its result, before anything is opened.
std::variant<RunSettings, RunResult> prepareRun(const RunRequest& request);

// The text of one run through any writer: the header with the time given,
// every occupied cell, the closing line.
void writeRun(const RunSettings& settings, Dice& dice, const LocalDateTime& generatedOn,
              ReportWriter& writer);

// The header of a run, for a writer that goes on with the sector in steps
// (see SectorScan); the closing line is writeRunEnd.
void writeRunHeader(const LocalDateTime& generatedOn, ReportWriter& writer);
void writeRunEnd(ReportWriter& writer);

} // namespace orvandel
