/*
 * Pins down the JSON form of a user map in both directions. Writing is checked against exact text,
 * and reading is checked by feeding text to FromJson and comparing the whole map with an expected
 * one. A read has two separate results: Ok() says whether the text could be used at all, and the
 * kind says what it held, so text can be Ok and still lack an object list.
 */
#include "game/maps/UserMapData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Tovrik::MapEditor::ColorBytes;
using Tovrik::MapEditor::PrefabType;
using Tovrik::MapEditor::UserMapData;
using Tovrik::MapEditor::UserMapObjectData;

namespace {

UserMapObjectData Object(PrefabType id, engine::Vec2 position, float rotation, engine::Vec2 scale,
                         ColorBytes color) {
    UserMapObjectData o;
    o.id = id;
    o.position = position;
    o.rotation = rotation;
    o.scale = scale;
    o.colorRGBA = color;
    return o;
}

// The second object leaves its colour at the default, which the writer still spells out as four
// 255s.
UserMapData KnownMap() {
    return {.mapName = "Ramp",
            .objects = {Object(PrefabType::SpeedPad, {1.5f, -2}, 90, {2, 0.5f}, {255, 0, 0, 128}),
                        Object(PrefabType::SquareRed, {0.1f, 0}, 0, {1, 1}, {})}};
}

TEST(UserMapData, WritesTheIndentedFormWithKeysInFieldOrder) {
    // Whole floats keep a ".0" while the id and colour bytes are plain integers, and 0.1f is
    // written as 0.1 rather than with the digits of its double value. Any change in indentation or
    // key order fails this comparison.
    EXPECT_EQ(KnownMap().ToJson(true), R"({
    "mapName": "Ramp",
    "objects": [
        {
            "id": 9,
            "position": {
                "x": 1.5,
                "y": -2.0
            },
            "rotation": 90.0,
            "scale": {
                "x": 2.0,
                "y": 0.5
            },
            "colorRGBA": {
                "r": 255,
                "g": 0,
                "b": 0,
                "a": 128
            }
        },
        {
            "id": 20,
            "position": {
                "x": 0.1,
                "y": 0.0
            },
            "rotation": 0.0,
            "scale": {
                "x": 1.0,
                "y": 1.0
            },
            "colorRGBA": {
                "r": 255,
                "g": 255,
                "b": 255,
                "a": 255
            }
        }
    ]
})");
}

TEST(UserMapData, AMapWithoutObjectsHasAnEmptyArray) {
    const UserMapData empty{.mapName = "Nothing", .objects = {}};
    EXPECT_EQ(empty.ToJson(true), "{\n    \"mapName\": \"Nothing\",\n    \"objects\": []\n}");
    const auto read = UserMapData::FromJson(empty.ToJson(true));
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.map, empty);
}

TEST(UserMapData, RoundTripKeepsEveryValueExactly) {
    UserMapData map = KnownMap();
    map.mapName = "Ünïcode \"quoted\" / back\\slash";
    // These values are the hard ones for a round trip: a kind without a name, a very small number,
    // the float just below 360, a negative scale and the byte values at both ends.
    map.objects.push_back(Object(static_cast<PrefabType>(17), {-1234.567f, 1e-7f}, 359.99997f,
                                 {-0.3f, 100}, {0, 1, 254, 0}));
    for (bool pretty : {true, false}) {
        const auto read = UserMapData::FromJson(map.ToJson(pretty));
        ASSERT_TRUE(read.Ok()) << read.error;
        EXPECT_EQ(read.map, map) << "pretty " << pretty;
    }
}

TEST(UserMapData, ANameThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    // The bytes ff and fe can't start a character and are replaced one by one, while e2 98 is the
    // cut-off start of a three-byte character and becomes a single replacement.
    const UserMapData map{.mapName = "Bad \xff\xfe name \xe2\x98", .objects = {}};
    const auto read = UserMapData::FromJson(map.ToJson(true));
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.map.mapName, "Bad \uFFFD\uFFFD name \uFFFD");
}

TEST(UserMapData, TextThatIsNotAMapObjectFails) {
    for (const char* text :
         {"", "Ramp", "{\"mapName\": ", "[]", "42", "\"map\"", "null",
          "{\"mapName\": \"a\"} trailing", R"({"objects": [{"rotation": 1e39}]})"}) {
        const auto read = UserMapData::FromJson(text);
        EXPECT_FALSE(read.Ok()) << text;
        // A failed read hands back a default map with nothing half-filled: the name "a" before the
        // trailing text does not come through. 1e39 is above the largest float, about 3.4e38, and
        // fails the whole text instead of falling back to a default.
        EXPECT_EQ(read.map, UserMapData{}) << text;
    }
}

