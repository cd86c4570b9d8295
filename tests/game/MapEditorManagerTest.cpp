#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/editor/MapLoadItemUI.h"
#include "game/editor/PaletteManager.h"
#include "game/maps/UserMapStorage.h"
#include "game/race/UserMapLoader.h"
#include "tests/game/EditorFixture.h"

namespace editor_test {
namespace {

using engine::Prefs;
using Tovrik::MapEditor::MapLoadItemUI;
using Tovrik::MapEditor::UserMapStorage;
namespace fs = std::filesystem;

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class MapEditorManagerTest : public EditorFixture {
protected:
    void Click(const std::string& path) {
        Find(path).GetComponent<engine::Button>()->onClick.Invoke();
    }
    // Through the popup, as typed.
    void Save(const std::string& name) {
        editor().ShowSaveMapPopup();
        Find("MapNameInputField").GetComponent<engine::InputField>()->SetText(name);
        Click("ConfirmSaveMapButton");
    }
    std::string Feedback() { return Find("SaveFeedbackText").GetComponent<engine::Text>()->text; }
    bool PopupShown() { return Find("SaveMapPopupObject").activeSelf(); }
    static std::string Names() { return Prefs::GetString(UserMapStorage::USER_MAP_NAMES_KEY); }
};

TEST_F(MapEditorManagerTest, ASecondManagerDestroysItselfAndTheFirstStaysSubscribedOnce) {
    MapEditorManager* first = &editor();
    GameObject::Create("SecondEditor")->AddComponent<MapEditorManager>();
    Frames(1);
    EXPECT_EQ(engine::FindObjectByPath("SecondEditor"), nullptr);
    EXPECT_EQ(MapEditorManager::Instance(), first);

    log.Clear();
    MapLoadItemUI::OnMapDeleteRequested_ItemEvent().Raise("Nowhere");
    EXPECT_EQ(log.Of(LogType::Warning).size(), 1u);
    EXPECT_TRUE(log.Has(LogType::Warning, "Map file not found for deletion: "));
}

TEST_F(MapEditorManagerTest, SaveTakesTheNameAsTypedAndAnyMap) {
    struct Case {
        std::string name;
        std::string feedback;
        bool saved;
    };
    const Case cases[] = {
        {"", "Error: Map name cannot be empty!", false},
        {"   ", "Error: Map name cannot be empty!", false},
        {"  Spaced  ", "Map '  Spaced  ' saved successfully!", true},
        {"a/b", "Map 'a/b' saved successfully!", true},
        // Its file would be the one "a/b" is listed under.
        {"a_b", "Error: This name would replace the saved map 'a/b'.", false},
    };
    for (const Case& c : cases) {
        const std::string before = Names();
        Save(c.name);
        EXPECT_EQ(Feedback(), c.feedback) << c.name;
        EXPECT_EQ(PopupShown(), !c.saved) << c.name;
        EXPECT_EQ(Names() != before, c.saved) << c.name;
    }
    EXPECT_EQ(Names(), "  Spaced  |a/b");
    ExpectError("Tên map không được để trống.");
    // Nothing placed: a map with no objects.
    const std::string text = ReadText(MapFile("  Spaced  "));
    EXPECT_NE(text.find("\"mapName\": \"  Spaced  \""), std::string::npos) << text;
    EXPECT_NE(text.find("\"objects\": []"), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(MapFile("a_b")));
    EXPECT_EQ(std::distance(fs::directory_iterator(temp / "UserMaps"), fs::directory_iterator()),
              2);
}

TEST_F(MapEditorManagerTest, AFolderThatCannotBeMadeIsReportedAsAFailedWrite) {
    std::ofstream(temp / "UserMaps") << "in the way";
    Save("Blocked");
    EXPECT_EQ(Feedback(), "Error: Could not save map. See console.");
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(Names(), "");
    ExpectError("Failed to save map 'Blocked' to ");
}

TEST_F(MapEditorManagerTest, PlayTestNeedsASquareAndHandsTheMapOver) {
    Place(PrefabType::GoalArea, {0, -8});
    editor().PlayCurrentMap();
    Frames(2);
    EXPECT_EQ(rt.scenes().activeName(), "MapEditorScene");
    EXPECT_EQ(log.Of(LogType::Warning),
              (std::vector<std::string>{"[MapEditorManager] Map cần ít nhất 1 Square để chơi!",
                                        "[MapEditorManager] Map validation failed!"}));

    Place(PrefabType::SquarePink, {0, 3});
    editor().PlayCurrentMap();
    Frames(2);
    EXPECT_EQ(rt.scenes().activeName(), "UserMapGameplay");
    EXPECT_TRUE(log.Has(LogType::Trace, "[UserMapLoader] Successfully loaded user map with 2 objects."));
    EXPECT_EQ(Names(), "");
}

TEST_F(MapEditorManagerTest, ClearRemovesThePlacedObjectsAndEndsADrag) {
    editor().ClearCurrentMapWithConfirmation();
    EXPECT_TRUE(log.Has(LogType::Trace, "[MapEditorManager] No objects to clear"));

    Place(PrefabType::SquarePink, {0, 3});
    Place(PrefabType::Obstacle, {2, 0});
    editor().BeginDragFromPalette(PrefabType::SquareBlue);
    ASSERT_TRUE(placement().IsDragging());
    editor().ClearCurrentMapWithConfirmation();
    EXPECT_FALSE(placement().IsInPlacementMode());
    EXPECT_EQ(engine::FindObjectByPath("SquareBlue"), nullptr);
    EXPECT_TRUE(Placed().empty());
    EXPECT_TRUE(log.Has(LogType::Trace, "[MapEditorManager] Cleared 2 map objects"));
    EXPECT_TRUE(editor().GetPaletteManager()->IsHidden());
    EXPECT_FALSE(inspector().IsOpen());
}

TEST_F(MapEditorManagerTest, BackToTheMenuDropsTheHandOffAndKeepsTheReplayCopy) {
    Prefs::SetString(Tovrik::Core::UserMapLoader::TEMP_USER_MAP_KEY, "{}");
    Prefs::SetString(Tovrik::Core::UserMapLoader::PERSISTENT_USER_MAP_KEY, "{\"objects\": []}");
    Click("BackToMainMenuButton");
    Frames(1);
    EXPECT_FALSE(Prefs::HasKey(Tovrik::Core::UserMapLoader::TEMP_USER_MAP_KEY));
    EXPECT_EQ(Prefs::GetString(Tovrik::Core::UserMapLoader::PERSISTENT_USER_MAP_KEY),
              "{\"objects\": []}");
    EXPECT_EQ(rt.scenes().activeName(), "MainMenu");
}

TEST_F(MapEditorManagerTest, TheListHasARowPerSavedNameThatPlaysOrDeletesIt) {
    Place(PrefabType::SquarePink, {0, 3});
    for (const char* name : {"One", "<b>Two"}) Save(name);
    editor().ShowLoadMapPanel();
    Frames(1);
    EXPECT_TRUE(Find("LoadMapPanelObject").activeSelf());
    EXPECT_EQ(Find("MapLoadItem_One/MapName").GetComponent<engine::Text>()->text, "One");
    const engine::Text* tagged =
        Find("MapLoadItem_<b>Two/MapName").GetComponent<engine::Text>();
    EXPECT_EQ(tagged->text, "<b>Two");
    EXPECT_FALSE(tagged->richText);

    Click("MapLoadItem_One/DeleteButton");
    Frames(1);
    EXPECT_FALSE(fs::exists(MapFile("One")));
    EXPECT_EQ(Names(), "<b>Two");
    EXPECT_EQ(engine::FindObjectByPath("MapLoadItem_One"), nullptr);
    EXPECT_TRUE(log.Has(LogType::Trace, "[MapEditorManager] Map 'One' deleted successfully"));

    Click("MapLoadItem_<b>Two/PlayButton");
    Frames(2);
    EXPECT_EQ(rt.scenes().activeName(), "UserMapGameplay");
    EXPECT_TRUE(log.Has(LogType::Trace, "[UserMapLoader] Successfully loaded user map with 1 objects."));
}

TEST_F(MapEditorManagerTest, AListedMapWhoseFileIsGoneStaysAndIsDeletedByName) {
    Save("Lost");
    fs::remove(MapFile("Lost"));
    editor().ShowLoadMapPanel();
    Click("MapLoadItem_Lost/PlayButton");
    Frames(1);
    EXPECT_EQ(rt.scenes().activeName(), "MapEditorScene");
    ExpectError("[MapEditorManager] Map file not found: ");
    Click("MapLoadItem_Lost/DeleteButton");
    Frames(1);
    EXPECT_EQ(Names(), "");
    EXPECT_TRUE(log.Has(LogType::Warning, "Map file not found for deletion: "));
    EXPECT_TRUE(log.Has(LogType::Trace, "[MapEditorManager] Không tìm thấy map nào đã lưu."));
}

}  // namespace
}  // namespace editor_test
