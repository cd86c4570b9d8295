#include "content/maps/UserMapGameplay.h"

#include "content/editor/Catalogue.h"
#include "content/maps/MapBuilder.h"
#include "content/race/RaceScene.h"
#include "engine/scene/GameObject.h"
#include "game/race/UserMapLoader.h"

namespace content {

using engine::GameObject;

namespace {

using namespace piece;

// Five racers, a few obstacles and the goal under a roof, so that the scene races a whole race
// without a map of the player's.
const MapLayout& DefaultMap() {
    static const MapLayout layout{
        "",
        "",
        0,
        DeadZoneRun{{0, -1}, 10, 0.4f},
        Join({
            StartLine(6),
            {
                Block({-2.6f, 2.6f}, {2.6f, 0.5f}),
                Block({2.6f, 2.6f}, {2.6f, 0.5f}),
                Gate(SquareColorType::Blue, {0, 2.6f}, {2.4f, 0.4f}),
                Portals({-4.2f, -0.6f}, {4.2f, -0.6f}),
                Block({0, -3.6f}, {3, 0.5f}),
                Box({-3.6f, -3.6f}),
                Box({3.6f, -3.6f}),
                // The goal under a wide roof, reached through a low door at either end.
                Block({0, -7.5f}, {6.4f, 0.4f}),
                Block({-3, -8}, {0.4f, 0.7f}),
                Block({3, -8}, {0.4f, 0.7f}),
                Box({-1.8f, -8.9f}),
                Box({1.8f, -8.9f}),
                Goal({0, -8.9f}, {2.6f, 1}),
            },
        }),
    };
    return layout;
}

}  // namespace

const Tovrik::Core::MapData& UserMapGameplayData() {
    static const Tovrik::Core::MapData data{"User Map", kUserMapGameplay, nullptr, 0,
                                            "UserMapGameplayData"};
    return data;
}

void BuildUserMapGameplay() {
    BuildRaceSceneFrame(UserMapGameplayData());
    GameObject* container = GameObject::Create("MapObjects");
    PlaceLayout(DefaultMap(), &container->transform());
    auto* loader = GameObject::Create("UserMapLoader")->AddComponent<Tovrik::Core::UserMapLoader>();
    loader->mapObjectsContainer = &container->transform();
    loader->catalog = &Catalogue();
}

}  // namespace content
