// The editor keeps a map within the size that can be played: it stops a placement beyond the
// limits, and its saved-map list refuses a larger map, each with a line over the map that says
// why.
#include "engine/platform/Files.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/maps/UserMapSizeLimits.h"
#include "game/maps/UserMapStorage.h"
#include "tests/game/EditorFixture.h"
#include "tests/game/LargeMapTexts.h"

namespace editor_test {
namespace {

using namespace Tovrik::MapEditor;

class EditorSizeLimitsTest : public EditorFixture {
protected:
    // Placed objects as the save sees them, without bodies: placing them one by one would take
    // thousands of frames.
    void Fill(std::size_t count, PrefabType kind) {
        for (std::size_t i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Filler", editor().MapObjectsContainer());
            go->AddComponent<ObjectIdentifier>()->prefabID = kind;
            go->AddComponent<EditableObject>();
        }
    }
    std::string Refusal() {
        const GameObject& line = Find("RefusalLine");
        return line.activeInHierarchy()
                   ? Find("RefusalLine/RefusalText").GetComponent<engine::Text>()->text
                   : "";
    }
};

TEST_F(EditorSizeLimitsTest, APlacementBeyondTheLimitsIsStoppedWithItsReason) {
    Fill(MAX_USER_MAP_SQUARES - 1, PrefabType::SquareRed);
    editor().BeginDragFromPalette(PrefabType::SquareBlue);
    EXPECT_TRUE(placement().IsDragging());
    placement().CancelCurrentPlacement();

    Fill(1, PrefabType::SquareRed);
    editor().BeginDragFromPalette(PrefabType::SquareBlue);
    EXPECT_FALSE(placement().IsInPlacementMode());
    const std::string squares = fmt::format("{} squares, but a map can have at most {}",
                                            MAX_USER_MAP_SQUARES + 1, MAX_USER_MAP_SQUARES);
    EXPECT_EQ(Refusal(), "Cannot place it: " + squares + ".");
    EXPECT_TRUE(log.Has(LogType::Warning,
                        "[MapEditorManager] SquareBlue not placed: " + squares + "."));

    // Other kinds still go in, until the map holds as many objects as can be played; a drag that
    // starts clears the line.
    editor().BeginDragFromPalette(PrefabType::Obstacle);
    EXPECT_TRUE(placement().IsDragging());
    EXPECT_EQ(Refusal(), "");
    placement().CancelCurrentPlacement();
    Fill(MAX_USER_MAP_OBJECTS - MAX_USER_MAP_SQUARES, PrefabType::Obstacle);
    editor().BeginDragFromPalette(PrefabType::Obstacle);
    EXPECT_FALSE(placement().IsInPlacementMode());
    EXPECT_EQ(Refusal(), fmt::format("Cannot place it: {} objects, but a map can have at most {}.",
                                     MAX_USER_MAP_OBJECTS + 1, MAX_USER_MAP_OBJECTS));
}

TEST_F(EditorSizeLimitsTest, TheListRefusesToPlayASavedMapTooLargeToPlay) {
    const UserMapStorage storage;
    const std::string stacked = tests::StackedSquares(30000);
    const struct {
        const char* name;
        std::string text;
        std::string over;
    } cases[] = {
        {"Tall", stacked,
         fmt::format("{} bytes of text, but a map can have at most {}", stacked.size(),
                     MAX_USER_MAP_TEXT_BYTES)},
        {"Crowded", tests::BareRecords(MAX_USER_MAP_SQUARES + 1, 24),
         fmt::format("{} squares, but a map can have at most {}", MAX_USER_MAP_SQUARES + 1,
                     MAX_USER_MAP_SQUARES)},
    };
    ASSERT_TRUE(engine::CreateFolder(storage.MapsFolder()).Ok());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine::WriteAllTextAtomic(storage.MapFilePath(c.name), c.text).Ok());
        UserMapStorage::AddMapName(c.name);
        editor().ShowLoadMapPanel();
        tests::LogCapture capture;
        Find(std::string("MapLoadItem_") + c.name + "/PlayButton")
            .GetComponent<engine::Button>()
            ->onClick.Invoke();
        Frames(1);
        ASSERT_EQ(rt.scenes().activeName(), "MapEditorScene");
        EXPECT_EQ(capture.Of(LogType::Error),
                  std::vector<std::string>{std::string("[MapEditorManager] Map '") + c.name +
                                           "' is too large to play: " + c.over + "."});
        EXPECT_EQ(Refusal(), "Too large to play: " + c.over + ".");
        EXPECT_FALSE(engine::Prefs::HasKey(UserMapStorage::TEMP_USER_MAP_KEY));
    }
}

}  // namespace
}  // namespace editor_test
