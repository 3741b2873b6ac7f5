#pragma once

#include "core/date_time_text.h"
#include "run/run_request.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvandel {

// The generator as a front end sees it: a request in, a result out. The dice
// are seeded once, when the session begins, and every run continues them, so
// a session's runs follow each other as one sequence of rolls.
class GeneratorSession {
public:
    // `clock` gives the date and time of each run's header.
    GeneratorSession(std::uint64_t seed, Clock clock);
    ~GeneratorSession();
    GeneratorSession(const GeneratorSession&) = delete;
    GeneratorSession& operator=(const GeneratorSession&) = delete;

    // The refusal a run of this request would meet before anything is
    // opened: an empty file name or a tech level that is not a number.
    static std::optional<RunResult> refusal(const RunRequest& request);

    // A report file that another run is writing is waited for; `notice`
    // is then told, once per run, in a sentence that names the file.
    void tellWhenWaiting(std::function<void(const std::string&)> notice);

    // Appends one whole run to the report, or tells why it was refused or
    // failed; the message of a failed run says what the report holds.
    RunResult run(const RunRequest& request, ReportTarget target = ReportTarget::File);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace orvandel
