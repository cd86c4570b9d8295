/*
 * Builds a sample game screen that exercises the UI toolkit: buttons, toggles, input fields, a
 * progress bar, a scrolling log, and row and grid layouts over a small world of racers. The world
 * is built first, then one canvas receives the top bar, heading, reward panel and lower controls.
 * The canvas blocks are placed by fixed distances from the top, so changing one block's height
 * means moving those under it. Creation order also matters, as later siblings draw over earlier
 * ones. Finally the canvas is searched for buttons and each gets a listener that logs its name.
 */
#include "content/demo/UiTestScene.h"

#include <string>
#include <tuple>

#include "content/art/GameArt.h"
#include "content/art/Palette.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace content {
namespace {

using namespace engine;

SpriteRef Art(const std::string& name) {
    return GameArt::Get().Sprite(name);
}

// Places a rectangle by its top centre, measured from the parent's top (reference pixels).
RectTransform& AtTop(RectTransform& r, float fromTop, Vec2 size, float x = 0) {
    // Both anchors at one point make the size delta the rectangle's real size. With the pivot on
    // the top edge, fromTop is the gap above it, negated because y grows upwards: 270 becomes y =
    // -270. The x value moves the centre away from the parent's middle.
    r.SetAnchors({0.5f, 1}, {0.5f, 1});
    r.SetPivot({0.5f, 1});
    r.SetSizeDelta(size);
    r.SetAnchoredPosition({x, -fromTop});
    return r;
}

void BuildWorld() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = palette::kSky;

    GameObject* track = GameObject::Create("Track");
    auto* ground = track->AddComponent<SpriteRenderer>();
    ground->sprite = Art("White");
    ground->color = Color::FromBytes(118, 206, 128);
    // Behind the racers' bodies, which keep the default order, and their faces at 1.
    ground->sortingOrder = -1;
    track->transform().SetPosition({0, -9.6f, 0});
    track->transform().SetLocalScale({140, 20, 1});

    float x = -4.3f;
    for (const PieceColor& c : kPieceColors) {
        GameObject* racer = GameObject::Create(std::string(c.name) + "Racer");
        racer->transform().SetPosition({x, -8.3f, 0});
        racer->transform().SetLocalScale({1.1f, 1.1f, 1});
        racer->AddComponent<SpriteRenderer>()->sprite = Art("Body/" + std::string(c.name));
        // As a child of the racer, the face follows its position, scale and rotation, so the jump
        // below needs to move only the parent.
        GameObject* face = GameObject::Create("Face", &racer->transform());
        auto* faceRenderer = face->AddComponent<SpriteRenderer>();
        faceRenderer->sprite = Art("Face/" + std::string(c.name));
        faceRenderer->sortingOrder = 1;
        // Lifted 0.6 above the others' -8.3 and tilted.
        if (c.name == "Blue") {  // mid-jump
            racer->transform().SetPosition({x, -7.7f, 0});
            racer->transform().SetRotation(-24);
        }
        x += 1.72f;
    }
}

// Sets the colour and optional bold that CreateText does not take here. The text may hold inline
// tags, which can colour or embolden single words.
Text* Label(const std::string& name, Transform* parent, const std::string& text, float size,
            Color color = palette::kInk, bool bold = false) {
    Text* t = CreateText(name, parent, text, size);
    t->color = color;
    if (bold) t->fontStyle = FontStyle::Bold;
    return t;
}

// Tints the shared button sprite. A non-empty icon name adds a mark at the left and moves the
// label aside; with an empty one the label keeps its default place.
Button* ColouredButton(const std::string& name, Transform* parent, const std::string& label,
                       Color color, const std::string& icon = "") {
    Button* b = CreateButton(name, parent, label, Art("Button"));
    b->GetComponent<Image>()->color = color;
    if (!icon.empty()) {
        Image* mark = CreateImage("Icon", &b->transform(), Art("Icon/" + icon));
        // The mark is decoration and must not catch pointer hits meant for the button under it.
        mark->raycastTarget = false;
        RectTransform& r = mark->rectTransform();
        r.SetAnchors({0, 0.5f}, {0, 0.5f});
        r.SetSizeDelta({64, 64});
        // Centred 64 from the left edge and 64 wide, the mark covers 32 to 96. The label's left
        // edge moves to 100 below, just clear of it.
        r.SetAnchoredPosition({64, 4});
        // Depends on CreateButton naming its text child "Label" and giving it a RectTransform; the
        // cast does not check this.
        auto& text = b->transform().Find("Label")->gameObject();
        static_cast<RectTransform&>(text.transform()).SetOffsetMin({100, 0});
    }
    return b;
}

