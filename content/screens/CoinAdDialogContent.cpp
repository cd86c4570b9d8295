// The coins-for-an-ad dialog: a card over the dimmed race with a pulsing video-and-coin box, the
// title, the offer, a hint, and the watch and decline buttons.
#include "content/art/Palette.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/screens/ConfirmCoinAdPanelUI.h"

namespace content::screens {

using namespace engine;

namespace {
constexpr Vec2 kWindowSize{900, 1040};
constexpr Vec2 kButtonSize{400, 150};

// Hangs the rect from the middle of its parent's top edge. The y axis points up, so the distance
// down is negated: a fromTop of 340 becomes an offset of -340.
RectTransform& AtTop(RectTransform& rect, float fromTop, Vec2 size) {
    return Place(rect, {0.5f, 1}, size, {0, -fromTop});
}
}  // namespace

// Builds from back to front, as a later sibling is drawn over an earlier one, and fills the
// dialog's fields last, when all the parts exist.
ConfirmCoinAdPanelUI& BuildConfirmCoinAdPanel(Transform& canvas) {
    // The holder stays active and draws nothing: the panel under it is what shows and hides.
    RectTransform* root = CreateRect("ConfirmCoinAdPanel", &canvas);
    Fill(*root);
    RectTransform* main = CreateRect("MainPanel", root);
    Fill(*main);
    // One group holds the backdrop and the card, so a single alpha fades both together.
    auto* group = main->gameObject().AddComponent<CanvasGroup>();
    Image* backdrop = CreateImage("Backdrop", main, nullptr, palette::kInk.WithAlpha(0.6f));
    Fill(backdrop->rectTransform());

    Image* shadow = Picture("WindowShadow", main, Art("Shadow"));
    // The shadow is 990 by 1130, 45 beyond the card on each side; the shift of 14 leaves 31 above
    // and 59 below.
    Place(shadow->rectTransform(), {0.5f, 0.5f}, kWindowSize + Vec2{90, 90}, {0, -14});
    Image* window = Picture("Window", main, Art("Panel"));
    Place(window->rectTransform(), {0.5f, 0.5f}, kWindowSize);
    Transform* w = &window->transform();

    Image* box = Picture("IconBox", w, Art("Panel"), PieceColorNamed("Purple"));
    AtTop(box->rectTransform(), 56, {250, 250});
    Image* video = Picture("VideoIcon", &box->transform(), Art("Icon/video"));
    Place(video->rectTransform(), {0.5f, 0.5f}, {150, 150}, {0, 18});
    Image* coin = Picture("CoinIcon", &box->transform(), Art("Coin"));
    // Overhangs the box's lower right corner by 30. The box ends 306 below the card's top, so the
    // coin reaches 336 and just clears the title at 340.
    Place(coin->rectTransform(), {1, 0}, {110, 110}, {30, -30});

    Text* title = Label("TitleText", w, "", 60, PieceColorNamed("Purple"), true);
    AtTop(title->rectTransform(), 340, {820, 90});
    Text* message = Label("MessageText", w, "", 46, palette::kInk);
    AtTop(message->rectTransform(), 450, {780, 150});
    Text* info = Label("InfoText", w, "", 34, palette::kInk.WithAlpha(0.6f));
    AtTop(info->rectTransform(), 620, {780, 100});

    // Wide enough, at a size a little under the other buttons', for "NO, THANKS" on one line.
    Button* decline =
        ColouredButton("DeclineButton", w, "NO, THANKS", PieceColorNamed("Red"), kButtonSize);
    // Centred 215 either side of the middle, the two 400-wide buttons leave a gap of 30 and end 35
    // short of the card's edges.
    Place(decline->rectTransform(), {0.5f, 0}, kButtonSize, {-215, 52});
    Button* watch =
        ColouredButton("WatchAdButton", w, "WATCH", PieceColorNamed("Green"), kButtonSize, "video");
    Place(watch->rectTransform(), {0.5f, 0}, kButtonSize, {215, 52});
    for (Button* button : {decline, watch}) {
        // ColouredButton has to keep naming its text child Label, as the lookup here depends on
        // it.
        auto* label = button->transform().Find("Label")->gameObject().GetComponent<Text>();
        label->fontSize = 48;
        label->wrap = false;
    }

    auto* dialog = root->gameObject().AddComponent<ConfirmCoinAdPanelUI>();
    dialog->mainPanel = &main->gameObject();
    dialog->panelCanvasGroup = group;
    dialog->titleText = title;
    dialog->messageText = message;
    dialog->infoText = info;
    dialog->watchAdButton = watch;
    dialog->declineButton = decline;
    // The video and the coin are children of the box, so scaling the box scales all three.
    dialog->iconBoxRectTransform = &box->rectTransform();
    return *dialog;
}

}  // namespace content::screens
