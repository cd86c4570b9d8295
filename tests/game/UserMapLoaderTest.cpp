/*
 * Runs the map loader in a small scene and checks what it builds, what it logs and what it leaves
 * in the preference file. A map arrives as text under the hand-off key; a successful load moves it
 * to the replay key, from which later scene starts build it again until it is cleared. The fixture
 * supplies a two-row catalogue, a preference file in a temporary folder and a log capture. The
 * last tests leave the scene aside and check the size limits, the per-object check and the real
 * catalogue.
 */
#include "game/race/UserMapLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "content/editor/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/core/RaceBoard.h"
#include "game/maps/UserMapObjectLimits.h"
#include "game/maps/UserMapData.h"
#include "game/maps/UserMapSizeLimits.h"
#include "tests/engine/TempFolder.h"
#include "tests/game/LargeMapTexts.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::LogType;
using engine::Prefs;
using engine::Vec2;
using Tovrik::Core::CheckUserMapObject;
using Tovrik::Core::UserMapLoader;
using Tovrik::Core::UserMapObjectCheck;
using Tovrik::MapEditor::ColorBytes;
using Tovrik::MapEditor::PrefabCatalogEntry;
using Tovrik::MapEditor::PrefabCatalogSO;
using Tovrik::MapEditor::PrefabType;
using Tovrik::MapEditor::UserMapData;
using Tovrik::MapEditor::UserMapObjectData;

// The hand-off key is used up by a successful load; the replay key stays until
// ClearPersistentMapData or until another map takes its place.
constexpr const char* kTemp = UserMapLoader::TEMP_USER_MAP_KEY;
constexpr const char* kReplay = UserMapLoader::PERSISTENT_USER_MAP_KEY;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The defaults give a record that passes the object check, so each test states only the values it
// is about.
UserMapObjectData Record(PrefabType id, Vec2 position, float rotation = 0, Vec2 scale = {1, 1},
                         ColorBytes color = {}) {
    UserMapObjectData record;
    record.id = id;
    record.position = position;
    record.rotation = rotation;
    record.scale = scale;
    record.colorRGBA = color;
    return record;
}

// The text comes from the real writer, so the loader reads just what a saved map would hold,
// including non-finite numbers.
std::string MapText(std::vector<UserMapObjectData> objects) {
    return UserMapData{.mapName = "Test", .objects = std::move(objects)}.ToJson(true);
}

class UserMapLoaderTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    TempFolder temp;
    // Catalogue rows point into this container. A deque keeps its elements in place when it grows
    // at the end, whereas a growing vector would leave earlier rows with dangling pointers.
    std::deque<engine::Template> templates;
    PrefabCatalogSO catalog;
    tests::LogCapture log;
    GameObject* sceneContainer = nullptr;
    GameObject* sceneLoader = nullptr;

    void SetUp() override {
        // The store sits on a real file so that Flushed can open the same file a second time and
        // see what reached the disk.
        rt.prefs() = engine::PreferenceStore::Open(PrefsFile());
        // A box with a sprite, and a marker without one.
        AddRow(PrefabType::Obstacle, "Block",
               [](GameObject& root) { root.AddComponent<engine::SpriteRenderer>(); });
        AddRow(PrefabType::SquareRed, "Racer", [](GameObject&) {});
    }
    void TearDown() override { log.FailUnexpectedErrors(); }

    void AddRow(PrefabType id, std::string name, engine::Template::Builder build) {
        PrefabCatalogEntry row;
        row.id = id;
        row.prefab = &templates.emplace_back(std::move(name), std::move(build));
        catalog.entries.push_back(row);
    }

    std::string PrefsFile() const { return temp / "prefs.json"; }
    // What the next run would read: only what was flushed.
    std::string Flushed(const char* key) const {
        // The fallback text can't be mistaken for a stored value, so a removed key is told apart
        // from one that holds an empty string.
        return engine::PreferenceStore::Open(PrefsFile()).GetString(key, "<missing>");
    }

    // A scene start as "UserMapGameplay" makes it: a container holding the scene's own map,
    // then the loader, started by the first frame.
    GameObject* StartScene() {
        GameObject* container = GameObject::Create("MapObjects");
        // This child stands for the scene's own map. If "Default" is still there after the start,
        // the loader left the scene alone; if it is gone, the container was emptied.
        GameObject::Create("Default", &container->transform());
        sceneContainer = container;
        sceneLoader = GameObject::Create("Loader");
        auto* loader = sceneLoader->AddComponent<UserMapLoader>();
        // The container and the catalogue have to be set before the frame below, because the
        // loader does its work when that frame starts it.
        loader->mapObjectsContainer = &container->transform();
        loader->catalog = &catalog;
        rt.Frame(1.0 / 60);
        return container;
    }
    // What loading the next scene does to this one.
    void ClearScene() {
        // Both objects go, so the next StartScene runs with a single loader. Pointers taken from
        // the old scene must not be used after this.
        engine::DestroyImmediate(sceneContainer);
        engine::DestroyImmediate(sceneLoader);
    }

    // Names come in child order and are those of the templates, "Block" or "Racer", not of the
    // kinds, so a list shows both what was built and in which order.
    static std::vector<std::string> ChildNames(const GameObject& container) {
        std::vector<std::string> names;
        for (const engine::Transform* child : container.transform().children())
            names.push_back(child->gameObject().name());
        return names;
    }
    bool Logged(LogType type, const std::string& text) const {
        // Type and whole line must match exactly, but other lines may stand before or after.
        for (const auto& [t, line] : log.Lines())
            if (t == type && line == text) return true;
        return false;
    }
};

