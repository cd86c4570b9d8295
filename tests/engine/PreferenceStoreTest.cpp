/*
 * Exercises a store of typed preferences that loads from a JSON file on Open, works in memory and
 * writes back on Flush. Most tests save or plant a file in a temporary folder, open it, and
 * compare the values, the log lines and the files left behind. Three kinds of bad input are told
 * apart: unreadable content is moved aside, bad entries are dropped after a copy is kept, and a
 * file that cannot be read at all stays untouched with saving turned off.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/LogCapture.h"

using engine::LogType;
using engine::PreferenceStore;

namespace {

using tests::LogCapture;

std::string Read(const std::string& path) {
    return engine::ReadAllText(path).value;
}

// What a write over the path would change: what it is, and a regular file's size.
std::pair<std::filesystem::file_type, std::uintmax_t> Fingerprint(const std::string& path) {
    // symlink_status does not follow links, so a link is reported as a link and not as its target.
    // The size is asked for regular files only, as it has no portable meaning for a folder or a
    // FIFO.
    const auto type = std::filesystem::symlink_status(path).type();
    return {type, type == std::filesystem::file_type::regular ? std::filesystem::file_size(path) : 0};
}

}  // namespace

TEST(PreferenceStore, ValuesSurviveAReopen) {
    TempFolder temp;
    const std::string path = temp / "prefs.json";
    const std::string large(60000, 'j');
    {
        // The inner scope destroys this store before the second one opens, so the values read
        // below can only come from the file.
        PreferenceStore prefs = PreferenceStore::Open(path);
        // The lowest int is written as a difference because 2147483648 does not fit an int before
        // the minus sign applies.
        prefs.SetInt("coins", -2147483647 - 1);
        // Keys are case-sensitive: this one must not overwrite "coins", and "COINS" must stay
        // absent.
        prefs.SetInt("Coins", 12);
        prefs.SetFloat("volume", 0.8f);
        prefs.SetFloat("tiny", 7.038531e-26f);  // its shortest decimal reads back as another float
        prefs.SetFloat("largest", std::numeric_limits<float>::max());  // shortest lies beyond it
        prefs.SetFloat("lowest", std::numeric_limits<float>::lowest());
        prefs.SetString("name", "Grüße \"quoted\"\n");
        prefs.SetString("save", large);
        ASSERT_TRUE(prefs.Flush());
    }
    const PreferenceStore prefs = PreferenceStore::Open(path);
    EXPECT_EQ(prefs.GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetInt("Coins"), 12);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.8f);
    // Floats are compared exactly, since a saved value must come back as the same float and not
    // merely a close one.
    EXPECT_EQ(prefs.GetFloat("tiny"), 7.038531e-26f);
    EXPECT_EQ(prefs.GetFloat("largest"), std::numeric_limits<float>::max());
    EXPECT_EQ(prefs.GetFloat("lowest"), std::numeric_limits<float>::lowest());
    EXPECT_EQ(prefs.GetString("name"), "Grüße \"quoted\"\n");
    EXPECT_EQ(prefs.GetString("save"), large);
    EXPECT_FALSE(prefs.HasKey("COINS"));
    EXPECT_NE(Read(path).find("0.8"), std::string::npos);
}

TEST(PreferenceStore, AKeyOfAnotherTypeReadsAsTheDefaultAndSettingReplacesIt) {
    // A store built without a path is enough here, as the test neither flushes nor reopens.
    PreferenceStore prefs;
    EXPECT_EQ(prefs.GetInt("level", 3), 3);
    prefs.SetInt("level", 5);
    EXPECT_TRUE(prefs.HasKey("level"));
    EXPECT_EQ(prefs.GetInt("level", 3), 5);
    // A getter does not convert: the key holds an int, so the float and string getters return the
    // caller's default.
    EXPECT_EQ(prefs.GetFloat("level", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("level", "none"), "none");
    // A key has one type at a time, so storing a string removes the int, and GetInt falls back to
    // 3 again.
    prefs.SetString("level", "five");
    EXPECT_EQ(prefs.GetInt("level", 3), 3);
    EXPECT_EQ(prefs.GetString("level"), "five");
}

TEST(PreferenceStore, DeletionsArePersisted) {
    TempFolder temp;
    const std::string path = temp / "prefs.json";
    PreferenceStore prefs = PreferenceStore::Open(path);
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.DeleteKey("a");
    // Deleting a key that does not exist is allowed and has no effect.
    prefs.DeleteKey("never there");
    EXPECT_FALSE(prefs.HasKey("a"));
    ASSERT_TRUE(prefs.Flush());
    // A fresh store is opened for each check, so the answer comes from disk and not from the
    // memory of prefs.
    EXPECT_FALSE(PreferenceStore::Open(path).HasKey("a"));
    EXPECT_EQ(PreferenceStore::Open(path).GetInt("b"), 2);

    // DeleteAll works like the other changes: it shows in memory at once and in the file after the
    // next Flush.
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
    ASSERT_TRUE(prefs.Flush());
    EXPECT_FALSE(PreferenceStore::Open(path).HasKey("b"));
}

TEST(PreferenceStore, FlushWritesOnlyAfterAChange) {
    TempFolder temp;
    const std::string path = temp / "prefs.json";
    PreferenceStore prefs = PreferenceStore::Open(path);
    prefs.SetString("text", "same");
    ASSERT_TRUE(prefs.Flush());
    ASSERT_TRUE(engine::DeleteFile(path).Ok());  // so any write would show

    // With nothing to write, Flush still reports success.
    EXPECT_TRUE(prefs.Flush());
    // Setting an equal value or deleting an absent key does not count as a change, so the next
    // Flush must not bring the file back.
    prefs.SetString("text", "same");
    prefs.DeleteKey("absent");
    EXPECT_TRUE(prefs.Flush());
    EXPECT_FALSE(engine::Exists(path));

    // A different value does count, and Flush then creates the missing file again.
    prefs.SetString("text", "changed");
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(PreferenceStore::Open(path).GetString("text"), "changed");
}

TEST(PreferenceStore, BrokenFilesAreSetAsideOnceEachAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        const char* text;
    };
    // Each of these spoils the whole file, unlike a single entry of the wrong type. A double ends
    // near 1.8e308, so 1e400 fails even under a member the store does not know; 1e300, used in a
    // later test, is still a valid double and costs only its own entry.
    const Case cases[] = {
        {"truncated", R"({"ints": {"a": 1)"},
        {"empty", ""},
        {"not an object", "[1, 2]"},
        {"section not an object", R"({"ints": 3})"},
        {"invalid UTF-8", "{\"strings\": {\"a\": \"\xff\"}}"},
        {"int beyond double range", R"({"ints": {"PlayerCoins": 1e400}})"},
        {"negative beyond double range", R"({"floats": {"a": -1e400}})"},
        {"unknown member beyond double range", R"({"other": [1E+999]})"},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string path = temp / "prefs.json";
        ASSERT_TRUE(engine::WriteAllTextAtomic(path, c.text).Ok());
        LogCapture log;
        PreferenceStore prefs = PreferenceStore::Open(path);
        const auto errors = log.Of(LogType::Error);
        // One error for each file, and fatal here because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_EQ(Read(path + ".broken-1"), c.text) << c.name;
        // The file is moved, not copied, so the path is free for the next save.
        EXPECT_FALSE(engine::Exists(path)) << c.name;
        EXPECT_FALSE(prefs.HasKey("a")) << c.name;

        // The store remains usable after setting a file aside, and saving must leave the broken
        // copy as it was.
        prefs.SetInt("fresh", 1);
        EXPECT_TRUE(prefs.Flush()) << c.name;
        EXPECT_EQ(Read(path + ".broken-1"), c.text) << c.name;
    }
}

TEST(PreferenceStore, ASecondBrokenFileTakesTheNextFreeNumber) {
    TempFolder temp;
    const std::string path = temp / "prefs.json";
    ASSERT_TRUE(engine::WriteAllTextAtomic(path, "first {").Ok());
    LogCapture log;
    // The store is dropped at once: opening alone moves the file, which frees the path for the
    // second one.
    PreferenceStore::Open(path);
    ASSERT_TRUE(engine::WriteAllTextAtomic(path, "second {").Ok());
    PreferenceStore::Open(path);
    EXPECT_EQ(Read(path + ".broken-1"), "first {");
    EXPECT_EQ(Read(path + ".broken-2"), "second {");
    const auto errors = log.Of(LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("moved it to " + path + ".broken-1"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("moved it to " + path + ".broken-2"), std::string::npos) << errors[1];
}

TEST(PreferenceStore, WhatIsNotARegularFileOfAtMost16MBIsLeftInPlaceAndNothingIsSaved) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* reason;
    };
    // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero never ends,
    // so the kind of file must be settled before reading its content.
    const Case cases[] = {
        {"a folder", [](const std::string& p) { ASSERT_TRUE(engine::CreateFolder(p).Ok()); },
         "not a regular file"},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"a link to /dev/zero",
         [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); },
         "not a regular file"},
        {"beyond 16 MB",
         [](const std::string& p) {
             ASSERT_TRUE(engine::WriteAllTextAtomic(p, R"({"ints": {"a": 1}})").Ok());
             // This is 16777217 bytes, one more than the limit. The content starts as valid JSON
             // with a key "a", so that key would be a sign that the file was loaded.
             ASSERT_EQ(::truncate(p.c_str(), 16 * 1024 * 1024 + 1), 0);  // sparse: no disk
         },
         "larger than 16777216 bytes"},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string path = temp / "prefs.json";
        c.make(path);
        // Taken before Open, so a change made by either Open or Flush shows in the comparison
        // below.
        const auto before = Fingerprint(path);
        LogCapture log;
        PreferenceStore prefs = PreferenceStore::Open(path);
        EXPECT_EQ(log.Of(LogType::Error),
                  std::vector<std::string>{fmt::format(
                      "Preferences: cannot read {}: {}; left it in place, starting empty and not "
                      "saving this run",
                      path, c.reason)})
            << c.name;
        EXPECT_FALSE(prefs.HasKey("a")) << c.name;
        prefs.SetInt("a", 2);
        // Flush returns true although nothing is written: saving is off for this run, and that was
        // already reported on opening.
        EXPECT_TRUE(prefs.Flush()) << c.name;
        EXPECT_EQ(Fingerprint(path), before) << c.name << ": not written over";
        // Unlike broken content, such a file is not moved aside either.
        EXPECT_FALSE(engine::Exists(path + ".broken-1")) << c.name;
    }
}

// Root reads whatever the permissions say: the store then opens the file in a child that has
// given root up.
TEST(PreferenceStore, AFileWithoutReadPermissionIsLeftInPlaceAndNothingIsSaved) {
    TempFolder temp;
    const std::string path = temp / "prefs.json";
    const std::string text = R"({"ints": {"PlayerCoins": 5000}})";
    ASSERT_TRUE(engine::WriteAllTextAtomic(path, text).Ok());
    // Otherwise an untouched file would prove little, since the child could not have replaced it
    // anyway.
    ASSERT_EQ(::chmod(temp.Path().c_str(), 0777), 0);  // the child may rename or write here
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    // The block runs in a child process, so giving up root there leaves the test process as it
    // was. The group is changed before the user, because a process that is no longer root may not
    // switch its group. Exit code 0 means that Flush returned true and the error text matched.
    EXPECT_EXIT(
        {
            constexpr int kNobody = 65534;
            if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
                // A code of its own tells a failed switch of user from a failed check, which exits
                // with 1.
                std::_Exit(3);
            }
            LogCapture log;
            PreferenceStore prefs = PreferenceStore::Open(path);
            prefs.SetInt("PlayerCoins", 1000);
            const bool flushed = prefs.Flush();
            const bool said = log.Of(LogType::Error) ==
                              std::vector<std::string>{
                                  "Preferences: cannot open " + path +
                                  ": Permission denied; left it in place, starting empty and not "
                                  "saving this run"};
            std::_Exit(flushed && said ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The parent may not be root either, so it needs the permission back before it can read the
    // file.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(Read(path), text);
    // The exact listing also rules out a broken copy or a temporary file left in the folder.
    EXPECT_EQ(engine::ListFiles(temp.Path(), "").value, std::vector<std::string>{"prefs.json"});
}

TEST(PreferenceStore, OnlyTheNewestFiveBrokenCopiesAreKept) {
    TempFolder temp;
    const std::string path = temp / "prefs.json";
    // The gaps at 1, 7 and 8 matter: the next copy becomes 10, one above the highest number, and
    // does not fill a gap. That keeps number order equal to age, and with 10 added, the newest
    // five are 10, 9, 6, 5 and 4, so 2 and 3 go.
    for (int n : {2, 3, 4, 5, 6, 9}) {
        ASSERT_TRUE(engine::WriteAllTextAtomic(fmt::format("{}.broken-{}", path, n), "old").Ok());
    }
    // A suffix that is not a number is neither counted nor removed.
    ASSERT_TRUE(engine::WriteAllTextAtomic(path + ".broken-x", "not one of them").Ok());
    ASSERT_TRUE(engine::WriteAllTextAtomic(path, "newest {").Ok());
    LogCapture log;
    PreferenceStore::Open(path);
    EXPECT_EQ(log.Of(LogType::Info),
              std::vector<std::string>{"Preferences " + path +
                                       ": removed 2 older broken copies, keeping the newest 5"});
    log.ExpectError("moved it to " + path + ".broken-10");
    EXPECT_EQ(Read(path + ".broken-10"), "newest {");
    // The names are in text order, which puts "broken-10" before "broken-4"; the pruning must
    // compare the numbers instead.
    EXPECT_EQ(engine::ListFiles(temp.Path(), "").value,
              (std::vector<std::string>{"prefs.json.broken-10", "prefs.json.broken-4",
                                        "prefs.json.broken-5", "prefs.json.broken-6",
                                        "prefs.json.broken-9", "prefs.json.broken-x"}));

    // Clearing the log keeps the messages of the first Open from satisfying the checks below.
    log.Clear();
    // The JSON is valid but the entry has the wrong type, so this copy comes from the path that
    // drops entries. It is subject to the same limit: 11 is added and 4, now the oldest of six, is
    // removed.
    ASSERT_TRUE(engine::WriteAllTextAtomic(path, R"({"ints": {"a": "one"}})").Ok());
    PreferenceStore::Open(path);
    EXPECT_TRUE(log.Has(LogType::Warning, "kept a copy as " + path + ".broken-11"));
    EXPECT_TRUE(log.Has(LogType::Info, "removed 1 older broken copies"));
    EXPECT_FALSE(engine::Exists(path + ".broken-4"));
}

TEST(PreferenceStore, EntriesOfTheWrongTypeAreDroppedAfterACopyIsKept) {
    TempFolder temp;
    const std::string path = temp / "prefs.json";
    // The ints sit around the edges of the range: -2147483648 fits, while 2147483648.0 is one too
    // high. A whole number is accepted as a float, but 1e300 is beyond the largest float, about
    // 3.4e38.
    const std::string text = R"({
        "ints": {"ok": 7, "text": "7", "fraction": 1.5, "huge": 3000000000, "low": -2147483648,
                 "beyond": 2147483648.0, "yes": true, "none": null},
        "floats": {"whole": 2, "big": 1e300, "none": null, "half": 0.5},
        "strings": {"s": "yes", "n": 5, "ok": "taken"},
        "extra": true
    })";
    ASSERT_TRUE(engine::WriteAllTextAtomic(path, text).Ok());
    LogCapture log;
    PreferenceStore prefs = PreferenceStore::Open(path);
    // "ok" also appears under "strings"; the int read first wins, because a key can hold only one
    // type.
    EXPECT_EQ(prefs.GetInt("ok"), 7);
    EXPECT_EQ(prefs.GetInt("low"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetFloat("whole"), 2.0f);
    EXPECT_EQ(prefs.GetFloat("half"), 0.5f);
    EXPECT_EQ(prefs.GetString("s"), "yes");
    for (const char* dropped : {"text", "fraction", "huge", "beyond", "yes", "big", "n"}) {
        EXPECT_FALSE(prefs.HasKey(dropped)) << dropped;
    }
    // By section, the wrong types are six in "ints", two in "floats" and one in "strings".
    const auto warnings = log.Of(LogType::Warning);
    // nine wrong types, one duplicate, one unknown member, and the copy
    ASSERT_EQ(warnings.size(), 12u);
    // The warning about the copy comes last, after those for the single entries.
    EXPECT_NE(warnings.back().find(path + ".broken-1"), std::string::npos) << warnings.back();
    EXPECT_TRUE(log.Of(LogType::Error).empty());

    // Saving rewrites the file without the dropped entries, so the copy is the only place where
    // they survive; it must still hold the original text.
    prefs.SetInt("ok", 8);
    ASSERT_TRUE(prefs.Flush());
    EXPECT_EQ(Read(path + ".broken-1"), text);
    EXPECT_FALSE(engine::Exists(path + ".broken-2"));
}

TEST(PreferenceStore, ARepeatedSectionOrKeyKeepsTheFirstAfterACopyIsKept) {
    TempFolder temp;
    const std::string path = temp / "prefs.json";
    // Repeats occur at three levels: a key within a section, a whole section, and a key inside an
    // unknown member.
    const std::string text = R"({
        "ints": {"PlayerCoins": 5000, "PlayerCoins": 7, "ConsentShown": 1},
        "ints": {"PlayerCoins": 3, "Other": 4},
        "strings": {"name": "first", "name": "second"},
        "extra": {"a": 1, "a": 2}
    })";
    ASSERT_TRUE(engine::WriteAllTextAtomic(path, text).Ok());
    LogCapture log;
    PreferenceStore prefs = PreferenceStore::Open(path);
    EXPECT_EQ(prefs.GetInt("PlayerCoins"), 5000);
    EXPECT_EQ(prefs.GetInt("ConsentShown"), 1);
    // The second "ints" is dropped as a whole and not merged, so a key found only there is lost
    // too.
    EXPECT_FALSE(prefs.HasKey("Other"));
    EXPECT_EQ(prefs.GetString("name"), "first");
    // The warnings follow the order of the file, with the copy last. Its count of 3 covers the two
    // repeated keys and the repeated section; the unknown member is reported but not counted, and
    // the repeat inside it is not mentioned.
    const std::vector<std::string> expected = {
        "Preferences " + path + R"(: dropped a repeated "PlayerCoins" from "ints": used the first one)",
        "Preferences " + path + R"(: dropped a repeated "ints": used the first one)",
        "Preferences " + path + R"(: dropped a repeated "name" from "strings": used the first one)",
        "Preferences " + path + R"(: ignored the unknown member "extra")",
        "Preferences " + path + ": kept a copy as " + path + ".broken-1 before dropping 3 value(s)",
    };
    EXPECT_EQ(log.Of(LogType::Warning), expected);
    EXPECT_EQ(Read(path + ".broken-1"), text);
}

TEST(PreferenceStore, WholeNumbersWrittenAsFloatsReadAsInts) {
    struct Case {
        const char* stored;
        int expected;
    };
    // What counts is the value, not the notation: 2.5e1 has a decimal point but equals 25. The
    // last case is the lowest int, which must pass the range check.
    const Case cases[] = {{"12335.0", 12335},
                          {"1E2", 100},
                          {"-0.0", 0},
                          {"2.5e1", 25},
                          {"-2147483648.0", -2147483647 - 1}};
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string path = temp / "prefs.json";
        // Doubled braces stand for single ones in a fmt string, so the first case writes {"ints":
        // {"PlayerCoins": 12335.0}}.
        ASSERT_TRUE(engine::WriteAllTextAtomic(
                        path, fmt::format(R"({{"ints": {{"PlayerCoins": {}}}}})", c.stored))
                        .Ok());
        LogCapture log;
        // The default of 1000 matches none of the expected values, so a dropped entry cannot pass
        // for a converted one.
        EXPECT_EQ(PreferenceStore::Open(path).GetInt("PlayerCoins", 1000), c.expected) << c.stored;
        EXPECT_TRUE(log.Of(LogType::Warning).empty()) << c.stored;
        // Nothing was dropped, so there must be no copy.
        EXPECT_FALSE(engine::Exists(path + ".broken-1")) << c.stored;
    }
}

TEST(PreferenceStore, ACrashWhileSavingKeepsTheLastSavedValues) {
    TempFolder temp;
    const std::string path = temp / "prefs.json";
    PreferenceStore prefs = PreferenceStore::Open(path);
    prefs.SetInt("score", 1);
    ASSERT_TRUE(prefs.Flush());

    prefs.SetInt("score", 2);
    // The switch stays on until it is turned off, so it is reset right after the Flush and before
    // any check; other saves would fail as well otherwise.
    engine::SimulateCrashBeforeRename(true);
    LogCapture log;
    const bool flushed = prefs.Flush();
    engine::SimulateCrashBeforeRename(false);
    EXPECT_FALSE(flushed);
    EXPECT_EQ(log.Of(LogType::Error),
              std::vector<std::string>{"Preferences not saved: simulated crash before renaming " +
                                       path + ".tmp"});
    // The new text goes to a ".tmp" file first and replaces the old file by a rename, so a stop
    // before the rename leaves the value 1 in place.
    EXPECT_EQ(PreferenceStore::Open(path).GetInt("score"), 1);

    EXPECT_TRUE(prefs.Flush());  // still marked as changed, so it tries again
    EXPECT_EQ(PreferenceStore::Open(path).GetInt("score"), 2);
    // The successful rename uses up the temporary file that the failed attempt may have left.
    EXPECT_FALSE(engine::Exists(path + ".tmp"));
}

TEST(PreferenceStore, InvalidUtf8IsSavedReplacedInsteadOfFailing) {
    TempFolder temp;
    const std::string path = temp / "prefs.json";
    PreferenceStore prefs = PreferenceStore::Open(path);
    // The byte 0xff never occurs in valid UTF-8. Written as it is, it would make the next Open set
    // the whole file aside as broken, so one bad character is replaced by U+FFFD and the rest of
    // the string is kept.
    prefs.SetString("name", "ab\xff");
    ASSERT_TRUE(prefs.Flush());
    EXPECT_EQ(PreferenceStore::Open(path).GetString("name"), "ab\uFFFD");
}
