// Arbitrary bytes into the user-map reader, and as a map name into the writer (a typed name
// reaches it unchecked). Whatever is written must read back, and writing it again must change
// nothing: the written text is what the race's loader gets. Every parsed record then goes
// through the loader's bounds, which must leave nothing unplaceable or off the race's board.
// Whatever the quick reader takes in, the library's reader must read alike.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "game/core/RaceBoard.h"
#include "game/maps/UserMapObjectLimits.h"
#include "game/maps/MapJson.h"
#include "game/maps/UserMapData.h"
#include "game/maps/UserMapReader.h"

using Tovrik::Core::UserMapObjectCheck;
using Tovrik::MapEditor::UserMapData;
using Tovrik::MapEditor::UserMapObjectData;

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

// The quick reader must read whatever it takes in as the library's reader does.
void RequireSameAsLibraryReader(std::string_view bytes,
                                const Tovrik::MapEditor::UserMapParseResult& parsed) {
    Tovrik::MapEditor::UserMapReader full;
    Tovrik::MapEditor::MapJson::sax_parse(bytes, &full);
    const auto expected = std::move(full).Result();
    Require(parsed.kind == expected.kind && parsed.error == expected.error &&
                parsed.map.ToJson(false) == expected.map.ToJson(false),
            "the quick reader reads otherwise than the library's reader");
}

bool Within(float value, float low, float high) {
    return value >= low && value <= high;
}

void RequirePlaceable(const UserMapObjectData& record) {
    const UserMapObjectCheck check = Tovrik::Core::CheckUserMapObject(record);
    using Verdict = UserMapObjectCheck::Verdict;
    if (check.verdict == Verdict::Rejected || check.verdict == Verdict::OffBoard) return;
    const UserMapObjectData& placed = check.object;
    Require(Tovrik::Core::RaceBoard::Contains(placed.position),
            "a placed position is off the board");
    for (float scale : {placed.scale.x, placed.scale.y})
        Require(Within(std::fabs(scale), Tovrik::Core::MIN_USER_MAP_SCALE,
                       Tovrik::Core::MAX_USER_MAP_SCALE),
                "a placed scale is out of bounds");
    Require(std::isfinite(placed.rotation), "a placed rotation is not finite");
    Require((check.verdict == UserMapObjectCheck::Verdict::Clamped) == (placed != record),
            "the verdict does not match the change");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RequireStableWrite({.mapName = std::string(bytes), .objects = {}});
    const auto parsed = UserMapData::FromJson(bytes);
    RequireSameAsLibraryReader(bytes, parsed);
    if (!parsed.Ok()) return 0;
    RequireStableWrite(parsed.map);
    for (const UserMapObjectData& record : parsed.map.objects) RequirePlaceable(record);
    return 0;
}
