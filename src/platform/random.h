#pragma once
// Seedable uniform random numbers (xoshiro128**), identical on every platform for a seed.

#include <cstdint>

namespace qv {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    // A stream of its own, made from this source's seed and the number of streams split off it
    // since it was seeded. What the new stream gives does not depend on how much was drawn from
    // this one, so game rules that need repeatable numbers do not shift with visual effects.
    Random Split();

    std::uint32_t NextU32();
    // [0, 1)
    float Value();
    // [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [min, max] for floats: unlike the integer range, the upper end can come out too.
    float Range(float min, float max);

private:
    std::uint32_t s_[4]{};
    std::uint64_t seed_ = 1;
    std::uint64_t splits_ = 0;
};

// Static access to the running runtime's random source.
namespace Rnd {
int Range(int minInclusive, int maxExclusive);
float Range(float min, float max);
float Value();
}  // namespace Rnd

}  // namespace qv
