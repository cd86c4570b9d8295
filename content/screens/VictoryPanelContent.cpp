// The result panel over a dimmed race: the headline, the winner on a glow, the dark bet-result
// plate (its amount colours are bright, made for a dark ground) and the two exits.
#include "content/art/Palette.h"
#include "content/audio/SoundBank.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/screens/VictoryPanelUI.h"

namespace content::screens {

using namespace engine;

namespace {
// BuildCoinDisplay's pill ends 36 + 104 = 140 below the top of its safe area, which fits in this
// strip while the safe area starts no more than 36 down.
constexpr float kTopBarHeight = 176;

RectTransform& AtTop(RectTransform& rect, float fromTop, Vec2 size, float x = 0) {
    // Callers count fromTop downwards while y grows upwards, hence the minus sign.
    return Place(rect, {0.5f, 1}, size, {x, -fromTop});
}
}  // namespace

void BuildAnimatedCoin(GameObject& root) {
    auto& rect = static_cast<RectTransform&>(root.transform());
    rect.SetSizeDelta({96, 96});
    auto* image = root.AddComponent<Image>();
    image->sprite = Art("Coin");
    // Neither the image nor the group below takes pointer hits, so a coin in flight does not block
    // a button it passes over.
    image->raycastTarget = false;
    root.AddComponent<CanvasGroup>()->blocksRaycasts = false;
}

void BuildVictoryPanel(GameObject& root, const SquareTemplates& squares,
                       const Template& animatedCoin) {
    Fill(static_cast<RectTransform&>(root.transform()));
    // The group and the audio source go on before VictoryPanelUI, so both are already on the
    // object when the panel component is added.
    root.AddComponent<CanvasGroup>();
    root.AddComponent<AudioSource>();
    auto* panel = root.AddComponent<VictoryPanelUI>();
    Transform* r = &root.transform();

    // Dims and covers the race below the top bar, which stays in view: the coins won land on
    // its coin display.
    Image* backdrop = CreateImage("Backdrop", r, nullptr, palette::kInk.WithAlpha(0.62f));
    Fill(backdrop->rectTransform());
    // Replaces the zero top offset from Fill, so this must come after it.
    backdrop->rectTransform().SetOffsetMax({0, -kTopBarHeight});

    Image* shadow = Picture("WindowShadow", r, Art("Shadow"));
    Place(shadow->rectTransform(), {0.5f, 0.5f}, {1030, 1290}, {0, 26});
    Image* window = Picture("Window", r, Art("Panel"));
    Place(window->rectTransform(), {0.5f, 0.5f}, {940, 1200}, {0, 40});
    Transform* w = &window->transform();

    Text* headline = Label("WinnerNameText", w, "", 70, PieceColorNamed("Purple"), true);
    AtTop(headline->rectTransform(), 44, {880, 170});

    Image* glow = Picture("WinnerGlow", w, Art("Halo"), palette::kGold.WithAlpha(0.7f));
    // The glow and the winner share a centre 430 below the window's top: 190 + 240 here and 270 +
    // 160 for the body. If one moves, the other has to follow.
    AtTop(glow->rectTransform(), 190, {480, 480});
    Image* body = Picture("WinnerBodyImage", w, nullptr);
    AtTop(body->rectTransform(), 270, {320, 320});
    // As a child that fills the body, the face keeps the same rectangle wherever the body goes.
    // Both start without a sprite and are handed to the panel below.
    Image* face = Picture("WinnerFaceImage", &body->transform(), nullptr);
    Fill(face->rectTransform());

    Image* plate = Picture("BetResultGroup", w, Art("Panel"), palette::kInk);
    AtTop(plate->rectTransform(), 680, {820, 250});
    Transform* p = &plate->transform();
    Image* icon = Picture("BetResultIconImage", p, Art("Coin"));
    Place(icon->rectTransform(), {0, 1}, {112, 112}, {60, -34});
    Text* amount =
        Label("BetResultAmountText", p, "", 80, Color::White(), true, TextAnchor::MiddleLeft);
    // The icon ends at 60 + 112 = 172, leaving 24 before the amount. Both end 146 below the
    // plate's top, exactly where the description's box begins (250 - 24 - 80), so a taller row
    // would overlap it.
    Place(amount->rectTransform(), {0, 1}, {580, 112}, {196, -34});
    amount->wrap = false;
    Text* description = Label("BetResultDescriptionText", p, "", 40, Color::White(), false);
    Place(description->rectTransform(), {0.5f, 0}, {760, 80}, {0, 24});

    Button* menu =
        ColouredButton("MainMenuButton", w, "MENU", PieceColorNamed("Blue"), {380, 150}, "home");
    // Centres 205 either side of the middle leave 30 between the two buttons and 75 at each edge
    // of the window's 940.
    Place(menu->rectTransform(), {0.5f, 0}, {380, 150}, {-205, 56});
    Button* replay =
        ColouredButton("ReplayButton", w, "REPLAY", PieceColorNamed("Green"), {380, 150}, "play");
    Place(replay->rectTransform(), {0.5f, 0}, {380, 150}, {205, 56});

    const SoundBank& sounds = SoundBank::Get();
    panel->prefabTable = squares;
    panel->winnerNameText = headline;
    panel->winnerBodyImage = body;
    panel->winnerFaceImage = face;
    panel->mainMenuButton = menu;
    panel->replayButton = replay;
    panel->noWinnerImageSprite = Art("WipedOut");
    // The panel gets the plate's object, not just its image; the icon, amount and description are
    // its children, so hiding that object hides them too.
    panel->betResultGroup = &plate->gameObject();
    panel->betResultIconImage = icon;
    panel->betResultAmountText = amount;
    panel->betResultDescriptionText = description;
    // These point into the shared sound bank. One win sound serves the race and the bet, and one
    // lose sound serves a lost bet and a race without a winner.
    panel->victorySound = &sounds.win;
    panel->betWinSound = &sounds.win;
    panel->betLoseSound = &sounds.lose;
    panel->allSquaresDefeatedSound = &sounds.lose;
    panel->animatedCoinPrefab = &animatedCoin;
    panel->coinFlySound = &sounds.whoosh;
    panel->coinCollectSound = &sounds.coin;
}

}  // namespace content::screens
