/*
 * Reads, writes, lists and deletes files through POSIX calls and std::filesystem, and reports
 * failures as text in a FileResult. Both readers open a descriptor and hand it to ReadToEnd, which
 * closes it on every path. The atomic write goes through a temporary beside the target, and the
 * suffix of that temporary ties it to FitsFileName and RemoveUnfinishedWrites. Error texts must be
 * built from errno before another call can change it.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A test's switch, off again when its runs end.
bool& CrashBeforeRename() {
    static PerRun<bool> crash(false);
    return *crash;
}

constexpr std::string_view kTemporarySuffix = ".tmp";

std::string Failure(std::string_view action, const std::string& path, int error) {
    return fmt::format("cannot {} {}: {}", action, path, std::strerror(error));
}

std::string Failure(std::string_view action, const std::string& path, const std::error_code& ec) {
    return fmt::format("cannot {} {}: {}", action, path, ec.message());
}

// Closes the descriptor and returns the errno of what failed before.
int CloseKeepingErrno(int fd) {
    // Saved first, because close may set errno itself.
    const int error = errno;
    ::close(fd);
    return error;
}

std::string TooLarge(const std::string& path, std::size_t maxBytes) {
    return fmt::format("cannot read {}: larger than {} bytes", path, maxBytes);
}

// Reads the open file to its end and closes it; more than `maxBytes` is an error (the file grew).
FileResult<std::string> ReadToEnd(int fd, const std::string& path, std::size_t maxBytes) {
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            return {.error = Failure("read", path, CloseKeepingErrno(fd))};
        }
        text.append(buffer, static_cast<std::size_t>(count));
        // Checked after each read, so at most one buffer beyond the limit is held. With a limit of
        // 100000, the first full 65536 bytes pass and a second full read, making 131072, is
        // refused. A limit of npos is not exceeded by any string.
        if (text.size() > maxBytes) {
            ::close(fd);
            return {.error = TooLarge(path, maxBytes)};
        }
    }
    ::close(fd);
    return {.value = std::move(text), .error = {}};
}

// Writes all of the text, through partial writes and interruptions.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // If write takes 4096 of 10000 bytes, the next round goes on with the remaining 5904.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable.
FileResult<> SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {.error = Failure("open folder", folder, errno)};
    // Some file systems cannot sync a folder (EINVAL); the rename is done either way.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        return {.error = Failure("sync folder", folder, CloseKeepingErrno(fd))};
    }
    ::close(fd);
    return {};
}

}  // namespace

// An empty XDG_DATA_HOME counts as unset. With HOME as /home/me and the name "game", the result is
// /home/me/.local/share/game.
std::string DefaultDataFolder(std::string_view name) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return PathJoin(dataHome, name);
    const char* home = std::getenv("HOME");
    return PathJoin(PathJoin(home ? home : "", ".local/share"), name);
}

// An absolute name replaces the folder: "saves" with "/tmp/a" gives "/tmp/a".
std::string PathJoin(std::string_view folder, std::string_view name) {
    return (fs::path(folder) / fs::path(name)).string();
}

// "saves/a.json" gives "saves"; a bare "a.json" gives ".", which SyncFolder can open.
std::string FolderOf(std::string_view path) {
    std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string FileNameOf(std::string_view path) {
    return fs::path(path).filename().string();
}

// Makes missing parents as well; a folder that is already there is a success.
FileResult<> CreateFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) return {.error = Failure("create folder", path, ec)};
    return {};
}

// A path that cannot be examined, for instance for lack of permission, also gives false.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

FileResult<std::string> ReadAllText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {.error = Failure("open", path, errno)};
    return ReadToEnd(fd, path, std::string::npos);
}

FileResult<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    // Not blocking: opening a FIFO would otherwise wait for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {.error = Failure("open", path, errno)};
    struct stat info {};
    // Asks the open descriptor, not the path, so the file inspected is the one read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) return {.error = Failure("inspect", path, CloseKeepingErrno(fd))};
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return {.error = fmt::format("cannot read {}: not a regular file", path)};
    }
    // Refuses a file already too large before reading any of it; ReadToEnd checks again in case it
    // grows.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return {.error = TooLarge(path, maxBytes)};
    }
    return ReadToEnd(fd, path, maxBytes);
}

// Leaves room for the temporary's suffix, 4 bytes: where NAME_MAX is 255, a name may have up to
// 251. The size counts bytes, not characters.
bool FitsFileName(std::string_view name) {
    return name.size() + kTemporarySuffix.size() <= NAME_MAX;
}

// A reader of the path finds the old text or the new one, not a part. The temporary is in the same
// folder, so the rename stays within one file system. If only the final folder sync fails, an
// error is returned although the path already holds the new text.
FileResult<> WriteAllTextAtomic(const std::string& path, std::string_view text) {
    // A fixed name, so a temporary left by a crash is simply overwritten by the next write.
    const std::string temporary = path + std::string(kTemporarySuffix);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return {.error = Failure("create", temporary, errno)};
    // The error text is an argument, built before this body runs, so unlink cannot disturb the
    // errno it reports.
    const auto abandon = [&](std::string error) {
        ::unlink(temporary.c_str());
        return FileResult<>{.error = std::move(error)};
    };
    if (!WriteAll(fd, text)) return abandon(Failure("write", temporary, CloseKeepingErrno(fd)));
    // Before the rename, or a power loss could leave the final name on a file whose data had not
    // reached the disk.
    if (::fsync(fd) != 0) return abandon(Failure("sync", temporary, CloseKeepingErrno(fd)));
    if (::close(fd) != 0) return abandon(Failure("close", temporary, errno));
    // Returns without abandon, so the temporary stays behind as it would after a real crash.
    if (CrashBeforeRename()) return {.error = "simulated crash before renaming " + temporary};
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return abandon(
            fmt::format("cannot rename {} to {}: {}", temporary, path, std::strerror(errno)));
    }
    return SyncFolder(FolderOf(path));
}

// A file that is already gone counts as deleted.
FileResult<> DeleteFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return {.error = Failure("delete", path, errno)};
    }
    return {};
}

// Replaces an existing file at the target. The folder is not synced here, unlike after an atomic
// write.
FileResult<> RenameFile(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return {.error = fmt::format("cannot rename {} to {}: {}", from, to, std::strerror(errno))};
    }
    return {};
}

// Gives bare names, not paths, from this folder alone, sorted because directory order is
// unspecified. An empty extension matches every regular file.
FileResult<std::vector<std::string>> ListFiles(const std::string& folder,
                                               std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Separate from ec, so an entry whose type cannot be read is passed over instead of ending
        // the walk.
        std::error_code typeError;
        if (it->is_regular_file(typeError) && name.ends_with(extension)) {
            names.push_back(std::move(name));
        }
    }
    if (ec) return {.error = Failure("list folder", folder, ec)};
    std::sort(names.begin(), names.end());
    return {.value = std::move(names), .error = {}};
}

// Goes through subfolders too and deletes each regular file with the suffix, whoever wrote it. It
// must not run during an atomic write below this folder, whose rename would then find no
// temporary. On an error the value still tells how many were removed before it.
FileResult<int> RemoveUnfinishedWrites(const std::string& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) ||
            !it->path().filename().string().ends_with(kTemporarySuffix))
            continue;
        if (auto gone = DeleteFile(it->path().string()); !gone.Ok())
            return {.value = removed, .error = gone.error};
        ++removed;
    }
    if (ec) return {.value = removed, .error = Failure("list folder", folder, ec)};
    return {.value = removed, .error = {}};
}

void SimulateCrashBeforeRename(bool crash) {
    CrashBeforeRename() = crash;
}

}  // namespace engine
