// Clone Lab: two clone boosters fill the board with copies, and electric fields tucked under the
// shelves thin them out again.
#include "content/maps/MapLayouts.h"

namespace content {

using namespace piece;

const MapLayout& Map07Layout() {
    static const MapLayout layout{
        "Clone Lab",
        "Map07",
        6,
        DeadZoneRun{},
        {
            Racer(SquareColorType::Red, {-4, 6.2f}),
            Racer(SquareColorType::Green, {-2, 6.2f}),
            Racer(SquareColorType::Blue, {0, 6.2f}),
            Racer(SquareColorType::Yellow, {2, 6.2f}),
            Racer(SquareColorType::Pink, {4, 6.2f}),
            Block({-3, 3.6f}, {2.6f, 0.4f}),
            Block({3, 3.6f}, {2.6f, 0.4f}),
            Field({-3, 3.2f}, {2, 0.3f}),
            Field({3, 3.2f}, {2, 0.3f}),
            CloneBooster({-2.6f, 1.2f}),
            CloneBooster({2.6f, 1.2f}),
            SpeedPad({0, 1.2f}),
            Block({0, -1.2f}, {3, 0.4f}),
            Field({0, -1.6f}, {2.4f, 0.3f}),
            Knife({-4.2f, -2.6f}),
            Gun({4.2f, -2.6f}),
            Block({-3, -4.6f}, {2, 0.4f}),
            Block({3, -4.6f}, {2, 0.4f}),
            Block({0, -7.5f}, {4.4f, 0.4f}),
            Box({-1.8f, -8.9f}),
            Box({1.8f, -8.9f}),
            Goal({0, -8.9f}, {2.6f, 1}),
        },
    };
    return layout;
}

}  // namespace content
