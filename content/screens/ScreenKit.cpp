/*
 * Small builders that screens assemble their interface from: they create or place objects under a
 * given parent and return the result for further setup. Art supplies the sprites, Place sets a
 * rectangle by one shared anchor and pivot, and Picture makes images that let pointer hits
 * through. ColouredButton and IconButton set a size but no position, so the caller places the
 * button afterwards.
 */
#include "content/screens/ScreenKit.h"

#include "content/art/GameArt.h"
#include "content/art/Palette.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace content::screens {

using namespace engine;

namespace {

// Sizes the object's width to its content; its height stays as set.
ContentSizeFitter* FitWidth(GameObject& go) {
    auto* fitter = go.AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::Fit::Unconstrained;
    return fitter;
}

}  // namespace

SpriteRef Art(const std::string& name) {
    return GameArt::Get().Sprite(name);
}

// Takes the first entry of kPieceColors with exactly this name; an unknown or misspelt name yields
// white rather than an error.
Color PieceColorNamed(std::string_view name) {
    for (const PieceColor& c : kPieceColors)
        if (c.name == name) return c.color;
    return Color::White();
}

RectTransform& Place(RectTransform& rect, Vec2 anchor, Vec2 size, Vec2 offset) {
    // Equal anchors rule out stretching, so the size delta is the full size. With anchor {0, 1}
    // and offset {36, -36}, the top left corner lies 36 right of and 36 below the parent's.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

RectTransform& Fill(RectTransform& rect, float inset) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
    return rect;
}

Text* Label(const std::string& name, Transform* parent, const std::string& text, float size,
            Color color, bool bold, TextAnchor alignment) {
    Text* label = CreateText(name, parent, text, size, alignment);
    label->color = color;
    if (bold) label->fontStyle = FontStyle::Bold;
    return label;
}

Button* ColouredButton(const std::string& name, Transform* parent, const std::string& label,
                       Color color, Vec2 size, const std::string& icon) {
    Button* button = CreateButton(name, parent, label, Art("Button"));
    button->GetComponent<Image>()->color = color;
    button->rectTransform().SetSizeDelta(size);
    // CreateButton must supply a child named Label with a rectangle transform, as this cast
    // depends on it.
    auto& text = static_cast<RectTransform&>(*button->transform().Find("Label"));
    text.SetOffsetMin({0, 8});  // above the button's lip
    if (!icon.empty()) {
        // Both scale with the button's height: at 150 high the icon is 69 wide and starts 33 from
        // the left, so the text begins at 102.
        const float side = size.y * 0.46f, left = size.y * 0.22f;
        Image* mark = Picture("Icon", &button->transform(), Art("Icon/" + icon));
        Place(mark->rectTransform(), {0, 0.5f}, {side, side}, {left, 4});
        // This replaces the offset set above, so it has to repeat the 8 for the lip.
        text.SetOffsetMin({left + side, 8});
        text.SetOffsetMax({-left * 0.5f, 0});
    }
    return button;
}

Button* IconButton(const std::string& name, Transform* parent, const std::string& icon, Color color,
                   float size) {
    Image* face = CreateImage(name, parent, Art("Button"), color);
    face->rectTransform().SetSizeDelta({size, size});
    auto* button = face->gameObject().AddComponent<Button>();
    Image* mark = Picture("Icon", &button->transform(), Art("Icon/" + icon));
    Place(mark->rectTransform(), {0.5f, 0.5f}, {size * 0.54f, size * 0.54f}, {0, 4});
    return button;
}

CoinDisplay BuildCoinDisplay(Transform* safeArea, const std::string& labelName) {
    Image* pill =
        CreateImage("CoinDisplay", safeArea, Art("Panel"), Color::White().WithAlpha(0.94f));
    pill->raycastTarget = false;
    Place(pill->rectTransform(), {0, 1}, {340, 104}, {36, -36});
    // The coin, then the label at its text's width; the pill grows to the right with a long
    // balance (the victory count-up writes it in full) and keeps its width for a short one.
    auto* row = pill->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->padding = {14, 24, 0, 0};
    row->spacing = 14;
    row->childAlignment = TextAnchor::MiddleLeft;
    // Padding, coin and spacing take 14 + 84 + 14 + 24 = 136, so the pill outgrows its 340 once
    // the label is wider than 204.
    FitWidth(pill->gameObject())->minSize = {340, 0};
    Image* coin = Picture("CoinIcon", &pill->transform(), Art("Coin"));
    coin->rectTransform().SetSizeDelta({84, 84});
    Text* coins =
        Label(labelName, &pill->transform(), "0", 54, palette::kInk, true, TextAnchor::MiddleLeft);
    coins->rectTransform().SetSizeDelta({220, 84});
    // Without wrapping, the fitted width follows the whole balance on one line; of the size set
    // above, only the height of 84 stays fixed.
    coins->wrap = false;
    FitWidth(coins->gameObject());
    return {pill, coin, coins};
}

Image* Picture(const std::string& name, Transform* parent, SpriteRef sprite, Color color) {
    Image* image = CreateImage(name, parent, std::move(sprite), color);
    // An icon laid over a button must not take the hit meant for the button.
    image->raycastTarget = false;
    return image;
}

}  // namespace content::screens
