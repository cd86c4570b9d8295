// The editor scene as the game builds it, on a headless 540 x 960 screen (48 pixels a world unit,
// the world's origin at pixel (270, 480)), with its data folder and preferences in a fresh
// folder. The pointer goes through the platform queue, as a player's would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/app/EngineModules.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Runtime.h"
#include "game/editor/EditableObject.h"
#include "game/editor/InspectorPanel.h"
#include "game/editor/MapEditorManager.h"
#include "game/editor/ObjectIdentifier.h"
#include "game/editor/ObjectPlacementController.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/LogCapture.h"

namespace editor_test {

using engine::GameObject;
using engine::LogType;
using engine::Vec2;
using Tovrik::MapEditor::EditableObject;
using Tovrik::MapEditor::InspectorPanel;
using Tovrik::MapEditor::MapEditorManager;
using Tovrik::MapEditor::ObjectIdentifier;
using Tovrik::MapEditor::ObjectPlacementController;
using Tovrik::MapEditor::PrefabType;

class EditorFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr float kPixelsPerUnit = 48;

    TempFolder temp;
    std::unique_ptr<engine::PlatformBackend> backend = engine::PlatformBackend::CreateNull({});
    engine::Runtime rt;
    tests::LogCapture log;

    EditorFixture() {
        engine::Screen::Set(540, 960, {0, 0, 540, 960});
        rt.prefs() = engine::PreferenceStore::Open(temp / "prefs.json");
        engine::Device::Attach(*backend, temp.Path());
        engine::AddEngineModules(rt, *backend);
        content::RegisterGameContent(rt);
        rt.scenes().LoadSceneNow("MapEditorScene");
        Frames(1);
    }
    ~EditorFixture() override {
        rt.scenes().UnloadAll();
        engine::Input::Reset();
        engine::Device::Detach();
    }

    // An error line the test expects: it must have been logged, and no other may be.
    void ExpectError(const std::string& text) { log.ExpectError(text); }
    void TearDown() override { log.FailUnexpectedErrors(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(kFrame);
    }
    // The editor opened again on a screen of another shape (Pixel() holds for 540 x 960 only).
    void ReopenOnScreen(int width, int height) {
        engine::Screen::Set(width, height, {0, 0, float(width), float(height)});
        rt.scenes().LoadSceneNow("MapEditorScene");
        Frames(1);
    }

    MapEditorManager& editor() { return *MapEditorManager::Instance(); }
    ObjectPlacementController& placement() { return *ObjectPlacementController::Instance(); }
    InspectorPanel& inspector() { return *InspectorPanel::Instance(); }
    static GameObject& Find(const std::string& path) {
        GameObject* go = engine::FindObjectByPath(path);
        EXPECT_NE(go, nullptr) << path;
        return *go;
    }

    static Vec2 Pixel(Vec2 world) {
        return {270 + world.x * kPixelsPerUnit, 480 + world.y * kPixelsPerUnit};
    }
    void Pointer(engine::InputEvent::Type type, Vec2 world) {
        engine::Input::Push(engine::InputEvent::Pointer(type, Pixel(world)));
        Frames(1);
    }
    // A drag of that kind from the palette, released over the world point.
    void DragTo(PrefabType kind, Vec2 world) {
        Pointer(engine::InputEvent::Type::PointerMove, world);
        editor().BeginDragFromPalette(kind);
        Pointer(engine::InputEvent::Type::PointerMove, world);
        Pointer(engine::InputEvent::Type::PointerUp, world);
    }
    // Dragged there, released and confirmed: the placed object.
    GameObject* Place(PrefabType kind, Vec2 world) {
        DragTo(kind, world);
        placement().ConfirmCurrent();
        std::vector<GameObject*> placed = Placed();
        return placed.empty() ? nullptr : placed.back();
    }
    std::vector<GameObject*> Placed() {
        std::vector<GameObject*> out;
        for (engine::Transform* child : editor().MapObjectsContainer()->children())
            if (!child->gameObject().IsMarkedForDestroy()) out.push_back(&child->gameObject());
        return out;
    }
    std::string MapFile(const std::string& fileName) const {
        return temp / ("UserMaps/" + fileName + ".json");
    }
};

}  // namespace editor_test
