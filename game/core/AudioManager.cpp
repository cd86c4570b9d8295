/*
 * Keeps two sound switches in memory, loaded once in Awake, and writes each change through to the
 * preferences at once. PlaySfx obeys the general switch only; the collision switch is just stored
 * and reported here, so whoever plays a collision sound has to ask for it.
 */
#include "game/core/AudioManager.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

using engine::Log;
using engine::Prefs;

void AudioManager::Awake() {
    if (!ClaimInstance(*this)) return;
    // Only a stored 1 reads as on; an absent key is on.
    _isSfxOn = Prefs::GetInt(SFX_ON_KEY, 1) == 1;
    _isCollisionSfxOn = Prefs::GetInt(COLLISION_SFX_ON_KEY, 1) == 1;
    Log::Info("[AudioManager] Settings Loaded - SFX: {}, CollisionSfx: {}",
              engine::BoolText(_isSfxOn), engine::BoolText(_isCollisionSfxOn));
    // Only a warning: the switches work without a source, and PlaySfx checks for it again.
    if (!sfxSource)
        Log::Warning("[AudioManager] SfxSource is not assigned. SFX playback might be limited.");
}

void AudioManager::SetSfxActive(bool isActive) {
    _isSfxOn = isActive;
    Prefs::SetInt(SFX_ON_KEY, isActive ? 1 : 0);
    Prefs::Save();
    Log::Info("[AudioManager] SFX Active set to: {}", engine::BoolText(isActive));
}

void AudioManager::SetCollisionSfxActive(bool isActive) {
    _isCollisionSfxOn = isActive;
    Prefs::SetInt(COLLISION_SFX_ON_KEY, isActive ? 1 : 0);
    Prefs::Save();
    Log::Info("[AudioManager] Collision SFX Active set to: {}", engine::BoolText(isActive));
}

void AudioManager::PlaySfx(const engine::AudioClip* sfxClip) {
    // Tested first, so that with effects off a missing source or clip is not logged.
    if (!_isSfxOn) return;
    if (!sfxSource) {
        Log::Warning("[AudioManager] SfxSource is null. Cannot play SFX.");
        return;
    }
    if (!sfxClip) {
        Log::Info("[AudioManager] SFX clip is null. Cannot play SFX.");
        return;
    }
    sfxSource->PlayOneShot(*sfxClip);
}

void AudioManager::ResetSettingsToDefault() {
    // Goes through the setters, so the defaults are also stored and saved.
    SetSfxActive(true);
    SetCollisionSfxActive(true);
    Log::Info("[AudioManager] Audio settings reset to default.");
}

void AudioManager::Describe(nlohmann::json& out) const {
    out["IsSfxOn"] = _isSfxOn;
    out["IsCollisionSfxOn"] = _isCollisionSfxOn;
}
