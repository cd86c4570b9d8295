// The betting panel: a card over the dimmed screen with the balance and the total at the top,
// one row per square in a scroll view, and Skip and Start Race at the bottom.
#include "content/art/Palette.h"
#include "content/audio/SoundBank.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/screens/BettingPanel.h"

namespace content::screens {

using namespace engine;

namespace {

constexpr Vec2 kWindowSize{960, 1580};

RectTransform& AtTop(RectTransform& rect, float fromTop, Vec2 size, float x = 0) {
    // Hangs the rectangle from the middle of its parent's top edge: fromTop is a distance
    // downwards, hence the minus, and x shifts it from the centre line.
    return Place(rect, {0.5f, 1}, size, {x, -fromTop});
}

// A small caption over a big number, with an optional coin in front.
Text* Figure(Transform* parent, const std::string& name, const std::string& caption, float x,
             float width, Color color, bool coin) {
    // Returns the number's text alone, as the box, caption and coin stay as built. The number's
    // object gets the plain name, the box and the caption a suffix.
    RectTransform* box = CreateRect(name + "Box", parent);
    Place(*box, {0, 0.5f}, {width, 120}, {x, 0});
    // The coin takes 76 and a gap of 16 follows. Both texts give up that width, so the balance,
    // 570 wide, keeps 478 for its digits.
    const float textLeft = coin ? 92 : 0;
    if (coin) Place(Picture("CoinIcon", box, Art("Coin"))->rectTransform(), {0, 0.5f}, {76, 76});
    Text* label = Label(name + "Caption", box, caption, 30, palette::kInk.WithAlpha(0.6f), true,
                        TextAnchor::MiddleLeft);
    Place(label->rectTransform(), {0, 1}, {width - textLeft, 40}, {textLeft, -6});
    Text* value = Label(name, box, "0", 54, color, true, TextAnchor::MiddleLeft);
    Place(value->rectTransform(), {0, 0}, {width - textLeft, 70}, {textLeft, 4});
    // A long number stays on one line instead of breaking in two.
    value->wrap = false;
    return value;
}

}  // namespace

BettingPanel& BuildBettingPanel(Transform& canvas, const Template& betItem, AudioSource& sounds) {
    RectTransform* root = CreateRect("BettingPanel", &canvas);
    Fill(*root);
    // Added before the BettingPanel component, so it is already on the object when that one
    // arrives.
    root->gameObject().AddComponent<CanvasGroup>();
    Image* backdrop = CreateImage("Backdrop", root, nullptr, palette::kInk.WithAlpha(0.55f));
    Fill(backdrop->rectTransform());

    Image* shadow = Picture("WindowShadow", root, Art("Shadow"));
    // 90 larger than the window is 45 on each side; moved down by 14, the shadow shows 59 below
    // and 31 above.
    Place(shadow->rectTransform(), {0.5f, 0.5f}, kWindowSize + Vec2{90, 90}, {0, -14});
    Image* window = Picture("Window", root, Art("Panel"));
    Place(window->rectTransform(), {0.5f, 0.5f}, kWindowSize);
    Transform* w = &window->transform();

    Text* title = Label("TitleText", w, "PLACE YOUR BETS", 58, PieceColorNamed("Purple"), true);
    AtTop(title->rectTransform(), 40, {700, 100});
    Button* close = IconButton("CloseButton", w, "close", PieceColorNamed("Red"), 104);
    Place(close->rectTransform(), {1, 1}, {104, 104}, {-26, -26});

    Image* summary = Picture("Summary", w, Art("Field"), palette::kBackdrop);
    AtTop(summary->rectTransform(), 160, {880, 150});
    // The balance takes the room of the largest one written in full (2,147,483,647); the total
    // stays within the book's limits.
    Text* coins = Figure(&summary->transform(), "PlayerCoinsText", "YOUR COINS", 40, 570,
                         palette::kInk, true);
    // The balance's box ends at 40 + 570 = 610, so this one starts 30 further on and ends at 860
    // of the summary's 880.
    Text* total = Figure(&summary->transform(), "TotalBetText", "TOTAL BET", 640, 220,
                         palette::kGoldDark, false);

    ScrollRect* list = CreateScrollView("BetItemScrollView", w, Art("Field"));
    list->GetComponent<Image>()->color = palette::kBackdrop;
    // The summary ends at 160 + 150 = 310 and the list runs from 336 to 1346. The buttons' top is
    // at 1580 - 44 - 150 = 1386, so changing one height means moving its neighbours.
    AtTop(static_cast<RectTransform&>(list->transform()), 336, {900, 1010});
    // The pointer is used unchecked: the scroll view's content must carry a vertical layout, which
    // also stacks the rows added later.
    auto* rows = list->content->GetComponent<VerticalLayoutGroup>();
    rows->spacing = 16;
    rows->padding = {0, 0, 4, 4};

    Button* skip =
        ColouredButton("SkipBettingButton", w, "SKIP", PieceColorNamed("Blue"), {330, 150});
    Place(skip->rectTransform(), {0, 0}, {330, 150}, {40, 44});
    Button* start = ColouredButton("StartRaceButton", w, "START RACE", PieceColorNamed("Green"),
                                   {510, 150}, "play");
    // Spans 410 to 920 of the window's 960, leaving 40 between it and the skip button, which ends
    // at 370.
    Place(start->rectTransform(), {1, 0}, {510, 150}, {-40, 44});

    const SoundBank& bank = SoundBank::Get();
    auto* panel = root->gameObject().AddComponent<BettingPanel>();
    // Only the address is kept, so the row template must outlive the panel.
    panel->betItemPrefab = &betItem;
    // Rows go into the list's content and not the list itself, so that they scroll.
    panel->betItemContainer = list->content;
    panel->startRaceButton = start;
    panel->skipBettingButton = skip;
    panel->closeButton = close;
    panel->playerCoinsText = coins;
    panel->totalBetText = total;
    // The window and not the root: moving or scaling it takes its children along but leaves the
    // backdrop and the shadow, which are its siblings, as they are.
    panel->panelRect = &window->rectTransform();
    // A player outside the panel, so the close sound outlives the panel's hiding.
    panel->audioSource = &sounds;
    // Addresses into the sound bank, which has to outlive the panel.
    panel->openSound = &bank.whoosh;
    panel->closeSound = &bank.tick;
    panel->betSound = &bank.coin;
    return *panel;
}

}  // namespace content::screens
