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

    bool null() { return Scalar(Value{.kind = Value::Kind::Null}); }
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
    bool string(Json::string_t& text) {
        return Scalar(Value{.kind = Value::Kind::String, .text = &text});
    }
    bool binary(Json::binary_t&) { return Scalar(Value{.kind = Value::Kind::Other}); }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& name) {
        slot_ = SlotOfKey(frames_.back().kind, name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = e.what();
        return false;
    }

    UserMapParseResult Result() && {
        if (error_)
            return {.map = {}, .error = std::move(*error_), .kind = UserMapTextKind::NotJson};
        if (!record_)
            return {.map = {},
                    .error = "the map text is not a JSON object",
                    .kind = UserMapTextKind::NoRecord};
        return {.map = std::move(map_),
                .error = {},
                .kind = list_ ? UserMapTextKind::Map : UserMapTextKind::NoObjectList};
    }

private:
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
    enum class FrameKind { Top, List, Record, Vector, Color, Ignored };
    struct Frame {
        FrameKind kind;
        engine::Vec2* vector = nullptr;
        engine::Vec2 fresh;  // the vector's default
    };

    static Slot SlotOfKey(FrameKind frame, std::string_view name) {
        struct Key {
            FrameKind frame;
            std::string_view name;
            Slot slot;
        };
        static constexpr Key kKeys[] = {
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
        for (const Key& k : kKeys)
            if (k.frame == frame && k.name == name) return k.slot;
        return Slot::Ignored;
    }

    // The slot of a value in an array is its container's; in an object the key's.
    Slot TakeSlot() const {
        if (frames_.empty()) return Slot::Top;
        switch (frames_.back().kind) {
            case FrameKind::List:
                return Slot::Record;
            case FrameKind::Ignored:
                return Slot::Ignored;
            default:
                return slot_;
        }
    }

    UserMapObjectData& record() { return map_.objects.back(); }

    static std::optional<long long> WholeNumber(const Value& v, long long low, long long high) {
        // The reader stores every non-negative integer as unsigned, up to 2^64 - 1.
        if (v.kind == Value::Kind::Unsigned)
            return static_cast<long long>(std::min(v.natural, static_cast<std::uint64_t>(high)));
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
        static const UserMapObjectData kFresh;
        static const ColorBytes kFreshColor;
        switch (slot) {
            case Slot::Top:
                record_ = false;
                break;
            case Slot::Ignored:
                break;
            case Slot::MapName:
                map_.mapName = v.kind == Value::Kind::String ? *v.text : std::string();
                break;
            case Slot::Objects:
                map_.objects.clear();
                list_ = false;
                break;
            case Slot::Record:
                map_.objects.emplace_back();
                break;
            case Slot::Id:
                if (auto id = WholeNumber(v, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max())) {
                    record().id = static_cast<PrefabType>(*id);
                } else {
                    record().id = kFresh.id;
                }
                break;
            case Slot::Rotation:
                record().rotation = Float(v, kFresh.rotation);
                break;
            case Slot::Position:
                record().position = kFresh.position;
                break;
            case Slot::Scale:
                record().scale = kFresh.scale;
                break;
            case Slot::Color:
                record().colorRGBA = kFreshColor;
                break;
            case Slot::X:
                frames_.back().vector->x = Float(v, frames_.back().fresh.x);
                break;
            case Slot::Y:
                frames_.back().vector->y = Float(v, frames_.back().fresh.y);
                break;
            case Slot::R:
                ReadByte(v, record().colorRGBA.r, kFreshColor.r);
                break;
            case Slot::G:
                ReadByte(v, record().colorRGBA.g, kFreshColor.g);
                break;
            case Slot::B:
                ReadByte(v, record().colorRGBA.b, kFreshColor.b);
                break;
            case Slot::A:
                ReadByte(v, record().colorRGBA.a, kFreshColor.a);
                break;
        }
    }

    bool Scalar(const Value& v) {
        Fill(TakeSlot(), v);
        return true;
    }

    bool Open(bool object) {
        const Slot slot = TakeSlot();
        Fill(slot, Value{.kind = Value::Kind::Container});
        Frame frame{.kind = FrameKind::Ignored, .vector = nullptr, .fresh = {}};
        if (slot == Slot::Top && object) {
            record_ = true;
            frame.kind = FrameKind::Top;
        } else if (slot == Slot::Objects && !object) {
            list_ = true;
            frame.kind = FrameKind::List;
        } else if (slot == Slot::Record && object) {
            frame.kind = FrameKind::Record;
        } else if ((slot == Slot::Position || slot == Slot::Scale) && object) {
            frame.kind = FrameKind::Vector;
            frame.vector = slot == Slot::Position ? &record().position : &record().scale;
            frame.fresh = *frame.vector;
        } else if (slot == Slot::Color && object) {
            frame.kind = FrameKind::Color;
        }
        frames_.push_back(frame);
        return true;
    }

    bool Close() {
        frames_.pop_back();
        return true;
    }

    UserMapData map_;
    std::vector<Frame> frames_;
    Slot slot_ = Slot::Ignored;
    bool record_ = false;  // the top level is an object
    bool list_ = false;    // its last "objects" is a list
    std::optional<std::string> error_;
};

}  // namespace Tovrik::MapEditor
