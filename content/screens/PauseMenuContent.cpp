// The pause menu: a card with its title and four choices over the dimmed race.
#include "content/art/Palette.h"
#include "content/audio/SoundBank.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/ScreenKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/screens/PausePanel.h"

namespace content::screens {

using namespace engine;

// Serves as the builder of the pause template: the root comes in already made. The settings
// template is kept by address in the panel, so it must outlive the panels made from this one.
void BuildPausePanel(GameObject& root, const Template& settingsPanel) {
    Fill(static_cast<RectTransform&>(root.transform()));
    root.AddComponent<CanvasGroup>();
    root.AddComponent<AudioSource>();
    Image* backdrop =
        CreateImage("Backdrop", &root.transform(), nullptr, palette::kInk.WithAlpha(0.55f));
    Fill(backdrop->rectTransform());
    Image* window = Picture("Window", &root.transform(), Art("Panel"));
    Place(window->rectTransform(), {0.5f, 0.5f}, {820, 1120});
    Transform* w = &window->transform();

    Text* title = Label("TitleText", w, "PAUSED", 72, PieceColorNamed("Purple"), true);
    Place(title->rectTransform(), {0.5f, 1}, {700, 120}, {0, -50});
    struct Choice {
        const char* name;
        const char* label;
        const char* colour;
        const char* icon;
    };
    // The order here is the order on screen and also the index used below: a new choice has to be
    // matched in the array size, the loop's bound and the assignments to the panel.
    const Choice choices[] = {{"ResumeButton", "RESUME", "Green", "play"},
                              {"RestartButton", "RESTART", "Yellow", "star"},
                              {"MainMenuButton", "MAIN MENU", "Blue", "home"},
                              {"SettingsButton", "SETTINGS", "Purple", "settings"}};
    Button* buttons[4];
    // The tops fall at 220, 425, 630 and 835. With buttons 165 high that leaves gaps of 40, and
    // the last one ends at 1000 of the card's 1120.
    float fromTop = 220;
    for (int i = 0; i < 4; ++i, fromTop += 205) {
        buttons[i] =
            ColouredButton(choices[i].name, w, choices[i].label, PieceColorNamed(choices[i].colour),
                           {640, 165}, choices[i].icon);
        Place(buttons[i]->rectTransform(), {0.5f, 1}, {640, 165}, {0, -fromTop});
    }

    // Held by reference, as the panel keeps the addresses of its clips: pointers into a local copy
    // would dangle after the return.
    const SoundBank& sounds = SoundBank::Get();
    auto* panel = root.AddComponent<PausePanel>();
    panel->resumeButton = buttons[0];
    panel->restartButton = buttons[1];
    panel->mainMenuButton = buttons[2];
    panel->settingsButton = buttons[3];
    // The card alone, without the backdrop, so the dimming stays put when the card is moved or
    // scaled.
    panel->panelTransform = &window->rectTransform();
    panel->panelTitle = &title->gameObject();
    panel->buttonClickSound = &sounds.click;
    panel->panelShowSound = &sounds.whoosh;
    panel->panelHideSound = &sounds.whoosh;
    panel->settingsPanelPrefab = &settingsPanel;
}

}  // namespace content::screens
