#include "engine/core/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t UnpredictableSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

Random::Random(std::uint64_t seed) {
    // SplitMix64 spreads any seed, 0 included, over a state that is never all zero.
    for (auto& word : state_) word = SplitMix64(seed);
}

// Both go back to their first state when the last runtime ends: a run's seed never carries
// over into the next run.
Random& Random::Default() {
    static PerRun<Random> random(UnpredictableSeed());
    return *random;
}

namespace {
std::uint64_t& RunSeedValue() {
    static PerRun<std::uint64_t> seed(std::uint64_t{0});
    return *seed;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    RunSeedValue() = seed;
    Default() = Random(seed);
}

std::uint64_t Random::RunSeed() {
    return RunSeedValue();
}

std::uint64_t Random::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int Random::NextInt(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejects the few values at the bottom that would make some results more likely.
    const std::uint64_t threshold = (std::uint64_t{0} - span) % span;
    std::uint64_t r;
    do r = Next();
    while (r < threshold);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float Random::NextFloat(float min, float max) {
    const double t = static_cast<double>(Next() >> 40) / ((1 << 24) - 1);  // [0, 1]
    // Two statements, so no compiler fuses them into one multiply-add and changes the last bit.
    const double offset = (static_cast<double>(max) - min) * t;
    const auto value = static_cast<float>(min + offset);
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

Vec2 Random::NextInUnitDisc() {
    // Rejection on an integer grid: exact and free of sin/cos, whose last bits vary by platform.
    constexpr int kScale = 1 << 23;
    for (;;) {
        const std::int64_t x = NextInt(-kScale, kScale + 1);
        const std::int64_t y = NextInt(-kScale, kScale + 1);
        if (x * x + y * y <= std::int64_t{kScale} * kScale) {
            return {static_cast<float>(x) / kScale, static_cast<float>(y) / kScale};
        }
    }
}

std::string Random::NextId() {
    const std::uint64_t high = (Next() & ~0xF000ULL) | 0x4000ULL;
    const std::uint64_t low = (Next() & ~(3ULL << 62)) | (1ULL << 63);
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFFULL);
}

}  // namespace engine
