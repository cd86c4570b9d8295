/*
 * Holds the player's coins, unlocked maps and daily streak in memory, with the preferences as
 * their stored copy. Awake loads them once; each method that changes them calls Save, which writes
 * all of them, and then raises the event if there is one, so a listener sees values already
 * stored. The vibration switch is the exception: it is read from and written to the preferences
 * directly.
 */
#include "game/core/PlayerData.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

using engine::Log;
using engine::Prefs;

namespace Tovrik::Core {

void PlayerData::Awake() {
    if (!ClaimInstance(*this)) return;
    Load();
}

void PlayerData::Start() {
    // A duplicate has loaded nothing, so it must not announce its balance.
    if (Instance() == this) OnCoinsChanged.Raise(_currentCoins);
}

void PlayerData::Load() {
    _currentCoins =
        Prefs::HasKey(PLAYER_COINS_KEY) ? Prefs::GetInt(PLAYER_COINS_KEY) : defaultCoins;
    _unlockedMaps.clear();
    const std::string maps = Prefs::GetString(UNLOCKED_MAPS_KEY, "");
    // An empty text is skipped, as splitting it would add one empty name.
    if (!maps.empty()) {
        std::size_t start = 0;
        for (;;) {
            std::size_t comma = maps.find(',', start);
            // For "A,B" the first pass takes "A" and moves start to 2. The second finds no comma,
            // so the count becomes huge and substr stops at the end with "B". A scene name must
            // therefore contain no comma.
            _unlockedMaps.insert(maps.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    _dailyStreak = Prefs::GetInt(DAILY_STREAK_KEY, 0);
    _lastClaimISO = Prefs::GetString(LAST_CLAIM_ISO_KEY, "");
}

void PlayerData::Save() {
    Prefs::SetInt(PLAYER_COINS_KEY, _currentCoins);
    Prefs::SetString(UNLOCKED_MAPS_KEY, fmt::format("{}", fmt::join(_unlockedMaps, ",")));
    Prefs::SetInt(DAILY_STREAK_KEY, _dailyStreak);
    Prefs::SetString(LAST_CLAIM_ISO_KEY, _lastClaimISO);
    Prefs::Save();
}

bool PlayerData::SpendCoins(int amount) {
    // Nothing to pay counts as success, with no save and no event.
    if (amount <= 0) return true;
    if (_currentCoins < amount) return false;
    _currentCoins -= amount;
    Save();
    OnCoinsChanged.Raise(_currentCoins);
    return true;
}

int PlayerData::AddCoins(int amount) {
    if (amount <= 0) return 0;
    // A full balance stays full: it never wraps to a negative one.
    const int before = _currentCoins;
    // The sum is made in long long because an int addition would overflow before the cap applied.
    _currentCoins = static_cast<int>(std::min<long long>(
        static_cast<long long>(_currentCoins) + amount, std::numeric_limits<int>::max()));
    Save();
    OnCoinsChanged.Raise(_currentCoins);
    // Returns what was really added: 100 on top of 2147483600 stops at 2147483647 and gives 47.
    return _currentCoins - before;
}

void PlayerData::SetCoins(int amount) {
    _currentCoins = amount < 0 ? 0 : amount;
    Save();
    OnCoinsChanged.Raise(_currentCoins);
}

void PlayerData::ResetToDefaultCoins() {
    SetCoins(defaultCoins);
}

void PlayerData::UnlockMap(const std::string& mapSceneName) {
    // A map already unlocked raises no second event.
    if (mapSceneName.empty() || _unlockedMaps.count(mapSceneName)) return;
    _unlockedMaps.insert(mapSceneName);
    Save();
    OnMapUnlockedEvent.Raise(mapSceneName);
    Log::Info("[PlayerData] Map unlocked: " + mapSceneName);
}

bool PlayerData::IsMapUnlocked(const std::string& mapSceneName) const {
    return !mapSceneName.empty() && _unlockedMaps.count(mapSceneName) > 0;
}

bool PlayerData::IsVibrationEnabled() const {
    return Prefs::GetInt(VIBRATION_ENABLED_KEY, 1) == 1;
}

void PlayerData::SetVibrationEnabled(bool enabled) {
    Prefs::SetInt(VIBRATION_ENABLED_KEY, enabled ? 1 : 0);
    Prefs::Save();
    Log::Info("[PlayerData] Vibration Enabled set to: {}", engine::BoolText(enabled));
}

bool PlayerData::CanClaimDailyReward() const {
    if (_lastClaimISO.empty()) return true;
    auto last = engine::ParseDate(_lastClaimISO);
    if (!last) {
        Log::Warning("[PlayerData] Could not parse _lastClaimISO: '" + _lastClaimISO +
                     "'. Allowing claim.");
        return true;
    }
    // Compares whole UTC days: after a claim on the 5th this is false for the rest of the 5th and
    // true from the 6th.
    return *last < engine::DateTime::UtcToday();
}

// Does not check CanClaimDailyReward, so the caller must do so first. With a streak of 3, a last
// claim yesterday makes it 4, while an older, absent or unreadable date starts again at 1.
void PlayerData::ProcessClaimDailyReward(int rewardAmount) {
    const engine::Date today = engine::DateTime::UtcToday();
    const engine::Date yesterday = today.AddDays(-1);
    auto last = _lastClaimISO.empty() ? std::nullopt : engine::ParseDate(_lastClaimISO);
    if (!last || *last < yesterday) {
        _dailyStreak = 1;
    } else if (*last == yesterday) {
        ++_dailyStreak;
    }
    AddCoins(rewardAmount);
    _lastClaimISO = engine::FormatDate(today);
    // Still needed after AddCoins, whose save came before the new date was set and is skipped for
    // a reward of 0 or less.
    Save();
    Log::Info("[PlayerData] Daily Reward claimed. Amount: {}, New Streak: {}, Last Claim: {}",
              rewardAmount, _dailyStreak, _lastClaimISO);
}

void PlayerData::ResetGameProgress() {
    Log::Warning("[PlayerData] Resetting selected game progress!");
    SetVibrationEnabled(true);
    _unlockedMaps.clear();
    // Coins and the last claim date are kept. A reward claimed today thus stays claimed, and a
    // claim tomorrow raises the streak from 0 to 1.
    _dailyStreak = 0;
    Save();
    Log::Info(
        "[PlayerData] Selected game progress reset complete. Unlocked maps, vibration, and daily "
        "reward streak reset.");
}

void PlayerData::Describe(nlohmann::json& out) const {
    out["coins"] = _currentCoins;
    out["unlockedMaps"] = _unlockedMaps;
    out["dailyStreak"] = _dailyStreak;
    out["lastClaimISO"] = _lastClaimISO;
}

}  // namespace Tovrik::Core
