#include "game/maps/UserMapData.h"

#include <string>
#include <string_view>

#include "engine/core/PlainJsonReader.h"
#include "game/maps/MapJson.h"
#include "game/maps/UserMapReader.h"

namespace Tovrik::MapEditor {
namespace {

constexpr int INDENT = 4;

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

}  // namespace

std::string UserMapData::ToJson(bool pretty) const {
    MapJson list = MapJson::array();
    for (const UserMapObjectData& o : objects) list.push_back(ObjectJson(o));
    const MapJson json = {{"mapName", mapName}, {"objects", std::move(list)}};
    return json.dump(pretty ? INDENT : -1, ' ', false, MapJson::error_handler_t::replace);
}

// Most texts are read by the quick reader; whatever it does not take in goes through the
// library's reader, which reads the rest alike and words the errors.
UserMapParseResult UserMapData::FromJson(std::string_view text) {
    UserMapReader quick;
    if (engine::ReadPlainJson(text, quick)) return std::move(quick).Result();
    UserMapReader full;
    MapJson::sax_parse(text, &full);
    return std::move(full).Result();
}

}  // namespace Tovrik::MapEditor
