// The main menu as far as the daily reward needs it: a scene "MainMenu" that carries the
// long-lived managers and the daily-reward manager with its panel, another scene to leave it for,
// a pinned UTC day, and a way to start a new run of the app (every object gone, the store kept).
#pragma once

#include <functional>
#include <string>

#include "content/screens/DailyReward.h"
#include "engine/core/DateTime.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/core/PlayerData.h"
#include "game/screens/DailyRewardManager.h"
#include "tests/game/ScreenFixture.h"

namespace screen_test {

class DailyRewardFixture : public ScreenFixture {
protected:
    static constexpr const char* kMenu = "MainMenu";
    static constexpr const char* kElsewhere = "SomewhereElse";
    using PlayerData = Tovrik::Core::PlayerData;

    DailyRewardFixture() {
        rt.scenes().Register(kMenu, [this] { BuildMenu(); });
        rt.scenes().Register(kElsewhere, [] {});
    }
    ~DailyRewardFixture() override { engine::DateTime::SetStart(std::nullopt); }

    // The managers, then the daily reward with its settings tuned as the scene would.
    virtual void BuildMenu() {
        GameObject* managers = GameObject::Create("Managers");
        managers->AddComponent<PlayerData>();
        managers->AddComponent<Tovrik::Core::BettingManager>();
        DailyRewardManager& made = content::BuildDailyReward();
        if (tune) tune(made);
    }
    std::function<void(DailyRewardManager&)> tune;

    static void SetToday(const char* date) {
        engine::DateTime::SetStart(engine::DateTime::ParseUtc(std::string(date) + "T08:00:00Z"));
    }
    static void StoreClaim(int streak, const std::string& lastClaim) {
        engine::Prefs::SetInt(PlayerData::DAILY_STREAK_KEY, streak);
        engine::Prefs::SetString(PlayerData::LAST_CLAIM_ISO_KEY, lastClaim);
    }

    void Open(const char* scene = kMenu) {
        ASSERT_TRUE(rt.scenes().LoadSceneNow(scene));
        Step();
    }
    // Every object gone, the preference store kept: the next launch of the app.
    void NewRun() {
        rt.scenes().UnloadAll();
        Open();
    }

    DailyRewardManager& manager() { return *DailyRewardManager::Instance(); }
    PlayerData& profile() { return *PlayerData::Instance(); }
    bool PanelShown() { return manager().dailyRewardPanelObject->activeInHierarchy(); }
};

}  // namespace screen_test
