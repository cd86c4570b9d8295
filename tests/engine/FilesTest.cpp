/*
 * Checks the file helpers against a real temporary folder: paths, folders, whole-file reads and
 * writes, deletion and listing. A write goes to a file with ".tmp" added to its name and is then
 * renamed over the target, so the target holds either the old text or the new. The tests break
 * that sequence at different points and look at what is left. Failures come back as results with
 * an error text, not as exceptions.
 */
#include "engine/platform/Files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "tests/engine/ScopedEnv.h"
#include "tests/engine/TempFolder.h"

namespace {

std::string Read(const std::string& path) {
    // Drops the error, so use it where the file is known to exist.
    return engine::ReadAllText(path).value;
}

// Turns the crash seam off again even when an assertion ends the test early.
struct CrashBeforeRename {
    CrashBeforeRename() { engine::SimulateCrashBeforeRename(true); }
    ~CrashBeforeRename() { engine::SimulateCrashBeforeRename(false); }
};

}  // namespace

TEST(Files, DefaultDataFolderPrefersXdgDataHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(engine::DefaultDataFolder("tovrik"), "/data/tovrik");
    }
    // An empty variable must count the same as a missing one. The cast gives both list elements
    // the type const char*, without which the list has no common type.
    for (const char* unset : {"", static_cast<const char*>(nullptr)}) {
        ScopedEnv data("XDG_DATA_HOME", unset);
        EXPECT_EQ(engine::DefaultDataFolder("tovrik"), "/home/player/.local/share/tovrik");
    }
}

TEST(Files, PathJoin) {
    EXPECT_EQ(engine::PathJoin("/a/b", "c.json"), "/a/b/c.json");
    EXPECT_EQ(engine::PathJoin("/a/b/", "c.json"), "/a/b/c.json");
    EXPECT_EQ(engine::PathJoin("a", "b/c"), "a/b/c");
}

TEST(Files, CreateFolderMakesEveryLevelAndAcceptsAnExistingOne) {
    TempFolder temp;
    const std::string deep = temp / "one/two/three";
    EXPECT_TRUE(engine::CreateFolder(deep).Ok());
    EXPECT_TRUE(engine::Exists(deep));
    EXPECT_TRUE(engine::CreateFolder(deep).Ok());

    // An ordinary file stands where a folder is needed, so the call must fail and name the full
    // path it was asked for.
    ASSERT_TRUE(engine::WriteAllTextAtomic(temp / "file", "x").Ok());
    const auto blocked = engine::CreateFolder(temp / "file/sub");
    EXPECT_FALSE(blocked.Ok());
    EXPECT_NE(blocked.error.find(temp / "file/sub"), std::string::npos) << blocked.error;
}

TEST(Files, WriteReplacesWholeAndReadReturnsItExactly) {
    TempFolder temp;
    const std::string path = temp / "save.json";
    // The length is given because the text holds a zero byte, where a plain C string would end
    // after "a".
    const std::string binary("a\0b\n\xff", 5);
    // Writing 100,000 characters first means that leftovers of the old content would show after
    // the five-byte write.
    ASSERT_TRUE(engine::WriteAllTextAtomic(path, std::string(100000, 'x')).Ok());
    ASSERT_TRUE(engine::WriteAllTextAtomic(path, binary).Ok());
    EXPECT_EQ(Read(path), binary);
    EXPECT_FALSE(engine::Exists(path + ".tmp"));
    ASSERT_TRUE(engine::WriteAllTextAtomic(path, "").Ok());
    EXPECT_EQ(Read(path), "");
}

TEST(Files, ReadingAMissingFileNamesThePathAndTheReason) {
    TempFolder temp;
    const auto result = engine::ReadAllText(temp / "missing.json");
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find(temp / "missing.json"), std::string::npos) << result.error;
    // The expected reason is taken from strerror, because its wording depends on the platform.
    EXPECT_NE(result.error.find(std::strerror(ENOENT)), std::string::npos) << result.error;
}

