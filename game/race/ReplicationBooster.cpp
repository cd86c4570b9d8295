/*
 * Lets one square of an allowed colour split into clones. Awake checks the collider and the prefab
 * list and disables the booster when either is unfit; a touch then passes the colour and prefab
 * checks before Replicate is asked to make the clones. UseUp runs only after Replicate succeeds,
 * so a refused touch leaves the booster for the next square.
 */
#include "game/race/ReplicationBooster.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/race/SquareController.h"

namespace Tovrik::Interactables {

void ReplicationBooster::Awake() {
    if (!RequireTriggerCollider(StaticClassName())) return;
    if (colorSpecificPrefabs.empty()) {
        engine::Log::Error(
            "[ReplicationBooster] Danh sách colorSpecificPrefabs trên {} chưa được thiết lập "
            "hoặc đang trống!",
            gameObject().name());
        SetEnabled(false);
        return;
    }
    // One entry without a prefab disables the whole booster, even if the other colours are
    // complete. The first such entry is the one logged.
    for (const Core::ColorPrefabPair& pair : colorSpecificPrefabs) {
        if (pair.prefab) continue;
        engine::Log::Error(
            "[ReplicationBooster] Prefab cho màu {} trong colorSpecificPrefabs trên {} chưa được "
            "gán!",
            pair.color, gameObject().name());
        SetEnabled(false);
        return;
    }
}

void ReplicationBooster::OnTriggerEnter2D(engine::Collider2D& other) {
    Entities::SquareController* square = CandidateSquare(other);
    if (!square || std::find(allowedColors.begin(), allowedColors.end(), square->squareColor) ==
                       allowedColors.end())
        return;
    const engine::Template* prefab = Core::FindPrefab(colorSpecificPrefabs, square->squareColor);
    // Reached when a colour is in allowedColors but has no usable entry in colorSpecificPrefabs;
    // the booster is not spent.
    if (!prefab) {
        engine::Log::Warning(
            "[ReplicationBooster] Không tìm thấy prefab hình vuông cho màu {} trong danh sách "
            "colorSpecificPrefabs, hoặc prefab đó đang trống.",
            square->squareColor);
        return;
    }
    if (!square->Replicate(numberOfClones, prefab, spawnOffsetRadius, spawnEjectionForce)) return;
    UseUp(StaticClassName());
}

}  // namespace Tovrik::Interactables
