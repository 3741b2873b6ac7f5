// The natives of a world: their races, tech level, government, starport,
// installations and production.
#include "reader/parse/cell_grammar.h"

#include "reader/parse/line_pieces.h"

#include <algorithm>
#include <cmath>

namespace orvandel::reader {

namespace t = texts;

namespace {

    // The pieces of `text` between the separators (a separator-free text is
    // one piece).
    std::vector<std::string_view> splitAt(std::string_view text, char separator)
    {
        // Empty pieces are kept: "a,b," split at a comma gives "a", "b" and an empty piece, so a
        // stray separator reaches the caller as an item it can refuse.
        std::vector<std::string_view> pieces;
        for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
            pieces.push_back(text.substr(0, at));
            text.remove_prefix(at + 1);
        }
        pieces.push_back(text);
        return pieces;
    }

    // The kind and the ordinal of the site that `rest` begins with; the text
    // is taken from `rest`. Kinds a world may list any number of times have
    // the ordinal 0.
    std::optional<std::pair<InstallationKind, int>> takeSite(std::string_view& rest)
    {
        // The first text that fits wins, and the plain installation words are tried before the
        // further sites. A text that is the beginning of another one must therefore come after it.
        // Where nothing fits, `rest` is unchanged.
        for (const Word<InstallationKind>& word : installationWords)
            if (takeText(rest, word.text))
                return std::pair { word.value, word.value == InstallationKind::EspionageFacility ? 0 : 1 };
        for (const FurtherSite& site : furtherSites)
            if (takeText(rest, site.text))
                return std::pair { site.kind, site.ordinal };
        return std::nullopt;
    }

    // What an installation line is, for a line that names no site.
    std::string installationLineForms()
    {
        return "an installation line such as "
            + inQuotes(std::string(lines::siteIndent) + std::string(textOf(InstallationKind::University))) + " or "
            + inQuotes(std::string(lines::siteIndent) + std::string(textOf(InstallationKind::NavalBase))
                       + std::string(lines::siteRating) + "3");
    }

    // What an espionage facility's line goes on with.
    std::string espionageLineForm(std::string_view site)
    {
        std::string kinds;
        // Puts " or " before the last kind and ", " before the others but the first: three kinds
        // read "A", "B" or "C".
        for (std::size_t i = 0; i < espionageWords.size(); ++i)
            kinds += (i == 0 ? "" : i + 1 == espionageWords.size() ? " or " : ", ") + inQuotes(espionageWords[i].text);
        return "the installation line " + inQuotes(std::string(site) + std::string(lines::espionageGap))
            + " with the facility's kind, " + kinds + ", and its population rating";
    }

} // namespace

// Reads the lines in their fixed order and returns the first stop it meets. What was read up to
// then stays in `natives`, so its contents are complete only when the status is good. The list of
// races must be empty on entry, because the numbers expected in a symbiosis are counted from its
// size.
Status CellGrammar::readNatives(Natives& natives)
{
    if (cursor_.isLine(lines::nativeIntelligence)) {
        cursor_.advance();
        if (const Status read = readRace(natives.races.emplace_back()); !read)
            return read;
    } else if (cursor_.isLine(lines::symbiosis)) {
        cursor_.advance();
        // At least one numbered race must follow the heading. The number is taken before the race
        // is added, so the first is 1, and a heading that skips or repeats a number is refused.
        do {
            const int number = static_cast<int>(natives.races.size()) + 1;
            if (const Status read = expectNumberInSequence(t::numberedRaceHeading, number); !read)
                return read;
            if (const Status read = readRace(natives.races.emplace_back()); !read)
                return read;
        } while (cursor_.startsWith(t::numberedRaceHeading.prefix));
    } else {
        return cursor_.expected("the world's native intelligence");
    }
    if (const Status read = expectCount(t::populationLine, natives.populationRating); !read)
        return read;
    if (const Status read = readTechLevel(natives.techLevel); !read)
        return read;
    if (const Status read = readGovernment(natives); !read)
        return read;
    // These lines are optional: the loop ends at the first line that is no special condition, and
    // that line must then be the control rating.
    while (const auto condition = matchChoice(t::specialConditionLine))
        natives.specialConditions.push_back(*condition);
    if (const Status read = expectCount(t::controlRatingLine, natives.controlRating); !read)
        return read;
    if (const Status read = expectChoice(t::starportLine, natives.starport); !read)
        return read;
    if (const Status read = cursor_.expectLine(lines::installations, "the world's installations"); !read)
        return read;
    // Each call has one of three outcomes: a stop, true for one installation read, or false for a
    // line without the site indent, which stays unread for the production line. A world without
    // installations leaves on the first call.
    for (;;) {
        const Result<bool> installation = readInstallation(natives.installations);
        if (!installation)
            return installation.stop();
        if (!*installation)
            break;
    }
    return readProduction(natives.production);
}

