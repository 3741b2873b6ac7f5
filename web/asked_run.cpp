/*
 * Turns the JSON text of a run into an AskedRun or a refusal to show. The members are taken one at
 * a time, and the kind of each value, then its name, decides which reader gets it. The first fault
 * ends the reading, so a partly filled run is never returned.
 */
#include "web/asked_run.h"

#include "run/setting_texts.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>

namespace orvandel::web {

namespace {

    RunResult refusal(std::string_view title, std::string message)
    {
        return RunResult { RunOutcome::Refused, std::string(title), std::move(message) };
    }

    // The reason is a fragment without a full stop, as it is set into a sentence that ends with
    // one.
    RunResult badRun(std::string reason)
    {
        return refusal("Invalid Settings", "The page asked for a run the generator cannot read: " + reason + ".");
    }

    std::optional<LocalDateTime> dateTimeOf(const nlohmann::json& value)
    {
        // Exactly six whole numbers are accepted: 5 or 7 entries, or a 30.5 among them, give
        // nothing. Ranges are not checked here, so a month of 13 passes.
        if (!value.is_array() || value.size() != 6)
            return std::nullopt;
        std::array<int, 6> parts {};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (!value[i].is_number_integer())
                return std::nullopt;
            parts[i] = value[i].get<int>();
        }
        return LocalDateTime { parts[0], parts[1], parts[2], parts[3], parts[4], parts[5] };
    }

} // namespace

std::variant<AskedRun, RunResult> readAskedRun(std::string_view json)
{
    // The false turns exceptions off: malformed text comes back as a discarded value, tested next.
    const auto parsed = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return badRun("no JSON object");
    AskedRun run;
    bool hasSeed = false;
    bool hasTime = false;
    for (const auto& [name, value] : parsed.items()) {
        if (name == "generated-on") {
            const auto generatedOn = dateTimeOf(value);
            if (!generatedOn)
                return badRun("\"generated-on\" is no date and time");
            run.generatedOn = *generatedOn;
            hasTime = true;
        } else if (value.is_boolean()) {
            if (!settings::setFlag(run.request, name, value.get<bool>()))
                return badRun("no setting \"" + name + "\" is on or off");
        } else if (!value.is_string()) {
            return badRun("\"" + name + "\" is neither text nor true or false");
        } else if (name == settings::seed.name()) {
            // The seed is taken before the general text settings because it is stored in the run
            // and not in its request.
            const auto& text = value.get_ref<const std::string&>();
            const auto seed = settings::seedOf(text);
            if (!seed)
                return refusal(settings::invalidSeedTitle, settings::notASeed(text) + ".");
            run.seed = *seed;
            hasSeed = true;
        } else if (const auto fault = settings::setFromText(run.request, name, value.get_ref<const std::string&>())) {
            return badRun("\"" + name + "\": " + *fault);
        }
    }
    // With both missing, the message names the seed.
    if (!hasSeed || !hasTime)
        return badRun(hasSeed ? "no \"generated-on\"" : "no \"seed\"");
    // The page saves the report itself: the run has no file name to check.
    run.request.outputFileName = "page";
    return run;
}

} // namespace orvandel::web
