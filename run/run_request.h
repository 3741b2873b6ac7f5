#pragma once

#include "core/region_type.h"

#include <cstdint>
#include <string>

namespace orvandel {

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

// Where a run's report goes: appended to the named file, or to standard output.
enum class ReportTarget { File, StandardOutput };

} // namespace orvandel
