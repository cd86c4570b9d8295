/*
 * Lays out a still scene of the race sprites in two parts: a labelled grid at the top and a
 * composed race moment below. Place makes the world objects, while Label writes captions on a
 * canvas, converting world positions to canvas pixels with a scale derived from the camera's
 * height. Camera and canvas must therefore keep matching heights and centres. Sorting orders layer
 * the scene, from the backdrop at -10 up to the props held in front of the faces at 4.
 */
#include "content/demo/RaceArtScene.h"

#include <string>

#include "content/art/GameArt.h"
#include "content/art/Palette.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace content {
namespace {

using namespace engine;

constexpr float kViewHalfHeight = 6.4f;
// The view is 12.8 units high and the canvas is taken as 1920 pixels high, which makes 150 pixels
// a unit. A label at y = 2 thus lands at 300.
constexpr float kCanvasPixelsPerUnit = 1920 / (2 * kViewHalfHeight);

// One grid entry. A null label means the caption comes from the sprite name; an empty one means no
// caption.
struct Exhibit {
    const char* sprite;
    Vec2 position;
    Vec2 scale{1, 1};
    Color tint = Color::White();
    const char* label = nullptr;  // the sprite's name without "Race/" unless given
};

// The object takes the sprite's name. Everything sits at z = 0, so order alone decides which of
// two overlapping sprites is in front.
SpriteRenderer* Place(const std::string& sprite, Vec2 position, Vec2 scale, Color tint,
                      int order = 0) {
    GameObject* object = GameObject::Create(sprite);
    object->transform().SetPosition({position.x, position.y, 0});
    object->transform().SetLocalScale({scale.x, scale.y, 1});
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = GameArt::Get().Sprite(sprite);
    renderer->color = tint;
    renderer->sortingOrder = order;
    return renderer;
}

void Label(Transform* canvas, const std::string& text, Vec2 worldPosition) {
    Text* t = CreateText("Label", canvas, text, 26);
    t->color = palette::kInk;
    t->rectTransform().SetSizeDelta({300, 40});
    // A plain scale is enough because the camera looks at the world origin and the text is placed
    // from the canvas centre. Moving the camera would need an offset here.
    t->rectTransform().SetAnchoredPosition(worldPosition * kCanvasPixelsPerUnit);
}

// Body at 2 and face at 3 leave 0 and 1 for scenery behind and 4 for props in front.
void PlaceSquare(const std::string& colour, Vec2 position) {
    Place("Body/" + colour, position, {1, 1}, Color::White(), 2);
    Place("Face/" + colour, position, {1, 1}, Color::White(), 3);
}

}  // namespace

