/*
 * Pins the random numbers to fixed vectors, then checks the dice drawn from them for range, spread
 * and order of use. Every test seeds its own generators, and where two are compared they start
 * from one seed and must use up the same values in step.
 */
#include "core/dice.h"
#include "core/random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace orvandel {
namespace {

struct GeneratorVector {
    std::uint64_t seed;
    std::array<std::uint64_t, 3> rawOutputs;
    std::array<int, 12> firstTwelveD6;
};

// The published vectors that fix what every seed's sector is.
constexpr GeneratorVector generatorVectors[] = {
    { 0, { 0x99ec5f36cb75f2b4, 0xbf6e1f784956452a, 0x1a5f849d4933e6e0 },
      { 4, 5, 1, 3, 5, 6, 3, 4, 6, 6, 1, 1 } },
    { 42, { 0x15780b2e0c2ec716, 0x6104d9866d113a7e, 0xae17533239e499a1 },
      { 1, 3, 5, 6, 6, 5, 5, 6, 5, 4, 5, 2 } },
    { 18446744073709551615ULL, { 0x8f5520d52a7ead08, 0xc476a018caa1802d, 0x81de31c0d260469e },
      { 4, 5, 4, 5, 4, 5, 3, 5, 4, 4, 2, 1 } },
};

TEST(Random, MatchesTheGeneratorVectors)
{
    for (const auto& vector : generatorVectors) {
        Random raw(vector.seed);
        for (std::uint64_t expected : vector.rawOutputs)
            EXPECT_EQ(raw.next(), expected) << "seed " << vector.seed;

        // A fresh Dice on the same seed starts again at the first value, so the raw outputs read
        // above do not shift its faces.
        Dice dice(vector.seed);
        std::vector<int> faces;
        for (int i = 0; i < 12; ++i)
            faces.push_back(dice.rollDie(6));
        EXPECT_EQ(faces, std::vector<int>(vector.firstTwelveD6.begin(), vector.firstTwelveD6.end()))
            << "seed " << vector.seed;
    }
}

TEST(Random, DiceStayWithinTheirFacesAndAreEvenlySpread)
{
    Dice dice(7);
    for (int sides : { 2, 3, 6 }) {
        std::vector<int> counts(static_cast<std::size_t>(sides) + 2, 0);
        const int rolls = 60000;
        for (int i = 0; i < rolls; ++i) {
            const int face = dice.rollDie(sides);
            // These are ASSERTs because the face is the index below: one out of range must end the
            // test before it is counted.
            ASSERT_GE(face, 1);
            ASSERT_LE(face, sides);
            ++counts[static_cast<std::size_t>(face)];
        }
        // The margin is 5%: for a d6, 10000 expected and 500 either way.
        for (int face = 1; face <= sides; ++face)
            EXPECT_NEAR(counts[static_cast<std::size_t>(face)], rolls / sides, rolls / sides / 20)
                << "d" << sides << " face " << face;
    }
}

TEST(Random, SumOfDiceIsSeparateRollsInOrder)
{
    Dice single(42);
    Dice summed(42);
    // By the vector for seed 42 this is 1 + 3 + 5 = 9.
    const int expected = single.rollDie(6) + single.rollDie(6) + single.rollDie(6);
    EXPECT_EQ(summed.rollD6(3), expected);
    EXPECT_EQ(summed.rollDie(6), single.rollDie(6)); // both consumed the same values
}

} // namespace
} // namespace orvandel
