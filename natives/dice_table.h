#pragma once

#include <cstddef>

namespace orvandel {

// The row of a dice table that a roll selects. The rows are listed in rising
// order, each covering the rolls up to its `highest`; rolls below the first
// row's range belong to the first row and rolls above the last row's to the
// last, as in the tables' "or less" and "or more" entries.
template <typename Row, std::size_t N>
constexpr const Row& rowForRoll(const Row (&table)[N], int roll)
{
    for (const Row& row : table) {
        if (roll <= row.highest)
            return row;
    }
    return table[N - 1];
}

} // namespace orvandel
