#include "content/maps/Map01.h"

#include "content/race/RaceScene.h"
#include "content/race/RaceTemplates.h"
#include "engine/scene/GameObject.h"
#include "game/race/CyclicMovingPlatform.h"

namespace content {

using engine::GameObject;
using Tovrik::Core::SquareColorType;

const Tovrik::Core::MapData& Map01Data() {
    static const Tovrik::Core::MapData data{"Proving Ground", kMap01, nullptr, 8};
    return data;
}

void BuildMap01() {
    BuildRaceSceneFrame(Map01Data());
    const RaceTemplates& t = RaceTemplates::Get();

    // The racers line up under the top wall.
    const SquareColorType racers[] = {SquareColorType::Red, SquareColorType::Green,
                                      SquareColorType::Blue, SquareColorType::Yellow,
                                      SquareColorType::Pink};
    float x = -4;
    for (SquareColorType color : racers) {
        Place(t.Square(color), {x, 6.2f});
        x += 2;
    }

    Place(t.gun, {-3, 3.2f});
    Place(t.knife, {3, 3.2f});
    Place(t.speedPad, {0, 1.5f});
    Place(t.cloneBooster, {-3.5f, 0.6f});

    GameObject* portals = Place(t.teleporter, {0, 0});
    portals->transform().Find("PortalA")->SetPosition({3.8f, 1.0f, 0});
    portals->transform().Find("PortalB")->SetPosition({-3.8f, -2.6f, 0});

    Place(t.Breakable(SquareColorType::Red), {-1.5f, 4.4f}, 0, {1.6f, 0.4f});
    Place(t.Breakable(SquareColorType::Blue), {1.5f, 4.4f}, 0, {1.6f, 0.4f});
    Place(t.Breakable(SquareColorType::Green), {-2.2f, -3}, 0, {0.4f, 1.6f});
    Place(t.Breakable(SquareColorType::Yellow), {2.2f, -3}, 0, {0.4f, 1.6f});
    Place(t.Breakable(SquareColorType::Pink), {0, -2}, 0, {1.6f, 0.4f});
    Place(t.intactBox, {1.8f, 0.2f});
    Place(t.intactBox, {-1.2f, -1.2f});
    Place(t.obstacle, {-3.6f, -4.5f}, 0, {2, 0.5f});
    Place(t.obstacle, {3.6f, -4.5f}, 0, {2, 0.5f});
    Place(t.obstacle, {0, -4.5f}, 0, {2.6f, 0.5f});
    Place(t.electricField, {3.4f, -2.4f}, 90, {1.4f, 0.35f});

    GameObject* platform = Place(t.movingPlatform, {0, -6.3f}, 0, {2.2f, 0.35f});
    auto* shuttle = platform->GetComponent<CyclicMovingPlatform>();
    shuttle->pointA = {-3.2f, -6.3f};
    shuttle->pointB = {3.2f, -6.3f};

    Place(t.goalArea, {0, -8.7f}, 0, {3, 1.2f});
    // The wall herds the squares down towards the goal.
    Place(t.deadZone, {0, 12}, 0, {14, 1.2f});
}

}  // namespace content
