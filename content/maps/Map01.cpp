// The proving ground: every kind of map object on a single screen.
#include "content/maps/MapLayouts.h"

namespace content {

using namespace piece;

const MapLayout& Map01Layout() {
    static const MapLayout layout{
        "Proving Ground",
        "Map01",
        4,
        DeadZoneRun{},
        Join({
            StartLine(6.2f),
            {
                Gate(SquareColorType::Red, {-3, 4.4f}, {1.6f, 0.4f}),
                Gate(SquareColorType::Green, {-1.2f, 3.4f}, {0.4f, 1.4f}),
                Gate(SquareColorType::Blue, {0, 4.4f}, {1.6f, 0.4f}),
                Gate(SquareColorType::Yellow, {1.2f, 3.4f}, {0.4f, 1.4f}),
                Gate(SquareColorType::Pink, {3, 4.4f}, {1.6f, 0.4f}),
                Knife({0, 2.4f}),
                SpeedPad({-3.4f, 2.2f}),
                SpeedPad({3.4f, 2.2f}),
                Gun({0, -2.4f}),
                CloneBooster({0, -0.4f}),
                Portals({3.7f, 0.4f}, {-3.7f, -2.8f}),
                Field({3.6f, -4.95f}, {1.2f, 0.3f}),
                Block({-3.6f, -4.5f}, {1.4f, 0.5f}),
                Block({3.6f, -4.5f}, {1.4f, 0.5f}),
                Block({0, -4.5f}, {1.4f, 0.5f}),
                Shuttle({-3.2f, -6.3f}, {3.2f, -6.3f}, {2.2f, 0.35f}),
            },
            RoofedGoal(4.4f),
        }),
    };
    return layout;
}

}  // namespace content
