/*
 * Exercises the audio system with SDL's mixer, choosing the driver through an environment variable
 * so that no sound card is needed. The variable has to be set before the system is created,
 * because the device is opened from then on, on a worker thread. The tests cover the limit on
 * voices, the moment the opened device is taken over, and the fall back to silence. What happened
 * is read from log messages and from the backend's name.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

// Sets an environment variable for the length of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before the variable is set, since the pointer from getenv may
        // not survive the change. An empty old value is treated like none: the variable is removed
        // afterwards.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_.empty())
            unsetenv(name_);
        else
            setenv(name_, old_.c_str(), 1);
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    std::string old_;
};

AudioClip Tone(int channels, double seconds) {
    std::vector<std::int16_t> samples(
        static_cast<std::size_t>(seconds * AudioClip::kSampleRate * channels));
    // A square wave that changes sign every 50 samples, starting at -2000. The index runs over
    // interleaved samples, so a stereo tone changes every 25 frames and has twice the pitch of a
    // mono one.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 50) % 2 ? 2000 : -2000;
    return AudioClip("tone", channels, std::move(samples));
}

TEST(AudioSdl, TheMixerPlaysBurstsOfOverlappingVoicesOnTheDummyDriver) {
    // Declared before the runtime and so destroyed after it: the driver setting holds until the
    // audio has shut down.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Runtime rt;
    AudioSystem& audio = rt.AddModule(AudioSystem::Create(false));
    ASSERT_STREQ(audio.backend().name(), "SDL_mixer");
    // Long clips, so that none ends while the test looks.
    const AudioClip mono = Tone(1, 5), stereo = Tone(2, 5);
    const ObjectId owner{7, 1};
    for (int i = 0; i < 24; ++i) audio.Play(i % 2 ? mono : stereo, 0.5f, {}, owner);
    for (int i = 0; i < 24; ++i) audio.Play(mono, 0.5f, {});
    EXPECT_EQ(audio.PlayingCount(), 48);
    // Ends the 24 voices started under this owner; the 24 started without one play on.
    audio.Stop(owner);
    EXPECT_EQ(audio.PlayingCount(), 24);
    for (int i = 0; i < 60; ++i) audio.Play(mono, 0.5f, {});  // past the voices: the oldest go
    // 24 voices were left and 60 more were asked for, 84 in all. The limit is 64, so 20 had to
    // give way.
    EXPECT_EQ(audio.PlayingCount(), 64);
}

TEST(AudioSdl, TheDeviceOpensOnAWorkerAndIsTakenAtAFrameStart) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::vector<LogMessage> messages;
    const auto listening =
        Log::MessageReceived().Connect([&](const LogMessage& m) { messages.push_back(m); });
    auto audio = AudioSystem::Create(false);
    // Waits at most 500 times 10 ms, about five seconds. Each turn begins a frame, because that is
    // when the opened device is taken over.
    for (int i = 0; i < 500 && messages.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        audio->BeginFrame();
    }
    // The listener refers to the local list, so it is removed before the first ASSERT, which could
    // leave the test early.
    Log::MessageReceived().Disconnect(listening);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, LogType::Info);
    EXPECT_NE(messages[0].text.find("SDL_mixer on 'dummy'"), std::string::npos) << messages[0].text;
    EXPECT_STREQ(audio->backend().name(), "SDL_mixer");
}

TEST(AudioSdl, FallsBackToTheNullBackendWithAWarningWhenNoDeviceOpens) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    std::vector<LogMessage> messages;
    const auto listening =
        Log::MessageReceived().Connect([&](const LogMessage& m) { messages.push_back(m); });
    auto audio = AudioSystem::Create(false);  // the device opens on a worker
    EXPECT_STREQ(audio->backend().name(), "null");
    Log::MessageReceived().Disconnect(listening);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, LogType::Warning);
    EXPECT_NE(messages[0].text.find("sounds are off"), std::string::npos) << messages[0].text;
    EXPECT_STREQ(AudioSystem::Create(true)->backend().name(), "null");
}

}  // namespace