TEST_F(UserMapLoaderTest, TheHandOffMovesToTheReplayCopyWhichBuildsAgainUntilCleared) {
    const std::string text = MapText({Record(PrefabType::SquareRed, {1, 2})});
    Prefs::SetString(kTemp, text);

    GameObject* first = StartScene();
    EXPECT_EQ(ChildNames(*first), std::vector<std::string>{"Racer"});
    // Both changes must be on disk and not only in memory: the hand-off is gone and the copy holds
    // the same text byte for byte.
    EXPECT_EQ(Flushed(kTemp), "<missing>");
    EXPECT_EQ(Flushed(kReplay), text);
    EXPECT_TRUE(Logged(LogType::Trace, "[UserMapLoader] Saved map data for replay functionality."));

    // Without this, the "Saved map data" line of the first start would still be in the log and the
    // check below that it is absent would fail.
    log.Clear();
    ClearScene();
    GameObject* replay = StartScene();
    EXPECT_EQ(ChildNames(*replay), std::vector<std::string>{"Racer"});
    EXPECT_EQ(Flushed(kReplay), text);
    EXPECT_TRUE(Logged(LogType::Trace,
                       fmt::format("[UserMapLoader] ✅ Found persistent user map data for replay. "
                                   "Length: {}",
                                   text.size())));
    // A map that came from the replay key is not saved again.
    EXPECT_FALSE(
        Logged(LogType::Trace, "[UserMapLoader] Saved map data for replay functionality."));

    UserMapLoader::ClearPersistentMapData();
    EXPECT_EQ(Flushed(kReplay), "<missing>");
    EXPECT_TRUE(Logged(LogType::Trace, "[UserMapLoader] Cleared persistent map data."));

    log.Clear();
    // With no copy left, clearing is silent, so the line about clearing appears only when
    // something was removed.
    UserMapLoader::ClearPersistentMapData();
    EXPECT_TRUE(log.Lines().empty());
    ClearScene();
    GameObject* afterMenu = StartScene();
    EXPECT_EQ(ChildNames(*afterMenu), std::vector<std::string>{"Default"});
    EXPECT_TRUE(
        Logged(LogType::Trace, "[UserMapLoader] No user map data found. Using default map setup."));
}

TEST_F(UserMapLoaderTest, AHandOffWinsOverAnOlderReplayCopy) {
    const std::string text = MapText({Record(PrefabType::Obstacle, {0, 0})});
    // The older copy would build a "Racer" and the hand-off a "Block", so the child's name shows
    // which text was read. The copy is then overwritten with the new text.
    Prefs::SetString(kReplay, MapText({Record(PrefabType::SquareRed, {0, 0})}));
    Prefs::SetString(kTemp, text);
    EXPECT_EQ(ChildNames(*StartScene()), std::vector<std::string>{"Block"});
    EXPECT_EQ(Flushed(kReplay), text);
    EXPECT_EQ(Flushed(kTemp), "<missing>");
}

