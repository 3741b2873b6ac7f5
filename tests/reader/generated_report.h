#pragma once

// Reports the generator writes in memory, for the reader's tests.

#include "core/report_writer.h"
#include "run/run_sequence.h"
#include "support/memory_sink.h"

#include <cstdint>
#include <string>

namespace orvandel::testing {

// The report of `runs` runs with these settings, the dice seeded once.
inline std::string generatedReport(const RunSettings& settings, std::uint64_t seed, int runs = 1)
{
    MemorySink sink;
    {
        ReportWriter writer(sink);
        Dice dice(seed);
        for (int run = 0; run < runs; ++run)
            writeRun(settings, dice, LocalDateTime { 2026, 12, 16, 21, 5, 0 }, writer);
        writer.flush();
    }
    return sink.text;
}

// A cube of `extent` parsecs a side in the region, science fantasy allowed.
inline RunSettings cubeSettings(RegionType region, int extent)
{
    RunSettings settings;
    settings.sectorLength = extent;
    settings.sectorWidth = extent;
    settings.sectorHeight = extent;
    settings.regionType = region;
    settings.includeScienceFantasy = true;
    return settings;
}

} // namespace orvandel::testing
