// How large a user map may be and still race at frame rate. The editor stops a placement beyond
// these limits, and the saved-map list and the race's loader refuse a larger map, so that no map
// can freeze the game or swell the preference file that keeps its replay copy.
#pragma once

#include <cstddef>
#include <string>

#include "game/maps/UserMapData.h"

namespace Tovrik::MapEditor {

// From the frame cost of the worst case, every object of a map stacked on one point, so that
// every pair touches (`user_map_frame_bench`; the figures are in the README): 100 squares cost
// 3 ms a frame there, on 50 other objects 9.5 ms, on 100 other objects 24 ms.
inline constexpr std::size_t MAX_USER_MAP_SQUARES = 100;
inline constexpr std::size_t MAX_USER_MAP_OBJECTS = 150;
// Room for MAX_USER_MAP_OBJECTS records as the editor writes them, with the longest numbers, so a
// map the editor made is never refused for its text.
inline constexpr std::size_t MAX_USER_MAP_TEXT_BYTES = 128 * 1024;

struct UserMapSize {
    std::size_t objects = 0;
    std::size_t squares = 0;
};

UserMapSize SizeOf(const UserMapData& map);

// What is over a limit, ready to follow "too large to play: ", or empty when nothing is. The
// text is tested on its own, before it is read.
std::string OverTheLimits(UserMapSize size);
std::string OverTheTextLimit(std::size_t bytes);

}  // namespace Tovrik::MapEditor
