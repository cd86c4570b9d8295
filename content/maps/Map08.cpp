// Storm Front: the wall sweeps in from the left; the squares race rightwards past pillars and a
// rising and falling platform to the goal at the top of a narrow shaft in the right-hand corner.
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
            // The goal sits at the top of a long narrow shaft along the right-hand wall; its
            // mouth opens downwards, closed by a crate until a square breaks it.
            Block({3.8f, 1.8f}, {0.4f, 11.6f}),
            Box({4.65f, -4.6f}),
            Goal({4.65f, 6.9f}, {1.2f, 1}),
        },
    };
    return layout;
}

}  // namespace content
