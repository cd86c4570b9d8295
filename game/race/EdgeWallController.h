// Keeps the scene's two side walls on the left and right edges of the camera view, whatever the
// screen's shape, so squares bounce back into view. (The map editor builds its own frame walls.)
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

class EdgeWallController : public engine::Component {
    ENGINE_COMPONENT(EdgeWallController)

public:
    engine::Ref<engine::GameObject> wallLeft;
    engine::Ref<engine::GameObject> wallRight;
    engine::Ref<engine::Camera> mainCamera;  // the scene's main camera when not set
    float zPosition = 0;

    // Each wall's centre on its edge of the view: half of the wall shows.
    void UpdateWallPositions();

    void Start() override;
    void LateUpdate() override;
};
