// Crusher Alley: three moving platforms sweep across the board at different heights and paces;
// a square caught between a platform and a block is crushed.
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
                Shuttle({-3, 3.4f}, {3, 3.4f}, {2.4f, 0.4f}, 2.5f),
                SpeedPad({-3.6f, 1.6f}),
                SpeedPad({3.6f, 1.6f}),
                Block({0, 1.2f}, {1.2f, 1.2f}),
                Shuttle({3, -1}, {-3, -1}, {2.4f, 0.4f}, 2),
                Box({-3.6f, -2.8f}),
                Box({3.6f, -2.8f}),
                Knife({0, -2.8f}),
                Shuttle({-2.8f, -5}, {2.8f, -5}, {2, 0.4f}, 3),
                Block({0, -7.5f}, {4.4f, 0.4f}),
                Box({-2.6f, -8.9f}),
                Box({2.6f, -8.9f}),
                Goal({0, -8.9f}, {2.6f, 1}),
            },
        }),
    };
    return layout;
}

}  // namespace content
