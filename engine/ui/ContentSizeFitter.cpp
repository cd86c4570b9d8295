/*
 * Takes the preferred size from the first source found on the object, an enabled layout group
 * before a label before an image, and applies it to the fitted sides.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void ContentSizeFitter::Resize() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;
    // Without any source the current size stands in, so a fitted side can then only grow to its
    // minimum.
    Vec2 preferred = rt->size();
    if (auto* group = GetComponent<LayoutGroup>(); group && group->enabled())
        preferred = group->PreferredSize();
    else if (auto* text = GetComponent<Text>())
        preferred = text->preferredSize();
    else if (auto* image = GetComponent<Image>())
        preferred = image->preferredSize();
    Vec2 size = rt->size();
    if (horizontalFit == Fit::PreferredSize) size.x = std::max(preferred.x, minSize.x);
    if (verticalFit == Fit::PreferredSize) size.y = std::max(preferred.y, minSize.y);
    // Written only on a change, so a size that has settled is not set again.
    if (size != rt->size()) rt->SetSize(size);
}

}  // namespace engine
