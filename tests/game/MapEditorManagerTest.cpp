/*
 * Drives the map editor's save, load, play, clear and delete commands by button events and direct
 * calls, then checks where the result shows: on-screen text, the names list in Prefs, the files in
 * the UserMaps folder, the active scene and the log. The names list and the files are separate
 * state, and several tests make them disagree on purpose. Frames are run after a command wherever
 * its effect, such as a destroyed row or a scene load, is looked for on a later frame.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/RectTransform.h"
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

// A file that cannot be opened gives an empty string, so a missing map shows up as a failed text
// search in the caller.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The length grows in bytes, not letters: 83 copies of a letter that takes three bytes in UTF-8
// make 249 bytes.
std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

class MapEditorManagerTest : public EditorFixture {
protected:
    // Raises the button's event directly, with no pointer press and no look at whether the button
    // is interactable. A test of a button that refuses presses must therefore read IsInteractable
    // instead of clicking.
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
    // The names are one string joined by '|' in the order they were saved, as in "One|<b>Two";
    // with nothing saved it reads as empty.
    static std::string Names() { return Prefs::GetString(UserMapStorage::USER_MAP_NAMES_KEY); }
};

TEST_F(MapEditorManagerTest, ASecondManagerDestroysItselfAndTheFirstStaysSubscribedOnce) {
    MapEditorManager* first = &editor();
    GameObject::Create("SecondEditor")->AddComponent<MapEditorManager>();
    Frames(1);
    EXPECT_EQ(engine::FindObjectByPath("SecondEditor"), nullptr);
    EXPECT_EQ(MapEditorManager::Instance(), first);

    log.Clear();
    // No file has this name, so each subscribed manager logs one warning. Two warnings would mean
    // the destroyed manager had left its handler behind, none that it had taken the first one's
    // with it.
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
    // The rows run in order against one folder and one names list, so "a_b" is refused only
    // because "a/b" was saved just before it. The length limit counts bytes: 246 plus 5 for
    // ".json" and 4 for ".tmp" is exactly 255, 247 gives 256, and the 83 accented letters are 249
    // bytes and fail although they are far fewer characters.
    const Case cases[] = {
        {"", "Error: Map name cannot be empty!", false},
        {"   ", "Error: Map name cannot be empty!", false},
        // Unicode's other spaces are as blank: no-break, ideographic, em, line separator.
        {"\u00A0", "Error: Map name cannot be empty!", false},
        {"\u3000\u3000", "Error: Map name cannot be empty!", false},
        {" \u2003\t\u2028", "Error: Map name cannot be empty!", false},
        // The file name, with ".json" and the temporary's ".tmp", must fit in 255 bytes.
        {std::string(247, 'L'), "Error: Map name is too long.", false},
        {std::string(246, 'L'), "Map '" + std::string(246, 'L') + "' saved successfully!", true},
        {Repeat("ệ", 83), "Error: Map name is too long.", false},
        {"  Spaced  ", "Map '  Spaced  ' saved successfully!", true},
        {"a/b", "Map 'a/b' saved successfully!", true},
        // Its file would be the one "a/b" is listed under.
        {"a_b", "Error: This name would replace the saved map 'a/b'.", false},
    };
    for (const Case& c : cases) {
        // Taken before each save, so that a refusal is seen to leave the list untouched and a
        // success to change it.
        const std::string before = Names();
        Save(c.name);
        EXPECT_EQ(Feedback(), c.feedback) << c.name;
        EXPECT_EQ(PopupShown(), !c.saved) << c.name;
        EXPECT_EQ(Names() != before, c.saved) << c.name;
    }
    // Just the three accepted names, in saving order and with their outer spaces kept.
    EXPECT_EQ(Names(), std::string(246, 'L') + "|  Spaced  |a/b");
    ExpectError("Tên map không được để trống.");
    // Nothing placed: a map with no objects.
    const std::string text = ReadText(MapFile("  Spaced  "));
    EXPECT_NE(text.find("\"mapName\": \"  Spaced  \""), std::string::npos) << text;
    EXPECT_NE(text.find("\"objects\": []"), std::string::npos) << text;
    // The slash of "a/b" becomes an underscore in the file name, which is why the name "a_b" would
    // land on the same file.
    EXPECT_TRUE(fs::exists(MapFile("a_b")));
    // Three files for three saved names: no refused name left a file and no temporary one remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp / "UserMaps"), fs::directory_iterator()),
              3);
}

// The popup closes on a save: what it said is shown over the map, and the next opening starts
// with an empty feedback line.
TEST_F(MapEditorManagerTest, ASaveIsAnnouncedOverTheMapAndThePopupOpensWithoutOldNews) {
    const GameObject& notice = Find("SaveNoticeText");
    EXPECT_FALSE(notice.activeSelf());
    Save("Shown");
    EXPECT_FALSE(PopupShown());
    // Checked through the parents as well, so the notice cannot be sitting inside the popup that
    // has just closed.
    EXPECT_TRUE(notice.activeInHierarchy());
    EXPECT_EQ(notice.GetComponent<engine::Text>()->text, "Map 'Shown' saved successfully!");
    editor().ShowSaveMapPopup();
    EXPECT_EQ(Feedback(), "");
    Frames(150);  // 2.5 s
    EXPECT_FALSE(notice.activeSelf());
}

TEST_F(MapEditorManagerTest, AFolderThatCannotBeMadeIsReportedAsAFailedWrite) {
    // A plain file takes the folder's path, so the folder cannot be created. This has to come
    // before the first save, and the temporary stream closes at the end of the statement, so the
    // file is there when the save runs.
    std::ofstream(temp / "UserMaps") << "in the way";
    Save("Blocked");
    EXPECT_EQ(Feedback(), "Error: Could not save map. See console.");
    EXPECT_TRUE(PopupShown());
    // A name is listed only once its file is written; listing it earlier would leave an entry with
    // nothing behind it.
    EXPECT_EQ(Names(), "");
    ExpectError("Failed to save map 'Blocked' to ");
}

TEST_F(MapEditorManagerTest, PlayTestNeedsASquareAndHandsTheMapOver) {
    Place(PrefabType::GoalArea, {0, -8});
    editor().PlayCurrentMap();
    // Two frames are enough for the successful load further down, so an unchanged scene here means
    // that no load was asked for.
    Frames(2);
    EXPECT_EQ(rt.scenes().activeName(), "MapEditorScene");
    EXPECT_EQ(log.Of(LogType::Warning),
              (std::vector<std::string>{"[MapEditorManager] Map cần ít nhất 1 Square để chơi!",
                                        "[MapEditorManager] Map validation failed!"}));

    Place(PrefabType::SquarePink, {0, 3});
    editor().PlayCurrentMap();
    Frames(2);
    EXPECT_EQ(rt.scenes().activeName(), "UserMapGameplay");
    // The goal from the refused attempt is still placed, and with the square it makes the two
    // objects.
    EXPECT_TRUE(log.Has(LogType::Trace, "[UserMapLoader] Successfully loaded user map with 2 objects."));
    // A play test hands the map over without saving it, so no name is added.
    EXPECT_EQ(Names(), "");
}

TEST_F(MapEditorManagerTest, ClearRemovesThePlacedObjectsAndEndsADrag) {
    editor().ClearCurrentMapWithConfirmation();
    EXPECT_TRUE(log.Has(LogType::Trace, "[MapEditorManager] No objects to clear"));

    Place(PrefabType::SquarePink, {0, 3});
    Place(PrefabType::Obstacle, {2, 0});
    // Starts a drag that is still open when the clear comes. The dragged object is removed as well
    // but is not a placed one, so the log below counts 2 objects and not 3.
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
    // Both keys are filled by hand, so no map has to be played first. Leaving the editor must
    // remove the temporary one and keep the other text unchanged.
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
    // The second name looks like a rich-text tag. It has to come through the list, the label and
    // the object path as plain characters.
    for (const char* name : {"One", "<b>Two"}) Save(name);
    editor().ShowLoadMapPanel();
    Frames(1);
    EXPECT_TRUE(Find("LoadMapPanelObject").activeSelf());
    EXPECT_EQ(Find("MapLoadItem_One/MapName").GetComponent<engine::Text>()->text, "One");
    const engine::Text* tagged =
        Find("MapLoadItem_<b>Two/MapName").GetComponent<engine::Text>();
    EXPECT_EQ(tagged->text, "<b>Two");
    // With rich text on, the tag would be taken as formatting and the player would not see the
    // name as typed.
    EXPECT_FALSE(tagged->richText);
    // However long, a name is drawn short of the row's buttons.
    engine::Canvas::UpdateAll();
    // The edge comes from the other row's button, which will do because only x is compared.
    const float buttons =
        Find("MapLoadItem_One/PlayButton").GetComponent<engine::RectTransform>()->worldRect().xMin();
    const auto drawn = engine::GraphicsInDrawOrder();
    // The label is found among the drawn items by its address, since its text alone need not be
    // unique.
    const auto label = std::find_if(drawn.begin(), drawn.end(), [tagged](const auto& item) {
        return item.graphic == tagged;
    });
    // This and the next check stop the test before an end iterator or an empty clip is read.
    ASSERT_NE(label, drawn.end());
    ASSERT_TRUE(label->clip.has_value());
    EXPECT_LE(label->clip->xMax(), buttons);

    Click("MapLoadItem_One/DeleteButton");
    Frames(1);
    EXPECT_FALSE(fs::exists(MapFile("One")));
    // Deleting takes away the file, the name and the row of that map alone; the other name stays
    // and can still be played below.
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
    // Removed without telling the editor, so the name is listed while its file is gone. Playing it
    // must fail and keep the entry; deleting it must still drop the name, or the entry could never
    // be cleared.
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

// The rows move up under the finger after a delete: a second tap lands on the next row, which
// takes no press until the player has seen the rebuilt list for a moment.
TEST_F(MapEditorManagerTest, AfterADeleteTheRebuiltRowsTakeNoPressForAMoment) {
    for (const char* name : {"First", "Second"}) Save(name);
    editor().ShowLoadMapPanel();
    Click("MapLoadItem_First/DeleteButton");
    Frames(1);
    // Looked up after the frame in which the list was rebuilt; a pointer taken before the delete
    // would belong to a row that is being destroyed.
    const auto* next = Find("MapLoadItem_Second/DeleteButton").GetComponent<engine::Button>();
    EXPECT_FALSE(next->IsInteractable());
    Frames(17);  // the rows are shown for less than 0.3 s
    EXPECT_FALSE(next->IsInteractable());
    // At 60 frames a second, 17 frames are about 0.283 s and 20 are about 0.333 s, so the two
    // checks stand on either side of the 0.3 s wait.
    Frames(3);
    EXPECT_TRUE(next->IsInteractable());
    EXPECT_EQ(Names(), "Second");
}

// Texts that the race's loader would not build are not handed to it.
TEST_F(MapEditorManagerTest, PlayingASavedFileThatHoldsNoMapHandsNothingOver) {
    Save("Edited");
    // Each text is valid JSON but has no list of objects: the wrong type, no object at the top
    // level, a missing key or a null. A check for parse errors alone would let them all through.
    for (const char* text : {R"({"mapName": "x", "objects": {}})", "null", "[]", "42",
                             R"({"mapName": "No list"})", R"({"objects": null})"}) {
        // Opening for output empties the file first, so each pass replaces the previous text under
        // the name that is already listed.
        std::ofstream(MapFile("Edited")) << text;
        editor().ShowLoadMapPanel();
        Click("MapLoadItem_Edited/PlayButton");
        Frames(2);
        EXPECT_EQ(rt.scenes().activeName(), "MapEditorScene") << text;
        EXPECT_FALSE(Prefs::HasKey(UserMapStorage::TEMP_USER_MAP_KEY)) << text;
        ExpectError("[MapEditorManager] Failed to parse map data from: " + MapFile("Edited"));
        // Without this, the error of an earlier pass could satisfy the check of a later one.
        log.Clear();
    }
}

// A broken preference file is set aside and the game starts without it: the maps it listed are
// listed again from their files, once; a file the game did not save stays out.
TEST_F(MapEditorManagerTest, ALostNamesListIsRebuiltOnceFromTheMapFiles) {
    for (const char* name : {"One", "a/b", "Zed"}) Save(name);
    // Three files that must stay out of the rebuilt list: one whose stored name does not match its
    // file name, one that is not JSON and one without a list of objects.
    std::ofstream(MapFile("Renamed")) << R"({"mapName": "Other", "objects": []})";
    std::ofstream(MapFile("Broken")) << "{not json";
    std::ofstream(MapFile("NoList")) << R"({"mapName": "NoList"})";
    std::ofstream(temp / "prefs.json") << "{broken";
    // Reopening the store replaces the names held in memory, so the scene loaded next finds no
    // list and has to rebuild it.
    rt.prefs() = engine::PreferenceStore::Open(temp / "prefs.json");
    ExpectError("Preferences ");
    log.Clear();
    rt.scenes().LoadSceneNow("MapEditorScene");
    // The order now follows the file names and not the saving order: "a/b" was saved second but
    // its file a_b.json sorts after Zed.json. Its slash can only come from the name stored inside
    // the file.
    EXPECT_EQ(Names(), "One|Zed|a/b");
    EXPECT_EQ(log.Of(LogType::Warning).size(), 1u);
    EXPECT_TRUE(log.Has(LogType::Warning, "rebuilt it from " + (temp / "UserMaps") +
                                              ", 3 maps found."));

    // With the list there, a file put in the folder by hand is not listed.
    std::ofstream(MapFile("Extra")) << R"({"mapName": "Extra", "objects": []})";
    rt.scenes().LoadSceneNow("MapEditorScene");
    EXPECT_EQ(Names(), "One|Zed|a/b");
}

}  // namespace
}  // namespace editor_test