Button* RoundIconButton(const std::string& name, Transform* parent, const std::string& icon,
                        Color color) {
    Button* b = CreateButton(name, parent, "", Art("Button"));
    b->rectTransform().SetSizeDelta({112, 112});
    b->GetComponent<Image>()->color = color;
    // The button is made with an empty caption, and the unused text child is removed so that the
    // icon is its content.
    Destroy(&b->transform().Find("Label")->gameObject());
    Image* mark = CreateImage("Icon", &b->transform(), Art("Icon/" + icon));
    mark->raycastTarget = false;
    mark->rectTransform().SetSizeDelta({60, 60});
    mark->rectTransform().SetAnchoredPosition({0, 4});
    return b;
}

void BuildTopBar(Transform* canvas) {
    RectTransform* bar = CreateRect("TopBar", canvas);
    // Anchored to both top corners, the bar takes its parent's width. A size delta of 0 in x
    // therefore means full width, while 150 is the real height.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 150});
    bar->SetAnchoredPosition({0, 0});

    Image* pill = CreateImage("CoinCounter", bar, Art("Panel"), Color::White().WithAlpha(0.92f));
    pill->rectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    pill->rectTransform().SetSizeDelta({330, 96});
    // Measured from the bar's left edge to the pill's centre: 330 wide around 210 spans 45 to 375.
    pill->rectTransform().SetAnchoredPosition({210, 0});
    Image* coin = CreateImage("CoinIcon", &pill->transform(), Art("Coin"));
    coin->rectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    coin->rectTransform().SetSizeDelta({84, 84});
    coin->rectTransform().SetAnchoredPosition({52, 0});
    Text* coins = Label("CoinText", &pill->transform(), "1 250", 52, palette::kInk, true);
    // The coin covers 10 to 94 of the pill. This text is centred at 165 + 40 = 205 and is 220
    // wide, so it starts at 95, right beside the coin.
    coins->rectTransform().SetSizeDelta({220, 80});
    coins->rectTransform().SetAnchoredPosition({40, 0});

    // Offsets run from the bar's right edge. At 112 wide, the buttons span -146 to -34 and -276 to
    // -164, leaving 18 between them.
    for (auto [name, icon, x] : {std::tuple{"SettingsButton", "settings", -90.0f},
                                 std::tuple{"PauseButton", "pause", -220.0f}}) {
        Button* b = RoundIconButton(name, bar, icon, ColorNamed("Blue"));
        b->rectTransform().SetAnchors({1, 0.5f}, {1, 0.5f});
        b->rectTransform().SetAnchoredPosition({x, 0});
    }
}

