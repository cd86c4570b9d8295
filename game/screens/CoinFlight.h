// Coins flying from a point of a screen to its coin display, one after another, each on a
// real-time sequence of its own (move, shrink, turn, fade), and the count-up of the coin text
// once they have landed. The low-coin boost and the victory effects fly them, each with its own
// timings, landing scatter and sounds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
class Template;
class Text;
}  // namespace engine

// One track of a coin's sequence: its start and length as shares of the flight's duration.
struct CoinFlightTrack {
    float start = 0;
    float length = 1;
};

struct CoinFlight {
    const engine::Template* coin = nullptr;   // a screen object with a rectangle on its root
    engine::RectTransform* parent = nullptr;  // the coins' parent: every point is in its space
    engine::GameObject* owner = nullptr;      // the screen: its end kills the coins' sequences
    engine::Vec2 start;
    // Drawn for each coin once it has been placed at the start.
    std::function<engine::Vec2(const engine::RectTransform& coin)> landing;
    int coins = 10;
    float duration = 0.6f;        // the move's, and the unit of the tracks below
    float spawnInterval = 0.03f;  // real seconds between two coins
    CoinFlightTrack shrink{0.2f, 0.8f};
    CoinFlightTrack turn;
    bool turnBy = false;  // the random angle is turned by (true) or turned to (false)
    CoinFlightTrack fade;
    bool addFadeGroup = false;  // a coin without a fade group gets one, else it does not fade
    std::vector<engine::Ref<engine::GameObject>>* inFlight = nullptr;  // the coins still flying
    std::function<void()> onLaunch;                                    // as each coin leaves
    std::function<void()> onLand;                                      // as each coin lands
    std::function<void()> onAllLanded;  // when a landing leaves no coin in flight
};

// The timed routine of a flight: for a screen to start as its own.
engine::Routine FlyCoins(CoinFlight flight);

// Stops the coins still flying and removes them: no landing, no count-up.
void DestroyCoinsInFlight(std::vector<engine::Ref<engine::GameObject>>& inFlight);

// Counts the coin text from one amount to another in real time, each step rounded to the
// nearest whole coin (halves to even), and ends on the last amount; then done.
engine::Tween CountCoinText(engine::Text& label, int from, int to, float duration,
                            std::function<std::string(long long)> format,
                            std::function<void()> done = {});
