// The betting book of the current race: stakes per square colour with their limits, coins
// taken at once through the profile, multipliers that fall as more stakes go to a colour, and
// the settlement at race end.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/race/BetResultData.h"
#include "game/core/LongLivedSingleton.h"
#include "game/core/SquareColorType.h"
#include "game/race/BetResultData.h"

namespace Tovrik::Entities {
class SquareController;
}

namespace Tovrik::Core {

class PlayerData;

class BettingManager : public engine::Component, public LongLivedSingleton<BettingManager> {
    ENGINE_COMPONENT(BettingManager)

public:
    using SquareController = Entities::SquareController;

    struct MultiplierData {
        SquareColorType colorType = SquareColorType::None;
        float multiplier = 2.0f;
    };

    std::vector<MultiplierData> multiplierData;
    float defaultMultiplier = 2.0f;
    int minBetAmount = 10;
    int maxBetAmount = 1000;
    int maxTotalBetAmount = 5000;
    bool useDynamicMultipliers = true;
    float maxMultiplierBonus = 3.0f;

    engine::Signal<SquareController*, int> OnBetPlaced;    // first stake on a colour
    engine::Signal<SquareController*, int> OnBetUpdated;   // the colour's new total
    engine::Signal<SquareController*, int, int> OnBetWon;  // winner, stake, payout
    engine::Signal<SquareController*, int> OnBetLost;      // winner, total staked
    engine::Signal<int> OnBetsRefunded;
    engine::Signal<> OnBetsReset;

    void Awake() override;
    void Start() override;

    bool PlaceBet(SquareController* square, int amount);
    BetResultData ProcessBetResults(SquareController* winner);
    void ResetBets();

    float GetMultiplier(SquareColorType colorKey) const;
    int GetBetAmount(SquareColorType colorKey) const;
    bool HasBetOn(SquareColorType colorKey) const { return activeBets.count(colorKey) > 0; }
    int GetBetCount(SquareColorType colorKey) const;
    int GetTotalBetAmount() const { return totalBetAmount; }
    int GetMaxBetAmount() const { return maxBetAmount; }
    int GetMaxTotalBetAmount() const { return maxTotalBetAmount; }

    void Describe(nlohmann::json& out) const override;

private:
    float BaseMultiplier(SquareColorType colorKey) const;
    void RecalculateDynamicMultipliers();
    // One line a stake at settlement (won, lost or refunded, with its coins), so that a round
    // reads back from the log alone; no winner colour: refunded.
    // Pays through the profile; returns what a full balance really took, which the result shows.
    int Credit(int amount);
    void LogEachStake(std::optional<SquareColorType> winnerColor, int payout,
                      float multiplier) const;

    std::map<SquareColorType, int> activeBets;
    std::map<SquareColorType, int> betCounts;
    std::map<SquareColorType, float> multipliers;
    std::map<SquareColorType, float> dynamicMultipliers;
    std::set<SquareColorType> colorsWithBets;
    int totalBetAmount = 0;
    engine::Ref<PlayerData> playerData;
};

}  // namespace Tovrik::Core