TEST_F(UserMapLoaderTest, AHandOffThatDoesNotParseIsKeptAndTheSceneKeepsItsMap) {
    // The fixture's log and this capture both receive the error; the first is used for the order
    // of lines, the second for the exact list of errors.
    tests::LogCapture capture;
    Prefs::SetString(kTemp, "{not json");
    Prefs::SetString(kReplay, "older");
    EXPECT_EQ(ChildNames(*StartScene()), std::vector<std::string>{"Default"});
    // A failed load uses up nothing: the hand-off stays, and the older replay copy is neither
    // overwritten nor built in its place.
    EXPECT_EQ(Prefs::GetString(kTemp), "{not json");
    EXPECT_EQ(Prefs::GetString(kReplay), "older");
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().first, LogType::Error);
    EXPECT_TRUE(
        log.Lines().back().second.starts_with("[UserMapLoader] Failed to load user map. Error: "));
    // The parser takes the n for the start of a literal such as null and stops at the o, the third
    // character, which gives column 3 and '{no' as the last text read.
    EXPECT_EQ(
        capture.Of(engine::LogType::Error),
        (std::vector<std::string>{
            "[UserMapLoader] Failed to load user map. Error: [json.exception.parse_error.101] "
            "parse error at line 1, column 3: syntax error while parsing object key - invalid "
            "literal; last read: '{no'; expected string literal"}));
}

TEST_F(UserMapLoaderTest, TextThatHoldsNoMapIsReportedAndChangesNeitherTheSceneNorTheKeys) {
    tests::LogCapture capture;
    // These are all valid JSON, so the parser has nothing to report. They are turned down for
    // lacking an object list, with a line of their own that carries no parser message.
    for (const char* text : {"null", "[]", "42", R"({"mapName": "No list"})",
                             R"({"mapName": "Null list", "objects": null})"}) {
        Prefs::SetString(kTemp, text);
        Prefs::SetString(kReplay, "older");
        // The log is emptied on each pass so that the last line checked below belongs to this text
        // and not to the one before.
        log.Clear();
        EXPECT_EQ(ChildNames(*StartScene()), std::vector<std::string>{"Default"}) << text;
        EXPECT_EQ(Prefs::GetString(kTemp), text);
        EXPECT_EQ(Prefs::GetString(kReplay), "older") << text;
        ASSERT_FALSE(log.Lines().empty()) << text;
        EXPECT_EQ(log.Lines().back(),
                  std::pair(LogType::Error,
                            std::string("[UserMapLoader] Failed to parse user map data.")))
            << text;
        ClearScene();
    }
}

TEST_F(UserMapLoaderTest, AMapWithNoObjectsEmptiesTheContainerAndIsStillCopied) {
    const std::string text = MapText({});
    Prefs::SetString(kTemp, text);
    // An empty list is a real map, unlike a missing one: the scene's own "Default" is removed and
    // nothing takes its place.
    EXPECT_TRUE(ChildNames(*StartScene()).empty());
    EXPECT_EQ(Flushed(kReplay), text);
    EXPECT_TRUE(
        Logged(LogType::Trace, "[UserMapLoader] Successfully loaded user map with 0 objects."));
}

TEST_F(UserMapLoaderTest, RecordsThatCannotBePlacedAreSkippedAndTheRestBuilt) {
    tests::LogCapture capture;
    // The one good record comes last, so it is built only if each bad one before it is skipped
    // without ending the load. Kind 17 has no name, while GoalArea has one but no row in this
    // fixture's catalogue; both end in the same error.
    Prefs::SetString(kTemp, MapText({Record(static_cast<PrefabType>(17), {0, 0}),
                                     Record(PrefabType::Obstacle, {kNaN, 0}),
                                     Record(PrefabType::Obstacle, {0, 0}, std::nanf("")),
                                     Record(PrefabType::SquareRed, {0, 0}, 0, {1, kNaN}),
                                     Record(PrefabType::GoalArea, {0, 0}),
                                     Record(PrefabType::SquareRed, {3, 4})}));
    GameObject* container = StartScene();
    EXPECT_EQ(ChildNames(*container), std::vector<std::string>{"Racer"});
    EXPECT_TRUE(
        Logged(LogType::Error, "[UserMapLoader] No catalog entry found for PrefabType: 17"));
    EXPECT_TRUE(
        Logged(LogType::Error, "[UserMapLoader] No catalog entry found for PrefabType: GoalArea"));
    // Position, rotation and scale are each broken once, and a single bad component is enough to
    // refuse the record.
    int refused = 0;
    for (const auto& [type, line] : log.Lines())
        refused += type == LogType::Error && line.find("not finite") != std::string::npos;
    EXPECT_EQ(refused, 3);
    // Skipped records count too.
    EXPECT_TRUE(
        Logged(LogType::Trace, "[UserMapLoader] Successfully loaded user map with 6 objects."));
    // Skipped records don't make the load a failure, so the hand-off is still used up.
    EXPECT_EQ(Flushed(kTemp), "<missing>");
    // The errors follow the order of the records, one for each of the five that are skipped.
    EXPECT_EQ(
        capture.Of(engine::LogType::Error),
        (std::vector<std::string>{
            "[UserMapLoader] No catalog entry found for PrefabType: 17",
            "[UserMapLoader] Skipped Obstacle: its position, rotation or scale is not finite.",
            "[UserMapLoader] Skipped Obstacle: its position, rotation or scale is not finite.",
            "[UserMapLoader] Skipped SquareRed: its position, rotation or scale is not finite.",
            "[UserMapLoader] No catalog entry found for PrefabType: GoalArea"}));
}

