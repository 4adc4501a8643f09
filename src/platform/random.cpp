/*
 * Turns a 64-bit seed into four words of state, which NextU32() advances by one step per draw.
 * Value() and both Range() forms scale one such draw. Split() leaves that state alone and works
 * from seed_ and splits_.
 */
#include "platform/random.h"

namespace qv {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    splits_ = 0;
    std::uint64_t x = seed;
    for (int i = 0; i < 4; i += 2) {
        // Successive SplitMix() outputs differ, so the four words cannot all be zero, a state that
        // would yield only zeros.
        std::uint64_t v = SplitMix(x);
        s_[i] = static_cast<std::uint32_t>(v);
        s_[i + 1] = static_cast<std::uint32_t>(v >> 32);
    }
}

Random Random::Split() {
    std::uint64_t x = seed_ ^ 0x5DEECE66D2B1A4F3ull;
    for (std::uint64_t i = 0; i <= splits_; ++i) SplitMix(x);
    ++splits_;
    return Random(SplitMix(x));
}

std::uint32_t Random::NextU32() {
    std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits fit a float exactly; the top draw gives 16777215 / 16777216, below 1.
    return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the result uniform enough and identical everywhere.
    std::uint64_t r = (static_cast<std::uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r));
}

float Random::Range(float min, float max) {
    float u = static_cast<float>(NextU32()) * (1.0f / 4294967295.0f);
    return min + (max - min) * u;
}

}  // namespace qv
