/*
 * Exercises the two places a user map lives in: a list of names, joined with "|" in the preference
 * store, and a JSON file for the map in the storage's maps folder. The list is reached through
 * static methods that work on the runtime's current preferences, so the fixture swaps in a store
 * on a temp file before a test runs. Opening that same file a second time shows what was flushed
 * rather than what is merely held in memory. Files and names are independent: writing a file adds
 * no name and deleting one removes none, so the tests make both calls themselves. Errors the log
 * capture did not expect fail the test at teardown.
 */
#include "game/maps/UserMapStorage.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "tests/engine/TempFolder.h"
#include "tests/game/GameFixture.h"
#include "tests/support/LogCapture.h"

using engine::LogType;
using engine::Prefs;
using Tovrik::MapEditor::PrefabType;
using Tovrik::MapEditor::UserMapData;
using Tovrik::MapEditor::UserMapObjectData;
using Tovrik::MapEditor::UserMapStorage;
namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

// 4 KB holding every byte value, NUL and "/" included.
std::string ArbitraryBytes(std::size_t size) {
    std::string bytes(size, '\0');
    // Since 7 shares no factor with 256, 256 bytes in a row hold each value once, and i / 256
    // shifts the next block by one: index 1 gives 7, index 256 gives 1. NUL comes first at index 0
    // and "/" (47) at index 153, so a string of 200 bytes already has both.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) % 256);
    return bytes;
}

// Member order matters here: the storage is built from the temp folder's path, so the folder has
// to be declared first and is destroyed after it.
class UserMapStorageTest : public testing_support::GameFixture {
protected:
    // Must run before a test touches the list, because the static methods and Prefs take whichever
    // store the runtime holds at the time of the call.
    void SetUp() override { rt.prefs() = engine::PreferenceStore::Open(PrefsFile()); }
    void TearDown() override { log.FailUnexpectedErrors(); }

    std::string PrefsFile() const { return temp / "prefs.json"; }
    // What a fresh start would read, which is what was flushed.
    std::string FlushedNames() const {
        // A second store on the same file knows nothing of the live one's memory. The "<missing>"
        // default tells an absent key from a list that was stored empty.
        return engine::PreferenceStore::Open(PrefsFile())
            .GetString(UserMapStorage::USER_MAP_NAMES_KEY, "<missing>");
    }
    // Reads the live store, so a value that was set but not flushed shows here and not in
    // FlushedNames().
    std::string StoredNames() const { return Prefs::GetString(UserMapStorage::USER_MAP_NAMES_KEY); }
    void StoreNames(const std::string& names) {
        Prefs::SetString(UserMapStorage::USER_MAP_NAMES_KEY, names);
    }
    // Names come back with their extension, and the tests compare them in byte order, capitals
    // before small letters.
    Names MapFiles() const { return engine::ListFiles(storage.MapsFolder(), ".json").value; }

    TempFolder temp;
    // One level down, so a path that climbs out of it would still land inside the temp folder.
    UserMapStorage storage{temp / "data"};
    tests::LogCapture log;
};

// Reading splits at "|" and drops the empty pieces, but does not trim, sort or fold case.
TEST_F(UserMapStorageTest, NamesListKeepsStoredOrderAndDropsEmptyNames) {
    struct Case {
        const char* stored;
        Names names;
    };
    // "||A||B|" splits into "", "", "A", "", "B" and "", which leaves A and B. A lone space is not
    // empty, so " | A |" yields " " and " A ".
    const Case cases[] = {{"", {}},
                          {"|||", {}},
                          {"||A||B|", {"A", "B"}},
                          {"Map|map", {"Map", "map"}},
                          {" | A |", {" ", " A "}},
                          {"Zed|Alpha", {"Zed", "Alpha"}}};
    for (const Case& c : cases) {
        StoreNames(c.stored);
        EXPECT_EQ(UserMapStorage::GetSavedMapNames(), c.names) << c.stored;
    }
    // An absent key has to read the same as an empty list, as it is on a first start.
    Prefs::DeleteKey(UserMapStorage::USER_MAP_NAMES_KEY);
    EXPECT_EQ(UserMapStorage::GetSavedMapNames(), Names{});
}

