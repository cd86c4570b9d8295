// Armoury: two guns and two knives among crates; blocks are cover that stops a shot, so the
// fight moves from crate to crate on the way to the goal.
#include "content/maps/MapLayouts.h"

namespace content {

using namespace piece;

const MapLayout& Map06Layout() {
    static const MapLayout layout{
        "Armoury",
        "Map06",
        5,
        DeadZoneRun{},
        Join({
            StartLine(6.2f),
            {
                Block({-2.4f, 4}, {0.5f, 1.6f}),
                Block({2.4f, 4}, {0.5f, 1.6f}),
                Gun({-3.6f, 2.2f}),
                Gun({3.6f, 2.2f}),
                Box({-1, 1.4f}),
                Box({1, 1.4f}),
                Block({0, 0}, {2.4f, 0.4f}),
                Knife({-3.6f, -1.6f}),
                Knife({3.6f, -1.6f}),
                Box({0, -2.4f}),
                Block({-2, -4.2f}, {0.5f, 1.6f}),
                Block({2, -4.2f}, {0.5f, 1.6f}),
                Box({-3.6f, -5.4f}),
                Box({3.6f, -5.4f}),
            },
            RoofedGoal(4.4f),
        }),
    };
    return layout;
}

}  // namespace content
