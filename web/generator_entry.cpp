// The page's run of the generator: the window's settings and a seed in, the
// report out in pieces. One run at a time; the page asks for steps until the
// run is complete, or ends it early (Cancel).

#include "core/generator_state.h"
#include "core/report_writer.h"
#include "run/run_text.h"
#include "sector/sector_scan.h"
#include "run/setting_texts.h"
#include "web/asked_run.h"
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

} // namespace

} // namespace orvandel::web

using namespace orvandel;
using namespace orvandel::web;

// The seed a typed text names, by orvandel-cli's rule: 0 with its decimal
// digits in the result buffer, or 1 with the message box's title, a line
// feed and its text.
extern "C" __attribute__((export_name("orvandel_seed"))) std::int32_t orvandel_seed(std::uint32_t text,
                                                                                  std::uint32_t size)
{
    const std::string_view typed = textAt(text, size);
    if (const auto seed = settings::seedOf(typed)) {
        setResult(std::to_string(*seed));
        return 0;
    }
    setResult(std::string(settings::invalidSeedTitle) + '\n' + settings::notASeed(typed) + '.');
    return 1;
}

// Begins a run of the settings the page passes as one JSON text (see
// web/asked_run.h); 0 when it goes on, 1 when it is refused, with the message
// box's title, a line feed and its text in the result buffer.
extern "C" __attribute__((export_name("orvandel_run_begin"))) std::int32_t orvandel_run_begin(std::uint32_t json,
                                                                                            std::uint32_t size)
{
    currentRun.reset();
    const auto refuse = [](const RunResult& refusal) {
        setResult(refusal.title + '\n' + refusal.message);
        return 1;
    };
    const auto asked = readAskedRun(textAt(json, size));
    if (const auto* refused = std::get_if<RunResult>(&asked))
        return refuse(*refused);
    const AskedRun& run = std::get<AskedRun>(asked);
    const auto prepared = prepareRun(run.request);
    if (const auto* refused = std::get_if<RunResult>(&prepared))
        return refuse(*refused);
    currentRun = std::make_unique<PageRun>(std::get<RunSettings>(prepared), run.seed);
    writeRunHeader(run.generatedOn, currentRun->writer);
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
