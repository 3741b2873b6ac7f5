#include "facilities/production.h"

#include "core/generator_state.h"
#include "core/number_format.h"
#include "words/facilities.h"
#include "words/line_texts.h"

#include <array>
#include <cstdint>
#include <optional>

namespace orvandel {

namespace {

    // What one 2d6 production roll does: raise a type's counter, or ask for
    // more rolls.
    struct ProductionRoll {
        std::optional<Production> type; // none: a roll that adds no type
        std::uint8_t extraRolls;
    };

    using enum Production;
    constexpr std::nullopt_t noType = std::nullopt;

    // Indexed by 2d6 - 2.
    constexpr std::array<ProductionRoll, 11> productionRolls { {
        { Mining, 0 },       // 2
        { Mining, 0 },       // 3
        { Mining, 0 },       // 4
        { noType, 0 },       // 5: nothing
        { Agricultural, 0 }, // 6
        { Agricultural, 0 }, // 7
        { Industrial, 0 },   // 8
        { Service, 0 },      // 9
        { noType, 2 },       // 10: two more rolls
        { Government, 0 },   // 11
        { noType, 3 },       // 12: three more rolls
    } };

    // How often each type was rolled: whole numbers kept as singles, the
    // form the report writes them in.
    using ProductionCounts = std::array<float, productionCount>;

    ProductionCounts rollProductionCounts(GeneratorState& state)
    {
        ProductionCounts counts {};
        std::uint8_t rollsLeft = 1;
        while (rollsLeft > 0) {
            const ProductionRoll& row = productionRolls[static_cast<std::size_t>(state.dice.rollD6(2) - 2)];
            if (row.type)
                counts[static_cast<std::size_t>(*row.type)] += 1;
            // The extra rolls are added before this roll is counted off.
            rollsLeft = static_cast<std::uint8_t>(rollsLeft + row.extraRolls - 1);
        }
        return counts;
    }

    // One line: the header, the rolled types in report order with " x" and
    // their count when rolled more than once, commas between, a full stop.
    void writeProductionTypes(GeneratorState& state, const ProductionCounts& counts)
    {
        std::uint8_t typesLeft = 0;
        for (float count : counts)
            if (count > 0)
                ++typesLeft;

        state.report.writeFragment(typesLeft == 1 ? lines::productionType : lines::productionTypes);
        if (typesLeft == 0) {
            state.report.writeLine(lines::noProduction);
            return;
        }
        for (std::size_t type = 0; type < counts.size(); ++type) {
            if (counts[type] <= 0)
                continue;
            state.report.writeFragment(lines::productionGap, textOf(static_cast<Production>(type)));
            if (counts[type] > 1)
                state.report.writeFragment(lines::productionCount, formatSingle(counts[type]));
            if (typesLeft > 1) {
                state.report.writeFragment(lines::productionSeparator);
                --typesLeft;
            } else {
                state.report.writeLine(lines::productionEnd);
            }
        }
    }

} // namespace

void rollProductionTypes(GeneratorState& state)
{
    writeProductionTypes(state, rollProductionCounts(state));
}

} // namespace orvandel
