// Where user maps live: one JSON file per map in "UserMaps" under the data folder, the list of
// saved names in the preference store, and the hand-off of a map to the race. The map editor's
// manager works through this, so the lines logged here carry its prefix.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Files.h"
#include "game/maps/UserMapData.h"

namespace Tovrik::MapEditor {

class UserMapStorage {
public:
    static constexpr const char* USER_MAP_NAMES_KEY = "UserCreatedMapNames";
    static constexpr const char* TEMP_USER_MAP_KEY = "TempUserMapForPlay";
    static constexpr const char* MAPS_FOLDER = "UserMaps";

    // The application's data folder unless told otherwise.
    UserMapStorage();
    explicit UserMapStorage(std::string dataFolder);

    // The file-name form of a map name: NUL and "/" each become "_", nothing else changes.
    static std::string SanitizeFileName(std::string_view name);
    // Always a file directly in MapsFolder(): the sanitised name has no "/" and, ending in
    // ".json", is never "." or "..".
    std::string MapFilePath(std::string_view name) const;
    std::string MapsFolder() const;

    // Empty, or made only of Unicode White_Space characters (" ", U+00A0, U+3000, ...).
    static bool IsBlankName(std::string_view name);
    // Why a name cannot be saved, as feedback for the player, or empty when it can: it must keep
    // its place in the "|"-joined names list, be UTF-8 text without control characters, and
    // give a file name the file system takes.
    static std::string CheckMapName(std::string_view name);

    // The saved names in the order first saved; nothing between two bars counts as a name.
    static std::vector<std::string> GetSavedMapNames();
    // Appends the name unless already listed (exact match); the list is written either way. For
    // names CheckMapName accepts.
    static void AddMapName(const std::string& name);
    // Removes the first exact match; false, and nothing written, when there is none.
    static bool RemoveMapName(const std::string& name);
    // When the names list is missing (the preference file was set aside as broken, or lost),
    // lists again the maps of UserMaps whose own name leads back to their file, in file-name
    // order, and returns how many; nothing when the list is there or there is no folder.
    std::size_t RebuildMissingMapNames() const;

    // Creates the folder if missing and replaces any file of that name whole.
    engine::FileResult<> WriteMapFile(std::string_view name, const UserMapData& map) const;
    bool MapFileExists(std::string_view name) const;
    engine::FileResult<std::string> ReadMapFile(std::string_view name) const;
    engine::FileResult<> DeleteMapFile(std::string_view name) const;

    // Puts the map's text where the race's loader looks for it.
    static void SaveTempMapData(const UserMapData& map);

private:
    std::string _dataFolder;
};

}  // namespace Tovrik::MapEditor
