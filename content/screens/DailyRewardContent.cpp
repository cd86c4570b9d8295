// The daily-reward panel: a card over the dimmed menu with the streak day, the gift with the day's
// coins, the plain claim, the x2 claim with its video mark and the not-ready note, and a skip
// button in the corner.
#include "content/art/Palette.h"
#include "content/screens/DailyReward.h"
#include "content/screens/ScreenKit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/screens/DailyRewardManager.h"

namespace content {

using namespace engine;
using namespace content::screens;

namespace {
constexpr int kSortingOrder = 50;  // over the menu's own panels
constexpr Vec2 kWindowSize{900, 1260};

RectTransform& AtTop(RectTransform& rect, float fromTop, Vec2 size, float x = 0) {
    return Place(rect, {0.5f, 1}, size, {x, -fromTop});
}
}  // namespace

// The manager goes on the outer holder and not on the panel, which is inactive from the start, so
// hiding the panel doesn't switch the manager off. The reference returned is to the component made
// by this call, even when an earlier manager is the one that stays.
DailyRewardManager& BuildDailyReward() {
    GameObject* holder = GameObject::Create("DailyRewardManager");
    GameObject* canvas = CreateCanvas("DailyRewardCanvas", kSortingOrder);
    canvas->transform().SetParent(&holder->transform(), false);

    // Built hidden, so that a copy that removes itself never shows for a frame.
    RectTransform* panel = CreateRect("DailyRewardPanelObject", &canvas->transform());
    Fill(*panel);
    panel->gameObject().SetActive(false);
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    Image* backdrop = CreateImage("Backdrop", panel, nullptr, palette::kInk.WithAlpha(0.6f));
    Fill(backdrop->rectTransform());

    // The shadow and the window share this parent, so that moving or scaling it carries the whole
    // card while the backdrop stays still.
    RectTransform* content = CreateRect("PanelContent", panel);
    Place(*content, {0.5f, 0.5f}, kWindowSize);
    Image* shadow = Picture("WindowShadow", content, Art("Shadow"));
    Place(shadow->rectTransform(), {0.5f, 0.5f}, kWindowSize + Vec2{90, 90}, {0, -14});
    Image* window = Picture("Window", content, Art("Panel"));
    Fill(window->rectTransform());
    Transform* w = &window->transform();

    Text* title = Label("TitleText", w, "DAILY REWARD", 60, PieceColorNamed("Purple"), true);
    // At 640 the title just stays clear of the skip button: centred in 900 it ends at 770, where
    // the button, 104 wide and 26 in from the right, begins.
    AtTop(title->rectTransform(), 50, {640, 90});
    Button* skip = IconButton("SkipButton", w, "close", PieceColorNamed("Red"), 104);
    Place(skip->rectTransform(), {1, 1}, {104, 104}, {-26, -26});
    Text* streak = Label("StreakText", w, "", 52, palette::kGoldDark, true);
    AtTop(streak->rectTransform(), 150, {640, 80});

    Image* item = Picture("RewardItem", w, Art("Halo"), palette::kGold.WithAlpha(0.75f));
    // From the card's top the halo runs from 250 to 650, the plate from 670 to 800 and the claim
    // buttons from 990 to 1140, so a taller halo has to push the plate down with it.
    AtTop(item->rectTransform(), 250, {400, 400});
    Image* gift = Picture("GiftIcon", &item->transform(), Art("Icon/gift"));
    Place(gift->rectTransform(), {0.5f, 0.5f}, {230, 230});
    gift->color = PieceColorNamed("Pink");

    Image* plate = Picture("RewardPlate", w, Art("Field"), palette::kBackdrop);
    AtTop(plate->rectTransform(), 670, {560, 130});
    Image* coin = Picture("CoinIcon", &plate->transform(), Art("Coin"));
    Place(coin->rectTransform(), {0, 0.5f}, {96, 96}, {30, 0});
    Text* amount = Label("RewardAmountText", &plate->transform(), "", 70, palette::kInk, true,
                         TextAnchor::MiddleLeft);
    Place(amount->rectTransform(), {0, 0.5f}, {400, 110}, {146, 0});
    amount->wrap = false;

    Button* claim =
        ColouredButton("ClaimButton", w, "CLAIM", PieceColorNamed("Green"), {360, 150}, "check");
    Place(claim->rectTransform(), {0.5f, 0}, {360, 150}, {-200, 120});
    Button* x2 =
        ColouredButton("ClaimX2Button", w, "x2", PieceColorNamed("Purple"), {360, 150}, "video");
    Place(x2->rectTransform(), {0.5f, 0}, {360, 150}, {200, 120});
    // A group of its own gives the x2 button an alpha apart from the panel's, so it can fade while
    // the rest stays as it is.
    auto* x2Group = x2->gameObject().AddComponent<CanvasGroup>();
    // The button glows to a bright yellow: a dark rim keeps its white label and mark readable
    // from the purple to the yellow.
    auto* x2Label = x2->transform().Find("Label")->gameObject().GetComponent<Text>();
    x2Label->outlineWidth = 5;
    x2Label->outlineColor = palette::kViolet;
    // Find has an Icon to return because the button was built with one. The rim below copies its
    // place and size so that both shapes line up.
    auto& x2Icon = static_cast<RectTransform&>(*x2->transform().Find("Icon"));
    Image* x2IconRim = Picture("IconRim", &x2->transform(), Art("IconRim/video"), palette::kViolet);
    Place(x2IconRim->rectTransform(), x2Icon.anchorMin(), x2Icon.sizeDelta(),
          x2Icon.anchoredPosition());
    // Taking the icon's index puts the rim just behind it. The rim was added last; if the icon is
    // at index 1, the rim moves to 1 and the icon to 2, to be drawn over it.
    x2IconRim->transform().SetSiblingIndex(x2Icon.GetSiblingIndex());
    Text* notReady =
        Label("AdNotReadyIndicator", w, "Video not ready", 32, palette::kInk.WithAlpha(0.6f));
    Place(notReady->rectTransform(), {0.5f, 0}, {360, 60}, {200, 50});

    auto* manager = holder->AddComponent<DailyRewardManager>();
    manager->dailyRewardPanelObject = &panel->gameObject();
    manager->panelCanvasGroup = group;
    manager->streakText = streak;
    manager->rewardAmountText = amount;
    manager->claimButton = claim;
    manager->claimX2Button = x2;
    manager->adNotReadyIndicator = &notReady->gameObject();
    manager->panelContentTransform = content;
    manager->rewardItemTransform = &item->rectTransform();
    manager->claimX2ButtonTransform = &x2->transform();
    manager->claimX2ButtonCanvasGroup = x2Group;
    // The handler is given by name, so a rename of the manager's method has to be made in this
    // string too.
    skip->onClick.BindInContent(*manager, "SkipDailyReward");
    return *manager;
}

}  // namespace content