Status CellGrammar::readRace(Race& race)
{
    // The body plan may be missing. It is then unequal to HumanColony, so the natural environment
    // is still required below.
    race.bodyPlan = matchChoice(t::bodyPlanLine);
    // Physical oddities must all stand before the psychological ones. One that comes later is not
    // taken here and meets whatever line is expected next.
    while (const auto oddity = matchChoice(t::physicalOddityLine))
        race.physicalOddities.push_back(*oddity);
    while (const auto oddity = matchChoice(t::psychologicalOddityLine))
        race.psychologicalOddities.push_back(*oddity);
    // A human colony has no environment; land, underground and air dwellers
    // name the terrain they prefer.
    if (race.bodyPlan == BodyPlan::HumanColony)
        return {};
    if (const Status read = expectChoice(t::naturalEnvironmentLine, race.naturalEnvironment); !read)
        return read;
    if (race.naturalEnvironment != NaturalEnvironment::Underwater
        && race.naturalEnvironment != NaturalEnvironment::WaterSurface)
        return expectChoice(t::preferredTerrainLine, race.preferredTerrain);
    return {};
}

Status CellGrammar::readTechLevel(TechLevel& techLevel)
{
    if (!cursor_.startsWith(lines::techLevel))
        return cursor_.expected("the tech level");
    const std::string_view text = cursor_.line().substr(lines::techLevel.size());
    // Each note is tried on a fresh copy of the text, and one that does not fit the whole of it is
    // passed over. The fault comes only after the last note has failed, and `techLevel` is written
    // only on a full fit.
    for (const Word<TechLevelNote>& note : techLevelNoteWords) {
        std::string_view rest = text;
        // Only an anomalous level has an opening before its number.
        const bool anomalous = note.value == TechLevelNote::Anomalous;
        if (anomalous && !takeText(rest, lines::anomalousTechLevel))
            continue;
        // find_first_not_of gives npos when the digits reach the end of the text, so the size caps
        // it: "12" gives 2, and so does "12 x".
        const std::size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
        const auto level = parseNumber(rest.substr(0, digits), NumberForm::Integer);
        if (!level || *level > maxTechLevel)
            continue;
        rest.remove_prefix(digits);
        if (!takeText(rest, note.text))
            continue;
        std::optional<TechField> field;
        const FieldList fields = fieldsAfter(note.value);
        // A note with a field list needs exactly one word of that list after it; a note without
        // one must end the line. Leftover text thus rules the note out.
        if (fields != FieldList::None) {
            field = valueOf(fields == FieldList::Arts ? artWords : scienceWords, rest);
            if (!field)
                continue;
        } else if (!rest.empty()) {
            continue;
        }
        techLevel = { static_cast<int>(*level), note.value, field };
        cursor_.advance();
        return {};
    }
    return cursor_.fault("not a tech level");
}

Status CellGrammar::readGovernment(Natives& natives)
{
    std::string_view rest = cursor_.line();
    if (cursor_.atEnd() || !takeText(rest, lines::governmentIndent))
        return cursor_.expected("the government");
    // The whole rest of the line must be this text, so a line that goes on after it falls through
    // to the forms below.
    if (isJoined(rest, { textOf(GovernmentKind::Diffuse) })) {
        natives.government = GovernmentKind::Diffuse;
        cursor_.advance();
        return {};
    }
    for (const auto& [kind, count] : { std::pair { GovernmentKind::Factionalized, &t::factionCount },
                                       std::pair { GovernmentKind::Coalition, &t::coalitionCount } }) {
        // Works on a copy, so that a kind that does not fit leaves `rest` whole for the next one
        // and for the world government.
        std::string_view number = rest;
        if (!takeText(number, textOf(kind)) || !takeText(number, lines::governmentGap))
            continue;
        const auto major = numberIn(number, *count);
        // A stop from the number ends the reading, while an empty result only means this kind does
        // not fit, and the next form is tried.
        if (!major)
            return major.stop();
        if (*major) {
            natives.government = kind;
            natives.majorGovernments = static_cast<int>(**major);
            cursor_.advance();
            return {};
        }
    }
    std::string_view type = rest;
    // Set before the type is known to fit, so on a stop the kind is already filled in and must not
    // be relied on.
    natives.government = GovernmentKind::WorldGovernment;
    natives.governmentType = takeText(type, textOf(GovernmentKind::WorldGovernment))
            && takeText(type, lines::governmentGap)
        ? valueOf(governmentTypeWords, type)
        : std::nullopt;
    if (!natives.governmentType)
        return cursor_.expected("the government");
    cursor_.advance();
    return {};
}

