/*
 * Vets one object of a user map. A number that is not finite rejects it and a position off the
 * board marks it OffBoard; otherwise each scale axis is brought into range, and Clamped tells that
 * this changed something.
 */
#include "game/core/UserMapObjectLimits.h"

#include <algorithm>
#include <cmath>

#include "game/core/RaceBoard.h"

namespace Tovrik::Core {
namespace {

bool IsFinite(engine::Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Only the size is clamped and the sign is put back, so a mirrored object stays mirrored.
float ClampScale(float value) {
    return std::copysign(std::clamp(std::fabs(value), kMinUserMapScale, kMaxUserMapScale), value);
}

}  // namespace

UserMapObjectCheck CheckUserMapObject(const MapEditor::UserMapObjectData& object) {
    UserMapObjectCheck check{.verdict = UserMapObjectCheck::Verdict::Accepted, .object = object};
    // Comes before the clamp, which would turn an infinite scale into the maximum and let it pass.
    if (!IsFinite(object.position) || !IsFinite(object.scale) || !std::isfinite(object.rotation)) {
        check.verdict = UserMapObjectCheck::Verdict::Rejected;
        return check;
    }
    if (!RaceBoard::Contains(object.position)) {
        check.verdict = UserMapObjectCheck::Verdict::OffBoard;
        return check;
    }
    MapEditor::UserMapObjectData& placed = check.object;
    placed.scale = {ClampScale(object.scale.x), ClampScale(object.scale.y)};
    if (placed != object) check.verdict = UserMapObjectCheck::Verdict::Clamped;
    return check;
}

}  // namespace Tovrik::Core
