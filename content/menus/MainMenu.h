// The main menu scene: the game's first scene. It places the long-lived managers, then the menu
// with the coin balance, the buttons to play, change settings and edit maps, the map list with
// its unlock dialog, and the settings panel.
#pragma once

#include <vector>

#include "game/core/MapData.h"

class MainMenuController;

namespace content {

inline constexpr const char* kMainMenu = "MainMenu";

void BuildMainMenu();
// The menu's canvas and everything on it, listing these maps (nullptr: an empty slot); "Map07"
// and "Map08" are the maps that can be locked.
MainMenuController& BuildMenuScreens(const std::vector<const Tovrik::Core::MapData*>& maps);

}  // namespace content
