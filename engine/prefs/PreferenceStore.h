// The player's preferences: typed values under case-sensitive keys, kept in memory and saved to
// one JSON file on Flush. A broken file never stops the game: it is set aside for inspection and
// the store starts empty. A file that cannot be read stays where it is, and the run plays on
// defaults without saving over it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceFile.h"

namespace engine {

class PreferenceStore {
public:
    // Kept in memory only; Flush writes nothing.
    PreferenceStore() = default;
    // Loads the file if there is one. A file that is not a preferences file is logged as an
    // error and renamed to <path>.broken-N. Entries of the wrong type or repeated are dropped,
    // each with a warning, after a copy of the file is kept as <path>.broken-N; N counts up, and
    // only the newest few copies are kept. What cannot be read (no permission, not a regular
    // file, beyond 16 MB) is logged as an error and left alone: the store starts empty and
    // Flush writes nothing.
    static PreferenceStore Open(std::string path);

    bool HasKey(std::string_view key) const;
    // A missing key, or one holding another type, reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The stored value as text whatever its type (ints in decimal, floats in shortest form),
    // or nothing for a missing key: for checks and diagnostics.
    std::optional<std::string> ValueText(std::string_view key) const;

    // Setting replaces a value of any type under the key.
    void SetInt(std::string_view key, int value);
    // Not-a-number and infinities do not survive saving: JSON has no way to write them.
    void SetFloat(std::string_view key, float value);
    // Bytes that are not valid UTF-8 are saved as U+FFFD.
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Saves the whole file if anything changed since it was loaded or last saved; false (and
    // logged) when it could not, in which case the next Flush tries again.
    bool Flush();

private:
    using Value = PreferenceValue;

    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);
    void Load();
    void KeepCopy(const std::string& text, int dropped);

    std::string path_;
    PreferenceValues values_;
    bool changed_ = false;
};

}  // namespace engine
