// A scene that shows every user-interface control, world sprites (one rotated), rich text and
// Vietnamese text with the game's art: the toolkit's visual check and the README's screenshot.
#pragma once

namespace content {

inline constexpr const char* kUiTestScene = "UiTestScene";

void BuildUiTestScene();

}  // namespace content
