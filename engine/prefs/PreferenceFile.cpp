#include "engine/prefs/PreferenceFile.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

// The file holds one object per type, {"ints": {...}, "floats": {...}, "strings": {...}}, so a
// hand-edited 1 in place of 1.0 cannot turn a float into an int.
template <class T>
struct Section;

template <>
struct Section<int> {
    static constexpr const char* name = "ints";
    static constexpr const char* kind = "a 32-bit integer";
    static std::optional<int> Read(const json& j) {
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return static_cast<int>(v);
            }
        } else if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                return static_cast<int>(v);
            }
        } else if (j.is_number_float()) {
            // 12335.0 or 1E2: a whole number written the way other tools write numbers.
            const auto v = j.get<double>();
            if (std::isfinite(v) && v == std::trunc(v) && v >= std::numeric_limits<int>::min() &&
                v <= std::numeric_limits<int>::max()) {
                return static_cast<int>(v);
            }
        }
        return std::nullopt;
    }
    static json Write(int value) { return value; }
};

template <>
struct Section<float> {
    static constexpr const char* name = "floats";
    static constexpr const char* kind = "a float";
    static std::optional<float> Read(const json& j) {
        if (!j.is_number()) return std::nullopt;
        // Whatever rounds to a finite float is one: the shortest decimal of the largest float,
        // 3.4028235e38, lies a little beyond it.
        static_assert(std::numeric_limits<float>::is_iec559);
        const float v = static_cast<float>(j.get<double>());
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    }
    // The float's shortest decimal, so the file says 0.8 and not 0.800000011920929, unless that
    // decimal read back as a double rounds to another float (a few do); then the exact value.
    static json Write(float value) {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        double shortest = 0;
        std::from_chars(buffer, end, shortest);
        return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
    }
};

template <>
struct Section<std::string> {
    static constexpr const char* name = "strings";
    static constexpr const char* kind = "a string";
    static std::optional<std::string> Read(const json& j) {
        if (!j.is_string()) return std::nullopt;
        return j.get<std::string>();
    }
    static json Write(const std::string& value) { return value; }
};

template <class T>
void ReadSection(const json& document, std::string_view source, PreferenceText& out) {
    const auto section = document.find(Section<T>::name);
    if (section == document.end()) return;
    for (const auto& [key, entry] : section->items()) {
        std::optional<T> value = Section<T>::Read(entry);
        if (!value) {
            out.notes.push_back(fmt::format("Preferences {}: dropped \"{}\" from \"{}\": not {}",
                                            source, key, Section<T>::name, Section<T>::kind));
            ++out.dropped;
        } else if (!out.values.emplace(key, std::move(*value)).second) {
            out.notes.push_back(fmt::format(
                "Preferences {}: dropped \"{}\" from \"{}\": the key has a value already", source,
                key, Section<T>::name));
            ++out.dropped;
        }
    }
}

bool IsSectionName(std::string_view name) {
    return name == Section<int>::name || name == Section<float>::name ||
           name == Section<std::string>::name;
}

// What makes the document unusable as a whole, or nothing.
std::string Problem(const json& document, std::string_view source, PreferenceText& out) {
    if (!document.is_object()) return "not a JSON object";
    for (const auto& [name, section] : document.items()) {
        if (!IsSectionName(name)) {
            out.notes.push_back(
                fmt::format("Preferences {}: ignored the unknown member \"{}\"", source, name));
        } else if (!section.is_object()) {
            return fmt::format("\"{}\" is not a JSON object", name);
        }
    }
    return {};
}

// Parsing keeps the first of a repeated member, where the library would let the last replace it
// without a word: a repeated section would take every value of the first one with it.
class FirstOfRepeatedMembers {
public:
    FirstOfRepeatedMembers(std::string_view source, PreferenceText& out)
        : source_(source), out_(out) {}

    // The library tells no end of a value it was told to drop, so the open values are known by
    // depth: an event at depth d lies inside the first d of them.
    bool operator()(int depth, json::parse_event_t event, const json& parsed) {
        const auto inside = static_cast<std::size_t>(depth);
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                open_.resize(inside);
                open_.push_back({.name = lastKey_,
                                 .keys = {},
                                 .dropped = lastKeyDropped_ || (!open_.empty() && open_.back().dropped)});
                break;
            case json::parse_event_t::key:
                open_.resize(inside);
                lastKey_ = parsed.get<std::string>();
                lastKeyDropped_ = !open_.back().keys.insert(lastKey_).second;
                if (lastKeyDropped_) Note(depth);
                return !lastKeyDropped_;
            default:
                break;
        }
        return true;
    }

private:
    struct Open {
        std::string name;  // the member it is the value of
        std::set<std::string, std::less<>> keys;
        bool dropped;  // it or what holds it was dropped whole
    };

    // Only sections and their entries count: whatever lies deeper or outside is dropped anyway.
    void Note(int depth) {
        const Open& parent = open_.back();
        if (parent.dropped) return;
        if (depth == 1) {
            out_.notes.push_back(fmt::format(
                "Preferences {}: dropped a repeated \"{}\": used the first one", source_, lastKey_));
        } else if (depth == 2 && IsSectionName(parent.name)) {
            out_.notes.push_back(fmt::format(
                "Preferences {}: dropped a repeated \"{}\" from \"{}\": used the first one",
                source_, lastKey_, parent.name));
        } else {
            return;
        }
        ++out_.dropped;
    }

    std::string_view source_;
    PreferenceText& out_;
    std::vector<Open> open_;
    std::string lastKey_;
    bool lastKeyDropped_ = false;
};

}  // namespace

PreferenceText ReadPreferences(std::string_view text, std::string_view source) {
    PreferenceText out;
    // Whatever the library throws (bad syntax, a number beyond double range, a deep nesting), the
    // text is unusable as a whole, never a reason to stop the game.
    try {
        const json document = json::parse(text, FirstOfRepeatedMembers(source, out));
        out.problem = Problem(document, source, out);
        if (out.problem.empty()) {
            ReadSection<int>(document, source, out);
            ReadSection<float>(document, source, out);
            ReadSection<std::string>(document, source, out);
        }
    } catch (const json::parse_error& e) {
        out.problem = fmt::format("not valid JSON ({})", e.what());
    } catch (const std::exception& e) {
        out.problem = fmt::format("not readable ({})", e.what());
    }
    if (!out.problem.empty()) {
        out.values.clear();
        out.dropped = 0;
    }
    return out;
}

std::string WritePreferences(const PreferenceValues& values) {
    json document = json::object();
    for (const auto& entry : values) {
        std::visit(
            [&](const auto& v) {
                using S = Section<std::decay_t<decltype(v)>>;
                document[S::name][entry.first] = S::Write(v);
            },
            entry.second);
    }
    return document.dump(2, ' ', false, json::error_handler_t::replace);
}

}  // namespace engine
