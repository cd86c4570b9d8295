// The proving ground: every kind of map object on a single screen. A shelf splits the board, and
// the goal waits in a vault behind one narrow door, so the weapons and boosts get their turn first.
#include "content/maps/MapLayouts.h"

namespace content {

using namespace piece;

const MapLayout& Map01Layout() {
    static const MapLayout layout{
        "Proving Ground",
        "Map01",
        4,
        DeadZoneRun{{0, -1}, 12, 0.4f},
        Join({
            StartLine(6.2f),
            {
                Gate(SquareColorType::Red, {-3, 4.4f}, {1.6f, 0.4f}),
                Gate(SquareColorType::Green, {-1.2f, 3.4f}, {0.4f, 1.4f}),
                Gate(SquareColorType::Blue, {0, 4.4f}, {1.6f, 0.4f}),
                Gate(SquareColorType::Yellow, {1.2f, 3.4f}, {0.4f, 1.4f}),
                Gate(SquareColorType::Pink, {3, 4.4f}, {1.6f, 0.4f}),
                SpeedPad({-3.4f, 2.2f}),
                SpeedPad({3.4f, 2.2f}),
                // A shelf across the board: the lower half is reached through its middle gap.
                Block({-3.2f, -0.6f}, {4.6f, 0.4f}),
                Block({3.2f, -0.6f}, {4.6f, 0.4f}),
                Portals({-4.4f, 0.8f}, {4.4f, 0.8f}),
                Knife({3.4f, -2.4f}),
                CloneBooster({0, -2.4f}),
                Gun({-3.4f, -2.4f}),
                Field({3.6f, -4.95f}, {1, 0.3f}),
                Block({-3.6f, -4.5f}, {1.4f, 0.5f}),
                Block({3.6f, -4.5f}, {1.4f, 0.5f}),
                Block({0, -4.5f}, {1.4f, 0.5f}),
                Shuttle({-3.2f, -6.3f}, {3.2f, -6.3f}, {2.2f, 0.35f}),
                // The goal's vault: one narrow door in its roof.
                Block({-1.8f, -7.3f}, {2.4f, 0.4f}),
                Block({1.8f, -7.3f}, {2.4f, 0.4f}),
                Block({-2.9f, -8.5f}, {0.4f, 2}),
                Block({2.9f, -8.5f}, {0.4f, 2}),
                Box({-2.1f, -8.9f}),
                Box({2.1f, -8.9f}),
                Goal({0, -8.9f}, {2.6f, 1}),
            },
        }),
    };
    return layout;
}

}  // namespace content
