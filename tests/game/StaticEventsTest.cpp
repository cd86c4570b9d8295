/*
 * Checks that handlers connected to the game's static events without an owner are dropped between
 * two engine runs. The events outlive a Runtime, so a handler left behind would be called in the
 * next run with whatever it had captured. Each row of the table connects one handler and counts
 * what its event holds; the test connects them all in a first runtime, ends it, and counts them
 * under a second.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Runtime.h"
#include "game/core/PlayerData.h"
#include "game/editor/MapLoadItemUI.h"
#include "game/race/GameManager.h"
#include "game/services/AdManager.h"

using Tovrik::Core::GameManager;
using Tovrik::Core::PlayerData;
using Tovrik::MapEditor::MapLoadItemUI;

namespace {

// The game's static events, each connected to with no owner: how many handlers it holds.
struct StaticEvent {
    const char* name;
    // The events pass different arguments, so each row wraps its own Connect and Count calls to
    // fit one type.
    std::function<void()> connect;
    std::function<std::size_t()> count;
};

TEST(StaticEventsTest, HandlersConnectedInARunEndWithTheRun) {
    const StaticEvent events[] = {
        {"OnActualRaceStart", [] { GameManager::OnActualRaceStart.Connect([] {}); },
         [] { return GameManager::OnActualRaceStart.Count(); }},
        {"OnMapUnlockedEvent",
         [] { PlayerData::OnMapUnlockedEvent.Connect([](const std::string&) {}); },
         [] { return PlayerData::OnMapUnlockedEvent.Count(); }},
        {"OnSDKInitializedEvent", [] { AdManager::OnSDKInitializedEvent.Connect([] {}); },
         [] { return AdManager::OnSDKInitializedEvent.Count(); }},
        {"OnRewardedAdAvailabilityChanged",
         [] { AdManager::OnRewardedAdAvailabilityChanged.Connect([](bool) {}); },
         [] { return AdManager::OnRewardedAdAvailabilityChanged.Count(); }},
        {"OnRewardedVideoAvailabilityChangedEvent",
         [] { AdManager::OnRewardedVideoAvailabilityChangedEvent.Connect([](bool) {}); },
         [] { return AdManager::OnRewardedVideoAvailabilityChangedEvent.Count(); }},
        {"OnMapPlayRequested_ItemEvent",
         [] { MapLoadItemUI::OnMapPlayRequested_ItemEvent().Connect([](const std::string&) {}); },
         [] { return MapLoadItemUI::OnMapPlayRequested_ItemEvent().Count(); }},
        {"OnMapDeleteRequested_ItemEvent",
         [] { MapLoadItemUI::OnMapDeleteRequested_ItemEvent().Connect([](const std::string&) {}); },
         [] { return MapLoadItemUI::OnMapDeleteRequested_ItemEvent().Count(); }},
    };
    {
        // The handlers are connected while this runtime lives, and the closing brace ends it
        // before the second one is made.
        engine::Runtime first;
        for (const StaticEvent& e : events) e.connect();
    }
    // The counts are read only once a second run exists, so the test holds whether the handlers go
    // at the end of the first run or at the start of the next.
    engine::Runtime second;
    for (const StaticEvent& e : events) EXPECT_EQ(e.count(), 0u) << e.name;
}

}  // namespace
