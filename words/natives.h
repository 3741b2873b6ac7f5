/*
 * Ties the enumerators for a native race, its tech level and its government to a printed text and
 * a short name, in one constexpr table for each enumeration except FieldList. The wordsOf
 * overloads let a caller reach the right table from a value's type alone. Rows stand in the order
 * of the enumerators, and a static_assert after each table puts that to the compiler. The tech
 * level takes two steps: a TechLevelNote goes through fieldsAfter to a FieldList, and that list
 * tells which half of techFieldWords, artWords or scienceWords, completes the line.
 */
#pragma once

// The words of native races, their tech level and their government.

#include "words/word_table.h"

#include <cstdint>
#include <span>

namespace orvandel {

// Values are implicit and count up from 0, so the place of an enumerator is its number: InsectLike
// is 5 and its words are row 5 of the table. A body plan added in the middle renumbers those after
// it and needs its row at the same place.
enum class BodyPlan : std::uint8_t {
    HumanColony,
    ColdBloodedFourLimbs,
    ColdBloodedSixLimbs,
    WarmBloodedFourLimbs,
    WarmBloodedSixLimbs,
    InsectLike,
    WormLike,
    PlantLike,
};

// The second template argument is the number of rows and has to grow with the enumeration: 8 here,
// for values 0 to 7.
inline constexpr WordTable<BodyPlan, 8> bodyPlanWords { {
    { BodyPlan::HumanColony, "Human colony (perhaps lost).", "humanColony" },
    { BodyPlan::ColdBloodedFourLimbs, "Cold-blooded, four limbs.", "coldBloodedFourLimbs" },
    { BodyPlan::ColdBloodedSixLimbs, "Cold-blooded, six limbs.", "coldBloodedSixLimbs" },
    { BodyPlan::WarmBloodedFourLimbs, "Warm-blooded, four limbs.", "warmBloodedFourLimbs" },
    { BodyPlan::WarmBloodedSixLimbs, "Warm-blooded, six limbs.", "warmBloodedSixLimbs" },
    { BodyPlan::InsectLike, "Insect- or crab-like.", "insectLike" },
    { BodyPlan::WormLike, "Boneless or worm-like.", "wormLike" },
    { BodyPlan::PlantLike, "Plant-like.", "plantLike" },
} };
// Evaluated while compiling, so a table that fails the check stops the build of whatever includes
// this header, before any text can be paired with the wrong value.
static_assert(inValueOrder(bodyPlanWords));
// The parameter has no name because only its type counts: it selects the overload, and any
// BodyPlan gives the whole table, not one row. The result refers to the inline constant itself, so
// nothing is copied and the reference stays valid for the whole run.
constexpr const auto& wordsOf(BodyPlan) { return bodyPlanWords; }

// There is no enumerator for a race without an oddity, so its absence has to be kept outside this
// type. A zero value already means EnergyEater.
enum class PhysicalOddity : std::uint8_t {
    EnergyEater,
    Gaseous,
    Shapeless,
    ExtraSense,
    Outpost,
    ArtificialLife,
    SiliconBased,
};

// The texts bring their own full stop, so a line is just its beginning and the text:
// lines::physicalOddity and the row of Gaseous give "     Physical Oddity: Gaseous." with nothing
// added.
inline constexpr WordTable<PhysicalOddity, 7> physicalOddityWords { {
    { PhysicalOddity::EnergyEater, "Energy eater.", "energyEater" },
    { PhysicalOddity::Gaseous, "Gaseous.", "gaseous" },
    { PhysicalOddity::Shapeless, "Shapeless.", "shapeless" },
    { PhysicalOddity::ExtraSense, "Possess a sense humans don't have, such as radar.", "extraSense" },
    { PhysicalOddity::Outpost, "This is an outpost; race is not native to the planet and is not adapted to it.",
      "outpost" },
    { PhysicalOddity::ArtificialLife, "Artificial or mechanical life.", "artificialLife" },
    { PhysicalOddity::SiliconBased, "Silicon-based metabolism.", "siliconBased" },
} };
static_assert(inValueOrder(physicalOddityWords));
constexpr const auto& wordsOf(PhysicalOddity) { return physicalOddityWords; }

// As with the physical oddities, no value stands for "none", and zero is Incomprehensible.
enum class PsychologicalOddity : std::uint8_t {
    Incomprehensible,
    TelepathicHive,
    NonTelepathicHive,
    DislikesOtherLife,
    ShortLifeSpan,
    SecretlyXenophobic,
    IgnoresCommunication,
    AvoidsAllContact,
    VerySlow,
};

// The slashes around words such as "/Secretly/" and "/all/" are characters of the text and belong
// to an exact match. Compare whole texts here: apart from the capital, the text of
// DislikesOtherLife is also the end of the one for SecretlyXenophobic.
inline constexpr WordTable<PsychologicalOddity, 9> psychologicalOddityWords { {
    { PsychologicalOddity::Incomprehensible, "Simply incomprehensible to mankind.", "incomprehensible" },
    { PsychologicalOddity::TelepathicHive, "Hive culture (telepathic).", "telepathicHive" },
    { PsychologicalOddity::NonTelepathicHive, "Hive culture (non-telepathic).", "nonTelepathicHive" },
    { PsychologicalOddity::DislikesOtherLife, "Dislikes other intelligent life.", "dislikesOtherLife" },
    { PsychologicalOddity::ShortLifeSpan, "Extremely short life span.", "shortLifeSpan" },
    { PsychologicalOddity::SecretlyXenophobic, "/Secretly/ xenophobic: dislikes other intelligent life.",
      "secretlyXenophobic" },
    { PsychologicalOddity::IgnoresCommunication, "Ignores attempts to communicate.", "ignoresCommunication" },
    { PsychologicalOddity::AvoidsAllContact, "Secretive; avoids /all/ contact.", "avoidsAllContact" },
    { PsychologicalOddity::VerySlow, "Moves/thinks /very/ slowly.", "verySlow" },
} };
static_assert(inValueOrder(psychologicalOddityWords));
constexpr const auto& wordsOf(PsychologicalOddity) { return psychologicalOddityWords; }

enum class NaturalEnvironment : std::uint8_t { Underwater, WaterSurface, Land, Underground, Air };

// Underwater and WaterSurface are separate rows with separate texts, so "Water" alone matches
// neither.
inline constexpr WordTable<NaturalEnvironment, 5> naturalEnvironmentWords { {
    { NaturalEnvironment::Underwater, "Underwater.", "underwater" },
    { NaturalEnvironment::WaterSurface, "Water (surface).", "waterSurface" },
    { NaturalEnvironment::Land, "Land.", "land" },
    { NaturalEnvironment::Underground, "Underground.", "underground" },
    { NaturalEnvironment::Air, "Air.", "air" },
} };
static_assert(inValueOrder(naturalEnvironmentWords));
constexpr const auto& wordsOf(NaturalEnvironment) { return naturalEnvironmentWords; }

// What the tech level line says of the level; the text follows the level's
// number, and a text ending in ": " is completed by an art or a science.
enum class TechLevelNote : std::uint8_t {
    // The only note whose line also has an opening before the number: lines::techLevel,
    // lines::anomalousTechLevel, a level of 9 and this note's text give "    Tech Level:
    // Anomalous. 9, but they have star travel."
    Anomalous,
    RetardedInScience,
    RetardedInArt,
    Primitive,
    Developing,
    SlightlyRetarded,
    Modern,
    SlightlyAdvanced,
    AdvancedInArt,
    AdvancedInScience,
};

// Each text starts with its own comma or blank, so it is joined to the number directly. Level 7
// with Modern reads "    Tech Level: 7 (Modern.)". Level 7 with RetardedInArt and the field Music
// reads "    Tech Level: 7, but retarded in an art: Music.", where the full stop comes from the
// field's text.
inline constexpr WordTable<TechLevelNote, 10> techLevelNoteWords { {
    { TechLevelNote::Anomalous, ", but they have star travel.", "anomalous" }, // after the anomalous opening and the level
    { TechLevelNote::RetardedInScience, ", but retarded in a science: ", "retardedInScience" },
    { TechLevelNote::RetardedInArt, ", but retarded in an art: ", "retardedInArt" },
    { TechLevelNote::Primitive, " (Primitive.)", "primitive" },
    { TechLevelNote::Developing, " (Developing.)", "developing" },
    { TechLevelNote::SlightlyRetarded, ", but slightly retarded.", "slightlyRetarded" },
    { TechLevelNote::Modern, " (Modern.)", "modern" },
    { TechLevelNote::SlightlyAdvanced, " (Slightly advanced.)", "slightlyAdvanced" },
    { TechLevelNote::AdvancedInArt, ", but advanced in an art: ", "advancedInArt" },
    { TechLevelNote::AdvancedInScience, ", but advanced in a science: ", "advancedInScience" },
} };
static_assert(inValueOrder(techLevelNoteWords));
constexpr const auto& wordsOf(TechLevelNote) { return techLevelNoteWords; }

// The highest tech level a line can name.
inline constexpr int maxTechLevel = 255;

// The art or science in which a tech level lags or leads: eight arts, then
// eight sciences.
enum class TechField : std::uint8_t {
    GamesAndDiversions,
    // This field and Mathematics lie in the first half, so they complete an art note and not a
    // science note.
    SocialScienceOrHistory,
    Mathematics,
    VisualArts,
    FinanceAndCommerce,
    PerformingArts,
    Music,
    OtherArts,
    // Value 8, the first science. The split between the two halves falls here, so a field added
    // above this line shifts it, and the literal 8s in artWords and scienceWords have to follow.
    BiologyAndMedicine,
    Weaponry,
    SublightSpaceTravel,
    PowerGeneration,
    CommunicationsOrSensors,
    ComputersOrRobotics,
    AirOrSurfaceTransportation,
    FtlTravel,
};

// Both halves share this one table, so the order of the rows decides more than the lookup by
// value: it also decides which fields count as arts and which as sciences.
inline constexpr WordTable<TechField, 16> techFieldWords { {
    { TechField::GamesAndDiversions, "Games and diversions.", "gamesAndDiversions" },
    { TechField::SocialScienceOrHistory, "Social science or history.", "socialScienceOrHistory" },
    { TechField::Mathematics, "Mathematics.", "mathematics" },
    { TechField::VisualArts, "Visual arts.", "visualArts" },
    { TechField::FinanceAndCommerce, "Finance and commerce.", "financeAndCommerce" },
    { TechField::PerformingArts, "Performing arts.", "performingArts" },
    { TechField::Music, "Music.", "music" },
    { TechField::OtherArts, "(Other arts.)", "otherArts" },
    { TechField::BiologyAndMedicine, "Biology and medicine.", "biologyAndMedicine" },
    { TechField::Weaponry, "Weaponry.", "weaponry" },
    { TechField::SublightSpaceTravel, "Sublight space travel.", "sublightSpaceTravel" },
    { TechField::PowerGeneration, "Power generation.", "powerGeneration" },
    { TechField::CommunicationsOrSensors, "Communications or sensors.", "communicationsOrSensors" },
    { TechField::ComputersOrRobotics, "Computers or robotics.", "computersOrRobotics" },
    { TechField::AirOrSurfaceTransportation, "Air or surface transportation.", "airOrSurfaceTransportation" },
    { TechField::FtlTravel, "FTL travel.", "ftlTravel" },
} };
// This looks at the table alone and knows nothing of the split into halves. A ninth art with its
// row in the right place keeps the order, yet would push OtherArts or the new field out of
// artWords.
static_assert(inValueOrder(techFieldWords));
constexpr const auto& wordsOf(TechField) { return techFieldWords; }

// A view of rows 0 to 7 and not a copy; it stays valid because the table has static storage. An
// index into it equals the field's value: Music is 6 in both.
inline constexpr std::span<const Word<TechField>> artWords { techFieldWords.data(), 8 };
// Rows 8 to 15, so an index into this span is the field's value less 8: Weaponry is 9 in the
// enumeration and 1 here.
inline constexpr std::span<const Word<TechField>> scienceWords { techFieldWords.data() + 8, 8 };

// The fields that complete the line of a level lagging or leading in one
// field: an art or a science, after those notes alone.
enum class FieldList : std::uint8_t { None, Arts, Sciences };

// The four notes named in the switch are exactly those whose text ends in ": ", and the two have
// to stay in step. The result names a list and does not hand out its words; the caller goes on to
// artWords or scienceWords.
constexpr FieldList fieldsAfter(TechLevelNote note)
{
    switch (note) {
    case TechLevelNote::RetardedInArt:
    case TechLevelNote::AdvancedInArt:
        return FieldList::Arts;
    case TechLevelNote::RetardedInScience:
    case TechLevelNote::AdvancedInScience:
        return FieldList::Sciences;
    // Covers the six notes whose text is complete in itself. A new note lands here too, without an
    // error, so one that ends in ": " needs a case above or its line stays open after the colon.
    default:
        return FieldList::None;
    }
}

// How a world is governed. A factionalized or coalition world's line goes on
// with the number of its major governments, a world government's with its
// type.
enum class GovernmentKind : std::uint8_t { Diffuse, Factionalized, Coalition, WorldGovernment };

// The text is the middle of the government line. Coalition with 5 governments gives "    No world
// government; coalition. 5 major governments.", WorldGovernment with Feudal gives "    World
// government. Feudal.", and Diffuse ends after its own text.
inline constexpr WordTable<GovernmentKind, 4> governmentKindWords { {
    { GovernmentKind::Diffuse, "No world government; diffuse.", "diffuse" },
    { GovernmentKind::Factionalized, "No world government; factionalized.", "factionalized" },
    { GovernmentKind::Coalition, "No world government; coalition.", "coalition" },
    { GovernmentKind::WorldGovernment, "World government.", "worldGovernment" },
} };
static_assert(inValueOrder(governmentKindWords));
constexpr const auto& wordsOf(GovernmentKind) { return governmentKindWords; }

// Applies to a world government alone; the other kinds have no type to print, and zero would read
// as Anarchy.
enum class GovernmentType : std::uint8_t {
    Anarchy,
    ClanTribal,
    Caste,
    Feudal,
    Theocracy,
    Dictatorship,
    RepresentativeDemocracy,
    AthenianDemocracy,
    CorporateState,
    Technocracy,
};

// The texts close the government line, each with its own final mark, which for Anarchy is an
// exclamation mark.
inline constexpr WordTable<GovernmentType, 10> governmentTypeWords { {
    { GovernmentType::Anarchy, "Anarchy: no government!", "anarchy" },
    { GovernmentType::ClanTribal, "Clan/Tribal.", "clanTribal" },
    { GovernmentType::Caste, "Caste.", "caste" },
    { GovernmentType::Feudal, "Feudal.", "feudal" },
    { GovernmentType::Theocracy, "Theocracy.", "theocracy" },
    { GovernmentType::Dictatorship, "Dictatorship.", "dictatorship" },
    { GovernmentType::RepresentativeDemocracy, "Representative Democracy.", "representativeDemocracy" },
    { GovernmentType::AthenianDemocracy, "Athenian Democracy.", "athenianDemocracy" },
    { GovernmentType::CorporateState, "Corporate State.", "corporateState" },
    { GovernmentType::Technocracy, "Technocracy.", "technocracy" },
} };
static_assert(inValueOrder(governmentTypeWords));
constexpr const auto& wordsOf(GovernmentType) { return governmentTypeWords; }

// The order follows no grouping: the two restricted worlds are 8 and 10, with Meritocracy between
// them, so a test for "restricted" has to name both values and not a range.
enum class SpecialCondition : std::uint8_t {
    Subjugated,
    SlaveState,
    Sanctuary,
    MilitaryGovernment,
    Socialist,
    Bureaucracy,
    Colony,
    Oligarchy,
    RestrictedHazardous,
    Meritocracy,
    RestrictedEmbargoed,
    Patriarchy,
    Matriarchy,
    Utopia,
    Cybercracy,
};

// The final mark belongs to each text, so code that joins or matches these lines can neither add a
// full stop nor demand one: "     Special Condition: Colony." but "     Special Condition:
// Utopia".
inline constexpr WordTable<SpecialCondition, 15> specialConditionWords { {
    { SpecialCondition::Subjugated, "Subjugated.", "subjugated" },
    { SpecialCondition::SlaveState, "Slave State.", "slaveState" },
    { SpecialCondition::Sanctuary, "Sanctuary.", "sanctuary" },
    { SpecialCondition::MilitaryGovernment, "Military Government.", "militaryGovernment" },
    { SpecialCondition::Socialist, "Socialist.", "socialist" },
    { SpecialCondition::Bureaucracy, "Bureaucracy.", "bureaucracy" },
    { SpecialCondition::Colony, "Colony.", "colony" },
    { SpecialCondition::Oligarchy, "Oligarchy.", "oligarchy" },
    { SpecialCondition::RestrictedHazardous, "Restricted World: Hazardous.", "restrictedHazardous" },
    { SpecialCondition::Meritocracy, "Meritocracy.", "meritocracy" },
    { SpecialCondition::RestrictedEmbargoed, "Restricted World: Embargoed.", "restrictedEmbargoed" },
    { SpecialCondition::Patriarchy, "Patriarchy.", "patriarchy" },
    { SpecialCondition::Matriarchy, "Matriarchy.", "matriarchy" },
    { SpecialCondition::Utopia, "Utopia", "utopia" },         // written without a full stop
    { SpecialCondition::Cybercracy, "Cybercracy", "cybercracy" }, // written without a full stop
} };
static_assert(inValueOrder(specialConditionWords));
constexpr const auto& wordsOf(SpecialCondition) { return specialConditionWords; }

} // namespace orvandel
