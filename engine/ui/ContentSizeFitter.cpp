#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void ContentSizeFitter::Resize() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;
    Vec2 preferred = rt->size();
    if (auto* group = GetComponent<LayoutGroup>(); group && group->enabled())
        preferred = group->PreferredSize();
    else if (auto* text = GetComponent<Text>())
        preferred = text->preferredSize();
    else if (auto* image = GetComponent<Image>())
        preferred = image->preferredSize();
    Vec2 size = rt->size();
    if (horizontalFit == Fit::PreferredSize) size.x = preferred.x;
    if (verticalFit == Fit::PreferredSize) size.y = preferred.y;
    if (size != rt->size()) rt->SetSize(size);
}

}  // namespace engine
