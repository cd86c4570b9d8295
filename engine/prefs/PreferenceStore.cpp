#include "engine/prefs/PreferenceStore.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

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
        if (std::abs(v) > std::numeric_limits<float>::max()) return std::nullopt;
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

template <class T, class Values>
void LoadSection(const json& document, const std::string& path, Values& values) {
    const auto section = document.find(Section<T>::name);
    if (section == document.end()) return;
    for (const auto& [key, entry] : section->items()) {
        std::optional<T> value = Section<T>::Read(entry);
        if (!value) {
            Log::Warning("Preferences {}: dropped \"{}\" from \"{}\": not {}", path, key,
                         Section<T>::name, Section<T>::kind);
        } else if (!values.emplace(key, std::move(*value)).second) {
            Log::Warning("Preferences {}: dropped \"{}\" from \"{}\": the key has a value already",
                         path, key, Section<T>::name);
        }
    }
}

// What makes the text unusable as a whole, or nothing.
std::string Problem(const std::string& path, const std::string& text, json& document) {
    try {
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        return fmt::format("not valid JSON ({})", e.what());
    }
    if (!document.is_object()) return "not a JSON object";
    for (const auto& [name, section] : document.items()) {
        if (name != Section<int>::name && name != Section<float>::name &&
            name != Section<std::string>::name) {
            Log::Warning("Preferences {}: ignored the unknown member \"{}\"", path, name);
        } else if (!section.is_object()) {
            return fmt::format("\"{}\" is not a JSON object", name);
        }
    }
    return {};
}

std::string FirstFreeBrokenPath(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string candidate = fmt::format("{}.broken-{}", path, n);
        if (!Exists(candidate)) return candidate;
    }
}

}  // namespace

PreferenceStore PreferenceStore::Open(std::string path) {
    PreferenceStore store;
    store.path_ = std::move(path);
    store.Load();
    return store;
}

void PreferenceStore::Load() {
    if (!Exists(path_)) return;
    json document;
    const FileResult<std::string> file = ReadAllText(path_);
    const std::string problem = file.Ok() ? Problem(path_, file.value, document) : file.error;
    if (problem.empty()) {
        LoadSection<int>(document, path_, values_);
        LoadSection<float>(document, path_, values_);
        LoadSection<std::string>(document, path_, values_);
        return;
    }
    // Kept for whoever investigates, and out of the way of the next save.
    const std::string aside = FirstFreeBrokenPath(path_);
    const FileResult<> moved = RenameFile(path_, aside);
    if (moved.Ok()) {
        Log::Error("Preferences {}: {}; moved it to {} and starting empty", path_, problem, aside);
    } else {
        Log::Error("Preferences {}: {}; {}; starting empty and not saving this run", path_, problem,
                   moved.error);
        path_.clear();
    }
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

template <class T>
T PreferenceStore::Get(std::string_view key, T defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;
    }
    changed_ = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    changed_ = true;
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    changed_ = true;
}

bool PreferenceStore::Flush() {
    if (!changed_ || path_.empty()) return true;
    json document = json::object();
    for (const auto& [key, value] : values_) {
        std::visit(
            [&](const auto& v) {
                using S = Section<std::decay_t<decltype(v)>>;
                document[S::name][key] = S::Write(v);
            },
            value);
    }
    const FileResult<> saved =
        WriteAllTextAtomic(path_, document.dump(2, ' ', false, json::error_handler_t::replace));
    if (!saved.Ok()) {
        Log::Error("Preferences not saved: {}", saved.error);
        return false;
    }
    changed_ = false;
    return true;
}

std::optional<std::string> PreferenceStore::ValueText(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return std::visit(
        [](const auto& v) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                return v;
            } else {
                return fmt::format("{}", v);
            }
        },
        it->second);
}

}  // namespace engine
