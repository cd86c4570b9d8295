// The tween system's cost per frame with 10,000 running tweens of mixed kinds, a fifth of them
// tracks of sequences, all looping so none ends during the measurement.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

constexpr int kObjects = 2000;
constexpr int kStandalonePerObject = 4;  // 8,000 tweens
constexpr int kSequences = 500;          // of 4 tracks: 2,000 tweens

// Tweens capture references to elements of numbers and colors, so both are sized in full here and
// must not be resized while tweens run. transforms may grow, as the tweens refer to the Transforms
// and not to its elements.
struct Scene {
    std::vector<Transform*> transforms;
    std::vector<float> numbers = std::vector<float>(kObjects);
    std::vector<Color> colors = std::vector<Color>(kObjects);
};

// AddTweens passes kind = object + k, so neighbouring objects get different mixes: object 6 gets
// kinds 6, 7, 0 and 1. Over 2,000 objects each of the eight kinds is made 1,000 times.
Tween Standalone(Scene& s, int object, int kind) {
    Transform& t = *s.transforms[object];
    float& number = s.numbers[object];
    Color& color = s.colors[object];
    switch (kind % 8) {
        case 0:
            return Tween::LocalMove(t, {3, 2, 0}, 1.1f).SetLoops(-1, LoopType::Yoyo);
        case 1:
            return Tween::Move(t, {-2, 1, 0}, 0.9f).SetLoops(-1, LoopType::Yoyo);
        case 2:
            return Tween::Scale(t, 1.2f, 0.7f)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo);
        case 3:
            return Tween::LocalRotate(t, 360, 2, RotateMode::Beyond360)
                .SetEase(Ease::Linear)
                .SetLoops(-1);
        case 4:
            return Tween::To([&number] { return number; }, [&number](float v) { number = v; }, 100,
                             1.5f)
                .SetLoops(-1, LoopType::Yoyo);
        case 5:
            return Tween::To(
                       &t, [&color] { return color; }, [&color](Color c) { color = c; },
                       Color::Clear(), 0.8f)
                .SetLoops(-1, LoopType::Yoyo)
                .SetUpdate(UpdateMode::Real);
        case 6:
            return Tween::PunchScale(t, {0.15f, 0.15f, 0.15f}, 0.4f, 8, 0.6f).SetLoops(-1);
        default:
            return Tween::ShakePosition(t, 0.3f, 0.1f, 10, 90).SetLoops(-1);
    }
}

void AddObjects(Scene& s) {
    for (int i = 0; i < kObjects; ++i) {
        // One object in four is a child of the one before it, such as 3 under 2 and 7 under 6, so
        // some tweens move objects below a parent. The parent exists by then, as objects are added
        // in index order.
        Transform* parent = i % 4 == 3 ? s.transforms[i - 1] : nullptr;
        s.transforms.push_back(&GameObject::Create("Tweened", parent)->transform());
    }
}

std::vector<TweenHandle> AddTweens(Scene& s) {
    std::vector<TweenHandle> made;
    for (int i = 0; i < kObjects; ++i)
        for (int k = 0; k < kStandalonePerObject; ++k) made.push_back(Standalone(s, i, i + k));
    for (int i = 0; i < kSequences; ++i) {
        Transform& t = *s.transforms[(i * 4) % kObjects];
        float& number = s.numbers[(i * 4 + 1) % kObjects];
        // The move fills 0 to 0.5 s, the delayed punch 0.1 to 0.5, the number 0.5 to 1.1 and the
        // inserted rotation, two loops of 0.3, 0.2 to 0.8; the callback comes last, at 1.1.
        made.push_back(
            Sequence::Create()
                .Append(Tween::LocalMoveY(t, 2, 0.5f).SetEase(Ease::OutBack))
                .Join(Tween::PunchScale(t, {0.2f, 0.2f, 0.2f}, 0.4f).SetDelay(0.1f))
                .Append(Tween::Number(0, 50, 0.6f, [&number](float v) { number = v; }))
                .Insert(0.2f, Tween::LocalRotate(t, 10, 0.3f).SetLoops(2, LoopType::Yoyo))
                .AppendCallback([] {})
                .SetLoops(-1, i % 2 ? LoopType::Yoyo : LoopType::Restart));
    }
    return made;
}

void BM_TweenFrame(benchmark::State& state) {
    Runtime rt;
    TweenSystem& tweens = rt.AddModule(std::make_unique<TweenSystem>());
    Scene scene;
    AddObjects(scene);
    AddTweens(scene);
    // The first update runs untimed, so one-off start work stays out. A sequence counts as one
    // active tween whatever its tracks, hence 8,000 + 500 = 8,500 expected here against 10,000 in
    // the counters below.
    tweens.Update(1.0 / 60, 1.0 / 60);
    if (tweens.ActiveCount() != kObjects * kStandalonePerObject + kSequences)
        state.SkipWithError("tweens ended early");
    for (auto _ : state) tweens.Update(1.0 / 60, 1.0 / 60);
    state.counters["tweens"] = kObjects * kStandalonePerObject + kSequences * 4;
    // Inverting the rate turns tweens per second into time per tween: a 1 ms frame over 10,000
    // tweens reads as 100 ns.
    state.counters["ns/tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) *
                               (kObjects * kStandalonePerObject + kSequences * 4),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

// Making all of them and their first frame: a burst of effects appearing at once.
void BM_TweenCreation(benchmark::State& state) {
    Runtime rt;
    TweenSystem& tweens = rt.AddModule(std::make_unique<TweenSystem>());
    Scene scene;
    AddObjects(scene);
    for (auto _ : state) {
        std::vector<TweenHandle> made = AddTweens(scene);
        tweens.Update(1.0 / 60, 1.0 / 60);
        state.PauseTiming();
        // These tweens loop for ever, so they have to be killed by handle; the zero-length update
        // then lets the system drop them. Without this each iteration would add 8,500 more to the
        // next one's load.
        for (TweenHandle& tween : made) tween.Kill();
        tweens.Update(0, 0);
        if (tweens.ActiveCount() != 0) state.SkipWithError("tweens left over");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TweenCreation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
