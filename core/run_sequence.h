#pragma once

#include "core/date_time_text.h"
#include "core/dice.h"
#include "core/records.h"
#include "core/report_file.h"

#include <string>
#include <variant>

namespace orvandel {

class ReportWriter;

// What the window shows at the moment "Generate Stars" is pressed.
struct RunRequest {
    std::string lengthText = "10";
    std::string widthText = "10";
    std::string heightText = "10";
    std::int32_t habitableFrequency = 0;
    RegionType regionType = RegionType::SpiralArm;
    bool includeScienceFantasy = true;
    std::string techLevelText = "10";
    std::string outputFileName = "sector-001.txt";
};

enum class RunOutcome { Done, Refused, Failed };

// How a run ended, with the message box the window shows for it.
struct RunResult {
    RunOutcome outcome = RunOutcome::Done;
    std::string title;
    std::string message;
};

// Checks the file name and the tech level and turns the texts into the
// settings; a refusal comes back as its result, before anything is opened.
std::variant<RunSettings, RunResult> prepareRun(const RunRequest& request);

enum class ReportTarget { File, StandardOutput };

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
