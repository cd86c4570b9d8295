/*
 * Sets up the race canvas and the templates its panels are copied from. BuildRaceScreens makes the
 * canvas, puts the screen's component on it first, and then passes that component to the helpers,
 * which build their parts and write the handles into its fields. The betting panel, the coin
 * dialog and the pause menu follow as siblings of the safe area, later ones drawn over earlier
 * ones. The component keeps the address of a template, so the templates have to outlive the
 * canvas.
 */
#include "content/screens/RaceScreens.h"

#include "content/art/Palette.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/screens/BettingPanel.h"
#include "game/screens/ConfirmCoinAdPanelUI.h"
#include "game/screens/MapUIController.h"
#include "game/screens/PausePanel.h"
#include "game/screens/SafeAreaHandler.h"

namespace content {

using namespace engine;
using namespace content::screens;

// Members are constructed in the order of their declaration, so squares_ is filled before
// betItem_, and animatedCoin_ is ready before victoryPanel_. The lambdas read the members through
// this, since the squares argument has been moved from, and that ties them to this object's
// address.
RaceScreenTemplates::RaceScreenTemplates(std::vector<Tovrik::Core::ColorPrefabPair> squares)
    : squares_(std::move(squares)),
      betItem_("BetItem", RootOf<RectTransform>{},
               [this](GameObject& root) { BuildBetItem(root, squares_); }),
      animatedCoin_("AnimatedCoin", RootOf<RectTransform>{}, BuildAnimatedCoin),
      victoryPanel_("VictoryPanel", RootOf<RectTransform>{}, [this](GameObject& root) {
          BuildVictoryPanel(root, squares_, animatedCoin_);
      }) {}

namespace {

// The coin balance at the top left, with the button of the coin video beside it: flying coins
// land on its coin icon.
void BuildCoinBar(Transform* safeArea, MapUIController& screen) {
    const CoinDisplay display = BuildCoinDisplay(safeArea, "PlayerCoinsText");
    Button* ad = IconButton("CoinAdsButton", safeArea, "video", PieceColorNamed("Purple"), 104);
    Place(ad->rectTransform(), {0, 1}, {104, 104}, {396, -36});

    screen.playerCoinsText = display.coins;
    screen.coinDisplayTargetRect = &display.icon->rectTransform();
    screen.coinAdsButton = ad;
}

// Above the race at the bottom: open the betting panel, or start at once.
void BuildStartPanel(Transform* safeArea, MapUIController& screen) {
    RectTransform* panel = CreateRect("StartPanel", safeArea);
    Place(*panel, {0.5f, 0}, {1080, 420}, {0, 60});
    Button* bets = ColouredButton("OpenBettingButton", panel, "PLACE BETS", palette::kGold,
                                  {640, 150}, "plus");
    Place(bets->rectTransform(), {0.5f, 1}, {640, 150}, {0, 0});
    Button* start = ColouredButton("StartRaceButton", panel, "START RACE", PieceColorNamed("Green"),
                                   {700, 180}, "play");
    // The start button covers 20 to 200 from the panel's bottom and the betting button 270 to 420,
    // which leaves 70 between them.
    Place(start->rectTransform(), {0.5f, 0}, {700, 180}, {0, 20});
    screen.uiStartPanel = &panel->gameObject();
    screen.openBettingButton = bets;
    screen.startRaceButton = start;
}

}  // namespace

MapUIController& BuildRaceScreens(const RaceScreenTemplates& templates) {
    GameObject* canvas = CreateCanvas("RaceCanvas");
    // On the canvas itself: its creation step runs before the panels' and hides them.
    auto* screen = canvas->AddComponent<MapUIController>();

    RectTransform* safeArea = CreateRect("SafeArea", &canvas->transform());
    Fill(*safeArea);
    safeArea->gameObject().AddComponent<SafeAreaHandler>();
    BuildCoinBar(safeArea, *screen);
    Button* pause = IconButton("PauseButton", safeArea, "pause", PieceColorNamed("Blue"), 120);
    Place(pause->rectTransform(), {1, 1}, {120, 120}, {-36, -28});
    screen->pauseButton = pause;
    BuildStartPanel(safeArea, *screen);

    // The sound source has an object of its own beside the panels, so it stays active when the
    // betting panel is hidden.
    auto* sounds = GameObject::CreateWith<RectTransform>("ScreenSounds", &canvas->transform())
                       ->AddComponent<AudioSource>();
    screen->bettingPanel = &BuildBettingPanel(canvas->transform(), templates.betItem(), *sounds);
    screen->confirmCoinAdPanel = &BuildConfirmCoinAdPanel(canvas->transform());
    screen->animatedCoinPrefab = &templates.animatedCoin();
    // Kept in the scene and shown again on every pause.
    screen->pauseMenuPanel = Instantiate(MenuTemplates::Get().pausePanel(), &canvas->transform())
                                 ->GetComponent<PausePanel>();
    return *screen;
}

}  // namespace content
