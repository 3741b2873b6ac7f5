#pragma once

#include "run/run_request.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orvandel::cli {

// What the command line asks for.
struct CliOptions {
    enum class Action { Generate, Help, Version } action = Action::Generate;
    RunRequest request;
    std::optional<std::uint64_t> seed; // without it the clock seeds the run
    bool toStandardOutput = false;     // "-o -"
};

// A bad argument: the one line said on standard error.
struct CliError {
    std::string message;
};

// Reads the arguments after the program name. Nothing is opened or written.
std::variant<CliOptions, CliError> parseCliOptions(const std::vector<std::string>& arguments);

std::string usageText();

} // namespace orvandel::cli
