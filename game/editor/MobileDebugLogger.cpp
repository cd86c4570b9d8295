/*
 * Shows log messages on a panel in the running game. A message that passes the filter has its
 * markup disarmed, is coloured by severity, stamped with the local time and pushed onto a bounded
 * queue, which Refresh joins into one label. Messages are queued while the panel is hidden too,
 * and showing it draws them. Shortly after Awake a routine looks the scene over and reports
 * through the same log, so its lines meet the same filter.
 */
#include "game/editor/MobileDebugLogger.h"

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/editor/MapEditorManager.h"
#include "game/editor/ObjectPlacementController.h"
#include "game/editor/PaletteManager.h"

using engine::Log;
using engine::LogType;

namespace Tovrik::MapEditor {
namespace {

constexpr double DIAGNOSTIC_DELAY = 1;

// Case-sensitive, and the bracketed marks need their brackets: "[MobileDebugLogger] PaletteManager
// found: true" doesn't match, while a line naming MapEditorManager anywhere matches through
// "MapEditor".
bool IsEditorMessage(const std::string& text) {
    for (const char* mark :
         {"[MapEditorManager]", "[ObjectPlacementController]", "[PaletteManager]", "MapEditor"})
        if (text.find(mark) != std::string::npos) return true;
    return false;
}

// A message is shown as written: a zero-width space after each "<" keeps any tag in it (a map
// name with "<b>" or "<color=...>") from being read as markup.
std::string Literal(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        // The added character takes three bytes in UTF-8, so a text with two "<" grows by six; the
        // reserve covers just the input's own length.
        if (c == '<') out += "\u200B";
    }
    return out;
}

// Expects text that has already been through Literal. The other way round, Literal would break the
// colour tags added here.
std::string Coloured(const std::string& text, LogType type) {
    switch (type) {
        case LogType::Error:
            return "<color=red>" + text + "</color>";
        case LogType::Warning:
            return "<color=yellow>" + text + "</color>";
        case LogType::Trace:
        case LogType::Info:
            return "<color=white>" + text + "</color>";
    }
    // Reached only by a type outside the cases above, which is shown without a colour tag.
    return text;
}

bool NameHasAny(const std::string& name) {
    for (const char* word : {"MapEditor", "Manager", "Palette"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

void MobileDebugLogger::Awake() {
    // Connected before the rest of Awake, so whatever is logged from here on can be queued. The
    // handle is kept for OnDestroy, since the lambda holds a raw pointer to this object.
    _logSubscription = Log::MessageReceived().Connect(
        this, [this](const engine::LogMessage& m) { HandleLog(m.text, m.stackTrace, m.type); });
    if (engine::Button* toggle = toggleButton.Get())
        toggle->onClick.AddListener([this] { ToggleDebugPanel(); });
    if (showOnStart) {
        ShowDebugPanel();
    } else {
        HideDebugPanel();
    }
    StartRoutine(Diagnose());
}

void MobileDebugLogger::OnDestroy() {
    Log::MessageReceived().Disconnect(_logSubscription);
}

void MobileDebugLogger::ShowDebugPanel() {
    engine::GameObject* panel = debugPanel.Get();
    if (!panel) return;
    panel->SetActive(true);
    // Set before Refresh, which does nothing while the flag is false; the panel would otherwise
    // open with old text.
    isVisible = true;
    Refresh();
}

void MobileDebugLogger::HideDebugPanel() {
    engine::GameObject* panel = debugPanel.Get();
    if (!panel) return;
    panel->SetActive(false);
    isVisible = false;
}

// Goes by the flag, not by the panel's own active state, so code that shows or hides the panel
// should use the two methods above to keep them in step.
void MobileDebugLogger::ToggleDebugPanel() {
    if (isVisible) {
        HideDebugPanel();
    } else {
        ShowDebugPanel();
    }
}

void MobileDebugLogger::ClearLogs() {
    logQueue.clear();
    Refresh();
}

// The three lines carry a mark the filter accepts, so they exercise the whole path from log to
// label, one for each of three severities.
void MobileDebugLogger::TestLog() {
    Log::Info("[MapEditorManager] Test log message");
    Log::Warning("[MapEditorManager] Test warning message");
    Log::Error("[MapEditorManager] Test error message");
}

// Errors are kept whatever their source; other types need an editor mark. The stack trace is
// dropped. Take care when adding logging here or in Refresh: an accepted message would come back
// into this handler.
void MobileDebugLogger::HandleLog(const std::string& text, const std::string&, LogType type) {
    if (!IsEditorMessage(text) && type != LogType::Error) return;
    logQueue.push_back(fmt::format("[{}] {}", engine::DateTime::LocalTimeText(),
                                   Coloured(Literal(text), type)));
    // With a limit of 50, the 51st line pushes out the oldest. The clamp matters because a
    // negative limit cast to size_t would become huge and never trim; as it is, zero or less
    // empties the queue.
    while (logQueue.size() > static_cast<std::size_t>(std::max(maxLogLines, 0)))
        logQueue.pop_front();
    Refresh();
}

void MobileDebugLogger::Refresh() {
    engine::Text* label = debugText.Get();
    if (!label || !isVisible) return;
    std::string joined;
    for (const std::string& line : logQueue) {
        if (!joined.empty()) joined += '\n';
        joined += line;
    }
    label->text = std::move(joined);
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        // The new text has to be laid out before scrolling; otherwise the position would be worked
        // out from the old content height and the newest lines could stay out of view.
        engine::Canvas::UpdateAll();
        scroll->SetVerticalNormalizedPosition(0);
    }
}

engine::Routine MobileDebugLogger::Diagnose() {
    // Gives the other components' Awake and Start time to run before the scene is inspected.
    co_await engine::WaitSeconds(DIAGNOSTIC_DELAY);
    const engine::Scene& scene = engine::Runtime::Current().scenes().active();
    Log::Info("[MobileDebugLogger] Checking for MapEditorManager in scene...");
    Log::Trace("[MobileDebugLogger] Active scene: {}", scene.name());
    Log::Trace("[MobileDebugLogger] Scene loaded: {}", scene.isLoaded());
    Log::Trace("[MobileDebugLogger] Scene path: {}", scene.path());
    if (const MapEditorManager* editor = engine::FindObjectOfType<MapEditorManager>(true)) {
        Log::Info("[MobileDebugLogger] ✅ MapEditorManager found: " + editor->gameObject().name());
        Log::Trace("[MobileDebugLogger] MapEditorManager active: {}, enabled: {}",
                   editor->gameObject().activeInHierarchy(), editor->enabled());
        // Entries are logged with their index and a missing prefab as NULL, so a gap in the
        // catalogue can be traced to its row.
        if (const PrefabCatalogSO* catalog = editor->Catalog()) {
            Log::Info("[MobileDebugLogger] ✅ Catalog found with {} entries",
                      catalog->entries.size());
            for (std::size_t i = 0; i < catalog->entries.size(); ++i) {
                const PrefabCatalogEntry& row = catalog->entries[i];
                Log::Trace("[MobileDebugLogger] Entry {}: {} -> {}", i, row.id,
                           row.prefab ? row.prefab->name() : "NULL");
            }
        } else {
            Log::Error("[MobileDebugLogger] ❌ Catalog is NULL!");
        }
        Log::Info("[MobileDebugLogger] PaletteContent: {}",
                  editor->paletteContent ? "Found" : "NULL");
    } else {
        Log::Error("[MobileDebugLogger] ❌ MapEditorManager NOT FOUND in scene!");
        Log::Trace("[MobileDebugLogger] Objects in scene: {}", scene.ObjectCount());
        // With no manager found, objects with a likely name are listed with their components,
        // which shows whether an object is there but lacks the component.
        engine::Runtime::Current().ForEachObject(true, [](engine::GameObject& go) {
            if (!NameHasAny(go.name())) return false;
            Log::Trace("[MobileDebugLogger] {} (active: {})", go.name(), go.activeInHierarchy());
            for (const auto& c : go.components())
                Log::Trace("[MobileDebugLogger]   component: {}", c->ClassName());
            return false;
        });
    }
    Log::Info("[MobileDebugLogger] PaletteManager found: {}",
              engine::FindObjectOfType<PaletteManager>(true) != nullptr);
    Log::Info("[MobileDebugLogger] ObjectPlacementController found: {}",
              engine::FindObjectOfType<ObjectPlacementController>(true) != nullptr);
    const std::vector<engine::Canvas*> canvases = engine::FindObjectsOfType<engine::Canvas>(true);
    Log::Trace("[MobileDebugLogger] Canvases in scene: {}", canvases.size());
    for (const engine::Canvas* canvas : canvases)
        Log::Trace("[MobileDebugLogger] Canvas {} (active: {})", canvas->gameObject().name(),
                   canvas->gameObject().activeInHierarchy());
}

}  // namespace Tovrik::MapEditor
