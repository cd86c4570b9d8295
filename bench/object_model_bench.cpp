// Object model cost: each frame creates 10,000 objects with two components, runs a frame over
// them (start, update, late update), and destroys them again.
#include <benchmark/benchmark.h>

#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

class Spinner : public Component {
    ENGINE_COMPONENT(Spinner)
public:
    void Update() override { angle += 1.0f; }
    float angle = 0;
};

class Counter : public Component {
    ENGINE_COMPONENT(Counter)
public:
    void LateUpdate() override { ++ticks; }
    int ticks = 0;
};

void CreateUpdateDestroy(benchmark::State& state) {
    Runtime rt;
    const int n = static_cast<int>(state.range(0));
    // Sized once outside the timed loop, so the vector's own allocation stays out of the
    // measurement; each iteration overwrites all n pointers before reading them.
    std::vector<GameObject*> objects(n);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            GameObject* go = GameObject::Create("Item");
            go->AddComponent<Spinner>();
            go->AddComponent<Counter>();
            objects[i] = go;
        }
        // Destroy takes effect later: the objects still take part in the frame below and go at its
        // end. The pointers dangle after that, and the next iteration replaces them before use.
        for (GameObject* go : objects) Destroy(go);
        rt.Frame(1.0 / 60.0);  // starts, updates, then the deferred destroys
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The objects are made before timing begins and live through all iterations, so this isolates the
// updates; their start falls into the first iteration alone.
void UpdateLiveObjects(benchmark::State& state) {
    Runtime rt;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("Item");
        go->AddComponent<Spinner>();
        go->AddComponent<Counter>();
    }
    for (auto _ : state) rt.Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(CreateUpdateDestroy)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateLiveObjects)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
