#include "facilities/installations.h"

#include "core/generator_state.h"
#include "core/number_format.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orvandel {

namespace {

    constexpr std::string_view siteIndent = "      ";
    constexpr std::string_view ratingLabel = " Population Rating: ";

    // The 1d3 note that closes the line of some installations: a 1 gives
    // the first text, a 2 or 3 the second.
    struct SiteNote {
        std::string_view onOne;
        std::string_view otherwise;
    };

    constexpr SiteNote secrecy { " (Secret.)", " (Non-secret.)" };
    constexpr SiteNote covertness { " (Covert.)", " (Not covert.)" };

    // One kind of installation. It is tried only when the world reaches the
    // minimum population rating and tech level (no roll otherwise), and is
    // present when a fresh 3d6 is at most its threshold.
    struct InstallationKind {
        std::string_view name;
        int (*threshold)(const WorldRecord& world);
        std::uint8_t minPopulation = 0;
        std::uint8_t minTechLevel = 0;
        // A present site rolls its own population rating, 1d6 minus this;
        // a negative rating leaves the site unwritten.
        std::optional<int> ratingPenalty = std::nullopt;
        const SiteNote* note = nullptr;
        // Further sites of the kind, each tried with a fresh 3d6 against the
        // same threshold only while the one before it was present.
        std::array<std::string_view, 2> furtherSites {};
        // Espionage facilities: listed one after another while the 3d6 keeps
        // succeeding, each with a rolled kind and population rating.
        bool espionage = false;
        // Pirates settle where nothing else is: a failed test gets a second
        // 3d6 when no installation that counts for `anyInstallation` is present.
        bool secondChanceWhenAlone = false;
        bool setsAnyInstallation = false;
    };

    constexpr int pirateSecondChanceThreshold = 8;

    // Every kind in the fixed order of the list, alphabetical by report text.
    // P is the population rating, C the control rating, T the tech level.
    constexpr std::array<InstallationKind, 19> installationKinds { {
        // 7
        { .name = "Alien enclave.",
          .threshold = [](const WorldRecord&) { return 7; },
          .setsAnyInstallation = true },
        // 9 - C
        { .name = "Black market.",
          .threshold = [](const WorldRecord& w) { return 9 - w.controlRating; },
          .setsAnyInstallation = true },
        // P + 4, only from P 3
        { .name = "Colonial office.",
          .threshold = [](const WorldRecord& w) { return w.populationRating + 4; },
          .minPopulation = 3,
          .setsAnyInstallation = true },
        // P + 3, only from P 6 and T 7
        { .name = "Corporate headquarters.",
          .threshold = [](const WorldRecord& w) { return w.populationRating + 3; },
          .minPopulation = 6,
          .minTechLevel = 7,
          .setsAnyInstallation = true },
        // P + 3
        { .name = "Criminal base.",
          .threshold = [](const WorldRecord& w) { return w.populationRating + 3; },
          .setsAnyInstallation = true },
        // T + P as a byte, so a tech level near 255 wraps round to a small threshold
        { .name = "Espionage facility.",
          .threshold = [](const WorldRecord& w) {
              return int { static_cast<std::uint8_t>(w.nativeTechLevel + w.populationRating) };
          },
          .espionage = true },
        // 12, then a second station on another 12
        { .name = "Government research station.",
          .threshold = [](const WorldRecord&) { return 12; },
          .note = &secrecy,
          .furtherSites = { "Second government research station." },
          .setsAnyInstallation = true },
        // 7
        { .name = "Mercenary base.",
          .threshold = [](const WorldRecord&) { return 7; },
          .setsAnyInstallation = true },
        // 12 - P
        { .name = "Nature preserve.",
          .threshold = [](const WorldRecord& w) { return 12 - w.populationRating; },
          .setsAnyInstallation = true },
        // 10, with a rating of 1d6 - 1
        { .name = "Naval base.", .threshold = [](const WorldRecord&) { return 10; }, .ratingPenalty = 1 },
        // 9, with a rating of 1d6 - 2
        { .name = "Patrol base.", .threshold = [](const WorldRecord&) { return 9; }, .ratingPenalty = 2 },
        // 8 - C, or a second chance on 8
        { .name = "Pirate base.",
          .threshold = [](const WorldRecord& w) { return 8 - w.controlRating; },
          .secondChanceWhenAlone = true },
        // P + 4, up to three centres
        { .name = "Private research center.",
          .threshold = [](const WorldRecord& w) { return w.populationRating + 4; },
          .furtherSites = { "Second private research center.", "Third private research center." } },
        // 9, with a rating of 1d6 - 2
        { .name = "Rebel or terrorist base.",
          .threshold = [](const WorldRecord&) { return 9; },
          .ratingPenalty = 2 },
        // P - 3
        { .name = "Refugee camp.", .threshold = [](const WorldRecord& w) { return w.populationRating - 3; } },
        // P - 3
        { .name = "Religious center.",
          .threshold = [](const WorldRecord& w) { return w.populationRating - 3; } },
        // P - 6
        { .name = "Special Justice Group office.",
          .threshold = [](const WorldRecord& w) { return w.populationRating - 6; },
          .note = &covertness },
        // 9, with a rating of 1d6 - 2
        { .name = "Survey base.", .threshold = [](const WorldRecord&) { return 9; }, .ratingPenalty = 2 },
        // P - 6
        { .name = "University.", .threshold = [](const WorldRecord& w) { return w.populationRating - 6; } },
    } };

