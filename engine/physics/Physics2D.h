// World queries, made outside physics steps. Only enabled colliders of active objects count;
// triggers count too.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Layers.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    // Away from the surface hit; against the direction of travel for a hit at distance 0.
    Vec2 normal;
    float distance = 0;
};

class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Every collider the ray meets, nearest first; a collider that contains the origin is a hit
    // at distance 0.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                                float distance = kInfinity,
                                                LayerMask layers = Layers::kAll);
    // The nearest collider that a box (centre, size, angle in degrees) meets when swept along
    // direction; a collider it already overlaps is a hit at distance 0. Against another box the
    // sweep stops within Box2D's contact skin (0.01) of the exact touching distance.
    static std::optional<RaycastHit2D> BoxCast(Vec2 center, Vec2 size, float angle, Vec2 direction,
                                               float distance, LayerMask layers = Layers::kAll);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                     LayerMask layers = Layers::kAll);
    // The collider under a point (a pointer click): of several, the one with the lowest z.
    static Collider2D* OverlapPoint(Vec2 point, LayerMask layers = Layers::kAll);
};

}  // namespace engine
