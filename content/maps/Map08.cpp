// Storm Front: the wall sweeps in from the left; the squares race rightwards past pillars and a
// rising and falling platform to the goal in its shaft in the top right-hand corner.
#include "content/maps/MapLayouts.h"

namespace content {

using namespace piece;

const MapLayout& Map08Layout() {
    static const MapLayout layout{
        "Storm Front",
        "Map08",
        4,
        DeadZoneRun{{1, 0}, 5, 0.3f},
        {
            Racer(SquareColorType::Red, {-3.6f, 5.6f}),
            Racer(SquareColorType::Green, {-3.6f, 2.6f}),
            Racer(SquareColorType::Blue, {-3.6f, -0.4f}),
            Racer(SquareColorType::Yellow, {-3.6f, -3.4f}),
            Racer(SquareColorType::Pink, {-3.6f, -6.4f}),
            Block({-2, 4.2f}, {0.4f, 2.4f}),
            Block({-2, -5}, {0.4f, 2.4f}),
            SpeedPad({-2, -0.4f}),
            Box({-0.4f, 2.4f}),
            Box({-0.4f, -3.2f}),
            Shuttle({0.8f, 5}, {0.8f, -6}, {0.4f, 2.2f}, 2.5f),
            Knife({-0.4f, -0.4f}),
            Portals({-0.6f, 6.6f}, {-3.6f, -8.6f}),
            Box({2.4f, -5.6f}),
            // The goal sits at the top of a shaft in the right-hand corner that opens downwards,
            // half closed by a crate.
            Block({2.2f, 5.6f}, {0.4f, 4}),
            Box({3.3f, 4.2f}),
            Goal({3.3f, 6.9f}, {1.4f, 1}),
        },
    };
    return layout;
}

}  // namespace content
