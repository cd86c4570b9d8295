// The settings panel and its reset confirmation, clicked as a player would: the switches show
// the stored settings without writing them, each change is stored at once, and reset dialogs.
#include <optional>

#include "engine/prefs/Prefs.h"
#include "game/core/AudioManager.h"
#include "tests/game/MenuFixture.h"
#include "tests/support/LogCapture.h"

namespace menu_test {
namespace {

using engine::LogType;
using Tovrik::Core::PlayerData;

// The panel's MusicToggle stands for the collision-sound setting, as the tests below show, so the
// music switch is checked against COLLISION_SFX_ON_KEY and not against a music key.
class SettingsScreenTest : public MenuFixture {
protected:
    // The true argument matters: the panel is also looked up while it is closed, when a search of
    // active objects alone would come back empty. Index 0 needs a loaded menu, so call this only
    // after LoadMenu().
    SettingsPanelUI& settings() { return *engine::FindObjectsOfType<SettingsPanelUI>(true)[0]; }
    static std::optional<std::string> Stored(const char* key) {
        return engine::Prefs::Store().ValueText(key);
    }
    // The texts are kept as optionals so that a key that was never written stays distinct from one
    // written with its default value.
    struct Snapshot {
        std::optional<std::string> collision, sfx, vibration;
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot Switches() {
        return {Stored(AudioManager::COLLISION_SFX_ON_KEY), Stored(AudioManager::SFX_ON_KEY),
                Stored(PlayerData::VIBRATION_ENABLED_KEY)};
    }
    // A write of the value already stored leaves a Snapshot equal, so the tests also count the
    // trace line that the panel logs when a switch changes.
    int SwitchWrites() const { return CountLogged(LogType::Trace, "Toggle changed"); }
};

TEST_F(SettingsScreenTest, OpeningShowsTheStoredSwitchesAndWritesNothing) {
    LoadMenu();
    // Storing one switch off and leaving the others on makes the panel show a mixed state; with
    // all three alike, a switch bound to the wrong setting would pass unnoticed.
    AudioManager::Instance()->SetCollisionSfxActive(false);
    const Snapshot before = Switches();

    Click("SettingsButton");
    ASSERT_TRUE(Shown("SettingsPanel"));
    EXPECT_FALSE(settings().musicToggle->isOn());
    EXPECT_TRUE(settings().sfxToggle->isOn());
    EXPECT_TRUE(settings().vibrationToggle->isOn());
    EXPECT_EQ(Switches(), before);
    EXPECT_EQ(SwitchWrites(), 0);

    // Loading again over an open panel (the pause menu's way) moves the switches, still silently.
    AudioManager::Instance()->SetSfxActive(false);
    const Snapshot changed = Switches();
    // The sound switch goes from on to off here while the panel is listening. If loading moved it
    // with a notification, the handler would run and SwitchWrites() would no longer be 0.
    settings().LoadAndApplySettings();
    EXPECT_FALSE(settings().sfxToggle->isOn());
    EXPECT_EQ(Switches(), changed);
    EXPECT_EQ(SwitchWrites(), 0);
}

TEST_F(SettingsScreenTest, EachSwitchStoresOnlyItsOwnSettingAtOnce) {
    LoadMenu();
    Click("SettingsButton");
    Click("MusicToggle");
    EXPECT_FALSE(AudioManager::Instance()->IsCollisionSfxOn());
    EXPECT_TRUE(AudioManager::Instance()->IsSfxOn());
    // The text is read straight after the click, with the panel still open, so a setting that was
    // saved only on closing would fail here.
    EXPECT_EQ(Stored(AudioManager::COLLISION_SFX_ON_KEY), "0");
    EXPECT_TRUE(Logged(LogType::Trace, "[SettingsPanelUI] Collision SFX Toggle changed: False"));
    Click("VibrationToggle");
    EXPECT_FALSE(player().IsVibrationEnabled());
    Click("SfxToggle");
    EXPECT_FALSE(AudioManager::Instance()->IsSfxOn());

    // Closed, the panel no longer listens.
    Click("SettingsPanel/CloseButton");
    // The stored setting is off and the toggle moves from off to on, which is a real change. A
    // handler still connected after closing would turn the sound back on.
    settings().sfxToggle->SetIsOn(true);
    EXPECT_FALSE(AudioManager::Instance()->IsSfxOn());
}

TEST_F(SettingsScreenTest, TwoResetDialogsStackAndConfirmingOneResetsOnceAndClosesItWithThePanel) {
    LoadMenu(1500);
    player().UnlockMap("Map07");
    player().SetVibrationEnabled(false);
    Click("SettingsButton");
    Click("ResetProgressButton");
    settings().OnResetProgressClicked();  // the button is covered by the first dialog
    auto dialogs = engine::FindObjectsOfType<ResetProgressPanelUI>();
    ASSERT_EQ(dialogs.size(), 2u);
    // The later dialog must be the last child of the panel's parent, in front of the first one, so
    // that the next click on ConfirmButton reaches it.
    EXPECT_EQ(settings().transform().parent()->children().back(), &dialogs[1]->transform());

    Click("ConfirmButton");
    // Two dialogs are up but only one was confirmed, so the reset may be logged once; a
    // confirmation shared by both would count 2.
    EXPECT_EQ(CountLogged(LogType::Warning, "[PlayerData] Resetting selected game progress!"), 1);
    EXPECT_FALSE(dialogs[1]->gameObject().activeSelf());
    EXPECT_TRUE(dialogs[0]->gameObject().activeSelf());
    EXPECT_FALSE(Shown("SettingsPanel"));
    EXPECT_FALSE(player().IsMapUnlocked("Map07"));
    EXPECT_EQ(player().CurrentCoins(), 1500);  // the balance is not progress

    Click("ResetProgressPanel/CancelButton");  // the first dialog, still up
    Click("SettingsButton");
    // Vibration was switched off before the reset, so an on switch after reopening shows that the
    // reset restored the setting and that the panel read it again.
    EXPECT_TRUE(settings().vibrationToggle->isOn());
}

TEST_F(SettingsScreenTest, CancellingLeavesTheProgressAndThePanel) {
    LoadMenu();
    player().UnlockMap("Map07");
    Click("SettingsButton");
    Click("ResetProgressButton");
    Click("ResetProgressPanel/CancelButton");
    EXPECT_FALSE(Shown("ResetProgressPanel"));
    EXPECT_TRUE(Shown("SettingsPanel"));
    EXPECT_TRUE(player().IsMapUnlocked("Map07"));
}

TEST_F(SettingsScreenTest, PrivacyWithoutAConsentServiceSaysSo) {
    const tests::LogCapture expected;  // the error line is the point
    LoadMenu();
    Click("SettingsButton");
    // This capture opens after the menu has loaded, so the error it holds must come from the click
    // on the privacy button.
    tests::LogCapture log;
    Click("PrivacySettingsButton");
    EXPECT_TRUE(log.Has(LogType::Error,
                        "[SettingsPanelUI] ConsentManager.Instance is null. Cannot show privacy "
                        "settings."));
    EXPECT_TRUE(Shown("SettingsPanel"));
}

}  // namespace
}  // namespace menu_test
