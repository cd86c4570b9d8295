// The settings panel (a card of three switches and two buttons over the dimmed screen) and the
// confirmation that it places before progress is reset.
#include "content/art/Palette.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/ScreenKit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/screens/ResetProgressPanelUI.h"
#include "game/screens/SettingsPanelUI.h"

namespace content::screens {

using namespace engine;

namespace {

// The dimmed screen and a card centred on it; returns the card.
Transform* Window(GameObject& root, Vec2 size) {
    Fill(static_cast<RectTransform&>(root.transform()));
    // The pieces are created back to front. The backdrop comes from CreateImage, so its
    // raycastTarget is not switched off as it is for the shadow and the card, which are Pictures;
    // a touch on the bare card can therefore end at the backdrop instead of on the screen behind.
    Image* backdrop =
        CreateImage("Backdrop", &root.transform(), nullptr, palette::kInk.WithAlpha(0.55f));
    Fill(backdrop->rectTransform());
    Image* shadow = Picture("WindowShadow", &root.transform(), Art("Shadow"));
    // The shadow reaches 45 past the card on each side and sits 14 lower, so 31 of it shows above
    // the card and 59 below.
    Place(shadow->rectTransform(), {0.5f, 0.5f}, size + Vec2{90, 90}, {0, -14});
    Image* window = Picture("Window", &root.transform(), Art("Panel"));
    Place(window->rectTransform(), {0.5f, 0.5f}, size);
    return &window->transform();
}

Text* Title(Transform* window, const std::string& text, float fromTop = 50) {
    Text* title = Label("TitleText", window, text, 62, PieceColorNamed("Purple"), true);
    // By default the title's box covers 50 to 150 below the card's top edge; the message starts at
    // 180 and the first switch at 200.
    Place(title->rectTransform(), {0.5f, 1}, {700, 100}, {0, -fromTop});
    return title;
}

// A row that flips when touched anywhere: the caption at the left, the box at the right.
Toggle* Switch(const std::string& name, Transform* window, const std::string& caption,
               float fromTop) {
    Image* row = CreateImage(name, window, Art("Field"), palette::kBackdrop);
    Place(row->rectTransform(), {0.5f, 1}, {780, 140}, {0, -fromTop});
    // The Toggle sits on the row rather than on the box, which makes the full 780 by 140 area its
    // target.
    auto* toggle = row->gameObject().AddComponent<Toggle>();
    Text* label =
        Label("Label", &row->transform(), caption, 46, palette::kInk, true, TextAnchor::MiddleLeft);
    Place(label->rectTransform(), {0, 0.5f}, {560, 100}, {40, 0});
    Image* box = CreateImage("Background", &row->transform(), Art("Field"));
    // The box spans 654 to 750 of the row's 780 and the caption's rectangle ends at 600, so they
    // stay 54 apart.
    Place(box->rectTransform(), {1, 0.5f}, {96, 96}, {-30, 0});
    Image* check =
        Picture("Checkmark", &box->transform(), Art("Icon/check"), PieceColorNamed("Green"));
    // The inset of 10 leaves a mark 76 wide inside the box of 96.
    Fill(check->rectTransform(), 10);
    toggle->targetGraphic = box;
    toggle->graphic = check;
    return toggle;
}

}  // namespace

void BuildResetProgressPanel(GameObject& root) {
    Transform* w = Window(root, {880, 760});
    Title(w, "RESET PROGRESS?");
    Text* message = Label("MessageText", w,
                          "Unlocked maps and the daily streak start over and vibration turns back "
                          "on. Your coins stay.",
                          42, palette::kInk);
    Place(message->rectTransform(), {0.5f, 1}, {760, 300}, {0, -180});
    Button* cancel =
        ColouredButton("CancelButton", w, "CANCEL", PieceColorNamed("Blue"), {360, 150});
    // With centres 195 either side of the middle, the two buttons of 360 leave a gap of 30 between
    // them and margins of 65 in the card's 880.
    Place(cancel->rectTransform(), {0.5f, 0}, {360, 150}, {-195, 60});
    Button* confirm =
        ColouredButton("ConfirmButton", w, "RESET", PieceColorNamed("Red"), {360, 150});
    Place(confirm->rectTransform(), {0.5f, 0}, {360, 150}, {195, 60});

    auto* dialog = root.AddComponent<ResetProgressPanelUI>();
    dialog->confirmButton = confirm;
    dialog->cancelButton = cancel;
}

void BuildSettingsPanel(GameObject& root, const Template& resetProgressPanel) {
    Transform* w = Window(root, {900, 1220});
    Title(w, "SETTINGS");
    Button* close = IconButton("CloseButton", w, "close", PieceColorNamed("Red"), 104);
    Place(close->rectTransform(), {1, 1}, {104, 104}, {-26, -26});

    auto* panel = root.AddComponent<SettingsPanelUI>();
    // Rows are 140 high and start 170 apart, leaving gaps of 30. A fourth at 710 would end at 850,
    // past the privacy button's top edge at 1220 - 240 - 150 = 830. The musicToggle field holds
    // the switch that the player sees as COLLISION SOUNDS.
    panel->musicToggle = Switch("MusicToggle", w, "COLLISION SOUNDS", 200);
    panel->sfxToggle = Switch("SfxToggle", w, "SOUND EFFECTS", 370);
    panel->vibrationToggle = Switch("VibrationToggle", w, "VIBRATION", 540);

    Button* privacy = ColouredButton("PrivacySettingsButton", w, "PRIVACY", PieceColorNamed("Blue"),
                                     {780, 150}, "check");
    Place(privacy->rectTransform(), {0.5f, 0}, {780, 150}, {0, 240});
    Button* reset = ColouredButton("ResetProgressButton", w, "RESET PROGRESS",
                                   PieceColorNamed("Red"), {780, 150}, "close");
    Place(reset->rectTransform(), {0.5f, 0}, {780, 150}, {0, 60});
    panel->privacySettingsButton = privacy;
    panel->resetProgressButton = reset;
    panel->closeButton = close;
    // The panel keeps the template's address, so the template must outlive the panel.
    panel->resetProgressPanelPrefab = &resetProgressPanel;
}

}  // namespace content::screens
