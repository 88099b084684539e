#pragma once
#include <cstdint>

namespace eng {

// A seeded pseudo-random stream (xoshiro256**). Every bounded draw is computed here, so the
// same seed gives the same numbers with every compiler and standard library.
class Rng {
public:
    explicit Rng(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t NextU64();
    uint32_t NextU32() { return static_cast<uint32_t>(NextU64() >> 32); }
    // Uniform integer in [0, bound); 0 when bound is 0. Unbiased (rejection).
    uint32_t Below(uint32_t bound);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform integer in [lo, hi], both ends included.
    int RangeInclusive(int lo, int hi);
    // Uniform double in [0, 1) with 53 random bits.
    double Value();
    // Uniform float in [lo, hi].
    float Range(float lo, float hi);
    bool Chance(double p) { return Value() < p; }

private:
    uint64_t s_[4];
};

// The two streams of a run: gameplay (colours, draws, rewards) and presentation (particles,
// idle animations), so that a change of looks never changes a game.
class Random {
public:
    static Rng& Game();
    static Rng& Fx();
    // Seeds both streams from one run seed.
    static void SeedAll(uint64_t seed);
    static uint64_t RunSeed();
    // Both streams as a fresh process has them, before any SeedAll.
    static void ResetStreams();
    // A seed for runs that were given none: the only place that reads the machine's entropy.
    static uint64_t FreshSeed();
};

}  // namespace eng
