#include "natives/government.h"

#include "core/generator_state.h"
#include "core/number_format.h"
#include "core/dice_table.h"
#include "words/line_texts.h"
#include "words/natives.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace orvandel {

namespace {

    // The range the control rating is rolled in. Government types and special
    // conditions only ever raise the least rating (to at most 4) or lower the
    // most (to at least 4), so some rating always remains.
    struct ControlBounds {
        std::uint8_t least = 0;
        std::uint8_t most = 6;

        void raiseLeast(std::uint8_t rating) { least = std::max(least, rating); }
        void lowerMost(std::uint8_t rating) { most = std::min(most, rating); }
        bool admits(int rating) const { return rating >= least && rating <= most; }
    };

    // World government types by 3d6 + tech level (at most + 10), with the
    // control ratings each allows; 0 and 6 leave a bound open.
    struct GovernmentTypeRow {
        int highest;
        GovernmentType type;
        std::uint8_t leastControl;
        std::uint8_t mostControl;
    };

    using enum GovernmentType;

    constexpr GovernmentTypeRow governmentTypes[] = {
        { 6, Anarchy, 0, 6 },                   // 6 or less
        { 8, ClanTribal, 3, 5 },                // 7 or 8
        { 10, Caste, 3, 6 },                    // 9 or 10
        { 11, Feudal, 4, 6 },                   // 11
        { 12, Theocracy, 3, 6 },                // 12
        { 14, Dictatorship, 3, 6 },             // 13 or 14
        { 17, RepresentativeDemocracy, 2, 4 },  // 15 to 17
        { 20, AthenianDemocracy, 2, 4 },        // 18 to 20
        { 22, CorporateState, 4, 6 },           // 21 or 22
        { 25, Technocracy, 3, 6 },              // 23 to 25
        { 26, Caste, 3, 6 },                    // 26
        { 27, Anarchy, 0, 6 },                  // 27 or more
    };

    // Special conditions by 3d6, with the least control rating each demands
    // (0: none) and whether a 1 on 1d2 brings one more condition.
    struct ConditionRow {
        int highest;
        std::optional<SpecialCondition> condition; // none: Patriarchy or Matriarchy, by 1d2
        std::uint8_t leastControl;
        bool mayBringAnother;
    };

    using enum SpecialCondition;

    constexpr ConditionRow specialConditions[] = {
        { 4, Subjugated, 4, true },              // 3 or 4
        { 6, SlaveState, 0, false },             // 5 or 6
        { 7, Sanctuary, 0, false },              // 7
        { 8, MilitaryGovernment, 4, false },     // 8
        { 9, Socialist, 0, true },               // 9
        { 10, Bureaucracy, 4, true },            // 10
        { 11, Colony, 0, false },                // 11
        { 12, Oligarchy, 3, true },              // 12
        { 13, RestrictedHazardous, 0, true },    // 13
        { 14, Meritocracy, 3, true },            // 14
        { 15, RestrictedEmbargoed, 0, true },    // 15
        { 16, std::nullopt, 0, false },          // 16
        { 17, Utopia, 0, false },                // 17
        { 18, Cybercracy, 3, false },            // 18: needs tech level 8
    };

    constexpr SpecialCondition sexRules[] = {
        Patriarchy, // 1 on 1d2
        Matriarchy, // 2 on 1d2
    };

    constexpr int cybercracyRoll = 18;
    constexpr int cybercracyTechLevel = 8;

    // Rolls the conditions one after another while any are still due. Below
    // tech level 8 a Cybercracy cannot be: that roll is replaced by another.
    void rollSpecialConditions(GeneratorState& state, ControlBounds& bounds)
    {
        std::uint8_t specialConditionCount = 1;
        while (specialConditionCount > 0) {
            const int roll = state.dice.rollD6(3);
            if (roll == cybercracyRoll && state.world.nativeTechLevel < cybercracyTechLevel) {
                ++specialConditionCount;
            } else {
                const ConditionRow& condition = rowForRoll(specialConditions, roll);
                const SpecialCondition written
                    = condition.condition ? *condition.condition : sexRules[state.dice.rollDie(2) - 1];
                state.report.writeLine(lines::specialCondition, textOf(written));
                bounds.raiseLeast(condition.leastControl);
                if (condition.mayBringAnother && state.dice.rollDie(2) == 1)
                    ++specialConditionCount;
            }
            --specialConditionCount;
        }
    }

    // A world government's type; a society's tech level counts for at most 10.
    void rollWorldGovernment(GeneratorState& state, ControlBounds& bounds)
    {
        const int techBonus = std::min<int>(state.world.nativeTechLevel, 10);
        const auto governmentTypeRoll = static_cast<std::uint8_t>(state.dice.rollD6(3) + techBonus);
        const GovernmentTypeRow& type = rowForRoll(governmentTypes, governmentTypeRoll);
        state.report.writeLine(textOf(type.type));
        bounds.raiseLeast(type.leastControl);
        bounds.lowerMost(type.mostControl);
    }

    void rollControlRating(GeneratorState& state, const ControlBounds& bounds)
    {
        int rating = state.dice.rollDie(6);
        while (!bounds.admits(rating))
            rating = state.dice.rollDie(6);
        state.world.controlRating = static_cast<std::uint8_t>(rating);
        state.report.writeLine(lines::controlRating, formatInteger(state.world.controlRating));
    }

} // namespace

void rollGovernmentAndControl(GeneratorState& state)
{
    ControlBounds bounds;
    // Low-tech societies rarely unite their world.
    const int governmentRoll = state.dice.rollD6(2) - (state.world.nativeTechLevel < 7 ? 4 : 0);
    if (governmentRoll <= 5) {
        state.report.writeLine(lines::governmentIndent, textOf(GovernmentKind::Diffuse));
    } else if (governmentRoll == 6) {
        state.report.writeFragment(lines::governmentIndent, textOf(GovernmentKind::Factionalized),
                                   lines::governmentGap);
        state.report.writeLine(formatInteger(state.dice.rollD6(3)), lines::majorGovernments);
    } else if (governmentRoll == 7) {
        state.report.writeFragment(lines::governmentIndent, textOf(GovernmentKind::Coalition), lines::governmentGap);
        state.report.writeLine(formatInteger(state.dice.rollDie(6)), lines::majorGovernments);
    } else {
        state.report.writeFragment(lines::governmentIndent, textOf(GovernmentKind::WorldGovernment),
                                   lines::governmentGap);
        rollWorldGovernment(state, bounds);
        // Only a world government rolled at exactly 8 has special conditions.
        if (governmentRoll == 8)
            rollSpecialConditions(state, bounds);
    }
    rollControlRating(state, bounds);
}

} // namespace orvandel
