// The full-screen picture of a rewarded video: a dark panel over every canvas that takes every
// press, a "video" area with the seconds left, and a close button.
#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace engine::ads {

class AdOverlay {
public:
    static constexpr int kSortingOrder = 32000;  // above every game canvas and the consent dialog

    AdOverlay(std::function<void()> onClose, std::function<void()> onVideoClick);
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    void ShowSecondsLeft(double seconds);

private:
    Ref<GameObject> root_;
    Ref<Text> countdown_;
    int shownSeconds_ = -1;
};

}  // namespace engine::ads
