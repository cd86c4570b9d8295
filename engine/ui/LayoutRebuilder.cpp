/*
 * Walks a transform tree twice, first resizing fitters and then arranging groups. Both walks stop
 * at an inactive object, leaving its whole subtree untouched.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void Fit(Transform& t) {
    if (!t.gameObject().activeSelf()) return;
    // Children go first, because a parent's fitted size can depend on theirs.
    for (Transform* child : t.children()) Fit(*child);
    if (auto* fitter = t.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
        fitter->Resize();
}

void Arrange(Transform& t) {
    if (!t.gameObject().activeSelf()) return;
    // The group sets its children's sizes before the walk descends, so nested groups arrange
    // inside their final rectangles.
    if (auto* group = t.GetComponent<LayoutGroup>(); group && group->enabled()) group->Arrange();
    for (Transform* child : t.children()) Arrange(*child);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Fit(root);
    Arrange(root);
}

void LayoutRebuilder::RebuildAll() {
    // Starting at root canvases is enough, as the walk reaches nested ones through their parents.
    for (Canvas* canvas : Canvas::All())
        if (canvas->isRootCanvas()) ForceRebuildLayoutImmediate(canvas->rectTransform());
}

}  // namespace engine
