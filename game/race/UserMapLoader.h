// Rebuilds a player's map in the user-map race scene from the JSON text the editor hands over,
// and keeps that text as a replay copy so that reloading the scene builds the same map again.
// The two preference keys are the whole state: the hand-off moves to the replay copy on the
// first successful load, and the exits to the main menu delete the replay copy.
#pragma once

#include "engine/scene/Component.h"
#include "game/maps/PrefabCatalogSO.h"
#include "game/maps/UserMapObjectData.h"

namespace Tovrik::Core {

class UserMapLoader : public engine::Component {
    ENGINE_COMPONENT(UserMapLoader)

public:
    static constexpr const char* TEMP_USER_MAP_KEY = "TempUserMapForPlay";
    static constexpr const char* PERSISTENT_USER_MAP_KEY = "PersistentUserMapForReplay";

    // Parent of the built objects, emptied before a map is built; the loader's own object when
    // unset.
    engine::Transform* mapObjectsContainer = nullptr;
    const MapEditor::PrefabCatalogSO* catalog = nullptr;

    void Start() override { LoadTempUserMap(); }

    // Builds the hand-off, or else the replay copy; with neither the scene keeps its own map.
    void LoadTempUserMap();
    static void ClearPersistentMapData();

private:
    void ClearContainer();
    void CreateObjectFromData(const MapEditor::UserMapObjectData& objData);
};

}  // namespace Tovrik::Core
