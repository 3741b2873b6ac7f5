#pragma once

#include "core/region_type.h"
#include "run/window_settings.h"

#include <cstdint>
#include <string>

namespace orvandel {

// What the window shows at the moment "Generate Stars" is pressed; at first,
// what it shows when it opens.
struct RunRequest {
    std::string lengthText { settings::extents[0].firstText };
    std::string widthText { settings::extents[1].firstText };
    std::string heightText { settings::extents[2].firstText };
    std::int32_t habitableFrequency = settings::habitableFrequency.first().value;
    RegionType regionType = settings::region.first().value;
    bool includeScienceFantasy = settings::scienceFantasy.atStart;
    std::string techLevelText { settings::techLevel.firstText };
    std::string outputFileName { settings::fileName.firstText };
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
