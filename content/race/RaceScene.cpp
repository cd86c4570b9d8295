/*
 * Lays the common ground of a race before any map object is placed. BuildRaceSceneFrame drives it:
 * it stores the map's address in the scene, builds the screens from the shared templates, then the
 * arena, and last sets how debris collides. Walls are copies of one template, sized through Place.
 */
#include "content/race/RaceScene.h"

#include "content/Managers.h"
#include "content/art/GameArt.h"
#include "content/art/Palette.h"
#include "content/race/RaceTemplates.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/RaceBoard.h"
#include "game/race/EdgeWallController.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

namespace RaceBoard = Tovrik::Core::RaceBoard;

void BuildRaceCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -10});
    auto* c = camera->AddComponent<engine::Camera>();
    // The view and the top and bottom walls are all derived from the RaceBoard constants, so they
    // change together.
    c->orthographicSize = RaceBoard::VIEW_HALF_HEIGHT;
    c->fixedAspect = RaceBoard::VIEW_ASPECT;
    c->backgroundColor = palette::kSky;
}

void BuildBackdrop() {
    GameObject* backdrop = GameObject::Create("Backdrop");
    auto* renderer = backdrop->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = GameArt::Get().Sprite("Race/Background");
    // Behind every layer of the race's sprites, whose drawing orders start at 0.
    renderer->sortingOrder = -10;
    backdrop->transform().SetLocalScale({7, 11, 1});
}

namespace {

void BuildArena() {
    BuildBackdrop();
    const RaceTemplates& t = RaceTemplates::Get();
    // The wall is 0.5 thick, so moving its centre out by 0.25 puts its inner face exactly on TOP;
    // the bottom wall mirrors this.
    Place(t.wall, {0, RaceBoard::TOP + 0.25f}, 0, {14, 0.5f})->SetName("Wall_Top");
    Place(t.wall, {0, RaceBoard::BOTTOM - 0.25f}, 0, {14, 0.5f})->SetName("Wall_Bottom");
    // The side walls sit on the view's edges whatever the screen's shape.
    GameObject* edges = GameObject::Create("EdgeWalls");
    const engine::Vec2 sideWall{RaceBoard::SIDE_WALL_THICKNESS, 24};
    GameObject* left = Place(t.wall, {-6, 0}, 0, sideWall);
    left->SetName("Wall_Left");
    GameObject* right = Place(t.wall, {6, 0}, 0, sideWall);
    right->SetName("Wall_Right");
    auto* controller = edges->AddComponent<EdgeWallController>();
    controller->wallLeft = left;
    controller->wallRight = right;
}

}  // namespace

// The scale replaces whatever the template's builder set: boostAura, which scales itself to 6,
// would come out at 1 with the default argument.
GameObject* Place(const engine::Template& t, Vec2 at, float rotation, Vec2 scale) {
    GameObject* go = engine::Instantiate(t, {at.x, at.y, 0}, rotation);
    go->transform().SetLocalScale({scale.x, scale.y, 1});
    return go;
}

void BuildRaceSceneFrame(const Tovrik::Core::MapData& map) {
    PlaceManagers();
    BuildRaceCamera();
    // The address is kept, not a copy, so the map must outlive the scene.
    GameObject::Create("MapInfo")->AddComponent<Tovrik::Core::MapInfoProvider>()->currentMapData =
        &map;
    BuildRaceScreens(RaceTemplates::Get().screens());
    BuildArena();
    // Squares pass through debris: pushing it about would slow them without a bounce.
    if (auto* physics = engine::PhysicsWorld::Current())
        physics->SetLayerCollision(engine::Layers::Add(kDebrisLayer), engine::Layers::kDefault,
                                   false);
}

}  // namespace content
