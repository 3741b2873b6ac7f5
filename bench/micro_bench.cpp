// Micro-benchmarks of the hot paths: the die roll, the number texts, the
// report writer and a whole sector written to memory.
#include "core/dice.h"
#include "core/number_format.h"
#include "core/report_writer.h"
#include "run/run_sequence.h"
#include "words/line_texts.h"

#include <benchmark/benchmark.h>

namespace {

using namespace orvandel;

// Counts the bytes instead of keeping them.
class NullSink final : public ReportSink {
public:
    bool write(const char*, std::size_t size) override
    {
        bytes += size;
        return true;
    }
    std::string errorText() const override { return {}; }
    std::size_t bytes = 0;
};

void dieRoll(benchmark::State& state)
{
    Dice dice(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(dice.rollDie(6));
}
BENCHMARK(dieRoll);

void numberTexts(benchmark::State& state)
{
    float distance = 0.4f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatGrouped(distance, 1));
        benchmark::DoNotOptimize(formatSingle(distance));
        benchmark::DoNotOptimize(formatInteger(12345));
        distance += 0.1f;
    }
}
BENCHMARK(numberTexts);

void writerLines(benchmark::State& state)
{
    NullSink sink;
    ReportWriter writer(sink);
    for (auto _ : state)
        writer.writeLine(lines::distance, "19.6", lines::astronomicalUnits);
    writer.flush();
    state.SetBytesProcessed(static_cast<std::int64_t>(sink.bytes));
}
BENCHMARK(writerLines);

// A whole sector of the given edge, written to a sink that only counts.
void wholeSector(benchmark::State& state)
{
    RunSettings settings;
    settings.sectorLength = settings.sectorWidth = settings.sectorHeight =
        static_cast<std::int16_t>(state.range(0));
    settings.regionType = RegionType::GalacticCore;
    std::size_t bytes = 0;
    for (auto _ : state) {
        NullSink sink;
        ReportWriter writer(sink);
        Dice dice(1);
        writeRun(settings, dice, LocalDateTime {}, writer);
        writer.flush();
        bytes += sink.bytes;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(wholeSector)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
