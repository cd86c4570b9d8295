#include "content/Content.h"

#include "engine/scene/Runtime.h"

namespace content {

void RegisterGameContent(engine::Runtime& runtime) {
    // The menus arrive with the screens; until then the first scene is empty.
    runtime.scenes().Register(kFirstScene, [] {});
}

}  // namespace content
