// A whole user map, and its JSON text: the one form it takes in map files and in the hand-off
// to the race.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/maps/UserMapObjectData.h"

namespace Tovrik::MapEditor {

struct UserMapParseResult;

struct UserMapData {
    std::string mapName;
    // In placement order.
    std::vector<UserMapObjectData> objects;

    // Keys in field order; floats in their shortest form. Bytes of the name that are not UTF-8
    // are written as U+FFFD.
    std::string ToJson(bool pretty) const;

    // Fails on text that is not JSON, holds a number beyond float range, or whose top level is
    // not an object. Beyond that it reads what it can, as the writer would have written it:
    // - missing keys, and values of another type, leave the field's default; a key given twice
    //   counts once, with its last value whole;
    // - unknown keys are ignored; an element of "objects" that is not an object reads as a fresh
    //   object (kind 0), so the loader reports it;
    // - integer fields take whole JSON integers only, clamped to the field's range (bytes to
    //   0..255, the kind to int);
    // - null in a float field, which is what the writer makes of a non-finite number, reads as
    //   not-a-number, so the loader refuses the object rather than placing it at a default.
    static UserMapParseResult FromJson(std::string_view json);

    bool operator==(const UserMapData&) const = default;
};

// What a map text held, for a reader that tells a broken text from one that is no map.
enum class UserMapTextKind {
    NotJson,       // a syntax error or a number beyond float range
    NoRecord,      // JSON whose top level is not an object: "null", "[]", "42"
    NoObjectList,  // a record whose "objects" is missing or not a list; read as no objects
    Map,
};

struct UserMapParseResult {
    UserMapData map;
    std::string error;  // empty on success, else ready for the caller's log line
    UserMapTextKind kind = UserMapTextKind::Map;

    bool Ok() const { return error.empty(); }
    // The one rule by which the editor and the race take a text as a map to play: a record with
    // an object list. Anything else is handed nowhere.
    bool HoldsMap() const { return kind == UserMapTextKind::Map; }
};

}  // namespace Tovrik::MapEditor
