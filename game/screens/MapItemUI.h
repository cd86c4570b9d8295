// One entry of the map list: the map's name and thumbnail, a button that picks it, and the lock
// look (an overlay and a grey tint) while the map is locked.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/MapData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MapSelectionPanel;

class MapItemUI : public engine::Component {
    ENGINE_COMPONENT(MapItemUI)

public:
    using MapData = Tovrik::Core::MapData;

    engine::Ref<engine::Text> mapNameText;
    engine::Ref<engine::Image> mapThumbnailImage;
    engine::Ref<engine::Button> selectMapButton;
    engine::Ref<engine::GameObject> lockOverlay;
    engine::Ref<engine::Image> itemBackgroundImage;
    engine::Color lockedColor{0.5f, 0.5f, 0.5f, 0.7f};

    void Setup(const MapData* mapData, MapSelectionPanel* selectionPanel, bool isLocked);
    void UpdateLockStateUI();
    void OnSelectButtonClicked();

    const MapData* CurrentMapData() const { return _currentMapData; }
    bool IsLocked() const { return _isLocked; }

    void Describe(nlohmann::json& out) const override;

private:
    const MapData* _currentMapData = nullptr;
    engine::Ref<MapSelectionPanel> _mapSelectionPanel;
    bool _isLocked = false;
};
