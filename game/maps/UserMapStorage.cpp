/*
 * Keeps user maps as one JSON file each under the maps folder, with the list of their names apart
 * from them in the preference store. File methods leave the list alone and list methods leave the
 * files alone, so a caller must pair WriteMapFile with AddMapName, and DeleteMapFile with
 * RemoveMapName, to keep the two in step. If the list's key is missing, it can be rebuilt from the
 * files. A map handed over for play goes through the preference store under a key of its own.
 */
#include "game/maps/UserMapStorage.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Utf8.h"
#include "game/maps/Utf8Text.h"

using engine::Log;
using engine::Prefs;

namespace Tovrik::MapEditor {
namespace {

// The characters the platform forbids in file names, then in paths: on ours, NUL and "/".
constexpr std::string_view INVALID_FILE_NAME_CHARACTERS{"\0/", 2};
constexpr std::string_view NAME_SEPARATOR = "|";
constexpr std::size_t LOGGED_JSON_CHARACTERS = 200;

bool IsControlCharacter(std::string_view name, std::size_t i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
    const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
    // A C2 at the very end of the name has no next byte; it passes here and is left to the UTF-8
    // check.
    return byte == 0xC2 && next >= 0x80 && next <= 0x9F;
}

// The preference store saves through the same JSON writer, which would replace such bytes and
// so lose the name between runs.
bool IsUtf8(std::string_view text) {
    // dump is strict by default and throws type_error on bytes that are not UTF-8, so a throw is
    // the answer here, not a failure.
    try {
        (void)nlohmann::json(std::string(text)).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// The characters of Unicode's White_Space property.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Returns the stored string.
std::string WriteNames(const std::vector<std::string>& names) {
    // Names are joined without escaping, so one holding the separator would come back as two;
    // CheckMapName refuses such names.
    std::string joined = fmt::format("{}", fmt::join(names, NAME_SEPARATOR));
    Prefs::SetString(UserMapStorage::USER_MAP_NAMES_KEY, joined);
    Prefs::Save();
    return joined;
}

// A FIFO or a device in the maps folder is never waited on or read through. The cap lies far
// beyond the largest playable map, so that the size limit, not the read, says why one is refused.
constexpr std::size_t MAX_MAP_FILE_BYTES = 16 * 1024 * 1024;

engine::FileResult<std::string> ReadMapText(const std::string& path) {
    return engine::ReadRegularFile(path, MAX_MAP_FILE_BYTES);
}

}  // namespace

UserMapStorage::UserMapStorage() : UserMapStorage(engine::Device::persistentDataPath()) {}

UserMapStorage::UserMapStorage(std::string dataFolder) : _dataFolder(std::move(dataFolder)) {}

// Works byte by byte, which leaves longer UTF-8 characters whole, since none of their bytes equals
// NUL or a slash: "a/b" becomes "a_b".
std::string UserMapStorage::SanitizeFileName(std::string_view name) {
    std::string sanitized(name);
    std::replace_if(
        sanitized.begin(), sanitized.end(),
        [](char c) { return INVALID_FILE_NAME_CHARACTERS.find(c) != std::string_view::npos; }, '_');
    return sanitized;
}

std::string UserMapStorage::MapsFolder() const {
    return engine::PathJoin(_dataFolder, MAPS_FOLDER);
}

// The one place a name becomes a path, so writing, reading, testing and deleting all reach the
// same file.
std::string UserMapStorage::MapFilePath(std::string_view name) const {
    return engine::PathJoin(MapsFolder(), SanitizeFileName(name) + ".json");
}

bool UserMapStorage::IsBlankName(std::string_view name) {
    const std::u32string characters = engine::DecodeUtf8(name);
    // An empty name counts as blank too, as all_of holds for no characters.
    return std::all_of(characters.begin(), characters.end(), IsWhiteSpace);
}

// Returns the message for the first rule broken, or an empty string for a usable name. A name of
// spaces alone passes, so callers that mind must ask IsBlankName as well.
std::string UserMapStorage::CheckMapName(std::string_view name) {
    if (name.empty()) return "Please enter a map name.";
    if (name.find(NAME_SEPARATOR) != std::string_view::npos) {
        return "Map names cannot contain \"|\".";
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (IsControlCharacter(name, i)) return "Map names cannot contain control characters.";
    }
    if (!IsUtf8(name)) return "Map names must be UTF-8 text.";
    // Measured on the full file name, extension included, because that is what the file system has
    // to hold.
    if (!engine::FitsFileName(SanitizeFileName(name) + ".json")) return "Map name is too long.";
    return {};
}

std::vector<std::string> UserMapStorage::GetSavedMapNames() {
    const std::string stored = Prefs::GetString(USER_MAP_NAMES_KEY, "");
    std::vector<std::string> names;
    for (std::size_t start = 0; start < stored.size();) {
        // Without a further separator find gives npos, and min turns that into the end of the
        // text. For "ab|c" the bars are 2 and 4, giving "ab" and "c"; empty pieces are skipped.
        const std::size_t bar = std::min(stored.find(NAME_SEPARATOR, start), stored.size());
        if (bar > start) names.push_back(stored.substr(start, bar - start));
        start = bar + 1;
    }
    return names;
}

void UserMapStorage::AddMapName(const std::string& name) {
    std::vector<std::string> names = GetSavedMapNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    // The list is stored by the WriteNames call in this argument, so removing the log line would
    // stop names being saved.
    Log::Trace("[MapEditorManager] Saved map names: {}", WriteNames(names));
}

bool UserMapStorage::RemoveMapName(const std::string& name) {
    std::vector<std::string> names = GetSavedMapNames();
    const auto it = std::find(names.begin(), names.end(), name);
    // An unknown name leaves the store untouched.
    if (it == names.end()) return false;
    names.erase(it);
    WriteNames(names);
    return true;
}

std::size_t UserMapStorage::RebuildMissingMapNames() const {
    // Tests for the key rather than for an empty list, so a list that is present is not
    // overwritten.
    if (Prefs::HasKey(USER_MAP_NAMES_KEY)) return 0;
    const engine::FileResult<std::vector<std::string>> files =
        engine::ListFiles(MapsFolder(), ".json");
    // Returns before anything is written, so a folder that cannot be listed leaves the key missing
    // and a later call can try again.
    if (!files.Ok()) return 0;
    std::vector<std::string> names;
    for (const std::string& file : files.value) {
        const engine::FileResult<std::string> text =
            ReadMapText(engine::PathJoin(MapsFolder(), file));
        if (!text.Ok()) continue;
        const UserMapParseResult parsed = UserMapData::FromJson(text.value);
        const std::string& name = parsed.map.mapName;
        // A file the game saved is named after its map; any other was not saved by the game.
        if (parsed.HoldsMap() && !IsBlankName(name) && CheckMapName(name).empty() &&
            SanitizeFileName(name) + ".json" == file)
            names.push_back(name);
    }
    // Written even when no file qualified.
    WriteNames(names);
    Log::Warning("[MapEditorManager] The saved-map list was missing: rebuilt it from {}, {} maps "
                 "found.",
                 MapsFolder(), names.size());
    return names.size();
}

engine::FileResult<> UserMapStorage::WriteMapFile(std::string_view name,
                                                  const UserMapData& map) const {
    // The folder must exist before the file can be written; a failure here is returned and no
    // write is tried.
    if (auto made = engine::CreateFolder(MapsFolder()); !made.Ok()) return made;
    return engine::WriteAllTextAtomic(MapFilePath(name), map.ToJson(true));
}

bool UserMapStorage::MapFileExists(std::string_view name) const {
    return engine::Exists(MapFilePath(name));
}

// Gives the raw text, unparsed, so the caller can test its size before reading it as a map.
engine::FileResult<std::string> UserMapStorage::ReadMapFile(std::string_view name) const {
    return ReadMapText(MapFilePath(name));
}

engine::FileResult<> UserMapStorage::DeleteMapFile(std::string_view name) const {
    return engine::DeleteFile(MapFilePath(name));
}

void UserMapStorage::SaveTempMapData(const UserMapData& map) {
    const std::string json = map.ToJson(true);
    Prefs::SetString(TEMP_USER_MAP_KEY, json);
    Prefs::Save();
    Log::Trace("[MapEditorManager] Saved temporary map data for play: {} objects",
               map.objects.size());
    Log::Trace("[MapEditorManager] Temp data JSON: {}...",
               FirstCharacters(json, LOGGED_JSON_CHARACTERS));
    // Checks only that the key is present, not what it holds. The caller gets no result, so a
    // failure shows in the log alone.
    if (Prefs::HasKey(TEMP_USER_MAP_KEY)) {
        Log::Trace("[MapEditorManager] The preference store holds the temporary map data.");
    } else {
        Log::Error("[MapEditorManager] The preference store did not keep the temporary map data.");
    }
}

}  // namespace Tovrik::MapEditor