void BuildRewardPanel(Transform* canvas) {
    // Made before the panel so that it draws behind. It sticks out 45 at each side and 14 above,
    // but 56 below (1366 against 1310), which makes the panel seem raised.
    Image* shadow = CreateImage("PanelShadow", canvas, Art("Shadow"));
    AtTop(shadow->rectTransform(), 256, {1030, 1110});
    shadow->raycastTarget = false;
    Image* panel = CreateImage("RewardPanel", canvas, Art("Panel"));
    Transform* p = &panel->transform();
    // The contents below are placed from this panel's top edge, not the canvas's, and have 1040 of
    // height to share.
    AtTop(panel->rectTransform(), 270, {940, 1040});

    Text* title = Label("TitleText", p, "Chúc mừng!", 92, ColorNamed("Purple"), true);
    AtTop(title->rectTransform(), 30, {860, 120});
    Text* subtitle = Label("SubtitleText", p,
                           "Bạn về <color=#3DCC6E><b>nhất</b></color> và nhận "
                           "<color=#DE8C14><b>250 xu</b></color> ✅\nĐua tiếp nhé!",
                           44);
    AtTop(subtitle->rectTransform(), 150, {820, 130});

    Image* coin = CreateImage("RewardCoin", p, Art("Coin"));
    // The coin spans -140 to -40 around the panel's middle. The amount's box starts at -20 and is
    // left-aligned, so the gap stays 20 however long the number is.
    AtTop(coin->rectTransform(), 290, {100, 100}, -90);
    Text* amount = Label("RewardText", p, "<b>+250</b>", 76, palette::kGoldDark);
    amount->alignment = TextAnchor::MiddleLeft;
    AtTop(amount->rectTransform(), 290, {260, 100}, 110);

    Image* track = CreateImage("ProgressBar", p, Art("Field"), Color::FromBytes(236, 240, 246));
    AtTop(track->rectTransform(), 410, {760, 56});
    // Created before the percentage text, which therefore stays readable on top of the fill.
    Image* fill = CreateImage("ProgressFill", &track->transform(), nullptr, ColorNamed("Green"));
    fill->type = Image::Type::Filled;
    // The bar and the "65%" text are set separately; change both together.
    fill->fillAmount = 0.65f;
    // Stretched to the track, then inset by 10 on every side: 760 × 56 leaves 740 × 36, of which
    // 0.65 shows about 481 in width.
    fill->rectTransform().SetAnchors({0, 0}, {1, 1});
    fill->rectTransform().SetOffsetMin({10, 10});
    fill->rectTransform().SetOffsetMax({-10, -10});
    Text* percent = Label("ProgressText", &track->transform(), "65%", 34, palette::kInk, true);
    percent->rectTransform().SetSizeDelta({200, 56});

    Button* claim = ColouredButton("ClaimButton", p, "Nhận thưởng", ColorNamed("Green"), "video");
    AtTop(claim->rectTransform(), 490, {620, 140});

    Toggle* sound = CreateToggle("SoundToggle", p, "Âm thanh", Art("Field"), Art("Icon/check"));
    AtTop(sound->rectTransform(), 650, {380, 96}, -200);
    // The graphic is the check mark, so the tint leaves the box around it alone.
    sound->graphic->color = ColorNamed("Green");
    // Sets the starting state without raising a change event, as no user has toggled it.
    sound->SetIsOnWithoutNotify(true);
    Toggle* vibrate = CreateToggle("VibrationToggle", p, "Rung", Art("Field"), Art("Icon/check"));
    AtTop(vibrate->rectTransform(), 650, {300, 96}, 240);
    vibrate->graphic->color = ColorNamed("Green");

    InputField* bet = CreateInputField("BetAmountInput", p, "Số xu", Art("Field"));
    AtTop(bet->rectTransform(), 770, {300, 110}, -250);
    // Set before the text, so that the field already expects whole numbers when "250" goes in.
    bet->contentType = InputField::ContentType::IntegerNumber;
    bet->SetText("250");
    InputField* name = CreateInputField("PlayerNameInput", p, "Tên của bạn…", Art("Field"));
    // Spans -80 to 400 beside the bet field's -400 to -100, leaving 20 between them.
    AtTop(name->rectTransform(), 770, {480, 110}, 160);

    // Locked through its canvas group: the button itself stays interactable.
    RectTransform* lockedGroup = CreateRect("LockedGroup", p);
    // Ends at 900 + 110 = 1010, which leaves 30 above the panel's lower edge.
    AtTop(*lockedGroup, 900, {360, 110});
    auto* group = lockedGroup->gameObject().AddComponent<CanvasGroup>();
    group->interactable = false;
    // Fades whatever is in the group together, so the button's own colours need no change.
    group->alpha = 0.85f;
    Button* locked = ColouredButton("LockedButton", lockedGroup, "Khoá", ColorNamed("Red"), "lock");
    locked->rectTransform().SetSizeDelta({340, 110});
}

