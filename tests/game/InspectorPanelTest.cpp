/*
 * Works the map editor's inspector on its two kinds of target, the ghost waiting for confirmation
 * and an object already placed, and checks turn, scale, colour, visible controls and dragging of
 * the panel. DragTo leaves a ghost with the inspector open on it, and ConfirmCurrent turns that
 * ghost into a placed object which the inspector goes on editing. Several checks rest on this
 * order, since Close and the set of controls act differently before and after confirming.
 */
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/editor/ColorSwatch.h"
#include "tests/game/EditorFixture.h"

namespace editor_test {
namespace {

using engine::InputEvent;
using engine::Vec3;

class InspectorPanelTest : public EditorFixture {
protected:
    // Invokes the click event itself, with no pointer involved, so it does not prove that the
    // button can be seen or reached; Shown checks visibility separately.
    void Press(const std::string& button) {
        Find("InspectorPanel/" + button).GetComponent<engine::Button>()->onClick.Invoke();
    }
    // Also false when the whole panel is hidden, not just the one control.
    bool Shown(const std::string& control) {
        return Find("InspectorPanel/" + control).activeInHierarchy();
    }
    // Turn in degrees within [0, 360).
    static float Turn(const GameObject& go) {
        // fmod keeps the sign of the angle: -90 stays -90 and becomes 270 below, while 450 gives
        // 90.
        const float r = std::fmod(go.transform().rotation(), 360.0f);
        return r < 0 ? r + 360 : r;
    }
};

TEST_F(InspectorPanelTest, EachEditActsOnTheWaitingGhostAndOnAPlacedObject) {
    // Each row is the result of one press on a fresh object with turn 0 and scale 1. Clockwise is
    // a negative turn, so -90 reads as 270. Scaling changes z as well, while stretch and shrink
    // change one axis by a half.
    const struct {
        const char* button;
        float turn;
        Vec3 scale;
    } cases[] = {
        {"BtnRotCW", 270, {1, 1, 1}},         {"BtnRotCCW", 90, {1, 1, 1}},
        {"BtnScaleUp", 0, {1.1f, 1.1f, 1.1f}}, {"BtnScaleDown", 0, {0.9f, 0.9f, 0.9f}},
        {"BtnStretchX", 0, {1.5f, 1, 1}},     {"BtnStretchY", 0, {1, 1.5f, 1}},
        {"BtnShrinkX", 0, {0.5f, 1, 1}},      {"BtnShrinkY", 0, {1, 0.5f, 1}},
    };
    for (bool ghost : {true, false}) {
        for (const auto& c : cases) {
            DragTo(PrefabType::Obstacle, {2, 2});
            if (!ghost) placement().ConfirmCurrent();
            // Chosen after the confirmation, because only then is the object in the placed list,
            // where the newest is last.
            GameObject& target =
                ghost ? placement().Ghost()->gameObject() : *Placed().back();
            Press(c.button);
            EXPECT_NEAR(Turn(target), c.turn, 1e-3) << c.button << " ghost " << ghost;
            const Vec3 s = target.transform().localScale();
            EXPECT_NEAR(s.x, c.scale.x, 1e-5) << c.button << " ghost " << ghost;
            EXPECT_NEAR(s.y, c.scale.y, 1e-5) << c.button << " ghost " << ghost;
            EXPECT_NEAR(s.z, c.scale.z, 1e-5) << c.button << " ghost " << ghost;
            Press("BtnClose");
            // Close drops a ghost but keeps a placed object, so the map is cleared as well to
            // start the next case from an untouched one.
            editor().ClearCurrentMapWithConfirmation();
        }
    }
}

TEST_F(InspectorPanelTest, TurnsComeRoundShrinkStopsAtATenthScaleDownHasNoFloor) {
    GameObject* placed = Place(PrefabType::Obstacle, {2, 2});
    ASSERT_NE(placed, nullptr);
    placed->transform().SetRotation(30);
    // 30 - 4 * 90 = -330, which reads as 30 again. The turns must add to the present angle;
    // snapping to quarter turns would lose the 30.
    for (int i = 0; i < 4; ++i) Press("BtnRotCW");
    EXPECT_NEAR(Turn(*placed), 30, 1e-3);

    placed->transform().SetLocalScale({0.4f, 1, 1});
    // Taking 0.5 from 0.4 would give a negative scale and mirror the object, so the result is held
    // at 0.1, and the second press leaves it there.
    Press("BtnShrinkX");
    EXPECT_FLOAT_EQ(placed->transform().localScale().x, 0.1f);
    Press("BtnShrinkX");
    EXPECT_FLOAT_EQ(placed->transform().localScale().x, 0.1f);
    // Scaling down multiplies by 0.9: after sixty presses y is about 0.0018, very small but still
    // above zero. Subtracting a tenth each time would have crossed it.
    for (int i = 0; i < 60; ++i) Press("BtnScaleDown");
    EXPECT_LT(placed->transform().localScale().y, 0.01f);
    EXPECT_GT(placed->transform().localScale().y, 0);
}

TEST_F(InspectorPanelTest, ControlsFollowTheCapabilityAndConfirmOnlyTheGhost) {
    const char* edits[] = {"BtnRotCW", "BtnRotCCW", "BtnScaleUp", "BtnScaleDown", "BtnStretchX",
                           "BtnShrinkX", "BtnStretchY", "BtnShrinkY", "ColorGrid"};
    DragTo(PrefabType::SquarePink, {0, 3});
    for (const char* control : edits) EXPECT_TRUE(Shown(control)) << control;
    EXPECT_TRUE(Shown("BtnConfirm"));
    // The inspector stays open through the confirmation, so the same controls can be read again,
    // now for a placed square.
    placement().ConfirmCurrent();
    // A square may turn and scale, nothing else.
    for (const char* control : edits) {
        // The expectation comes from the control's name: the two Rot and two Scale buttons stay,
        // while stretch, shrink and the colour grid go. A control added to the list is judged by
        // its name too.
        const bool turnOrScale = std::string(control).find("Rot") != std::string::npos ||
                                 std::string(control).find("Scale") != std::string::npos;
        EXPECT_EQ(Shown(control), turnOrScale) << control;
    }
    EXPECT_FALSE(Shown("BtnConfirm"));
    EXPECT_TRUE(Shown("BtnClose"));
    EXPECT_TRUE(Shown("BtnDelete"));
}

TEST_F(InspectorPanelTest, SwatchesTintWithTheirOwnColour) {
    GameObject* placed = Place(PrefabType::Obstacle, {2, 2});
    ASSERT_NE(placed, nullptr);
    GameObject& swatch = Find("InspectorPanel/Swatch_Yellow");
    const engine::Color yellow = swatch.GetComponent<Tovrik::MapEditor::ColorSwatch>()->color;
    // The whole colour is compared below, alpha included, so a swatch that was not opaque would
    // make the object see-through.
    EXPECT_EQ(yellow.a, 1);
    swatch.GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(placed->GetComponent<engine::SpriteRenderer>()->color, yellow);
}

TEST_F(InspectorPanelTest, DeleteAndCloseOnTheGhostAndOnAPlacedObject) {
    DragTo(PrefabType::SquarePink, {0, 3});
    Press("BtnDelete");
    // The frame lets the deletion take effect before the object is looked up by its path.
    Frames(1);
    EXPECT_FALSE(placement().IsInPlacementMode());
    EXPECT_EQ(engine::FindObjectByPath("SquarePink"), nullptr);
    EXPECT_FALSE(inspector().IsOpen());

    DragTo(PrefabType::SquarePink, {0, 3});
    Press("BtnClose");
    Frames(1);
    EXPECT_FALSE(placement().IsInPlacementMode());
    EXPECT_TRUE(Placed().empty());

    GameObject* placed = Place(PrefabType::SquarePink, {0, 3});
    Press("BtnRotCW");
    // On the ghost Close cancelled the placement; here it only shuts the panel, and the object
    // keeps the turn made before.
    Press("BtnClose");
    EXPECT_FALSE(inspector().IsOpen());
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_NEAR(Turn(*placed), 270, 1e-3);
    // The save popup closes the inspector without switching it off: the next placement opens it.
    editor().ShowSaveMapPopup();
    editor().HideSaveMapPopup();
    DragTo(PrefabType::SquareBlue, {2, 3});
    EXPECT_TRUE(Shown("BtnConfirm"));

    placement().ConfirmCurrent();
    // The confirmed square makes two placed objects; Delete takes one of them, and one is left.
    Press("BtnDelete");
    Frames(1);
    EXPECT_EQ(Placed().size(), 1u);
}

TEST_F(InspectorPanelTest, ThePanelFollowsThePointerFromWhereItWasGrabbed) {
    DragTo(PrefabType::SquarePink, {0, 3});
    auto& body = static_cast<engine::RectTransform&>(Find("InspectorPanel/PanelBody").transform());
    const Vec2 corner = body.WorldCorners()[0];
    // A grab on the panel's title, clear of its buttons.
    const Vec2 grab = Find("InspectorPanel/PanelBody/Title").GetComponent<engine::RectTransform>()
                          ->WorldCorners()[0] + Vec2{4, 4};
    engine::Input::Push(InputEvent::Pointer(InputEvent::Type::PointerDown, grab));
    Frames(1);
    for (Vec2 step : {Vec2{-10, 20}, Vec2{-30, 60}, Vec2{-40, 90}}) {
        // The steps are offsets from the grab point, not from one another, so the panel should end
        // (-40, 90) away and not at their sum, (-80, 170).
        engine::Input::Push(InputEvent::Pointer(InputEvent::Type::PointerMove, grab + step));
        Frames(1);
    }
    engine::Input::Push(InputEvent::Pointer(InputEvent::Type::PointerUp, grab + Vec2{-40, 90}));
    Frames(1);
    const Vec2 moved = body.WorldCorners()[0] - corner;
    EXPECT_NEAR(moved.x, -40, 0.5f);
    EXPECT_NEAR(moved.y, 90, 0.5f);
    // Dragging the panel over the map must neither confirm nor cancel the waiting ghost.
    EXPECT_TRUE(placement().IsWaitingConfirm());
}

}  // namespace
}  // namespace editor_test