TEST_F(UserMapLoaderTest, PlacesTurnsScalesAndTintsRelativeToTheContainer) {
    // The second record's template has no sprite, so the loader also has to get through an object
    // that has nothing to tint.
    Prefs::SetString(
        kTemp, MapText({Record(PrefabType::Obstacle, {1.5f, -2}, 90, {2, 0.5f}, {255, 0, 0, 128}),
                        Record(PrefabType::SquareRed, {0, 0})}));
    GameObject* container = StartScene();
    ASSERT_EQ(container->transform().childCount(), 2u);
    const engine::Transform& block = *container->transform().GetChild(0);
    // The map holds two dimensions only; z is 0 for the position and 1 for the scale.
    EXPECT_EQ(block.position(), (engine::Vec3{1.5f, -2, 0}));
    EXPECT_FLOAT_EQ(block.rotation(), 90);
    // A quarter-turn counter-clockwise: the object's x axis points up.
    EXPECT_NEAR(block.right().x, 0, 1e-6f);
    EXPECT_NEAR(block.right().y, 1, 1e-6f);
    EXPECT_EQ(block.localScale(), (engine::Vec3{2, 0.5f, 1}));
    const engine::Color tint = block.GetComponent<engine::SpriteRenderer>()->color;
    // Bytes are divided by 255, so the alpha of 128 becomes about 0.502 and not exactly one half.
    EXPECT_EQ(tint, (engine::Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_TRUE(
        Logged(LogType::Trace, "[UserMapLoader] Created object: Obstacle at (1.50, -2.00)"));
}

TEST_F(UserMapLoaderTest, DegenerateScalesArePlacedClampedWithAWarning) {
    Prefs::SetString(kTemp, MapText({Record(PrefabType::Obstacle, {5, -2}, 0, {0, -500})}));
    const engine::Transform& block = *StartScene()->transform().GetChild(0);
    EXPECT_EQ(block.position(), (engine::Vec3{5, -2, 0}));
    // Each axis is clamped by size with its sign kept: 0 is raised to 0.01, and -500 becomes -100,
    // so a mirrored object stays mirrored. The position is left as it was.
    EXPECT_EQ(block.localScale(), (engine::Vec3{0.01f, -100, 1}));
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[UserMapLoader] Obstacle out of bounds: scale (0.00, -500.00) clamped to "
                       "(0.01, -100.00)."));
}

// A square above the top wall would fly off and the race never end: what lies off the board is
// skipped, each with its line, and a map left without squares races as one that has none.
TEST_F(UserMapLoaderTest, ObjectsOffTheRaceBoardAreSkippedWithALineEach) {
    // One record lies beyond each side in turn: top, bottom, right and left.
    Prefs::SetString(kTemp, MapText({Record(PrefabType::SquareRed, {0, 8.5f}),
                                     Record(PrefabType::SquareRed, {0, -9.75f}),
                                     Record(PrefabType::Obstacle, {5.5f, 0}),
                                     Record(PrefabType::Obstacle, {-1000, 3})}));
    GameObject* container = StartScene();
    // The scene's own map is gone as well, since the container is emptied even when no record can
    // be placed.
    EXPECT_TRUE(ChildNames(*container).empty());
    EXPECT_EQ(log.Of(LogType::Warning),
              (std::vector<std::string>{
                  "[UserMapLoader] Skipped SquareRed at (0.00, 8.50): it lies off the race's board.",
                  "[UserMapLoader] Skipped SquareRed at (0.00, -9.75): it lies off the race's "
                  "board.",
                  "[UserMapLoader] Skipped Obstacle at (5.50, 0.00): it lies off the race's board.",
                  "[UserMapLoader] Skipped Obstacle at (-1000.00, 3.00): it lies off the race's "
                  "board."}));
    // The total counts the records in the text, not the objects built, which here are none.
    EXPECT_TRUE(
        Logged(LogType::Trace, "[UserMapLoader] Successfully loaded user map with 4 objects."));
}

