#pragma once

#include <array>
#include <cstddef>

namespace orvandel {

// The row of a dice table for a roll's result: the first row whose `highest`
// result the roll does not exceed. The last row takes every higher result.
template <typename Row, std::size_t N>
const Row& rowForResult(const std::array<Row, N>& table, int result)
{
    const Row* row = table.data();
    while (result > row->highest && row != &table.back())
        ++row;
    return *row;
}

} // namespace orvandel
