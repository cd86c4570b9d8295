// The transform of user-interface objects: a rectangle placed relative to the parent's rectangle
// by anchors (fractions of the parent), offsets and a pivot. The pivot is the transform's
// position, so rotation and scale turn about it; moving the transform directly (a tween of the
// position) moves the anchored position with it.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace engine {

class Camera;

class RectTransform : public Transform {
    ENGINE_COMPONENT(RectTransform)

public:
    RectTransform() = default;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 v);
    // The pivot's offset from the anchors' reference point (the anchors' rectangle at the pivot).
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 v);
    // The size beyond the anchors' rectangle; the size itself when both anchors coincide.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v);
    // The lower-left and upper-right corners relative to the matching anchors.
    Vec2 offsetMin() const { return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_); }
    Vec2 offsetMax() const {
        return anchoredPosition_ + Vec2::Scale(sizeDelta_, Vec2{1, 1} - pivot_);
    }
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The rectangle in this object's own space (the pivot at the origin).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Sets the size with the current anchors (the sizeDelta that gives it).
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, size().y}); }
    void SetHeight(float height) { SetSize({size().x, height}); }

    // The corners in world space (screen pixels under a screen-space canvas), counter-clockwise
    // from the bottom-left.
    Quad WorldCorners() const;
    // The box around the world corners.
    Rect worldRect() const;
    // Where the pivot is on the screen.
    Vec2 screenPoint() const { return position().xy(); }
    bool ContainsScreenPoint(Vec2 screen) const;
    // The screen point in this rectangle's own space. Screen-space canvases ignore the camera.
    // False when the rectangle is degenerate (scaled to zero).
    bool ScreenPointToLocalPoint(Vec2 screen, const Camera* camera, Vec2& local) const;

    void Awake() override { Apply(); }
    void OnTransformChanged() override;
    void Describe(nlohmann::json& out) const override;

private:
    Rect ParentRect() const;
    Vec2 AnchorReference(const Rect& parent) const;
    // Places the pivot from the anchored position, and the children again if the size changed.
    void Apply();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    Vec2 appliedPosition_;  // what Apply last wrote, to tell direct moves from parent changes
    Vec2 appliedSize_;
};

}  // namespace engine
