// The frame cost of the largest maps a player can make, in the user-map race scene: squares
// stacked on one point, the worst case (every pair touches and Box2D's time of impact solves them
// all), swept over their number; as many squares as a map may have stacked on a number of other
// objects; and the map at the limits, so stacked, handed over to the loader. Each iteration is
// the race's first second (60 frames of 1/60 s) after the start; the figures are the CPU cost of
// a frame, the mean and the worst (the thread's own clock, so that other processes on a shared
// machine count less). A frame at 60 a second has 16.7 ms.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/editor/Catalogue.h"
#include "content/maps/UserMapGameplay.h"
#include "engine/app/EngineModules.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Runtime.h"
#include "game/race/GameManager.h"
#include "game/race/UserMapLoader.h"
#include "game/maps/UserMapData.h"
#include "game/maps/UserMapSizeLimits.h"

using namespace engine;
using Tovrik::MapEditor::PrefabType;
using Tovrik::MapEditor::UserMapData;
using Tovrik::MapEditor::UserMapObjectData;

namespace {

constexpr int kFrames = 60;
constexpr double kFrame = 1.0 / 60.0;

// The kinds that stay in the squares' way: the goal, the electric field and the weapons end a
// race, or thin it out, too soon to be the worst case.
constexpr PrefabType kObstructingKinds[] = {
    PrefabType::CloneBooster,  PrefabType::IntactBox,       PrefabType::Obstacle,
    PrefabType::RedBreakable,  PrefabType::Teleporter,      PrefabType::SpeedPad,
    PrefabType::CrusherWall,   PrefabType::PinkBreakable,   PrefabType::YellowBreakable,
    PrefabType::GreenBreakable, PrefabType::BlueBreakable,
};

PrefabType SquareKind(std::size_t i) {
    return static_cast<PrefabType>(static_cast<int>(PrefabType::SquareRed) + int(i % 5));
}

// `squares` squares of every colour in turn, and `others` objects of the obstructing kinds in
// turn, all on (0, 0).
UserMapData StackedMap(std::size_t squares, std::size_t others) {
    UserMapData map{.mapName = "Stacked", .objects = {}};
    for (std::size_t i = 0; i < squares + others; ++i) {
        UserMapObjectData record;
        record.id = i < squares ? SquareKind(i)
                                : kObstructingKinds[(i - squares) % std::size(kObstructingKinds)];
        map.objects.push_back(record);
    }
    return map;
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

// The loader refuses a map beyond the limits: such a map is built here from the catalogue as the
// loader builds it, in place of the scene's own map.
void BuildPastTheLoader(const UserMapData& map) {
    Transform& container = engine::FindObjectByPath("MapObjects")->transform();
    while (const std::size_t count = container.childCount())
        DestroyImmediate(&container.GetChild(count - 1)->gameObject());
    for (const UserMapObjectData& o : map.objects)
        Instantiate(*content::Catalogue().GetEntry(o.id)->prefab, {o.position.x, o.position.y, 0},
                    0, &container);
}

void RaceFirstSecond(benchmark::State& state, const UserMapData& map, bool throughTheLoader) {
    BenchGame game;
    const std::string text = map.ToJson(true);
    double total = 0, worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (throughTheLoader) Prefs::SetString(Tovrik::Core::UserMapLoader::TEMP_USER_MAP_KEY, text);
        game.rt.scenes().LoadSceneNow(content::kUserMapGameplay);
        if (!throughTheLoader) BuildPastTheLoader(map);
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

// Squares (the first argument) stacked on other objects (the second), beyond the limits too.
void Stacked(benchmark::State& state) {
    RaceFirstSecond(state,
                    StackedMap(static_cast<std::size_t>(state.range(0)),
                               static_cast<std::size_t>(state.range(1))),
                    false);
}

void AtTheLimits(benchmark::State& state) {
    using namespace Tovrik::MapEditor;
    RaceFirstSecond(
        state, StackedMap(MAX_USER_MAP_SQUARES, MAX_USER_MAP_OBJECTS - MAX_USER_MAP_SQUARES), true);
}

}  // namespace

BENCHMARK(Stacked)
    ->ArgsProduct({{50, 100, 150, 200, 250}, {0}})
    ->ArgsProduct({{100}, {25, 50, 100, 250}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(AtTheLimits)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK_MAIN();
