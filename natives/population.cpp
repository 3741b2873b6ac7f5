#include "natives/population.h"

#include "core/generator_state.h"
#include "core/number_format.h"
#include "core/dice_table.h"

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

    // The field a lagging or leading tech level names to complete its line.
    enum class FieldList : std::uint8_t { None, Arts, Sciences };

    // Tech levels by 3d6; the line is `before` + tech level + `after`.
    struct TechLevelRow {
        int highest;
        TechBasis basis;
        std::string_view before;
        std::string_view after;
        FieldList field;
    };

    constexpr TechLevelRow techLevels[] = {
        { 3, TechBasis::Anomalous, "Anomalous. ", ", but they have star travel.", FieldList::None },
        { 5, TechBasis::Campaign, "", ", but retarded in a science: ", FieldList::Sciences },  // 4 or 5
        { 7, TechBasis::Campaign, "", ", but retarded in an art: ", FieldList::Arts },         // 6 or 7
        { 9, TechBasis::Primitive, "", " (Primitive.)", FieldList::None },                      // 8 or 9
        { 10, TechBasis::Developing, "", " (Developing.)", FieldList::None },
        { 11, TechBasis::Campaign, "", ", but slightly retarded.", FieldList::None },
        { 12, TechBasis::Campaign, "", " (Modern.)", FieldList::None },
        { 13, TechBasis::Campaign, "", " (Slightly advanced.)", FieldList::None },
        { 16, TechBasis::Campaign, "", ", but advanced in an art: ", FieldList::Arts },        // 14 to 16
        { 18, TechBasis::Campaign, "", ", but advanced in a science: ", FieldList::Sciences }, // 17 or 18
    };

    struct FieldRow {
        int highest;
        std::string_view line;
    };

    // The arts, by 2d6.
    constexpr FieldRow arts[] = {
        { 3, "Games and diversions." }, // 2 or 3
        { 4, "Social science or history." },
        { 5, "Mathematics." },
        { 6, "Visual arts." },
        { 7, "Finance and commerce." },
        { 8, "Performing arts." },
        { 10, "Music." },         // 9 or 10
        { 12, "(Other arts.)" }, // 11 or 12
    };

    // The sciences, by 2d6.
    constexpr FieldRow sciences[] = {
        { 4, "Biology and medicine." }, // 2 to 4
        { 5, "Weaponry." },
        { 6, "Sublight space travel." },
        { 7, "Power generation." },
        { 8, "Communications or sensors." },
        { 9, "Computers or robotics." },
        { 11, "Air or surface transportation." }, // 10 or 11
        { 12, "FTL travel." },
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
        return static_cast<std::uint8_t>(std::clamp(techLevel, 0, 255));
    }

    std::string_view rollField(GeneratorState& state, FieldList field)
    {
        const int roll = state.dice.rollD6(2);
        return field == FieldList::Arts ? rowForRoll(arts, roll).line : rowForRoll(sciences, roll).line;
    }

} // namespace

void rollPopulationAndTechLevel(GeneratorState& state)
{
    WorldRecord& world = state.world;
    world.populationRating = static_cast<std::uint8_t>(state.dice.rollD6(2) - 2);
    state.report.writeLine("    Population Rating: ", formatInteger(world.populationRating));

    const TechLevelRow& row = rowForRoll(techLevels, state.dice.rollD6(3));
    state.report.writeFragment("    Tech Level: ");
    world.nativeTechLevel = rollNativeTechLevel(state, row.basis);
    const std::string techLevelText = formatInteger(world.nativeTechLevel);
    if (row.field == FieldList::None) {
        state.report.writeLine(row.before, techLevelText, row.after);
    } else {
        // A level that lags or leads in one field names it on the same line.
        state.report.writeFragment(row.before, techLevelText, row.after);
        state.report.writeLine(rollField(state, row.field));
    }
}

} // namespace orvandel