TEST_F(UserMapStorageTest, AddingKeepsOneExactEntryAndFlushesTheJoinedList) {
    // The stray separators are there to show that adding writes the list back in its clean joined
    // form, not by appending to the raw string.
    StoreNames("||A||B|");
    UserMapStorage::AddMapName("My Map");
    UserMapStorage::AddMapName("My Map");
    UserMapStorage::AddMapName("my map");
    UserMapStorage::AddMapName("A");
    // The repeated "My Map" and the "A" that was there already add nothing, while "my map" counts
    // as a different name because the comparison is by exact bytes.
    EXPECT_EQ(StoredNames(), "A|B|My Map|my map");
    EXPECT_EQ(FlushedNames(), "A|B|My Map|my map");
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back(),
              (std::pair{LogType::Trace, std::string("[MapEditorManager] Saved map names: "
                                                     "A|B|My Map|my map")}));
}

TEST_F(UserMapStorageTest, RemovingWritesOnlyWhenANameWentAndKeepsTheKey) {
    StoreNames("||A||B|");
    // A failed removal leaves the raw string alone. Had it been written back, the extra separators
    // would be gone from the value checked below.
    EXPECT_FALSE(UserMapStorage::RemoveMapName("C"));
    EXPECT_FALSE(UserMapStorage::RemoveMapName("a"));
    EXPECT_EQ(StoredNames(), "||A||B|");

    EXPECT_TRUE(UserMapStorage::RemoveMapName("A"));
    EXPECT_EQ(FlushedNames(), "B");
    EXPECT_TRUE(UserMapStorage::RemoveMapName("B"));
    // Removing the last name stores an empty string. If the key were deleted instead, this would
    // read "<missing>".
    EXPECT_EQ(FlushedNames(), "");
}

// Saving under a name already in use replaces the file and leaves the list as it was.
TEST_F(UserMapStorageTest, SavingTwiceWritesOneFileAndOneName) {
    UserMapData map{.mapName = "My Map", .objects = {UserMapObjectData()}};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(storage.WriteMapFile("My Map", map).Ok());
        UserMapStorage::AddMapName("My Map");
        // The map grows after each save, so the first file holds one object and the second two.
        // The third object is never written, which is why a count of two below can come only from
        // the second save.
        map.objects.emplace_back();
    }
    EXPECT_EQ(MapFiles(), Names{"My Map.json"});
    EXPECT_EQ(UserMapStorage::GetSavedMapNames(), Names{"My Map"});
    const auto text = storage.ReadMapFile("My Map");
    ASSERT_TRUE(text.Ok()) << text.error;
    EXPECT_EQ(UserMapData::FromJson(text.value).map.objects.size(), 2u);  // the later save
}

// "Map" and "map" keep separate files, which needs a file system that tells case apart. "a/b" and
// "a_b" meet in a_b.json, because the slash is replaced in the file name.
TEST_F(UserMapStorageTest, NamesThatDifferInCaseOrSanitiseShareFilesOnlyWhenSanitised) {
    for (const char* name : {"Map", "map", "a/b"}) {
        ASSERT_TRUE(storage.WriteMapFile(name, {.mapName = name, .objects = {}}).Ok());
        UserMapStorage::AddMapName(name);
    }
    EXPECT_EQ(MapFiles(), (Names{"Map.json", "a_b.json", "map.json"}));
    EXPECT_EQ(UserMapStorage::GetSavedMapNames(), (Names{"Map", "map", "a/b"}));
    EXPECT_TRUE(storage.MapFileExists("a/b"));
    EXPECT_TRUE(storage.MapFileExists("a_b"));
    // The JSON keeps the name as it was entered, so the slash survives there although the file
    // name has lost it.
    EXPECT_EQ(UserMapData::FromJson(storage.ReadMapFile("a/b").value).map.mapName, "a/b");

    EXPECT_TRUE(storage.DeleteMapFile("a/b").Ok());
    EXPECT_FALSE(storage.MapFileExists("a/b"));
    EXPECT_EQ(MapFiles(), (Names{"Map.json", "map.json"}));
}

// Deleting what is not there counts as success, so a caller that stops on a failed delete can
// still go on to take the name off the list. Reading a missing file is a failure.
TEST_F(UserMapStorageTest, DeletingAMissingFileStillRemovesTheName) {
    UserMapStorage::AddMapName("Gone");
    EXPECT_FALSE(storage.MapFileExists("Gone"));
    EXPECT_TRUE(storage.DeleteMapFile("Gone").Ok());
    EXPECT_TRUE(UserMapStorage::RemoveMapName("Gone"));
    EXPECT_EQ(UserMapStorage::GetSavedMapNames(), Names{});
    EXPECT_FALSE(storage.ReadMapFile("Gone").Ok());
}

