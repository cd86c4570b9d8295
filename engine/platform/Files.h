// Files in the app's data folder. Every failure comes back as a message naming the path and the
// system's reason, ready for the log. Paths are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

template <class T = std::monostate>
struct FileResult {
    T value{};
    std::string error;  // empty on success

    bool Ok() const { return error.empty(); }
};

// $XDG_DATA_HOME/NAME, else $HOME/.local/share/NAME.
std::string DefaultDataFolder(std::string_view name);
std::string PathJoin(std::string_view folder, std::string_view name);
// The folder a path lies in ("." for a bare name) and the path's last part.
std::string FolderOf(std::string_view path);
std::string FileNameOf(std::string_view path);

// Creates the missing folders along the path; one that exists already is fine.
FileResult<> CreateFolder(const std::string& path);
bool Exists(const std::string& path);
FileResult<std::string> ReadAllText(const std::string& path);
// Reads a regular file of at most `maxBytes`. Anything else is an error, found without waiting on
// it or reading it through: a folder, a FIFO, a device, a larger file.
FileResult<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes);
// Replaces the file whole or not at all: written beside it, synced, then renamed over it. On
// failure the old file is untouched. Every file the game writes goes through here.
FileResult<> WriteAllTextAtomic(const std::string& path, std::string_view text);
// Whether WriteAllTextAtomic can write a file of this name (a name, not a path): the name and
// that of its temporary stay within the longest file name the file system takes.
bool FitsFileName(std::string_view name);
// A file that is not there counts as deleted.
FileResult<> DeleteFile(const std::string& path);
// Replaces `to` if it exists.
FileResult<> RenameFile(const std::string& from, const std::string& to);
// Names (not paths) of the regular files in the folder ending in `extension` (".json"), sorted.
FileResult<std::vector<std::string>> ListFiles(const std::string& folder,
                                               std::string_view extension);

// Deletes the temporaries that interrupted writes left in the folder and in its sub-folders:
// each write makes its own afresh, so at start none is in use. Returns how many went, or why
// one could not.
FileResult<int> RemoveUnfinishedWrites(const std::string& folder);

// Tests only: while on, WriteAllTextAtomic stops after writing its temporary file and fails,
// leaving the temporary behind and the target untouched, as a crash at that moment would.
void SimulateCrashBeforeRename(bool crash);

}  // namespace engine
