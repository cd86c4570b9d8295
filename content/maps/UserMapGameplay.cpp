#include "content/maps/UserMapGameplay.h"

#include "content/editor/Catalogue.h"
#include "content/race/RaceScene.h"
#include "content/race/RaceTemplates.h"
#include "engine/scene/GameObject.h"
#include "game/core/UserMapLoader.h"

namespace content {

using engine::GameObject;
using Tovrik::Core::SquareColorType;

namespace {

// Two racers, an obstacle between them and the goal, so that the scene races without a map.
void BuildDefaultMap(engine::Transform& container) {
    const RaceTemplates& t = RaceTemplates::Get();
    const auto place = [&container](const engine::Template& prefab, engine::Vec2 at,
                                    engine::Vec2 scale = {1, 1}) {
        Place(prefab, at, 0, scale)->transform().SetParent(&container);
    };
    place(t.Square(SquareColorType::Red), {-2, 5});
    place(t.Square(SquareColorType::Blue), {2, 5});
    place(t.obstacle, {0, 0}, {3, 0.5f});
    place(t.goalArea, {0, -8.7f}, {3, 1.2f});
}

}  // namespace

const Tovrik::Core::MapData& UserMapGameplayData() {
    static const Tovrik::Core::MapData data{"User Map", kUserMapGameplay, nullptr, 0};
    return data;
}

void BuildUserMapGameplay() {
    BuildRaceSceneFrame(UserMapGameplayData());
    GameObject* container = GameObject::Create("MapObjects");
    BuildDefaultMap(container->transform());
    auto* loader = GameObject::Create("UserMapLoader")->AddComponent<Tovrik::Core::UserMapLoader>();
    loader->mapObjectsContainer = &container->transform();
    loader->catalog = &Catalogue();
}

}  // namespace content
