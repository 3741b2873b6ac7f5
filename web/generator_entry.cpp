// The page's run of the generator: the window's settings and a seed in, the
// report out in pieces. One run at a time; the page asks for steps until the
// run is complete, or ends it early (Cancel).

#include "core/generator_state.h"
#include "core/report_writer.h"
#include "run/run_text.h"
#include "sector/sector_scan.h"
#include "web/form_regions.h"
#include "web/report_piece.h"
#include "web/result_buffer.h"

#include <cstdint>
#include <memory>
#include <variant>

namespace orvandel::web {

namespace {

    // One run under way: its settings and dice, the piece the writer fills,
    // and the walk over the sector's cells.
    struct PageRun {
        PageRun(const RunSettings& runSettings, std::uint64_t seed)
            : settings(runSettings), dice(seed), writer(piece), state(settings, dice, writer), scan(state)
        {
        }

        RunSettings settings;
        Dice dice;
        ReportPiece piece;
        ReportWriter writer;
        GeneratorState state;
        SectorScan scan;
        bool complete = false;
    };

    std::unique_ptr<PageRun> currentRun;

    RegionType regionOf(std::int32_t value)
    {
        for (RegionType region : formRegions) {
            if (static_cast<std::int32_t>(region) == value)
                return region;
        }
        return formRegions[0];
    }

} // namespace

} // namespace orvandel::web

using namespace orvandel;
using namespace orvandel::web;

// Begins a run; 0 when it goes on, 1 when it is refused, with the message
// box's title, a line feed and its text in the result buffer.
extern "C" __attribute__((export_name("orvandel_run_begin"))) std::int32_t orvandel_run_begin(
    std::uint32_t lengthText, std::uint32_t lengthSize, std::uint32_t widthText, std::uint32_t widthSize,
    std::uint32_t heightText, std::uint32_t heightSize, std::int32_t habitableFrequency, std::int32_t region,
    std::int32_t scienceFantasy, std::uint32_t techLevelText, std::uint32_t techLevelSize, std::uint64_t seed,
    std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
    std::int32_t second)
{
    currentRun.reset();
    RunRequest request;
    request.lengthText = textAt(lengthText, lengthSize);
    request.widthText = textAt(widthText, widthSize);
    request.heightText = textAt(heightText, heightSize);
    request.habitableFrequency = habitableFrequency;
    request.regionType = regionOf(region);
    request.includeScienceFantasy = scienceFantasy != 0;
    request.techLevelText = textAt(techLevelText, techLevelSize);
    // The page saves the report itself: the run has no file name to check.
    request.outputFileName = "page";

    auto prepared = prepareRun(request);
    if (const auto* refused = std::get_if<RunResult>(&prepared)) {
        setResult(refused->title + '\n' + refused->message);
        return 1;
    }
    currentRun = std::make_unique<PageRun>(std::get<RunSettings>(prepared), seed);
    writeRunHeader(LocalDateTime { year, month, day, hour, minute, second }, currentRun->writer);
    setResult({});
    return 0;
}

// Writes cells until at least `bytes` report bytes are ready or the run is
// complete; the bytes are in the result buffer. 1 while more follows, 0 once
// the closing line is written. Every step hands over some bytes, a step of 0
// bytes as well, so that each brings the run forward.
extern "C" __attribute__((export_name("orvandel_run_step"))) std::int32_t orvandel_run_step(std::uint32_t bytes)
{
    if (!currentRun) {
        setResult({});
        return 0;
    }
    PageRun& run = *currentRun;
    run.piece.clear();
    run.writer.flush(); // the header, on the first step
    while (!run.complete && (run.piece.size() < bytes || run.piece.size() == 0)) {
        if (!run.scan.scanToNextOccupiedCell()) {
            writeRunEnd(run.writer);
            run.complete = true;
        }
        run.writer.flush();
    }
    pointResultAt(run.piece.bytes());
    return run.complete ? 0 : 1;
}

extern "C" __attribute__((export_name("orvandel_run_cells_scanned"))) std::uint32_t orvandel_run_cells_scanned()
{
    return currentRun ? currentRun->scan.cellsScanned() : 0;
}

extern "C" __attribute__((export_name("orvandel_run_cells_total"))) std::uint32_t orvandel_run_cells_total()
{
    return currentRun ? currentRun->scan.cellsInAll() : 0;
}

extern "C" __attribute__((export_name("orvandel_run_cells_occupied"))) std::uint32_t orvandel_run_cells_occupied()
{
    return currentRun ? currentRun->scan.cellsOccupied() : 0;
}

// Releases the run, complete or not (a Cancel).
extern "C" __attribute__((export_name("orvandel_run_end"))) void orvandel_run_end()
{
    currentRun.reset();
    setResult({});
}
