// The victory panel's celebration at time scale 0, frame by frame while it runs: ten coins flying
// to the coin display from the moment the panel shows, then after the intro 80 confetti pieces
// with five tracks each, three congratulation texts and the winner's wobble. A burst lasts from
// the panel's showing until its last effect is gone; the frames are 1/60 s. Drawing is left out:
// render_bench measures it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "content/screens/RaceScreens.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "game/core/PlayerData.h"
#include "game/race/SquareController.h"
#include "game/screens/VictoryPanelUI.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

class Burst {
public:
    Burst() {
        Log::SetConsoleLevel(LogType::Error);
        Screen::Set(1080, 1920, {0, 0, 1080, 1920});
        rt_.AddModule(std::make_unique<TweenSystem>());
        rt_.AddModule(AudioSystem::Create(true));
        rt_.scenes().Register("Race", [this] {
            GameObject::Create("Managers")->AddComponent<Tovrik::Core::PlayerData>();
            GameObject* eye = GameObject::Create("Main Camera");
            eye->SetTag("MainCamera");
            eye->AddComponent<Camera>();
            winner_ = GameObject::Create("Pip")->AddComponent<Tovrik::Entities::SquareController>();
            winner_->squareColor = Tovrik::Core::SquareColorType::Pink;
            content::BuildRaceScreens(templates_);
        });
        rt_.scenes().LoadSceneNow("Race");
        rt_.Frame(kFrame);
    }

    // A new panel, shown for a won stake, as the race manager shows it.
    void Start() {
        if (panel_) Destroy(&panel_->gameObject());
        GameObject* go =
            Instantiate(templates_.victoryPanel(), &Canvas::FirstInScene()->transform());
        panel_ = go->GetComponent<VictoryPanelUI>();
        Time::SetTimeScale(0);
        panel_->ShowPanel(winner_, Tovrik::Core::BetResultData::BetWon(500));
        frames_ = 0;
    }
    // Past the intro, the burst has run while any effect is alive.
    bool Running() const {
        return frames_ < kIntroFrames || !panel_->ConfettiObjects().empty() ||
               !panel_->ActiveAnimatedCoins().empty();
    }
    void Frame() {
        rt_.Frame(kFrame);
        ++frames_;
    }
    std::size_t Effects() const {
        return panel_->ConfettiObjects().size() + panel_->ActiveAnimatedCoins().size();
    }

private:
    content::RaceScreenTemplates templates_{{}};
    static constexpr int kIntroFrames = 49;

    Runtime rt_;
    Tovrik::Entities::SquareController* winner_ = nullptr;
    VictoryPanelUI* panel_ = nullptr;
    int frames_ = 0;
};

void VictoryBurstFrame(benchmark::State& state) {
    Burst burst;
    burst.Start();
    std::size_t most = 0;
    for (auto _ : state) {
        if (!burst.Running()) {
            state.PauseTiming();
            burst.Start();
            state.ResumeTiming();
        }
        most = std::max(most, burst.Effects());
        burst.Frame();
    }
    state.counters["effects_alive_max"] = static_cast<double>(most);
}

}  // namespace

BENCHMARK(VictoryBurstFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
