/*
 * Turns a 64-bit seed into a repeatable sequence: the seed is expanded into four state words,
 * NextU64 steps them, and the bounded and floating-point draws are derived from its results. The
 * game and fx streams sit in one function-local static beside the run seed. A draw advances only
 * its own stream, so an extra one shifts what that stream gives afterwards and leaves the other
 * alone.
 */
#include "engine/core/Rng.h"

#include <random>

namespace eng {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Rng::Seed(uint64_t seed) {
    uint64_t x = seed;
    // SplitMix advances x through its reference, so the four words differ and cannot all be zero,
    // a state in which NextU64 would return zero forever.
    for (auto& s : s_) s = SplitMix(x);
}

uint64_t Rng::NextU64() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

uint32_t Rng::Below(uint32_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-and-reject.
    uint64_t m = static_cast<uint64_t>(NextU32()) * bound;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < bound) {
        // The unsigned negation wraps, so this is 2^32 mod bound. For bound 6 it is 4: low values
        // 0 to 3 are redrawn, which leaves every result equally many inputs.
        const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextU32()) * bound;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

int Rng::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracted in 64 bits because the span can exceed int: INT_MIN to INT_MAX gives 4294967295,
    // which still fits uint32_t.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + Below(span));
}

int Rng::RangeInclusive(int lo, int hi) {
    if (hi < lo) return lo;
    return static_cast<int>(static_cast<int64_t>(lo) + Below(static_cast<uint32_t>(static_cast<int64_t>(hi) - lo + 1)));
}

double Rng::Value() { return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0); }

float Rng::Range(float lo, float hi) {
    // 24 random bits over [0, 1], so both ends can be reached.
    const float u = static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
    return lo + (hi - lo) * u;
}

namespace {
struct Streams {
    uint64_t seed = 1;
    Rng game{1};
    Rng fx{2};
};
Streams& S() {
    static Streams s;
    return s;
}
}  // namespace

Rng& Random::Game() { return S().game; }
Rng& Random::Fx() { return S().fx; }
void Random::SeedAll(uint64_t seed) {
    S().seed = seed;
    S().game.Seed(seed);
    S().fx.Seed(seed ^ 0x5DEECE66Dull);
}
uint64_t Random::RunSeed() { return S().seed; }
// Not the same as SeedAll(1): here fx starts from seed 2, there from the XORed seed.
void Random::ResetStreams() { S() = Streams{}; }
uint64_t Random::FreshSeed() {
    std::random_device rd;
    return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}

}  // namespace eng
