/*
 * Checks the stored sound switches, their effect on playback and the vibration switch in the
 * player's profile. Playback is observed through the null audio backend's list of played clips,
 * and vibration through the device's counter.
 */
#include "game/core/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/Device.h"
#include "engine/prefs/Prefs.h"
#include "game/core/HapticFeedbackManager.h"
#include "game/core/PlayerData.h"
#include "tests/game/GameFixture.h"

using engine::Prefs;

namespace {

class AudioManagerTest : public testing_support::GameFixture {
protected:
    AudioManager& MakeAudio() {
        rt.AddModule(engine::AudioSystem::Create(true));
        auto* go = engine::GameObject::Create("Audio");
        AudioManager* audio = nullptr;
        {  // the source is wired before the manager's creation step
            // Lasts until the end of this block, which holds back the manager's creation step
            // while sfxSource is still unset. Refresh must therefore come after the block.
            engine::Lifecycle::Suspension building(rt.lifecycle());
            auto* source = go->AddComponent<engine::AudioSource>();
            audio = go->AddComponent<AudioManager>();
            audio->sfxSource = source;
        }
        rt.lifecycle().Refresh(*go);
        return *audio;
    }
    // A member, so the address handed to PlaySfx stays valid for the whole test.
    engine::AudioClip clip{"ping", 1, std::vector<std::int16_t>(441, 1000)};
};

TEST_F(AudioManagerTest, OnlyAStoredOneReadsAsOn) {
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    // Nothing stored counts as on, and 2 counts as off: the setting is compared with 1, not tested
    // for being non-zero. The collision switch has no stored value here and stays on each time.
    for (Case c : {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        // Each case has its own runtime, which must exist before the preference is stored and the
        // manager is made.
        engine::Runtime local;
        if (c.stored) Prefs::SetInt(AudioManager::SFX_ON_KEY, *c.stored);
        auto* audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
        EXPECT_EQ(audio->IsSfxOn(), c.on);
        EXPECT_TRUE(audio->IsCollisionSfxOn());
    }
}

TEST_F(AudioManagerTest, SwitchesAreStoredAndGovernPlayback) {
    AudioManager& audio = MakeAudio();
    auto* backend =
        dynamic_cast<engine::NullAudioBackend*>(&rt.GetModule<engine::AudioSystem>()->backend());
    ASSERT_NE(backend, nullptr);
    audio.PlaySfx(&clip);
    EXPECT_EQ(backend->played().size(), 1u);
    audio.SetSfxActive(false);
    EXPECT_EQ(Prefs::GetInt(AudioManager::SFX_ON_KEY), 0);
    audio.PlaySfx(&clip);
    EXPECT_EQ(backend->played().size(), 1u);
    // Writes a 1 for both switches, even for the collision key that was not stored before. It also
    // turns sound back on, so the null clip below is not refused merely because sound is off.
    audio.ResetSettingsToDefault();
    EXPECT_EQ(Prefs::GetInt(AudioManager::SFX_ON_KEY), 1);
    EXPECT_EQ(Prefs::GetInt(AudioManager::COLLISION_SFX_ON_KEY), 1);
    audio.PlaySfx(nullptr);  // logged, nothing played
    EXPECT_EQ(backend->played().size(), 1u);
}

TEST_F(AudioManagerTest, VibrationFollowsTheProfileSwitchAtOnce) {
    auto* haptics = engine::GameObject::Create("Haptics")->AddComponent<HapticFeedbackManager>();
    // The counter belongs to the device and not to this test, so only differences from this value
    // are compared.
    const int before = engine::Device::vibrationCount();
    haptics->Vibrate();  // no profile yet: warning only
    EXPECT_EQ(engine::Device::vibrationCount(), before);
    MakeManagers();
    // The haptics component was created before the profile, yet it vibrates now, so it must not
    // settle on the missing profile at creation.
    haptics->Vibrate();
    EXPECT_EQ(engine::Device::vibrationCount(), before + 1);
    player().SetVibrationEnabled(false);
    haptics->Vibrate();
    EXPECT_EQ(engine::Device::vibrationCount(), before + 1);
}

}  // namespace
