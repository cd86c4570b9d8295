/*
 * Checks which object a screen position hits and which pointer events that object then receives.
 * Probe images write their events into one shared log, so a test can compare the exact order
 * across several objects. Hit order is checked by picking directly, without input, while clicks
 * and drags go through queued events and frames. Objects in the world take part through a picker
 * callback, which is consulted after the UI.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/UiTestSupport.h"

using namespace engine;

namespace {

// Shared by all probes, so events of different objects keep their true order. It outlives a single
// test, and the fixture constructor empties it.
std::vector<std::string> g_log;

// Notes every pointer event it gets as "name:event".
class PointerProbe : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
    ENGINE_COMPONENT(PointerProbe)
public:
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnBeginDrag(const PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(const PointerEventData& e) override {
        Note("drag");
        lastDrag = e;
    }
    void OnEndDrag(const PointerEventData&) override { Note("end-drag"); }
    PointerEventData lastDrag;

private:
    void Note(const char* what) { g_log.push_back(gameObject().name() + ":" + what); }
};

class UiEventSystemTest : public test::UiTest {
protected:
    UiEventSystemTest() { g_log.clear(); }

    // A 200 x 200 probe image centred on the screen centre, unless placed elsewhere.
    Image* Probe(const std::string& name, Transform* parent, Vec2 at = {}) {
        Image* image = CreateImage(name, parent);
        image->rectTransform().SetSizeDelta({200, 200});
        image->rectTransform().SetAnchoredPosition(at);
        // The image is what gets hit and the probe beside it is what gets told, so both have to
        // sit on the same object.
        image->gameObject().AddComponent<PointerProbe>();
        return image;
    }
    // Asks for the UI hit alone: no frame runs and no event is sent, so g_log stays as it was.
    GameObject* Hit() { return events.PickUi(kCentre); }

    static constexpr Vec2 kCentre{540, 960};
};

TEST_F(UiEventSystemTest, LaterSiblingsAndHigherCanvasesAreHitFirst) {
    GameObject* low = CreateCanvas("Low", 0);
    Image* back = Probe("Back", &low->transform());
    Image* front = Probe("Front", &low->transform());
    EXPECT_EQ(Hit(), &front->gameObject());
    // Order among siblings decides which is on top, so as first sibling Front falls behind Back.
    front->transform().SetAsFirstSibling();
    EXPECT_EQ(Hit(), &back->gameObject());

    GameObject* high = CreateCanvas("High", 5);
    Image* popup = Probe("Popup", &high->transform());
    EXPECT_EQ(Hit(), &popup->gameObject());
    // Now below Low's 0, so Back is hit again. The new order counts at once, with no frame in
    // between.
    high->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(Hit(), &back->gameObject());

    // A nested canvas overriding sorting leaves its parent's turn; it needs an input receiver.
    GameObject* nested = GameObject::CreateWith<RectTransform>("Overlay", &high->transform());
    auto* overlay = nested->AddComponent<Canvas>();
    overlay->overrideSorting = true;
    // 100 counts among all canvases and not within High, whose own -1 would have kept Top behind
    // Back.
    overlay->sortingOrder = 100;
    Image* top = Probe("Top", &nested->transform());
    // Without a raycaster the nested canvas takes no hits despite its order, and the pick falls
    // through to Back.
    EXPECT_EQ(Hit(), &back->gameObject());
    nested->AddComponent<CanvasRaycaster>();
    EXPECT_EQ(Hit(), &top->gameObject());
}

TEST_F(UiEventSystemTest, HitsSkipInactiveAndNonTargetGraphicsAndGroupsThatDoNotBlock) {
    GameObject* canvas = CreateCanvas("Canvas");
    Image* back = Probe("Back", &canvas->transform());
    Image* front = Probe("Front", &canvas->transform());
    front->raycastTarget = false;
    EXPECT_EQ(Hit(), &back->gameObject());
    front->raycastTarget = true;
    // The group sits on Front itself, so it governs that object's own graphic and not just its
    // children.
    auto* group = front->gameObject().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(Hit(), &back->gameObject());
    group->blocksRaycasts = true;
    group->alpha = 0;  // faded out, it still covers what is below
    EXPECT_EQ(Hit(), &front->gameObject());
    front->gameObject().SetActive(false);
    EXPECT_EQ(Hit(), &back->gameObject());
}

TEST_F(UiEventSystemTest, InteractableIsTheButtonsFlagAndEveryEnclosingGroup) {
    GameObject* canvas = CreateCanvas("Canvas");
    RectTransform* outer = CreateRect("Outer", &canvas->transform());
    RectTransform* inner = CreateRect("Inner", outer);
    Button* button = CreateButton("PlayButton", inner, "Play");
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto* outerGroup = outer->gameObject().AddComponent<CanvasGroup>();
    auto* innerGroup = inner->gameObject().AddComponent<CanvasGroup>();

    struct Case {
        bool own, outer, inner, clicks;
    };
    // All three flags on, then each one off in turn: a single false anywhere is enough to stop the
    // click.
    const Case cases[] = {{true, true, true, true},
                          {false, true, true, false},
                          {true, false, true, false},
                          {true, true, false, false}};
    for (const Case& c : cases) {
        button->interactable = c.own;
        outerGroup->interactable = c.outer;
        innerGroup->interactable = c.inner;
        // Reset for each case, so the expected count is 0 or 1 and not a running total.
        clicks = 0;
        Click(kCentre);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.own << c.outer << c.inner;
        EXPECT_EQ(button->IsInteractable(), c.clicks);
    }
    outerGroup->alpha = 0.5f;
    innerGroup->alpha = 0.5f;
    // Alphas multiply up the hierarchy: 0.5 * 0.5 = 0.25. The button has no group of its own and
    // still gets the product.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(button->gameObject()), 0.25f);
}

TEST_F(UiEventSystemTest, ReleaseWithinTheDragThresholdClicksAndBeyondItDrags) {
    GameObject* canvas = CreateCanvas("Canvas");
    Probe("Target", &canvas->transform());

    Down(kCentre);
    Move(kCentre + Vec2{6, 6});  // 8.5 px: still a click
    Up(kCentre + Vec2{6, 6});
    EXPECT_EQ(g_log, (std::vector<std::string>{"Target:down", "Target:up", "Target:click"}));

    g_log.clear();
    Down(kCentre);
    // 12 px is past the threshold while 8.5 px was not. This one move both begins the drag and
    // delivers its first drag event.
    Move(kCentre + Vec2{0, 12});
    Move(kCentre + Vec2{0, 30});
    Up(kCentre + Vec2{0, 30});
    // The release comes before the end of the drag, and no click follows once a drag has begun.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Target:down", "Target:begin-drag", "Target:drag",
                                               "Target:drag", "Target:up", "Target:end-drag"}));
}

TEST_F(UiEventSystemTest, ClickNeedsTheReleaseOnTheSameTarget) {
    GameObject* canvas = CreateCanvas("Canvas");
    Probe("Left", &canvas->transform(), {-300, 0});
    Probe("Right", &canvas->transform(), {300, 0});
    // Left's centre: 540 - 300 = 240. Right's is 840.
    Down({240, 960});
    // The release itself lies 600 px away, so it must first start the drag and then end it. Left
    // gets all of these events; Right, though under the pointer, gets none.
    Push(InputEvent::Type::PointerUp, {840, 960});  // no move events in between
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Left:down", "Left:begin-drag", "Left:drag",
                                               "Left:up", "Left:end-drag"}));
    EXPECT_TRUE(Input::pointerReleasedThisFrame());
}

TEST_F(UiEventSystemTest, WorldObjectsGetClicksThroughThePickerAndUiHitsComeFirst) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>()->orthographicSize = 10;
    GameObject* crate = GameObject::Create("Crate");
    crate->AddComponent<PointerProbe>();
    std::vector<Vec2> asked;
    // Stands in for a world lookup: it notes the point it is asked about and returns the crate
    // within 1 unit of the origin.
    events.SetWorldPicker([&](Vec2 world) -> GameObject* {
        asked.push_back(world);
        return Vec2::Distance(world, {0, 0}) < 1 ? crate : nullptr;
    });

    Click(kCentre);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Crate:down", "Crate:up", "Crate:click"}));
    ASSERT_FALSE(asked.empty());
    // The picker is given world coordinates: the middle of the screen is the camera's own
    // position, here the origin.
    EXPECT_EQ(asked.front(), (Vec2{0, 0}));
    const Camera* camera = nullptr;
    // Besides the object, Pick reports the camera through which it was found.
    EXPECT_EQ(events.Pick(kCentre, &camera), crate);
    EXPECT_EQ(camera, cameraObject->GetComponent<Camera>());

    g_log.clear();
    GameObject* canvas = CreateCanvas("Canvas");
    // Lies over the same screen point as the crate, which still exists but now gets no events.
    Probe("Hud", &canvas->transform());
    Click(kCentre);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Hud:down", "Hud:up", "Hud:click"}));
}

TEST_F(UiEventSystemTest, AmongWorldOverlapsTheHighestSortingOrderThenTheNearestWins) {
    auto make = [](const char* name, int order, float z, bool withSprite = true) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({0, 0, z});
        // Without a sprite there is nothing to carry a sorting order, so the order argument is
        // ignored.
        if (withSprite) go->AddComponent<SpriteRenderer>()->sortingOrder = order;
        return go;
    };
    GameObject* bare = make("Bare", 0, -5, false);
    GameObject* low = make("Low", 0, -1);
    GameObject* highFar = make("HighFar", 2, 3);
    GameObject* highNear = make("HighNear", 2, -2);
    struct Case {
        std::vector<GameObject*> overlaps;
        GameObject* winner;
    };
    // Bare is the nearest at z = -5 yet loses to Low, so having a sprite counts before distance.
    // HighNear and HighFar tie at order 2, and the smaller z, -2 against 3, wins. With no overlaps
    // the result is null.
    const Case cases[] = {{{bare, low}, low},
                          {{low, highFar}, highFar},
                          {{highFar, highNear, low}, highNear},
                          {{bare}, bare},
                          {{}, nullptr}};
    for (const Case& c : cases) EXPECT_EQ(EventSystem::Topmost(c.overlaps), c.winner);
}

TEST_F(UiEventSystemTest, EventsBubbleToTheNearestAncestorWithAHandler) {
    GameObject* canvas = CreateCanvas("Canvas");
    Button* button = CreateButton("StartRaceButton", &canvas->transform(), "Go");
    // Takes the button's own image out of hit testing, so the hit can land only on the label,
    // which has no click handler. The click then has to climb to the parent to be counted.
    button->GetComponent<Image>()->raycastTarget = false;
    auto* label = button->transform().Find("Label")->gameObject().GetComponent<Graphic>();
    label->raycastTarget = true;
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Click(kCentre);
    EXPECT_EQ(clicks, 1);
    // Building the canvas and the button leaves a single event system in place.
    EXPECT_EQ(EventSystem::count(), 1);
}

}  // namespace
