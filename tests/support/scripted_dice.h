#pragma once

#include "core/dice.h"

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvandel::testing {

// A die source that returns the scripted faces in order. Rolling past the end
// of the script, or a face the die cannot show, throws, so a stage that rolls
// more dice than scripted fails its test; remaining() shows the ones it left.
class ScriptedDice final : public DieSource {
public:
    ScriptedDice() = default;
    ScriptedDice(std::initializer_list<int> faces) : faces_(faces) {}

    void add(std::initializer_list<int> faces) { faces_.insert(faces_.end(), faces); }
    void add(const std::vector<int>& faces) { faces_.insert(faces_.end(), faces.begin(), faces.end()); }

    // After the scripted faces, draw from a seeded generator instead of
    // failing: for tests that script one stage and let later stages run.
    void continueWithRandom(std::uint64_t seed)
    {
        random_.reseed(seed);
        randomAfterScript_ = true;
    }

    int rollDie(int sides) override
    {
        if (next_ >= faces_.size() && randomAfterScript_)
            return random_.rollDie(sides);
        if (next_ >= faces_.size())
            throw std::logic_error("rolled a d" + std::to_string(sides) + " beyond the "
                                   + std::to_string(faces_.size()) + " scripted faces");
        const int face = faces_[next_];
        if (face < 1 || face > sides)
            throw std::logic_error("scripted face " + std::to_string(face) + " at position "
                                   + std::to_string(next_) + " cannot come up on a d" + std::to_string(sides));
        sidesRolled_.push_back(sides);
        ++next_;
        return face;
    }

    std::size_t used() const { return next_; }
    std::size_t remaining() const { return faces_.size() - next_; }
    // The number of sides of every die rolled so far, in order.
    const std::vector<int>& sidesRolled() const { return sidesRolled_; }

private:
    std::vector<int> faces_;
    std::size_t next_ = 0;
    std::vector<int> sidesRolled_;
    Random random_;
    bool randomAfterScript_ = false;
};

} // namespace orvandel::testing
