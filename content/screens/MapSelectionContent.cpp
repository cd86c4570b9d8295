// The map list: a card of map entries in two columns, scrolling when the screen is short, and the
// unlock dialog above it. An entry is a button showing the map's thumbnail and name, greyed under
// a lock while the map is locked.
#include "content/art/Palette.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/ScreenKit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/screens/MapItemUI.h"
#include "game/screens/MapSelectionPanel.h"
#include "game/screens/SafeAreaHandler.h"
#include "game/screens/UnlockConfirmationPanelUI.h"

namespace content::screens {

using namespace engine;

namespace {

// Used both for the entry's own size and for the grid's cells, so an entry made from the template
// fits its cell. Two columns need 2 x 430 + 28 = 888 of width.
constexpr Vec2 kItemSize{430, 350};
constexpr float kItemSpacing = 28;

// The dimmed screen; returns it.
RectTransform& Dimmed(GameObject& root) {
    auto& rect = static_cast<RectTransform&>(root.transform());
    Fill(rect);
    Image* backdrop = CreateImage("Backdrop", &rect, nullptr, palette::kInk.WithAlpha(0.55f));
    Fill(backdrop->rectTransform());
    return rect;
}

// A scrolling list whose entries flow in two columns.
Transform& MapGrid(Transform* window) {
    Image* frame = CreateImage("MapList", window, Art("Field"), palette::kBackdrop);
    auto& rect = Fill(frame->rectTransform(), 36);
    // Fill left 36 on all four sides; this moves only the top edge, down to 170, to clear the
    // title, which ends at 140. The right side is given again because both values are set at once.
    rect.SetOffsetMax({-36, -170});
    auto* scroll = frame->gameObject().AddComponent<ScrollRect>();
    RectTransform* viewport = CreateRect("Viewport", &frame->transform());
    Fill(*viewport, 12);
    viewport->gameObject().AddComponent<RectMask>();
    RectTransform* content = CreateRect("Content", viewport);
    // Stretched along the viewport's top edge with a zero size delta, the content takes the
    // viewport's width. The pivot at the top makes it grow downwards as rows are added, so the
    // first row keeps its place.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* grid = content->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = kItemSize;
    grid->spacing = {kItemSpacing, kItemSpacing};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = TextAnchor::UpperCenter;
    grid->padding = {0, 0, 16, 16};
    content->gameObject().AddComponent<ContentSizeFitter>();
    scroll->content = content;
    scroll->viewport = viewport;
    // Returns the content and not the frame, as entries must be added under the object with the
    // grid to be laid out.
    return *content;
}

UnlockConfirmationPanelUI& BuildUnlockDialog(Transform& canvas) {
    RectTransform* root = CreateRect("UnlockConfirmationPanel", &canvas);
    Dimmed(root->gameObject());
    root->gameObject().AddComponent<CanvasGroup>();
    Image* window = Picture("Window", root, Art("Panel"));
    Place(window->rectTransform(), {0.5f, 0.5f}, {900, 1060});
    Transform* w = &window->transform();

    Text* title = Label("TitleText", w, "", 62, PieceColorNamed("Purple"), true);
    Place(title->rectTransform(), {0.5f, 1}, {760, 100}, {0, -50});
    Image* lock = Picture("LockIcon", w, Art("Icon/lock"), palette::kGoldDark);
    Place(lock->rectTransform(), {0.5f, 1}, {130, 130}, {0, -160});
    Text* message = Label("MessageText", w, "", 46, palette::kInk);
    // The message ends 520 below the card's top, which is just where the watch button starts: 1060
    // - 390 - 150 = 520. A taller message would run into it.
    Place(message->rectTransform(), {0.5f, 1}, {780, 220}, {0, -300});

    Button* watch = ColouredButton("WatchAdButton", w, "WATCH AD", PieceColorNamed("Purple"),
                                   {760, 150}, "video");
    Place(watch->rectTransform(), {0.5f, 0}, {760, 150}, {0, 390});
    Button* pay = ColouredButton("UnlockWithCoinButton", w, "", palette::kGoldDark, {760, 150});
    Place(pay->rectTransform(), {0.5f, 0}, {760, 150}, {0, 222});
    auto* price = pay->gameObject().GetComponentInChildren<Text>();
    price->fontSize = 44;
    Button* cancel =
        ColouredButton("CancelButton", w, "CANCEL", PieceColorNamed("Blue"), {760, 130});
    Place(cancel->rectTransform(), {0.5f, 0}, {760, 130}, {0, 60});

    auto* dialog = root->gameObject().AddComponent<UnlockConfirmationPanelUI>();
    dialog->titleText = title;
    dialog->messageText = message;
    dialog->unlockCoinPriceText = price;
    dialog->watchAdButton = watch;
    dialog->unlockWithCoinButton = pay;
    dialog->cancelButton = cancel;
    return *dialog;
}

}  // namespace

// Builds one entry into a root supplied by the template. The component sits on the root and the
// button on the face inside it; the picture, the name and the lock hang under the face, so they
// move and hide with the button.
void BuildMapItem(GameObject& root) {
    static_cast<RectTransform&>(root.transform()).SetSizeDelta(kItemSize);
    auto* item = root.AddComponent<MapItemUI>();
    Image* face = CreateImage("SelectMapButton", &root.transform(), Art("Panel"));
    Fill(face->rectTransform());
    auto* button = face->gameObject().AddComponent<Button>();
    Transform* f = &face->transform();

    Image* frame = Picture("ThumbnailFrame", f, Art("Field"), palette::kArenaSky);
    Place(frame->rectTransform(), {0.5f, 1}, {390, 240}, {0, -20});
    Image* thumbnail = Picture("MapThumbnailImage", &frame->transform(), nullptr);
    Fill(thumbnail->rectTransform(), 8);
    // A thumbnail of another shape than the 374 by 224 left inside the frame is shown whole, with
    // the frame's colour in the spare space, instead of stretched.
    thumbnail->preserveAspect = true;
    Text* name = Label("MapNameText", f, "", 44, palette::kInk, true);
    Place(name->rectTransform(), {0.5f, 0}, {400, 76}, {0, 10});
    name->wrap = false;

    // The card's own rounded shape, so that the grey keeps to its corners.
    Image* overlay = Picture("LockOverlay", f, Art("Panel"), palette::kInk.WithAlpha(0.35f));
    // Created after the picture and the name, so that it greys both.
    Fill(overlay->rectTransform());
    Image* lock = Picture("LockIcon", &overlay->transform(), Art("Icon/lock"));
    Place(lock->rectTransform(), {0.5f, 0.5f}, {130, 130}, {0, 40});

    item->itemBackgroundImage = face;
    item->mapThumbnailImage = thumbnail;
    item->mapNameText = name;
    item->selectMapButton = button;
    // The lock icon is a child of the overlay, so switching this one object shows or hides both.
    item->lockOverlay = &overlay->gameObject();
}

MapSelectionPanel& BuildMapSelectionPanel(Transform& canvas) {
    RectTransform* root = CreateRect("MapSelectionPanel", &canvas);
    Dimmed(root->gameObject());
    // The backdrop stays outside this rect and dims the whole screen, while the window inside it
    // keeps to the safe part.
    RectTransform* safeArea = CreateRect("SafeArea", root);
    Fill(*safeArea);
    safeArea->gameObject().AddComponent<SafeAreaHandler>();
    Image* window = Picture("Window", safeArea, Art("Panel"));
    Fill(window->rectTransform(), 30);
    Transform* w = &window->transform();

    Text* title = Label("TitleText", w, "SELECT MAP", 62, PieceColorNamed("Purple"), true);
    Place(title->rectTransform(), {0.5f, 1}, {640, 100}, {0, -40});
    Button* close = IconButton("CloseButton", w, "close", PieceColorNamed("Red"), 104);
    Place(close->rectTransform(), {1, 1}, {104, 104}, {-26, -26});

    auto* panel = root->gameObject().AddComponent<MapSelectionPanel>();
    panel->closeButton = close;
    panel->mapListContainer = &MapGrid(w);
    // The template lives in a function-local static, so this address stays valid for the rest of
    // the run.
    panel->mapItemPrefab = &MenuTemplates::Get().mapItem();
    // Built on the canvas after this panel, the dialog is the later sibling and so is drawn over
    // the list. Being a sibling and not a child, it isn't hidden along with the panel.
    panel->unlockConfirmationPanel = &BuildUnlockDialog(canvas);
    return *panel;
}

}  // namespace content::screens
