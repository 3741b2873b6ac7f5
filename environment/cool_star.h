#pragma once

#include "core/records.h"

namespace orvandel {

// How far the star falls short of a warm sun: 2 for a red M star, 1 for an
// orange K star, 0 otherwise. A dim star leaves its worlds thinner air and a
// colder climate.
constexpr int coolStarSteps(SpectralClass spectralClass)
{
    switch (spectralClass) {
    case SpectralClass::M:
        return 2;
    case SpectralClass::K:
        return 1;
    default:
        return 0;
    }
}

} // namespace orvandel
