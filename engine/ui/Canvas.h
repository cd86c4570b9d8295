// A tree of user-interface objects drawn over the world. A root canvas covers the screen; a
// nested one draws inside its parent unless it overrides sorting, in which case it sorts among
// the roots by its own order. Canvases draw by sorting order, their contents in hierarchy order
// (a later sibling above an earlier one), and are hit in the reverse order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
const char* RenderModeName(RenderMode mode);

class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)

public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;  // used by the camera mode; screen geometry is the same
    int sortingOrder = 0;
    bool overrideSorting = false;

    RectTransform& rectTransform() const;
    bool isRootCanvas() const;
    // The nearest canvas above this one, or nullptr for a root.
    Canvas* parentCanvas() const;
    Canvas& rootCanvas();
    // Sorts on its own among the canvases (a root, or a nested one overriding sorting).
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting; }
    // The order it draws with: its own when it sorts on its own, else its parent's.
    int effectiveSortingOrder() const;
    // Screen pixels per canvas unit (from the root's scaler; 1 without one).
    float scaleFactor() const;

    // Sizes and scales a root canvas to the screen.
    void FitToScreen();
    // Fits every root canvas to the screen and rebuilds the layouts: done before each frame's
    // input and drawing.
    static void UpdateAll();

    // The first active canvas in search order (screens parent overlays there), or nullptr.
    static Canvas* FirstInScene();
    // Every active canvas in search order.
    static std::vector<Canvas*> All();
    // The nearest canvas on the object or above it.
    static Canvas* Enclosing(const GameObject& object);

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override { FitToScreen(); }
    void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