// A map beyond the limits would freeze the race or crash it: it is refused before anything is
// built, by whichever limit it passes, and dropped from its key, so that the preference file
// never carries it.
TEST_F(UserMapLoaderTest, AMapTooLargeToPlayIsRefusedWithItsLineAndDropped) {
    using namespace Tovrik::MapEditor;
    // The first two texts are reported by their size in bytes. The bare ones have records so short
    // that the text stays within its limit and the count is what stops them.
    const std::string stacked = tests::StackedSquares(30000);
    const std::string grid = tests::BlocksOnAGrid(400000);
    // One record more than allowed, of kind 20, a square; the line below does the same for all
    // objects with kind 5, which is not a square.
    const std::string bareSquares = tests::BareRecords(MAX_USER_MAP_SQUARES + 1, 20);
    const std::string bareBlocks = tests::BareRecords(MAX_USER_MAP_OBJECTS + 1, 5);
    const auto bytes = [](const std::string& text) {
        return fmt::format("{} bytes of text, but a map can have at most {}", text.size(),
                           MAX_USER_MAP_TEXT_BYTES);
    };
    // The text is held by reference, so the strings above must outlive this table. The cases
    // alternate between the two keys, because an oversized map has to be dropped from either one.
    const struct {
        const std::string& text;
        const char* key;
        std::string over;
    } cases[] = {
        {stacked, kTemp, bytes(stacked)},
        {grid, kReplay, bytes(grid)},
        {bareSquares, kTemp,
         fmt::format("{} squares, but a map can have at most {}", MAX_USER_MAP_SQUARES + 1,
                     MAX_USER_MAP_SQUARES)},
        {bareBlocks, kReplay,
         fmt::format("{} objects, but a map can have at most {}", MAX_USER_MAP_OBJECTS + 1,
                     MAX_USER_MAP_OBJECTS)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.over);
        // A new capture for each case keeps the list of errors down to the one line expected.
        tests::LogCapture capture;
        Prefs::SetString(c.key, c.text);
        // The refusal comes before the container is touched, so the scene keeps its own map,
        // unlike a map whose records are all skipped.
        EXPECT_EQ(ChildNames(*StartScene()), std::vector<std::string>{"Default"});
        EXPECT_EQ(capture.Of(LogType::Error),
                  std::vector<std::string>{"[UserMapLoader] The map is too large to play: " +
                                           c.over + "."});
        EXPECT_EQ(Flushed(c.key), "<missing>");
        ClearScene();
    }
    EXPECT_EQ(Flushed(kReplay), "<missing>");
}

TEST_F(UserMapLoaderTest, AMapAtTheLimitsIsBuiltAndKept) {
    using namespace Tovrik::MapEditor;
    // The first records are squares up to their limit and the rest are blocks up to the limit for
    // all objects, so both counts are met exactly. The limits are inclusive: only one more is too
    // many.
    const std::string text = tests::MapOfRecords(MAX_USER_MAP_OBJECTS, [](std::size_t i) {
        return i < MAX_USER_MAP_SQUARES ? R"({"id":20})" : R"({"id":5})";
    });
    Prefs::SetString(kTemp, text);
    // The records carry nothing but an id, so they all rest on default placement, and each of them
    // must still be built.
    EXPECT_EQ(StartScene()->transform().childCount(), MAX_USER_MAP_OBJECTS);
    EXPECT_EQ(Flushed(kReplay), text);
}

// The limit on the text leaves room for the largest map the editor lets a player make.
TEST(UserMapSizeLimits, TheLargestMapTheEditorWritesIsWithinTheTextLimit) {
    using namespace Tovrik::MapEditor;
    // The values are picked for the length of their text: many digits, minus signs and three-digit
    // colour bytes from the default. The indented form is used below because it is longer than the
    // compact one.
    UserMapObjectData longest = Record(PrefabType::SquareYellow, {-5.3249998f, -9.5999994f},
                                       359.99997f, {-0.012345678f, 12.345678f});
    UserMapData map{.mapName = std::string(255, 'M'), .objects = {}};
    map.objects.assign(MAX_USER_MAP_OBJECTS, longest);
    // An empty result means within the limit; otherwise it would be the text that says by how much
    // the map is over.
    EXPECT_EQ(OverTheTextLimit(map.ToJson(true).size()), "");
}

