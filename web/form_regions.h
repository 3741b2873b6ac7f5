#pragma once

#include "core/region_type.h"
#include "words/window_form.h"

#include <array>

namespace orvandel::web {

// The region each of the form's region options stands for, in the order of
// windowForm::regionCaptions.
inline constexpr std::array<RegionType, windowForm::regionCaptions.size()> formRegions {
    RegionType::SpiralArm,
    RegionType::GlobularCluster,
    RegionType::GalacticCore,
};

} // namespace orvandel::web
