// Which pairs of layers make contacts: every pair does until the scene says otherwise.
#pragma once

#include <array>

#include "engine/physics/Layers.h"

namespace engine {

class CollisionMatrix {
public:
    CollisionMatrix() { Reset(); }

    void Reset() { rows_.fill(Layers::kAll); }
    bool Collide(int a, int b) const { return (Row(a) & Layers::Bit(Index(b))) != 0; }
    void Set(int a, int b, bool collide) {
        a = Index(a);
        b = Index(b);
        if (collide) {
            rows_[a] |= Layers::Bit(b);
            rows_[b] |= Layers::Bit(a);
        } else {
            rows_[a] &= ~Layers::Bit(b);
            rows_[b] &= ~Layers::Bit(a);
        }
    }

private:
    // An object's layer is an unchecked int: out-of-range values count as Default.
    static int Index(int layer) { return Layers::Bit(layer) ? layer : Layers::kDefault; }
    LayerMask Row(int layer) const { return rows_[Index(layer)]; }

    std::array<LayerMask, Layers::kCount> rows_;
};

}  // namespace engine
