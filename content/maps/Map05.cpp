// Crusher Alley: two moving platforms sweep the board from wall to wall and a ram patrols the
// alley above the goal; a square caught between a platform and a wall or block is crushed.
#include "content/maps/MapLayouts.h"

namespace content {

using namespace piece;

const MapLayout& Map05Layout() {
    static const MapLayout layout{
        "Crusher Alley",
        "Map05",
        4,
        DeadZoneRun{},
        Join({
            StartLine(6.2f),
            {
                Shuttle({-3.9f, 3.4f}, {3.9f, 3.4f}, {2.4f, 0.4f}, 2.5f),
                SpeedPad({-3.6f, 1.6f}),
                SpeedPad({3.6f, 1.6f}),
                Block({0, 1.2f}, {1.2f, 1.2f}),
                Shuttle({3.9f, -1}, {-3.9f, -1}, {2.4f, 0.4f}, 2),
                Box({-2.2f, -2.6f}),
                Box({2.2f, -2.6f}),
                Knife({0, -2.6f}),
                // The alley: a door at either end of its roof, a ram sweeping it from wall to
                // wall, and the goal under a narrow door in its floor; the floor reaches into the
                // walls.
                Block({0, -4.2f}, {7.6f, 0.4f}),
                Shuttle({-4.9f, -5.5f}, {4.9f, -5.5f}, {0.4f, 2}, 3),
                Block({-2.55f, -6.8f}, {6.2f, 0.4f}),
                Block({3.75f, -6.8f}, {3.8f, 0.4f}),
                Goal({1.2f, -8.9f}, {1.6f, 1}),
            },
        }),
    };
    return layout;
}

}  // namespace content
