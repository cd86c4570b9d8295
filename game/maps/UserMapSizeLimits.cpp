/*
 * Measures a map and words the first limit it breaks, or returns an empty string when it keeps
 * them.
 */
#include "game/maps/UserMapSizeLimits.h"

#include <algorithm>

#include "engine/core/Format.h"

namespace Tovrik::MapEditor {
namespace {

// For example, "151 objects, but a map can have at most 150".
std::string Over(std::size_t count, std::size_t limit, const char* what) {
    return fmt::format("{} {}, but a map can have at most {}", count, what, limit);
}

}  // namespace

UserMapSize SizeOf(const UserMapData& map) {
    const auto squares = std::count_if(map.objects.begin(), map.objects.end(),
                                       [](const UserMapObjectData& o) { return IsSquare(o.id); });
    return {.objects = map.objects.size(), .squares = static_cast<std::size_t>(squares)};
}

std::string OverTheLimits(UserMapSize size) {
    // Squares count as objects too, so 100 squares leave room for 50 others. A map over both
    // limits is reported for its objects only.
    if (size.objects > MAX_USER_MAP_OBJECTS)
        return Over(size.objects, MAX_USER_MAP_OBJECTS, "objects");
    if (size.squares > MAX_USER_MAP_SQUARES)
        return Over(size.squares, MAX_USER_MAP_SQUARES, "squares");
    return {};
}

std::string OverTheTextLimit(std::size_t bytes) {
    return bytes > MAX_USER_MAP_TEXT_BYTES ? Over(bytes, MAX_USER_MAP_TEXT_BYTES, "bytes of text")
                                           : std::string();
}

}  // namespace Tovrik::MapEditor
