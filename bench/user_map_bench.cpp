// A player's map of 2,000 objects, every kind in turn on a grid, handed over and rebuilt by the
// loader in a freshly loaded user-map race scene: parsing the text, emptying the container of its
// default map and building each object with its body. Target: at most 30 ms a build.
#include <benchmark/benchmark.h>

#include <filesystem>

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
#include "game/core/UserMapLoader.h"
#include "game/editor/UserMapData.h"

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

void ParseAndBuild(benchmark::State& state) {
    PlatformSettings settings;
    auto backend = PlatformBackend::CreateNull(settings);
    Runtime rt;
    AddEngineModules(rt, *backend);
    content::RegisterGameContent(rt);
    const auto prefsFile = std::filesystem::temp_directory_path() / "tovrik-user-map-bench.json";
    rt.prefs() = PreferenceStore::Open(prefsFile.string());
    // A trace line per object would measure the terminal.
    Log::SetConsoleLevel(LogType::Warning);

    const std::string text = LargeMapText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A fresh scene holding its default map, as the editor's hand-off meets it.
        state.PauseTiming();
        rt.scenes().LoadSceneNow(content::kUserMapGameplay);
        UserMapLoader* loader = FindObjectsOfType<UserMapLoader>().front();
        Prefs::SetString(UserMapLoader::TEMP_USER_MAP_KEY, text);
        state.ResumeTiming();
        loader->LoadTempUserMap();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove(prefsFile);
}

}  // namespace

BENCHMARK(ParseAndBuild)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
