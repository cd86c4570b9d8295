/*
 * Assembles the game's first scene from code. BuildMainMenu sets up the managers, the daily reward
 * and the camera, collects the addresses of the built-in maps and passes them to BuildMenuScreens.
 * There the controller is created right after the canvas, because the buttons bind their clicks to
 * it and the coin text, map list and settings panel are stored in its fields. Maps travel as
 * pointers, so their data has to stay in place for as long as the list uses them.
 */
#include "content/menus/MainMenu.h"

#include "content/Managers.h"
#include "content/art/Palette.h"
#include "content/maps/BuiltInMaps.h"
#include "content/screens/DailyReward.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/ScreenKit.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/screens/MainMenuController.h"
#include "game/screens/MapSelectionPanel.h"
#include "game/screens/SafeAreaHandler.h"
#include "game/screens/SettingsPanelUI.h"

namespace content {

using namespace engine;
using namespace content::screens;

namespace {

// The maps after the sixth that stay locked until bought or earned.
const char* const kMapsRequiringUnlock[] = {"Map07", "Map08"};

void BuildCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>()->backgroundColor = palette::kSky;
}

// The game's name over a row of its racers.
void BuildTitle(Transform* safeArea) {
    Text* title = Label("TitleText", safeArea, "TOVRIK", 150, Color::White(), true);
    Place(title->rectTransform(), {0.5f, 0.5f}, {1000, 200}, {0, 520});
    RectTransform* racers = CreateRect("Racers", safeArea);
    Place(*racers, {0.5f, 0.5f}, {900, 140}, {0, 330});
    // Starting at -375 with steps of 150 centres a row of six: the last picture stands at 375.
    // Each is 120 wide, which leaves gaps of 30.
    float x = -375;
    for (const PieceColor& piece : kPieceColors) {
        const std::string colour(piece.name);
        Image* body = Picture(colour, racers, Art("Body/" + colour));
        Place(body->rectTransform(), {0.5f, 0.5f}, {120, 120}, {x, 0});
        // The face is a child of the body and fills it, so it needs no position or size of its
        // own.
        Fill(Picture("Mat", &body->transform(), Art("Face/" + colour))->rectTransform());
        x += 150;
    }
}

Button* MenuButton(const char* name, Transform* safeArea, const char* label, Color colour,
                   const char* icon, float y) {
    Button* button = ColouredButton(name, safeArea, label, colour, {700, 170}, icon);
    // y counts from the middle of the safe area. The callers pass 40, -170 and -380, so buttons
    // 170 high stand 40 apart.
    Place(button->rectTransform(), {0.5f, 0.5f}, {700, 170}, {0, y});
    return button;
}

}  // namespace

MainMenuController& BuildMenuScreens(const std::vector<const Tovrik::Core::MapData*>& maps) {
    GameObject* canvas = CreateCanvas("MenuCanvas");
    auto* menu = canvas->AddComponent<MainMenuController>();
    RectTransform* safeArea = CreateRect("SafeArea", &canvas->transform());
    Fill(*safeArea);
    safeArea->gameObject().AddComponent<SafeAreaHandler>();
    menu->coinsDisplayText = BuildCoinDisplay(safeArea, "CoinsDisplayText").coins;
    BuildTitle(safeArea);
    // The handler is given by name, so this string has to change together with the controller's
    // method.
    MenuButton("SelectMapButton", safeArea, "PLAY", PieceColorNamed("Green"), "play", 40)
        ->onClick.BindInContent(*menu, "OnSelectMapButtonPressed");
    MenuButton("SettingsButton", safeArea, "SETTINGS", PieceColorNamed("Blue"), "settings", -170)
        ->onClick.BindInContent(*menu, "OnSettingsButtonPressed");
    MenuButton("MapEditorButton", safeArea, "MAP EDITOR", PieceColorNamed("Purple"), "plus", -380)
        ->onClick.BindInContent(*menu, "OnMapEditorButtonPressed");

    MapSelectionPanel& list = BuildMapSelectionPanel(canvas->transform());
    list.availableMaps = maps;
    list.mapsRequiringUnlock.assign(std::begin(kMapsRequiringUnlock),
                                    std::end(kMapsRequiringUnlock));
    menu->mapSelectionPanel = &list;

    GameObject* settings = Instantiate(MenuTemplates::Get().settingsPanel(), &canvas->transform());
    // Hidden until it is asked for; the controller keeps the component's pointer, so it can reach
    // the panel while it is inactive.
    settings->SetActive(false);
    menu->settingsPanel = settings->GetComponent<SettingsPanelUI>();
    return *menu;
}

void BuildMainMenu() {
    PlaceManagers();
    BuildDailyReward();
    BuildCamera();
    std::vector<const Tovrik::Core::MapData*> maps;
    // The loop variable must stay a reference: the address of a copy would dangle after each turn.
    for (const BuiltInMap& map : BuiltInMaps()) maps.push_back(&map.data);
    BuildMenuScreens(maps);
}

}  // namespace content
