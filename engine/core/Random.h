// The game's random numbers. Everything is derived from one 64-bit seed with our own arithmetic
// (xoshiro256**, no std:: distributions), so a seed replays the same run on every platform.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed);

    // The run's shared generator; it starts from an unpredictable seed until Seed is called.
    static Random& Default();
    static void Seed(std::uint64_t seed);
    // The seed last given to Seed (0 before): streams of their own start from it.
    static std::uint64_t RunSeed();

    std::uint64_t Next();
    // In [min, max); min when max <= min.
    int NextInt(int min, int max);
    // In [min, max], both ends included.
    float NextFloat(float min, float max);
    // Area-uniform, so points do not crowd around the centre.
    Vec2 NextInUnitDisc();
    // 128 random bits as lowercase 8-4-4-4-12 hex, marked as a version 4 UUID.
    std::string NextId();

private:
    std::uint64_t state_[4];
};

}  // namespace engine
