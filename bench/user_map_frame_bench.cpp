// The frame cost of the largest maps a player can make, in the user-map race scene from the
// hand-off on: squares stacked on one point, the worst case (every pair touches and Box2D's time
// of impact solves them all), swept over their number; the other kinds in number under a race of
// five squares; and the map at the limits, its squares stacked and its other objects stacked on
// another point in their way. Each iteration is the race's first second (60 frames of 1/60 s)
// after the start; the figures are the CPU cost of a frame, the mean and the worst (the thread's
// own clock, so that other processes on a shared machine count less). A frame at 60 a second has
// 16.7 ms.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/maps/UserMapGameplay.h"
#include "engine/app/EngineModules.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Runtime.h"
#include "game/core/GameManager.h"
#include "game/core/UserMapLoader.h"
#include "game/editor/UserMapData.h"
#include "game/editor/UserMapSizeLimits.h"

using namespace engine;
using Tovrik::MapEditor::PrefabType;
using Tovrik::MapEditor::UserMapData;
using Tovrik::MapEditor::UserMapObjectData;

namespace {

constexpr int kFrames = 60;
constexpr double kFrame = 1.0 / 60.0;

// Every kind but the squares, which a map at the limits stacks apart.
constexpr PrefabType kOtherKinds[] = {
    PrefabType::CloneBooster,    PrefabType::GunPickup,      PrefabType::Knife,
    PrefabType::IntactBox,       PrefabType::Obstacle,       PrefabType::RedBreakable,
    PrefabType::GoalArea,        PrefabType::Teleporter,     PrefabType::SpeedPad,
    PrefabType::CrusherWall,     PrefabType::ElectricField,  PrefabType::PinkBreakable,
    PrefabType::YellowBreakable, PrefabType::GreenBreakable, PrefabType::BlueBreakable,
};

UserMapObjectData Record(PrefabType id, Vec2 at) {
    UserMapObjectData record;
    record.id = id;
    record.position = at;
    return record;
}

// `squares` squares of every colour in turn on (0, 0), and `others` objects of the other kinds
// in turn on (0, -4), below them.
std::string StackedMap(std::size_t squares, std::size_t others) {
    UserMapData map{.mapName = "Stacked", .objects = {}};
    for (std::size_t i = 0; i < squares; ++i)
        map.objects.push_back(Record(
            static_cast<PrefabType>(static_cast<int>(PrefabType::SquareRed) + int(i % 5)), {0, 0}));
    for (std::size_t i = 0; i < others; ++i)
        map.objects.push_back(Record(kOtherKinds[i % std::size(kOtherKinds)], {0, -4}));
    return map.ToJson(true);
}

struct BenchGame {
    BenchGame() {
        AddEngineModules(rt, *backend);
        content::RegisterGameContent(rt);
        rt.prefs() = PreferenceStore();
        // A trace line per object and per contact would measure the terminal.
        Log::SetConsoleLevel(LogType::Error);
    }

    std::unique_ptr<PlatformBackend> backend = PlatformBackend::CreateNull(PlatformSettings{});
    Runtime rt;
};

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void RaceFirstSecond(benchmark::State& state, std::size_t squares, std::size_t others) {
    BenchGame game;
    const std::string text = StackedMap(squares, others);
    double total = 0, worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Prefs::SetString(Tovrik::Core::UserMapLoader::TEMP_USER_MAP_KEY, text);
        game.rt.scenes().LoadSceneNow(content::kUserMapGameplay);
        game.rt.Frame(kFrame);
        Tovrik::Core::GameManager::Instance()->StartRaceButtonPressed();
        state.ResumeTiming();
        for (int f = 0; f < kFrames; ++f) {
            const double start = ThreadCpuMs();
            game.rt.Frame(kFrame);
            const double cost = ThreadCpuMs() - start;
            total += cost;
            worst = std::max(worst, cost);
        }
    }
    state.counters["mean_frame_ms"] = total / static_cast<double>(state.iterations() * kFrames);
    state.counters["worst_frame_ms"] = worst;
}

void StackedSquares(benchmark::State& state) {
    RaceFirstSecond(state, static_cast<std::size_t>(state.range(0)), 0);
}

// The other kinds in number under a race of five squares.
void ObjectsUnderFiveSquares(benchmark::State& state) {
    RaceFirstSecond(state, 5, static_cast<std::size_t>(state.range(0)));
}

void AtTheLimits(benchmark::State& state) {
    using namespace Tovrik::MapEditor;
    RaceFirstSecond(state, kMaxUserMapSquares, kMaxUserMapObjects - kMaxUserMapSquares);
}

}  // namespace

BENCHMARK(StackedSquares)
    ->Arg(50)
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Arg(250)
    ->Arg(300)
    ->Arg(400)
    ->Arg(600)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(ObjectsUnderFiveSquares)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(AtTheLimits)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK_MAIN();