TEST(UserMapObjectLimits, SkipsWhatIsOffTheBoardClampsWhatIsDegenerateRejectsWhatIsNotFinite) {
    using Verdict = UserMapObjectCheck::Verdict;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    namespace Board = Tovrik::Core::RaceBoard;
    struct Case {
        Vec2 position;
        float rotation;
        Vec2 scale;
        Verdict verdict;
        // Compared only for records that can be placed; rows that are refused leave it empty.
        Vec2 placedScale;
    };
    // The board's edges still belong to it, while 0.01 beyond is off. Scale sizes run from 0.01 to
    // 100 with the sign kept, so -0.005 becomes -0.01 and 101 becomes 100. Where two reasons
    // apply, the stronger one decides: a zero scale off the board is OffBoard and not Clamped, and
    // an infinite position is Rejected and not OffBoard.
    const Case cases[] = {
        {{Board::HALF_WIDTH, Board::TOP}, 359, {100, -0.01f}, Verdict::Accepted, {100, -0.01f}},
        {{-Board::HALF_WIDTH, Board::BOTTOM}, 0, {1, 1}, Verdict::Accepted, {1, 1}},
        {{0, 0}, 0, {0, 0.001f}, Verdict::Clamped, {0.01f, 0.01f}},
        {{0, 0}, 0, {-0.005f, 101}, Verdict::Clamped, {-0.01f, 100}},
        {{0, 0}, 0, {-1e30f, 2}, Verdict::Clamped, {-100, 2}},
        {{0, Board::TOP + 0.01f}, 0, {1, 1}, Verdict::OffBoard, {}},
        {{0, Board::BOTTOM - 0.01f}, 0, {1, 1}, Verdict::OffBoard, {}},
        {{Board::HALF_WIDTH + 0.01f, 0}, 0, {0, 0}, Verdict::OffBoard, {}},
        {{-Board::HALF_WIDTH - 0.01f, 0}, 0, {1, 1}, Verdict::OffBoard, {}},
        {{kInf, 0}, 0, {1, 1}, Verdict::Rejected, {}},
        {{0, 0}, -kInf, {1, 1}, Verdict::Rejected, {}},
        {{0, 0}, 0, {1, kNaN}, Verdict::Rejected, {}},
    };
    for (const Case& c : cases) {
        const auto check =
            CheckUserMapObject(Record(PrefabType::Obstacle, c.position, c.rotation, c.scale));
        EXPECT_EQ(check.verdict, c.verdict) << c.position.x << ", " << c.position.y;
        // For these two verdicts the object is not meant to be placed, so its values are not
        // compared.
        if (c.verdict == Verdict::Rejected || c.verdict == Verdict::OffBoard) continue;
        EXPECT_EQ(check.object.position, c.position) << c.position.x;
        EXPECT_EQ(check.object.scale, c.placedScale) << c.scale.x;
        // Rotation passes through unchanged even when the scale was clamped.
        EXPECT_EQ(check.object.rotation, c.rotation);
    }
}

TEST(UserMapCatalogue, HasEveryKindOnceInPaletteOrderWithItsTemplateAndIcon) {
    const PrefabCatalogSO& catalogue = content::Catalogue();
    ASSERT_EQ(catalogue.entries.size(), 20u);
    // Starting from 0 and asking for a strictly larger kind each time proves three things at once:
    // the kinds are positive, in order and free of duplicates.
    int previous = 0;
    for (const PrefabCatalogEntry& row : catalogue.entries) {
        const int kind = static_cast<int>(row.id);
        EXPECT_GT(kind, previous);
        // EnumName falls back to the digits for a number without a name, so a difference here
        // means that the kind is a named one.
        EXPECT_NE(engine::EnumName(row.id), std::to_string(kind));
        previous = kind;
        EXPECT_NE(row.prefab, nullptr) << kind;
        EXPECT_NE(row.icon, nullptr) << kind;
        EXPECT_FALSE(row.displayName.empty()) << kind;
        // At least the default: quarter turns and uniform scale.
        EXPECT_EQ(static_cast<int>(row.defaultCapability) & 5, 5) << kind;
    }
    // The tag is read from the template's prototype, so no scene or instance is needed.
    EXPECT_EQ(catalogue.GetEntry(PrefabType::CrusherWall)->prefab->Prototype().tag(),
              "MovingCrusherPlatform");
}

}  // namespace
