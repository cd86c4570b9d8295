// A built-in map written as data: its descriptor, its dead-zone wall and the objects on its board.
// One builder raises the race scene from it and one painter draws its thumbnail from it, so the
// picture in the map list is always the map that plays.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/SquareColorType.h"

namespace content {

struct MapPiece {
    enum class Kind {
        Square,
        Gun,
        Knife,
        SpeedPad,
        CloneBooster,
        Portals,
        ElectricField,
        Box,
        Breakable,
        Block,
        Platform,
        Goal,
    };
    Kind kind = Kind::Block;
    engine::Vec2 at;  // the centre; portal A; a platform's start point
    engine::Vec2 size{1, 1};
    float rotation = 0;  // degrees
    Tovrik::Core::SquareColorType color = Tovrik::Core::SquareColorType::None;
    engine::Vec2 to;  // portal B; a platform's far point
    float speed = 0;  // a platform's speed; 0 keeps the template's
};

// The wall waits off screen against its direction of travel and sweeps the whole board: a wall
// that stopped would leave the squares it pushed standing still against it.
struct DeadZoneRun {
    engine::Vec2 direction{0, -1};
    float startDelay = 5;
    float baseMoveSpeed = 0.5f;
};

struct MapLayout {
    std::string displayName;
    std::string scene;
    float countdownOverride = 0;  // the last square's countdown; 0 keeps the default
    std::optional<DeadZoneRun> deadZone;
    std::vector<MapPiece> pieces;
};

// Shorthands that read like a map's legend.
namespace piece {
using Tovrik::Core::SquareColorType;
using Kind = MapPiece::Kind;
inline MapPiece Make(Kind kind, engine::Vec2 at, engine::Vec2 size = {1, 1}, float rotation = 0,
                     SquareColorType color = SquareColorType::None, engine::Vec2 to = {},
                     float speed = 0) {
    MapPiece p;
    p.kind = kind;
    p.at = at;
    p.size = size;
    p.rotation = rotation;
    p.color = color;
    p.to = to;
    p.speed = speed;
    return p;
}
inline MapPiece Racer(SquareColorType color, engine::Vec2 at) {
    return Make(Kind::Square, at, {1, 1}, 0, color);
}
// The five racers side by side at height y, Red on the left, Pink on the right.
inline std::vector<MapPiece> StartLine(float y) {
    return {Racer(SquareColorType::Red, {-3.6f, y}), Racer(SquareColorType::Green, {-1.8f, y}),
            Racer(SquareColorType::Blue, {0, y}), Racer(SquareColorType::Yellow, {1.8f, y}),
            Racer(SquareColorType::Pink, {3.6f, y})};
}
inline MapPiece Goal(engine::Vec2 at, engine::Vec2 size) { return Make(Kind::Goal, at, size); }
// The goal on the bottom wall under a roof of the given width, a crate on either side of it.
inline std::vector<MapPiece> RoofedGoal(float roofWidth) {
    return {Make(Kind::Block, {0, -7.5f}, {roofWidth, 0.4f}), Make(Kind::Box, {-1.8f, -8.9f}),
            Make(Kind::Box, {1.8f, -8.9f}), Goal({0, -8.9f}, {2.6f, 1})};
}
// One list of pieces from several runs, in order.
inline std::vector<MapPiece> Join(std::initializer_list<std::vector<MapPiece>> runs) {
    std::vector<MapPiece> pieces;
    for (const std::vector<MapPiece>& run : runs) pieces.insert(pieces.end(), run.begin(), run.end());
    return pieces;
}
inline MapPiece Gun(engine::Vec2 at) { return Make(Kind::Gun, at); }
inline MapPiece Knife(engine::Vec2 at) { return Make(Kind::Knife, at); }
inline MapPiece SpeedPad(engine::Vec2 at) { return Make(Kind::SpeedPad, at); }
inline MapPiece CloneBooster(engine::Vec2 at) { return Make(Kind::CloneBooster, at); }
inline MapPiece Portals(engine::Vec2 a, engine::Vec2 b) {
    return Make(Kind::Portals, a, {1, 1}, 0, SquareColorType::None, b);
}
inline MapPiece Field(engine::Vec2 at, engine::Vec2 size, float rotation = 0) {
    return Make(Kind::ElectricField, at, size, rotation);
}
inline MapPiece Box(engine::Vec2 at, engine::Vec2 size = {1, 1}) {
    return Make(Kind::Box, at, size);
}
inline MapPiece Gate(SquareColorType color, engine::Vec2 at, engine::Vec2 size) {
    return Make(Kind::Breakable, at, size, 0, color);
}
inline MapPiece Block(engine::Vec2 at, engine::Vec2 size, float rotation = 0) {
    return Make(Kind::Block, at, size, rotation);
}
inline MapPiece Shuttle(engine::Vec2 from, engine::Vec2 to, engine::Vec2 size, float speed = 0) {
    return Make(Kind::Platform, from, size, 0, SquareColorType::None, to, speed);
}
}  // namespace piece

}  // namespace content
