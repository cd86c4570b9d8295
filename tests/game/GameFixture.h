// A runtime with the long-lived managers on one object, as the managers template makes them.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "game/core/PlayerData.h"
#include "game/race/BettingManager.h"

namespace testing_support {

class GameFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    engine::Runtime rt;

    // Creates the managers and runs their start steps.
    void MakeManagers() {
        managers = engine::GameObject::Create("Managers");
        managers->AddComponent<Tovrik::Core::PlayerData>();
        managers->AddComponent<Tovrik::Core::BettingManager>();
        rt.Frame(kFrame);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(kFrame);
    }

    Tovrik::Core::PlayerData& player() { return *Tovrik::Core::PlayerData::Instance(); }
    Tovrik::Core::BettingManager& book() { return *Tovrik::Core::BettingManager::Instance(); }

    engine::GameObject* managers = nullptr;
};

}  // namespace testing_support
