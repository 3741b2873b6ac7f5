#include "facilities/installations.h"

#include "core/generator_state.h"
#include "core/number_format.h"
#include "words/facilities.h"
#include "words/line_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orvandel {

namespace {

    // The 1d3 note that closes the line of some installations: a 1 gives
    // the note's first text (secret, covert), a 2 or 3 the other.
    constexpr int noteYesRoll = 1;

    // One kind of installation. It is tried only when the world reaches the
    // minimum population rating and tech level (no roll otherwise), and is
    // present when a fresh 3d6 is at most its threshold.
    struct InstallationRule {
        InstallationKind kind;
        int (*threshold)(const WorldRecord& world);
        std::uint8_t minPopulation = 0;
        std::uint8_t minTechLevel = 0;
        // A present site of a kind whose line carries a population rating
        // rolls it, 1d6 minus this; a negative rating leaves the site
        // unwritten.
        std::optional<int> ratingPenalty = std::nullopt;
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
    constexpr std::array<InstallationRule, installationKindCount> installationRules { {
        // 7
        { .kind = InstallationKind::AlienEnclave,
          .threshold = [](const WorldRecord&) { return 7; },
          .setsAnyInstallation = true },
        // 9 - C
        { .kind = InstallationKind::BlackMarket,
          .threshold = [](const WorldRecord& w) { return 9 - w.controlRating; },
          .setsAnyInstallation = true },
        // P + 4, only from P 3
        { .kind = InstallationKind::ColonialOffice,
          .threshold = [](const WorldRecord& w) { return w.populationRating + 4; },
          .minPopulation = 3,
          .setsAnyInstallation = true },
        // P + 3, only from P 6 and T 7
        { .kind = InstallationKind::CorporateHeadquarters,
          .threshold = [](const WorldRecord& w) { return w.populationRating + 3; },
          .minPopulation = 6,
          .minTechLevel = 7,
          .setsAnyInstallation = true },
        // P + 3
        { .kind = InstallationKind::CriminalBase,
          .threshold = [](const WorldRecord& w) { return w.populationRating + 3; },
          .setsAnyInstallation = true },
        // T + P as a byte, so a tech level near 255 wraps round to a small threshold
        { .kind = InstallationKind::EspionageFacility,
          .threshold = [](const WorldRecord& w) {
              return int { static_cast<std::uint8_t>(w.nativeTechLevel + w.populationRating) };
          },
          .espionage = true },
        // 12, then a second station on another 12
        { .kind = InstallationKind::GovernmentResearchStation,
          .threshold = [](const WorldRecord&) { return 12; },
          .setsAnyInstallation = true },
        // 7
        { .kind = InstallationKind::MercenaryBase,
          .threshold = [](const WorldRecord&) { return 7; },
          .setsAnyInstallation = true },
        // 12 - P
        { .kind = InstallationKind::NaturePreserve,
          .threshold = [](const WorldRecord& w) { return 12 - w.populationRating; },
          .setsAnyInstallation = true },
        // 10, with a rating of 1d6 - 1
        { .kind = InstallationKind::NavalBase, .threshold = [](const WorldRecord&) { return 10; }, .ratingPenalty = 1 },
        // 9, with a rating of 1d6 - 2
        { .kind = InstallationKind::PatrolBase, .threshold = [](const WorldRecord&) { return 9; }, .ratingPenalty = 2 },
        // 8 - C, or a second chance on 8
        { .kind = InstallationKind::PirateBase,
          .threshold = [](const WorldRecord& w) { return 8 - w.controlRating; },
          .secondChanceWhenAlone = true },
        // P + 4, up to three centres
        { .kind = InstallationKind::PrivateResearchCenter,
          .threshold = [](const WorldRecord& w) { return w.populationRating + 4; },
 },
        // 9, with a rating of 1d6 - 2
        { .kind = InstallationKind::RebelOrTerroristBase,
          .threshold = [](const WorldRecord&) { return 9; },
          .ratingPenalty = 2 },
        // P - 3
        { .kind = InstallationKind::RefugeeCamp, .threshold = [](const WorldRecord& w) { return w.populationRating - 3; } },
        // P - 3
        { .kind = InstallationKind::ReligiousCenter,
          .threshold = [](const WorldRecord& w) { return w.populationRating - 3; } },
        // P - 6
        { .kind = InstallationKind::SpecialJusticeGroupOffice,
          .threshold = [](const WorldRecord& w) { return w.populationRating - 6; } },
        // 9, with a rating of 1d6 - 2
        { .kind = InstallationKind::SurveyBase, .threshold = [](const WorldRecord&) { return 9; }, .ratingPenalty = 2 },
        // P - 6
        { .kind = InstallationKind::University, .threshold = [](const WorldRecord& w) { return w.populationRating - 6; } },
    } };

