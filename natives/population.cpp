#include "natives/population.h"

#include "core/generator_state.h"
#include "core/number_format.h"
#include "core/dice_table.h"
#include "words/line_texts.h"
#include "words/natives.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvandel {

namespace {

    // Where the natives' tech level comes from.
    enum class TechBasis : std::uint8_t {
        Anomalous,  // 1d6 + 1, whatever the campaign's level
        Campaign,   // the campaign's tech level
        Primitive,  // 1d6
        Developing, // the campaign's tech level less 1d6
    };

    // Tech levels by 3d6; the line is the tech level and the note, after
    // the anomalous opening for an anomalous level, and for some notes the
    // art or science the level lags or leads in.
    struct TechLevelRow {
        int highest;
        TechBasis basis;
        TechLevelNote note;
    };

    using enum TechLevelNote;

    constexpr TechLevelRow techLevels[] = {
        { 3, TechBasis::Anomalous, Anomalous },         // 3
        { 5, TechBasis::Campaign, RetardedInScience },  // 4 or 5
        { 7, TechBasis::Campaign, RetardedInArt },      // 6 or 7
        { 9, TechBasis::Primitive, Primitive },         // 8 or 9
        { 10, TechBasis::Developing, Developing },      // 10
        { 11, TechBasis::Campaign, SlightlyRetarded },  // 11
        { 12, TechBasis::Campaign, Modern },            // 12
        { 13, TechBasis::Campaign, SlightlyAdvanced },  // 13
        { 16, TechBasis::Campaign, AdvancedInArt },     // 14 to 16
        { 18, TechBasis::Campaign, AdvancedInScience }, // 17 or 18
    };

    using enum TechField;

    // The arts, by 2d6.
    constexpr RollBand<TechField> arts[] = {
        { 3, GamesAndDiversions },      // 2 or 3
        { 4, SocialScienceOrHistory },  // 4
        { 5, Mathematics },             // 5
        { 6, VisualArts },              // 6
        { 7, FinanceAndCommerce },      // 7
        { 8, PerformingArts },          // 8
        { 10, Music },                  // 9 or 10
        { 12, OtherArts },              // 11 or 12
    };

    // The sciences, by 2d6.
    constexpr RollBand<TechField> sciences[] = {
        { 4, BiologyAndMedicine },          // 2 to 4
        { 5, Weaponry },                    // 5
        { 6, SublightSpaceTravel },         // 6
        { 7, PowerGeneration },             // 7
        { 8, CommunicationsOrSensors },     // 8
        { 9, ComputersOrRobotics },         // 9
        { 11, AirOrSurfaceTransportation }, // 10 or 11
        { 12, FtlTravel },                  // 12
    };

    // The tech level is worked out as a signed number and then held to what a
    // tech level can be: a campaign level out of range, or a developing world
    // far behind a low campaign level, would otherwise not fit.
    std::uint8_t rollNativeTechLevel(GeneratorState& state, TechBasis basis)
    {
        const int campaign = state.settings.campaignTechLevel;
        int techLevel = campaign;
        switch (basis) {
        case TechBasis::Anomalous:
            techLevel = state.dice.rollDie(6) + 1;
            break;
        case TechBasis::Campaign:
            break;
        case TechBasis::Primitive:
            techLevel = state.dice.rollDie(6);
            break;
        case TechBasis::Developing:
            techLevel = campaign - state.dice.rollDie(6);
            break;
        }
        return static_cast<std::uint8_t>(std::clamp(techLevel, 0, maxTechLevel));
    }

    TechField rollField(GeneratorState& state, FieldList field)
    {
        const int roll = state.dice.rollD6(2);
        return field == FieldList::Arts ? bandFor(arts, roll) : bandFor(sciences, roll);
    }

} // namespace

void rollPopulationAndTechLevel(GeneratorState& state)
{
    WorldRecord& world = state.world;
    world.populationRating = static_cast<std::uint8_t>(state.dice.rollD6(2) - 2);
    state.report.writeLine(lines::population, formatInteger(world.populationRating));

    const TechLevelRow& row = rowForRoll(techLevels, state.dice.rollD6(3));
    state.report.writeFragment(lines::techLevel);
    if (row.note == Anomalous)
        state.report.writeFragment(lines::anomalousTechLevel);
    world.nativeTechLevel = rollNativeTechLevel(state, row.basis);
    const std::string techLevelText = formatInteger(world.nativeTechLevel);
    const FieldList fields = fieldsAfter(row.note);
    if (fields == FieldList::None) {
        state.report.writeLine(techLevelText, textOf(row.note));
    } else {
        // A level that lags or leads in one field names it on the same line.
        state.report.writeFragment(techLevelText, textOf(row.note));
        state.report.writeLine(textOf(rollField(state, fields)));
    }
}

} // namespace orvandel