TEST(UserMapData, SaysWhetherTheTextWasBrokenHeldNoRecordOrNoObjectList) {
    using Kind = Tovrik::MapEditor::UserMapTextKind;
    // An empty list counts as a map, but a missing, null or non-array list does not. The next test
    // shows that such text still reads as Ok, so a caller that needs a real map has to look at the
    // kind as well.
    const std::pair<const char*, Kind> cases[] = {
        {"{\"mapName\": ", Kind::NotJson},
        {"null", Kind::NoRecord},
        {"[]", Kind::NoRecord},
        {"42", Kind::NoRecord},
        {"{}", Kind::NoObjectList},
        {R"({"objects": null})", Kind::NoObjectList},
        {R"({"objects": {"id": 9}})", Kind::NoObjectList},
        {R"({"objects": []})", Kind::Map},
    };
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(UserMapData::FromJson(text).kind, kind) << text;
}

TEST(UserMapData, ReadsLenientlyKeepingDefaultsForWhatItCannotUse) {
    struct Case {
        const char* text;
        UserMapData expected;
    };
    const UserMapObjectData fresh;
    // Only usable parts are taken from its record: x is read and y stays 0, and -4 is raised to 0.
    // The fractional 1.5 and the text "x" leave their channels at 255, and the id 9.0, the quoted
    // rotation and the null scale leave their defaults.
    UserMapObjectData partial;
    partial.position = {2, 0};
    partial.colorRGBA = {255, 0, 255, 255};
    UserMapObjectData unknownKind;
    unknownKind.id = static_cast<PrefabType>(17);
    // An integer too large for an int is held at the nearest end of the range, as with
    // 18446744073709551615 here. 99999999999999999999 does not fit 64 bits either and leaves the
    // default kind instead.
    UserMapObjectData farKind;
    farKind.id = static_cast<PrefabType>(std::numeric_limits<int>::max());
    UserMapObjectData negativeKind;
    negativeKind.id = static_cast<PrefabType>(std::numeric_limits<int>::min());
    // The second position replaces the first as a whole, so x is 0 and not the 2 given earlier.
    // Likewise the later, unusable rotation "x" gives the default and does not fall back to 5.
    UserMapObjectData lastPosition;
    lastPosition.position = {0, 3};
    UserMapObjectData placedKind;
    placedKind.id = PrefabType::Obstacle;

    const Case cases[] = {
        {"{}", {}},
        {R"({"mapName": 5, "objects": {"id": 9}})", {}},
        {R"({"extra": [1, 2], "mapName": "A", "objects": null})", {.mapName = "A", .objects = {}}},
        {R"({"objects": [5, "x", {"id": 17, "sound": true}]})",
         {.mapName = "", .objects = {fresh, fresh, unknownKind}}},
        {R"({"objects": [{"id": 9.0, "rotation": "90", "scale": null, "position": {"x": 2},
             "colorRGBA": {"r": 300, "g": -4, "b": 1.5, "a": "x"}}]})",
         {.mapName = "", .objects = {partial}}},
        {R"({"objects": [{"id": 99999999999999999999}, {"id": 18446744073709551615},
             {"id": -99999999999}]})",
         {.mapName = "", .objects = {fresh, farKind, negativeKind}}},
        // A key given twice counts once, with its last value whole.
        {R"({"mapName": "A", "objects": [1], "mapName": "B", "objects": [{"position": {"x": 2},
             "position": {"y": 3}, "rotation": 5, "rotation": "x"}]})",
         {.mapName = "B", .objects = {lastPosition}}},
        // Escapes and a byte-order mark, alike.
        {"\xEF\xBB\xBF"
         R"({"m\u0061pName": "\u00c9", "objects": [{"id": 5}], "mapName": "\"B"})",
         {.mapName = "\"B", .objects = {placedKind}}},
    };
    for (const Case& c : cases) {
        const auto read = UserMapData::FromJson(c.text);
        ASSERT_TRUE(read.Ok()) << c.text << ": " << read.error;
        EXPECT_EQ(read.map, c.expected) << c.text;
    }
}

TEST(UserMapData, NonFiniteNumbersStayNonFiniteThroughAnotherWrite) {
    // Infinity comes back as NaN, so after one write the two can't be told apart. The finite y
    // beside it is kept.
    UserMapObjectData broken;
    broken.position = {std::numeric_limits<float>::infinity(), 2};
    broken.rotation = std::numeric_limits<float>::quiet_NaN();
    UserMapData map{.mapName = "", .objects = {broken}};

    // Played from a file, a parsed map is written again before the loader reads it.
    for (int write = 1; write <= 2; ++write) {
        const auto read = UserMapData::FromJson(map.ToJson(true));
        ASSERT_TRUE(read.Ok()) << read.error;
        // The second pass writes what the first one read, so NaN itself has to survive a write
        // too.
        map = read.map;
        const UserMapObjectData& o = read.map.objects.at(0);
        EXPECT_TRUE(std::isnan(o.position.x));
        EXPECT_EQ(o.position.y, 2);
        EXPECT_TRUE(std::isnan(o.rotation));
        EXPECT_EQ(o.scale, (engine::Vec2{1, 1}));
    }
}

}  // namespace
