// The menus over the fixture's runtime: the main menu's screens listing a given set of maps, and
// race scenes carrying their real pause menu. The long-lived managers come first, with sound.
#pragma once

#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

#include "content/menus/MainMenu.h"
#include "content/screens/MenuScreens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "game/screens/MainMenuController.h"
#include "game/screens/MapItemUI.h"
#include "game/screens/MapSelectionPanel.h"
#include "game/screens/PausePanel.h"
#include "game/screens/ResetProgressPanelUI.h"
#include "game/screens/SettingsPanelUI.h"
#include "game/screens/UnlockConfirmationPanelUI.h"
#include "tests/game/ScreenFixture.h"

namespace menu_test {

using screen_test::GameManager;
using screen_test::GameState;
using screen_test::SquareColorType;
using screen_test::SquareController;
using Tovrik::Core::MapData;

// Call LoadMenu before the other helpers, since they look up objects that exist only in a loaded
// menu. The screens are given pointers into maps, so the descriptors must not go away while a menu
// is up.
class MenuFixture : public screen_test::ScreenFixture {
protected:
    static constexpr const char* kMenu = "MenuTest";

    MenuFixture() {
        realPauseMenu = true;
        for (std::size_t i = 0; i < maps.size(); ++i) {
            // The fixed zero gives Map01 to Map08 and suits single digits only.
            const std::string n = fmt::format("0{}", i + 1);
            maps[i] = {"Map " + n, "Map" + n, nullptr, 0, "Map" + n + "Data"};
        }
        // An empty scene under the real name, so that a request for the main menu has somewhere to
        // go.
        rt.scenes().Register(PausePanel::MAIN_MENU_SCENE, [] {});
    }

    // The eight maps in order.
    std::vector<const MapData*> EightMaps() const {
        std::vector<const MapData*> list;
        for (const MapData& m : maps) list.push_back(&m);
        return list;
    }

    void LoadMenu(std::vector<const MapData*> list, int coins = 1000) {
        // A later call in the same test keeps the managers and with them the profile's unlocks;
        // only the balance is set anew.
        if (!GameManager::Instance()) {
            MakeManagers();
            MakeAudio();
        }
        player().SetCoins(coins);
        // The builder keeps its own copy of the list, so it can run after the caller's vector is
        // gone. The descriptors are not copied.
        rt.scenes().Register(kMenu, [list] { content::BuildMenuScreens(list); });
        ASSERT_TRUE(rt.scenes().LoadSceneNow(kMenu));
        Step();
    }
    void LoadMenu(int coins = 1000) { LoadMenu(EightMaps(), coins); }

    void OpenMapList() {
        Click("SelectMapButton");
        ASSERT_TRUE(Shown("MapSelectionPanel"));
    }
    MapItemUI& Entry(const std::string& scene) { return Find<MapItemUI>("MapItem_" + scene); }
    // The entries that stay (those of an earlier rebuild are going away).
    int EntryCount() {
        // Adds one for each child that is active and not marked for destruction.
        int n = 0;
        for (engine::Transform* t : panel().mapListContainer->children())
            n += t->gameObject().activeSelf() && !t->gameObject().IsMarkedForDestroy();
        return n;
    }
    // The search includes inactive objects, so the panel is found while it is closed.
    MapSelectionPanel& panel() { return *engine::FindObjectsOfType<MapSelectionPanel>(true)[0]; }
    UnlockConfirmationPanelUI& dialog() {
        return *engine::FindObjectsOfType<UnlockConfirmationPanelUI>(true)[0];
    }
    engine::Button& ButtonAt(const std::string& path) { return Find<engine::Button>(path); }

    std::array<MapData, 8> maps;
};

}  // namespace menu_test