void BuildLowerControls(Transform* canvas) {
    RectTransform* icons = CreateRect("IconRow", canvas);
    // Starts 26 below the panel's end at 1310. The panel's shadow still reaches 1366, but this row
    // is created later and draws over it.
    AtTop(*icons, 1336, {940, 112});
    auto* row = icons->gameObject().AddComponent<HorizontalLayoutGroup>();
    // Seven buttons of 112 with six gaps of 20 take 904 of the 940 available.
    row->spacing = 20;
    row->childAlignment = TextAnchor::MiddleCenter;
    // Icons and colours are paired by index, and the loop's bound of 7 must match both lists.
    const char* names[] = {"play", "gift", "video", "lock", "plus", "minus", "close"};
    const char* colours[] = {"Green", "Pink", "Purple", "Yellow", "Blue", "Blue", "Red"};
    for (int i = 0; i < 7; ++i)
        RoundIconButton(std::string("Icon") + names[i] + "Button", icons, names[i],
                        ColorNamed(colours[i]));

    ScrollRect* log = CreateScrollView("RaceLog", canvas, Art("Panel"));
    // The log spans -470 to 130 and the palette beside it 150 to 470. Together they are 940 wide,
    // like the reward panel above.
    AtTop(static_cast<RectTransform&>(log->transform()), 1472, {600, 204}, -170);
    log->GetComponent<Image>()->color = Color::White().WithAlpha(0.9f);
    const char* lines[] = {
        "<color=#FF595E><b>Đỏ</b></color> xuất phát",
        "<color=#38A2F5><b>Xanh</b></color> nhảy qua hố",
        "<color=#FFCA3A><b>Vàng</b></color> nhặt <color=#DE8C14>+5 xu</color>",
        "<color=#9660E4><b>Tím</b></color> vượt lên ❌",
        "<color=#3DCC6E><b>Lục</b></color> về nhất!",
    };
    for (const char* line : lines) {
        Text* t = Label("LogLine", log->content.Get(), line, 36);
        t->alignment = TextAnchor::MiddleLeft;
        // Five lines of 52 need at least 260, more than the view's 204, so the list has something
        // to scroll.
        t->rectTransform().SetSizeDelta({0, 52});
    }
    // The new lines must be laid out before the next call, since a scroll position is relative to
    // the content's height, which is not up to date until then.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*log->content);
    log->SetVerticalNormalizedPosition(0);  // the newest line

    Image* swatches = CreateImage("Palette", canvas, Art("Panel"), Color::White().WithAlpha(0.9f));
    AtTop(swatches->rectTransform(), 1472, {320, 204}, 310);
    auto* grid = swatches->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {76, 76};
    grid->spacing = {16, 16};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Three cells of 76 with two gaps of 16 take 260 of the 320 width; two rows take 168 of the
    // 204 height. More than six swatches would need a third row and overrun the panel.
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::MiddleCenter;
    for (const PieceColor& c : kPieceColors)
        CreateImage(std::string(c.name) + "Swatch", &swatches->transform(),
                    Art("Body/" + std::string(c.name)));
}

}  // namespace

void BuildUiTestScene() {
    BuildWorld();
    GameObject* canvas = CreateCanvas("Canvas");
    BuildTopBar(&canvas->transform());
    Text* heading = Label("HeadingText", &canvas->transform(),
                          "<b>Tovrik</b> <color=#FF595E>Race</color> <color=#FFCA3A>★</color>", 64);
    AtTop(heading->rectTransform(), 160, {900, 100});
    BuildRewardPanel(&canvas->transform());
    BuildLowerControls(&canvas->transform());
    // Has to come after the builders, because only buttons already under the canvas are found. The
    // locked one gets a listener too; its canvas group is what holds it back.
    for (Button* button : canvas->GetComponentsInChildren<Button>()) {
        std::string name = button->gameObject().name();
        // The name is captured by value, since the listener outlives this loop's variables.
        button->onClick.AddListener([name] { Log::Info("Clicked {}", name); });
    }
}

}  // namespace content
