#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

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

}  // namespace

TEST(PreferenceStore, ValuesSurviveAReopen) {
    TempFolder temp;
    const std::string path = temp / "prefs.json";
    const std::string large(60000, 'j');
    {
        PreferenceStore prefs = PreferenceStore::Open(path);
        prefs.SetInt("coins", -2147483647 - 1);
        prefs.SetInt("Coins", 12);
        prefs.SetFloat("volume", 0.8f);
        prefs.SetFloat("tiny", 7.038531e-26f);  // its shortest decimal reads back as another float
        prefs.SetString("name", "Grüße \"quoted\"\n");
        prefs.SetString("save", large);
        ASSERT_TRUE(prefs.Flush());
    }
    const PreferenceStore prefs = PreferenceStore::Open(path);
    EXPECT_EQ(prefs.GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetInt("Coins"), 12);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.8f);
    EXPECT_EQ(prefs.GetFloat("tiny"), 7.038531e-26f);
    EXPECT_EQ(prefs.GetString("name"), "Grüße \"quoted\"\n");
    EXPECT_EQ(prefs.GetString("save"), large);
    EXPECT_FALSE(prefs.HasKey("COINS"));
    EXPECT_NE(Read(path).find("0.8"), std::string::npos);
}

TEST(PreferenceStore, AKeyOfAnotherTypeReadsAsTheDefaultAndSettingReplacesIt) {
    PreferenceStore prefs;
    EXPECT_EQ(prefs.GetInt("level", 3), 3);
    prefs.SetInt("level", 5);
    EXPECT_TRUE(prefs.HasKey("level"));
    EXPECT_EQ(prefs.GetInt("level", 3), 5);
    EXPECT_EQ(prefs.GetFloat("level", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("level", "none"), "none");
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
    prefs.DeleteKey("never there");
    EXPECT_FALSE(prefs.HasKey("a"));
    ASSERT_TRUE(prefs.Flush());
    EXPECT_FALSE(PreferenceStore::Open(path).HasKey("a"));
    EXPECT_EQ(PreferenceStore::Open(path).GetInt("b"), 2);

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

    EXPECT_TRUE(prefs.Flush());
    prefs.SetString("text", "same");
    prefs.DeleteKey("absent");
    EXPECT_TRUE(prefs.Flush());
    EXPECT_FALSE(engine::Exists(path));

    prefs.SetString("text", "changed");
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(PreferenceStore::Open(path).GetString("text"), "changed");
}

TEST(PreferenceStore, BrokenFilesAreSetAsideOnceEachAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"truncated", R"({"ints": {"a": 1)"},
        {"empty", ""},
        {"not an object", "[1, 2]"},
        {"section not an object", R"({"ints": 3})"},
        {"invalid UTF-8", "{\"strings\": {\"a\": \"\xff\"}}"},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string path = temp / "prefs.json";
        ASSERT_TRUE(engine::WriteAllTextAtomic(path, c.text).Ok());
        LogCapture log;
        PreferenceStore prefs = PreferenceStore::Open(path);
        const auto errors = log.Of(LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_EQ(Read(path + ".broken-1"), c.text) << c.name;
        EXPECT_FALSE(engine::Exists(path)) << c.name;
        EXPECT_FALSE(prefs.HasKey("a")) << c.name;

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

TEST(PreferenceStore, AnUnreadableFileIsSetAsideToo) {
    TempFolder temp;
    const std::string path = temp / "prefs.json";
    ASSERT_TRUE(engine::CreateFolder(path).Ok());  // reading a folder fails even for root
    LogCapture log;
    PreferenceStore prefs = PreferenceStore::Open(path);
    EXPECT_EQ(log.Of(LogType::Error).size(), 1u);
    EXPECT_TRUE(engine::Exists(path + ".broken-1"));
    prefs.SetInt("a", 1);
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(PreferenceStore::Open(path).GetInt("a"), 1);
}

TEST(PreferenceStore, EntriesOfTheWrongTypeAreDroppedAndTheRestKept) {
    TempFolder temp;
    const std::string path = temp / "prefs.json";
    ASSERT_TRUE(engine::WriteAllTextAtomic(path, R"({
        "ints": {"ok": 7, "text": "7", "fraction": 1.5, "huge": 3000000000, "low": -2147483648},
        "floats": {"whole": 2, "big": 1e300, "none": null, "half": 0.5},
        "strings": {"s": "yes", "n": 5, "ok": "taken"},
        "extra": true
    })")
                    .Ok());
    LogCapture log;
    const PreferenceStore prefs = PreferenceStore::Open(path);
    EXPECT_EQ(prefs.GetInt("ok"), 7);
    EXPECT_EQ(prefs.GetInt("low"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetFloat("whole"), 2.0f);
    EXPECT_EQ(prefs.GetFloat("half"), 0.5f);
    EXPECT_EQ(prefs.GetString("s"), "yes");
    for (const char* dropped : {"text", "fraction", "huge", "big", "none", "n"}) {
        EXPECT_FALSE(prefs.HasKey(dropped)) << dropped;
    }
    EXPECT_EQ(log.Of(LogType::Warning).size(), 8u);  // six wrong types, one duplicate, one unknown
    EXPECT_TRUE(log.Of(LogType::Error).empty());
    EXPECT_TRUE(engine::Exists(path));
}

TEST(PreferenceStore, ACrashWhileSavingKeepsTheLastSavedValues) {
    TempFolder temp;
    const std::string path = temp / "prefs.json";
    PreferenceStore prefs = PreferenceStore::Open(path);
    prefs.SetInt("score", 1);
    ASSERT_TRUE(prefs.Flush());

    prefs.SetInt("score", 2);
    engine::SimulateCrashBeforeRename(true);
    LogCapture log;
    const bool flushed = prefs.Flush();
    engine::SimulateCrashBeforeRename(false);
    EXPECT_FALSE(flushed);
    EXPECT_EQ(log.Of(LogType::Error),
              std::vector<std::string>{"Preferences not saved: simulated crash before renaming " +
                                       path + ".tmp"});
    EXPECT_EQ(PreferenceStore::Open(path).GetInt("score"), 1);

    EXPECT_TRUE(prefs.Flush());  // still marked as changed, so it tries again
    EXPECT_EQ(PreferenceStore::Open(path).GetInt("score"), 2);
    EXPECT_FALSE(engine::Exists(path + ".tmp"));
}

TEST(PreferenceStore, InvalidUtf8IsSavedReplacedInsteadOfFailing) {
    TempFolder temp;
    const std::string path = temp / "prefs.json";
    PreferenceStore prefs = PreferenceStore::Open(path);
    prefs.SetString("name", "ab\xff");
    ASSERT_TRUE(prefs.Flush());
    EXPECT_EQ(PreferenceStore::Open(path).GetString("name"), "ab\uFFFD");
}
