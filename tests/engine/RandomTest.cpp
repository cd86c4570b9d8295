/*
 * Checks the random number generator from fixed seeds, so a test sees the same draws on each run.
 * Equal seeds must replay equal sequences, on separate objects as well as on the shared default
 * generator, and one seed is pinned to literal values. The remaining tests draw many samples and
 * check range, coverage, spread and text format. The order of draws inside a test matters, because
 * a generator moves on with what is taken from it.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <vector>

using engine::Random;

namespace {

// Advances the caller's generator, so a second call on the same object continues the sequence
// instead of repeating it.
std::vector<std::uint64_t> Draws(Random& random, int count) {
    std::vector<std::uint64_t> out;
    for (int i = 0; i < count; ++i) out.push_back(random.Next());
    return out;
}

}  // namespace

TEST(Random, SameSeedReplaysTheSameSequence) {
    Random a(42), b(42), c(43);
    const auto first = Draws(a, 100);
    EXPECT_EQ(first, Draws(b, 100));
    EXPECT_NE(first, Draws(c, 100));

    Random::Seed(7);
    EXPECT_EQ(Random::RunSeed(), 7u);
    const auto shared = Draws(Random::Default(), 10);
    // Seeding again rewinds the shared generator; without this the next check would compare draws
    // 11 to 20 with draws 1 to 10.
    Random::Seed(7);
    EXPECT_EQ(Draws(Random::Default(), 10), shared);
    Random own(7);
    EXPECT_EQ(Draws(own, 10), shared);
}

// Saved replays depend on these exact numbers: a change here breaks them on every platform.
TEST(Random, SequenceIsPinned) {
    Random raw(2024);
    EXPECT_EQ(Draws(raw, 3),
              (std::vector<std::uint64_t>{0x0e48715a13d7772eULL, 0xc837f3ee8a7a1065ULL,
                                          0x1272314b15ee5001ULL}));
    // A fresh generator, since raw has already used three draws. The ints, the float and the id
    // come from one stream, so their order here is part of the pinned result.
    Random random(2024);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(random.NextInt(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{18, 93, 41, 11, 63, 97, 12, 56}));
    EXPECT_EQ(random.NextFloat(0, 1), 0x1.1d12f6p-1f);
    EXPECT_EQ(random.NextId(), "0cf88c47-307c-49a4-b868-85089f3803e0");
}

TEST(Random, IntsStayInTheirRangeAndReachBothEnds) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 10}, {-5, 5}, {3, 4}, {INT_MIN, INT_MAX}, {-2, 1}};
    Random random(1);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = random.NextInt(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // Widened because INT_MAX - INT_MIN overflows int. A narrow range must show each of its
        // values: {-5, 5} leaves out 5 and so has 10.
        if (c.max - static_cast<long long>(c.min) <= 10) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min));
        }
    }
    // An empty or reversed range gives min.
    EXPECT_EQ(random.NextInt(5, 5), 5);
    EXPECT_EQ(random.NextInt(5, 2), 5);
}

TEST(Random, FloatsStayInTheClosedRange) {
    struct Case {
        float min, max;
    };
    const Case cases[] = {{0, 1}, {-3.5f, 2.25f}, {0.1f, 1e8f}, {2, -2}, {1, 1}};
    Random random(2);
    for (const Case& c : cases) {
        const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        float smallest = hi, largest = lo;
        for (int i = 0; i < 5000; ++i) {
            const float v = random.NextFloat(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            smallest = std::min(smallest, v);
            largest = std::max(largest, v);
        }
        // Spread over the range, not stuck in a corner of it.
        EXPECT_LE(smallest, lo + (hi - lo) * 0.01f);
        EXPECT_GE(largest, hi - (hi - lo) * 0.01f);
    }
}

TEST(Random, DiscPointsAreInsideAndSpreadByArea) {
    Random random(3);
    const int count = 20000;
    int inner = 0;
    for (int i = 0; i < count; ++i) {
        const engine::Vec2 p = random.NextInUnitDisc();
        ASSERT_LE(p.SqrLength(), 1.0f);
        // 0.25 is the half radius squared, to match the squared length.
        if (p.SqrLength() <= 0.25f) ++inner;
    }
    // The inner half radius holds a quarter of the area; a radius drawn uniformly would put
    // half of the points there.
    EXPECT_NEAR(static_cast<double>(inner) / count, 0.25, 0.02);
}

TEST(Random, IdsAreVersion4UuidTextAndDiffer) {
    Random random(4);
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> ids;
    for (int i = 0; i < 100; ++i) {
        const std::string id = random.NextId();
        EXPECT_TRUE(std::regex_match(id, uuid)) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 100u);
}
