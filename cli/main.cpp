/*
 * Runs the command-line generator: parses the arguments, answers help or version, and otherwise
 * checks the request and runs one session. Bad arguments or refused settings end with status 2, a
 * failed write or run with 1. Messages from here go to standard error, which keeps them out of a
 * report sent to standard output.
 */
#include "cli/cli_options.h"
#include "core/version.h"
#include "files/signal_cleanup.h"
#include "run/generator_session.h"

#include <chrono>
#include <cstdio>
#include <iostream>

using namespace orvandel;

namespace {

// Writes the text asked for (usage, version) to standard output; a text that
// could not be written there is a failure, not a success.
int printed(const std::string& text)
{
    // The flush forces the write now, so the test below sees its failure; otherwise it could
    // surface only after 0 was returned.
    std::cout << text << std::flush;
    if (std::cout)
        return 0;
    std::cerr << "orvandel-cli: cannot write to standard output\n";
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    ignoreFileSizeSignal();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = cli::parseCliOptions(arguments);
    if (const auto* error = std::get_if<cli::CliError>(&parsed)) {
        std::cerr << "orvandel-cli: " << error->message << '\n';
        return 2;
    }
    // The error case has returned above, so std::get cannot throw here.
    const auto& options = std::get<cli::CliOptions>(parsed);
    if (options.action == cli::CliOptions::Action::Help)
        return printed(cli::usageText());
    if (options.action == cli::CliOptions::Action::Version)
        return printed(std::string("orvandel-cli ") + programVersion + "\n");

    // Checked before a seed is chosen, so refused settings print no seed line.
    if (const auto refused = GeneratorSession::refusal(options.request)) {
        std::cerr << "orvandel-cli: " << refused->message << '\n';
        return 2;
    }

    std::uint64_t seed = 0;
    if (options.seed) {
        seed = *options.seed;
    } else {
        seed = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                              std::chrono::system_clock::now().time_since_epoch())
                                              .count());
        // Told only for a seed from the clock, which the user could not otherwise know.
        std::cerr << "seed: " << seed << '\n';
    }
    GeneratorSession session(seed, currentLocalDateTime);
    session.tellWhenWaiting([](const std::string& note) { std::cerr << "orvandel-cli: " << note << '\n'; });
    const RunResult result = session.run(options.request, options.toStandardOutput ? ReportTarget::StandardOutput
                                                                                   : ReportTarget::File);
    if (result.outcome != RunOutcome::Done) {
        std::cerr << "orvandel-cli: " << result.message << '\n';
        return 1;
    }
    return 0;
}
