#include "content/Content.h"

#include "content/art/GameArt.h"
#include "content/audio/SoundBank.h"
#include "content/demo/RaceArtScene.h"
#include "content/editor/MapEditorScene.h"
#include "content/demo/UiTestScene.h"
#include "content/maps/BuiltInMaps.h"
#include "content/maps/UserMapGameplay.h"
#include "content/menus/MainMenu.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Runtime.h"

namespace content {

void PrepareGameContent() {
    SoundBank::Get();  // its own worker makes the sounds
    GameArt::Get();
}

void RegisterGameContent(engine::Runtime& runtime) {
    for (const char* layer : {"Wall", "Obstacle", "EditorGhost"}) engine::Layers::Add(layer);
    runtime.scenes().Register(kMainMenu, BuildMainMenu);
    runtime.scenes().Register(kUiTestScene, BuildUiTestScene);
    runtime.scenes().Register(kRaceArtScene, BuildRaceArtScene);
    for (const BuiltInMap& map : BuiltInMaps())
        runtime.scenes().Register(map.data.sceneToLoad, map.build);
    runtime.scenes().Register(kUserMapGameplay, BuildUserMapGameplay);
    runtime.scenes().Register(kMapEditorScene, BuildMapEditorScene);
}

}  // namespace content
