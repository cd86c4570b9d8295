/*
 * Raises a layout as scene objects. BuildMapScene sets up the race frame, then PlaceLayout poses
 * the pieces one by one through PlacePiece and adds the dead-zone wall last, if the layout has
 * one. TemplateOf chooses a piece's template, and PlacePiece then finishes the two kinds that need
 * a second point, portals and platforms.
 */
#include "content/maps/MapBuilder.h"

#include <cmath>

#include "content/race/RaceScene.h"
#include "content/race/RaceTemplates.h"
#include "engine/scene/GameObject.h"
#include "game/race/CyclicMovingPlatform.h"
#include "game/race/DeadZoneController.h"

namespace content {

using engine::GameObject;
using Kind = MapPiece::Kind;

namespace {

const engine::Template& TemplateOf(const MapPiece& p) {
    const RaceTemplates& t = RaceTemplates::Get();
    switch (p.kind) {
        case Kind::Square: return t.Square(p.color);
        case Kind::Gun: return t.gun;
        case Kind::Knife: return t.knife;
        case Kind::SpeedPad: return t.speedPad;
        case Kind::CloneBooster: return t.cloneBooster;
        case Kind::Portals: return t.teleporter;
        case Kind::ElectricField: return t.electricField;
        case Kind::Box: return t.intactBox;
        case Kind::Breakable: return t.Breakable(p.color);
        case Kind::Block: return t.obstacle;
        case Kind::Platform: return t.movingPlatform;
        case Kind::Goal: return t.goalArea;
    }
    // Each kind returns above, so this is reached only by a value outside the enum, which becomes
    // a plain block.
    return t.obstacle;
}

void PlacePiece(const MapPiece& p, engine::Transform* parent) {
    // Portals are posed one by one inside their pair, whose own scale stays 1.
    const bool pair = p.kind == Kind::Portals;
    GameObject* go = Place(TemplateOf(p), pair ? engine::Vec2{} : p.at, p.rotation,
                           pair ? engine::Vec2{1, 1} : p.size);
    if (parent) go->transform().SetParent(parent);
    if (pair) {
        go->transform().Find("PortalA")->SetPosition({p.at.x, p.at.y, 0});
        go->transform().Find("PortalB")->SetPosition({p.to.x, p.to.y, 0});
    } else if (p.kind == Kind::Platform) {
        auto* shuttle = go->GetComponent<CyclicMovingPlatform>();
        shuttle->pointA = p.at;
        shuttle->pointB = p.to;
        // Map01's shuttle passes no speed and so runs at the template's, while the first one in
        // Map05 sets 2.5.
        if (p.speed > 0) shuttle->speed = p.speed;
    }
}

}  // namespace

void PlaceLayout(const MapLayout& layout, engine::Transform* parent) {
    for (const MapPiece& p : layout.pieces) PlacePiece(p, parent);
    if (!layout.deadZone) return;
    // Wide enough to span any screen, turned so that its deadly back trails behind its front; it
    // places itself off screen when it wakes, after the scene is built.
    const engine::Vec2 d = layout.deadZone->direction;
    // The angle turns the downward direction onto d, so the template's front must face down when
    // unrotated: {0, -1} gives atan2(0, 1) = 0 degrees, {1, 0} gives 90 and {0, 1} gives 180.
    const float turn = std::atan2(d.x, -d.y) * engine::kRad2Deg;
    GameObject* wall = Place(RaceTemplates::Get().deadZone, {}, turn, {24, 1.2f});
    if (parent) wall->transform().SetParent(parent);
    auto* zone = wall->GetComponent<Tovrik::Map::DeadZoneController>();
    zone->moveDirection = layout.deadZone->direction;
    zone->startDelay = layout.deadZone->startDelay;
    zone->baseMoveSpeed = layout.deadZone->baseMoveSpeed;
}

void BuildMapScene(const MapLayout& layout, const Tovrik::Core::MapData& data) {
    BuildRaceSceneFrame(data);
    PlaceLayout(layout);
}

}  // namespace content
