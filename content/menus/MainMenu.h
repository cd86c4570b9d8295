// The main menu scene: the game's first scene. It places the long-lived managers, then the menu
// with the coin balance, the buttons to play, change settings and edit maps, the map list with
// its unlock dialog, and the settings panel.
#pragma once

namespace content {

inline constexpr const char* kMainMenu = "MainMenu";

void BuildMainMenu();

}  // namespace content
