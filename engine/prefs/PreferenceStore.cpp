/*
 * Reads go to an in-memory map and only Flush writes it back to disk. Open sets path_ and runs
 * Load, which, when a file exists, ends with its values taken over, with the file moved aside and
 * the store empty, or with the store empty and path_ cleared. An empty path_ is what turns saving
 * off, for a default-built store as well as after a file that could not be read or moved. Set and
 * the deletes raise changed_, and Flush writes only while it is raised. The free helpers number
 * and prune the broken copies beside the file.
 */
#include "engine/prefs/PreferenceStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/prefs/PreferenceFile.h"

namespace engine {
namespace {

// Far beyond any real profile; a larger file is not one, and reading it would only cost memory.
constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;
// Enough to look into a few bad starts; more only fill the folder.
constexpr std::size_t kKeptBrokenCopies = 5;

std::string BrokenPrefix(const std::string& path) {
    return path + ".broken-";
}

// The numbers of the broken copies beside the file, lowest (oldest) first.
std::vector<int> BrokenCopyNumbers(const std::string& path) {
    // ListFiles is matched here by bare file name, so the prefix is built from the name without
    // its folder.
    const std::string prefix = BrokenPrefix(FileNameOf(path));
    std::vector<int> numbers;
    for (const std::string& name : ListFiles(FolderOf(path), "").value) {
        if (!name.starts_with(prefix)) continue;
        int n = 0;
        const char* digits = name.data() + prefix.size();
        const char* end = name.data() + name.size();
        const auto [stop, error] = std::from_chars(digits, end, n);
        // The whole rest of the name must be one positive number that fits an int: "broken-12"
        // gives 12, while "broken-", "broken-12x" and a number too large for int are passed over
        // and so never deleted.
        if (error == std::errc() && stop == end && n > 0) numbers.push_back(n);
    }
    // Callers rely on this order: back() is the newest copy and the front holds the ones to delete
    // first.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// After the newest copy, so that the numbers keep telling the order of the copies.
std::string NextBrokenPath(const std::string& path) {
    const std::vector<int> numbers = BrokenCopyNumbers(path);
    // Gaps are not refilled: with copies 2 and 5 left, the next is 6. Reusing 1 would make the
    // newest copy look like the oldest, and the pruning would delete it first.
    for (int n = numbers.empty() ? 1 : numbers.back() + 1;; ++n) {
        std::string candidate = BrokenPrefix(path) + std::to_string(n);
        if (!Exists(candidate)) return candidate;
    }
}

void RemoveOldBrokenCopies(const std::string& path) {
    const std::vector<int> numbers = BrokenCopyNumbers(path);
    if (numbers.size() <= kKeptBrokenCopies) return;
    int removed = 0;
    std::string failure;
    // With copies 1 to 7 and five to keep, i runs over 0 and 1, so copies 1 and 2 go. A failed
    // delete does not end the loop; only the first error is kept for the log.
    for (std::size_t i = 0; i + kKeptBrokenCopies < numbers.size(); ++i) {
        const FileResult<> gone = DeleteFile(BrokenPrefix(path) + std::to_string(numbers[i]));
        if (gone.Ok()) {
            ++removed;
        } else if (failure.empty()) {
            failure = gone.error;
        }
    }
    if (failure.empty()) {
        Log::Info("Preferences {}: removed {} older broken copies, keeping the newest {}", path,
                  removed, kKeptBrokenCopies);
    } else {
        Log::Warning("Preferences {}: removed {} older broken copies, keeping the newest {}; {}",
                     path, removed, kKeptBrokenCopies, failure);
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
    // No file is the normal first run: path_ stays set, so the first Flush after a change creates
    // it.
    if (!Exists(path_)) return;
    const FileResult<std::string> file = ReadRegularFile(path_, kMaxFileBytes);
    if (!file.Ok()) {
        // Nothing says that the profile in it is broken: it stays for a run that can read it.
        Log::Error("Preferences: {}; left it in place, starting empty and not saving this run",
                   file.error);
        // With the path gone, Flush has nowhere to write, so the unread file cannot be replaced by
        // an almost empty one.
        path_.clear();
        return;
    }
    PreferenceText read = ReadPreferences(file.value, path_);
    for (const std::string& note : read.notes) Log::Warning(note);
    if (read.problem.empty()) {
        values_ = std::move(read.values);
        // Dropping entries does not raise changed_, so the file on disk keeps them until a later
        // change is flushed.
        if (read.dropped > 0) KeepCopy(file.value, read.dropped);
        return;
    }
    // Kept for whoever investigates, and out of the way of the next save.
    const std::string aside = NextBrokenPath(path_);
    // After a successful rename path_ still names the old place, now free, and the next save
    // starts a new file there.
    const FileResult<> moved = RenameFile(path_, aside);
    if (moved.Ok()) {
        Log::Error("Preferences {}: {}; moved it to {} and starting empty", path_, read.problem,
                   aside);
        // Pruning comes after the rename, so the new copy, having the highest number, counts among
        // those kept.
        RemoveOldBrokenCopies(path_);
    } else {
        Log::Error("Preferences {}: {}; {}; starting empty and not saving this run", path_,
                   read.problem, moved.error);
        // The broken file still sits at this path and a save would overwrite it. Cleared only
        // after the log line above, which prints the path.
        path_.clear();
    }
}

void PreferenceStore::KeepCopy(const std::string& text, int dropped) {
    // The next save rewrites the file without what was dropped; the copy keeps it.
    const std::string copy = NextBrokenPath(path_);
    // Writes the text exactly as it was read, not the parsed values, which no longer hold the
    // dropped entries.
    const FileResult<> kept = WriteAllTextAtomic(copy, text);
    if (kept.Ok()) {
        Log::Warning("Preferences {}: kept a copy as {} before dropping {} value(s)", path_, copy,
                     dropped);
        RemoveOldBrokenCopies(path_);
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
    // No conversion between types: a key set with SetInt(3) gives GetFloat its default, not 3.0.
    // get_if returns null when the variant holds another type.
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
    // The default becomes a std::string first because T is deduced from it and has to be a type
    // the variant holds.
    return Get(key, std::string(defaultValue));
}

// Shared by the three typed setters. Storing an equal value leaves changed_ alone, so repeated
// sets of the same value cause no disk write.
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
    // Nothing to save and nowhere to save both count as success, so true does not prove that a
    // file exists.
    if (!changed_ || path_.empty()) return true;
    const FileResult<> saved = WriteAllTextAtomic(path_, WritePreferences(values_));
    if (!saved.Ok()) {
        Log::Error("Preferences not saved: {}", saved.error);
        return false;
    }
    // Lowered only after a successful write; the failure path above leaves it raised, which is
    // what makes the next Flush retry.
    changed_ = false;
    return true;
}

std::optional<std::string> PreferenceStore::ValueText(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return std::visit(
        [](const auto& v) -> std::string {
            // Chosen at compile time for each type in the variant: strings come back as they are,
            // without quotes, and the rest goes through fmt.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                return v;
            } else {
                return fmt::format("{}", v);
            }
        },
        it->second);
}

}  // namespace engine
