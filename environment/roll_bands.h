#pragma once

#include <array>
#include <climits>
#include <cstddef>

namespace orvandel {

// One row of a dice table read by ranges: the row takes every roll above the
// previous row's bound up to and including its own.
template <typename Result>
struct RollBand {
    int upTo;
    Result result;
};

// The bound of a table's last row, which takes every larger roll ("12 or more").
inline constexpr int andAbove = INT_MAX;

// The result of the first row whose bound reaches the roll. Every table ends
// with an `andAbove` row, so every roll finds its row.
template <typename Result, std::size_t Rows>
constexpr const Result& bandFor(const std::array<RollBand<Result>, Rows>& table, int roll)
{
    for (const RollBand<Result>& band : table)
        if (roll <= band.upTo)
            return band.result;
    return table.back().result;
}

} // namespace orvandel
