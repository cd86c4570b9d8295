// A player's map of 2,000 objects, every kind in turn on a grid, handed over and rebuilt by the
// loader in a freshly loaded user-map race scene: parsing the text, emptying the container of its
// default map and building each object with its body; and, apart, the save of the replay copy
// that follows. Target: at most 15 ms of CPU a build.
#include <benchmark/benchmark.h>

#include <filesystem>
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
#include "engine/scene/Runtime.h"
#include "game/maps/UserMapData.h"
#include "game/race/UserMapLoader.h"

using namespace engine;
using Tovrik::Core::UserMapLoader;
using Tovrik::MapEditor::UserMapData;
using Tovrik::MapEditor::UserMapObjectData;

namespace {

std::string LargeMapText(int count) {
    const auto& rows = content::Catalogue().entries;
    UserMapData map{.mapName = "Large", .objects = {}};
    for (int i = 0; i < count; ++i) {
        UserMapObjectData record;
        record.id = rows[static_cast<std::size_t>(i) % rows.size()].id;
        record.position = {static_cast<float>(i % 50) - 25, static_cast<float>(i / 50) - 20};
        record.rotation = static_cast<float>(i % 4) * 90;
        record.colorRGBA = {255, 128, 0, 255};
        map.objects.push_back(record);
    }
    return map.ToJson(true);
}

// The game's modules and content, with the preferences in the file given ("" keeps them in
// memory, so that the loader's save of the replay copy costs nothing).
struct BenchGame {
    explicit BenchGame(const std::string& prefsFile) {
        AddEngineModules(rt, *backend);
        content::RegisterGameContent(rt);
        rt.prefs() = prefsFile.empty() ? PreferenceStore() : PreferenceStore::Open(prefsFile);
        // A trace line per object would measure the terminal.
        Log::SetConsoleLevel(LogType::Warning);
    }

    std::unique_ptr<PlatformBackend> backend = PlatformBackend::CreateNull(PlatformSettings{});
    Runtime rt;
};

// Parsing the text and building the objects: the save of the replay copy goes nowhere.
void ParseAndBuild(benchmark::State& state) {
    BenchGame game("");
    const std::string text = LargeMapText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A fresh scene holding its default map, as the editor's hand-off meets it.
        state.PauseTiming();
        game.rt.scenes().LoadSceneNow(content::kUserMapGameplay);
        UserMapLoader* loader = FindObjectsOfType<UserMapLoader>().front();
        Prefs::SetString(UserMapLoader::TEMP_USER_MAP_KEY, text);
        state.ResumeTiming();
        loader->LoadTempUserMap();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The save that follows a build: the preference file, holding the map's replay copy, written
// and synced.
void SaveReplayCopy(benchmark::State& state) {
    const auto prefsFile = std::filesystem::temp_directory_path() / "tovrik-user-map-bench.json";
    BenchGame game(prefsFile.string());
    // Two texts in turn, so that every save has a change to write.
    const std::string texts[] = {LargeMapText(static_cast<int>(state.range(0))),
                                 LargeMapText(static_cast<int>(state.range(0)) - 1)};
    std::size_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Prefs::SetString(UserMapLoader::PERSISTENT_USER_MAP_KEY, texts[round++ % 2]);
        state.ResumeTiming();
        Prefs::Save();
    }
    std::filesystem::remove(prefsFile);
}

}  // namespace

BENCHMARK(ParseAndBuild)->Arg(2000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(SaveReplayCopy)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
