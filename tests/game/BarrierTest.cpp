/*
 * Checks that the electric barrier kills racing squares that touch it, with an effect, a sound and
 * a vibration, and leaves other squares alone. Some tests let physics bring the square to the
 * barrier, while others call OnTriggerEnter2D directly to control the square's state exactly. The
 * sound and haptic services exist only where MakeServices was called, which the last test uses to
 * check the kill without them.
 */
#include "game/race/ElectricBarrier.h"

#include "engine/platform/Device.h"
#include "engine/scene/Template.h"
#include "tests/game/MapObjectFixture.h"
#include "tests/support/LogCapture.h"

using Tovrik::Entities::ElectricBarrier;

namespace race_test {
namespace {

using engine::LogType;

class BarrierTest : public MapObjectFixture {
protected:
    ElectricBarrier* MakeBarrier() {
        auto* go = engine::GameObject::Create("Field");
        // The collider goes on before the barrier, because a barrier that finds none when it is
        // created disables itself. The effect and the sound can be set afterwards, as they are
        // needed only at a kill.
        go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 4});
        auto* barrier = go->AddComponent<ElectricBarrier>();
        barrier->squareDeathEffectPrefab = &zap;
        barrier->touchSound = &buzz;
        return barrier;
    }

    // Builds an empty object; the tests only count the objects that carry its name.
    const engine::Template zap{"Zap", [](engine::GameObject&) {}};
    const engine::AudioClip buzz{"buzz", 1, std::vector<std::int16_t>(441, 1000)};
};

TEST_F(BarrierTest, ColliderBecomesATriggerAndABarrierWithoutOneSwitchesOff) {
    tests::LogCapture capture;
    EXPECT_TRUE(ColliderOf(MakeBarrier()).isTrigger());
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<ElectricBarrier>();
    EXPECT_FALSE(bare->enabled());
    EXPECT_EQ(CountLogged(LogType::Error, "[ElectricBarrier] "), 1);
    // The text is compared exactly, Vietnamese letters included, so the encoding here and in the
    // barrier's source must agree.
    EXPECT_EQ(capture.Of(engine::LogType::Error),
              (std::vector<std::string>{"[ElectricBarrier] Đối tượng cần có Collider2D!"}));
}

TEST_F(BarrierTest, KillsEveryRacingSquareThatRunsIntoItOneAfterAnother) {
    MakeServices();
    MakeBarrier();
    SquareController* first = Square("Red", {-3, 0});
    // At y = 1.5 this square still meets the field, which is 4 high and so reaches 2 above its
    // centre.
    SquareController* second = Square("Blue", {-3, 1.5f}, SquareColorType::Blue);
    const int vibrations = engine::Device::vibrationCount();
    Step();
    Race(first, {6, 0});
    Seconds(0.6);
    EXPECT_EQ(first->CurrentState(), SquareController::State::Dead);
    // The first kill must leave the waiting square alone, and the barrier must stay active for it.
    // Each kill then adds one effect, one sound and one vibration, which gives the twos below.
    EXPECT_EQ(second->CurrentState(), SquareController::State::Idle);
    Race(second, {6, 0});
    Seconds(0.6);
    EXPECT_EQ(second->CurrentState(), SquareController::State::Dead);

    EXPECT_EQ(CountLogged(LogType::Trace, "Cause: electric_barrier"), 2);
    EXPECT_EQ(engine::Device::vibrationCount(), vibrations + 2);
    EXPECT_EQ(CountNamed("Zap"), 2);
    ASSERT_EQ(sounds().played().size(), 2u);
    for (const engine::PlayedSound& sound : sounds().played()) {
        EXPECT_EQ(sound.clip, "buzz");
        EXPECT_FLOAT_EQ(sound.volume, 0.8f);
        EXPECT_LT(sound.position.x, 0);  // where the square was, at the barrier's left side
    }
}

TEST_F(BarrierTest, SquaresThatAreNotRacingPassThrough) {
    MakeServices();
    ElectricBarrier* barrier = MakeBarrier();
    SquareController* square = Square("Red", {0, 0});
    Step();
    for (auto state : {SquareController::MoveState::Idle, SquareController::MoveState::Finish}) {
        square->moveState = state;
        barrier->OnTriggerEnter2D(ColliderOf(square));
        EXPECT_EQ(square->moveState, state);
    }
    // Now the square is racing but has lost its tag, so the tag alone must keep it alive.
    Race(square, {});
    square->gameObject().SetTag("Untagged");
    barrier->OnTriggerEnter2D(ColliderOf(square));
    EXPECT_EQ(square->CurrentState(), SquareController::State::Move);
    EXPECT_TRUE(sounds().played().empty());
    EXPECT_EQ(CountNamed("Zap"), 0);
}

TEST_F(BarrierTest, WithoutSoundAndVibrationServicesTheKillGoesOnWithWarnings) {
    // Without MakeServices there is no audio or haptics instance. Each absence gives one warning
    // and must not stop the kill.
    ElectricBarrier* barrier = MakeBarrier();
    SquareController* square = Square("Red", {0, 0});
    Step();
    Race(square, {});
    barrier->OnTriggerEnter2D(ColliderOf(square));
    EXPECT_EQ(square->CurrentState(), SquareController::State::Dead);
    EXPECT_EQ(
        CountLogged(LogType::Warning,
                    "[Field] AudioManager.Instance is null. Cannot check SFX settings to play "
                    "touch sound."),
        1);
    EXPECT_EQ(CountLogged(LogType::Warning,
                          "[Field] HapticFeedbackManager.Instance is null. Cannot play vibration."),
              1);
}

}  // namespace
}  // namespace race_test
