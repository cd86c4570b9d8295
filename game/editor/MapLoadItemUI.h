// One row of the saved-map list: the map's name with a Play and a Delete button. The row only
// raises the request; the editor's manager, subscribed to the shared events, carries it out.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Tovrik::MapEditor {

class MapEditorManager;

class MapLoadItemUI : public engine::Component {
    ENGINE_COMPONENT(MapLoadItemUI)

public:
    // Shared by every row; each carries the map name.
    static engine::Signal<const std::string&>& OnMapPlayRequested_ItemEvent();
    static engine::Signal<const std::string&>& OnMapDeleteRequested_ItemEvent();

    engine::Ref<engine::Text> mapNameText_Item;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> deleteButton;

    void Init(const std::string& mapName, MapEditorManager* editorManager);
    const std::string& MapName() const { return _mapName; }

private:
    void OnPlayButtonClicked();
    void OnDeleteButtonClicked();

    std::string _mapName;
    engine::Ref<MapEditorManager> _editorManager;
};

}  // namespace Tovrik::MapEditor
