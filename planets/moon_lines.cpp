/*
 * Turns a body's moon counts into report lines, reading each count's position in the span as its
 * moon kind, so callers must keep the shared order.
 */
#include "planets/moon_lines.h"

#include "core/number_format.h"
#include "core/report_writer.h"
#include "words/bodies.h"
#include "words/line_texts.h"

#include <cstddef>

namespace orvandel {

void writeMoonLines(ReportWriter& report, std::span<const std::int16_t> counts)
{
    for (std::size_t kind = 0; kind < counts.size(); ++kind)
        if (counts[kind] > 0)
            report.writeLine(lines::moonIndent, formatInteger(counts[kind]), lines::moonCountGap,
                             textOf(static_cast<MoonKind>(kind)));
}

} // namespace orvandel
