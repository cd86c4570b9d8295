/*
 * Turns a user map into JSON text and back. Writing builds one ordered JSON value from the object
 * list and dumps it. Reading is lenient below the top level: a missing or mistyped field keeps its
 * default, while text that does not parse or is not an object gives an empty map with an error.
 * The small Read helpers share Member, which makes a lookup in a non-object count as a missing
 * key.
 */
#include "game/editor/UserMapData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace Tovrik::MapEditor {
namespace {

// Keys keep their insertion order; numbers are floats, so a float field prints as "0.1" rather
// than the double nearest to it, and reads back bit for bit.
using MapJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                     std::int64_t, std::uint64_t, float>;

constexpr int kIndent = 4;

MapJson VectorJson(engine::Vec2 v) {
    return {{"x", v.x}, {"y", v.y}};
}

MapJson ObjectJson(const UserMapObjectData& o) {
    const ColorBytes& c = o.colorRGBA;
    return {{"id", static_cast<int>(o.id)},
            {"position", VectorJson(o.position)},
            {"rotation", o.rotation},
            {"scale", VectorJson(o.scale)},
            {"colorRGBA", {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}}};
}

// The pointer refers into the given object and is good only while that object lives unchanged.
const MapJson* Member(const MapJson& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Out-of-range integers are clamped, not refused: for a byte, 300 gives 255 and -5 gives 0. A
// number written as 2.0 is a float and yields nothing. The unsigned branch checks only the upper
// bound, so low must not be above zero nor high below it.
std::optional<long long> WholeNumber(const MapJson& object, const char* key, long long low,
                                     long long high) {
    const MapJson* value = Member(object, key);
    if (!value || !value->is_number_integer()) return std::nullopt;
    // The parser stores every non-negative integer as unsigned, up to 2^64 - 1.
    if (value->is_number_unsigned()) {
        // Compared as unsigned before the cast; a value of 2^63 or more would otherwise turn
        // negative and clamp to the low end.
        return static_cast<long long>(
            std::min(value->get<std::uint64_t>(), static_cast<std::uint64_t>(high)));
    }
    return std::clamp<long long>(value->get<std::int64_t>(), low, high);
}

void ReadByte(const MapJson& object, const char* key, std::uint8_t& field) {
    if (auto n = WholeNumber(object, key, 0, 255)) field = static_cast<std::uint8_t>(*n);
}

void ReadFloat(const MapJson& object, const char* key, float& field) {
    const MapJson* value = Member(object, key);
    if (!value) return;
    if (value->is_number()) {
        field = value->get<float>();
    } else if (value->is_null()) {
        // JSON has no NaN and the library writes one as null, so null is read back as NaN.
        field = std::numeric_limits<float>::quiet_NaN();
    }
}

void ReadVector(const MapJson& object, const char* key, engine::Vec2& field) {
    if (const MapJson* value = Member(object, key)) {
        ReadFloat(*value, "x", field.x);
        ReadFloat(*value, "y", field.y);
    }
}

// An element that is not an object yields an all-default entry, so the list keeps its length and
// order.
UserMapObjectData ReadObject(const MapJson& json) {
    UserMapObjectData o;
    if (auto id = WholeNumber(json, "id", std::numeric_limits<int>::min(),
                              std::numeric_limits<int>::max())) {
        o.id = static_cast<PrefabType>(*id);
    }
    ReadVector(json, "position", o.position);
    ReadFloat(json, "rotation", o.rotation);
    ReadVector(json, "scale", o.scale);
    if (const MapJson* color = Member(json, "colorRGBA")) {
        ReadByte(*color, "r", o.colorRGBA.r);
        ReadByte(*color, "g", o.colorRGBA.g);
        ReadByte(*color, "b", o.colorRGBA.b);
        ReadByte(*color, "a", o.colorRGBA.a);
    }
    return o;
}

}  // namespace

std::string UserMapData::ToJson(bool pretty) const {
    MapJson list = MapJson::array();
    for (const UserMapObjectData& o : objects) list.push_back(ObjectJson(o));
    const MapJson json = {{"mapName", mapName}, {"objects", std::move(list)}};
    // An indent of -1 puts everything on one line. The replace handler swaps invalid UTF-8 in the
    // map name for the replacement character, where the default handler would throw.
    return json.dump(pretty ? kIndent : -1, ' ', false, MapJson::error_handler_t::replace);
}

UserMapParseResult UserMapData::FromJson(std::string_view text) {
    MapJson json;
    try {
        json = MapJson::parse(text);
    } catch (const MapJson::exception& e) {  // a syntax error, or a number beyond float range
        return {.map = {}, .error = e.what(), .kind = UserMapTextKind::NotJson};
    }
    if (!json.is_object())
        return {.map = {},
                .error = "the map text is not a JSON object",
                .kind = UserMapTextKind::NoRecord};

    UserMapParseResult result;
    if (const MapJson* name = Member(json, "mapName"); name && name->is_string()) {
        result.map.mapName = name->get<std::string>();
    }
    if (const MapJson* list = Member(json, "objects"); list && list->is_array()) {
        result.map.objects.reserve(list->size());
        for (const MapJson& element : *list) result.map.objects.push_back(ReadObject(element));
    } else {
        // The map name read above is kept, and no error text is set; only the kind tells this case
        // from an empty list.
        result.kind = UserMapTextKind::NoObjectList;
    }
    return result;
}

}  // namespace Tovrik::MapEditor
