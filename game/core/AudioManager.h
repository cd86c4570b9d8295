// The player's two sound switches (all effects, and the squares' collision sounds), stored on
// the device, and one-shot effects for the race objects while effects are on.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/LongLivedSingleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class AudioManager : public engine::Component,
                     public Tovrik::Core::LongLivedSingleton<AudioManager> {
    ENGINE_COMPONENT(AudioManager)

public:
    static constexpr const char* SFX_ON_KEY = "AudioManager_SfxOn";
    static constexpr const char* COLLISION_SFX_ON_KEY = "AudioManager_CollisionSfxOn";

    engine::Ref<engine::AudioSource> sfxSource;

    bool IsSfxOn() const { return _isSfxOn; }
    bool IsCollisionSfxOn() const { return _isCollisionSfxOn; }

    void Awake() override;
    void SetSfxActive(bool isActive);
    void SetCollisionSfxActive(bool isActive);
    void PlaySfx(const engine::AudioClip* sfxClip);
    void ResetSettingsToDefault();
    void Describe(nlohmann::json& out) const override;

private:
    bool _isSfxOn = true;
    bool _isCollisionSfxOn = true;
};
