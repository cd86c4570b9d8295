/*
 * Connects the game's scenes to the engine by pairing a scene name with the function that builds
 * that scene.
 */
#include "content/Content.h"

#include "content/demo/RaceArtScene.h"
#include "content/demo/UiTestScene.h"
#include "content/maps/BuiltInMaps.h"
#include "content/maps/UserMapGameplay.h"
#include "content/menus/MainMenu.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Runtime.h"

namespace content {

void RegisterGameContent(engine::Runtime& runtime) {
    for (const char* layer : {"Wall", "Obstacle", "EditorGhost"}) engine::Layers::Add(layer);
    runtime.scenes().Register(kMainMenu, BuildMainMenu);
    runtime.scenes().Register(kUiTestScene, BuildUiTestScene);
    runtime.scenes().Register(kRaceArtScene, BuildRaceArtScene);
    // A built-in map registers under the scene name held in its own data, so that name is what
    // loads it.
    for (const BuiltInMap& map : BuiltInMaps())
        runtime.scenes().Register(map.data.sceneToLoad, map.build);
    runtime.scenes().Register(kUserMapGameplay, BuildUserMapGameplay);
}

}  // namespace content
