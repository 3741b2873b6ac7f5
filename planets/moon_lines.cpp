#include "planets/moon_lines.h"

#include "core/number_format.h"
#include "core/report_writer.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace orvandel {

namespace {

    // The kind's text follows the count; it stays plural even for one moon.
    constexpr std::array<std::string_view, giantMoonKinds> moonKindTexts {
        " Moonlets.",
        " Small Moons.",
        " Medium Moons.",
        " Large Moons.",
        " Giant Moons.",
        " Small Gas Giants.",
    };

} // namespace

void writeMoonLines(ReportWriter& report, std::span<const std::int16_t> counts)
{
    for (std::size_t kind = 0; kind < counts.size(); ++kind)
        if (counts[kind] > 0)
            report.writeLine("    ", formatInteger(counts[kind]), moonKindTexts[kind]);
}

} // namespace orvandel
