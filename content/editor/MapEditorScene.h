// The map editor's scene: the camera over the arena, the map container, the frame walls, the
// placement controller and the manager, and the editor's screens.
#pragma once

namespace content {

inline constexpr const char* kMapEditorScene = "MapEditorScene";

void BuildMapEditorScene();

}  // namespace content
