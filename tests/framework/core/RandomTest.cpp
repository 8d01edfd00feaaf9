/*
 * Compares the generators with known Mersenne Twister output and counts their draws. The sequences
 * are exact, so one draw more or fewer in any call shifts what follows and fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "framework/core/Random.h"

using namespace QLX;

namespace {

TEST(RNGTwister, GivesThePublishedSequences) {
    RNGTwister rng;
    rng.SetKey(5489);
    EXPECT_EQ(rng.GenerateU32(), 3499211612U);
    EXPECT_EQ(rng.GenerateU32(), 581869302U);
    // Skipped numbers count as generated: 2 + 9997 + 1 makes the next one the ten-thousandth.
    rng.GenerateSkip(9997);
    EXPECT_EQ(rng.GenerateU32(), 4123659995U);
    EXPECT_EQ(rng.GetGenerationCount(), 10000U);

    const uint32_t key[] = {0x123, 0x234, 0x345, 0x456};
    rng.SetKey(key, 4);
    // The second run shows that Reset goes back to the start of the same key's sequence.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(rng.GenerateU32(), 1067595299U);
        rng.GenerateSkip(998);
        EXPECT_EQ(rng.GenerateU32(), 3460025646U);
        rng.Reset();
    }
}

TEST(RNGTwister, MakesEachRangedNumberFromOneWord) {
    RNGTwister rng;
    rng.SetKey(7);
    // Runs beside the generator with the same seed. The calls stay level only if each takes one
    // word, and equal bounds take none.
    std::mt19937 words(7);
    EXPECT_EQ(rng.GenerateU32(9, 9), 9U);  // Draws nothing.
    EXPECT_EQ(rng.GenerateU32(0, UINT32_MAX), words());
    EXPECT_EQ(rng.GenerateU32(10, 16), 10 + words() % 7);
    EXPECT_EQ(rng.GenerateF32(-8, 8), -8 + 16 * (static_cast<float>(words()) / 4294967296.0f));
    // Dividing by 2^32 - 1 lets the double reach its upper bound, whereas the float above is
    // divided by 2^32.
    EXPECT_EQ(rng.GenerateF64(1, 3), 1 + 2 * (words() / 4294967295.0));
}

TEST(FastRNG, RepeatsItsRingAndKeepsItsPlaceWhenKeyed) {
    FastRNG rng;
    EXPECT_EQ(rng.GenerateU32(), 0U);
    rng.SetKey(5489);
    // This is the second word for the key, because the draw before keying had already moved one
    // place on.
    EXPECT_EQ(rng.GenerateU32(), 581869302U);
    // Together with the draw above this goes once round the ring, so the same word comes again.
    for (uint32_t i = 1; i < FastRNG::kRingWords; ++i) rng.GenerateF32();
    EXPECT_EQ(rng.GenerateU32(), 581869302U);
    EXPECT_EQ(rng.GetGenerationCount(), FastRNG::kRingWords);
}

TEST(ShuffleArray, PermutesWithOneDrawPerItemAndPass) {
    RNGTwister rng;
    rng.SetKey(1);
    const Array<int> sorted{0, 1, 2, 3, 4, 5, 6, 7};
    Array<int> items = sorted;
    Array<int> none;
    ShuffleArray(rng, items, 7);
    ShuffleArray(rng, none, 7);
    // Eight items in seven passes make 56 draws, and the empty array adds none.
    EXPECT_EQ(rng.GetGenerationCount(), 56U);
    EXPECT_TRUE(std::is_permutation(items.begin(), items.end(), sorted.begin()));
    EXPECT_FALSE(std::is_sorted(items.begin(), items.end()));
}

}  // namespace
