/*
 * Checks that a generator repeats its stream for a given seed, keeps bounded draws in range, and
 * that drawing from the Fx stream does not move the Game stream.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Rng.h"

namespace {

TEST(Rng, SameSeedSameStream) {
    eng::Rng a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint64_t x = a.NextU64();
        EXPECT_EQ(x, b.NextU64());
        differs |= x != c.NextU64();
    }
    EXPECT_TRUE(differs);
}

TEST(Rng, BoundedDrawsStayInRangeAndCoverIt) {
    eng::Rng r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(3, 9);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 9);
        seen.insert(v);
        const int w = r.RangeInclusive(-2, 2);
        ASSERT_GE(w, -2);
        ASSERT_LE(w, 2);
        const double u = r.Value();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
    // Range leaves out its upper bound, so 3 to 9 gives the six values 3 to 8.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(r.Range(5, 5), 5);
    // A reversed range, like an empty one, gives back the lower bound.
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Below(0), 0u);
}

// The first draws of a fixed seed are pinned: a change here changes every recorded game.
TEST(Rng, PinnedSequence) {
    eng::Rng r(12345);
    for (int e : {74, 13, 96, 4, 55}) EXPECT_EQ(r.Range(0, 100), e);
}

TEST(Random, StreamsAreIndependentOfEachOther) {
    eng::Random::SeedAll(99);
    const uint64_t first = eng::Random::Game().NextU64();
    eng::Random::SeedAll(99);
    // If the two streams shared state, these ten draws would change the value that Game gives
    // next.
    for (int i = 0; i < 10; ++i) eng::Random::Fx().NextU64();
    EXPECT_EQ(eng::Random::Game().NextU64(), first);
}

}  // namespace
