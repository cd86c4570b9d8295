// Warp Gates: the squares start at the bottom and the wall rises behind them; three pairs of
// portals throw them across the board towards the goal, walled in under the top wall but for
// the gaps at its upper corners.
#include "content/maps/MapLayouts.h"

namespace content {

using namespace piece;

const MapLayout& Map03Layout() {
    static const MapLayout layout{
        "Warp Gates",
        "Map03",
        4,
        DeadZoneRun{{0, 1}, 25},
        Join({
            StartLine(-8.6f),
            {
                Block({-3, -5.6f}, {3, 0.4f}),
                Block({3, -5.6f}, {3, 0.4f}),
                Portals({-3.7f, -4.2f}, {3.7f, 0.4f}),
                Portals({3.7f, -4.2f}, {-3.7f, 0.4f}),
                Portals({0, -3.2f}, {0, 3}),
                SpeedPad({-2.2f, -2}),
                SpeedPad({2.2f, -2}),
                Block({0, -1.2f}, {4, 0.4f}),
                Knife({0, 1.4f}),
                Block({-3.2f, 2.4f}, {2.2f, 0.4f}),
                Block({3.2f, 2.4f}, {2.2f, 0.4f}),
                Block({0, 4.6f}, {6.4f, 0.4f}),
                Block({-3, 5.3f}, {0.4f, 1.4f}),
                Block({3, 5.3f}, {0.4f, 1.4f}),
                Box({-1.8f, 6.9f}),
                Box({1.8f, 6.9f}),
                Goal({0, 7}, {2, 0.8f}),
            },
        }),
    };
    return layout;
}

}  // namespace content
