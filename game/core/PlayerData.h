// The player's profile on the device: coins, unlocked maps, the vibration switch and the daily
// reward streak. Read from the preference store at creation; every change is written and
// flushed at once.
#pragma once

#include <set>
#include <string>

#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/core/LongLivedSingleton.h"

namespace Tovrik::Core {

class PlayerData : public engine::Component, public LongLivedSingleton<PlayerData> {
    ENGINE_COMPONENT(PlayerData)

public:
    static constexpr const char* PLAYER_COINS_KEY = "PlayerCoins";
    static constexpr const char* UNLOCKED_MAPS_KEY = "UnlockedMaps";
    static constexpr const char* VIBRATION_ENABLED_KEY = "PlayerVibrationEnabled";
    static constexpr const char* DAILY_STREAK_KEY = "PlayerDailyStreak";
    static constexpr const char* LAST_CLAIM_ISO_KEY = "PlayerLastClaimISO";

    int defaultCoins = 1000;

    // Raised with the new balance.
    engine::Signal<int> OnCoinsChanged;
    // Raised with the scene name of a newly unlocked map.
    inline static engine::RunSignal<const std::string&> OnMapUnlockedEvent;

    void Awake() override;
    void Start() override;

    int CurrentCoins() const { return _currentCoins; }
    bool HasEnoughCoins(int amount) const { return _currentCoins >= amount; }
    bool SpendCoins(int amount);
    // Returns the coins really added: the balance stops at the largest int.
    int AddCoins(int amount);
    void SetCoins(int amount);
    void ResetToDefaultCoins();

    void UnlockMap(const std::string& mapSceneName);
    bool IsMapUnlocked(const std::string& mapSceneName) const;
    int UnlockedMapCount() const { return static_cast<int>(_unlockedMaps.size()); }

    bool IsVibrationEnabled() const;
    void SetVibrationEnabled(bool enabled);

    int DailyStreak() const { return _dailyStreak; }
    const std::string& LastClaimISO() const { return _lastClaimISO; }
    bool CanClaimDailyReward() const;
    void ProcessClaimDailyReward(int rewardAmount);

    void ResetGameProgress();

    void Describe(nlohmann::json& out) const override;

private:
    void Load();
    void Save();

    int _currentCoins = 0;
    std::set<std::string> _unlockedMaps;
    int _dailyStreak = 0;
    std::string _lastClaimISO;
};

}  // namespace Tovrik::Core
