/*
 * Drives the consent dialog as a player would: build it, show it, let a frame pass, click objects
 * by their path, then read the answers back. The section id ties the parts together, since it
 * names the toggle in the scene, the key under "ConsentDialog." in the preferences and the
 * argument of GetAnswer. Showing the dialog stores nothing; the answers are there once it has been
 * closed. Other tests cover its place among the canvases, its behaviour at time scale 0 and text
 * too long for the screen.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/scene/ObjectPath.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/ConsentDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/ServicesTestSupport.h"

using namespace engine;

namespace {

class ConsentDialogTest : public test::ServicesTest {
protected:
    // Only the starting state of Ads varies. The intro section has no title but still gets a
    // toggle and a stored answer like the others.
    std::shared_ptr<ConsentDialog> Make(bool adsOn = true) {
        return ConsentDialog::Builder()
            .AddSection("intro", std::nullopt, "Why we ask.", true)
            .AddSection("Ads", "Personalized Ads", "Relevant ads.", adsOn)
            .AddSection("Analytics", "Analytics", "Usage data.", true)
            .AddPrivacyPolicyLink("https://example.com/privacy")
            .Build();
    }
    // Looks the toggle up afresh on each call and gives null when the dialog or that toggle is not
    // in the scene.
    Toggle* ToggleOf(const std::string& id) {
        GameObject* go = FindObjectByPath("ConsentDialog/Toggle_" + id);
        return go ? go->GetComponent<Toggle>() : nullptr;
    }
};

TEST_F(ConsentDialogTest, AnswersAreNoneUntilClosedThenStoredPerSection) {
    auto dialog = Make(false);
    dialog->Show();
    Frames(1);
    for (const char* id : {"intro", "Ads", "Analytics"}) {
        ASSERT_NE(ToggleOf(id), nullptr) << id;
        EXPECT_EQ(ConsentDialog::GetAnswer(id), ConsentAnswer::None);
    }
    EXPECT_FALSE(ToggleOf("Ads")->isOn()) << "each toggle starts as built";
    // Ads starts off and Analytics on, so one click on each must end in Yes and No. That shows the
    // stored answer is the final state of the toggle, not the built one.
    ClickOn("ConsentDialog/Toggle_Ads");
    ClickOn("ConsentDialog/Toggle_Analytics");
    EXPECT_FALSE(dialog->closed());
    ClickOn("ConsentDialog/PrivacyPolicyLink");
    EXPECT_TRUE(Traced("Open URL https://example.com/privacy"));
    ClickOn("ConsentDialog/CloseButton");
    EXPECT_TRUE(dialog->closed());
    EXPECT_EQ(ConsentDialog::GetAnswer("Ads"), ConsentAnswer::Yes);
    EXPECT_EQ(ConsentDialog::GetAnswer("Analytics"), ConsentAnswer::No);
    // The default of -1 tells a missing key from a stored 0. The intro toggle was never clicked,
    // so its built state of on is stored as 1.
    EXPECT_EQ(Prefs::GetInt("ConsentDialog.intro", -1), 1);
    EXPECT_EQ(Prefs::GetInt("ConsentDialog.Analytics", -1), 0);
    // The dialog counts as closed at once, but its object is looked for only after another frame.
    Frames(1);
    EXPECT_EQ(FindObjectByPath("ConsentDialog"), nullptr);
}

TEST_F(ConsentDialogTest, StoredValuesReadAsTheirThreeStates) {
    // A number outside the known states, such as 7, reads as not answered and never as consent.
    // The first pair is spelled out because it fixes the element type of the list.
    for (auto [stored, answer] : {std::pair{-1, ConsentAnswer::None}, {0, ConsentAnswer::No},
                                  {1, ConsentAnswer::Yes}, {7, ConsentAnswer::None}}) {
        Prefs::SetInt("ConsentDialog.Ads", stored);
        EXPECT_EQ(ConsentDialog::GetAnswer("Ads"), answer) << stored;
    }
}

TEST_F(ConsentDialogTest, ItIsModalAboveEveryGameCanvasAndBelowAVideo) {
    GameObject* game = CreateCanvas("Game", 30000);
    Button* beneath = CreateButton("Beneath", &game->transform(), "");
    int pressed = 0;
    beneath->onClick.AddListener([&] { ++pressed; });
    auto dialog = Make();
    dialog->Show();
    // At scale 0 game time stands still, yet the dialog must still block clicks and close.
    Time::SetTimeScale(0);
    Frames(1);
    Click({540, 960});
    Click({20, 20});
    EXPECT_EQ(pressed, 0);
    // A scripted click aimed at the button by name is blocked too, with a warning that names the
    // dialog in front.
    EXPECT_EQ(Run("click Beneath\n"), 0);
    EXPECT_TRUE(Expect(LogType::Warning, "click Beneath: 'ConsentDialog"));
    EXPECT_EQ(pressed, 0);
    const int order = FindObjectByPath("ConsentDialog")->GetComponent<Canvas>()->sortingOrder;
    EXPECT_GT(order, 30000);
    EXPECT_LT(order, ads::AdOverlay::kSortingOrder);
    ClickOn("ConsentDialog/CloseButton");
    // The scale is set through a static call, so it is put back before the test ends.
    Time::SetTimeScale(1);
    EXPECT_TRUE(dialog->closed()) << "closing works at any time scale";
}

TEST_F(ConsentDialogTest, LongTextScrollsOnAShortScreen) {
    SetScreen(1200, 1600);
    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "A sentence that takes room on the screen. ";
    auto dialog = ConsentDialog::Builder().AddSection("Ads", "Ads", longText, true).Build();
    dialog->Show();
    Frames(2);
    auto* scroll = FindObjectByPath("ConsentDialog/Scroll")->GetComponent<ScrollRect>();
    // Without content taller than its viewport there would be nothing to scroll, and the check
    // below would prove nothing.
    EXPECT_GT(scroll->content->rect().height, scroll->viewport->rect().height);
    const float before = scroll->verticalNormalizedPosition();
    scroll->SetVerticalNormalizedPosition(0);
    Frames(1);
    EXPECT_NE(scroll->verticalNormalizedPosition(), before);
    ClickOn("ConsentDialog/CloseButton");  // the close button stays in view
    EXPECT_TRUE(dialog->closed());
}

}  // namespace
