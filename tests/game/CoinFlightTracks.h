// Follows the first coin of a screen's coin flight frame by frame and holds its tracks to the
// times its screen gives: when it starts to turn, to shrink and to fade, and when it lands.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace tests {

// Seconds from the coin's first frame; the flights run in real time.
struct CoinTrackTimes {
    double turn, shrink, fade, landing;
};

// coins() gives the flight's list of coins in the air; step() runs one frame.
template <class Coins, class Step>
void ExpectCoinTracksAt(const CoinTrackTimes& times, Coins coins, Step step) {
    // Ages count from the start of the frame in which the coin took off.
    engine::Ref<engine::GameObject> coin;
    double start = engine::Time::realtimeSinceStartup();
    for (int frame = 0; frame < 200 && coins().empty(); ++frame) {
        start = engine::Time::realtimeSinceStartup();
        step();
    }
    ASSERT_FALSE(coins().empty()) << "no coin flew";
    coin = coins().front();
    struct Moment {
        double age;
        float rotation, scale, alpha;
    };
    std::vector<Moment> moments;
    while (coin && moments.size() < 200) {
        const auto* group = coin->GetComponent<engine::CanvasGroup>();
        moments.push_back({engine::Time::realtimeSinceStartup() - start,
                           coin->transform().localRotation(), coin->transform().localScale().x,
                           group ? group->alpha : 1.0f});
        step();
    }
    // A frame's worth of slack either side of each time.
    constexpr double kSlack = 0.03;
    const Moment first = moments.front();
    bool turned = false, shrunk = false;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.age);
        if (m.age < times.turn - kSlack) {
            EXPECT_EQ(m.rotation, first.rotation);
        }
        if (m.age < times.shrink - kSlack) {
            EXPECT_EQ(m.scale, first.scale);
        }
        if (m.age < times.fade - kSlack) {
            EXPECT_EQ(m.alpha, 1.0f);
        } else if (m.age > times.fade + kSlack) {
            EXPECT_LT(m.alpha, 1.0f);
        }
        turned = turned || (m.age > times.turn + kSlack && m.rotation != first.rotation);
        shrunk = shrunk || (m.age > times.shrink + kSlack && m.scale < first.scale);
    }
    EXPECT_TRUE(turned);
    EXPECT_TRUE(shrunk);
    EXPECT_NEAR(moments.back().age, times.landing, kSlack) << "the last frame the coin flew";
}

}  // namespace tests
