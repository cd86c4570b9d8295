/*
 * Looks up the player's vibration switch at each call, so a change takes effect at once; without a
 * PlayerData instance it warns and does not vibrate.
 */
#include "game/core/HapticFeedbackManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "game/core/PlayerData.h"

using Tovrik::Core::PlayerData;

void HapticFeedbackManager::Vibrate() {
    PlayerData* player = PlayerData::Instance();
    if (!player) {
        engine::Log::Warning(
            "[HapticFeedbackManager] PlayerData.Instance is null. Cannot check vibration settings.");
        return;
    }
    if (!player->IsVibrationEnabled()) return;
    engine::Device::Vibrate();
    engine::Log::Info("[HapticFeedbackManager] Vibrate called.");
}