TEST(Files, AFailedWriteLeavesNoTemporaryAndTheOldContentInPlace) {
    TempFolder temp;
    const auto noFolder = engine::WriteAllTextAtomic(temp / "absent/save.json", "new");
    EXPECT_FALSE(noFolder.Ok());
    EXPECT_NE(noFolder.error.find(std::strerror(ENOENT)), std::string::npos) << noFolder.error;

    // A folder in the way makes the final rename fail after the temporary was written.
    const std::string target = temp / "taken";
    ASSERT_TRUE(engine::CreateFolder(target + "/inside").Ok());
    const auto renameFailed = engine::WriteAllTextAtomic(target, "new");
    EXPECT_FALSE(renameFailed.Ok());
    EXPECT_NE(renameFailed.error.find("rename"), std::string::npos) << renameFailed.error;
    // After an ordinary failure the temporary is cleaned up, unlike after the simulated crash in
    // the next test.
    EXPECT_FALSE(engine::Exists(target + ".tmp"));
    EXPECT_TRUE(engine::Exists(target + "/inside"));
}

TEST(Files, ACrashBeforeTheRenameKeepsTheOldFileAndTheNextWriteRecovers) {
    TempFolder temp;
    const std::string path = temp / "save.json";
    ASSERT_TRUE(engine::WriteAllTextAtomic(path, "old").Ok());
    {
        // The scope ends the simulated crash before the next write, which has to run through
        // normally.
        CrashBeforeRename crash;
        EXPECT_FALSE(engine::WriteAllTextAtomic(path, "a much longer new text").Ok());
    }
    EXPECT_EQ(Read(path), "old");
    // The complete new text is already in the temporary, so the crash falls between writing and
    // renaming.
    EXPECT_EQ(Read(path + ".tmp"), "a much longer new text");

    // The stale temporary is longer than this text. Unless the write starts it afresh, the tail of
    // the old one would end up in the save.
    ASSERT_TRUE(engine::WriteAllTextAtomic(path, "new").Ok());
    EXPECT_EQ(Read(path), "new");
    EXPECT_FALSE(engine::Exists(path + ".tmp"));
}

TEST(Files, DeleteFileCountsAMissingFileAsDeleted) {
    TempFolder temp;
    const std::string path = temp / "a.json";
    ASSERT_TRUE(engine::WriteAllTextAtomic(path, "x").Ok());
    EXPECT_TRUE(engine::DeleteFile(path).Ok());
    EXPECT_FALSE(engine::Exists(path));
    EXPECT_TRUE(engine::DeleteFile(path).Ok());
    EXPECT_FALSE(engine::DeleteFile(temp.Path()).Ok());  // a folder is not a file
}

TEST(Files, ListFilesReturnsSortedNamesOfFilesWithTheExtension) {
    TempFolder temp;
    // The names are created out of order to test the sorting. "d.json.tmp" has the extension in
    // the middle and "json" lacks the dot, so neither may match.
    for (const char* name : {"b.json", "a.json", "c.txt", "d.json.tmp", "json"}) {
        ASSERT_TRUE(engine::WriteAllTextAtomic(temp / name, "x").Ok());
    }
    // A folder stays out of the list even when its name ends in the extension.
    ASSERT_TRUE(engine::CreateFolder(temp / "folder.json").Ok());
    const auto listed = engine::ListFiles(temp.Path(), ".json");
    ASSERT_TRUE(listed.Ok()) << listed.error;
    EXPECT_EQ(listed.value, (std::vector<std::string>{"a.json", "b.json"}));
    // An empty extension matches all five files made above, and still not the folder.
    EXPECT_EQ(engine::ListFiles(temp.Path(), "").value.size(), 5u);
    EXPECT_FALSE(engine::ListFiles(temp / "absent", ".json").Ok());
}
