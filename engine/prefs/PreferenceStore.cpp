#include "engine/prefs/PreferenceStore.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/prefs/PreferenceFile.h"

namespace engine {
namespace {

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
    const FileResult<std::string> file = ReadAllText(path_);
    PreferenceText read = file.Ok() ? ReadPreferences(file.value, path_) : PreferenceText{};
    if (!file.Ok()) read.problem = file.error;
    for (const std::string& note : read.notes) Log::Warning(note);
    if (read.problem.empty()) {
        values_ = std::move(read.values);
        if (read.dropped > 0) KeepCopy(file.value, read.dropped);
        return;
    }
    // Kept for whoever investigates, and out of the way of the next save.
    const std::string aside = FirstFreeBrokenPath(path_);
    const FileResult<> moved = RenameFile(path_, aside);
    if (moved.Ok()) {
        Log::Error("Preferences {}: {}; moved it to {} and starting empty", path_, read.problem,
                   aside);
    } else {
        Log::Error("Preferences {}: {}; {}; starting empty and not saving this run", path_,
                   read.problem, moved.error);
        path_.clear();
    }
}

void PreferenceStore::KeepCopy(const std::string& text, int dropped) {
    // The next save rewrites the file without what was dropped; the copy keeps it.
    const std::string copy = FirstFreeBrokenPath(path_);
    const FileResult<> kept = WriteAllTextAtomic(copy, text);
    if (kept.Ok()) {
        Log::Warning("Preferences {}: kept a copy as {} before dropping {} value(s)", path_, copy,
                     dropped);
    } else {
        Log::Error("Preferences {}: no copy kept before dropping {} value(s): {}", path_, dropped,
                   kept.error);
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
    const FileResult<> saved = WriteAllTextAtomic(path_, WritePreferences(values_));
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
