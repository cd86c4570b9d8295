// The running game's preference store, reached statically the way game code expects.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

class Prefs {
public:
    static PreferenceStore& Store();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store to disk at once (atomically).
    static void Save();
};

}  // namespace engine
