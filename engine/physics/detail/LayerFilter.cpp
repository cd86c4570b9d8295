/*
 * Box2D asks this filter about a fixture pair, and the matrix answers for the layers of their game
 * objects.
 */
#include "engine/physics/detail/LayerFilter.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace engine::detail {

bool LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return matrix_.Collide(ColliderOf(a)->gameObject().layer(),
                           ColliderOf(b)->gameObject().layer());
}

}  // namespace engine::detail
