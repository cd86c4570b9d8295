// The reading of a user map's text: the events of one pass over the JSON (the library's SAX
// interface) build the map, with no document in between.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/maps/MapJson.h"
#include "game/maps/UserMapData.h"

namespace Tovrik::MapEditor {

// Builds the map from the reading events. Beyond the syntax it reads what it can: the last of
// repeated keys wins whole (a repeated object replaces the earlier one, it does not merge), and
// every value that cannot be used leaves its field's default.
class UserMapReader {
public:
    using Json = MapJson;

    // Null keeps a kind of its own because Float turns it into not-a-number; the other fields
    // treat it like any value of the wrong type.
    bool null() { return Scalar(Value{.kind = Value::Kind::Null}); }
    // The value is dropped but the event still goes to Fill, so a boolean under a repeated key
    // resets the field instead of leaving the earlier value standing.
    bool boolean(bool) { return Scalar(Value{.kind = Value::Kind::Other}); }
    bool number_integer(Json::number_integer_t n) {
        return Scalar(Value{.kind = Value::Kind::Integer, .integer = n});
    }
    bool number_unsigned(Json::number_unsigned_t n) {
        return Scalar(Value{.kind = Value::Kind::Unsigned, .natural = n});
    }
    bool number_float(Json::number_float_t n, const Json::string_t&) {
        return Scalar(Value{.kind = Value::Kind::Float, .real = n});
    }
    // Only a pointer is passed on: Fill copies the text before this returns, so nothing holds on
    // to the parser's string after the event.
    bool string(Json::string_t& text) {
        return Scalar(Value{.kind = Value::Kind::String, .text = &text});
    }
    bool binary(Json::binary_t&) { return Scalar(Value{.kind = Value::Kind::Other}); }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // Remembers the slot for the value that follows. A stale slot does no harm after a nested
    // container closes, since the next member brings its own key first.
    bool key(Json::string_t& name) {
        _slot = SlotOfKey(_frames.back().kind, name);
        return true;
    }
    // Returning false stops the parse. The error is kept for Result, which is where FromJson looks
    // for it.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        _error = e.what();
        return false;
    }

    // Moves the members out, so call it once, after the parse has ended. The error is tested first
    // because a text that breaks off halfway may have filled part of the map, and that part must
    // not get out.
    UserMapParseResult Result() && {
        if (_error)
            return {.map = {}, .error = std::move(*_error), .kind = UserMapTextKind::NotJson};
        if (!_record)
            return {.map = {},
                    .error = "the map text is not a JSON object",
                    .kind = UserMapTextKind::NoRecord};
        return {.map = std::move(_map),
                .error = {},
                .kind = _list ? UserMapTextKind::Map : UserMapTextKind::NoObjectList};
    }

private:
    // One JSON value on its way to Fill. The kind says which of the other members holds it; Null,
    // Other and Container use none of them.
    struct Value {
        enum class Kind { Null, Integer, Unsigned, Float, String, Other, Container } kind;
        std::int64_t integer = 0;
        std::uint64_t natural = 0;
        float real = 0;
        const std::string* text = nullptr;
    };
    // What the value being read fills.
    enum class Slot {
        Top,
        Ignored,
        MapName,
        Objects,
        Record,
        Id,
        Rotation,
        Position,
        Scale,
        Color,
        X,
        Y,
        R,
        G,
        B,
        A
    };
    // What an open object or array stands for, which decides how its keys and elements are read.
    // Ignored covers a container of the wrong shape or under an unknown key, and whatever is
    // nested in it is ignored too.
    enum class FrameKind { Top, List, Record, Vector, Color, Ignored };
    struct Frame {
        FrameKind kind;
        // Set in Vector frames only. It points into the last record, and stays good because no
        // record can be appended until this frame has closed.
        engine::Vec2* vector = nullptr;
        engine::Vec2 fresh;  // the vector's default
    };

    static Slot SlotOfKey(FrameKind frame, std::string_view name) {
        struct Key {
            FrameKind frame;
            std::string_view name;
            Slot slot;
        };
        // The enclosing frame is part of the lookup, so "x" counts inside a position or scale but
        // is ignored in a record, and the same name may mean different things at different depths.
        static constexpr Key KEYS[] = {
            {FrameKind::Top, "mapName", Slot::MapName},
            {FrameKind::Top, "objects", Slot::Objects},
            {FrameKind::Record, "id", Slot::Id},
            {FrameKind::Record, "position", Slot::Position},
            {FrameKind::Record, "rotation", Slot::Rotation},
            {FrameKind::Record, "scale", Slot::Scale},
            {FrameKind::Record, "colorRGBA", Slot::Color},
            {FrameKind::Vector, "x", Slot::X},
            {FrameKind::Vector, "y", Slot::Y},
            {FrameKind::Color, "r", Slot::R},
            {FrameKind::Color, "g", Slot::G},
            {FrameKind::Color, "b", Slot::B},
            {FrameKind::Color, "a", Slot::A},
        };
        for (const Key& k : KEYS)
            if (k.frame == frame && k.name == name) return k.slot;
        return Slot::Ignored;
    }

    // The slot of a value in an array is its container's; in an object the key's.
    Slot TakeSlot() const {
        // No open frame means this is the outermost value of the text.
        if (_frames.empty()) return Slot::Top;
        switch (_frames.back().kind) {
            case FrameKind::List:
                return Slot::Record;
            case FrameKind::Ignored:
                return Slot::Ignored;
            default:
                return _slot;
        }
    }

    // Needs a record in the list. That holds because the slots that use it lie inside a Record
    // frame, and Fill appends the record before Open pushes that frame.
    UserMapObjectData& record() { return _map.objects.back(); }

