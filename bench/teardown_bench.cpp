// The cost per body of taking many racing squares down, from 500 to 20,000: a scene torn down
// whole by the next scene load, and the loader's container emptied before a map is built. Both
// must cost the same per body at every size; a cost that grows with the count is quadratic.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/Content.h"
#include "content/editor/Catalogue.h"
#include "content/maps/UserMapGameplay.h"
#include "engine/app/EngineModules.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "game/race/UserMapLoader.h"
#include "game/maps/PrefabType.h"

using namespace engine;
using Tovrik::Core::UserMapLoader;
using Tovrik::MapEditor::PrefabType;

namespace {

constexpr const char* kCrowdScene = "SquareCrowd";
constexpr const char* kEmptyScene = "Empty";
constexpr const char* kEmptyMap = R"({"mapName": "Empty", "objects": []})";

const Template& SquareTemplate() {
    return *content::Catalogue().GetEntry(PrefabType::SquareRed)->prefab;
}

// Squares a unit apart on a grid, so that no two overlap, under one container.
void PlaceSquares(Transform& container, int count) {
    for (int i = 0; i < count; ++i) {
        const Vec3 at{static_cast<float>(i % 200) * 1.5f, static_cast<float>(i / 200) * 1.5f, 0};
        Instantiate(SquareTemplate(), at, 0, &container);
    }
}

struct BenchGame {
    explicit BenchGame(int squares) {
        AddEngineModules(rt, *backend);
        content::RegisterGameContent(rt);
        rt.scenes().Register(kCrowdScene, [squares] {
            PlaceSquares(GameObject::Create("Map")->transform(), squares);
        });
        rt.scenes().Register(kEmptyScene, [] {});
        // A trace line per object would measure the terminal.
        Log::SetConsoleLevel(LogType::Warning);
    }

    // A frame, then a physics step of its own whatever the scene's clock says, as any scene has
    // had before it is left. Box2D keeps the bodies made since its last step in a list that each
    // removal searches; a step empties it.
    void Frame() {
        rt.Frame(Clock::kFixedStep);
        rt.GetModule<PhysicsWorld>()->PhysicsStep(Clock::kFixedStep);
    }

    std::unique_ptr<PlatformBackend> backend = PlatformBackend::CreateNull(PlatformSettings{});
    Runtime rt;
};

void SetCostPerBody(benchmark::State& state) {
    state.counters["per_body"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The scene of squares goes as the next scene loads.
void SceneTeardown(benchmark::State& state) {
    BenchGame game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        game.rt.scenes().LoadSceneNow(kCrowdScene);
        game.Frame();
        state.ResumeTiming();
        game.rt.scenes().LoadSceneNow(kEmptyScene);
    }
    SetCostPerBody(state);
}

// The loader's container full of squares, emptied by the hand-off of a map without objects.
void ContainerClear(benchmark::State& state) {
    BenchGame game(0);
    for (auto _ : state) {
        state.PauseTiming();
        game.rt.scenes().LoadSceneNow(content::kUserMapGameplay);
        UserMapLoader* loader = FindObjectsOfType<UserMapLoader>().front();
        PlaceSquares(*loader->mapObjectsContainer, static_cast<int>(state.range(0)));
        game.Frame();
        Prefs::SetString(UserMapLoader::TEMP_USER_MAP_KEY, kEmptyMap);
        state.ResumeTiming();
        loader->LoadTempUserMap();
    }
    SetCostPerBody(state);
}

}  // namespace

// A few rounds each: every round first builds its thousands of squares.
void Sizes(benchmark::internal::Benchmark* b) {
    for (int squares : {500, 1000, 2000, 5000, 10000, 20000}) b->Arg(squares);
    b->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK(SceneTeardown)->Apply(Sizes);
BENCHMARK(ContainerClear)->Apply(Sizes);
BENCHMARK_MAIN();
