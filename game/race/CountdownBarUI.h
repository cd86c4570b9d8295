// The on-screen bar of the last-square countdown: a fill that runs from full to empty in game
// time, so a pause freezes it, and calls back when it empties.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace Tovrik::Core {

class CountdownBarUI : public engine::Component {
    ENGINE_COMPONENT(CountdownBarUI)

public:
    engine::Ref<engine::Image> fillImage;

    void StartCountdown(float duration, std::function<void()> onCompleteCallback);
    // The fill stays where it is and the callback never comes.
    void StopCountdown();
    bool IsCountingDown() const { return _fillTween.IsActive(); }

    void Awake() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& out) const override;

private:
    engine::Tween _fillTween;
};

}  // namespace Tovrik::Core
