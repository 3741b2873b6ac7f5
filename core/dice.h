#pragma once

#include "core/random.h"

namespace orvandel {

// Where the faces of the dice come from when they do not come from the
// sector's random generator: tests script exact faces through this.
class DieSource {
public:
    virtual ~DieSource() = default;
    virtual int rollDie(int sides) = 0;
};

// The only source of randomness of a run. Every roll consumes one value, so
// the order in which the stages roll is the order of the generator's values.
class Dice {
public:
    explicit Dice(std::uint64_t seed = 0) : random_(seed) {}
    explicit Dice(DieSource& source) : source_(&source) {}

    // A uniform integer 1..sides.
    int rollDie(int sides) { return source_ ? source_->rollDie(sides) : random_.rollDie(sides); }

    // kd6: the sum of `count` separate six-sided dice.
    int rollD6(int count)
    {
        int sum = 0;
        for (int i = 0; i < count; ++i)
            sum += rollDie(6);
        return sum;
    }

private:
    Random random_;
    DieSource* source_ = nullptr;
};

} // namespace orvandel
