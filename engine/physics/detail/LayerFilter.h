// Internal to engine/physics: applies the layer collision matrix to Box2D's pairs.
#pragma once

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/detail/Box2DBridge.h"

namespace engine::detail {

class LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(const CollisionMatrix& matrix) : matrix_(matrix) {}
    // Reads the objects' layers as they are now, so a pair is judged by its current layers.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    const CollisionMatrix& matrix_;
};

}  // namespace engine::detail
