#pragma once

#include <climits>
#include <iterator>

namespace orvandel {

// Dice tables list their rows in rising order of roll, each row taking the
// rolls above the previous row's `highest` up to its own. The first row also
// takes every lower roll and the last row every higher one, as the tables'
// "or less" and "or more" entries say, so every roll finds its row.
template <typename Table>
constexpr const auto& rowForRoll(const Table& table, int roll)
{
    for (const auto& row : table)
        if (roll <= row.highest)
            return row;
    return *std::prev(std::end(table));
}

// A row that gives just one result.
template <typename Result>
struct RollBand {
    int highest;
    Result result;
};

template <typename Table>
constexpr const auto& bandFor(const Table& table, int roll)
{
    return rowForRoll(table, roll).result;
}

// The bound of a last row that takes every larger roll ("12 or more").
inline constexpr int andAbove = INT_MAX;

} // namespace orvandel