void BuildRaceArtScene() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographicSize = kViewHalfHeight;
    camera->backgroundColor = palette::kArenaSky;
    // Tiles are 2 units wide and high, so steps of 2 join them edge to edge. The rows cover y from
    // -7 to 7, beyond the 6.4 the camera sees.
    for (float y = -6; y <= 6; y += 2)
        for (float x = -4; x <= 4; x += 2) Place("Race/Background", {x, y}, {1, 1}, {}, -10);

    const Color cyan = palette::kCyan, orange = palette::kHazardStripe;
    const float col[] = {-2.7f, -0.9f, 0.9f, 2.7f};
    // The spark and shard share one column, 0.3 either side of its centre. The spark's entry
    // carries the caption for both and the shard's is empty.
    const Exhibit exhibits[] = {
        {"Race/Gun", {col[0], 5.4f}},
        {"Race/MuzzleFlash", {col[1], 5.4f}},
        {"Race/Bullet", {col[2], 5.4f}},
        {"Race/Knife", {col[3], 5.4f}},
        {"Race/SpeedPad", {col[0], 3.9f}},
        {"Race/CloneBooster", {col[1], 3.9f}},
        {"Race/Portal", {col[2], 3.9f}, {1, 1}, cyan, "Portal (cyan)"},
        {"Race/Portal", {col[3], 3.9f}, {1, 1}, orange, "Portal (orange)"},
        {"Race/ElectricField", {col[0], 2.4f}, {1.5f, 1}},
        {"Race/Box", {col[1], 2.4f}},
        {"Race/BoxPiece", {col[2], 2.4f}},
        {"Race/Obstacle", {col[3], 2.4f}},
        {"Race/Breakable/Red", {col[0], 0.9f}},
        {"Race/Breakable/Pink", {col[1], 0.9f}},
        {"Race/Breakable/Yellow", {col[2], 0.9f}},
        {"Race/Breakable/Green", {col[3], 0.9f}},
        {"Race/Breakable/Blue", {col[0], -0.6f}},
        {"Race/Wall", {col[1], -0.6f}},
        {"Race/Spark", {col[2] - 0.3f, -0.6f}, {1, 1}, ColorNamed("Yellow"), "Spark, Shard"},
        {"Race/Shard", {col[2] + 0.3f, -0.6f}, {1, 1}, ColorNamed("Blue"), ""},
        {"Race/Platform", {col[3], -0.6f}, {1.6f, 0.4f}},
        {"Race/Goal", {-1.8f, -2.1f}, {3, 0.8f}},
        {"Race/DeadZone", {1.8f, -2.1f}, {3, 0.5f}},
    };
    GameObject* canvas = CreateCanvas("Canvas");
    for (const Exhibit& e : exhibits) {
        Place(e.sprite, e.position, e.scale, e.tint);
        // Drops the five characters of "Race/", so "Race/Breakable/Red" reads "Breakable/Red".
        // Without a label of its own, an entry's sprite name must start with that prefix.
        std::string label = e.label ? e.label : std::string(e.sprite).substr(5);
        // Offsets by the scale, not the drawn size: at scale 1 the caption is 0.68 below the
        // centre even for a small sprite, which keeps captions in a row level. The goal, at 0.8,
        // gets 0.58.
        if (!label.empty())
            Label(&canvas->transform(), label, e.position - Vec2{0, e.scale.y / 2 + 0.18f});
    }

    // A race moment: squares on a platform, armed, beside a crate, a breakable and the goal.
    Place("Race/Platform", {-0.6f, -4.6f}, {5.6f, 0.5f}, Color::White());
    Place("Race/Wall", {3.0f, -4.0f}, {0.5f, 1.7f}, Color::White());
    Place("Race/Goal", {-2.2f, -3.2f}, {2.4f, 0.5f}, Color::White());
    // The platform's top is at -4.6 + 0.25 = -4.35, and squares one unit high centred at -3.85
    // stand exactly on it.
    float x = -3.0f;
    for (const PieceColor& c : kPieceColors) {
        PlaceSquare(std::string(c.name), {x, -3.85f});
        x += 1.0f;
    }
    // The gun is 0.7 long, so its muzzle is at -2.55 + 0.35 = -2.2. The flash, 0.35 wide around
    // -2.05, starts just behind that, and the bullet flies ahead of both.
    Place("Race/Gun", {-2.55f, -3.95f}, {1, 1}, Color::White(), 4);
    Place("Race/MuzzleFlash", {-2.05f, -3.9f}, {1, 1}, Color::White(), 4);
    Place("Race/Bullet", {-1.7f, -3.9f}, {1, 1}, Color::White(), 4);
    Place("Race/Knife", {0.45f, -4.0f}, {1, 1}, Color::White(), 4);
    // The pairs are offsets in x and absolute heights in y; adding 1.6 puts the shards between x =
    // 1.8 and 2.35.
    for (auto [dx, dy] :
         {std::pair{0.5f, -3.35f}, std::pair{0.2f, -3.1f}, std::pair{0.75f, -3.05f}})
        Place("Race/Shard", {dx + 1.6f, dy}, {0.7f, 0.7f}, ColorNamed("Pink"), 4);
    Place("Race/Spark", {2.4f, -3.3f}, {1, 1}, ColorNamed("Pink"), 4);
    // Stays at order 0 while the objects below use 1, as they overlap its upper edge at -5.45 and
    // must show in front.
    Place("Race/DeadZone", {0, -5.9f}, {7.4f, 0.9f}, Color::White());
    Place("Race/Box", {-2.6f, -5.25f}, {0.8f, 0.8f}, Color::White(), 1);
    Place("Race/BoxPiece", {-1.9f, -5.1f}, {1, 1}, Color::White(), 1);
    Place("Race/Breakable/Blue", {1.6f, -5.25f}, {0.8f, 0.8f}, Color::White(), 1);
    Place("Race/SpeedPad", {-0.3f, -5.3f}, {0.7f, 0.7f}, Color::White(), 1);
    Place("Race/Portal", {0.6f, -5.3f}, {0.7f, 0.7f}, cyan, 1);
    Place("Race/ElectricField", {2.6f, -5.3f}, {1.2f, 0.7f}, Color::White(), 1);
}

}  // namespace content
