#pragma once

#include <vector>

namespace orvandel::testing {

// Scripts of six-sided dice written as the totals the stages compare: each
// total of `count` dice is split into faces (high faces first), so a test can
// say "a 3d6 of 12" instead of listing three faces.
class DiceTotals {
public:
    DiceTotals& add(int count, int total)
    {
        for (int left = count; left > 0; --left) {
            const int face = total - (left - 1) >= 6 ? 6 : total - (left - 1);
            faces_.push_back(face);
            total -= face;
        }
        return *this;
    }

    DiceTotals& threeD6(int total) { return add(3, total); }
    DiceTotals& twoD6(int total) { return add(2, total); }
    // A single die of any size.
    DiceTotals& die(int face)
    {
        faces_.push_back(face);
        return *this;
    }

    const std::vector<int>& faces() const { return faces_; }

private:
    std::vector<int> faces_;
};

} // namespace orvandel::testing
