#pragma once

// The words of a native world's starport, installations and production.

#include "words/word_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvandel {

enum class StarportClass : std::uint8_t { V, IV, III, II, I, None };

inline constexpr WordTable<StarportClass, 6> starportClassWords { {
    { StarportClass::V, "V - Full facilities.", "V" },
    { StarportClass::IV, "IV - Standard facilities.", "IV" },
    { StarportClass::III, "III - Local facilities.", "III" },
    { StarportClass::II, "II - Sub-C facilities.", "II" },
    { StarportClass::I, "I - Emergency facilities.", "I" },
    { StarportClass::None, "0 - No facilities.", "0" },
} };
static_assert(inValueOrder(starportClassWords));
constexpr const auto& wordsOf(StarportClass) { return starportClassWords; }

// The installations in the order a world lists them.
enum class InstallationKind : std::uint8_t {
    AlienEnclave,
    BlackMarket,
    ColonialOffice,
    CorporateHeadquarters,
    CriminalBase,
    EspionageFacility,
    GovernmentResearchStation,
    MercenaryBase,
    NaturePreserve,
    NavalBase,
    PatrolBase,
    PirateBase,
    PrivateResearchCenter,
    RebelOrTerroristBase,
    RefugeeCamp,
    ReligiousCenter,
    SpecialJusticeGroupOffice,
    SurveyBase,
    University,
};
inline constexpr std::size_t installationKindCount = 19;

// The text of a kind's first site; an espionage facility's line goes on with
// its kind, some others' with a population rating or a note.
inline constexpr WordTable<InstallationKind, installationKindCount> installationWords { {
    { InstallationKind::AlienEnclave, "Alien enclave.", "alienEnclave" },
    { InstallationKind::BlackMarket, "Black market.", "blackMarket" },
    { InstallationKind::ColonialOffice, "Colonial office.", "colonialOffice" },
    { InstallationKind::CorporateHeadquarters, "Corporate headquarters.", "corporateHeadquarters" },
    { InstallationKind::CriminalBase, "Criminal base.", "criminalBase" },
    { InstallationKind::EspionageFacility, "Espionage facility.", "espionageFacility" },
    { InstallationKind::GovernmentResearchStation, "Government research station.", "governmentResearchStation" },
    { InstallationKind::MercenaryBase, "Mercenary base.", "mercenaryBase" },
    { InstallationKind::NaturePreserve, "Nature preserve.", "naturePreserve" },
    { InstallationKind::NavalBase, "Naval base.", "navalBase" },
    { InstallationKind::PatrolBase, "Patrol base.", "patrolBase" },
    { InstallationKind::PirateBase, "Pirate base.", "pirateBase" },
    { InstallationKind::PrivateResearchCenter, "Private research center.", "privateResearchCenter" },
    { InstallationKind::RebelOrTerroristBase, "Rebel or terrorist base.", "rebelOrTerroristBase" },
    { InstallationKind::RefugeeCamp, "Refugee camp.", "refugeeCamp" },
    { InstallationKind::ReligiousCenter, "Religious center.", "religiousCenter" },
    { InstallationKind::SpecialJusticeGroupOffice, "Special Justice Group office.", "specialJusticeGroupOffice" },
    { InstallationKind::SurveyBase, "Survey base.", "surveyBase" },
    { InstallationKind::University, "University.", "university" },
} };
static_assert(inValueOrder(installationWords));
constexpr const auto& wordsOf(InstallationKind) { return installationWords; }

// The further sites of the kinds a world may have more than one of.
struct FurtherSite {
    InstallationKind kind;
    int ordinal; // 2 for the second site of its kind, 3 for the third
    std::string_view text;
};

inline constexpr std::array<FurtherSite, 3> furtherSites { {
    { InstallationKind::GovernmentResearchStation, 2, "Second government research station." },
    { InstallationKind::PrivateResearchCenter, 2, "Second private research center." },
    { InstallationKind::PrivateResearchCenter, 3, "Third private research center." },
} };

enum class EspionageKind : std::uint8_t { Civilian, FriendlyMilitary, HostileMilitary };

inline constexpr WordTable<EspionageKind, 3> espionageWords { {
    { EspionageKind::Civilian, "Civilian.", "civilian" },
    { EspionageKind::FriendlyMilitary, "Friendly military.", "friendlyMilitary" },
    { EspionageKind::HostileMilitary, "Hostile military.", "hostileMilitary" },
} };
static_assert(inValueOrder(espionageWords));
constexpr const auto& wordsOf(EspionageKind) { return espionageWords; }

// The note after a research station (secret or not) and after a Special
// Justice Group office (covert or not).
struct SiteNote {
    std::string_view yes;
    std::string_view no;
};

inline constexpr SiteNote secrecyNote { " (Secret.)", " (Non-secret.)" };
inline constexpr SiteNote covertnessNote { " (Covert.)", " (Not covert.)" };

// What follows an installation's text on its line: nothing, the site's own
// population rating (an espionage facility's after its kind), or a note.
enum class InstallationDetail : std::uint8_t { None, PopulationRating, Secrecy, Covertness };

constexpr InstallationDetail detailAfter(InstallationKind kind)
{
    switch (kind) {
    case InstallationKind::EspionageFacility:
    case InstallationKind::NavalBase:
    case InstallationKind::PatrolBase:
    case InstallationKind::RebelOrTerroristBase:
    case InstallationKind::SurveyBase:
        return InstallationDetail::PopulationRating;
    case InstallationKind::GovernmentResearchStation:
        return InstallationDetail::Secrecy;
    case InstallationKind::SpecialJusticeGroupOffice:
        return InstallationDetail::Covertness;
    default:
        return InstallationDetail::None;
    }
}

// The note that closes a kind's line; none for a kind without one.
constexpr const SiteNote* noteAfter(InstallationKind kind)
{
    switch (detailAfter(kind)) {
    case InstallationDetail::Secrecy:
        return &secrecyNote;
    case InstallationDetail::Covertness:
        return &covertnessNote;
    default:
        return nullptr;
    }
}

enum class Production : std::uint8_t { Mining, Agricultural, Industrial, Service, Government };
inline constexpr std::size_t productionCount = 5;

inline constexpr WordTable<Production, productionCount> productionWords { {
    { Production::Mining, "Mining", "mining" },
    { Production::Agricultural, "Agricultural", "agricultural" },
    { Production::Industrial, "Industrial", "industrial" },
    { Production::Service, "Service", "service" },
    { Production::Government, "Government", "government" },
} };
static_assert(inValueOrder(productionWords));
constexpr const auto& wordsOf(Production) { return productionWords; }

} // namespace orvandel
