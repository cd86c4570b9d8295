// Colour Locks: the goal's vault is roofed with five colour-matched gates; each square opens only
// its own, and once a gate is broken any square may slip through the hole.
#include "content/maps/MapLayouts.h"

namespace content {

using namespace piece;

const MapLayout& Map04Layout() {
    static const MapLayout layout{
        "Colour Locks",
        "Map04",
        4,
        DeadZoneRun{},
        Join({
            StartLine(6.2f),
            {
                Box({-3, 3.4f}),
                Box({0, 3.4f}),
                Box({3, 3.4f}),
                Gun({-1.5f, 1.2f}),
                SpeedPad({1.5f, 1.2f}),
                Block({-3, -0.8f}, {2, 0.4f}),
                Block({3, -0.8f}, {2, 0.4f}),
                Knife({0, -0.8f}),
                Block({0, -3.2f}, {1.6f, 0.4f}),
                // Five gates of one width on every screen; the blocks beyond them reach into the walls.
                Block({-5.3f, -5.6f}, {2.6f, 0.5f}),
                Gate(SquareColorType::Pink, {-3.2f, -5.6f}, {1.6f, 0.5f}),
                Gate(SquareColorType::Yellow, {-1.6f, -5.6f}, {1.6f, 0.5f}),
                Gate(SquareColorType::Blue, {0, -5.6f}, {1.6f, 0.5f}),
                Gate(SquareColorType::Green, {1.6f, -5.6f}, {1.6f, 0.5f}),
                Gate(SquareColorType::Red, {3.2f, -5.6f}, {1.6f, 0.5f}),
                Block({5.3f, -5.6f}, {2.6f, 0.5f}),
                Block({-2.6f, -7.6f}, {0.4f, 1.6f}),
                Block({2.6f, -7.6f}, {0.4f, 1.6f}),
                Goal({0, -8.9f}, {3, 1}),
            },
        }),
    };
    return layout;
}

}  // namespace content
