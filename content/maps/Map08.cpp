// Storm Front: the wall sweeps in from the left; the squares race rightwards past pillars and a
// rising and falling platform to the goal in its alcove on the right wall.
#include "content/maps/MapLayouts.h"

namespace content {

using namespace piece;

const MapLayout& Map08Layout() {
    static const MapLayout layout{
        "Storm Front",
        "Map08",
        6,
        DeadZoneRun{{1, 0}, 5, 0.3f},
        {
            Racer(SquareColorType::Red, {-4.4f, 5.6f}),
            Racer(SquareColorType::Green, {-4.4f, 2.6f}),
            Racer(SquareColorType::Blue, {-4.4f, -0.4f}),
            Racer(SquareColorType::Yellow, {-4.4f, -3.4f}),
            Racer(SquareColorType::Pink, {-4.4f, -6.4f}),
            Block({-2.4f, 4.2f}, {0.4f, 2.4f}),
            Block({-2.4f, -5}, {0.4f, 2.4f}),
            SpeedPad({-2.4f, -0.4f}),
            Box({-0.6f, 2.4f}),
            Box({-0.6f, -3.2f}),
            Shuttle({0.8f, 5}, {0.8f, -6}, {0.4f, 2.2f}, 2.5f),
            Knife({-0.6f, -0.4f}),
            Portals({2.4f, 6.4f}, {-3.6f, -8.6f}),
            Block({2.6f, 1.8f}, {0.4f, 3}),
            Block({2.6f, -2.6f}, {0.4f, 3}),
            Field({2.6f, -0.4f}, {0.3f, 1.2f}),
            Block({4.2f, 1.6f}, {2.2f, 0.4f}),
            Block({4.2f, -2.4f}, {2.2f, 0.4f}),
            Box({3.5f, -0.4f}),
            Goal({4.8f, -0.4f}, {1, 2.4f}),
        },
    };
    return layout;
}

}  // namespace content
