/*
 * Keeps what outlasts a single run (dice, clock and wait notice) and hands it to the runs it
 * starts. A request is first prepared into settings or a refusal, and only settings reach
 * executeRun. The dice are seeded once, in the constructor, and not again between runs.
 */
#include "run/generator_session.h"

#include "core/dice.h"
#include "core/quoted_text.h"
#include "run/run_sequence.h"

namespace orvandel {

struct GeneratorSession::State {
    Dice dice;
    Clock clock;
    std::function<void(const std::string&)> waitNotice;
};

GeneratorSession::GeneratorSession(std::uint64_t seed, Clock clock)
    : state_(std::make_unique<State>(State { Dice(seed), std::move(clock), {} }))
{
}

// Defaulted here because unique_ptr needs the complete State to delete it.
GeneratorSession::~GeneratorSession() = default;

// Prepares the request as run does but drops the settings, without touching the dice.
std::optional<RunResult> GeneratorSession::refusal(const RunRequest& request)
{
    auto prepared = prepareRun(request);
    if (auto* refused = std::get_if<RunResult>(&prepared))
        return std::move(*refused);
    return std::nullopt;
}

RunResult GeneratorSession::run(const RunRequest& request, ReportTarget target)
{
    auto prepared = prepareRun(request);
    if (auto* refused = std::get_if<RunResult>(&prepared))
        return std::move(*refused);
    // Refers into `prepared`, which therefore has to live until executeRun returns.
    const RunSettings& settings = *std::get_if<RunSettings>(&prepared);
    ReportFileOptions fileOptions;
    if (state_->waitNotice)
        fileOptions.onLockWait = [&](LockHolder holder) {
            const std::string file = quoted(settings.outputFileName);
            state_->waitNotice(holder == LockHolder::Writer ? "waiting for another run on " + file + " to finish"
                                                            : "waiting for another program to finish reading " + file);
        };
    return executeRun(settings, state_->dice, state_->clock, target, fileOptions);
}

void GeneratorSession::tellWhenWaiting(std::function<void(const std::string&)> notice)
{
    state_->waitNotice = std::move(notice);
}

} // namespace orvandel
