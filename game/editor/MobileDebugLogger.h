// Shows the editor's own log lines, and every error, on the device: a scrolling panel of at most
// maxLogLines timestamped, coloured lines over the editor, with a toggle. One second after it
// starts it logs what it finds of the editor scene.
#pragma once

#include <deque>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace Tovrik::MapEditor {

class MobileDebugLogger : public engine::Component {
    ENGINE_COMPONENT(MobileDebugLogger)

public:
    engine::Ref<engine::GameObject> debugPanel;
    engine::Ref<engine::Text> debugText;  // rich text: the lines carry colour tags
    engine::Ref<engine::Button> toggleButton;
    engine::Ref<engine::ScrollRect> scrollRect;
    int maxLogLines = 50;
    bool showOnStart = true;

    void Awake() override;
    void OnDestroy() override;

    void ShowDebugPanel();
    void HideDebugPanel();
    void ToggleDebugPanel();
    void ClearLogs();
    void TestLog();
    void HandleLog(const std::string& text, const std::string& stackTrace, engine::LogType type);

    const std::deque<std::string>& Lines() const { return logQueue; }
    bool IsVisible() const { return isVisible; }

private:
    void Refresh();
    engine::Routine Diagnose();

    std::deque<std::string> logQueue;
    bool isVisible = false;
    engine::SubscriptionId _logSubscription = 0;
};

}  // namespace Tovrik::MapEditor
