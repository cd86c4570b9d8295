/*
 * Fills one row of the saved-map list and turns its clicks into requests. Init stores the name and
 * manager, labels the row and hooks up both buttons; a click then raises a static signal with the
 * stored name. As the rows share the signals, that name is what tells one row's request from
 * another's.
 */
#include "game/editor/MapLoadItemUI.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/editor/MapEditorManager.h"

using engine::Log;

namespace Tovrik::MapEditor {

engine::Signal<const std::string&>& MapLoadItemUI::OnMapPlayRequested_ItemEvent() {
    // Created on the first call, so a listener can connect before any row exists.
    static engine::RunSignal<const std::string&> event;
    return event;
}

engine::Signal<const std::string&>& MapLoadItemUI::OnMapDeleteRequested_ItemEvent() {
    static engine::RunSignal<const std::string&> event;
    return event;
}

void MapLoadItemUI::Init(const std::string& mapName, MapEditorManager* editorManager) {
    _mapName = mapName;
    _editorManager = editorManager;
    gameObject().SetName("MapLoadItem_" + mapName);
    if (engine::Text* label = mapNameText_Item.Get()) {
        label->richText = false;  // a name is shown as typed, tags and all
        label->text = mapName;
    }
    if (engine::Button* play = playButton.Get()) {
        // Cleared first so that a second Init on the same row doesn't make one click raise the
        // request twice.
        play->onClick.RemoveAllListeners();
        play->onClick.AddListener([this] { OnPlayButtonClicked(); });
    } else {
        Log::Error("[MapLoadItemUI] playButton chưa được gán!");
    }
    if (engine::Button* del = deleteButton.Get()) {
        del->onClick.RemoveAllListeners();
        del->onClick.AddListener([this] { OnDeleteButtonClicked(); });
    } else {
        Log::Error("[MapLoadItemUI] deleteButton chưa được gán!");
    }
}

void MapLoadItemUI::OnPlayButtonClicked() {
    Log::Trace("[MapLoadItemUI] Play button clicked for: " + _mapName);
    if (!_editorManager) {
        Log::Error("[MapLoadItemUI] _editorManager is null on play.");
        return;
    }
    OnMapPlayRequested_ItemEvent().Raise(_mapName);
}

void MapLoadItemUI::OnDeleteButtonClicked() {
    Log::Trace("[MapLoadItemUI] Delete button clicked for: " + _mapName);
    if (!_editorManager) {
        Log::Error("[MapLoadItemUI] _editorManager is null on delete.");
        return;
    }
    // The name is passed by reference to this row's field. It stays valid even if a listener
    // rebuilds the list, because the row is destroyed only at the end of the frame.
    OnMapDeleteRequested_ItemEvent().Raise(_mapName);
}

}  // namespace Tovrik::MapEditor
