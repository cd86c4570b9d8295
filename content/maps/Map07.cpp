// Clone Lab: two clone boosters fill the board with copies, and an electric field tucked under the
// floor between its two doors thins them out again on their way to the goal.
#include "content/maps/MapLayouts.h"

namespace content {

using namespace piece;

const MapLayout& Map07Layout() {
    static const MapLayout layout{
        "Clone Lab",
        "Map07",
        6,
        DeadZoneRun{},
        Join({
            StartLine(6.2f),
            {
                // A comb of posts under the start line: every square has a slot of its own.
                Block({-2.7f, 3.6f}, {0.6f, 0.4f}),
                Block({-0.9f, 3.6f}, {0.6f, 0.4f}),
                Block({0.9f, 3.6f}, {0.6f, 0.4f}),
                Block({2.7f, 3.6f}, {0.6f, 0.4f}),
                CloneBooster({-2.6f, 1.2f}),
                CloneBooster({2.6f, 1.2f}),
                Block({0, -1.2f}, {3, 0.4f}),
                Knife({-3.4f, -2.6f}),
                Gun({3.4f, -2.6f}),
                // A floor with two narrow doors, its ends reaching into the walls, and the field
                // under the post between the doors.
                Block({-3.8f, -4.6f}, {3.6f, 0.4f}),
                Block({0, -4.6f}, {1.2f, 0.4f}),
                Field({0, -5}, {0.8f, 0.3f}),
                Block({3.8f, -4.6f}, {3.6f, 0.4f}),
            },
            // A wide roof: the copies crowd the goal's two narrow side doors.
            RoofedGoal(6.4f),
        }),
    };
    return layout;
}

}  // namespace content
