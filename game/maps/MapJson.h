// The JSON document type of map texts.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Tovrik::MapEditor {

// Keys keep their insertion order; numbers are floats, so a float field prints as "0.1" rather
// than the double nearest to it, and reads back bit for bit.
using MapJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                     std::int64_t, std::uint64_t, float>;

}  // namespace Tovrik::MapEditor
