// Zigzag: chevrons of blocks that funnel the squares from side to centre and back, down to a goal
// in a roofed hut whose only ways in are the low doors at its sides.
#include "content/maps/MapLayouts.h"

namespace content {

using namespace piece;

const MapLayout& Map02Layout() {
    static const MapLayout layout{
        "Zigzag",
        "Map02",
        9,
        DeadZoneRun{{0, -1}, 12},
        Join({
            StartLine(6.4f),
            {
                Block({-2.7f, 3.6f}, {3.6f, 0.4f}, -15),
                Block({2.7f, 3.6f}, {3.6f, 0.4f}, 15),
                Block({0, 0.4f}, {4, 0.4f}),
                Block({-2.7f, -2.8f}, {3.6f, 0.4f}, -15),
                Block({2.7f, -2.8f}, {3.6f, 0.4f}, 15),
                Block({0, -6.6f}, {6.4f, 0.4f}),
                Block({-3, -7.5f}, {0.4f, 1.8f}),
                Block({3, -7.5f}, {0.4f, 1.8f}),
                SpeedPad({-3.6f, 0.4f}),
                SpeedPad({3.6f, 0.4f}),
                Knife({0, 2}),
                Gun({0, -1.4f}),
                Box({-3.6f, -5.2f}),
                Box({3.6f, -5.2f}),
                Goal({0, -9}, {2, 0.8f}),
            },
        }),
    };
    return layout;
}

}  // namespace content