TEST_F(UserMapStorageTest, AMapFileThatIsNoRegularFileIsRefusedWithoutWaitingOnIt) {
    ASSERT_TRUE(engine::CreateFolder(storage.MapsFolder()).Ok());
    // Opening a pipe for reading normally waits until someone opens it for writing, so a plain
    // open would hang the test here. The folder has to exist first, as mkfifo does not create
    // parents. Mode 0600 lets the owner read it, which rules out permissions as the cause of the
    // refusal.
    ASSERT_EQ(::mkfifo(storage.MapFilePath("Pipe").c_str(), 0600), 0);
    const auto text = storage.ReadMapFile("Pipe");
    EXPECT_FALSE(text.Ok());
    EXPECT_NE(text.error.find("not a regular file"), std::string::npos) << text.error;
    // The pipe's name ends in .json like a real map's, yet the rebuild must pass over it and add
    // no name.
    EXPECT_EQ(storage.RebuildMissingMapNames(), 0u);
}

TEST(UserMapStorage, SanitizeReplacesNulAndSlashOneForOne) {
    struct Case {
        std::string name;
        std::string sanitized;
    };
    // The explicit length of 3 keeps the NUL inside the string; built from the bare literal it
    // would end at "a". ".." may stay as it is because the file path adds ".json", which turns it
    // into the ordinary name "...json".
    const Case cases[] = {{"a/b", "a_b"},
                          {"My Map", "My Map"},
                          {std::string("a\0b", 3), "a_b"},
                          {"//x//", "__x__"},
                          {"..", ".."},
                          {"back\\slash:*?", "back\\slash:*?"},
                          {"Ünï | ☃", "Ünï | ☃"},
                          {"", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(UserMapStorage::SanitizeFileName(c.name), c.sanitized) << c.name;
    }
    // 4096 bytes are 16 blocks of 256, so 32 bytes have to change and the rest have to come
    // through untouched, bytes that are no valid UTF-8 included.
    const std::string bytes = ArbitraryBytes(4096);
    const std::string sanitized = UserMapStorage::SanitizeFileName(bytes);
    ASSERT_EQ(sanitized.size(), bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool replaced = bytes[i] == '\0' || bytes[i] == '/';
        EXPECT_EQ(sanitized[i], replaced ? '_' : bytes[i]) << i;
    }
}

TEST_F(UserMapStorageTest, EveryNameMapsToAFileDirectlyInsideUserMaps) {
    const std::string names[] = {"../x",
                                 "/etc/passwd",
                                 std::string("a\0b", 3),
                                 "..",
                                 ".",
                                 "",
                                 "a/../../b",
                                 "../../../../../../../../tmp/evil",
                                 std::string("\0..", 3),
                                 ArbitraryBytes(200),
                                 ArbitraryBytes(4096)};
    // Three things are checked for a name: the path's parent is the maps folder, the last part is
    // the sanitised name plus ".json", and normalising the path changes nothing, so no ".." is
    // left in it as a step upwards.
    const fs::path folder = storage.MapsFolder();
    for (const std::string& name : names) {
        const fs::path path = storage.MapFilePath(name);
        const std::string file = path.filename().string();
        EXPECT_EQ(path.parent_path().string(), folder.string()) << file;
        EXPECT_EQ(file, UserMapStorage::SanitizeFileName(name) + ".json");
        EXPECT_EQ(path.lexically_normal().string(), (folder / file).string()) << file;
        // Too long a name fails to write; nothing may land anywhere else either way.
        const bool written = storage.WriteMapFile(name, {}).Ok();
        // 255 bytes is the usual limit for one file name. The 200-byte name becomes 205 with its
        // extension and is written; the 4096-byte one becomes 4101 and fails.
        EXPECT_EQ(written, file.size() <= 255) << file;
        EXPECT_EQ(storage.MapFileExists(name), written) << file;
    }
    // Walks the whole temp folder, since a file that escaped the maps folder would not show up in
    // its own listing.
    for (const auto& entry : fs::recursive_directory_iterator(temp.Path())) {
        const fs::path& p = entry.path();
        const bool allowed = p == PrefsFile() || p == folder.parent_path() || p == folder ||
                             p.parent_path() == folder;
        EXPECT_TRUE(allowed) << p.string();
    }
    // All names but the 4096-byte one were written, and no two share a file. The count takes in
    // names that begin with a dot, such as ".json" from the empty name.
    EXPECT_EQ(MapFiles().size(), std::size(names) - 1);
}

TEST_F(UserMapStorageTest, NameCheckRefusesWhatTheNamesListCannotHold) {
    struct Case {
        std::string name;
        const char* refusal;  // a part of the feedback, or "" when the name is accepted
    };
    // Accepted names return an empty feedback. "a/b" passes because only the file name needs the
    // slash replaced, and blanks pass because the list does not trim. U+0085 is a control
    // character that takes two bytes in UTF-8, so looking at single bytes below 0x20 would miss
    // it.
    const Case cases[] = {{"My Map", ""},
                          {"a/b", ""},
                          {"   ", ""},
                          {"Ünï ☃", ""},
                          {"", "enter a map name"},
                          {"a|b", "\"|\""},
                          {"|", "\"|\""},
                          {"tab\there", "control characters"},
                          {"line\n", "control characters"},
                          {std::string("a\0b", 3), "control characters"},
                          {"del\x7f", "control characters"},
                          {"next\xC2\x85line", "control characters"},
                          {"Bad \xff", "UTF-8"},
                          {"\xC0\xAF", "UTF-8"},       // an overlong "/"
                          {"\xED\xA0\x80", "UTF-8"}};  // a surrogate
    for (const Case& c : cases) {
        const std::string feedback = UserMapStorage::CheckMapName(c.name);
        if (*c.refusal == '\0') {
            EXPECT_EQ(feedback, "") << c.name;
            // An accepted name must survive the trip through the file. New names go to the end of
            // the list, so back() is the one just added.
            UserMapStorage::AddMapName(c.name);
            rt.prefs() = engine::PreferenceStore::Open(PrefsFile());  // as the next run would
            EXPECT_EQ(UserMapStorage::GetSavedMapNames().back(), c.name) << "read back";
        } else {
            EXPECT_NE(feedback.find(c.refusal), std::string::npos) << c.name << ": " << feedback;
        }
    }
}

TEST_F(UserMapStorageTest, HandOffStoresTheIndentedTextAndTracesIt) {
    // An older hand-off is put in place first, to show that the new one replaces it.
    Prefs::SetString(UserMapStorage::TEMP_USER_MAP_KEY, "earlier");
    const UserMapData map{.mapName = "Run", .objects = {UserMapObjectData(), UserMapObjectData()}};
    UserMapStorage::SaveTempMapData(map);

    const std::string json = map.ToJson(true);
    EXPECT_EQ(Prefs::GetString(UserMapStorage::TEMP_USER_MAP_KEY), json);
    EXPECT_EQ(
        engine::PreferenceStore::Open(PrefsFile()).GetString(UserMapStorage::TEMP_USER_MAP_KEY),
        json);
    // The order is fixed: object count, start of the JSON, then the note about the store. The
    // exact count also shows that writing the preference logs nothing of its own here.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0],
              (std::pair{LogType::Trace, std::string("[MapEditorManager] Saved temporary map data "
                                                     "for play: 2 objects")}));
    EXPECT_EQ(log.Lines()[1].second,
              "[MapEditorManager] Temp data JSON: " + json.substr(0, 200) + "...");
    EXPECT_EQ(log.Lines()[2].first, LogType::Trace);
    EXPECT_NE(log.Lines()[2].second.find("[MapEditorManager]"), std::string::npos);
    EXPECT_NE(log.Lines()[2].second.find("preference store"), std::string::npos);
}

TEST_F(UserMapStorageTest, HandOffTraceCutsWholeCharactersAndKeepsShortTextWhole) {
    std::string accents;
    // 300 two-byte characters run well past the cut, and a cut made by bytes could split one of
    // them.
    for (int i = 0; i < 300; ++i) accents += "é";
    UserMapStorage::SaveTempMapData({.mapName = accents, .objects = {}});
    std::string expected = "{\n    \"mapName\": \"";
    // The opening up to the name's first character is 18 characters long, so 182 accents fill it
    // up to 200. The limit counts characters: the expected text is 382 bytes long.
    for (std::size_t i = expected.size(); i < 200; ++i) expected += "é";
    EXPECT_EQ(log.Lines().at(1).second, "[MapEditorManager] Temp data JSON: " + expected + "...");

    log.Clear();
    const UserMapData empty;
    UserMapStorage::SaveTempMapData(empty);
    EXPECT_EQ(log.Lines().at(0).second,
              "[MapEditorManager] Saved temporary map data for play: 0 objects");
    // The dots are added even when nothing was cut off.
    EXPECT_EQ(log.Lines().at(1).second,
              "[MapEditorManager] Temp data JSON: " + empty.ToJson(true) + "...");
}

}  // namespace
