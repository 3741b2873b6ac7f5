#include "run/generator_session.h"

#include "core/dice.h"
#include "run/run_sequence.h"

namespace orvandel {

struct GeneratorSession::State {
    Dice dice;
    Clock clock;
};

GeneratorSession::GeneratorSession(std::uint64_t seed, Clock clock)
    : state_(std::make_unique<State>(State { Dice(seed), std::move(clock) }))
{
}

GeneratorSession::~GeneratorSession() = default;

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
    return executeRun(std::get<RunSettings>(prepared), state_->dice, state_->clock, target);
}

} // namespace orvandel