// A line with the site indent after the installations heading is always an
// installation line: a line of another form there is one not understood.
Result<bool> CellGrammar::readInstallation(std::vector<Installation>& installations)
{
    const std::string_view line = cursor_.line();
    std::string_view detail = line;
    if (cursor_.atEnd() || !takeText(detail, lines::siteIndent))
        return false;
    const auto site = takeSite(detail);
    if (!site)
        return cursor_.expected(installationLineForms());
    const auto [kind, ordinal] = *site;
    Installation installation { kind, std::nullopt, std::nullopt, std::nullopt };
    if (kind == InstallationKind::EspionageFacility) {
        // The part of the line already taken, indent and site, for the error message: with 30
        // characters in the line and 12 left in `detail`, it is the first 18.
        const std::string_view siteText = line.substr(0, line.size() - detail.size());
        // Only the gap and the kind are taken here. What follows them stays in `detail` for the
        // switch below, which checks it as for other sites.
        if (takeText(detail, lines::espionageGap))
            for (const Word<EspionageKind>& word : espionageWords)
                if (takeText(detail, word.text)) {
                    installation.espionage = word.value;
                    break;
                }
        if (!installation.espionage)
            return cursor_.expected(espionageLineForm(siteText));
    }
    // `detail` now holds what follows the site's text.
    switch (detailAfter(kind)) {
    case InstallationDetail::None:
        if (!detail.empty())
            return cursor_.fault("not an installation");
        break;
    case InstallationDetail::PopulationRating: {
        const auto rating = numberIn(detail, t::installationPopulation);
        if (!rating)
            return rating.stop();
        if (!*rating) {
            const std::string_view siteText = line.substr(0, line.size() - detail.size());
            return cursor_.expected("the installation line "
                                    + inQuotes(std::string(siteText) + std::string(lines::siteRating)) + " with "
                                    + std::string(t::installationPopulation.what));
        }
        installation.populationRating = static_cast<int>(**rating);
        break;
    }
    case InstallationDetail::Secrecy:
    case InstallationDetail::Covertness: {
        // Both details share the field `secret` and differ only in their wording. The comparison
        // is with the whole of `detail`, so text after the note is a fault.
        const SiteNote& note = detailAfter(kind) == InstallationDetail::Secrecy ? secrecyNote : covertnessNote;
        if (detail == note.yes)
            installation.secret = true;
        else if (detail == note.no)
            installation.secret = false;
        else
            return cursor_.fault("not an installation");
        break;
    }
    }
    if (ordinal > 0) {
        // Counted before this line is added. A site with ordinal 2 needs exactly one of its kind
        // before it: none means out of order, and two means listed twice. Kinds with ordinal 0
        // skip the check and may repeat.
        const auto before = std::count_if(installations.begin(), installations.end(),
                                          [kind = kind](const Installation& listed) { return listed.kind == kind; });
        if (before != ordinal - 1)
            return cursor_.fault("installation listed twice or out of order");
    }
    // Added only after every check, so a line that is refused leaves the list as it was.
    installations.push_back(installation);
    cursor_.advance();
    return true;
}

// The production line: the heading, then none or the types in order, each
// with its count when rolled more than once.
Status CellGrammar::readProduction(std::array<int, productionCount>& production)
{
    std::string_view rest = cursor_.line();
    // A heading that does not fit takes nothing off `rest`, so the singular one is then tried on
    // the same text.
    const bool plural = takeText(rest, lines::productionTypes);
    if (cursor_.atEnd() || (!plural && !takeText(rest, lines::productionType)))
        return cursor_.expected("the world's production types");
    // Only the plural heading can go with none. The counts in `production` are then left as the
    // caller passed them in.
    if (!(plural && rest == lines::noProduction)) {
        if (!rest.ends_with(lines::productionEnd))
            return cursor_.fault("the production types do not end with a full stop");
        // Takes off one character, so lines::productionEnd must stay one character long.
        rest.remove_suffix(1);
        std::size_t nextType = 0;
        std::size_t typesListed = 0;
        // Splits at the separator's first character alone. Each item, the first included, must
        // then begin with the production gap.
        for (std::string_view item : splitAt(rest, lines::productionSeparator.front())) {
            std::optional<std::size_t> type;
            if (takeText(item, lines::productionGap))
                for (std::size_t candidate = nextType; candidate < productionCount && !type; ++candidate)
                    if (takeText(item, productionWords[candidate].text))
                        type = candidate;
            if (!type)
                return cursor_.fault("not a production type, or one out of order");
            // An item without a count stands for one; a count after it replaces this.
            production[*type] = 1;
            if (takeText(item, lines::productionCount)) {
                const auto count = parseNumber(item, NumberForm::General);
                // A written count of 1 is refused, and so is 2.5, which differs from its floor.
                // The upper limit of a million keeps the conversion to int below in range.
                if (!count || *count < 2 || *count > 1e6 || *count != std::floor(*count))
                    return cursor_.fault("malformed production count");
                production[*type] = static_cast<int>(*count);
            } else if (!item.empty()) {
                return cursor_.fault("not a production type");
            }
            nextType = *type + 1;
            ++typesListed;
        }
        // Types are counted here, not their rolls: a single type with a count of 3 still needs the
        // singular heading, and two types need the plural.
        if (plural != (typesListed > 1))
            return cursor_.fault("the heading does not fit the number of production types");
    }
    cursor_.advance();
    return {};
}

} // namespace orvandel::reader