    // A kind rolls a population rating exactly when its line carries one.
    constexpr bool ratedAsItsLineReads(const InstallationRule& rule)
    {
        const bool rated = rule.ratingPenalty.has_value() || rule.espionage;
        return rated == (detailAfter(rule.kind) == InstallationDetail::PopulationRating);
    }
    static_assert(std::ranges::all_of(installationRules, ratedAsItsLineReads));

    // The kind of an espionage facility by 1d6, with the penalty on its
    // population rating.
    struct EspionageRow {
        EspionageKind kind;
        int ratingPenalty;
    };

    constexpr std::array<EspionageRow, 6> espionageKinds { {
        { EspionageKind::Civilian, 4 },         // 1
        { EspionageKind::Civilian, 4 },         // 2
        { EspionageKind::Civilian, 4 },         // 3
        { EspionageKind::Civilian, 4 },         // 4
        { EspionageKind::FriendlyMilitary, 2 }, // 5
        { EspionageKind::HostileMilitary, 2 },  // 6
    } };

    bool passes(GeneratorState& state, int threshold) { return state.dice.rollD6(3) <= threshold; }

    // A site's own population rating: 1d6 minus the kind's penalty.
    int rollSiteRating(GeneratorState& state, int penalty) { return state.dice.rollDie(6) - penalty; }

    // A site's line, closed by its kind's note when the kind has one.
    void writeSite(GeneratorState& state, std::string_view text, InstallationKind kind)
    {
        state.report.writeFragment(lines::siteIndent, text);
        const SiteNote* note = noteAfter(kind);
        if (note == nullptr) {
            state.report.writeLine();
            return;
        }
        state.report.writeLine(state.dice.rollDie(3) == noteYesRoll ? note->yes : note->no);
    }

    void writeRatedSite(GeneratorState& state, const InstallationRule& rule)
    {
        const int rating = rollSiteRating(state, *rule.ratingPenalty);
        if (rating >= 0)
            state.report.writeLine(lines::siteIndent, textOf(rule.kind), lines::siteRating, formatInteger(rating));
    }

    // Lists espionage facilities after the first successful test, until a
    // test fails or a facility's population rating comes out negative.
    void listEspionageFacilities(GeneratorState& state, const InstallationRule& rule, int threshold)
    {
        do {
            const int kindRoll = state.dice.rollDie(6);
            const EspionageRow& facility = espionageKinds[static_cast<std::size_t>(kindRoll - 1)];
            const int rating = rollSiteRating(state, facility.ratingPenalty);
            if (rating < 0)
                return;
            state.report.writeLine(lines::siteIndent, textOf(rule.kind), lines::espionageGap, textOf(facility.kind),
                                   lines::siteRating, formatInteger(rating));
        } while (passes(state, threshold));
    }

    // A kind with further sites tries each with a fresh 3d6 against the same
    // threshold, only while the one before it was present.
    void listPresentKind(GeneratorState& state, const InstallationRule& rule, int threshold)
    {
        if (rule.espionage) {
            listEspionageFacilities(state, rule, threshold);
            return;
        }
        if (rule.ratingPenalty) {
            writeRatedSite(state, rule);
            return;
        }
        writeSite(state, textOf(rule.kind), rule.kind);
        for (const FurtherSite& further : furtherSites) {
            if (further.kind != rule.kind)
                continue;
            if (!passes(state, threshold))
                return;
            writeSite(state, further.text, rule.kind);
        }
    }

} // namespace

void listInstallations(GeneratorState& state)
{
    const WorldRecord& world = state.world;
    state.report.writeLine(lines::installations);
    bool anyInstallation = false;
    for (const InstallationRule& rule : installationRules) {
        if (world.populationRating < rule.minPopulation || world.nativeTechLevel < rule.minTechLevel)
            continue;
        const int threshold = rule.threshold(world);
        bool present = passes(state, threshold);
        if (!present && rule.secondChanceWhenAlone && !anyInstallation)
            present = passes(state, pirateSecondChanceThreshold);
        if (!present)
            continue;
        anyInstallation = anyInstallation || rule.setsAnyInstallation;
        listPresentKind(state, rule, threshold);
    }
}

} // namespace orvandel
