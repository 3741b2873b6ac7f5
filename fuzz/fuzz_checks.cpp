#include "fuzz/fuzz_checks.h"

#include "cli/cli_options.h"
#include "core/number_parse.h"
#include "run/run_sequence.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace orvandel::fuzz {

namespace {

    void require(bool holds, const char* property)
    {
        if (!holds) {
            std::fprintf(stderr, "broken: %s\n", property);
            std::abort();
        }
    }

} // namespace

void checkNumberParse(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto extent = toSectorExtent(text);
    require(extent >= 1 && extent <= 100, "an extent lies in 1..100");

    const auto rounded = parseRoundedInteger(text);
    const auto techLevel = toCampaignTechLevel(text);
    require(techLevel.has_value() == (rounded && *rounded >= -32768 && *rounded <= 32767),
            "a tech level is exactly the rounded values that fit 16 bits");
    if (rounded) {
        const std::string again = std::to_string(*rounded);
        require(parseRoundedInteger(again) == rounded, "a rounded value reads back unchanged");
        require(parseRoundedInteger(" " + again + "  ") == rounded, "blanks around a number are ignored");
    }
}

void checkCliOptions(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments;
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (!current.empty())
        arguments.push_back(current);

    const auto parsed = cli::parseCliOptions(arguments);
    if (const auto* error = std::get_if<cli::CliError>(&parsed)) {
        require(!error->message.empty(), "a refusal says why");
        require(error->message.find('\n') == std::string::npos, "a refusal is one line");
        return;
    }
    const auto& options = std::get<cli::CliOptions>(parsed);
    const RunRequest& request = options.request;
    require(request.habitableFrequency >= -3 && request.habitableFrequency <= 3,
            "the frequency lies in -3..3");
    require(!request.outputFileName.empty(), "an accepted output name is not empty");
    const auto prepared = prepareRun(request);
    require(std::holds_alternative<RunSettings>(prepared), "accepted options always make a run");
    const auto& settings = std::get<RunSettings>(prepared);
    for (int extent : { settings.sectorLength, settings.sectorWidth, settings.sectorHeight })
        require(extent >= 1 && extent <= 100, "extents lie in 1..100");
}

} // namespace orvandel::fuzz
