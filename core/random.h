#pragma once

#include <cstdint>

namespace orvandel {

// The sector's random generator: xoshiro256** whose four state words are the
// first four outputs of SplitMix64 started at the seed. A seed names one
// sector for good, so this algorithm and its use below never change.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { reseed(seed); }

    void reseed(std::uint64_t seed)
    {
        std::uint64_t x = seed;
        for (auto& word : state_) {
            x += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            word = z ^ (z >> 31);
        }
    }

    std::uint64_t next()
    {
        const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

    // A double uniformly distributed in [0, 1), with 53 bits of resolution:
    // the top 53 bits of the next output, each an exact double, times 2^-53.
    double nextUnit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // One die of the given number of sides: floor(sides * r) + 1.
    int rollDie(int sides) { return static_cast<int>(sides * nextUnit()) + 1; }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t state_[4] {};
};

} // namespace orvandel
