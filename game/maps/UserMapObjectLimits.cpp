/*
 * Decides whether one map record may be placed, testing finiteness, then the board, then scale,
 * and returns the verdict with a copy that carries any clamping.
 */
#include "game/maps/UserMapObjectLimits.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "game/core/RaceBoard.h"

namespace Tovrik::Core {
namespace {

float ClampScale(float value) {
    return std::copysign(std::clamp(std::fabs(value), MIN_USER_MAP_SCALE, MAX_USER_MAP_SCALE),
                         value);
}

}  // namespace

UserMapObjectCheck CheckUserMapObject(const MapEditor::UserMapObjectData& object) {
    UserMapObjectCheck check{.verdict = UserMapObjectCheck::Verdict::Accepted, .object = object};
    // Comes first because not-a-number compares unequal to itself, so the comparison at the end
    // would mistake it for a clamped value.
    if (!engine::IsFinite(object.position) || !engine::IsFinite(object.scale) ||
        !engine::IsFinite(object.rotation)) {
        check.verdict = UserMapObjectCheck::Verdict::Rejected;
        return check;
    }
    if (!RaceBoard::Contains(object.position)) {
        check.verdict = UserMapObjectCheck::Verdict::OffBoard;
        return check;
    }
    MapEditor::UserMapObjectData& placed = check.object;
    placed.scale = {ClampScale(object.scale.x), ClampScale(object.scale.y)};
    // Only the scale can differ here: -2 stays as it is, while -0.001 becomes -0.01 and counts as
    // clamped.
    if (placed != object) check.verdict = UserMapObjectCheck::Verdict::Clamped;
    return check;
}

}  // namespace Tovrik::Core
