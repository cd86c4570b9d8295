/*
 * Builds controls in layers: CreateRect makes the object, CreateImage and CreateText each add a
 * graphic to one, and the button, toggle, input field and scroll view are assembled from those.
 * The lower helpers set default sizes and colours which the larger controls then replace, so
 * changing a default in a helper does not change every control. Parts are parented first and
 * stretched or anchored afterwards, and the control is linked to its parts last. The returned
 * pointers refer to objects that live in the scene.
 */
#include "engine/ui/UiFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

constexpr Color kInk = Color::FromBytes(51, 51, 64);

// Ties the rect to all four sides of its parent, so it follows the parent's size. The far offset
// is negative because it is measured inwards from the opposite corner: an inset of 24 in a 600 by
// 120 parent leaves 552 by 72.
void Stretch(RectTransform& rt, float inset = 0) {
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({inset, inset});
    rt.SetOffsetMax({-inset, -inset});
}

// A sprite with a border is drawn sliced, so its corners keep their size when the control is
// larger than the picture. No sprite, or one without a border, gives a simple image.
Image::Type TypeFor(const SpriteRef& sprite) {
    return sprite && !sprite->border.empty() ? Image::Type::Sliced : Image::Type::Simple;
}

}  // namespace

GameObject* CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    go->AddComponent<CanvasScaler>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<CanvasRaycaster>();
    canvas->FitToScreen();
    return go;
}

RectTransform* CreateRect(const std::string& name, Transform* parent, Vec2 size,
                          Vec2 anchoredPosition) {
    // The cast holds because CreateWith was asked for a RectTransform as the object's transform.
    auto& rt = static_cast<RectTransform&>(
        GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(anchoredPosition);
    return &rt;
}

Image* CreateImage(const std::string& name, Transform* parent, SpriteRef sprite, Color color) {
    // The size and, below, the image type are both read from the sprite before it is moved into
    // the image; keep that order.
    RectTransform* rt = CreateRect(name, parent, sprite ? sprite->pixelSize() : Vec2{100, 100});
    auto* image = rt->gameObject().AddComponent<Image>();
    image->type = TypeFor(sprite);
    image->sprite = std::move(sprite);
    image->color = color;
    return image;
}

Text* CreateText(const std::string& name, Transform* parent, const std::string& text,
                 float fontSize, TextAnchor alignment) {
    // The box is half as tall again as the font, so size 48 gives 600 by 72. Callers that stretch
    // the label replace this size.
    RectTransform* rt = CreateRect(name, parent, {600, fontSize * 1.5f});
    auto* label = rt->gameObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = kInk;
    return label;
}

Button* CreateButton(const std::string& name, Transform* parent, const std::string& label,
                     SpriteRef background) {
    Image* image = CreateImage(name, parent, std::move(background));
    // Replaces the size CreateImage took from the sprite, so buttons start equal whatever their
    // picture.
    image->rectTransform().SetSizeDelta({400, 140});
    auto* button = image->gameObject().AddComponent<Button>();
    Text* text = CreateText("Label", &image->transform(), label, 56);
    text->fontStyle = FontStyle::Bold;
    text->color = Color::White();
    Stretch(text->rectTransform());
    return button;
}

Toggle* CreateToggle(const std::string& name, Transform* parent, const std::string& label,
                     SpriteRef box, SpriteRef checkmark) {
    RectTransform* root = CreateRect(name, parent, {500, 100});
    auto* toggle = root->gameObject().AddComponent<Toggle>();
    Image* background = CreateImage("Background", root, std::move(box));
    // Both anchors sit at the middle of the row's left edge. With a centred pivot, a box 90 wide
    // placed at x 45 covers 0 to 90 and stays there when the row is widened.
    background->rectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    background->rectTransform().SetSizeDelta({90, 90});
    background->rectTransform().SetAnchoredPosition({45, 0});
    Image* check = CreateImage("Checkmark", &background->transform(), std::move(checkmark));
    Stretch(check->rectTransform(), checkmark ? 0 : 20);
    // The checkmark lies over the box and must not take the pointer hit meant for the toggle.
    check->raycastTarget = false;
    Text* text = CreateText("Label", root, label, 44, TextAnchor::MiddleLeft);
    text->raycastTarget = true;  // the whole row flips the toggle
    Stretch(text->rectTransform());
    // Has to follow Stretch, which sets this offset to 0. The label starts at 120, which leaves a
    // gap of 30 after the box.
    text->rectTransform().SetOffsetMin({120, 0});
    toggle->targetGraphic = background;
    toggle->graphic = check;
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

InputField* CreateInputField(const std::string& name, Transform* parent,
                             const std::string& placeholder, SpriteRef background) {
    Image* image = CreateImage(name, parent, std::move(background));
    image->rectTransform().SetSizeDelta({600, 120});
    auto* field = image->gameObject().AddComponent<InputField>();
    // A long text stays inside the field.
    image->gameObject().AddComponent<RectMask>();
    Text* hint =
        CreateText("Placeholder", &image->transform(), placeholder, 44, TextAnchor::MiddleLeft);
    hint->color = kInk.WithAlpha(0.45f);
    Stretch(hint->rectTransform(), 24);
    Text* text = CreateText("Text", &image->transform(), "", 44, TextAnchor::MiddleLeft);
    // Typed markup is shown as plain characters, and the text stays on one line.
    text->richText = false;
    text->wrap = false;
    Stretch(text->rectTransform(), 24);
    field->textComponent = text;
    field->placeholder = hint;
    return field;
}

ScrollRect* CreateScrollView(const std::string& name, Transform* parent, SpriteRef background) {
    Image* image = CreateImage(name, parent, std::move(background));
    image->rectTransform().SetSizeDelta({600, 600});
    auto* scroll = image->gameObject().AddComponent<ScrollRect>();
    RectTransform* viewport = CreateRect("Viewport", &image->transform());
    Stretch(*viewport, 16);
    viewport->gameObject().AddComponent<RectMask>();
    RectTransform* content = CreateRect("Content", viewport);
    // Anchored along the viewport's top edge with the pivot there too, so the list takes the
    // viewport's width and grows downwards as rows are added.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    // Under stretched anchors this is a difference from the parent's width, so the 100 that
    // CreateRect set would make the list 100 wider than the viewport.
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    auto* list = content->gameObject().AddComponent<VerticalLayoutGroup>();
    list->childControlWidth = list->childForceExpandWidth = true;
    list->spacing = 8;
    content->gameObject().AddComponent<ContentSizeFitter>();
    scroll->content = content;
    scroll->viewport = viewport;
    return scroll;
}

}  // namespace engine
