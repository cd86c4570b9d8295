/*
 * Plays sounds through audio sources on the null backend, which makes no noise but records every
 * play. The tests read that record by index, in the order of the calls, to see volume, position,
 * owner and whether a sound was cut short. Time moves only when a test runs frames, so the end of
 * a sound can be placed on an exact frame. The last tests need no fixture: one runs without an
 * audio system, the other looks at clips alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/Runtime.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// A clip of the given length in seconds, silent: the null backend only reads its name and length.
AudioClip Clip(const char* name, double seconds) {
    return AudioClip(
        name, 1,
        std::vector<std::int16_t>(static_cast<std::size_t>(seconds * AudioClip::kSampleRate)));
}

class AudioSourceTest : public ::testing::Test {
protected:
    // A power of two is exact in binary, so adding up frames brings no rounding: 32 of them are
    // exactly half a second, the length of the pop.
    static constexpr double kFrame = 1.0 / 64;
    Runtime rt;
    AudioSystem& audio = rt.AddModule(AudioSystem::Create(true));
    // The order of these members matters, as each is made from the one before. The cast to a
    // reference throws if the backend is of another type, so a wrong set-up fails at once.
    const NullAudioBackend& played = dynamic_cast<const NullAudioBackend&>(audio.backend());
    AudioClip pop = Clip("pop", 0.5), chime = Clip("chime", 1);

    AudioSource* Source(const char* name, Vec3 at) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        return go->AddComponent<AudioSource>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(kFrame);
    }
};

TEST_F(AudioSourceTest, OneShotsOverlapAndAreRecordedWithVolumePositionAndTime) {
    AudioSource* source = Source("Coin", {2, 3, 0});
    source->volume = 0.8f;
    Frames(4);
    source->PlayOneShot(pop);
    source->PlayOneShot(chime, 0.5f);
    source->PlayOneShot(pop);
    ASSERT_EQ(played.played().size(), 3u);
    const PlayedSound& second = played.played()[1];
    EXPECT_EQ(second.clip, "chime");
    // The source's volume times that of the call: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(second.volume, 0.4f);
    EXPECT_EQ(second.position, Vec3(2, 3, 0));
    EXPECT_EQ(second.owner, source->Id());
    EXPECT_DOUBLE_EQ(second.time, 4 * kFrame);
    EXPECT_EQ(audio.PlayingCount(), 3);
    Frames(32);  // the pops end, the chime plays on
    EXPECT_EQ(audio.PlayingCount(), 1);
}

TEST_F(AudioSourceTest, PlayingAtAPointKeepsThePositionAndEndsWithTheScene) {
    rt.scenes().Register("Race", [] {});
    AudioSource::PlayClipAtPoint(chime, {-4, 1, 0}, 0.5f);
    AudioSource::PlayClipAtPoint(pop, {0, 0, 0}, 2);  // clamped to full volume
    ASSERT_EQ(played.played().size(), 2u);
    EXPECT_EQ(played.played()[0].position, Vec3(-4, 1, 0));
    EXPECT_FLOAT_EQ(played.played()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(played.played()[1].volume, 1);
    // A sound played at a point belongs to no source, so it carries the default id.
    EXPECT_EQ(played.played()[0].owner, ObjectId{});
    AudioSource* persistent = Source("Music", {});
    // Keeps the source's object through the scene change. Its chime is the third play, index 2,
    // and the only one that may go on after the load.
    DontDestroyOnLoad(&persistent->gameObject());
    persistent->PlayOneShot(chime);
    rt.scenes().LoadSceneNow("Race");
    EXPECT_TRUE(played.played()[0].stopped);
    EXPECT_FALSE(played.played()[2].stopped);
    EXPECT_EQ(audio.PlayingCount(), 1);
}

TEST_F(AudioSourceTest, SoundsPlayOnRealTimeAtTimeScaleZero) {
    Time::SetTimeScale(0);
    AudioSource* source = Source("Victory", {});
    source->PlayOneShot(pop);
    EXPECT_EQ(played.played().size(), 1u);
    // 31 frames are about 0.484 s, just short of the pop's half second. The sound ends with the
    // next frame although game time stands still.
    Frames(31);
    EXPECT_EQ(audio.PlayingCount(), 1);
    Frames(1);  // half a second of real time
    EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingASourceEndsOnlyItsOwnSounds) {
    AudioSource* a = Source("A", {});
    AudioSource* b = Source("B", {});
    a->PlayOneShot(chime);
    b->PlayOneShot(chime);
    AudioSource::PlayClipAtPoint(chime, {});
    a->SetEnabled(false);
    // Checked with no frame in between: disabling a source must cut its sounds at once.
    EXPECT_TRUE(played.played()[0].stopped);
    EXPECT_FALSE(played.played()[1].stopped);
    a->PlayOneShot(pop);  // a disabled source refuses, with a warning
    // Still the three chimes from above, so the refused pop left no entry in the record.
    EXPECT_EQ(played.played().size(), 3u);
    Destroy(&b->gameObject());
    // Destroying is not immediate; the frame lets it take effect before the record is read.
    Frames(1);
    EXPECT_TRUE(played.played()[1].stopped);
    EXPECT_FALSE(played.played()[2].stopped);
}

TEST_F(AudioSourceTest, PlayOnAwakeIsOffByDefaultAndPlaysTheClipWhenEnabled) {
    AudioSource* added = Source("Added", {});
    added->clip = pop;
    EXPECT_TRUE(played.played().empty());
    auto* go = GameObject::Create("Spawned");
    // The object is inactive while its component is set up, so the source wakes only when clip and
    // flag are both in place. On an active object it would wake inside AddComponent, before either
    // could be set.
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = chime;
    source->playOnAwake = true;
    go->SetActive(true);
    ASSERT_EQ(played.played().size(), 1u);
    EXPECT_EQ(played.played()[0].clip, "chime");
    added->Play();
    EXPECT_EQ(played.played().back().clip, "pop");
}

TEST(AudioWithoutSystem, SourcesStaySilentInARuntimeWithoutAudio) {
    Runtime rt;
    auto* source = GameObject::Create("Quiet")->AddComponent<AudioSource>();
    // No audio module was added, so there is nothing to play on. Both calls must simply return.
    source->PlayOneShot(Clip("pop", 0.1));
    AudioSource::PlayClipAtPoint(Clip("pop", 0.1), {});
    EXPECT_EQ(AudioSystem::Find(), nullptr);
}

TEST(AudioClipTest, ClipsShareTheirSamplesAndDropPartialFrames) {
    tests::LogCapture capture;
    AudioClip stereo("stereo", 2, {1, -1, 2, -2, 3});
    // Five samples in two channels make two whole frames. The fifth has no partner and is dropped,
    // which leaves four.
    EXPECT_EQ(stereo.frameCount(), 2u);
    EXPECT_EQ(stereo.samples().size(), 4u);
    AudioClip copy = stereo;
    // The same address shows that copying a clip does not copy its samples, so passing clips by
    // value stays cheap.
    EXPECT_EQ(copy.data(), stereo.data());
    // An unsupported channel count gives an empty clip and one logged error. The default clip
    // below is empty too but logs nothing, as the exact list of errors confirms.
    EXPECT_TRUE(AudioClip("surround", 6, {1, 2, 3, 4, 5, 6}).empty());
    EXPECT_TRUE(AudioClip().empty());
    EXPECT_EQ(capture.Of(engine::LogType::Error),
              (std::vector<std::string>{
                  "Audio clip 'surround' has 6 channels; only mono and stereo play."}));
}

}  // namespace
