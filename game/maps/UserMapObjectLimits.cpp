#include "game/maps/UserMapObjectLimits.h"

#include <algorithm>
#include <cmath>

namespace Tovrik::Core {
namespace {

bool IsFinite(engine::Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

float ClampCoordinate(float value) {
    return std::clamp(value, -kMaxUserMapCoordinate, kMaxUserMapCoordinate);
}

float ClampScale(float value) {
    return std::copysign(std::clamp(std::fabs(value), kMinUserMapScale, kMaxUserMapScale), value);
}

}  // namespace

UserMapObjectCheck CheckUserMapObject(const MapEditor::UserMapObjectData& object) {
    UserMapObjectCheck check{.verdict = UserMapObjectCheck::Verdict::Accepted, .object = object};
    if (!IsFinite(object.position) || !IsFinite(object.scale) || !std::isfinite(object.rotation)) {
        check.verdict = UserMapObjectCheck::Verdict::Rejected;
        return check;
    }
    MapEditor::UserMapObjectData& placed = check.object;
    placed.position = {ClampCoordinate(object.position.x), ClampCoordinate(object.position.y)};
    placed.scale = {ClampScale(object.scale.x), ClampScale(object.scale.y)};
    if (placed != object) check.verdict = UserMapObjectCheck::Verdict::Clamped;
    return check;
}

}  // namespace Tovrik::Core
