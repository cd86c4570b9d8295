// The proving ground: one of every map object on a single screen.
#include "content/maps/MapLayouts.h"

namespace content {

using namespace piece;

const MapLayout& Map01Layout() {
    static const MapLayout layout{
        "Proving Ground",
        "Map01",
        8,
        DeadZoneRun{},
        {
            Racer(SquareColorType::Red, {-4, 6.2f}),
            Racer(SquareColorType::Green, {-2, 6.2f}),
            Racer(SquareColorType::Blue, {0, 6.2f}),
            Racer(SquareColorType::Yellow, {2, 6.2f}),
            Racer(SquareColorType::Pink, {4, 6.2f}),
            Gun({-3, 3.2f}),
            Knife({3, 3.2f}),
            SpeedPad({0, 1.5f}),
            CloneBooster({-3.5f, 0.6f}),
            Portals({3.8f, 1.0f}, {-3.8f, -2.6f}),
            Gate(SquareColorType::Red, {-1.5f, 4.4f}, {1.6f, 0.4f}),
            Gate(SquareColorType::Blue, {1.5f, 4.4f}, {1.6f, 0.4f}),
            Gate(SquareColorType::Green, {-2.2f, -3}, {0.4f, 1.6f}),
            Gate(SquareColorType::Yellow, {2.2f, -3}, {0.4f, 1.6f}),
            Gate(SquareColorType::Pink, {0, -2}, {1.6f, 0.4f}),
            Box({1.8f, 0.2f}),
            Box({-1.2f, -1.2f}),
            Block({-3.6f, -4.5f}, {2, 0.5f}),
            Block({3.6f, -4.5f}, {2, 0.5f}),
            Block({0, -4.5f}, {2.6f, 0.5f}),
            Field({3.4f, -2.4f}, {1.4f, 0.35f}, 90),
            Shuttle({-3.2f, -6.3f}, {3.2f, -6.3f}, {2.2f, 0.35f}),
            Goal({0, -8.7f}, {3, 1.2f}),
        },
    };
    return layout;
}

}  // namespace content