    // The kind of an espionage facility by 1d6, with the penalty on its
    // population rating.
    struct EspionageKind {
        std::string_view text;
        int ratingPenalty;
    };

    constexpr std::array<EspionageKind, 6> espionageKinds { {
        { " Civilian.", 4 },          // 1
        { " Civilian.", 4 },          // 2
        { " Civilian.", 4 },          // 3
        { " Civilian.", 4 },          // 4
        { " Friendly military.", 2 }, // 5
        { " Hostile military.", 2 },  // 6
    } };

    bool passes(GeneratorState& state, int threshold) { return state.dice.rollD6(3) <= threshold; }

    // A site's own population rating: 1d6 minus the kind's penalty.
    int rollSiteRating(GeneratorState& state, int penalty) { return state.dice.rollDie(6) - penalty; }

    void writeSite(GeneratorState& state, std::string_view text, const SiteNote* note)
    {
        state.report.writeFragment(siteIndent, text);
        if (note == nullptr) {
            state.report.writeLine();
            return;
        }
        state.report.writeLine(state.dice.rollDie(3) == 1 ? note->onOne : note->otherwise);
    }

    void writeRatedSite(GeneratorState& state, const InstallationKind& kind)
    {
        const int rating = rollSiteRating(state, *kind.ratingPenalty);
        if (rating >= 0)
            state.report.writeLine(siteIndent, kind.name, ratingLabel, formatInteger(rating));
    }

    // Lists espionage facilities after the first successful test, until a
    // test fails or a facility's population rating comes out negative.
    void listEspionageFacilities(GeneratorState& state, const InstallationKind& kind, int threshold)
    {
        do {
            const int kindRoll = state.dice.rollDie(6);
            const EspionageKind& facility = espionageKinds[static_cast<std::size_t>(kindRoll - 1)];
            const int rating = rollSiteRating(state, facility.ratingPenalty);
            if (rating < 0)
                return;
            state.report.writeLine(siteIndent, kind.name, facility.text, ratingLabel, formatInteger(rating));
        } while (passes(state, threshold));
    }

    void listPresentKind(GeneratorState& state, const InstallationKind& kind, int threshold)
    {
        if (kind.espionage) {
            listEspionageFacilities(state, kind, threshold);
            return;
        }
        if (kind.ratingPenalty) {
            writeRatedSite(state, kind);
            return;
        }
        writeSite(state, kind.name, kind.note);
        for (std::string_view further : kind.furtherSites) {
            if (further.empty() || !passes(state, threshold))
                return;
            writeSite(state, further, kind.note);
        }
    }

} // namespace

void listInstallations(GeneratorState& state)
{
    const WorldRecord& world = state.world;
    state.report.writeLine("     Installations:");
    bool anyInstallation = false;
    for (const InstallationKind& kind : installationKinds) {
        if (world.populationRating < kind.minPopulation || world.nativeTechLevel < kind.minTechLevel)
            continue;
        const int threshold = kind.threshold(world);
        bool present = passes(state, threshold);
        if (!present && kind.secondChanceWhenAlone && !anyInstallation)
            present = passes(state, pirateSecondChanceThreshold);
        if (!present)
            continue;
        anyInstallation = anyInstallation || kind.setsAnyInstallation;
        listPresentKind(state, kind, threshold);
    }
}

} // namespace orvandel
