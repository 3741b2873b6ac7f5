#pragma once

#include "core/region_type.h"
#include "words/window_form.h"

#include <cstdint>
#include <string>

namespace orvandel {

// What the window shows at the moment "Generate Stars" is pressed.
struct RunRequest {
    std::string lengthText { windowForm::extentFirstText };
    std::string widthText { windowForm::extentFirstText };
    std::string heightText { windowForm::extentFirstText };
    std::int32_t habitableFrequency = 0;
    RegionType regionType = RegionType::SpiralArm;
    bool includeScienceFantasy = true;
    std::string techLevelText { windowForm::techLevelFirstText };
    std::string outputFileName { windowForm::fileNameFirstText };
};

enum class RunOutcome { Done, Refused, Failed };

// How a run ended, with the message box the window shows for it.
struct RunResult {
    RunOutcome outcome = RunOutcome::Done;
    std::string title;
    std::string message;
};

// Where a run's report goes: appended to the named file, or to standard output.
enum class ReportTarget { File, StandardOutput };

} // namespace orvandel
