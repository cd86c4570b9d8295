// Arbitrary bytes into the user-map reader, and as a map name into the writer (a typed name
// reaches it unchecked). Whatever is written must read back, and writing it again must change
// nothing: the written text is what the race's loader gets.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/editor/UserMapData.h"

using Tovrik::MapEditor::UserMapData;

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "user map round trip broken: %s\n", what);
    std::abort();
}

void RequireStableWrite(const UserMapData& map) {
    const std::string pretty = map.ToJson(true);
    for (const std::string& text : {pretty, map.ToJson(false)}) {
        const auto again = UserMapData::FromJson(text);
        Require(again.Ok(), "the written text does not parse");
        Require(again.map.objects.size() == map.objects.size(), "objects lost or gained");
        Require(again.map.ToJson(true) == pretty, "writing the read-back map changes the text");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RequireStableWrite({.mapName = std::string(bytes), .objects = {}});
    const auto parsed = UserMapData::FromJson(bytes);
    if (parsed.Ok()) RequireStableWrite(parsed.map);
    return 0;
}
