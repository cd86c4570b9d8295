#include "content/Content.h"

#include "content/demo/RaceArtScene.h"
#include "content/demo/UiTestScene.h"
#include "engine/scene/Runtime.h"

namespace content {

void RegisterGameContent(engine::Runtime& runtime) {
    // The menus arrive with the screens; until then the first scene is empty.
    runtime.scenes().Register(kFirstScene, [] {});
    runtime.scenes().Register(kUiTestScene, BuildUiTestScene);
    runtime.scenes().Register(kRaceArtScene, BuildRaceArtScene);
}

}  // namespace content
