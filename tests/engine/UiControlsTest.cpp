/*
 * Works buttons, toggles, input fields and scroll views through simulated pointer, key and wheel
 * input, and checks the events they raise and the state they show. Controls come from the factory
 * functions and hang under one canvas. The input helpers queue an event and run a frame, so its
 * effects can be checked as soon as they return. Direct setter calls are mixed in to show which
 * changes notify listeners and which stay silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/UiTestSupport.h"

using namespace engine;

namespace {

class UiControlsTest : public test::UiTest {
protected:
    GameObject* canvas = CreateCanvas("Canvas");
    // The middle of a 1080 x 1920 screen, where a control lands when it is given no anchored
    // position.
    static constexpr Vec2 kCentre{540, 960};

    // The whole string travels as one event, so a field reports one change for it, however many
    // characters it holds.
    void Type(const std::string& text) {
        Input::Push(InputEvent::Typed(text));
        Frame();
    }
    void Press(Key key) {
        Input::Push(InputEvent::Pressed(key));
        Frame();
    }
};

// Publishes an action the way scene content binds menu buttons.
class Menu : public Component {
    ENGINE_COMPONENT(Menu)
public:
    int opened = 0;
    void Awake() override {
        // The name is the link to the content binding: BindInContent must be given the same
        // string.
        PublishAction("OpenShop", [this] { ++opened; });
    }
};

TEST_F(UiControlsTest, RemoveAllListenersRemovesWhatCodeAddedAndKeepsContentBindings) {
    Button* button = CreateButton("ShopButton", &canvas->transform(), "Shop");
    auto* menu = canvas->AddComponent<Menu>();
    std::vector<std::string> calls;
    // Content can bind a component's published action by name, as here, or a plain callable, as in
    // the next line. Both count as content listeners.
    button->onClick.BindInContent(*menu, "OpenShop");
    button->onClick.BindInContent([&] { calls.push_back("content"); });
    SubscriptionId first = button->onClick.AddListener([&] { calls.push_back("code 1"); });
    button->onClick.AddListener([&] { calls.push_back("code 2"); });

    Click(kCentre);
    EXPECT_EQ(calls, (std::vector<std::string>{"content", "code 1", "code 2"}));
    button->onClick.RemoveListener(first);
    calls.clear();
    Click(kCentre);
    EXPECT_EQ(calls, (std::vector<std::string>{"content", "code 2"}));
    // Drops "code 2", the one code listener left, while both content bindings stay and answer the
    // third click.
    button->onClick.RemoveAllListeners();
    calls.clear();
    Click(kCentre);
    EXPECT_EQ(calls, (std::vector<std::string>{"content"}));
    // One for each of the three clicks, so neither way of removing listeners touched the named
    // binding.
    EXPECT_EQ(menu->opened, 3);
    EXPECT_EQ(button->onClick.contentListenerCount(), 2u);
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
}

TEST_F(UiControlsTest, ButtonsShowPressedAndDisabledStates) {
    Button* button = CreateButton("PlayButton", &canvas->transform(), "Play");
    auto* image = button->GetComponent<Image>();
    Frame();
    EXPECT_EQ(image->stateTint, button->colors.normal);
    Down(kCentre);
    EXPECT_EQ(image->stateTint, button->colors.pressed);
    Up(kCentre);
    EXPECT_EQ(image->stateTint, button->colors.normal);
    button->interactable = false;
    // interactable is a plain field, so the tint follows when the next frame runs and not on
    // assignment.
    Frame();
    EXPECT_EQ(image->stateTint, button->colors.disabled);
}

TEST_F(UiControlsTest, ToggleRaisesOnlyWhenItsValueChanges) {
    Toggle* toggle = CreateToggle("SoundToggle", &canvas->transform(), "Sound");
    std::vector<bool> raised;
    toggle->onValueChanged.AddListener([&](bool on) { raised.push_back(on); });
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    // The first call turns the toggle on and raises, the second changes nothing, and the third
    // changes the value silently.
    EXPECT_EQ(raised, (std::vector<bool>{true}));
    // Raises true again, because the silent call had left the toggle off.
    Click(kCentre);
    EXPECT_TRUE(toggle->isOn());
    Click(kCentre);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(raised, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(toggle->graphic->enabled());
}

TEST_F(UiControlsTest, AnInputFieldDrawsItsTextInsideItsOwnRectangle) {
    InputField* field = CreateInputField("NameInput", &canvas->transform(), "Name");
    field->SetText(std::string(200, 'W'));
    // Brings the layout up to date without running a frame, so the rectangle and the clip are read
    // from the same state.
    Canvas::UpdateAll();
    const Rect own = field->rectTransform().worldRect();
    int clipped = 0;
    for (const CanvasItem& item : GraphicsInDrawOrder()) {
        if (item.graphic != field->textComponent.Get()) continue;
        ASSERT_TRUE(item.clip.has_value());
        EXPECT_EQ(item.clip->xMin(), own.xMin());
        EXPECT_EQ(item.clip->xMax(), own.xMax());
        EXPECT_EQ(item.clip->yMin(), own.yMin());
        EXPECT_EQ(item.clip->yMax(), own.yMax());
        ++clipped;
    }
    // Without this count the test would also pass if the text were never drawn and the loop
    // compared nothing.
    EXPECT_EQ(clipped, 1);
}

TEST_F(UiControlsTest, InputFieldEndsEditingOnEnterAndOnFocusLossWithTheFinalText) {
    InputField* field = CreateInputField("BetAmountInput", &canvas->transform(), "Bet");
    // Moves the field 300 up to y = 1260, leaving the centre to the button. Overlapping, the two
    // would compete for the same clicks.
    field->rectTransform().SetAnchoredPosition({0, 300});
    Button* elsewhere = CreateButton("OkButton", &canvas->transform(), "OK");
    std::vector<std::string> ended;
    int changes = 0;
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    field->onValueChanged.AddListener([&](const std::string&) { ++changes; });

    field->SetText("10");
    // Setting the text from code raises no change event; the count below comes from typing alone.
    EXPECT_EQ(changes, 0);
    Click({540, 1260});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(events.selected(), &field->gameObject());
    Press(Key::End);  // focus selects the text; moving the caret keeps it
    Type("5");
    Press(Key::Backspace);
    Type("7x");
    EXPECT_EQ(field->textComponent->text, "107x");
    Press(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"107x"}));
    // Typing "5", the backspace and typing "7x" are one change each: 10, 105, 10, 107x.
    EXPECT_EQ(changes, 3);

    field->contentType = InputField::ContentType::IntegerNumber;
    field->SetText("");
    field->ActivateInputField();
    // An integer field takes a minus sign only at the front and drops letters, so "-12a3-" becomes
    // "-123".
    Type("-12a3-");
    Click(elsewhere->rectTransform().screenPoint());  // focus moves to the button
    EXPECT_EQ(ended, (std::vector<std::string>{"107x", "-123"}));
    EXPECT_EQ(field->text(), "-123");
    field->ActivateInputField();
    Type("42");  // replaces the text that focus selected
    Press(Key::Enter);
    EXPECT_EQ(ended.back(), "42");
}

TEST_F(UiControlsTest, ScrollViewPositionIsZeroAtTheBottomAndFollowsDragsAndTheWheel) {
    ScrollRect* scroll = CreateScrollView("ChatScroll", &canvas->transform());
    for (int i = 0; i < 20; ++i) {
        Text* line = CreateText("Line" + std::to_string(i), scroll->content.Get(), "line", 40);
        line->rectTransform().SetSizeDelta({0, 92});
    }
    Frame();  // the content grows to its 20 rows: 20 * 92 + 19 * 8 = 1992
    EXPECT_FLOAT_EQ(scroll->content->size().y, 1992);
    // A freshly filled view starts at the top, which is position 1; 0 is the bottom.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);

    // The distance the content can travel: its height less the 568 visible, 1424 in all. A shift
    // of d changes the position by d / 1424.
    const float hidden = 1992 - 568;
    Down(kCentre);
    // A first short move gets the drag going. The expected 120 is the full way from the press, so
    // the content loses nothing to the drag threshold.
    Move(kCentre + Vec2{0, -20});
    Move(kCentre + Vec2{0, -120});  // the content follows the finger down: the top shows
    Up(kCentre + Vec2{0, -120});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f + 120 / hidden, 1e-3f);
    Input::Push(InputEvent::Scroll(kCentre, 1));
    Frame();
    // One wheel step adds 60 to the 120 already dragged: 0.5 + 180 / 1424 = 0.626.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f + 180 / hidden, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.99f);
    // Five steps would add 300 / 1424 = 0.21 to 0.99, so the position has to stop at 1.
    Input::Push(InputEvent::Scroll(kCentre, 5));
    Frame();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
}

}  // namespace
