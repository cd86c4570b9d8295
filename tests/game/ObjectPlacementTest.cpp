#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/editor/PaletteItemUI.h"
#include "game/core/RaceBoard.h"
#include "game/editor/PaletteManager.h"
#include "game/maps/PrefabCatalogEntry.h"
#include "tests/game/EditorFixture.h"

namespace editor_test {
namespace {

using engine::InputEvent;

class ObjectPlacementTest : public EditorFixture {
protected:
    // A ghost with a box 0.2 units wide and nothing of its own that blocks.
    const engine::Template probe{"Probe", [](GameObject& root) {
                                     root.transform().SetLocalScale({0.2f, 0.2f, 1});
                                 }};

    static GameObject* Block(const std::string& tag, Vec2 centre, Vec2 size) {
        GameObject* go = GameObject::Create("Block");
        go->SetTag(tag);
        go->transform().SetPosition({centre, 0});
        go->transform().SetLocalScale({size, 1});
        go->AddComponent<engine::BoxCollider2D>();
        return go;
    }
};

TEST_F(ObjectPlacementTest, SnapsToHalfUnitsWithTiesToTheEvenPoint) {
    const struct {
        float in, out;
    } cases[] = {{0.25f, 0}, {0.75f, 1}, {-0.25f, 0}, {-0.75f, -1}, {1.3f, 1.5f}, {1.25f, 1}};
    for (auto c : cases) {
        const Vec2 snapped = ObjectPlacementController::SnapToGrid({c.in, -c.in}, 0.5f);
        EXPECT_EQ(snapped, (Vec2{c.out, -c.out})) << c.in;
    }
}

TEST_F(ObjectPlacementTest, WallsAndObstaclesBlockOnlyBeyondTheToleranceNearTheCentre) {
    Pointer(InputEvent::Type::PointerMove, {-3, -3});
    placement().StartDrag(probe, PrefabType::GunPickup);
    const struct {
        const char* tag;
        float overlap;  // how far the ghost's box reaches into the block's
        float ghostScale;
        bool valid;
    } cases[] = {
        {"Wall", 0.04f, 0.2f, true},
        {"Wall", 0.06f, 0.2f, false},
        {"Obstacle", 0.06f, 0.2f, false},
        {"Untagged", 0.5f, 0.2f, true},
        // Half a unit into the wall, whose edge lies beyond 0.1 of the ghost's centre.
        {"Wall", 0.5f, 2.0f, true},
    };
    for (const auto& c : cases) {
        placement().Ghost()->SetLocalScale({c.ghostScale, c.ghostScale, 1});
        const float reach = c.ghostScale / 2 - c.overlap;  // from the centre to the block's edge
        GameObject* block = Block(c.tag, {reach + 1, 0}, {2, 2});
        Frames(1);
        EXPECT_EQ(placement().IsValidPosition({0, 0}), c.valid)
            << c.tag << " " << c.overlap << " " << c.ghostScale;
        engine::DestroyImmediate(block);
    }
    // The ghost's own collider, and its children's, never stand in its way.
    placement().Ghost()->SetLocalScale({1, 1, 1});
    placement().Ghost()->gameObject().SetTag("Wall");
    GameObject* part = GameObject::Create("Part", placement().Ghost());
    part->SetTag("Wall");
    part->AddComponent<engine::BoxCollider2D>();
    Frames(1);
    EXPECT_TRUE(placement().IsValidPosition(placement().Ghost()->position().xy()));
}

// The race plays only what lies between its walls: above its top wall, under the coin display,
// a square would fly off and the race never end, though the editor's own frame stands higher.
TEST_F(ObjectPlacementTest, OnlyPointsOnTheRaceBoardAreFree) {
    namespace Board = Tovrik::Core::RaceBoard;
    Pointer(InputEvent::Type::PointerMove, {-3, -3});
    placement().StartDrag(probe, PrefabType::GunPickup);
    const struct {
        Vec2 at;
        bool valid;
    } cases[] = {
        {{0, Board::TOP}, true}, {{0, Board::TOP + 0.1f}, false},      {{0, 8}, false},
        {{0, 9}, false},         {{4.5f, Board::BOTTOM + 0.5f}, true}, {{-5.5f, 0}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(placement().IsValidPosition(c.at), c.valid) << c.at.y;
}

// A bar of the editor's that stands over the map (as the top bar would under a notch) hides what
// lies under it, and a finger there presses the bar: nothing is placed under it while it shows.
TEST_F(ObjectPlacementTest, NoPointUnderACoveringBarIsFree) {
    Pointer(InputEvent::Type::PointerMove, {-3, -3});
    placement().StartDrag(probe, PrefabType::GunPickup);
    auto& bar = static_cast<engine::RectTransform&>(Find("TopBar").transform());
    // 885 layout units down from the top: the bar's 150 straddle the middle of the screen.
    bar.SetAnchoredPosition({0, -885});
    Frames(1);
    EXPECT_FALSE(placement().IsValidPosition({0, 0}));
    EXPECT_TRUE(placement().IsValidPosition({0, 3}));
    bar.gameObject().SetActive(false);
    EXPECT_TRUE(placement().IsValidPosition({0, 0}));
}

TEST_F(ObjectPlacementTest, ReleaseParksTheGhostAndConfirmPlacesItOnce) {
    DragTo(PrefabType::SquarePink, {1.2f, 2.3f});
    ASSERT_TRUE(placement().IsWaitingConfirm());
    EXPECT_EQ(placement().Ghost()->position().xy(), (Vec2{1, 2.5f}));
    EXPECT_TRUE(inspector().IsOpen());
    EXPECT_TRUE(Find("InspectorPanel/BtnConfirm").activeSelf());

    // Turned and widened while waiting: the placed object keeps it.
    inspector().RotateCCW();
    inspector().StretchX();
    Find("InspectorPanel/BtnConfirm").GetComponent<engine::Button>()->onClick.Invoke();
    placement().ConfirmCurrent();  // a second press finds nothing waiting
    ASSERT_EQ(Placed().size(), 1u);
    GameObject* placed = Placed()[0];
    EXPECT_EQ(placed->transform().position().xy(), (Vec2{1, 2.5f}));
    EXPECT_NEAR(placed->transform().rotation(), 90, 1e-3);
    EXPECT_EQ(placed->transform().localScale().xy(), (Vec2{1.5f, 1}));
    EXPECT_EQ(placed->GetComponent<ObjectIdentifier>()->prefabID, PrefabType::SquarePink);
    EXPECT_EQ(placed->GetComponent<EditableObject>()->capability,
              Tovrik::MapEditor::EditCapability::Rotate90 |
                  Tovrik::MapEditor::EditCapability::UniformScale);
    EXPECT_EQ(placed->GetComponent<engine::SpriteRenderer>()->color.a, 1);
    EXPECT_EQ(placement().Ghost(), nullptr);
    EXPECT_FALSE(Find("InspectorPanel/BtnConfirm").activeSelf());
    EXPECT_TRUE(log.Has(LogType::Info, "Object SquarePink confirmed and placed successfully"));
}

TEST_F(ObjectPlacementTest, CancelDropsTheGhostInEitherState) {
    for (bool released : {false, true}) {
        Pointer(InputEvent::Type::PointerMove, {0, 3});
        editor().BeginDragFromPalette(PrefabType::SquareBlue);
        if (released) Pointer(InputEvent::Type::PointerUp, {0, 3});
        if (!released) {
            placement().ConfirmCurrent();  // nothing while dragging
            EXPECT_TRUE(Placed().empty());
        }
        placement().CancelCurrentPlacement();
        Frames(1);
        EXPECT_FALSE(placement().IsInPlacementMode());
        EXPECT_EQ(engine::FindObjectByPath("SquareBlue"), nullptr) << released;
        EXPECT_FALSE(inspector().IsOpen());
    }
    EXPECT_TRUE(Placed().empty());
}

TEST_F(ObjectPlacementTest, AGhostThatNeverReachedAFreePointIsNotPlaced) {
    // The template's own origin is free, the point under the pointer is not.
    Place(PrefabType::Obstacle, {3, 3});
    inspector().Close();
    Pointer(InputEvent::Type::PointerMove, {3, 3});
    editor().BeginDragFromPalette(PrefabType::Obstacle);
    Pointer(InputEvent::Type::PointerUp, {3, 3});
    EXPECT_TRUE(placement().IsDragging());
    EXPECT_TRUE(log.Has(LogType::Warning, "Cannot place object here - position is blocked"));
    EXPECT_EQ(placement().Ghost()->gameObject().GetComponent<engine::SpriteRenderer>()->color,
              (engine::Color{1, 0.3f, 0.3f, 0.8f}));

    Pointer(InputEvent::Type::PointerMove, {-1, -3});
    Pointer(InputEvent::Type::PointerUp, {-1, -3});
    EXPECT_TRUE(placement().IsWaitingConfirm());
    EXPECT_EQ(placement().Ghost()->position().xy(), (Vec2{-1, -3}));
}

TEST_F(ObjectPlacementTest, ATintPickedOnTheWaitingGhostIsKept) {
    DragTo(PrefabType::Obstacle, {2, 2});
    inspector().PickColor(engine::Color{1, 0.8f, 0.2f, 1});
    placement().ConfirmCurrent();
    EXPECT_EQ(Placed().back()->GetComponent<engine::SpriteRenderer>()->color,
              (engine::Color{1, 0.8f, 0.2f, 1}));
}

TEST_F(ObjectPlacementTest, PaletteSlidesAwayOnADragAndTurnsBackMidSlide) {
    auto* palette = editor().GetPaletteManager();
    auto& rect = *palette->paletteRT;
    EXPECT_EQ(palette->ShownX(), 0);
    EXPECT_EQ(palette->HiddenX(), -330);
    editor().BeginDragFromPalette(PrefabType::SquareRed);
    EXPECT_TRUE(palette->IsHidden());
    Frames(6);
    const float midway = rect.anchoredPosition().x;
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -330);
    palette->Show();
    Frames(6);
    EXPECT_GT(rect.anchoredPosition().x, midway);
    EXPECT_LT(rect.anchoredPosition().x, 0);
    Frames(10);
    EXPECT_EQ(rect.anchoredPosition().x, 0);
    palette->Toggle();
    Frames(20);
    EXPECT_EQ(rect.anchoredPosition().x, -330);
}

// An item shows its row's name and its template's tint, and falls back on its kind's for either.
TEST_F(ObjectPlacementTest, APaletteItemShowsItsRowsNameAndTemplatesTintElseItsKinds) {
    const engine::Color blueGrey{0.2f, 0.4f, 0.6f, 1};
    const engine::Color yellow{1, 0.92156863f, 0.015686275f, 1};
    const engine::Template tinted{"Tinted", [blueGrey](GameObject& root) {
                                      root.AddComponent<engine::SpriteRenderer>()->color = blueGrey;
                                  }};
    struct Case {
        PrefabType kind;
        const char* displayName;
        const engine::Template* prefab;
        const char* label;
        engine::Color icon;
    };
    const Case cases[] = {
        {PrefabType::SpeedPad, "Speed Pad", &tinted, "Speed Pad", blueGrey},
        {PrefabType::GunPickup, "", &probe, "GunPickup", engine::Color::White()},  // no sprite
        {PrefabType::YellowBreakable, "", nullptr, "YellowBreakable", yellow},
    };
    auto& item = *Find("PaletteItem_SpeedPad").GetComponent<Tovrik::MapEditor::PaletteItemUI>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Tovrik::MapEditor::PrefabCatalogEntry row;
        row.id = c.kind;
        row.displayName = c.displayName;
        row.prefab = c.prefab;
        item.Init(row);
        EXPECT_EQ(item.nameText->text, c.label);
        EXPECT_EQ(item.iconImage->color, c.icon);
    }
}

// On a screen of another shape the view has bands around it, beyond the frame walls: a pointer
// there is no free point, so nothing is placed where the view does not show it.
TEST_F(ObjectPlacementTest, ThePointerInTheBandsAroundTheViewFindsNoFreePoint) {
    const struct {
        int width, height;
        Vec2 band;  // a pixel outside the view
    } screens[] = {{720, 1600, {360, 60}}, {720, 1600, {360, 1560}}, {1200, 1600, {1160, 800}}};
    for (const auto& s : screens) {
        SCOPED_TRACE(testing::Message()
                     << s.width << " x " << s.height << " at " << s.band.x << ", " << s.band.y);
        ReopenOnScreen(s.width, s.height);
        const Vec2 free = engine::Camera::main()->WorldToScreenPoint({1, 2, 0}).xy();
        const auto pointer = [this](InputEvent::Type type, Vec2 pixel) {
            engine::Input::Push(InputEvent::Pointer(type, pixel));
            Frames(1);
        };
        pointer(InputEvent::Type::PointerMove, free);
        editor().BeginDragFromPalette(PrefabType::SquarePink);
        pointer(InputEvent::Type::PointerMove, free);
        pointer(InputEvent::Type::PointerMove, s.band);
        EXPECT_EQ(placement().Ghost()->position().xy(), (Vec2{1, 2}));
        pointer(InputEvent::Type::PointerUp, s.band);
        ASSERT_TRUE(placement().IsWaitingConfirm());
        EXPECT_EQ(placement().Ghost()->position().xy(), (Vec2{1, 2}));
        placement().CancelCurrentPlacement();
    }
}

}  // namespace
}  // namespace editor_test
