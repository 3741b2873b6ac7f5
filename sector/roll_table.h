#pragma once

#include <cstddef>

namespace orvandel {

// Dice tables list their rows in rising order, each row standing for the
// totals above the row before it up to its own `highestRoll`. The last row
// reaches the highest total the dice can show, so every roll finds its row.
template <typename Row, std::size_t RowCount>
constexpr const Row& rowForRoll(const Row (&rows)[RowCount], int roll)
{
    for (const Row& row : rows)
        if (roll <= row.highestRoll)
            return row;
    return rows[RowCount - 1];
}

} // namespace orvandel