    static std::optional<long long> WholeNumber(const Value& v, long long low, long long high) {
        // The reader stores every non-negative integer as unsigned, up to 2^64 - 1.
        if (v.kind == Value::Kind::Unsigned)
            return static_cast<long long>(std::min(v.natural, static_cast<std::uint64_t>(high)));
        // Only negative numbers need the lower bound, so the unsigned branch above checks the
        // upper one alone: for a byte, 300 gives 255 and -5 gives 0. A number written as 3.0 is a
        // float and gives nothing.
        if (v.kind == Value::Kind::Integer) return std::clamp<long long>(v.integer, low, high);
        return std::nullopt;
    }
    static void ReadByte(const Value& v, std::uint8_t& field, std::uint8_t fresh) {
        const auto n = WholeNumber(v, 0, 255);
        field = n ? static_cast<std::uint8_t>(*n) : fresh;
    }
    // Null, which is what the writer makes of a non-finite number, reads as not-a-number.
    static float Float(const Value& v, float fresh) {
        switch (v.kind) {
            case Value::Kind::Integer:
                return static_cast<float>(v.integer);
            case Value::Kind::Unsigned:
                return static_cast<float>(v.natural);
            case Value::Kind::Float:
                return v.real;
            case Value::Kind::Null:
                return std::numeric_limits<float>::quiet_NaN();
            default:
                return fresh;
        }
    }

    // A value that is read whole here; a container is read as one with kind Container, then
    // its frame says how its contents are read.
    void Fill(Slot slot, const Value& v) {
        // Defaults come from freshly built values, so a changed default in the structs is followed
        // here without a second edit.
        static const UserMapObjectData FRESH;
        static const ColorBytes FRESH_COLOR;
        switch (slot) {
            case Slot::Top:
                // Open sets this back to true when the value turns out to be an object.
                _record = false;
                break;
            case Slot::Ignored:
                break;
            case Slot::MapName:
                _map.mapName = v.kind == Value::Kind::String ? *v.text : std::string();
                break;
            case Slot::Objects:
                // Emptied for any value, so a repeated "objects" replaces the earlier list, and
                // one that is not a list leaves no objects and no list.
                _map.objects.clear();
                _list = false;
                break;
            case Slot::Record:
                // Appended whatever the element's type is, so the objects keep the count and order
                // of the elements in the text.
                _map.objects.emplace_back();
                break;
            case Slot::Id:
                if (auto id = WholeNumber(v, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max())) {
                    record().id = static_cast<PrefabType>(*id);
                } else {
                    record().id = FRESH.id;
                }
                break;
            case Slot::Rotation:
                record().rotation = Float(v, FRESH.rotation);
                break;
            case Slot::Position:
                // A position, scale or colour is only reset here; its members are filled by later
                // events, once Open has pushed the frame.
                record().position = FRESH.position;
                break;
            case Slot::Scale:
                record().scale = FRESH.scale;
                break;
            case Slot::Color:
                record().colorRGBA = FRESH_COLOR;
                break;
            case Slot::X:
                // The frame on top is still the vector's own, even when the value is itself a
                // container, because Open calls Fill before it pushes.
                _frames.back().vector->x = Float(v, _frames.back().fresh.x);
                break;
            case Slot::Y:
                _frames.back().vector->y = Float(v, _frames.back().fresh.y);
                break;
            case Slot::R:
                ReadByte(v, record().colorRGBA.r, FRESH_COLOR.r);
                break;
            case Slot::G:
                ReadByte(v, record().colorRGBA.g, FRESH_COLOR.g);
                break;
            case Slot::B:
                ReadByte(v, record().colorRGBA.b, FRESH_COLOR.b);
                break;
            case Slot::A:
                ReadByte(v, record().colorRGBA.a, FRESH_COLOR.a);
                break;
        }
    }

    bool Scalar(const Value& v) {
        Fill(TakeSlot(), v);
        return true;
    }

    // Resets the field first, then pushes a frame telling how the contents are read. A shape that
    // does not fit its slot, such as an array for a position, keeps the Ignored frame, so the
    // field stays at its default while the brackets still balance.
    bool Open(bool object) {
        const Slot slot = TakeSlot();
        Fill(slot, Value{.kind = Value::Kind::Container});
        Frame frame{.kind = FrameKind::Ignored, .vector = nullptr, .fresh = {}};
        if (slot == Slot::Top && object) {
            _record = true;
            frame.kind = FrameKind::Top;
        } else if (slot == Slot::Objects && !object) {
            _list = true;
            frame.kind = FrameKind::List;
        } else if (slot == Slot::Record && object) {
            frame.kind = FrameKind::Record;
        } else if ((slot == Slot::Position || slot == Slot::Scale) && object) {
            frame.kind = FrameKind::Vector;
            frame.vector = slot == Slot::Position ? &record().position : &record().scale;
            // Taken after Fill has reset the vector, so it holds the defaults: a scale of {"x": 2}
            // reads as 2 by 1, and a later "x" that is a string puts 1 back.
            frame.fresh = *frame.vector;
        } else if (slot == Slot::Color && object) {
            frame.kind = FrameKind::Color;
        }
        _frames.push_back(frame);
        return true;
    }

    // Every container pushed a frame, ignored ones included, so each closing event has one to pop.
    bool Close() {
        _frames.pop_back();
        return true;
    }

    UserMapData _map;
    std::vector<Frame> _frames;
    // Set by key and read by TakeSlot for the members of an object that is not ignored.
    Slot _slot = Slot::Ignored;
    bool _record = false;  // the top level is an object
    bool _list = false;    // its last "objects" is a list
    std::optional<std::string> _error;
};

}  // namespace Tovrik::MapEditor
