#include "engine/prefs/PreferenceFile.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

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
        const auto v = j.get<double>();
        if (!(std::abs(v) <= std::numeric_limits<float>::max())) return std::nullopt;
        return static_cast<float>(v);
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

// What makes the document unusable as a whole, or nothing.
std::string Problem(const json& document, std::string_view source, PreferenceText& out) {
    if (!document.is_object()) return "not a JSON object";
    for (const auto& [name, section] : document.items()) {
        if (name != Section<int>::name && name != Section<float>::name &&
            name != Section<std::string>::name) {
            out.notes.push_back(
                fmt::format("Preferences {}: ignored the unknown member \"{}\"", source, name));
        } else if (!section.is_object()) {
            return fmt::format("\"{}\" is not a JSON object", name);
        }
    }
    return {};
}

}  // namespace

PreferenceText ReadPreferences(std::string_view text, std::string_view source) {
    PreferenceText out;
    // Whatever the library throws (bad syntax, a number beyond double range, a deep nesting), the
    // text is unusable as a whole, never a reason to stop the game.
    try {
        const json document = json::parse(text);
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
